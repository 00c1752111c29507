#pragma once
// A window loaded for one test and destroyed at its end, and the runtime initialised for it.

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::test {

class LoadedWindow {
 public:
  explicit LoadedWindow(const FormSpec& form) : window_(LoadWindow(form)) {
    if (window_ != nullptr) handle_ = window_->Handle();
  }
  ~LoadedWindow() { DestroyNow(handle_); }
  LoadedWindow(const LoadedWindow&) = delete;
  LoadedWindow& operator=(const LoadedWindow&) = delete;

  Window* get() const { return WindowOf(handle_); }
  Window& operator*() const { return *window_; }
  Window* operator->() const { return window_; }
  win32::HWND handle() const { return handle_; }
  explicit operator bool() const { return window_ != nullptr; }

 private:
  Window* window_;
  win32::HWND handle_ = nullptr;
};

// The runtime on the test's QApplication, once per test.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { Initialise(); }
};

// A form with the runtime's defaults and a size; controls and bindings added by the test.
inline FormSpec SmallForm(int width = 300, int height = 200) {
  FormSpec form;
  form.caption = "测试窗口";
  form.width = width;
  form.height = height;
  return form;
}

// A form holding one report-style list view named "list", 384 x 150, with five columns (one
// 100 pixels wide and left-aligned, four 70 pixels wide and centred).
inline FormSpec FiveColumnListForm(int formHeight) {
  FormSpec form = SmallForm(389, formHeight);
  ControlSpec list;
  list.name = "list";
  list.kind = ControlKind::ListView;
  list.width = 384;
  list.height = 150;
  list.columns = {{"项目名称", 100, Align::Left},
                  {"数量比例", 70, Align::Center},
                  {"数值大小", 70, Align::Center},
                  {"开始时间", 70, Align::Center},
                  {"结束时间", 70, Align::Center}};
  form.controls = {list};
  return form;
}

}  // namespace runtime::test
