#include "editor/ExportCommand.h"

#include <string>
#include <vector>

#include "editor/AlwaysOnTop.h"
#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponFile.h"

namespace editor {

namespace {

// The table's rows, top to bottom, as views of its cells (one per weapon field and column):
// read in one pass, with no cell copied before the writer takes it.
WeaponRowViews TableRows(const runtime::ListView& table) {
  return WeaponRowViews(table.AllCells());
}

}  // namespace

runtime::FilePath ExportFilePath() {
  return runtime::ExecutableDirectory().Join("新PoisonWeapon.txt");
}

bool WriteExportFile(runtime::Window& window, const runtime::FilePath& path) {
  SetOperationStatus(window, OperationStatus::Waiting);
  // Nothing is drawn while the cells are read, so the busy status is set once for all of them.
  SetOperationStatus(window, OperationStatus::Busy);
  const std::string content = WriteWeaponFile(TableRows(window.List(kWeaponTable)));
  return runtime::WriteWholeFile(
      path,
      bytes::ByteBlockView(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

void ExportCommand(runtime::Window& window) {
  const NotOnTopDuringMessage notOnTop(window);
  if (WriteExportFile(window, ExportFilePath())) {
    SetOperationStatus(window, OperationStatus::Success);
    ShowFriendlyMessage("文件已生成到软件目录下！");
  } else {
    SetOperationStatus(window, OperationStatus::Waiting);
    ShowFriendlyMessage("文件生成失败，请检查软件目录是否可写！");
  }
}

}  // namespace editor
