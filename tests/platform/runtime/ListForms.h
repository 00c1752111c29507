#pragma once
// The list forms of the list view's tests on every backend.

#include "platform/runtime/Runtime.h"
#include "tests/platform/runtime/LoadedWindow.h"

namespace runtime::test {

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
