#pragma once
// The runtime's Qt edge for texts: GBK bytes to QString and back through the Win32 stand-in's
// code page 936. Bytes that are not GBK show as U+FFFD; characters GBK cannot hold become '?'.
// ExactText keeps the bytes the system wrote beside the string a widget shows for them, so that
// reading a control back gives those bytes while the widget still shows that string.

#include <QString>
#include <string>
#include <string_view>

#include "platform/runtime/internal/ExactBytes.h"

namespace runtime::internal {

QString GbkToQString(std::string_view gbk);
std::string QStringToGbk(const QString& text);

// Reading a widget back: the bytes the system wrote while it still shows them (ExactBytes.h).
using ExactText = ExactBytes<QString, QStringToGbk>;

}  // namespace runtime::internal
