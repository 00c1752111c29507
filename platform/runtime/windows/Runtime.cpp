// Initialisation on the GUI thread, the program icon, and the Win32 backend's own form windows.
#include <filesystem>
#include <system_error>

#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

#include <ole2.h>

namespace runtime {

namespace {

using internal::FormWindow;
using internal::WindowSet;

// The rich edit control's classes, for the life of the process: Msftedit's, or riched20's where
// it is missing.
void LoadRichEdit() {
  if (LoadLibraryW(L"Msftedit.dll") == nullptr) LoadLibraryW(L"riched20.dll");
}

}  // namespace

namespace internal {

std::unique_ptr<FormBase> MakeFormWindow(const FormSpec& form) {
  TheWin32Loop();  // the set's loop exists before any window does
  return FormWindow::Create(form);
}

}  // namespace internal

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

}  // namespace runtime
