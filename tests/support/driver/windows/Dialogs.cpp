// The driver's dialog and menu answers on the Win32 backend. A message box, open-file dialog or
// popup menu runs a modal loop of its own, so a watch looks for it from inside that loop: a timer
// of a message-only window (the modal loop dispatches it), polling every 10 ms for a shown dialog
// of the system's dialog class, or a shown menu window, among this thread's top-level windows.
// It is answered as a user would: the file's path set into the name field and a click on OK, a
// click on OK or Cancel, the menu item clicked with the pointer over it (system input), or Esc.
// The watch owns itself through its window and ends once it has answered, after ten seconds, or
// when the test's answer object has gone.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
constexpr wchar_t kMenuClass[] = L"#32768";

// What a dialog or menu showed and how its answer went.
struct Seen {
  bool shown{false};
  std::string title;
  std::string text;
  std::string fileName;
  bool accepted{false};
  bool exclamation{false};
  bool onlyOk{false};
  bool hasOwner{false};
  bool programModal{false};
  std::vector<std::string> items;
  MenuPlace menuPlace;
  bool onTop{false};          // a message box: above every other window
  FileDialogDetails details;  // an open-file dialog's types, folder, owner and manner
};

enum class Wanted { MessageBox, OpenFile, PopupMenu };

// How a watch answers what it finds.
struct Answer {
  std::optional<std::filesystem::path> file;  // the file to choose; none: cancel
  std::function<void()> whileShown;           // run once before a message box is answered
  std::string menuItem;                       // GBK; empty: Esc
  Button button{Button::Left};
};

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
        if (!IsWindowVisible(window)) return TRUE;
        if (s.wanted == Wanted::PopupMenu) {
          if (ClassOf(window) != kMenuClass) return TRUE;
          s.found = window;
          return FALSE;
        }
        if (ClassOf(window) != kDialogClass) return TRUE;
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

// Whether every other shown window of this thread is disabled while `box` is open.
bool OthersTakeNoInput(HWND box) {
  struct Others {
    HWND box;
    int enabled = 0;
  } others{box};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& o = *reinterpret_cast<Others*>(data);
        if (window != o.box && IsWindowVisible(window) && IsWindowEnabled(window)) ++o.enabled;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&others));
  return others.enabled == 0;
}

// The message box's look and manner: its icon is the system's exclamation icon, OK is its one
// button, it has an owner, it is topmost, and the program's other windows take no input while it
// is open.
void ReadMessageBox(HWND box, Seen& seen) {
  struct Children {
    HICON icon = nullptr;
    int buttons = 0;
  } children;
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        auto& c = *reinterpret_cast<Children*>(data);
        const std::wstring kind = ClassOf(child);
        const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
        if (kind == L"Static" && (style & SS_TYPEMASK) == SS_ICON) {
          c.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        }
        if (kind == L"Button" && IsWindowVisible(child)) ++c.buttons;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  seen.exclamation =
      children.icon != nullptr && children.icon == LoadIconW(nullptr, IDI_EXCLAMATION);
  seen.onlyOk = children.buttons == 1 && GetDlgItem(box, IDOK) != nullptr;
  seen.hasOwner = GetWindow(box, GW_OWNER) != nullptr;
  seen.onTop = (GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  seen.programModal = OthersTakeNoInput(box);
}

// The open-file dialog's file types as its type box shows them, the one chosen, the folder it
// lists, its owner, its manner and whether it offers to open the file read-only.
void ReadFileDialog(HWND dialog, Seen& seen) {
  FileDialogDetails& details = seen.details;
  const HWND types = GetDlgItem(dialog, cmb1);
  const auto count = static_cast<int>(SendMessageW(types, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(types, CB_GETLBTEXTLEN, i, 0)), L'\0');
    SendMessageW(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    details.fileTypes.push_back(internal::WideToGbk(text));
  }
  const auto chosen = static_cast<int>(SendMessageW(types, CB_GETCURSEL, 0, 0));
  if (chosen >= 0 && chosen < count)
    details.selectedFileType = details.fileTypes[static_cast<std::size_t>(chosen)];
  std::wstring folder(32768, L'\0');
  const auto length = SendMessageW(dialog, CDM_GETFOLDERPATH, folder.size(),
                                   reinterpret_cast<LPARAM>(folder.data()));
  if (length > 0) {
    folder.resize(static_cast<std::size_t>(length) - 1);
    details.folder = std::filesystem::path(folder);
  }
  details.owner = internal::ToRuntime(GetWindow(dialog, GW_OWNER));
  details.programModal = OthersTakeNoInput(dialog);
  const HWND readOnly = GetDlgItem(dialog, chx1);
  details.readOnlyOption = readOnly != nullptr && IsWindowVisible(readOnly);
}

// The menu's items as shown, in order.
std::vector<std::string> MenuItems(HMENU menu) {
  std::vector<std::string> items;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, 256, MF_BYPOSITION);
    items.push_back(internal::WideToGbk(text));
  }
  return items;
}

// System input, as the pointer and keyboard give it: a click of `button` where the pointer is,
// and a key press and release.
void SendButtonClick(Button button) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = button == Button::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  input[1].mi.dwFlags = button == Button::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  SendInput(2, input, sizeof(INPUT));
}

void SendKey(WORD key) {
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_KEYBOARD;
  input[0].ki.wVk = input[1].ki.wVk = key;
  input[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, input, sizeof(INPUT));
}

