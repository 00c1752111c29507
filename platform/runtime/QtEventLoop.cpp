/*
 * Runs, quits and posts work through the Qt application, owns that application once adopted, and
 * forwards window checks to the win32 layer.
 */
#include "platform/runtime/internal/QtEventLoop.h"

#include <QTimer>

#include "platform/win32/Window.h"

namespace runtime::internal {

int QtEventLoop::Run() {
  return QApplication::exec();
}

void QtEventLoop::Quit(int code) {
  QCoreApplication::exit(code);
}

bool QtEventLoop::Post(std::function<void()> task) {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  // Runs the task on the application's thread after the events already queued.
  QTimer::singleShot(0, application, std::move(task));
  return true;
}

bool QtEventLoop::IsWindow(win32::HWND window) const {
  return win32::IsWindow(window) != 0;
}

void QtEventLoop::DestroyWindow(win32::HWND window) {
  win32::DestroyWindow(window);
}

void QtEventLoop::AdoptApplication(std::unique_ptr<QApplication> application) {
  application_ = std::move(application);
}

void QtEventLoop::ReleaseApplication() {
  if (application_ == nullptr) return;
  application_.reset();
  // Destroying the application drops its pending timers, so the set's record of them is cleared as
  // well.
  WindowSet::Instance().ForgetPostedWork();  // posted work went with the application
}

QtEventLoop& TheQtEventLoop() {
  WindowSet& set = WindowSet::Instance();
  // The loop is made on first call and then kept by the window set.
  if (set.Loop() == nullptr) set.SetLoop(std::make_unique<QtEventLoop>());
  return static_cast<QtEventLoop&>(*set.Loop());
}

}  // namespace runtime::internal
