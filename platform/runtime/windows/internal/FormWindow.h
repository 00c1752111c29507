#pragma once
// A window loaded from a form on Win32: a top-level window of the runtime's class with a child
// window for each control of the form that has one. Create gives null when the form is refused
// (FormChecks.h) or a window cannot be made; after WM_DESTROY every setting reads as 0 and
// writes change nothing.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/internal/WindowSet.h"
#include "platform/runtime/windows/internal/BackgroundPicture.h"
#include "platform/runtime/windows/internal/ControlBase.h"

namespace runtime::internal {

class FormWindow final : public FormBase {
 public:
  static std::unique_ptr<FormWindow> Create(const FormSpec& form);
  ~FormWindow() override;

  win32::HWND Handle() const override { return ToRuntime(handle_); }
  Control& Get(std::string_view name) override;
  ListView& List(std::string_view name) override;
  FileDialog& Dialog(std::string_view name) override;

  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  void SetLeft(int left) override;
  void SetTop(int top) override;
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  void Move(int left, int top, int width, int height) override;

  Border GetBorder() const override;
  void SetBorder(Border border) override;
  bool AlwaysOnTop() const override;
  void SetAlwaysOnTop(bool onTop) override;
  bool Visible() const override;
  void SetVisible(bool visible) override;

  void SetBackgroundPicture(bytes::ByteBlockView picture) override;
  void SetPictureMode(PictureMode mode) override;
  void SetShape(Shape shape) override;
  bytes::ByteBlock Snapshot() const override;
  void ShowPopupMenu(std::string_view menuName) override;
  void RequestDestroy() override;
  void OnDestroyed() override;

  // For the controls and the window procedure.
  HWND Hwnd() const { return handle_; }
  void Run(Event event, std::string_view source);  // the bindings for this event and source
  void RunCreated() override;                      // once, then the window is shown
  bool EscCloses() const { return escCloses_; }
  void RequestClose();  // WM_CLOSE, as the close box sends it
  UINT_PTR AddTimer(ControlParts* timer);
  COLORREF Background() const { return background_; }
  // The silver look has been switched on: bordered controls change their frames.
  void ApplySilver();
  void ApplyIcon(HICON icon);
  // The messages of the form's window that the runtime answers; false for the others.
  bool Answer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  explicit FormWindow(const FormSpec& form);
  bool Build(const FormSpec& form);
  ControlParts* FindControl(std::string_view name) const;
  ControlParts& Require(std::string_view name) const;
  ControlParts* ControlOfWindow(HWND window) const;
  RECT WindowRect() const;
  void Place(int left, int top, int width, int height, UINT flags);
  void ClientResized();  // docked status bars and the shape follow the window's size
  void Paint();
  void CoverControls(bool covered);
  void OnTimer(UINT_PTR id);

  HWND handle_ = nullptr;
  std::vector<Binding> bindings_;
  std::vector<MenuSpec> menus_;
  bool escCloses_ = true;
  bool minimizeBox_ = true;
  bool maximizeBox_ = false;
  COLORREF background_ = 0;
  Brush backgroundBrush_;
  BackgroundPicture picture_;
  std::vector<std::unique_ptr<ControlParts>> controls_;  // in table order
  std::vector<ControlParts*> timers_;                    // timer id - 1 is the index
  Shape shape_ = Shape::Rectangle;
  bool shaping_ = false;        // a shape change in progress: its own size messages change nothing
  bool visibilitySet_ = false;  // the created handler chose the window's visibility itself
  HWND focus_ = nullptr;        // the control that had the focus when the window was deactivated
};

}  // namespace runtime::internal