// Chooses the item of this text in the menu shown in `menuWindow` with a click on it, or closes
// the menu with Esc; the menu's items go into `seen`.
void AnswerMenu(HWND menuWindow, const Answer& answer, Seen& seen) {
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(menuWindow, MN_GETHMENU, 0, 0));
  seen.items = MenuItems(menu);
  RECT shown{};
  GetWindowRect(menuWindow, &shown);
  POINT cursor{};
  GetCursorPos(&cursor);
  seen.menuPlace = {shown.left, shown.top, cursor.x, cursor.y};
  for (std::size_t i = 0; i < seen.items.size() && !answer.menuItem.empty(); ++i) {
    RECT item{};
    if (seen.items[i] != answer.menuItem ||
        !GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item)) {
      continue;
    }
    SetCursorPos((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendButtonClick(answer.button);
    return;
  }
  if (!answer.menuItem.empty()) ADD_FAILURE() << "the menu has no item " << answer.menuItem;
  SendKey(VK_ESCAPE);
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
  static void Start(Wanted wanted, std::weak_ptr<Seen> seen, Answer answer) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kWatchClass;
    RegisterClassExW(&windowClass);  // already there after the first watch
    auto watch = std::unique_ptr<Watch>(new Watch(wanted, std::move(seen), std::move(answer)));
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
  Watch(Wanted wanted, std::weak_ptr<Seen> seen, Answer answer)
      : wanted_(wanted),
        seen_(std::move(seen)),
        answer_(std::move(answer)),
        start_(GetTickCount()) {}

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
    if (seen == nullptr || GetTickCount() - start_ > kGiveUpMilliseconds) {
      GiveUp();
      return false;
    }
    if (answered_ != nullptr) return Confirming(*seen);
    const HWND dialog = FindDialog(wanted_);
    if (dialog == nullptr) return true;
    seen->shown = true;
    if (wanted_ == Wanted::PopupMenu) {
      AnswerMenu(dialog, answer_, *seen);
      return false;
    }
    seen->title = internal::WideToGbk(internal::WindowText(dialog));
    if (wanted_ == Wanted::MessageBox) {
      if (answer_.whileShown) answer_.whileShown();
      seen->text = internal::WideToGbk(MessageTextOf(dialog));
      ReadMessageBox(dialog, *seen);
      CloseMessageBox(dialog);
      return false;
    }
    seen->fileName = internal::WideToGbk(internal::WindowText(FileNameField(dialog)));
    ReadFileDialog(dialog, *seen);
    if (!answer_.file) {
      PressButton(dialog, IDCANCEL);
      return false;
    }
    SetWindowTextW(FileNameField(dialog), answer_.file->wstring().c_str());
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

  // A file dialog that neither took the file nor refused it in a box of its own is cancelled, so
  // that the test goes on (and fails) rather than waiting for it forever.
  void GiveUp() {
    if (answered_ == nullptr || !IsWindow(answered_)) return;
    if (const HWND box = FindDialog(Wanted::MessageBox)) CloseMessageBox(box);
    PressButton(answered_, IDCANCEL);
  }

  Wanted wanted_;
  std::weak_ptr<Seen> seen_;
  Answer answer_;
  DWORD start_;
  HWND answered_ = nullptr;  // the file dialog answered with OK
};

class WindowsMessageBoxAnswer final : public MessageBoxAnswer {
 public:
  explicit WindowsMessageBoxAnswer(std::function<void()> whileShown) {
    Answer answer;
    answer.whileShown = std::move(whileShown);
    Watch::Start(Wanted::MessageBox, seen_, std::move(answer));
  }
  bool Shown() const override { return seen_->shown; }
  std::string Title() const override { return seen_->title; }
  std::string Text() const override { return seen_->text; }
  bool Exclamation() const override { return seen_->exclamation; }
  bool OnlyOk() const override { return seen_->onlyOk; }
  bool HasOwner() const override { return seen_->hasOwner; }
  bool ProgramModal() const override { return seen_->programModal; }
  bool OnTop() const { return seen_->onTop; }

 private:
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

class WindowsFileDialogAnswer final : public FileDialogAnswer {
 public:
  explicit WindowsFileDialogAnswer(std::optional<std::filesystem::path> file) {
    Answer answer;
    answer.file = std::move(file);
    Watch::Start(Wanted::OpenFile, seen_, std::move(answer));
  }
  bool Shown() const override { return seen_->shown; }
  std::string Title() const override { return seen_->title; }
  std::string ShownFileName() const override { return seen_->fileName; }
  bool Accepted() const override { return seen_->accepted; }
  const FileDialogDetails& Details() const { return seen_->details; }

 private:
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

class WindowsMenuAnswer final : public MenuAnswer {
 public:
  WindowsMenuAnswer(std::string_view item, Button button) {
    Answer answer;
    answer.menuItem = item;
    answer.button = button;
    Watch::Start(Wanted::PopupMenu, seen_, std::move(answer));
  }
  bool Shown() const override { return seen_->shown; }
  std::vector<std::string> Items() const override { return seen_->items; }
  MenuPlace Place() const override { return seen_->menuPlace; }

 private:
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

}  // namespace

std::unique_ptr<MessageBoxAnswer> AnswerNextMessageBox(std::function<void()> whileShown) {
  return std::make_unique<WindowsMessageBoxAnswer>(std::move(whileShown));
}

std::unique_ptr<MenuAnswer> ChooseNextPopupItem(std::string_view gbkItem, Button button) {
  return std::make_unique<WindowsMenuAnswer>(gbkItem, button);
}

std::unique_ptr<FileDialogAnswer> AnswerNextFileDialog(std::optional<std::filesystem::path> file) {
  return std::make_unique<WindowsFileDialogAnswer>(std::move(file));
}

FileDialogDetails DetailsOf(const FileDialogAnswer& answer) {
  return dynamic_cast<const WindowsFileDialogAnswer&>(answer).Details();
}

bool ShownOnTop(const MessageBoxAnswer& answer) {
  return dynamic_cast<const WindowsMessageBoxAnswer&>(answer).OnTop();
}

}  // namespace runtime::driver
