#pragma once
// The checks every backend makes of a form before it makes any window: each binding names what
// raises its event, and each control's parent names an earlier control with a window of its own.
// They report what is wrong on stderr and answer false; they cannot fail otherwise.
// Also the end of a lookup by a name the form does not have, which is a programming error.

#include <string_view>

#include "platform/runtime/Forms.h"

namespace runtime::internal {

// Whether a control of this kind has a window of its own (and so can hold child controls).
bool KindHasWindow(ControlKind kind);

// A binding that names nothing would never run: a misspelt name is refused before any window
// exists, rather than leaving a control that silently does nothing.
bool EveryBindingNamesItsSource(const FormSpec& form);

// Every control's parent is empty (the window) or an earlier control that has a window.
bool EveryParentTakesChildren(const FormSpec& form);

// Both of the above.
bool FormIsWellFormed(const FormSpec& form);

// Prints "the form has no <what> named <name>" and aborts.
[[noreturn]] void NoSuchControl(std::string_view name, const char* what);

}  // namespace runtime::internal
