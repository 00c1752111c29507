// One conversion pass each way: the output is sized for the longest result (a GBK byte gives at
// most one UTF-16 unit, a unit at most two GBK bytes) and cut to what was written.
#include "platform/runtime/windows/internal/GbkText.h"

#include <climits>

#include "platform/runtime/windows/internal/Win32.h"

namespace runtime::internal {

namespace {

constexpr UINT kGbk = 936;

}  // namespace

std::wstring GbkToWide(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > INT_MAX) return {};
  const int length = static_cast<int>(gbk.size());
  std::wstring wide(gbk.size(), L'\0');
  const int units = MultiByteToWideChar(kGbk, 0, gbk.data(), length, wide.data(), length);
  wide.resize(units > 0 ? static_cast<std::size_t>(units) : 0);
  return wide;
}

std::string WideToGbk(std::wstring_view wide) {
  if (wide.empty() || wide.size() > INT_MAX / 2) return {};
  const int length = static_cast<int>(wide.size());
  std::string gbk(wide.size() * 2, '\0');
  const int size =
      WideCharToMultiByte(kGbk, 0, wide.data(), length, gbk.data(), length * 2, nullptr, nullptr);
  gbk.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  return gbk;
}

}  // namespace runtime::internal
