// Push button: a centred caption in the system's button look (a button has no colour setting;
// disabled, it shows the system's greyed caption). A click (which first takes the focus, so an
// integer box has already rewritten itself) runs the button's Clicked binding.
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/GbkText.h"

namespace runtime::internal {

namespace {

class PushButton final : public WindowControl<Control> {
 public:
  PushButton(const ControlContext& context, HWND button)
      : WindowControl(context, button), form_(context.window) {
    SetText(context.spec.text);
  }

  Text GetText() const override { return exact_.Read(WindowText(window())); }
  void SetText(const Text& text) override {
    if (window() == nullptr) return;
    SetWindowTextW(window(), GbkToWide(text).c_str());
    exact_.Remember(text, WindowText(window()));
  }

  void OnCommand(WORD code) override {
    if (code != BN_CLICKED) return;
    form_.Run(Event::Clicked, Name());
  }

 private:
  FormWindow& form_;
  ExactText exact_;
};

}  // namespace

std::unique_ptr<ControlParts> MakePushButton(const ControlContext& context) {
  HWND button =
      MakeChildWindow(context, L"BUTTON", BS_PUSHBUTTON | BS_CENTER | BS_VCENTER | WS_TABSTOP, 0);
  if (button == nullptr) return nullptr;
  return std::make_unique<PushButton>(context, button);
}

}  // namespace runtime::internal
