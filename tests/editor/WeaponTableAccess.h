#pragma once
// The main window's weapon table and input boxes read and filled as weapon entries, through the
// runtime's interface alone, for the main window's tests on every backend. Every text is GBK bytes.

#include <vector>

#include "editor/WeaponFile.h"
#include "platform/runtime/Window.h"

namespace editor::test {

using Rows = std::vector<WeaponEntry>;

Rows TableRows(runtime::ListView& table);
void PutRows(runtime::ListView& table, const Rows& rows);
// The five input boxes' texts, in field order.
WeaponEntry BoxTexts(runtime::Window& window);
void SetBoxTexts(runtime::Window& window, const WeaponEntry& entry);

}  // namespace editor::test
