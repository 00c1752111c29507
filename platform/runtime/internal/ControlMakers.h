#pragma once
// One maker per control kind, and the one table from a form row's kind to its maker. Each backend
// defines the makers over its own control parts and context (ControlBase.h of that backend); a
// maker builds the control inside `context.parent` with the settings of its form row, binds its
// events to the window and gives null when the system cannot make it.

#include <memory>

#include "platform/runtime/Forms.h"

namespace runtime::internal {

class ControlParts;
struct ControlContext;

std::unique_ptr<ControlParts> MakeGroupBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakeLabel(const ControlContext& context);
std::unique_ptr<ControlParts> MakeEditBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakePushButton(const ControlContext& context);
std::unique_ptr<ControlParts> MakeCheckBox(const ControlContext& context);
std::unique_ptr<ControlParts> MakeRichEdit(const ControlContext& context);
std::unique_ptr<ControlParts> MakeListView(const ControlContext& context);
std::unique_ptr<ControlParts> MakeStatusBar(const ControlContext& context);
std::unique_ptr<ControlParts> MakeFileDialog(const ControlContext& context);
std::unique_ptr<ControlParts> MakeTimer(const ControlContext& context);

using ControlMaker = std::unique_ptr<ControlParts> (*)(const ControlContext&);

// The maker of a form row's kind; null for a value that names no kind.
ControlMaker MakerOf(ControlKind kind);

}  // namespace runtime::internal
