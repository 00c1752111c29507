/*
 * Gathers each field's input box name from the field table once, on the first call, into a static
 * array that later calls return.
 */
#include "editor/WeaponBoxes.h"

namespace editor {

const std::array<std::string_view, kWeaponFieldCount>& WeaponBoxNames() {
  static const std::array<std::string_view, kWeaponFieldCount> kNames = [] {
    std::array<std::string_view, kWeaponFieldCount> names;
    for (std::size_t k = 0; k < kWeaponFieldCount; ++k) names[k] = WeaponFields()[k].box;
    return names;
  }();
  return kNames;
}

}  // namespace editor
