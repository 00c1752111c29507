// Initialisation on the GUI thread, the program icon, and the Qt backend's own form windows.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <system_error>

#include "platform/com/Com.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/internal/FormWindow.h"
#include "platform/runtime/internal/QtApplication.h"
#include "platform/runtime/internal/QtEventLoop.h"

namespace runtime {

namespace {

using internal::FormWindow;

// A CJK font so that every text of the tool shows, at about the size of the Windows GUI font.
void SetApplicationFont() {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(12);
  font.setStyleHint(QFont::SansSerif);
  QApplication::setFont(font);
}

}  // namespace

namespace internal {

std::unique_ptr<FormBase> MakeFormWindow(const FormSpec& form) {
  TheQtEventLoop();  // the set's loop exists before any window does
  return FormWindow::Create(form);
}

}  // namespace internal

void Initialise() {
  internal::QtEventLoop& loop = internal::TheQtEventLoop();
  if (QApplication::instance() == nullptr) loop.AdoptApplication(internal::MakeApplication());
  internal::InstallQtTranslations();
  std::error_code error;
  const FilePath directory = ExecutableDirectory();
  if (!directory.empty()) std::filesystem::current_path(directory.Native(), error);
  com::OleInitialize(nullptr);
  SetApplicationFont();
}

void SetProgramIcon(bytes::ByteBlockView picture) {
  const QImage image = QImage::fromData(picture.data(), static_cast<int>(picture.size()));
  if (image.isNull()) return;
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

}  // namespace runtime
