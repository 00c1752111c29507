#include "editor/ExportCommand.h"

#include <string>
#include <vector>

#include "editor/AlwaysOnTop.h"
#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponFile.h"

namespace editor {

runtime::FilePath ExportFilePath() {
  return runtime::ExecutableDirectory().Join("新PoisonWeapon.txt");
}

bool WriteExportFile(runtime::Window& window, const runtime::FilePath& path) {
  SetOperationStatus(window, OperationStatus::Waiting);
  // Nothing is drawn while the cells are read, so the busy status is set once for all of them.
  SetOperationStatus(window, OperationStatus::Busy);
  // The table's rows are read in place, with no cell copied before the writer takes it.
  const std::string content = WriteWeaponFile(window.List(kWeaponTable).Rows());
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
