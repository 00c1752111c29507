#pragma once
// The main window opened for one test case through the runtime's interface and acted on through
// the test driver alone, so that its tests run on every backend; destroyed after the case. Reads
// and fills the weapon table and the input boxes as weapon entries. Every text is GBK bytes.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "editor/WeaponFile.h"
#include "platform/runtime/Window.h"
#include "tests/editor/WeaponTableAccess.h"

namespace editor::test {

class DrivenMainWindowTest : public ::testing::Test {
 public:
  using Rows = test::Rows;

 protected:
  void SetUp() override;
  void TearDown() override;

  // The open main window; the case ends (fatally) when it is gone.
  runtime::Window& window();
  win32::HWND Handle() const { return handle_; }
  bool WindowGone() const;
  runtime::ListView& Table();

  Rows TableRows();
  // Puts rows into the table directly, as a load would leave them (no row selected).
  void PutRows(const Rows& rows);
  WeaponEntry Boxes();
  // Sets the boxes' texts as a command would (no typing, so no filter and no rewrite).
  void SetBoxes(const WeaponEntry& entry);
  // Types each field into its box key by key (through the boxes' key filters).
  void TypeBoxes(const WeaponEntry& entry);
  // The hidden text buffer's content.
  std::string TextBuffer();
  // Runs the load command from "打开文本" and answers its dialog with `file` (or cancels).
  void LoadThroughButton(const std::filesystem::path* file);
  // Runs the export command from "导出文本" and answers its message box, which must be the
  // friendly one (exclamation, OK alone, no owner, modal for the program); its text.
  // `whileShown` runs while the box is open.
  std::string ExportThroughButton(std::function<void()> whileShown = {});

  // The status box that is visible, to the runtime and on screen alike: its name when exactly
  // one is, otherwise a description of what is wrong.
  std::string ShownStatus();
  // The modify button's state, the same through the runtime and on screen.
  bool ModifyEnabled();

  static constexpr std::string_view kTable = "超级列表框1";
  static constexpr std::string_view kAddButton = "添加武器按钮";
  static constexpr std::string_view kModifyButton = "修改武器按钮";
  static constexpr std::string_view kLoadButton = "打开文本按钮";
  static constexpr std::string_view kOnTopBox = "选择框1";
  static constexpr std::string_view kWaiting = "等待数据标签";
  static constexpr std::string_view kBusy = "正在数据标签";
  static constexpr std::string_view kSuccess = "成功数据标签";

 private:
  win32::HWND handle_{nullptr};
};

// Three rows for the editing tests: a full entry, one of two fields, and one whose cells hold
// letters, invalid GBK and a UTF-8 byte-order mark.
extern const Rows kThreeRows;

}  // namespace editor::test
