// ShowMessage: a Qt message box with the title, the text, the exclamation (warning) icon when
// asked, one OK button, no parent, modal for every window of the tool.
#include <QMessageBox>

#include "platform/runtime/Runtime.h"
#include "platform/runtime/internal/GbkText.h"

namespace runtime {

void ShowMessage(const Text& text, const Text& title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                  internal::GbkToQString(title), internal::GbkToQString(text), QMessageBox::Ok,
                  nullptr);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // Kept on top, so that no window of the tool covers it whatever a window manager made of their
  // own stay-on-top requests; it still has no owner, and as the modal window it gets the focus.
  // (Set after the modality, which gives the box its dialog flags anew.)
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace runtime
