#include "editor/LoadCommand.h"

#include <optional>
#include <string>
#include <utility>

#include "editor/AlwaysOnTop.h"
#include "editor/FriendlyMessage.h"
#include "editor/MainWindowNames.h"
#include "editor/OperationStatus.h"
#include "editor/WeaponFile.h"

namespace editor {

namespace {

// The weapon table anew from the text buffer, by the reader's rows: each row goes straight from
// the buffer's text into the table's own storage, which the table then takes whole.
void RebuildWeaponTable(runtime::Window& window) {
  const std::string text = window.Get(kTextBuffer).GetText();
  runtime::ListRows rows(kWeaponFieldCount);
  // A line of five fields holds its cells and more bytes between them (four spaces and CR LF)
  // than their lengths take (a byte each): the text's size is room enough for such files.
  rows.ReserveCellBytes(text.size());
  ForEachWeaponRow(text, [&rows](std::span<const std::string_view, kWeaponFieldCount> row) {
    rows.Append(row);
  });
  window.List(kWeaponTable).ReplaceRows(std::move(rows));
}

void ReportUnreadableFile(runtime::Window& window) {
  const NotOnTopDuringMessage notOnTop(window);
  ShowFriendlyMessage("文件读取失败，数据未改动！");
}

}  // namespace

void LoadCommand(runtime::Window& window) {
  SetOperationStatus(window, OperationStatus::Waiting);
  runtime::FileDialog& dialog = window.Dialog(kFileDialog);
  dialog.SetDialogKind(runtime::DialogKind::OpenFile);
  dialog.SetTitle("请选择要打开的文件");
  dialog.SetFilter("文本文件(*.txt)|*.txt|所有文件(*.*)|*");
  if (!dialog.Show()) return;
  LoadWeaponFile(window, dialog.ChosenPath());
}

bool LoadWeaponFile(runtime::Window& window, const runtime::FilePath& path) {
  SetOperationStatus(window, OperationStatus::Busy);
  {
    // The file's bytes go as soon as the text buffer holds their text.
    const std::optional<bytes::ByteBlock> file = runtime::ReadWholeFile(path);
    if (!file) {
      SetOperationStatus(window, OperationStatus::Waiting);
      ReportUnreadableFile(window);
      return false;
    }
    window.Get(kTextBuffer).SetText(std::string(WeaponFileText(file->text())));
  }
  RebuildWeaponTable(window);
  window.Get(kModifyButton).SetDisabled(false);
  SetOperationStatus(window, OperationStatus::Success);
  return true;
}

}  // namespace editor
