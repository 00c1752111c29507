// The driver's dialog answers on the Win32 backend. A message box or open-file dialog runs a
// modal loop of its own, so a watch looks for it from inside that loop: a timer of a message-only
// window (the modal loop dispatches it), polling every 10 ms for a shown dialog of the system's
// dialog class among this thread's top-level windows. The dialog is answered as a user would:
// the file's path set into the name field and a click on OK, or a click on OK or Cancel. The
// watch owns itself through its window and ends once it has answered, after ten seconds, or when
// the test's answer object has gone.
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/windows/internal/GbkText.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/windows/Messages.h"

// The dialog control ids of the open-file dialog; after the system's headers (Messages.h).
#include <dlgs.h>

namespace runtime::driver {

namespace {

constexpr UINT kPollMilliseconds = 10;
constexpr DWORD kGiveUpMilliseconds = 10000;
constexpr wchar_t kWatchClass[] = L"RuntimeTestDialogWatch";
constexpr wchar_t kDialogClass[] = L"#32770";

// What a dialog showed and how its answer went.
struct Seen {
  bool shown{false};
  std::string title;
  std::string text;
  bool accepted{false};
};

enum class Wanted { MessageBox, OpenFile };

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The open-file dialog's name field (a combo box with an edit field, or an edit field alone).
HWND FileNameField(HWND dialog) {
  const HWND combo = GetDlgItem(dialog, cmb13);
  return combo != nullptr ? combo : GetDlgItem(dialog, edt1);
}

// A shown dialog of this thread of the wanted kind, owned by `owner` when that is given.
HWND FindDialog(Wanted wanted, HWND owner = nullptr) {
  struct Search {
    Wanted wanted;
    HWND owner;
    HWND found;
  } search{wanted, owner, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& s = *reinterpret_cast<Search*>(data);
        if (ClassOf(window) != kDialogClass || !IsWindowVisible(window)) return TRUE;
        if (s.owner != nullptr && GetWindow(window, GW_OWNER) != s.owner) return TRUE;
        const bool fileDialog = FileNameField(window) != nullptr;
        if (fileDialog != (s.wanted == Wanted::OpenFile)) return TRUE;
        s.found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The message box's text: its text label, the one static control that is not its icon.
std::wstring MessageTextOf(HWND box) {
  std::wstring text;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        if (ClassOf(child) != L"Static") return TRUE;
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if ((style & SS_TYPEMASK) == SS_ICON) return TRUE;
        std::wstring shown = internal::WindowText(child);
        if (shown.empty()) return TRUE;
        *reinterpret_cast<std::wstring*>(data) = std::move(shown);
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&text));
  return text;
}

// Clicks the dialog's button with this id; false when it has none.
bool PressButton(HWND dialog, int id) {
  const HWND button = GetDlgItem(dialog, id);
  if (button == nullptr) return false;
  windows::PostClick(button, windows::CentreOf(button));
  return true;
}

// Closes a message box with OK, or as its close box does when it has no OK.
void CloseMessageBox(HWND box) {
  if (!PressButton(box, IDOK)) PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
}

class Watch {
 public:
  static void Start(Wanted wanted, std::weak_ptr<Seen> seen,
                    std::optional<std::filesystem::path> file) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWatchClass;
    RegisterClassExW(&windowClass);  // already there after the first watch
    auto watch = std::unique_ptr<Watch>(new Watch(wanted, std::move(seen), std::move(file)));
    const HWND window = CreateWindowExW(0, kWatchClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                        GetModuleHandleW(nullptr), watch.get());
    if (window == nullptr) {
      ADD_FAILURE() << "no window for the dialog watch";
      return;
    }
    watch.release();  // its window owns it now
    SetTimer(window, 1, kPollMilliseconds, nullptr);
  }

 private:
  Watch(Wanted wanted, std::weak_ptr<Seen> seen, std::optional<std::filesystem::path> file)
      : wanted_(wanted), seen_(std::move(seen)), file_(std::move(file)), start_(GetTickCount()) {}

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
      SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* watch = reinterpret_cast<Watch*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (watch != nullptr && message == WM_TIMER) {
      if (!watch->Tick()) DestroyWindow(window);
      return 0;
    }
    if (watch != nullptr && message == WM_NCDESTROY) {
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete watch;
    }
    return DefWindowProcW(window, message, wParam, lParam);
  }

  // One look; false when the watch is over.
  bool Tick() {
    const std::shared_ptr<Seen> seen = seen_.lock();
    if (seen == nullptr || GetTickCount() - start_ > kGiveUpMilliseconds) return false;
    if (answered_ != nullptr) return Confirming(*seen);
    const HWND dialog = FindDialog(wanted_);
    if (dialog == nullptr) return true;
    seen->shown = true;
    seen->title = internal::WideToGbk(internal::WindowText(dialog));
    if (wanted_ == Wanted::MessageBox) {
      seen->text = internal::WideToGbk(MessageTextOf(dialog));
      CloseMessageBox(dialog);
      return false;
    }
    if (!file_) {
      PressButton(dialog, IDCANCEL);
      return false;
    }
    SetWindowTextW(FileNameField(dialog), file_->wstring().c_str());
    PressButton(dialog, IDOK);
    answered_ = dialog;
    return true;
  }

  // After OK: the dialog closes when it took the file. One that refuses it says so in a message
  // box of its own; that box is closed and the dialog cancelled, so the test goes on.
  bool Confirming(Seen& seen) {
    if (!IsWindow(answered_) || !IsWindowVisible(answered_)) {
      seen.accepted = true;
      return false;
    }
    if (const HWND refusal = FindDialog(Wanted::MessageBox, answered_)) {
      CloseMessageBox(refusal);
      PressButton(answered_, IDCANCEL);
      return false;
    }
    return true;
  }

  Wanted wanted_;
  std::weak_ptr<Seen> seen_;
  std::optional<std::filesystem::path> file_;
  DWORD start_;
  HWND answered_ = nullptr;  // the file dialog answered with OK
};

class WindowsMessageBoxAnswer final : public MessageBoxAnswer {
 public:
  WindowsMessageBoxAnswer() { Watch::Start(Wanted::MessageBox, seen_, std::nullopt); }
  bool Shown() const override { return seen_->shown; }
  std::string Title() const override { return seen_->title; }
  std::string Text() const override { return seen_->text; }

 private:
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

class WindowsFileDialogAnswer final : public FileDialogAnswer {
 public:
  explicit WindowsFileDialogAnswer(std::optional<std::filesystem::path> file) {
    Watch::Start(Wanted::OpenFile, seen_, std::move(file));
  }
  bool Shown() const override { return seen_->shown; }
  std::string Title() const override { return seen_->title; }
  bool Accepted() const override { return seen_->accepted; }

 private:
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

}  // namespace

std::unique_ptr<MessageBoxAnswer> AnswerNextMessageBox() {
  return std::make_unique<WindowsMessageBoxAnswer>();
}

std::unique_ptr<FileDialogAnswer> AnswerNextFileDialog(std::optional<std::filesystem::path> file) {
  return std::make_unique<WindowsFileDialogAnswer>(std::move(file));
}

}  // namespace runtime::driver
