#pragma once
// What every control of a form shares on Win32: its name and kind, and either a child window of
// the form (WindowControl, subclassed so that the control sees its own messages) or, for the kinds
// without a window of their own (timer, file dialog, hidden rich-text box), settings kept as plain
// values (DataControl). A control whose window has gone (its form destroyed) reads as empty and
// ignores writes.

#include <algorithm>
#include <optional>
#include <string>

#include "platform/runtime/Window.h"
#include "platform/runtime/internal/DataSettings.h"
#include "platform/runtime/windows/internal/Handles.h"
#include "platform/runtime/windows/internal/Win32.h"

namespace runtime::internal {

class FormWindow;

// The side of a control that only the window sees.
class ControlParts {
 public:
  virtual ~ControlParts() = default;
  virtual Control& AsControl() = 0;
  virtual HWND Hwnd() const { return nullptr; }  // null for controls without a window
  // Where child controls go (a group box's inside); null when it takes none.
  virtual HWND ChildArea() const { return Hwnd(); }
  // The form's client area has a new size (a docked status bar follows it).
  virtual void ClientResized(int, int) {}
  // A notification from the control's window to its parent (WM_COMMAND's code).
  virtual void OnCommand(WORD) {}
  // WM_NOTIFY from the control's window; the result goes back to it.
  virtual LRESULT OnNotify(const NMHDR&) { return 0; }
  // WM_CTLCOLOR* for the control's window: the brush to fill it with (the DC's colours set), or
  // null for the system's own.
  virtual HBRUSH OnColour(HDC) { return nullptr; }
  // WM_DRAWITEM for an owner-drawn control.
  virtual void OnDrawItem(const DRAWITEMSTRUCT&) {}
  // The silver look has been switched on.
  virtual void ApplySilver() {}
  // A background picture covers the window: controls are hidden while it does, keeping their own
  // visible setting.
  virtual void SetCovered(bool) {}
  // The messages of the control's own window (subclassed), before its procedure sees them.
  virtual LRESULT Message(UINT, WPARAM, LPARAM) { return 0; }
};

// Everything a control kind's maker gets.
struct ControlContext {
  FormWindow& window;
  const ControlSpec& spec;
  HWND parent;                // the window the control's window goes into
  COLORREF parentBackground;  // what a transparent control shows of its parent
};

// Subclasses `window` so that `control` sees its messages first (WindowControl::Message), and
// sets the tool's font on it. Returns the window's own procedure.
WNDPROC SubclassControl(HWND window, ControlParts* control);

// The window's whole text.
std::wstring WindowText(HWND window);

// The silver look's frame colour, and a one-pixel frame in it around the window's outer edge,
// over whatever its non-client painting drew there.
inline constexpr COLORREF kSilverFrame = RGB(198, 196, 215);
void PaintSilverFrame(HWND window);

template <class Interface>
class WindowControl : public Interface, public ControlParts {
 public:
  Control& AsControl() override { return *this; }
  HWND Hwnd() const override { return window_; }

  const Text& Name() const override { return name_; }
  ControlKind Kind() const override { return kind_; }
  Text GetText() const override { return text_; }
  void SetText(const Text& text) override { text_ = text; }
  bool Visible() const override { return window_ != nullptr && visible_; }
  void SetVisible(bool visible) override {
    visible_ = visible;
    Show();
  }
  bool Disabled() const override { return window_ != nullptr && !IsWindowEnabled(window_); }
  void SetDisabled(bool disabled) override {
    if (window_ != nullptr) EnableWindow(window_, disabled ? FALSE : TRUE);
  }
  int Left() const override { return Place().left; }
  int Top() const override { return Place().top; }
  int Width() const override { return Place().right - Place().left; }
  int Height() const override { return Place().bottom - Place().top; }
  void SetLeft(int left) override { Move(left, Top(), Width(), Height()); }
  void SetTop(int top) override { Move(Left(), top, Width(), Height()); }
  void SetWidth(int width) override { Move(Left(), Top(), width, Height()); }
  void SetHeight(int height) override { Move(Left(), Top(), Width(), height); }
  bool Checked() const override { return false; }
  void SetChecked(bool) override {}
  int Period() const override { return 0; }
  void SetPeriod(int) override {}

  void SetCovered(bool covered) override {
    covered_ = covered;
    Show();
  }

  // The control's messages, before its window's own procedure (Call) sees them.
  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    return Call(message, wParam, lParam);
  }

 protected:
  // Takes a child window just made (hidden) and gives it the row's common settings.
  WindowControl(const ControlContext& context, HWND window)
      : name_(context.spec.name),
        kind_(context.spec.kind),
        window_(window),
        visible_(context.spec.visible),
        text_(context.spec.text) {
    if (window_ == nullptr) return;
    original_ = SubclassControl(window_, this);
    Move(context.spec.left, context.spec.top, context.spec.width, context.spec.height);
    if (context.spec.disabled) EnableWindow(window_, FALSE);
    Show();
  }

  LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = window_;
    if (message == WM_NCDESTROY) window_ = nullptr;  // from here on the control reads as empty
    return CallWindowProcW(original_, window, message, wParam, lParam);
  }

  void Move(int left, int top, int width, int height) {
    if (window_ == nullptr) return;
    SetWindowPos(window_, nullptr, left, top, std::max(width, 0), std::max(height, 0),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }

  HWND window() const { return window_; }

 private:
  // The window's rectangle in its parent's client coordinates.
  RECT Place() const {
    RECT rect{};
    if (window_ == nullptr || !GetWindowRect(window_, &rect)) return RECT{};
    MapWindowPoints(HWND_DESKTOP, GetParent(window_), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  // Shown or hidden as ShowWindow does it, with the focus going back to the parent when the
  // control that has it is hidden, but without painting at once what the change uncovers: the
  // window's other pending paints (a list view's new scroll bar after a load) stay for the next
  // paint instead of running inside the command.
  void Show() {
    if (window_ == nullptr) return;
    const bool shown = visible_ && !covered_;
    const HWND focus = GetFocus();
    const bool losesFocus =
        !shown && focus != nullptr && (focus == window_ || IsChild(window_, focus));
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_DEFERERASE |
                     (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (losesFocus) SetFocus(GetParent(window_));
  }

  Text name_;
  ControlKind kind_;
  HWND window_;
  WNDPROC original_ = nullptr;
  bool visible_;
  bool covered_ = false;
  Text text_;  // kinds that show no text of their own keep it here
};

// A control kept as data alone: no window of its own.
template <class Interface>
class DataControl : public DataSettings<Interface>, public ControlParts {
 public:
  Control& AsControl() override { return *this; }

 protected:
  explicit DataControl(const ControlSpec& spec) : DataSettings<Interface>(spec) {}
};

}  // namespace runtime::internal
