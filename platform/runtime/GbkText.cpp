// One conversion pass each way: the output buffer is sized for the longest result (a GBK byte
// gives at most one UTF-16 unit, a unit at most two GBK bytes) and cut to what was written. Plain
// ASCII, the common case of long texts, is copied without the code page.
#include "platform/runtime/internal/GbkText.h"

#include <algorithm>
#include <climits>

#include "platform/win32/CodePage.h"

namespace runtime::internal {

namespace {

bool AllAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool AllAscii(const QString& text) {
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

}  // namespace

QString GbkToQString(std::string_view gbk) {
  if (gbk.empty() || gbk.size() > INT_MAX) return {};
  if (AllAscii(gbk)) return QString::fromLatin1(gbk.data(), static_cast<qsizetype>(gbk.size()));
  const int length = static_cast<int>(gbk.size());
  QString text(length, Qt::Uninitialized);
  auto* wide = reinterpret_cast<char16_t*>(text.data());
  const int units = win32::MultiByteToWideChar(win32::CP_GBK, 0, gbk.data(), length, wide, length);
  if (units <= 0) return {};
  text.truncate(units);
  return text;
}

std::string QStringToGbk(const QString& text) {
  if (text.isEmpty() || text.size() > INT_MAX / 2) return {};
  if (AllAscii(text)) return text.toLatin1().toStdString();
  const auto* wide = reinterpret_cast<const char16_t*>(text.utf16());
  const int length = static_cast<int>(text.size());
  std::string bytes(static_cast<std::size_t>(length) * 2, '\0');
  const int size = win32::WideCharToMultiByte(win32::CP_GBK, 0, wide, length, bytes.data(),
                                              length * 2, nullptr, nullptr);
  if (size <= 0) return {};
  bytes.resize(static_cast<std::size_t>(size));
  return bytes;
}

}  // namespace runtime::internal
