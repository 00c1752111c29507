/*
 * Creates the example window's three skinned controls, one per row of kControls: a picture of a
 * private window class, an edit box and a Close button. Each control's skin (type, colours,
 * alphas, images, background fit) is stored as window properties under the uikit names, and the
 * text box and button are then handed to WatchControl. The picture class has to be registered
 * before any control is made. ControlOf finds a child again by its id, and ControlText reads a
 * control's text.
 */
#include "examples/skinned_window/Controls.h"

#include <cstdint>

#include "examples/skinned_window/Watch.h"
#include "uikit/SkinnedControls.h"

namespace example {

namespace {

using namespace win32;

// The picture control's own class: it draws nothing itself (the kit draws it into the picture)
// and, made disabled, leaves the mouse to the window under it.
constexpr char kPictureClass[] = "ExamplePicture";

// The number itself is stored in the property's HANDLE slot.
void SetValue(HWND control, const char* name, std::uintptr_t value) {
  SetPropA(control, name, reinterpret_cast<HANDLE>(value));
}
void SetImage(HWND control, const char* name, gdiplus::GpImage* image) {
  SetPropA(control, name, reinterpret_cast<HANDLE>(image));
}

// Registers the class only once per process; on a later call GetClassInfoExA finds it and the
// function returns true.
bool RegisterPictureClass() {
  WNDCLASSEXA wc{};
  if (GetClassInfoExA(GetModuleHandleA(nullptr), kPictureClass, &wc)) return true;
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = kPictureClass;
  return RegisterClassExA(&wc) != 0;
}

// The row's id becomes the child's control id, which ControlOf searches for.
HWND MakeChild(HWND parent, const ControlRow& row, const char* className, DWORD style,
               const char* text) {
  return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, row.x, row.y, row.width,
                         row.height, parent, reinterpret_cast<HMENU>(INT_PTR(row.id)),
                         GetModuleHandleA(nullptr), nullptr);
}

bool MakePicture(HWND parent, const ControlRow& row, const Skin& skin) {
  HWND picture = MakeChild(parent, row, kPictureClass, WS_DISABLED, "");
  if (picture == nullptr) return false;
  SetValue(picture, uikit::kTypeProperty, uikit::kPictureControl);
  SetValue(picture, uikit::kBackTypeProperty, uikit::kFitBack);  // 128 x 128 into 72 x 72
  SetImage(picture, uikit::kControlImageProperty, skin.picture());
  return true;
}

bool MakeTextBox(HWND parent, const ControlRow& row, const Skin& skin) {
  HWND box = MakeChild(parent, row, "EDIT", WS_TABSTOP, "");
  if (box == nullptr) return false;
  SendMessageA(box, WM_SETFONT, reinterpret_cast<WPARAM>(skin.textFont()), FALSE);
  SetValue(box, uikit::kTypeProperty, uikit::kTextBoxControl);
  SetValue(box, uikit::kBackColorProperty, RGB(246, 248, 252));
  SetValue(box, uikit::kBackAlphaProperty, 255);
  SetValue(box, uikit::kBorderColorProperty, RGB(111, 134, 173));
  SetValue(box, uikit::kBorderAlphaProperty, 255);
  SetValue(box, uikit::kTextColorProperty, RGB(20, 70, 200));
  // Called after the properties and font are set, so the watch's starting record sees the finished
  // control.
  WatchControl(box, row.name);
  return true;
}

bool MakeButton(HWND parent, const ControlRow& row, const Skin& skin) {
  HWND button = MakeChild(parent, row, "BUTTON", WS_TABSTOP, "Close");
  if (button == nullptr) return false;
  SetValue(button, uikit::kTypeProperty, uikit::kButtonControl);
  SetValue(button, uikit::kBackTypeProperty, uikit::kStretchBack);
  SetImage(button, uikit::kNormalImageProperty, skin.buttonNormal());
  SetImage(button, uikit::kHoverImageProperty, skin.buttonHover());
  SetImage(button, uikit::kPressedImageProperty, skin.buttonPressed());
  SetImage(button, uikit::kDisabledImageProperty, skin.buttonDisabled());
  WatchControl(button, row.name);
  return true;
}

}  // namespace

bool CreateControls(HWND parent, const Skin& skin) {
  if (!RegisterPictureClass()) return false;
  // Controls are made in table order; the first failure returns false and leaves the controls
  // already made in place.
  for (const ControlRow& row : kControls) {
    bool made = false;
    // A row whose id matches none of the three cases leaves made false, so the whole creation
    // fails.
    switch (row.id) {
      case ControlId::Picture:
        made = MakePicture(parent, row, skin);
        break;
      case ControlId::TextBox:
        made = MakeTextBox(parent, row, skin);
        break;
      case ControlId::CloseButton:
        made = MakeButton(parent, row, skin);
        break;
    }
    if (!made) return false;
  }
  return true;
}

// Searches the parent's direct children only and returns the first one with that id, or null.
HWND ControlOf(HWND parent, ControlId id) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetWindowLongPtrA(child, GWLP_ID) == LONG_PTR(id)) return child;
  }
  return nullptr;
}

std::string ControlText(HWND control) {
  // One extra byte for the zero GetWindowTextA writes; the string is then cut to the count it
  // returns (for "abc": buffer 4, result 3).
  std::string text(std::size_t(GetWindowTextLengthA(control)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(control, text.data(), int(text.size()))));
  return text;
}

}  // namespace example
