#pragma once
// Two small weapon files for the load's tests and the rows the reader makes of them: one of four
// lines (a full entry, one of two fields, an empty line, one with a sixth field), one of a single
// line without a line break. GBK bytes; include from GBK-compiled sources only.

#include <string>

#include "tests/editor/WeaponTableAccess.h"

namespace editor::test {

inline const std::string kFileA = "木剑 50 100 3 5\r\n青铜剑 20\r\n\r\n炼狱 1 2 3 4 5 6\r\n";
inline const Rows kRowsA = {
    {"木剑", "50", "100", "3", "5"},
    {"青铜剑", "20", "", "", ""},
    {"", "", "", "", ""},
    {"炼狱", "1", "2", "3", "4"},
};
inline const std::string kFileB = "屠龙 60 200 4 6";
inline const Rows kRowsB = {{"屠龙", "60", "200", "4", "6"}};

}  // namespace editor::test
