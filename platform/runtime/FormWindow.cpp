/*
 * Backs a form with a win32 window whose Qt peer holds a client-area widget, and the form's
 * controls are built on that widget in form order. Create checks the form, registers the window
 * class and builds the window. Later changes of position, frame, picture or shape go through the
 * window handle and then refit the client area, the background picture and the elliptic mask to
 * the peer. Events run every binding whose event and source match, in binding order. Timers are
 * numbered in the order they are added, and that number is the id OnTimer receives.
 */
#include "platform/runtime/internal/FormWindow.h"

#include <QRegion>
#include <cstdio>
#include <string>

#include "platform/runtime/internal/BackgroundPicture.h"
#include "platform/runtime/internal/ClientArea.h"
#include "platform/runtime/internal/Colours.h"
#include "platform/runtime/internal/Controls.h"
#include "platform/runtime/internal/FormChecks.h"
#include "platform/runtime/internal/FormGeometry.h"
#include "platform/runtime/internal/FormStyles.h"
#include "platform/runtime/internal/GbkText.h"
#include "platform/runtime/internal/PeerEvents.h"
#include "platform/runtime/internal/PopupMenu.h"
#include "platform/runtime/internal/Snapshot.h"
#include "platform/runtime/internal/WindowClass.h"
#include "platform/runtime/internal/WindowSet.h"
#include "platform/win32/Window.h"
#include "platform/win32/internal/Peer.h"

