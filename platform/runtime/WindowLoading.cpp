// Loading windows, RunFirstWindow with the last-window rule and the exit routine, and looking
// windows up by handle: the same on every backend, over the window set and the backend's own
// form windows.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/internal/RuntimeTexts.h"
#include "platform/runtime/internal/WindowSet.h"

namespace runtime {

namespace {

using internal::FormBase;
using internal::WindowSet;

// Makes the window, adds it to the window set and runs its created handler; false when the window
// could not be made. `handle` is the window's handle even when the handler destroyed it.
bool Load(const FormSpec& form, win32::HWND& handle) {
  std::unique_ptr<FormBase> made = internal::MakeFormWindow(form);
  if (made == nullptr) return false;
  FormBase* window = made.get();
  handle = window->Handle();
  WindowSet::Instance().Add(std::move(made));
  window->RunCreated();
  return true;
}

}  // namespace

void SetExitRoutine(void (*routine)()) {
  WindowSet::Instance().SetExitRoutine(routine);
}

Window* LoadWindow(const FormSpec& form) {
  win32::HWND handle = nullptr;
  if (!Load(form, handle)) return nullptr;
  // The created handler may already have destroyed its window.
  return WindowSet::Instance().Find(handle);
}

int RunFirstWindow(const FormSpec& form) {
  WindowSet& set = WindowSet::Instance();
  int result = -1;
  win32::HWND handle = nullptr;
  if (Load(form, handle)) {
    result = set.RunLoop();
  } else {
    ShowMessage(internal::FirstWindowFailedText(), internal::FirstWindowFailedTitle(),
                MessageIcon::Exclamation);
  }
  set.End();
  if (internal::EventLoop* loop = set.Loop()) loop->Ended();
  return result;
}

Window* WindowOf(win32::HWND handle) {
  return WindowSet::Instance().Find(handle);
}

}  // namespace runtime
