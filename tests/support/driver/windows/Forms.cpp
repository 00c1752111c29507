// The driver's reading of a form's controls and its key presses on the Win32 backend: places from
// the controls' own window rectangles, lines, columns and panels through the controls' messages,
// colours as the control asks its parent for them (WM_CTLCOLOR*) or as the list view holds them,
// and keys as the keyboard's messages (WM_KEYDOWN, the character TranslateMessage would make,
// WM_KEYUP) with the modifiers held in the thread's key state meanwhile.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/windows/internal/GbkText.h"
#include "tests/support/driver/Driver.h"
#include "tests/support/driver/windows/Messages.h"

namespace runtime::driver {

using internal::ToSystem;
using windows::HandlePending;
using windows::WindowOfControl;

namespace {

HWND ControlWindow(Window& window, std::string_view control) {
  return WindowOfControl(window.Get(control), control);
}

Place PlaceIn(HWND child, HWND reference) {
  RECT rect{};
  if (child == nullptr || !GetWindowRect(child, &rect)) return {};
  MapWindowPoints(HWND_DESKTOP, reference, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

Rgb RgbOf(COLORREF colour) {
  return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

// What the control's parent answers to its WM_CTLCOLOR* request: the DC's text colour and the
// brush's colour (the DC's background colour when there is no solid brush).
struct Colours {
  Rgb text;
  Rgb background;
};

Colours AskedColours(HWND control) {
  const std::wstring kind = ClassOf(control);
  UINT message = WM_CTLCOLORBTN;
  if (_wcsicmp(kind.c_str(), L"EDIT") == 0) {
    const auto style = GetWindowLongPtrW(control, GWL_STYLE);
    message = IsWindowEnabled(control) && (style & ES_READONLY) == 0 ? WM_CTLCOLOREDIT
                                                                     : WM_CTLCOLORSTATIC;
  } else if (_wcsicmp(kind.c_str(), L"STATIC") == 0) {
    message = WM_CTLCOLORSTATIC;
  }
  HDC dc = CreateCompatibleDC(nullptr);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(control), message,
                                                           reinterpret_cast<WPARAM>(dc),
                                                           reinterpret_cast<LPARAM>(control)));
  Colours colours{RgbOf(GetTextColor(dc)), RgbOf(GetBkColor(dc))};
  LOGBRUSH fill{};
  if (brush != nullptr && GetObjectW(brush, sizeof fill, &fill) == sizeof fill &&
      fill.lbStyle == BS_SOLID) {
    colours.background = RgbOf(fill.lbColor);
  }
  DeleteDC(dc);
  return colours;
}

// A key named as in "Ctrl+Alt+Home": its virtual-key code and modifiers.
struct KeyName {
  UINT key{0};
  bool ctrl{false};
  bool alt{false};
  bool shift{false};
  bool meta{false};
};

UINT VirtualKey(std::string_view name) {
  struct Named {
    std::string_view name;
    UINT key;
  };
  static constexpr std::array kNamed{
      Named{"Home", VK_HOME},     Named{"End", VK_END},       Named{"Left", VK_LEFT},
      Named{"Right", VK_RIGHT},   Named{"Up", VK_UP},         Named{"Down", VK_DOWN},
      Named{"Del", VK_DELETE},    Named{"Delete", VK_DELETE}, Named{"Backspace", VK_BACK},
      Named{"Return", VK_RETURN}, Named{"Enter", VK_RETURN},  Named{"Esc", VK_ESCAPE},
      Named{"Tab", VK_TAB},       Named{"Space", VK_SPACE},   Named{"-", VK_OEM_MINUS},
  };
  for (const Named& named : kNamed) {
    if (named.name == name) return named.key;
  }
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])) != 0) {
    return static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  return 0;
}

