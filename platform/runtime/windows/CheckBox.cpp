// Check box: the box left of its text, drawn by the runtime (owner-drawn) so that the form's text
// and background colours hold whatever the system's visual style. A click or the space bar
// toggles it and then runs the Clicked binding, which sees the new state; SetChecked runs no
// binding.
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime::internal {

namespace {

// Side in pixels of the square check box, which is centred vertically in the item rectangle.
constexpr int kBoxSize = 13;
// Pixels between the box's right edge and the caption.
constexpr int kTextGap = 4;

// The check state lives only in checked_. An owner-drawn BUTTON keeps none of its own, so each
// paint reads checked_ and each change must invalidate the window.
class CheckBox final : public WindowControl<Control> {
 public:
  CheckBox(const ControlContext& context, HWND box)
      : WindowControl(context, box),
        form_(context.window),
        checked_(context.spec.checked),
        text_(context.spec.textColor ? ColourOf(*context.spec.textColor)
                                     : GetSysColor(COLOR_WINDOWTEXT)),
        background_(SolidBrush(context.spec.backColor ? ColourOf(*context.spec.backColor)
                                                      : context.parentBackground)) {
    // Going through SetText at construction makes exact_ remember the form's initial bytes.
    SetText(context.spec.text);
  }

  // Gives back the bytes last written while the window still shows that text.
  Text GetText() const override { return exact_.Read(WindowText(window())); }
  void SetText(const Text& text) override {
    if (window() == nullptr) return;
    SetWindowTextW(window(), GbkToWide(text).c_str());
    exact_.Remember(text, WindowText(window()));
    // Erasing the whole window makes OnDrawItem repaint both the background and the new caption.
    InvalidateRect(window(), nullptr, TRUE);
  }
  bool Checked() const override { return checked_; }
  void SetChecked(bool checked) override {
    checked_ = checked;
    if (window() != nullptr) InvalidateRect(window(), nullptr, TRUE);
  }

  void OnCommand(WORD code) override {
    // A double click is two clicks, as on a standard check box.
    if (code != BN_CLICKED && code != BN_DOUBLECLICKED) return;
    SetChecked(!checked_);
    form_.Run(Event::Clicked, Name());
  }

  // The brush is owned by background_ and lives as long as the control.
  HBRUSH OnColour(HDC) override { return background_.get(); }

  void OnDrawItem(const DRAWITEMSTRUCT& item) override {
    HDC dc = item.hDC;
    const RECT whole = item.rcItem;
    FillRect(dc, &whole, background_.get());
    const int height = whole.bottom - whole.top;
    // For an item 20 pixels high, the offset is (20 - 13) / 2 = 3, so the box spans rows top+3 to
    // top+16.
    RECT box{whole.left, whole.top + (height - kBoxSize) / 2, whole.left + kBoxSize,
             whole.top + (height - kBoxSize) / 2 + kBoxSize};
    UINT state = DFCS_BUTTONCHECK;
    if (checked_) state |= DFCS_CHECKED;
    // ODS_SELECTED is set while the mouse holds the button down, so the box is drawn pressed.
    if ((item.itemState & ODS_SELECTED) != 0) state |= DFCS_PUSHED;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    if (disabled) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &box, DFC_BUTTON, state);
    const std::wstring caption = WindowText(item.hwndItem);
    // The caption starts kBoxSize + kTextGap = 17 pixels right of the item's left edge.
    RECT text{box.right + kTextGap, whole.top, whole.right, whole.bottom};
    // Selecting the runtime's control font keeps the caption consistent with other controls; the
    // old font is restored at the end.
    const HGDIOBJ oldFont = SelectObject(dc, TheWin32Loop().ControlFont());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : text_);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The focus rectangle is drawn only with focus and when keyboard cues are not hidden.
    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
      RECT measured = text;
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
      // Centres the measured caption height the way DT_VCENTER did. For a height of 20 and a
      // 12-pixel line, top is whole.top + 4.
      const int top = whole.top + (height - (measured.bottom - measured.top)) / 2;
      RECT focus{text.left - 1, top - 1, measured.right + 1,
                 top + (measured.bottom - measured.top) + 1};
      DrawFocusRect(dc, &focus);
    }
    SelectObject(dc, oldFont);
  }

 private:
  FormWindow& form_;
  bool checked_;
  COLORREF text_;
  Brush background_;
  ExactText exact_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeCheckBox(const ControlContext& context) {
  // Returns null when no child window could be made, for example without a parent.
  HWND box = MakeChildWindow(context, L"BUTTON", BS_OWNERDRAW | WS_TABSTOP, 0);
  if (box == nullptr) return nullptr;
  return std::make_unique<CheckBox>(context, box);
}

}  // namespace runtime::internal
