#pragma once
// The settings of a control that has no window of its own (a timer, the hidden text buffer, the
// file dialog), kept as data the same way by every backend: the text as the exact bytes written,
// sizes never below 0, no check state and no period unless the kind adds them.

#include <algorithm>

#include "platform/runtime/Window.h"

namespace runtime::internal {

template <class Interface>
class DataSettings : public Interface {
 public:
  const Text& Name() const override { return name_; }
  ControlKind Kind() const override { return kind_; }
  Text GetText() const override { return text_; }
  void SetText(const Text& text) override { text_ = text; }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Disabled() const override { return disabled_; }
  void SetDisabled(bool disabled) override { disabled_ = disabled; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetLeft(int left) override { left_ = left; }
  void SetTop(int top) override { top_ = top; }
  void SetWidth(int width) override { width_ = std::max(width, 0); }
  void SetHeight(int height) override { height_ = std::max(height, 0); }
  bool Checked() const override { return false; }
  void SetChecked(bool) override {}
  int Period() const override { return 0; }
  void SetPeriod(int) override {}

 protected:
  explicit DataSettings(const ControlSpec& spec)
      : name_(spec.name),
        kind_(spec.kind),
        text_(spec.text),
        visible_(spec.visible),
        disabled_(spec.disabled),
        left_(spec.left),
        top_(spec.top),
        width_(std::max(spec.width, 0)),
        height_(std::max(spec.height, 0)) {}

 private:
  Text name_;
  ControlKind kind_;
  Text text_;
  bool visible_;
  bool disabled_;
  int left_;
  int top_;
  int width_;
  int height_;
};

}  // namespace runtime::internal
