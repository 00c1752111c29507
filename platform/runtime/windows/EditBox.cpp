// Edit box: a system EDIT, single-line or (when the form says so) multi-line without scroll bars,
// in the form's colours (black background unless stated), with a sunken client edge (a flat
// silver frame in the silver look) unless the form says none, centred text unless stated, no
// length limit, the selection hidden while the box has no focus. Integer boxes drop every typed
// character they do not take (IntegerText.h; pasted text passes) and rewrite their text when they
// lose the focus; read-only boxes can be selected and copied only.
// Multi-line boxes set their lines the font's pixel size apart, so that a box of n times that
// height shows n lines, as the form's layout counts them. A disabled box with a text colour keeps
// that colour (the system would grey it): the runtime paints it while it is disabled.
// Reading the text back gives the bytes written while the box still shows them (ExactBytes.h).
#include "platform/runtime/IntegerText.h"
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime::internal {

namespace {

DWORD AlignStyle(Align align) {
  switch (align) {
    case Align::Left:
      return ES_LEFT;
    case Align::Center:
      return ES_CENTER;
    case Align::Right:
      return ES_RIGHT;
  }
  return ES_LEFT;
}

UINT AlignFormat(Align align) {
  switch (align) {
    case Align::Left:
      return DT_LEFT;
    case Align::Center:
      return DT_CENTER;
    case Align::Right:
      return DT_RIGHT;
  }
  return DT_LEFT;
}

// The border of a bordered box: the system's sunken client edge, or in the silver look a
// one-pixel border that the box paints silver.
DWORD BorderStyle(bool border) {
  return border && TheWin32Loop().Silver() ? WS_BORDER : 0;
}

DWORD BorderExStyle(bool border) {
  return border && !TheWin32Loop().Silver() ? WS_EX_CLIENTEDGE : 0;
}

class EditBox final : public WindowControl<Control> {
 public:
  EditBox(const ControlContext& context, HWND box)
      : WindowControl(context, box),
        input_(context.spec.input),
        align_(context.spec.align),
        multiline_(context.spec.multiline),
        border_(context.spec.border),
        ownColour_(context.spec.textColor.has_value()),
        text_(context.spec.textColor ? ColourOf(*context.spec.textColor)
                                     : GetSysColor(COLOR_WINDOWTEXT)),
        background_(ColourOf(context.spec.backColor.value_or(kBlack))),
        brush_(SolidBrush(background_)) {
    SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // no limit
    if (multiline_) {
      SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(TheWin32Loop().LineFont()), FALSE);
    }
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
    SetBkColor(dc, background_);
    return brush_.get();
  }

  void ApplySilver() override {
    if (window() == nullptr || !border_) return;
    auto ex = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_EXSTYLE));
    auto style = static_cast<DWORD>(GetWindowLongPtrW(window(), GWL_STYLE));
    SetWindowLongPtrW(window(), GWL_EXSTYLE, static_cast<LONG_PTR>(ex & ~WS_EX_CLIENTEDGE));
    SetWindowLongPtrW(window(), GWL_STYLE, static_cast<LONG_PTR>(style | WS_BORDER));
    SetWindowPos(window(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_CHAR:
      case WM_IME_CHAR:
        // Characters as they would be inserted: control characters (editing keys, the clipboard
        // shortcuts) pass, of the others only what the integer rule takes.
        if (input_ == InputKind::Integer &&
            !IntegerBoxAcceptsChar(static_cast<std::uint32_t>(wParam))) {
          return 0;
        }
        return Call(message, wParam, lParam);
      case WM_KILLFOCUS: {
        const LRESULT result = Call(message, wParam, lParam);
        RewriteInteger();
        return result;
      }
      case WM_PAINT:
        if (ownColour_ && window() != nullptr && !IsWindowEnabled(window())) {
          PaintDisabled();
          return 0;
        }
        return Call(message, wParam, lParam);
      case WM_NCPAINT: {
        const LRESULT result = Call(message, wParam, lParam);
        if (border_ && TheWin32Loop().Silver() && window() != nullptr) PaintSilverFrame(window());
        return result;
      }
      default:
        return Call(message, wParam, lParam);
    }
  }

 private:
  void RewriteInteger() {
    if (input_ != InputKind::Integer || window() == nullptr) return;
    const Text current = GetText();
    const std::string rewritten = RewriteIntegerText(current);
    if (rewritten != current) SetText(rewritten);
  }

  // The text in its own colour where the box would show it; a disabled box has no caret, no
  // selection and no scrolled lines.
  void PaintDisabled() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window(), &paint);
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window(), &client);
    FillRect(dc, &client, brush_.get());
    RECT area = client;
    SendMessageW(window(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window(), WM_GETFONT, 0, 0));
    const HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextColor(dc, text_);
    SetBkMode(dc, TRANSPARENT);
    const std::wstring text = WindowText(window());
    const UINT lines = multiline_ ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              AlignFormat(align_) | lines | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    EndPaint(window(), &paint);
  }

  InputKind input_;
  Align align_;
  bool multiline_;
  bool border_;
  bool ownColour_;
  COLORREF text_;
  COLORREF background_;
  Brush brush_;
  ExactText exact_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeEditBox(const ControlContext& context) {
  const ControlSpec& spec = context.spec;
  DWORD style = AlignStyle(spec.align) | WS_TABSTOP | BorderStyle(spec.border);
  style |= spec.multiline ? ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN : ES_AUTOHSCROLL;
  if (spec.input == InputKind::ReadOnly) style |= ES_READONLY;
  HWND box = MakeChildWindow(context, L"EDIT", style, BorderExStyle(spec.border));
  if (box == nullptr) return nullptr;
  return std::make_unique<EditBox>(context, box);
}

}  // namespace runtime::internal
