#pragma once
// The window set's message loop on Win32, and what the backend keeps for the whole process: the
// tool's font, the program icon, whether the silver look is on, and GDI+ once a picture has been
// decoded. Work posted to the loop goes through a message-only window of the runtime's own, so
// that it also runs inside the system's modal loops (message boxes, dialogs, menus). Made by the
// first Initialise (or the first window), never destroyed.

#include <deque>
#include <functional>

#include "platform/runtime/internal/WindowSet.h"
#include "platform/runtime/windows/internal/Handles.h"

namespace runtime::internal {

class Win32Loop final : public EventLoop {
 public:
  Win32Loop();
  ~Win32Loop() override;
  Win32Loop(const Win32Loop&) = delete;
  Win32Loop& operator=(const Win32Loop&) = delete;

  int Run() override;
  void Quit(int code) override;
  bool Post(std::function<void()> task) override;
  bool IsWindow(win32::HWND window) const override;
  void DestroyWindow(win32::HWND window) override;

  // Handles every message now waiting (a quit request is put back for the loop that waits for
  // it); false when a quit request was met.
  bool ProcessPending();

  // The tool's font for every control: the GUI font's size with GBK glyphs.
  HFONT ControlFont() const { return font_.get(); }
  // The same face with its lines one pixel size (12) apart, for multi-line boxes: a box of n
  // times that height shows n lines, as the forms count them.
  HFONT LineFont() const { return lineFont_.get(); }
  // The program icon, null until one is set; the window set's windows get it too.
  HICON ProgramIcon() const { return icon_.get(); }
  void SetProgramIcon(Icon icon);
  bool Silver() const { return silver_; }
  void SetSilver(bool silver) { silver_ = silver; }
  // Starts GDI+ the first time (it stays up for the rest of the process); false when it cannot.
  bool StartGdiplus();

 private:
  static LRESULT CALLBACK TaskProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void RunTasks();

  HWND tasks_ = nullptr;  // message-only window for posted work
  std::deque<std::function<void()>> queue_;
  bool taskPosted_ = false;
  Font font_;
  Font lineFont_;
  Icon icon_;
  bool silver_ = false;
  ULONG_PTR gdiplus_ = 0;
  bool gdiplusStarted_ = false;
};

// The loop of the window set, made on first use.
Win32Loop& TheWin32Loop();

// What the message loops do with a message before it is dispatched: Esc sends a form that closes
// on Esc a close request, Tab moves the focus through a form's controls. True when it was used.
bool PreTranslate(const MSG& message);

}  // namespace runtime::internal
