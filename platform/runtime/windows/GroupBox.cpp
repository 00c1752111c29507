// Group box: a window of the runtime's own class, drawn here so that its caption keeps the form's
// colour whatever the system's visual style: its background, a frame from the middle of the
// caption down (etched, or flat silver in the silver look) and the caption in the form's caption
// colour, placed as the form aligns it. Its children are placed from its top-left corner; their
// notifications go on to the form.
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/Win32Loop.h"
#include "platform/runtime/windows/internal/WindowClass.h"

namespace runtime::internal {

namespace {

constexpr int kCaptionIndent = 8;

class GroupBox final : public WindowControl<Control> {
 public:
  GroupBox(const ControlContext& context, HWND box)
      : WindowControl(context, box),
        align_(context.spec.align),
        text_(context.spec.textColor ? ColourOf(*context.spec.textColor)
                                     : GetSysColor(COLOR_WINDOWTEXT)),
        background_(SolidBrush(ColourOf(context.spec.backColor.value_or(kBlack)))) {
    SetText(context.spec.text);
  }

  Text GetText() const override { return exact_.Read(WindowText(window())); }
  void SetText(const Text& text) override {
    if (window() == nullptr) return;
    SetWindowTextW(window(), GbkToWide(text).c_str());
    exact_.Remember(text, WindowText(window()));
    InvalidateRect(window(), nullptr, TRUE);
  }

  void ApplySilver() override {
    if (window() != nullptr) InvalidateRect(window(), nullptr, TRUE);
  }

  LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_COMMAND:
      case WM_NOTIFY:
      case WM_DRAWITEM:
      case WM_CTLCOLOREDIT:
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
      case WM_CTLCOLORLISTBOX:
        // The children's notifications belong to the form.
        return SendMessageW(GetParent(window()), message, wParam, lParam);
      case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
      case WM_PAINT:
        Paint();
        return 0;
      default:
        return Call(message, wParam, lParam);
    }
  }

 private:
  void Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window(), &paint);
    if (dc == nullptr) return;
    RECT client{};
    GetClientRect(window(), &client);
    FillRect(dc, &client, background_.get());
    const HGDIOBJ oldFont = SelectObject(dc, TheWin32Loop().ControlFont());
    const std::wstring caption = WindowText(window());
    SIZE size{};
    GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
    if (caption.empty()) {
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc, &metrics);
      size.cy = metrics.tmHeight;
    }
    RECT frame{0, size.cy / 2, client.right, client.bottom};
    if (TheWin32Loop().Silver()) {
      Brush silver = SolidBrush(kSilverFrame);
      FrameRect(dc, &frame, silver.get());
    } else {
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    }
    if (!caption.empty()) {
      int left = kCaptionIndent;
      if (align_ == Align::Center) left = (client.right - size.cx) / 2;
      if (align_ == Align::Right) left = client.right - size.cx - kCaptionIndent;
      RECT behind{left - 2, 0, left + size.cx + 2, size.cy};
      FillRect(dc, &behind, background_.get());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, IsWindowEnabled(window()) ? text_ : GetSysColor(COLOR_GRAYTEXT));
      TextOutW(dc, left, 0, caption.c_str(), static_cast<int>(caption.size()));
    }
    SelectObject(dc, oldFont);
    EndPaint(window(), &paint);
  }

  Align align_;
  COLORREF text_;
  Brush background_;
  ExactText exact_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeGroupBox(const ControlContext& context) {
  HWND box = MakeChildWindow(context, kGroupBoxClassName, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
  if (box == nullptr) return nullptr;
  return std::make_unique<GroupBox>(context, box);
}

}  // namespace runtime::internal
