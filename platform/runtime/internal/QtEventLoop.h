#pragma once
// The window set's message loop on Qt: Qt's event loop, with work posted to it as zero-time
// timers of the application, and the Qt application itself when the runtime made it (a program
// or test that made its own keeps it). Without an application nothing can be posted.

#include <QApplication>
#include <functional>
#include <memory>

#include "platform/runtime/internal/WindowSet.h"

namespace runtime::internal {

class QtEventLoop final : public EventLoop {
 public:
  int Run() override;
  void Quit(int code) override;
  bool Post(std::function<void()> task) override;
  bool IsWindow(win32::HWND window) const override;
  void DestroyWindow(win32::HWND window) override;
  void Ended() override { ReleaseApplication(); }

  void AdoptApplication(std::unique_ptr<QApplication> application);
  // Deletes the application the runtime made (and with it the work posted to it).
  void ReleaseApplication();

 private:
  std::unique_ptr<QApplication> application_;
};

// The window set's loop, made on first use.
QtEventLoop& TheQtEventLoop();

}  // namespace runtime::internal