namespace runtime::internal {

// Bindings, menus and flags are copied, since they are used long after the spec is gone.
FormWindow::FormWindow(const FormSpec& form)
    : bindings_(form.bindings),
      menus_(form.menus),
      escCloses_(form.escCloses),
      minimizeBox_(form.minimizeBox),
      maximizeBox_(form.maximizeBox) {}

std::unique_ptr<FormWindow> FormWindow::Create(const FormSpec& form) {
  // The checks run before any window exists, so a malformed form creates nothing.
  if (!FormIsWellFormed(form)) return nullptr;
  if (!RegisterFormClass()) return nullptr;
  std::unique_ptr<FormWindow> window(new FormWindow(form));
  // On a failed build the unique_ptr destroys the half-built window through the destructor.
  if (!window->Build(form)) return nullptr;
  return window;
}

FormWindow::~FormWindow() {
  // The handle may already be destroyed, or may never have been created when Build failed.
  if (win32::IsWindow(handle_)) win32::DestroyWindow(handle_);
  // The watcher and the client area are deleted here through their raw pointers; deleting a null
  // one does nothing.
  delete peerWatcher_.data();
  delete client_.data();
}

bool FormWindow::Build(const FormSpec& form) {
  int left = 0;
  int top = 0;
  if (form.centred) {
    // Example: a screen width of 1920 and a form width of 800 give left 560; a form wider than the
    // screen gets a negative left.
    left = (win32::GetSystemMetrics(win32::SM_CXSCREEN) - form.width) / 2;
    top = (win32::GetSystemMetrics(win32::SM_CYSCREEN) - form.height) / 2;
  }
  const win32::DWORD exStyle = TaskbarExStyle(form.taskbar);
  handle_ = win32::CreateWindowExA(exStyle, kFormClassName, form.caption.c_str(),
                                   FrameStyle(form.border, form.minimizeBox, form.maximizeBox),
                                   left, top, form.width, form.height, nullptr, nullptr,
                                   win32::GetModuleHandleA(nullptr), this);
  QWidget* peer = win32::internal::PeerOf(handle_);
  // Without a peer nothing can be shown, so Create returns null.
  if (peer == nullptr) return false;

  client_ = new runtime::internal::ClientArea(peer, handle_, ToQColor(form.background));
  client_->setObjectName(QStringLiteral("client area"));
  SetColours(client_, std::nullopt, form.background, Fill::Window);
  client_->setAutoFillBackground(false);  // the client area paints its background itself
  peerWatcher_ = WatchPeer(*this, peer);
  for (const ControlSpec& spec : form.controls) {
    QWidget* parent = client_;
    // A named parent must already be in controls_; ChildArea may still be null for a kind that
    // takes no children.
    if (!spec.parent.empty()) {
      ControlParts* owner = FindControl(spec.parent);
      parent = owner != nullptr ? owner->ChildArea() : nullptr;
      if (parent == nullptr) {
        std::fprintf(stderr, "window runtime: control \"%s\" names no parent that takes it\n",
                     spec.name.c_str());
        return false;
      }
    }
    const ControlMaker make = MakerOf(spec.kind);
    std::unique_ptr<ControlParts> control =
        make != nullptr ? make(ControlContext{*this, spec, parent}) : nullptr;
    if (control == nullptr) return false;
    if (QWidget* widget = control->Widget()) {
      widget->setObjectName(GbkToQString(spec.name));
      // With escCloses_ set, the keys of every control widget are watched, not only those of the
      // client area.
      if (escCloses_) WatchKeys(*this, widget);
    }
    controls_.push_back(std::move(control));
  }
  // Shown first, then fitted, so that the client area starts at the window's current client
  // rectangle.
  client_->show();
  FitClientArea();
  return true;
}

ControlParts* FormWindow::FindControl(std::string_view name) const {
  for (const auto& control : controls_) {
    if (control->AsControl().Name() == name) return control.get();
  }
  return nullptr;
}

ControlParts& FormWindow::Require(std::string_view name) const {
  ControlParts* control = FindControl(name);
  // NoSuchControl aborts, so the dereference below is reached only when a control was found.
  if (control == nullptr) NoSuchControl(name, "control");
  return *control;
}

Control& FormWindow::Get(std::string_view name) {
  return Require(name).AsControl();
}

ListView& FormWindow::List(std::string_view name) {
  // A control that exists but is of another kind also aborts, with the "list view" message.
  auto* list = dynamic_cast<ListView*>(&Require(name).AsControl());
  if (list == nullptr) NoSuchControl(name, "list view");
  return *list;
}

FileDialog& FormWindow::Dialog(std::string_view name) {
  auto* dialog = dynamic_cast<FileDialog*>(&Require(name).AsControl());
  if (dialog == nullptr) NoSuchControl(name, "file dialog");
  return *dialog;
}

QWidget* FormWindow::Peer() const {
  return win32::internal::PeerOf(handle_);
}

int FormWindow::Left() const {
  // Each getter reads the window rectangle afresh; a failed lookup reads as 0.
  return WindowRectOf(handle_).left();
}

int FormWindow::Top() const {
  return WindowRectOf(handle_).top();
}

int FormWindow::Width() const {
  return WindowRectOf(handle_).width();
}

int FormWindow::Height() const {
  return WindowRectOf(handle_).height();
}

void FormWindow::Place(int left, int top, int width, int height, unsigned flags) {
  // NOZORDER and NOACTIVATE are always added, so resizing never raises or focuses the window.
  win32::SetWindowPos(handle_, nullptr, ClampPlace(left), ClampPlace(top), ClampSize(width),
                      ClampSize(height), flags | win32::SWP_NOZORDER | win32::SWP_NOACTIVATE);
  FitClientArea();
}

void FormWindow::SetLeft(int left) {
  // SWP_NOSIZE makes the zero width and height ignored; the current Top keeps the other
  // coordinate.
  Place(left, Top(), 0, 0, win32::SWP_NOSIZE);
}

void FormWindow::SetTop(int top) {
  Place(Left(), top, 0, 0, win32::SWP_NOSIZE);
}

void FormWindow::SetWidth(int width) {
  // SWP_NOMOVE makes the zero left and top ignored.
  Place(0, 0, width, Height(), win32::SWP_NOMOVE);
}

void FormWindow::SetHeight(int height) {
  Place(0, 0, Width(), height, win32::SWP_NOMOVE);
}

void FormWindow::Move(int left, int top, int width, int height) {
  Place(left, top, width, height, 0);
}

Border FormWindow::GetBorder() const {
  const auto style = static_cast<win32::DWORD>(win32::GetWindowLongPtrA(handle_, win32::GWL_STYLE));
  // Any window with a caption reads as FixedSingle; no other border kind is told apart.
  return (style & win32::WS_CAPTION) != 0 ? Border::FixedSingle : Border::None;
}

void FormWindow::SetBorder(Border border) {
  if (!win32::IsWindow(handle_)) return;
  const QRect outer = WindowRectOf(handle_);
  auto style = static_cast<win32::DWORD>(win32::GetWindowLongPtrA(handle_, win32::GWL_STYLE));
  // Style bits outside the frame mask, such as visibility, are kept.
  style = (style & ~FrameStyleMask()) | FrameStyle(border, minimizeBox_, maximizeBox_);
  win32::SetWindowLongPtrA(handle_, win32::GWL_STYLE, static_cast<win32::LONG_PTR>(style));
  // The outer rectangle stays where it is; the client area follows the new frame.
  win32::SetWindowPos(handle_, nullptr, outer.left(), outer.top(), outer.width(), outer.height(),
                      win32::SWP_FRAMECHANGED | win32::SWP_NOZORDER | win32::SWP_NOACTIVATE);
  FitClientArea();
}

bool FormWindow::AlwaysOnTop() const {
  return (win32::GetWindowLongPtrA(handle_, win32::GWL_EXSTYLE) & win32::WS_EX_TOPMOST) != 0;
}

void FormWindow::SetAlwaysOnTop(bool onTop) {
  // With NOMOVE and NOSIZE this changes only the z-order.
  win32::SetWindowPos(handle_, onTop ? win32::HWND_TOPMOST : win32::HWND_NOTOPMOST, 0, 0, 0, 0,
                      win32::SWP_NOMOVE | win32::SWP_NOSIZE | win32::SWP_NOACTIVATE);
}

bool FormWindow::Visible() const {
  return win32::IsWindowVisible(handle_) != 0;
}

void FormWindow::SetVisible(bool visible) {
  // Remembered so that RunCreated does not override a visibility a handler chose.
  visibilitySet_ = true;
  win32::ShowWindow(handle_, visible ? win32::SW_SHOW : win32::SW_HIDE);
}

void FormWindow::SetBackgroundPicture(bytes::ByteBlockView picture) {
  if (!client_) return;
  // An empty picture removes the picture widget; a later SetPicture or SetPictureMode creates a
  // new one.
  if (picture.empty()) {
    delete picture_.data();
    return;
  }
  if (!picture_) picture_ = new BackgroundPicture(client_);
  picture_->SetPicture(picture);
  FitClientArea();
}

void FormWindow::SetPictureMode(PictureMode mode) {
  if (!client_) return;
  // The widget is created even without a picture, so a mode set first is kept for the picture that
  // comes later.
  if (!picture_) picture_ = new BackgroundPicture(client_);
  picture_->SetMode(mode);
  FitClientArea();
}

void FormWindow::SetShape(Shape shape) {
  shape_ = shape;
  FitClientArea();
}

bytes::ByteBlock FormWindow::Snapshot() const {
  return SnapshotOf(handle_, Peer());
}

void FormWindow::ShowPopupMenu(std::string_view menuName) {
  for (const MenuSpec& menu : menus_) {
    if (menu.name != menuName) continue;
    // A known menu with the client area gone returns quietly; only an unknown name aborts.
    if (!client_) return;
    const std::optional<Text> item = ChoosePopupItem(client_, menu);
    // The chosen item's text becomes the source that MenuItem bindings are matched on.
    if (item) Run(Event::MenuItem, *item);
    return;
  }
  NoSuchControl(menuName, "popup menu");
}

void FormWindow::RequestDestroy() {
  WindowSet::Instance().RequestDestroy(handle_);
}

void FormWindow::Run(Event event, std::string_view source) {
  HandlerScope scope;
  for (const Binding& binding : bindings_) {
    // Every matching binding runs, in form order; a binding with an empty handler is skipped.
    if (binding.event == event && binding.source == source && binding.handler) {
      binding.handler(*this);
    }
  }
}

void FormWindow::RunCreated() {
  Run(Event::Created, "");
  // A Created handler may destroy the window, hence the IsWindow check.
  if (win32::IsWindow(handle_) && !visibilitySet_) win32::ShowWindow(handle_, win32::SW_SHOWNORMAL);
}

void FormWindow::OnTimer(win32::UINT_PTR id) {
  // Ids start at 1, because AddTimer returns the size after pushing; 0 and ids past the end are
  // ignored.
  if (id == 0 || id > timers_.size()) return;
  // Copied: the handler may change the timer's settings.
  const Text name = timers_[id - 1]->AsControl().Name();
  Run(Event::TimerTick, name);
}

void FormWindow::OnDestroyed() {
  delete peerWatcher_.data();
  if (client_) {
    // Detached from the peer so that the peer's teardown does not take it along; the destructor
    // deletes it later.
    client_->hide();
    client_->setParent(nullptr);
  }
}

void FormWindow::RequestClose() {
  win32::SendMessageA(handle_, win32::WM_CLOSE, 0, 0);
}

win32::UINT_PTR FormWindow::AddTimer(ControlParts* timer) {
  timers_.push_back(timer);
  // Example: the third timer added gets id 3 and is stored at timers_[2].
  return timers_.size();
}

void FormWindow::FitClientArea() {
  QWidget* peer = Peer();
  if (peer == nullptr || !client_) return;
  const QRect area = ClientAreaInPeer(handle_, peer);
  if (client_->geometry() != area) client_->setGeometry(area);
  // The controls are told the size on every fit, even when it is unchanged.
  ClientResized(area.size());
  if (picture_) {
    picture_->setGeometry(QRect(QPoint(0, 0), area.size()));
    // Covers the whole client area and is raised above its sibling widgets.
    picture_->raise();
  }
  if (shape_ == Shape::Ellipse) {
    // The ellipse spans the outer window rectangle in peer coordinates, so the frame is clipped
    // too.
    const QRect outer = WindowAreaInPeer(handle_, peer);
    const QRegion ellipse(outer, QRegion::Ellipse);
    if (peer->mask() != ellipse) peer->setMask(ellipse);
  } else if (!peer->mask().isEmpty()) {
    peer->clearMask();
  }
}

void FormWindow::ClientResized(QSize size) {
  for (const auto& control : controls_) control->ClientResized(size);
}

}  // namespace runtime::internal
