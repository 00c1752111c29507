#pragma once
// The large tables the kill test exports: two variants of the same size whose export files
// differ, made the same way by the exporting child and by the test that checks its file.

#include <string>
#include <vector>

#include "editor/WeaponFile.h"

namespace editor::test {

inline std::vector<WeaponEntry> KillTable(char variant, int rows) {
  std::vector<WeaponEntry> table(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    table[static_cast<std::size_t>(i)] = {std::string(1, variant) + std::to_string(i),
                                          std::to_string(i % 100), std::to_string(i % 500),
                                          std::to_string(i % 10), std::to_string(i % 7)};
  }
  return table;
}

}  // namespace editor::test