KeyName ParseKeys(std::string_view keys) {
  KeyName parsed;
  for (;;) {
    const std::size_t plus = keys.find('+', 1);
    if (plus == std::string_view::npos) break;
    const std::string_view modifier = keys.substr(0, plus);
    if (modifier == "Ctrl") {
      parsed.ctrl = true;
    } else if (modifier == "Alt") {
      parsed.alt = true;
    } else if (modifier == "Shift") {
      parsed.shift = true;
    } else if (modifier == "Meta") {
      parsed.meta = true;
    } else {
      break;
    }
    keys.remove_prefix(plus + 1);
  }
  parsed.key = VirtualKey(keys);
  return parsed;
}

// Holds the modifiers down in the thread's key state for as long as it lives, as the keyboard
// would while the key is pressed.
class HeldModifiers {
 public:
  explicit HeldModifiers(const KeyName& keys) {
    GetKeyboardState(saved_.data());
    std::array<BYTE, 256> held = saved_;
    auto hold = [&held](bool on, std::initializer_list<int> codes) {
      for (int code : codes) held[static_cast<std::size_t>(code)] = on ? 0x80 : 0;
    };
    hold(keys.ctrl, {VK_CONTROL, VK_LCONTROL});
    hold(keys.alt, {VK_MENU, VK_LMENU});
    hold(keys.shift, {VK_SHIFT, VK_LSHIFT});
    hold(keys.meta, {VK_LWIN});
    SetKeyboardState(held.data());
  }
  ~HeldModifiers() { SetKeyboardState(saved_.data()); }
  HeldModifiers(const HeldModifiers&) = delete;
  HeldModifiers& operator=(const HeldModifiers&) = delete;

 private:
  std::array<BYTE, 256> saved_{};
};

// The characters the keyboard makes of a key press, as TranslateMessage gives them: the editing
// keys' control codes, a control code for Ctrl+letter, the letter for Alt+letter (a system
// character) and for the key alone, what the layout puts on Ctrl+Alt (AltGr), which is the text an
// X server reports too, and nothing for the Windows key, which belongs to the shell.
std::wstring CharactersOf(const KeyName& key, std::string_view xText) {
  if (key.meta) return {};
  switch (key.key) {
    case VK_BACK:
      return key.ctrl ? L"\x7f" : L"\b";
    case VK_RETURN:
      return L"\r";
    case VK_ESCAPE:
      return L"\x1b";
    case VK_TAB:
      return L"\t";
    case VK_SPACE:
      return L" ";
    case VK_OEM_MINUS:
      return key.ctrl ? L"" : L"-";
    default:
      break;
  }
  const bool letter = key.key >= 'A' && key.key <= 'Z';
  const bool digit = key.key >= '0' && key.key <= '9';
  if (!letter && !digit) return {};
  if (key.ctrl && key.alt) {
    std::wstring typed;
    for (const char byte : xText) typed += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    return typed;
  }
  if (key.ctrl) return letter ? std::wstring(1, static_cast<wchar_t>(key.key - 'A' + 1)) : L"";
  if (letter && !key.shift) return std::wstring(1, static_cast<wchar_t>(key.key - 'A' + 'a'));
  return std::wstring(1, static_cast<wchar_t>(key.key));
}

}  // namespace

std::string ShownCaption(Window& window) {
  return internal::WideToGbk(internal::WindowText(ToSystem(window.Handle())));
}

Place ShownPlace(Window& window, std::string_view control) {
  const HWND child = ControlWindow(window, control);
  return child == nullptr ? Place{} : PlaceIn(child, GetParent(child));
}

Place ShownPlaceInClientArea(Window& window, std::string_view control) {
  return PlaceIn(ControlWindow(window, control), ToSystem(window.Handle()));
}

std::vector<std::string> ShownLines(Window& window, std::string_view box) {
  const HWND edit = ControlWindow(window, box);
  if (edit == nullptr) return {};
  std::vector<std::string> lines;
  const auto count = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    const auto start = SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(i), 0);
    const auto length =
        static_cast<std::size_t>(SendMessageW(edit, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
    // EM_GETLINE takes the buffer's size in its first unit.
    std::wstring line(std::max<std::size_t>(length, 1), L'\0');
    line[0] = static_cast<wchar_t>(line.size());
    const auto copied = static_cast<std::size_t>(SendMessageW(
        edit, EM_GETLINE, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data())));
    line.resize(std::min(copied, length));
    lines.push_back(internal::WideToGbk(line));
  }
  return lines;
}

