/*
 * Builds a top-level Win32 window from a FormSpec, creates its controls through the maker for each
 * kind and answers the window's messages. Colour, command, notify and draw-item messages go to the
 * control whose window handle matches; events run the bound handlers. Create checks the spec,
 * registers the window classes, constructs the object and calls Build, and returns null on any
 * failure. After Build, RunCreated runs the Created handlers and shows the window unless
 * visibility was already set. The saved focus (focus_), the timer list (timers_) and the shaping
 * guard (shaping_) are shared between the message handlers and the public setters.
 */
#include "platform/runtime/windows/internal/FormWindow.h"

#include "platform/runtime/internal/FormChecks.h"
#include "platform/runtime/internal/FormStyles.h"
#include "platform/runtime/internal/Places.h"
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/GbkText.h"
#include "platform/runtime/windows/internal/PopupMenu.h"
#include "platform/runtime/windows/internal/Snapshot.h"
#include "platform/runtime/windows/internal/Win32Loop.h"
#include "platform/runtime/windows/internal/WindowClass.h"

namespace runtime::internal {

namespace {

// Linear search that returns the first spec with this name, so a duplicate name resolves to the
// earlier spec; null when none matches.
const ControlSpec* SpecNamed(const FormSpec& form, std::string_view name) {
  for (const ControlSpec& spec : form.controls) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// What a control that lets its parent show through shows: a group box's own background, or the
// window's.
COLORREF BackgroundBehind(const FormSpec& form, const ControlSpec& spec) {
  // Only a GroupBox parent supplies its own colour, black when it has none. A missing parent or
  // any other kind falls back to the form's background.
  const ControlSpec* parent = SpecNamed(form, spec.parent);
  if (parent != nullptr && parent->kind == ControlKind::GroupBox) {
    return ColourOf(parent->backColor.value_or(kBlack));
  }
  return ColourOf(form.background);
}

}  // namespace

// Bindings and menus are copied here, and the background brush is made once from the form's
// colour.
FormWindow::FormWindow(const FormSpec& form)
    : bindings_(form.bindings),
      menus_(form.menus),
      escCloses_(form.escCloses),
      minimizeBox_(form.minimizeBox),
      maximizeBox_(form.maximizeBox),
      background_(ColourOf(form.background)),
      backgroundBrush_(SolidBrush(background_)) {}

// TheWin32Loop is called only for its effect, before class registration. On a failed Build the
// returned unique_ptr is dropped, so the destructor destroys any window already made.
std::unique_ptr<FormWindow> FormWindow::Create(const FormSpec& form) {
  if (!FormIsWellFormed(form)) return nullptr;
  TheWin32Loop();
  if (!RegisterWindowClasses()) return nullptr;
  std::unique_ptr<FormWindow> window(new FormWindow(form));
  if (!window->Build(form)) return nullptr;
  return window;
}

// A handle already destroyed elsewhere is no longer a window, so it is skipped.
FormWindow::~FormWindow() {
  if (IsWindow(handle_)) DestroyWindow(handle_);
}

bool FormWindow::Build(const FormSpec& form) {
  int left = 0;
  int top = 0;
  // Example: on a 1920-wide screen an 800-wide form gets left = 560. A form wider than the screen
  // gets a negative left.
  if (form.centred) {
    left = (GetSystemMetrics(SM_CXSCREEN) - form.width) / 2;
    top = (GetSystemMetrics(SM_CYSCREEN) - form.height) / 2;
  }
  // WS_CLIPCHILDREN keeps the form's own painting off its child controls.
  const DWORD style = FrameStyle(form.border, form.minimizeBox, form.maximizeBox) | WS_CLIPCHILDREN;
  handle_ = CreateWindowExW(TaskbarExStyle(form.taskbar), kFormClassName,
                            GbkToWide(form.caption).c_str(), style, left, top, form.width,
                            form.height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (handle_ == nullptr) return false;
  if (HICON icon = TheWin32Loop().ProgramIcon()) ApplyIcon(icon);
  // A parent must come earlier in form.controls, because FindControl only sees controls already
  // made. A missing parent, or one without a child area, fails the whole build.
  for (const ControlSpec& spec : form.controls) {
    HWND parent = handle_;
    if (!spec.parent.empty()) {
      ControlParts* owner = FindControl(spec.parent);
      parent = owner != nullptr ? owner->ChildArea() : nullptr;
      if (parent == nullptr) return false;
    }
    // A kind with no maker, or a maker that returns null, fails the build.
    const ControlMaker make = MakerOf(spec.kind);
    std::unique_ptr<ControlParts> control =
        make != nullptr ? make(ControlContext{*this, spec, parent, BackgroundBehind(form, spec)})
                        : nullptr;
    if (control == nullptr) return false;
    controls_.push_back(std::move(control));
  }
  // Controls made while the silver look is on paint their frames silver from their first frame
  // change on; the system drew their first frame before they took their messages.
  if (TheWin32Loop().Silver()) ApplySilver();
  // Lays the controls out for the initial client size and applies the shape.
  ClientResized();
  return true;
}

ControlParts* FormWindow::FindControl(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->AsControl().Name() == name) return control.get();
  }
  return nullptr;
}

// A missing name is reported through NoSuchControl with the word "control".
ControlParts& FormWindow::Require(std::string_view name) const {
  ControlParts* control = FindControl(name);
  if (control == nullptr) NoSuchControl(name, "control");
  return *control;
}

ControlParts* FormWindow::ControlOfWindow(HWND window) const {
  // Without this guard a null handle (a menu command's lParam, for instance) could match a control
  // whose Hwnd() is null.
  if (window == nullptr) return nullptr;
  for (const auto& control : controls_) {
    if (control->Hwnd() == window) return control.get();
  }
  return nullptr;
}

Control& FormWindow::Get(std::string_view name) {
  return Require(name).AsControl();
}

ListView& FormWindow::List(std::string_view name) {
  // The cast tells a control of the wrong type apart from a missing name; both are reported under
  // "list view".
  auto* list = dynamic_cast<ListView*>(&Require(name).AsControl());
  if (list == nullptr) NoSuchControl(name, "list view");
  return *list;
}

FileDialog& FormWindow::Dialog(std::string_view name) {
  auto* dialog = dynamic_cast<FileDialog*>(&Require(name).AsControl());
  if (dialog == nullptr) NoSuchControl(name, "file dialog");
  return *dialog;
}

RECT FormWindow::WindowRect() const {
  RECT rect{};
  // With no window, or a failed query, the rectangle is all zeros, so Left, Top, Width and Height
  // read 0.
  if (!IsWindow(handle_) || !GetWindowRect(handle_, &rect)) return RECT{};
  return rect;
}

int FormWindow::Left() const {
  return WindowRect().left;
}

int FormWindow::Top() const {
  return WindowRect().top;
}

int FormWindow::Width() const {
  const RECT rect = WindowRect();
  return rect.right - rect.left;
}

int FormWindow::Height() const {
  const RECT rect = WindowRect();
  return rect.bottom - rect.top;
}

void FormWindow::Place(int left, int top, int width, int height, UINT flags) {
  if (!IsWindow(handle_)) return;
  // Values pass through ClampPlace and ClampSize. SWP_NOZORDER and SWP_NOACTIVATE mean that moving
  // never reorders or activates the window.
  SetWindowPos(handle_, nullptr, ClampPlace(left), ClampPlace(top), ClampSize(width),
               ClampSize(height), flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::SetLeft(int left) {
  // The current top is read back so that only the left changes; SWP_NOSIZE makes the zero size
  // ignored.
  Place(left, Top(), 0, 0, SWP_NOSIZE);
}

void FormWindow::SetTop(int top) {
  Place(Left(), top, 0, 0, SWP_NOSIZE);
}

void FormWindow::SetWidth(int width) {
  Place(0, 0, width, Height(), SWP_NOMOVE);
}

void FormWindow::SetHeight(int height) {
  Place(0, 0, Width(), height, SWP_NOMOVE);
}

void FormWindow::Move(int left, int top, int width, int height) {
  Place(left, top, width, height, 0);
}

Border FormWindow::GetBorder() const {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
  // Only a caption is tested, so any captioned style reads as FixedSingle.
  return (style & WS_CAPTION) != 0 ? Border::FixedSingle : Border::None;
}

void FormWindow::SetBorder(Border border) {
  if (!IsWindow(handle_)) return;
  const RECT outer = WindowRect();
  auto style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
  // The frame bits are replaced, while the minimize and maximize boxes stay as the form gave them
  // at construction.
  style = (style & ~FrameStyleMask()) | FrameStyle(border, minimizeBox_, maximizeBox_);
  SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(style));
  // The outer rectangle stays where it is; the client area follows the new frame.
  SetWindowPos(handle_, nullptr, outer.left, outer.top, outer.right - outer.left,
               outer.bottom - outer.top, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOACTIVATE);
  // The client area changed with the frame, so the controls are laid out again and an ellipse is
  // recomputed.
  ClientResized();
  RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

bool FormWindow::AlwaysOnTop() const {
  return (GetWindowLongPtrW(handle_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void FormWindow::SetAlwaysOnTop(bool onTop) {
  if (!IsWindow(handle_)) return;
  SetWindowPos(handle_, onTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool FormWindow::Visible() const {
  return IsWindowVisible(handle_) != 0;
}

void FormWindow::SetVisible(bool visible) {
  // Recorded even without a window, so RunCreated does not override a visibility already chosen.
  visibilitySet_ = true;
  if (IsWindow(handle_)) ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE);
}

void FormWindow::SetBackgroundPicture(bytes::ByteBlockView picture) {
  if (!IsWindow(handle_)) return;
  // The result of picture_.Set decides whether every control is marked covered.
  CoverControls(picture_.Set(picture));
  InvalidateRect(handle_, nullptr, TRUE);
}

void FormWindow::SetPictureMode(PictureMode mode) {
  picture_.SetMode(mode);
  if (IsWindow(handle_)) InvalidateRect(handle_, nullptr, TRUE);
}

void FormWindow::SetShape(Shape shape) {
  shape_ = shape;
  ClientResized();
}

bytes::ByteBlock FormWindow::Snapshot() const {
  return SnapshotOf(IsWindow(handle_) ? handle_ : nullptr);
}

void FormWindow::ShowPopupMenu(std::string_view menuName) {
  for (const MenuSpec& menu : menus_) {
    if (menu.name != menuName) continue;
    // A menu that is found is shown only if the window exists. A name matching no menu is reported
    // as a missing "popup menu".
    if (!IsWindow(handle_)) return;
    const std::optional<Text> item = ChoosePopupItem(handle_, menu);
    // The chosen item's text becomes the event source for MenuItem.
    if (item) Run(Event::MenuItem, *item);
    return;
  }
  NoSuchControl(menuName, "popup menu");
}

void FormWindow::RequestDestroy() {
  // The destruction is handed to WindowSet rather than done here.
  WindowSet::Instance().RequestDestroy(Handle());
}

void FormWindow::OnDestroyed() {
  // Drops the saved focus handle so that it is never restored after destruction.
  focus_ = nullptr;
}

void FormWindow::Run(Event event, std::string_view source) {
  // The HandlerScope lasts through every matching handler. Handlers run in binding order, and
  // bindings with an empty handler are skipped.
  HandlerScope scope;
  for (const Binding& binding : bindings_) {
    if (binding.event == event && binding.source == source && binding.handler) {
      binding.handler(*this);
    }
  }
}

void FormWindow::RunCreated() {
  // Created has an empty source. The window is shown only if no handler or earlier call set its
  // visibility.
  Run(Event::Created, "");
  if (IsWindow(handle_) && !visibilitySet_) {
    ShowWindow(handle_, SW_SHOWNORMAL);
    UpdateWindow(handle_);
  }
}

void FormWindow::OnTimer(UINT_PTR id) {
  // Timer ids are 1-based positions in timers_, so id 1 names timers_[0]; 0 and ids past the end
  // are ignored.
  if (id == 0 || id > timers_.size()) return;
  // Copied: the handler may change the timer's settings.
  const Text name = timers_[id - 1]->AsControl().Name();
  Run(Event::TimerTick, name);
}

void FormWindow::RequestClose() {
  SendMessageW(handle_, WM_CLOSE, 0, 0);
}

UINT_PTR FormWindow::AddTimer(ControlParts* timer) {
  timers_.push_back(timer);
  // Returning the new size gives the first timer id 1, which leaves 0 unused.
  return timers_.size();
}

void FormWindow::ApplySilver() {
  for (const auto& control : controls_) control->ApplySilver();
  // A single redraw after all controls have changed covers every child.
  if (IsWindow(handle_)) RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void FormWindow::ApplyIcon(HICON icon) {
  if (!IsWindow(handle_)) return;
  SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

void FormWindow::ClientResized() {
  if (!IsWindow(handle_)) return;
  RECT client{};
  GetClientRect(handle_, &client);
  // The client rectangle starts at 0,0, so right and bottom are its width and height.
  for (const auto& control : controls_) control->ClientResized(client.right, client.bottom);
  // The ellipse follows every size; the region belongs to the window once it is set.
  if (shaping_) return;
  shaping_ = true;
  if (shape_ == Shape::Ellipse) {
    const RECT outer = WindowRect();
    // The ellipse's bounding box is exclusive on the right and at the bottom.
    HRGN ellipse =
        CreateEllipticRgn(0, 0, outer.right - outer.left + 1, outer.bottom - outer.top + 1);
    // Once SetWindowRgn succeeds, the system owns the region; only a failed set leaves it to be
    // deleted here.
    if (SetWindowRgn(handle_, ellipse, TRUE) == 0) DeleteObject(ellipse);
  } else {
    HRGN none = CreateRectRgn(0, 0, 0, 0);
    // GetWindowRgn returns ERROR when no region is set, so an existing region is cleared only when
    // there is one, which avoids a needless redraw.
    const bool shaped = GetWindowRgn(handle_, none) != ERROR;
    DeleteObject(none);
    if (shaped) SetWindowRgn(handle_, nullptr, TRUE);
  }
  shaping_ = false;
}

void FormWindow::CoverControls(bool covered) {
  for (const auto& control : controls_) control->SetCovered(covered);
}

void FormWindow::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(handle_, &paint);
  if (dc == nullptr) return;
  // With no picture, only the update rectangle is filled. A picture is painted over the whole
  // client area over the background colour.
  if (picture_.Empty()) {
    FillRect(dc, &paint.rcPaint, backgroundBrush_.get());
  } else {
    RECT client{};
    GetClientRect(handle_, &client);
    picture_.Paint(dc, client, background_);
  }
  EndPaint(handle_, &paint);
}

bool FormWindow::Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Returning true means the message is answered with result; false leaves it to default
  // processing.
  result = 0;
  switch (message) {
    case WM_ERASEBKGND:
      result = 1;  // painted whole in WM_PAINT
      return true;
    case WM_PAINT:
      Paint();
      return true;
    case WM_SIZE:
      ClientResized();
      // Answered by the layout, but still passed on for default handling.
      return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      // lParam is the control's window. A control that returns no brush gets the default colours.
      if (ControlParts* control = ControlOfWindow(reinterpret_cast<HWND>(lParam))) {
        if (HBRUSH brush = control->OnColour(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      return false;
    case WM_COMMAND:
      // HIWORD(wParam) is the notification code. Menu and accelerator commands carry no control
      // handle and fall through.
      if (ControlParts* control = ControlOfWindow(reinterpret_cast<HWND>(lParam))) {
        control->OnCommand(HIWORD(wParam));
        return true;
      }
      return false;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (ControlParts* control = ControlOfWindow(header->hwndFrom)) {
        result = control->OnNotify(*header);
        return true;
      }
      return false;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (ControlParts* control = ControlOfWindow(item->hwndItem)) {
        control->OnDrawItem(*item);
        result = TRUE;
        return true;
      }
      return false;
    }
    case WM_TIMER:
      // Every WM_TIMER counts as answered, including ids that OnTimer ignores.
      OnTimer(wParam);
      return true;
    case WM_ACTIVATE:
      // The focus goes back where it was when the window is activated again.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Only a focused child of this window is remembered.
        if (focus != nullptr && IsChild(handle_, focus)) focus_ = focus;
      }
      return false;
    case WM_SETFOCUS: {
      // The saved child is reused only while it is still a visible, enabled child; otherwise focus
      // goes to the first tab stop. Example: a saved control hidden in the meantime yields the
      // first tab item.
      HWND target = focus_ != nullptr && IsChild(handle_, focus_) && IsWindowVisible(focus_) &&
                            IsWindowEnabled(focus_)
                        ? focus_
                        : GetNextDlgTabItem(handle_, nullptr, FALSE);
      // Setting focus to the form itself is skipped, since that would raise WM_SETFOCUS again.
      if (target != nullptr && target != handle_) SetFocus(target);
      return true;
    }
    case WM_KEYDOWN:
      // Escape closes only when the form asks for it; WM_CLOSE is sent synchronously.
      if (wParam == VK_ESCAPE && escCloses_) {
        RequestClose();
        return true;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace runtime::internal
