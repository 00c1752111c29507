#pragma once
// The backend's edge for texts: GBK bytes to UTF-16 and back, always through code page 936 (never
// the system's own ANSI page, so the tool reads right on any Windows). Bytes that are not GBK show
// as the code page's replacement; characters GBK cannot hold become '?'. Neither can fail.

#include <string>
#include <string_view>

#include "platform/runtime/internal/ExactBytes.h"

namespace runtime::internal {

std::wstring GbkToWide(std::string_view gbk);
std::string WideToGbk(std::wstring_view wide);
inline std::string WideStringToGbk(const std::wstring& wide) {
  return WideToGbk(wide);
}

// Reading a control back: the bytes the system wrote while it still shows them (ExactBytes.h).
using ExactText = ExactBytes<std::wstring, WideStringToGbk>;

}  // namespace runtime::internal
