// Timer: a window timer of the loaded window (SetTimer/KillTimer, ticks as WM_TIMER to the form's
// procedure). A period above 0 restarts it with the first tick one period later; 0 (or less)
// stops it. It dies with its window.
#include "platform/runtime/windows/internal/Controls.h"
#include "platform/runtime/windows/internal/FormWindow.h"

namespace runtime::internal {

namespace {

class Timer final : public DataControl<Control> {
 public:
  explicit Timer(const ControlContext& context)
      : DataControl(context.spec), window_(context.window), id_(context.window.AddTimer(this)) {
    SetPeriod(context.spec.period);
  }
  ~Timer() override {
    if (IsWindow(window_.Hwnd())) KillTimer(window_.Hwnd(), id_);
  }

  int Period() const override { return period_; }
  void SetPeriod(int milliseconds) override {
    period_ = milliseconds > 0 ? milliseconds : 0;
    if (!IsWindow(window_.Hwnd())) return;
    if (period_ > 0) {
      SetTimer(window_.Hwnd(), id_, static_cast<UINT>(period_), nullptr);
    } else {
      KillTimer(window_.Hwnd(), id_);
    }
  }

 private:
  FormWindow& window_;
  UINT_PTR id_;
  int period_ = 0;
};

}  // namespace

std::unique_ptr<ControlParts> MakeTimer(const ControlContext& context) {
  return std::make_unique<Timer>(context);
}

}  // namespace runtime::internal
