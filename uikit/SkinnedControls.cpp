/*
 * Skins the child controls of a layered host. HookSkinnedControl swaps the window procedure of
 * buttons and text boxes for ButtonProc or TextBoxProc and keeps the old one in a property. Those
 * procedures update per-control state in window properties and the kit state, then ask the parent
 * to compose again. DrawSkinnedControl is the drawing side: it reads the same properties to paint
 * a control's image, fill, border and text at the control's place in the host's client area. Every
 * setting (type, colours, images, back type) is a window property stored beforehand.
 */
#include "uikit/SkinnedControls.h"

#include <cstring>
#include <string>

#include "platform/win32/Window.h"
#include "uikit/Compose.h"
#include "uikit/Font.h"
#include "uikit/GdiplusOwner.h"
#include "uikit/KitState.h"
#include "uikit/StringFormat.h"
#include "uikit/TextConvert.h"

namespace uikit {

namespace {

// An image counts as larger than the box only when one of its sides exceeds the box by more than
// this.
constexpr double kNaturalSizeTolerance = 0.0000001;
constexpr int kTextFormatFlags =
    gdiplus::StringFormatFlagsNoWrap | gdiplus::StringFormatFlagsNoFitBlackBox;  // 0x1004

// A property's value as the 32 bits the application stored.
win32::DWORD Property32(win32::HWND window, const char* name) {
  return static_cast<win32::DWORD>(
      reinterpret_cast<win32::UINT_PTR>(win32::GetPropA(window, name)));
}

gdiplus::GpImage* ImageProperty(win32::HWND window, const char* name) {
  return reinterpret_cast<gdiplus::GpImage*>(win32::GetPropA(window, name));
}

void SetDrawState(win32::HWND control, int state) {
  win32::SetPropA(control, kDrawStateProperty,
                  reinterpret_cast<win32::HANDLE>(static_cast<win32::UINT_PTR>(state)));
}

win32::WNDPROC SavedProc(win32::HWND control) {
  return reinterpret_cast<win32::WNDPROC>(win32::GetPropA(control, kChildWndProcProperty));
}

void RecomposeParent(win32::HWND control) {
  Compose(win32::GetParent(control), nullptr, ComposeMode::Present);
}

void DrawImage(gdiplus::GpGraphics* graphics, gdiplus::GpImage* image, int backType, int x, int y,
               int w, int h) {
  gdiplus::REAL iw = 0;
  gdiplus::REAL ih = 0;
  gdiplus::GdipGetImageDimension(image, &iw, &ih);
  using gdiplus::REAL;
  // Stretch fills the box, fit keeps the aspect ratio and centres the image, and any other back
  // type draws at natural size.
  if (backType == kStretchBack) {
    gdiplus::GdipDrawImageRect(graphics, image, REAL(x), REAL(y), REAL(w), REAL(h));
  } else if (backType == kFitBack) {
    const win32::SIZE fit = FitSize(static_cast<int>(iw), static_cast<int>(ih), w, h);
    // Example: a 200x100 image in a 100x100 box fits to 100x50, so dx = 0 and dy = 25.
    const int dx = (w - fit.cx) / 2;
    const int dy = (h - fit.cy) / 2;
    gdiplus::GdipDrawImageRect(graphics, image, REAL(x + dx), REAL(y + dy), REAL(fit.cx),
                               REAL(fit.cy));
  } else if (double(iw) - w > kNaturalSizeTolerance || double(ih) - h > kNaturalSizeTolerance) {
    // Larger than the control: its top-left part, unscaled.
    gdiplus::GdipDrawImagePointRect(graphics, image, REAL(x), REAL(y), 0, 0, REAL(w), REAL(h),
                                    gdiplus::UnitPixel);
  } else {
    // An image that is not larger is drawn at its own size from the top-left corner, leaving the
    // rest of the box as it is.
    gdiplus::GdipDrawImageRect(graphics, image, REAL(x), REAL(y), iw, ih);
  }
}

void FillRect(gdiplus::GpGraphics* graphics, gdiplus::ARGB color, int x, int y, int w, int h) {
  const OwnedBrush brush = MakeSolidBrush(color);
  gdiplus::GdipFillRectangle(graphics, brush.get(), gdiplus::REAL(x), gdiplus::REAL(y),
                             gdiplus::REAL(w), gdiplus::REAL(h));
}

void DrawBorder(gdiplus::GpGraphics* graphics, gdiplus::ARGB color, int x, int y, int w, int h) {
  const OwnedPen pen = MakeThinPen(color);
  gdiplus::GdipDrawRectangle(graphics, pen.get(), gdiplus::REAL(x), gdiplus::REAL(y),
                             gdiplus::REAL(w), gdiplus::REAL(h));
}

// One line of the text box's text, left-aligned and vertically centred inside a 2-pixel margin.
void DrawText(win32::HWND control, gdiplus::GpGraphics* graphics, Font& font, StringFormat& format,
              int x, int y, int w, int h) {
  const int length = win32::GetWindowTextLengthA(control);
  // One more byte holds the terminating zero that GetWindowTextA writes; a negative length gives
  // room for that zero only.
  std::string buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1, '\0');
  win32::GetWindowTextA(control, buffer.data(), length + 1);
  if (buffer[0] == '\0') return;
  const bytes::ByteBlock text = AnsiToUtf16(buffer.c_str());
  // There are two bytes per UTF-16 unit, and the final unit is left out of the count given to
  // GDI+.
  const auto count = static_cast<gdiplus::INT>(text.size() / 2) - 1;
  const gdiplus::RectF layout{gdiplus::REAL(x + 2), gdiplus::REAL(y + 2), gdiplus::REAL(w - 4),
                              gdiplus::REAL(h - 4)};
  font.CreateFromWindow(control);
  format.Create(kTextFormatFlags, 0);
  format.SetAlignments(gdiplus::StringAlignmentNear, gdiplus::StringAlignmentCenter);
  // Text colour is always drawn opaque, with alpha 255.
  const OwnedBrush brush = MakeSolidBrush(ToArgb(Property32(control, kTextColorProperty), 255));
  gdiplus::GdipDrawString(graphics, reinterpret_cast<const gdiplus::WCHAR*>(text.data()), count,
                          font.GetHandle(), &layout, format.GetHandle(), brush.get());
}

}  // namespace

