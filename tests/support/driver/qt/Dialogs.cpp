// The driver's dialog answers on the Qt backend: the widget-test helpers' watches, read through
// the driver's answer objects.
#include "tests/support/driver/Driver.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::driver {

namespace {

namespace rt = runtime::test;

class QtMessageBoxAnswer final : public MessageBoxAnswer {
 public:
  explicit QtMessageBoxAnswer(std::shared_ptr<rt::MessageRecord> record)
      : record_(std::move(record)) {}
  bool Shown() const override { return record_->shown; }
  std::string Title() const override { return record_->title; }
  std::string Text() const override { return record_->text; }
  bool Exclamation() const override { return record_->exclamation; }
  bool OnlyOk() const override { return record_->onlyOk; }
  bool HasOwner() const override { return record_->hasParent; }
  bool ProgramModal() const override { return record_->applicationModal; }

 private:
  std::shared_ptr<rt::MessageRecord> record_;
};

class QtFileDialogAnswer final : public FileDialogAnswer {
 public:
  explicit QtFileDialogAnswer(std::shared_ptr<rt::FileDialogRecord> record)
      : record_(std::move(record)) {}
  bool Shown() const override { return record_->shown; }
  std::string Title() const override { return record_->title; }
  std::string ShownFileName() const override { return record_->shownFileName; }
  bool Accepted() const override { return record_->accepted; }

 private:
  std::shared_ptr<rt::FileDialogRecord> record_;
};

class QtMenuAnswer final : public MenuAnswer {
 public:
  explicit QtMenuAnswer(std::shared_ptr<rt::MenuRecord> record) : record_(std::move(record)) {}
  bool Shown() const override { return record_->shown; }
  std::vector<std::string> Items() const override { return record_->items; }
  MenuPlace Place() const override {
    return {record_->left, record_->top, record_->cursorX, record_->cursorY};
  }

 private:
  std::shared_ptr<rt::MenuRecord> record_;
};

}  // namespace

std::unique_ptr<MessageBoxAnswer> AnswerNextMessageBox(std::function<void()> whileShown) {
  return std::make_unique<QtMessageBoxAnswer>(rt::AnswerNextMessageBox(std::move(whileShown)));
}

std::unique_ptr<MenuAnswer> ChooseNextPopupItem(std::string_view gbkItem, Button button) {
  return std::make_unique<QtMenuAnswer>(rt::ChooseNextPopupItem(
      gbkItem, button == Button::Left ? rt::Button::Left : rt::Button::Right));
}

std::unique_ptr<FileDialogAnswer> AnswerNextFileDialog(std::optional<std::filesystem::path> file) {
  return std::make_unique<QtFileDialogAnswer>(rt::AnswerNextFileDialog(std::move(file)));
}

}  // namespace runtime::driver
