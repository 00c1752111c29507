// The checks a form passes before any window is made: every binding names what raises its event,
// and every control's parent is an earlier control with a window of its own.
#include "platform/runtime/internal/FormChecks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace runtime::internal {
namespace {

// Only the name, kind and parent are set; every other field keeps ControlSpec's defaults. An empty
// parent puts the control straight into the window, as the "in the window" case below expects.
ControlSpec Row(const char* name, ControlKind kind, const char* parent = "") {
  ControlSpec spec;
  spec.name = name;
  spec.kind = kind;
  spec.parent = parent;
  return spec;
}

// The binding cases use this form. It has one control of each kind that raises an event and a
// label that raises none. Its single menu is named "menu" and holds the items "open" and "close",
// so a binding naming "menu" names no item.
FormSpec SourcesForm() {
  FormSpec form;
  form.controls = {Row("button", ControlKind::PushButton), Row("check", ControlKind::CheckBox),
                   Row("label", ControlKind::Label), Row("list", ControlKind::ListView),
                   Row("timer", ControlKind::Timer)};
  form.menus = {{"menu", {"open", "close"}}};
  return form;
}

TEST(FormChecks, ABindingMustNameWhatRaisesItsEvent) {
  struct Case {
    Event event;
    const char* source;
    bool accepted;
  };
  // Names must match exactly, so "button " with its trailing space is refused. A Created binding
  // takes no source at all, so naming "button" for it is refused.
  const Case cases[] = {
      {Event::Created, "", true},           {Event::Created, "button", false},
      {Event::Clicked, "button", true},     {Event::Clicked, "check", true},
      {Event::Clicked, "label", false},     {Event::Clicked, "button ", false},
      {Event::ListLeftClick, "list", true}, {Event::ListRightClick, "button", false},
      {Event::MenuItem, "close", true},     {Event::MenuItem, "menu", false},
      {Event::TimerTick, "timer", true},    {Event::TimerTick, "list", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " " + std::to_string(static_cast<int>(c.event)));
    FormSpec form = SourcesForm();
    // A valid Created binding comes first in every case, so the verdict rests on the second
    // binding alone. SourcesForm's controls have no parents, so the whole-form check can only
    // differ through the bindings.
    form.bindings = {{Event::Created, "", {}}, {c.event, c.source, {}}};
    EXPECT_EQ(EveryBindingNamesItsSource(form), c.accepted);
    EXPECT_EQ(FormIsWellFormed(form), c.accepted);
  }
}

TEST(FormChecks, AParentMustBeAnEarlierControlWithAWindow) {
  struct Case {
    const char* what;
    std::vector<ControlSpec> controls;
    bool accepted;
  };
  const Case cases[] = {
      {"in the window", {Row("label", ControlKind::Label)}, true},
      {"in a group box",
       {Row("group", ControlKind::GroupBox), Row("label", ControlKind::Label, "group")},
       true},
      {"before its parent",
       {Row("label", ControlKind::Label, "group"), Row("group", ControlKind::GroupBox)},
       false},
      {"in a missing control", {Row("label", ControlKind::Label, "group")}, false},
      {"in a timer",
       {Row("timer", ControlKind::Timer), Row("label", ControlKind::Label, "timer")},
       false},
      {"in the hidden text buffer",
       {Row("buffer", ControlKind::RichEdit), Row("label", ControlKind::Label, "buffer")},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This form has no bindings, so FormIsWellFormed turns on the parent check alone.
    FormSpec form;
    form.controls = c.controls;
    EXPECT_EQ(EveryParentTakesChildren(form), c.accepted);
    EXPECT_EQ(FormIsWellFormed(form), c.accepted);
  }
}

TEST(FormChecks, OnlyTheKindsWithoutAWindowHaveNone) {
  // These three kinds have no window. That is why "in a timer" and "in the hidden text buffer" are
  // refused as parents above.
  for (ControlKind kind : {ControlKind::RichEdit, ControlKind::FileDialog, ControlKind::Timer}) {
    EXPECT_FALSE(KindHasWindow(kind));
  }
  for (ControlKind kind :
       {ControlKind::GroupBox, ControlKind::Label, ControlKind::EditBox, ControlKind::PushButton,
        ControlKind::CheckBox, ControlKind::ListView, ControlKind::StatusBar}) {
    EXPECT_TRUE(KindHasWindow(kind));
  }
}

}  // namespace
}  // namespace runtime::internal
