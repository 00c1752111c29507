#pragma once
// The main window opened for one test case on Qt's offscreen platform and destroyed after it,
// with helpers that read and fill the weapon table and the input boxes as weapon entries. Every
// text is GBK bytes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "editor/MainWindowForm.h"
#include "editor/WeaponFile.h"
#include "platform/runtime/Window.h"
#include "tests/editor/ScratchFiles.h"
#include "tests/editor/WeaponTableAccess.h"

namespace editor::test {

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual MainWindowOptions Options() { return {}; }

  // The open main window; the test fails if it is gone.
  runtime::Window& window();
  runtime::ListView& Table();
  bool WindowGone() const;

  Rows TableRows();
  // Puts rows into the table directly, as a load would leave them (no row selected).
  void PutRows(const Rows& rows);
  WeaponEntry Boxes();
  // Sets the boxes' texts as a command would (no typing, so no filter and no rewrite).
  void SetBoxes(const WeaponEntry& entry);
  // Types each field into its box, as a person would (through the boxes' key filters).
  void TypeBoxes(const WeaponEntry& entry);
  std::string TextBuffer();

  // The status box that is visible, checked through the runtime and on screen: its name when
  // exactly one is visible in both, otherwise a description of what is wrong.
  std::string ShownStatus();
  bool ModifyEnabled();

  // Runs the load command from `打开文本按钮` and answers its dialog with `file` (or cancels).
  void LoadThroughButton(const std::filesystem::path* file);

  // Runs the export command from "导出文本" (`保存文件按钮`) and answers its message box, which
  // must be the friendly one (exclamation, OK alone, no owner, modal for the tool); its text.
  std::string ExportThroughButton();

  win32::HWND handle_{nullptr};
};

inline constexpr std::string_view kWaiting = "等待数据标签";
inline constexpr std::string_view kBusy = "正在数据标签";
inline constexpr std::string_view kSuccess = "成功数据标签";

}  // namespace editor::test
