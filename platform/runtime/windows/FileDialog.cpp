// The open-file dialog: the system's (GetOpenFileNameW), owned by its window, modal for the
// whole tool (the tool's other windows are disabled while it is open), taking only an existing
// file in an existing folder. The filter "label|pattern|..." becomes the dialog's pairs with the
// labels shown as given; the first entry is preselected. The file name shown first is the form's,
// a pattern included; after a confirmed choice it is the chosen path, and the chosen file's
// folder becomes the current directory. The chosen file is kept by its own UTF-16 name, so a name
// GBK cannot express still opens.
#include <filesystem>
#include <vector>

#include "platform/runtime/internal/FileDialogSettings.h"
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/GbkText.h"

namespace runtime::internal {

namespace {

constexpr DWORD kFileNameUnits = 32768;  // the longest path the system takes

// "label|pattern|label|pattern" as the dialog's "label\0pattern\0...\0\0".
std::wstring DialogFilter(const Text& filter) {
  std::wstring pairs = GbkToWide(filter);
  if (pairs.empty()) return {};
  for (wchar_t& unit : pairs) {
    if (unit == L'|') unit = L'\0';
  }
  pairs.push_back(L'\0');
  pairs.push_back(L'\0');
  return pairs;
}

// The tool's windows other than `owner` take no input while it lives (the owner is disabled by
// the dialog itself).
class OtherWindowsDisabled {
 public:
  explicit OtherWindowsDisabled(HWND owner) {
    for (FormBase* window : WindowSet::Instance().Windows()) {
      HWND handle = ToSystem(window->Handle());
      if (handle != owner && IsWindowEnabled(handle)) {
        EnableWindow(handle, FALSE);
        disabled_.push_back(handle);
      }
    }
  }
  ~OtherWindowsDisabled() {
    for (HWND handle : disabled_) {
      if (IsWindow(handle)) EnableWindow(handle, TRUE);
    }
  }
  OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
  OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

 private:
  std::vector<HWND> disabled_;
};

class FileDialogControl final : public FileDialogSettings<DataControl<FileDialog>> {
 public:
  FileDialogControl(const ControlSpec& spec, FormWindow& owner)
      : FileDialogSettings(spec), owner_(owner) {}

  bool Show() override {
    // The name shown first: the last chosen file, or the form's name text (a pattern such as
    // "*.txt" shows as it is).
    std::vector<wchar_t> name(kFileNameUnits, L'\0');
    const std::wstring shown = ChosenPath().Native().wstring();
    if (shown.size() < name.size()) shown.copy(name.data(), shown.size());
    const std::wstring filter = DialogFilter(filter_);
    const std::wstring title = GbkToWide(title_);
    const HWND owner = IsWindow(owner_.Hwnd()) ? owner_.Hwnd() : nullptr;

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = kFileNameUnits;
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                   OFN_CREATEPROMPT | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING;
    BOOL confirmed = FALSE;
    {
      OtherWindowsDisabled modal(owner);
      confirmed = GetOpenFileNameW(&dialog);
    }
    if (!confirmed) return false;
    Chose(FilePath::FromNative(std::filesystem::path(std::wstring(name.data()))));
    return true;
  }

 private:
  FormWindow& owner_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeFileDialog(const ControlContext& context) {
  return std::make_unique<FileDialogControl>(context.spec, context.window);
}

}  // namespace runtime::internal
