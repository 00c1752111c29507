/*
 * Empties the weapon table for the popup menu's delete-all item.
 */
#include "editor/DeleteAll.h"

#include "editor/MainWindowNames.h"

namespace editor {

void DeleteAll(runtime::Window& window) {
  window.List(kWeaponTable).DeleteAllRows();
}

}  // namespace editor
