// The exporting process the kill test starts: the main window on Qt's offscreen platform with a
// large table of the given variant, then the export command's write of the export file beside
// this executable. It says "exporting" on its standard output just before the write starts and
// ends with 0 when the file was written.
// Usage: export_kill_child <variant letter> <rows>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "editor/ExportCommand.h"
#include "editor/MainWindowForm.h"
#include "platform/runtime/Runtime.h"
#include "tests/editor/KillTable.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  runtime::Initialise();
  runtime::Window* window = runtime::LoadWindow(editor::MainWindowForm());
  if (window == nullptr) return 1;
  const auto table = editor::test::KillTable(argv[1][0], std::atoi(argv[2]));
  std::vector<std::string_view> cells;
  for (const editor::WeaponEntry& row : table) cells.insert(cells.end(), row.begin(), row.end());
  window->List("超级列表框1").ReplaceRows(cells);
  std::fputs("exporting\n", stdout);
  std::fflush(stdout);
  return editor::WriteExportFile(*window, editor::ExportFilePath()) ? 0 : 1;
}