std::string ShownColumnTitle(Window& window, std::string_view list, int column) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return {};
  wchar_t title[256] = {};
  LVCOLUMNW info{};
  info.mask = LVCF_TEXT;
  info.pszText = title;
  info.cchTextMax = 256;
  if (SendMessageW(view, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&info)) == 0) {
    ADD_FAILURE() << "the list " << list << " has no column " << column;
    return {};
  }
  return internal::WideToGbk(title);
}

int ShownColumnWidth(Window& window, std::string_view list, int column) {
  const HWND view = WindowOfControl(window.List(list), list);
  if (view == nullptr) return 0;
  return static_cast<int>(SendMessageW(view, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

std::string ShownPanelText(Window& window, std::string_view statusBar, int panel) {
  const HWND bar = ControlWindow(window, statusBar);
  if (bar == nullptr) return {};
  const auto length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return internal::WideToGbk(text);
}

Rgb ShownTextColour(Window& window, std::string_view control) {
  const HWND child = ControlWindow(window, control);
  if (child == nullptr) return {};
  if (ClassOf(child) == WC_LISTVIEWW) {
    return RgbOf(static_cast<COLORREF>(SendMessageW(child, LVM_GETTEXTCOLOR, 0, 0)));
  }
  return AskedColours(child).text;
}

Rgb ShownBackground(Window& window, std::string_view control) {
  const HWND child = ControlWindow(window, control);
  if (child == nullptr) return {};
  if (ClassOf(child) == WC_LISTVIEWW) {
    return RgbOf(static_cast<COLORREF>(SendMessageW(child, LVM_GETBKCOLOR, 0, 0)));
  }
  return AskedColours(child).background;
}

bool ShownReadOnly(Window& window, std::string_view box) {
  const HWND edit = ControlWindow(window, box);
  return edit != nullptr && (GetWindowLongPtrW(edit, GWL_STYLE) & ES_READONLY) != 0;
}

bool HasFocus(Window& window, std::string_view control) {
  const HWND child = ControlWindow(window, control);
  return child != nullptr && GetFocus() == child;
}

std::string ShownTextBeforeCursor(Window& window, std::string_view box) {
  const HWND edit = ControlWindow(window, box);
  if (edit == nullptr) return {};
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // The cursor is the end the selection was drawn to; with none, both ends.
  const std::wstring text = internal::WindowText(edit);
  return internal::WideToGbk(
      std::wstring_view(text).substr(0, std::min<std::size_t>(end, text.size())));
}

void SelectAllShown(Window& window, std::string_view box) {
  const HWND edit = ControlWindow(window, box);
  if (edit == nullptr) return;
  SendMessageW(edit, EM_SETSEL, 0, -1);
  HandlePending();
}

void PressKeys(Window& window, std::string_view control, std::string_view keys,
               std::string_view text) {
  const HWND target = ControlWindow(window, control);
  if (target == nullptr) return;
  const KeyName key = ParseKeys(keys);
  if (key.key == 0) {
    ADD_FAILURE() << "no key is named " << keys;
    return;
  }
  ActivateWindow(window);
  SetFocus(target);
  HeldModifiers held(key);
  // Alt without Ctrl makes system keys and characters; Ctrl+Alt is AltGr, which types.
  const bool system = key.alt && !key.ctrl;
  const UINT down = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
  const UINT up = system ? WM_SYSKEYUP : WM_KEYUP;
  const LPARAM context = system ? (1 | (1 << 29)) : 1;
  SendMessageW(target, down, key.key, context);
  for (const wchar_t character : CharactersOf(key, text)) {
    SendMessageW(target, system ? WM_SYSCHAR : WM_CHAR, character, context);
  }
  SendMessageW(target, up, key.key, context | (1u << 30) | (1u << 31));
  HandlePending();
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = internal::WideToGbk(units);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

int ProgramWindowCount() {
  int count = 0;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND, LPARAM counter) {
        ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

}  // namespace runtime::driver
