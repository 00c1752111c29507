// ShowMessage: the system's message box with the title, the text, the exclamation icon when
// asked, one OK button and no owner, modal for every window of the tool (task-modal), and topmost,
// so that no window of the tool covers it, one kept on top included.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Win32.h"

namespace runtime {

void ShowMessage(const Text& text, const Text& title, MessageIcon icon) {
  const std::wstring wideText = internal::GbkToWide(text);
  const std::wstring wideTitle = internal::GbkToWide(title);
  UINT style = MB_OK | MB_TASKMODAL | MB_TOPMOST;
  if (icon == MessageIcon::Exclamation) style |= MB_ICONEXCLAMATION;
  MessageBoxW(nullptr, wideText.c_str(), wideTitle.c_str(), style);
}

}  // namespace runtime
