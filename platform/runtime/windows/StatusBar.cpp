// Status bar: the system's status bar docked along the bottom of the window's client area with
// the form's height, its panels side by side with their fixed widths (the last one cut off at the
// window's edge), each a sunken box with its text. Nothing in it reacts to the mouse.
#include <vector>

#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/GbkText.h"

namespace runtime::internal {

namespace {

class StatusBar final : public WindowControl<Control> {
 public:
  StatusBar(const ControlContext& context, HWND bar)
      : WindowControl(context, bar), height_(context.spec.height) {
    std::vector<int> edges;
    int right = 0;
    for (const Panel& panel : context.spec.panels) {
      right += panel.width;
      edges.push_back(right);
    }
    if (edges.empty()) return;
    SendMessageW(bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (std::size_t i = 0; i < context.spec.panels.size(); ++i) {
      const std::wstring text = GbkToWide(context.spec.panels[i].text);
      SendMessageW(bar, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(text.c_str()));
    }
  }

  void ClientResized(int width, int height) override { Move(0, height - height_, width, height_); }

 private:
  int height_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeStatusBar(const ControlContext& context) {
  HWND bar = MakeChildWindow(context, STATUSCLASSNAMEW, CCS_NORESIZE | CCS_NOPARENTALIGN, 0);
  if (bar == nullptr) return nullptr;
  return std::make_unique<StatusBar>(context, bar);
}

}  // namespace runtime::internal