void HookSkinnedControl(win32::HWND child) {
  const win32::DWORD type = Property32(child, kTypeProperty);
  if (type == 0) return;
  if (win32::HANDLE outside = win32::GetPropA(child, kWndProcProperty)) {
    win32::SetWindowLongPtrA(child, win32::GWLP_WNDPROC,
                             reinterpret_cast<win32::LONG_PTR>(outside));
    win32::RemovePropA(child, kWndProcProperty);
  }
  // Without this check a second hook would save ButtonProc or TextBoxProc as the previous
  // procedure, and the procedure would then call itself.
  if (win32::GetPropA(child, kChildWndProcProperty) != nullptr) return;  // hooked already
  win32::WNDPROC proc = nullptr;
  if (type == kButtonControl) proc = ButtonProc;
  if (type == kTextBoxControl) proc = TextBoxProc;
  // Any type other than button and text box, such as a picture control, is only drawn and never
  // hooked.
  if (proc == nullptr) return;
  const win32::LONG_PTR previous =
      win32::SetWindowLongPtrA(child, win32::GWLP_WNDPROC, reinterpret_cast<win32::LONG_PTR>(proc));
  win32::SetPropA(child, kChildWndProcProperty, reinterpret_cast<win32::HANDLE>(previous));
}

win32::LRESULT ButtonProc(win32::HWND control, win32::UINT message, win32::WPARAM wParam,
                          win32::LPARAM lParam) {
  const win32::WNDPROC saved = SavedProc(control);
  const win32::DWORD state = Property32(control, kDrawStateProperty);
  switch (message) {
    case win32::WM_MOUSEMOVE:
      // Only on entering: a move inside the button changes nothing and costs no recompose.
      if (state != kHoverState && state != kPressedState) {
        // TME_LEAVE asks for the WM_MOUSELEAVE that puts the button back to normal.
        win32::TRACKMOUSEEVENT track{sizeof(win32::TRACKMOUSEEVENT), win32::TME_LEAVE, control, 0};
        win32::TrackMouseEvent(&track);
        SetDrawState(control, kHoverState);
        RecomposeParent(control);
      }
      break;
    case win32::WM_MOUSELEAVE:
      SetDrawState(control, kNormalState);
      RecomposeParent(control);
      break;
    case win32::WM_LBUTTONDOWN:
      SetDrawState(control, kPressedState);
      RecomposeParent(control);
      break;
    case win32::WM_LBUTTONUP:
      // A release over a pressed button leaves the mouse over it, so the state becomes hover; any
      // other release shows normal.
      SetDrawState(control, state == kPressedState ? kHoverState : kNormalState);
      RecomposeParent(control);
      break;
    case win32::WM_ENABLE:
      SetDrawState(control, wParam != 0 ? kNormalState : kDisabledState);
      RecomposeParent(control);
      break;
    default:
      break;
  }
  // Every message still reaches the saved procedure after the skin's state change, so the control
  // keeps its own behaviour.
  return win32::CallWindowProcA(saved, control, message, wParam, lParam);
}

