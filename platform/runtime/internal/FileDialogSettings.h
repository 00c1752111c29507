#pragma once
// What an open-file dialog keeps between its showings, the same on every backend: its kind, title
// and filter as given, and its file name with the path it names (the form's name text first, then
// the last file chosen). A backend adds Show, which puts the dialog on screen and, when the user
// confirms a file, records it through Chose.

#include <filesystem>
#include <system_error>

#include "platform/runtime/Window.h"

namespace runtime::internal {

template <class Base>
class FileDialogSettings : public Base {
 public:
  Text GetText() const override { return FileName(); }
  void SetText(const Text& text) override { SetFileName(text); }

  void SetDialogKind(DialogKind kind) override { kind_ = kind; }
  void SetTitle(const Text& title) override { title_ = title; }
  void SetFilter(const Text& filter) override { filter_ = filter; }
  void SetFileName(const Text& fileName) override {
    fileName_ = fileName;
    path_ = FilePath::FromAnsi(fileName);
  }
  Text FileName() const override { return fileName_; }
  const FilePath& ChosenPath() const override { return path_; }

 protected:
  explicit FileDialogSettings(const ControlSpec& spec) : Base(spec) { SetFileName(spec.text); }

  // The confirmed file becomes the dialog's file (its name as the system's ANSI text), and its
  // folder the current directory; a folder that cannot be made current leaves the current one.
  void Chose(const FilePath& path) {
    path_ = path;
    fileName_ = path_.Ansi();
    std::error_code error;
    std::filesystem::current_path(path_.Native().parent_path(), error);
  }

  DialogKind kind_ = DialogKind::OpenFile;
  Text title_;
  Text filter_;

 private:
  Text fileName_;
  FilePath path_;
};

}  // namespace runtime::internal
