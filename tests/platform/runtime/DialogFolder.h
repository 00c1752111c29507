#pragma once
// The dialog tests' fixture: a folder of its own per test and run (the open-file dialog
// remembers the folders it has listed), files made in it, and a form holding one open-file
// dialog. The current directory, which a chosen file moves, is put back and the folder removed
// after each test.

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "tests/platform/runtime/LoadedWindow.h"

namespace runtime::test {

class DialogFolderTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder_ = std::filesystem::temp_directory_path() /
              ("runtime_dialog_" + std::to_string(std::random_device{}()) + "_" + test);
    std::filesystem::create_directories(folder_);
    previous_ = std::filesystem::current_path();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::filesystem::path MakeFile(const std::filesystem::path& name, const std::string& content) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static FormSpec DialogForm() {
    FormSpec form = SmallForm();
    ControlSpec dialog;
    dialog.name = "dialog1";
    dialog.kind = ControlKind::FileDialog;
    dialog.text = "*.txt";
    form.controls = {dialog};
    return form;
  }

  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace runtime::test
