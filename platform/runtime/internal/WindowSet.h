#pragma once
// The window runtime's process-wide state, kept in this one place and shared by every backend:
// the window set with its last-window rule, the one exit routine, the nesting of running handlers,
// destructions requested from handlers, and the backend's message loop (which holds what the
// backend keeps for the whole process). A destroyed window leaves the set at once but its object
// is freed only once no handler runs, so a handler's Window& stays valid memory until it returns.

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Forms.h"
#include "platform/runtime/Window.h"
#include "platform/win32/Types.h"

namespace runtime::internal {

// What the set knows of a loaded window beyond the public interface.
class FormBase : public Window {
 public:
  // Its system window has been destroyed: from now on it shows nothing.
  virtual void OnDestroyed() = 0;
  // Runs the form's created handler, once, then shows the window.
  virtual void RunCreated() = 0;
};

// The backend's own window for a form (its message loop made first), or null when the form or
// the system refuses it. Each backend defines it.
std::unique_ptr<FormBase> MakeFormWindow(const FormSpec& form);

// What the set needs of the system's message loop; each backend makes one.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Runs the message loop until Quit; returns Quit's code.
  virtual int Run() = 0;
  // Asks the running message loop to end with `code`.
  virtual void Quit(int code) = 0;
  // Runs `task` from the message loop once the events now waiting have been handled; false when
  // there is no loop to run it (the task is dropped).
  virtual bool Post(std::function<void()> task) = 0;
  virtual bool IsWindow(win32::HWND window) const = 0;
  virtual void DestroyWindow(win32::HWND window) = 0;
  // The tool's run is over (after the exit routine): the loop lets go of what it held for it.
  virtual void Ended() {}
};

class WindowSet {
 public:
  static WindowSet& Instance();

  // The backend's loop, given once by its initialisation; null before.
  void SetLoop(std::unique_ptr<EventLoop> loop) { loop_ = std::move(loop); }
  EventLoop* Loop() const { return loop_.get(); }

  void Add(std::unique_ptr<FormBase> window);
  FormBase* Find(win32::HWND handle) const;
  // Every window in the set, in the order they were added.
  std::vector<FormBase*> Windows() const;
  // The window has been destroyed: out of the set now; when the set is empty and the message
  // loop has been entered, the loop is asked to end with 0.
  void Remove(win32::HWND handle);
  bool Empty() const { return windows_.empty(); }

  // The message loop with the last-window rule: 0 at once when the set is already empty (the
  // first window destroyed itself in its created handler), else the loop's code.
  int RunLoop();
  // The end of the tool: the exit routine (once), then every window still in the set destroyed.
  void End();

  // A new routine may run once again.
  void SetExitRoutine(void (*routine)());
  void RunExitRoutineOnce();

  // Handlers run between these two; see HandlerScope.
  void EnterHandler() { ++handlerDepth_; }
  void LeaveHandler();
  // DestroyWindow once the running handler (if any) has returned.
  void RequestDestroy(win32::HWND handle);
  // The loop dropped the work posted to it (its application went away).
  void ForgetPostedWork() { flushPosted_ = false; }

 private:
  WindowSet() = default;
  void DestroyAll();
  void PostFlush();
  void Flush();

  std::unique_ptr<EventLoop> loop_;
  std::vector<std::unique_ptr<FormBase>> windows_;
  std::vector<std::unique_ptr<FormBase>> destroyed_;  // freed when no handler runs
  std::vector<win32::HWND> destroyRequests_;
  void (*exitRoutine_)() = nullptr;
  bool exitRoutineRan_ = false;
  bool loopEntered_ = false;
  bool flushPosted_ = false;
  int handlerDepth_ = 0;
};

// Marks a handler as running for as long as it lives.
class HandlerScope {
 public:
  HandlerScope() { WindowSet::Instance().EnterHandler(); }
  ~HandlerScope() { WindowSet::Instance().LeaveHandler(); }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

}  // namespace runtime::internal