win32::LRESULT TextBoxProc(win32::HWND control, win32::UINT message, win32::WPARAM wParam,
                           win32::LPARAM lParam) {
  const win32::WNDPROC saved = SavedProc(control);
  KitState& kit = Kit();
  switch (message) {
    case win32::WM_SETFOCUS:
      // The first blink after gaining the focus shows the caret.
      kit.blinkPhase = 0;
      // The caret host is the text box's parent, the window that is composed for the caret.
      kit.caretHost = win32::GetParent(control);
      kit.caretControl = control;
      break;
    case win32::WM_KILLFOCUS:
      kit.caretControl = nullptr;
      kit.caretHost = nullptr;
      break;
    case win32::WM_CHAR:
    case win32::WM_IME_CHAR:
    case win32::WM_SETTEXT:
    case win32::WM_CUT:
    case win32::WM_PASTE:
    case win32::WM_KEYDOWN:
    case win32::WM_LBUTTONUP:
      // These messages change the text or the caret place, so they fall through to the call below.
      break;
    default:
      return win32::CallWindowProcA(saved, control, message, wParam, lParam);
  }
  // The control changes first, so the picture shows the text after the change.
  const win32::LRESULT result = win32::CallWindowProcA(saved, control, message, wParam, lParam);
  RecomposeParent(control);
  return result;
}

void DrawSkinnedControl(win32::HWND host, win32::HWND control, gdiplus::GpGraphics* graphics) {
  win32::RECT rect{};
  win32::GetWindowRect(control, &rect);
  const int w = rect.right - rect.left;
  const int h = rect.bottom - rect.top;
  win32::POINT corner{rect.left, rect.top};
  // The control's screen rectangle is moved into the host's client coordinates, where the host's
  // graphics draws.
  win32::ScreenToClient(host, &corner);
  const int x = corner.x;
  const int y = corner.y;

  const win32::DWORD type = Property32(control, kTypeProperty);
  const int backType = static_cast<int>(Property32(control, kBackTypeProperty));
  // Made only for a text box with text; both go when the drawing ends, wherever it ends.
  Font font;
  StringFormat format;

  gdiplus::GpImage* image = nullptr;
  if (type == kPictureControl) {
    image = ImageProperty(control, kControlImageProperty);
  } else if (type == kButtonControl) {
    image = StateImage(control, static_cast<int>(Property32(control, kDrawStateProperty)));
  } else if (type == kTextBoxControl) {
    image = ImageProperty(control, kControlImageProperty);
    const win32::DWORD backColor = Property32(control, kBackColorProperty);
    // kNoColor means no fill, and the fill's alpha comes from its own property.
    if (backColor != kNoColor) {
      FillRect(graphics, ToArgb(backColor, int(Property32(control, kBackAlphaProperty))), x, y, w,
               h);
    }
  } else {
    // Unknown types draw nothing.
    return;
  }
  // A text box whose natural-size image is cropped still gets its border and text over it: the
  // control would otherwise lose its frame and its text only because its picture is too large.
  if (image != nullptr) DrawImage(graphics, image, backType, x, y, w, h);
  // Only a text box has a border and text over its image.
  if (type != kTextBoxControl) return;

  const win32::DWORD borderColor = Property32(control, kBorderColorProperty);
  if (borderColor != kNoColor) {
    DrawBorder(graphics, ToArgb(borderColor, int(Property32(control, kBorderAlphaProperty))), x, y,
               w, h);
  }
  DrawText(control, graphics, font, format, x, y, w, h);
}

gdiplus::GpImage* StateImage(win32::HWND control, int drawState) {
  gdiplus::GpImage* image = nullptr;
  if (drawState == kHoverState) image = ImageProperty(control, kHoverImageProperty);
  if (drawState == kPressedState) image = ImageProperty(control, kPressedImageProperty);
  if (drawState == kDisabledState) image = ImageProperty(control, kDisabledImageProperty);
  // The normal state, and any state with no image of its own, falls back to the normal image; the
  // result may still be null.
  if (image == nullptr) image = ImageProperty(control, kNormalImageProperty);
  return image;
}

win32::SIZE FitSize(int imageWidth, int imageHeight, int boxWidth, int boxHeight) {
  double width = imageWidth;
  double height = imageHeight;
  // The function only shrinks: a side already within the box keeps its size.
  if (imageWidth > boxWidth && imageWidth != 0) {
    width = boxWidth;
    // The scaled side is cut toward zero to whole pixels.
    height = static_cast<int>(double(imageHeight) * boxWidth / imageWidth);
  }
  // The height step works on the width-scaled result. Example: 200x400 into 100x100 gives 100x200,
  // then 50x100.
  if (height > boxHeight && height != 0) {
    width = static_cast<int>(width * boxHeight / height);
    height = boxHeight;
  }
  return {static_cast<win32::LONG>(width), static_cast<win32::LONG>(height)};
}

}  // namespace uikit
