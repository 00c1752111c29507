// Label: one line of text in the form's colour, aligned as the form says and vertically centred,
// no border, shown as plain text ('&' is no mnemonic). It shows its parent's background through
// (the label is filled with what lies behind it).
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/GbkText.h"

namespace runtime::internal {

namespace {

DWORD AlignStyle(Align align) {
  switch (align) {
    case Align::Left:
      return SS_LEFT;
    case Align::Center:
      return SS_CENTER;
    case Align::Right:
      return SS_RIGHT;
  }
  return SS_LEFT;
}

class Label final : public WindowControl<Control> {
 public:
  Label(const ControlContext& context, HWND label)
      : WindowControl(context, label),
        text_(context.spec.textColor ? ColourOf(*context.spec.textColor)
                                     : GetSysColor(COLOR_WINDOWTEXT)),
        behind_(SolidBrush(context.parentBackground)) {
    SetText(context.spec.text);
  }

  Text GetText() const override { return exact_.Read(WindowText(window())); }
  void SetText(const Text& text) override {
    if (window() == nullptr) return;
    SetWindowTextW(window(), GbkToWide(text).c_str());
    exact_.Remember(text, WindowText(window()));
  }

  HBRUSH OnColour(HDC dc) override {
    SetTextColor(dc, text_);
    SetBkMode(dc, TRANSPARENT);
    return behind_.get();
  }

 private:
  COLORREF text_;
  Brush behind_;
  ExactText exact_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeLabel(const ControlContext& context) {
  HWND label = MakeChildWindow(context, L"STATIC",
                               AlignStyle(context.spec.align) | SS_CENTERIMAGE | SS_NOPREFIX, 0);
  if (label == nullptr) return nullptr;
  return std::make_unique<Label>(context, label);
}

}  // namespace runtime::internal
