/*
 * Checks a form description before any window is built, and stops the program when code asks for a
 * control the form lacks. Each binding's event is matched against the kind of control, or the
 * popup-menu item, that its source names. Each parent name must belong to an earlier control that
 * has a window of its own. Each failure is reported on standard error, and the first one ends the
 * check.
 */
#include "platform/runtime/internal/FormChecks.h"

#include <cstdio>
#include <cstdlib>

namespace runtime::internal {

namespace {

// A linear search; with duplicate names the first control in form order wins.
const ControlSpec* ControlNamed(const FormSpec& form, std::string_view name) {
  for (const ControlSpec& spec : form.controls) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

// Any menu counts, whatever its name; only the item text has to match.
bool AnyMenuHasItem(const FormSpec& form, std::string_view item) {
  for (const MenuSpec& menu : form.menus) {
    for (const Text& text : menu.items) {
      if (text == item) return true;
    }
  }
  return false;
}

// What a binding's source must be for its event to be raised at all; null when it is that.
const char* MissingSource(const FormSpec& form, const Binding& binding) {
  // A source that names no control leaves control null, so is() is false for every kind and each
  // control-bound event fails.
  const ControlSpec* control = ControlNamed(form, binding.source);
  const auto is = [control](ControlKind kind) {
    return control != nullptr && control->kind == kind;
  };
  switch (binding.event) {
    case Event::Created:
      // Only an empty source passes, matching the empty source that FormWindow::RunCreated raises
      // the event with.
      return binding.source.empty() ? nullptr : "empty name";
    case Event::Clicked:
      return is(ControlKind::PushButton) || is(ControlKind::CheckBox) ? nullptr
                                                                      : "button or check box";
    case Event::ListLeftClick:
    case Event::ListRightClick:
      return is(ControlKind::ListView) ? nullptr : "list view";
    case Event::MenuItem:
      return AnyMenuHasItem(form, binding.source) ? nullptr : "item of a popup menu";
    case Event::TimerTick:
      return is(ControlKind::Timer) ? nullptr : "timer";
  }
  // Reached only for an Event value outside the cases listed above.
  return "known event";
}

}  // namespace

// Rich edits, file dialogs and timers cannot be parents; a kind value outside the enum also gives
// false.
bool KindHasWindow(ControlKind kind) {
  switch (kind) {
    case ControlKind::RichEdit:
    case ControlKind::FileDialog:
    case ControlKind::Timer:
      return false;
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::EditBox:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::ListView:
    case ControlKind::StatusBar:
      return true;
  }
  return false;
}

bool EveryBindingNamesItsSource(const FormSpec& form) {
  for (const Binding& binding : form.bindings) {
    if (const char* missing = MissingSource(form, binding)) {
      std::fprintf(stderr, "window runtime: a binding's source \"%s\" is no %s\n",
                   binding.source.c_str(), missing);
      return false;
    }
  }
  return true;
}

bool EveryParentTakesChildren(const FormSpec& form) {
  for (std::size_t i = 0; i < form.controls.size(); ++i) {
    const ControlSpec& spec = form.controls[i];
    if (spec.parent.empty()) continue;
    bool found = false;
    // j < i: the parent must come earlier in the list, since the controls are built in this order.
    // Example: [A with parent "B", B a group box] fails, because B sits at index 1, after A.
    for (std::size_t j = 0; j < i && !found; ++j) {
      found = form.controls[j].name == spec.parent && KindHasWindow(form.controls[j].kind);
    }
    if (!found) {
      std::fprintf(stderr, "window runtime: control \"%s\" names no parent that takes it\n",
                   spec.name.c_str());
      return false;
    }
  }
  return true;
}

bool FormIsWellFormed(const FormSpec& form) {
  // && stops at the first failing check, so one message at most is printed.
  return EveryBindingNamesItsSource(form) && EveryParentTakesChildren(form);
}

// "%.*s" prints the view by its size, since a string_view need not end in a null byte.
void NoSuchControl(std::string_view name, const char* what) {
  std::fprintf(stderr, "window runtime: the form has no %s named \"%.*s\"\n", what,
               static_cast<int>(name.size()), name.data());
  // Aborting means that callers returning a reference never reach a null one.
  std::abort();
}

}  // namespace runtime::internal
