// Initialisation on the GUI thread, the program icon, loading windows, RunFirstWindow with the
// last-window rule and the exit routine, and looking windows up by handle.
#include <filesystem>
#include <system_error>

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/internal/RuntimeTexts.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

#include <ole2.h>

namespace runtime {

namespace {

using internal::FormWindow;
using internal::WindowSet;

// Makes the window, adds it to the window set and runs its created handler; false when the window
// could not be made. `handle` is the window's handle even when the handler destroyed it.
bool Load(const FormSpec& form, win32::HWND& handle) {
  std::unique_ptr<FormWindow> made = FormWindow::Create(form);
  if (made == nullptr) return false;
  FormWindow* window = made.get();
  handle = window->Handle();
  WindowSet::Instance().Add(std::move(made));
  window->RunCreated();
  return true;
}

// The rich edit control's classes, for the life of the process: Msftedit's, or riched20's where
// it is missing.
void LoadRichEdit() {
  if (LoadLibraryW(L"Msftedit.dll") == nullptr) LoadLibraryW(L"riched20.dll");
}

}  // namespace

void Initialise() {
  internal::TheWin32Loop();
  std::error_code error;
  const FilePath directory = ExecutableDirectory();
  if (!directory.empty()) std::filesystem::current_path(directory.Native(), error);
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  LoadRichEdit();
}

void SetProgramIcon(bytes::ByteBlockView picture) {
  internal::Icon icon = internal::DecodeIcon(picture);
  if (icon == nullptr) return;
  const HICON shown = icon.get();
  // The windows keep using the old icon until they are given the new one.
  for (internal::FormBase* window : WindowSet::Instance().Windows()) {
    static_cast<FormWindow*>(window)->ApplyIcon(shown);
  }
  internal::TheWin32Loop().SetProgramIcon(std::move(icon));
}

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
  return result;
}

Window* WindowOf(win32::HWND handle) {
  return WindowSet::Instance().Find(handle);
}

}  // namespace runtime
