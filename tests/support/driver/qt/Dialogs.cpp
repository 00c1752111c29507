// The driver's dialog answers on the Qt backend: the widget-test helpers' watches, read through
// the driver's answer objects.
#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "tests/support/driver/Driver.h"
#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::driver {

namespace {

namespace rt = runtime::test;

// Wraps the widget-test helpers' records of the next message box, file dialog and popup menu in
// the driver's answer objects, so tests read the same interface on either backend. Each answer
// holds a shared pointer to a helper record and reads it at the moment a getter is called. The
// message-box answer also registers a callback that runs while the box is open: it records whether
// the box stays on top, then runs the test's own callback. DetailsOf and ShownOnTop downcast, so
// they accept only answers made in this file.
class QtMessageBoxAnswer final : public MessageBoxAnswer {
 public:
  // onTop_ is built by its default initializer before this body runs. The lambda copies that
  // shared pointer rather than capturing this, so the flag it writes stays alive even if the
  // answer object goes first.
  explicit QtMessageBoxAnswer(std::function<void()> whileShown) {
    // Read while the box is open: whether the box and its platform window stay on top.
    record_ = rt::AnswerNextMessageBox([onTop = onTop_, whileShown = std::move(whileShown)] {
      // A null cast covers both cases: no modal widget, or an active modal widget that is not a
      // QMessageBox. Either way OnTop stays false.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      *onTop = box != nullptr && box->windowHandle() != nullptr &&
               (box->windowFlags() & Qt::WindowStaysOnTopHint) &&
               (box->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
      // The test's callback runs after the on-top reading, and only when one was given.
      if (whileShown) whileShown();
    });
  }
  // This is not part of MessageBoxAnswer; callers reach it only through ShownOnTop below.
  bool OnTop() const { return *onTop_; }
  bool Shown() const override { return record_->shown; }
  std::string Title() const override { return record_->title; }
  std::string Text() const override { return record_->text; }
  bool Exclamation() const override { return record_->exclamation; }
  bool OnlyOk() const override { return record_->onlyOk; }
  bool HasOwner() const override { return record_->hasParent; }
  bool ProgramModal() const override { return record_->applicationModal; }

 private:
  std::shared_ptr<bool> onTop_ = std::make_shared<bool>(false);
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
  // Gives DetailsOf the fields that the FileDialogAnswer interface does not expose.
  const rt::FileDialogRecord& Record() const { return *record_; }

 private:
  std::shared_ptr<rt::FileDialogRecord> record_;
};

class QtMenuAnswer final : public MenuAnswer {
 public:
  explicit QtMenuAnswer(std::shared_ptr<rt::MenuRecord> record) : record_(std::move(record)) {}
  bool Shown() const override { return record_->shown; }
  std::vector<std::string> Items() const override { return record_->items; }
  MenuPlace Place() const override {
    // The order is the menu's left and top corner, then the cursor's x and y.
    return {record_->left, record_->top, record_->cursorX, record_->cursorY};
  }

 private:
  std::shared_ptr<rt::MenuRecord> record_;
};

}  // namespace

std::unique_ptr<MessageBoxAnswer> AnswerNextMessageBox(std::function<void()> whileShown) {
  return std::make_unique<QtMessageBoxAnswer>(std::move(whileShown));
}

std::unique_ptr<MenuAnswer> ChooseNextPopupItem(std::string_view gbkItem, Button button) {
  // Any Button other than Left is passed on as Right.
  return std::make_unique<QtMenuAnswer>(rt::ChooseNextPopupItem(
      gbkItem, button == Button::Left ? rt::Button::Left : rt::Button::Right));
}

std::unique_ptr<FileDialogAnswer> AnswerNextFileDialog(std::optional<std::filesystem::path> file) {
  return std::make_unique<QtFileDialogAnswer>(rt::AnswerNextFileDialog(std::move(file)));
}

FileDialogDetails DetailsOf(const FileDialogAnswer& answer) {
  // The reference dynamic_cast throws std::bad_cast if the answer came from another backend.
  const rt::FileDialogRecord& record = dynamic_cast<const QtFileDialogAnswer&>(answer).Record();
  FileDialogDetails details;
  // The type box shows a filter's label alone when the dialog hides the filters' details.
  for (const std::string& filter : record.nameFilters) {
    // rfind takes the last " (". With labelsAsGiven, "Text files (*.txt)" becomes "Text files",
    // and "A (b) (*.x)" becomes "A (b)". A filter without " (", or with labelsAsGiven unset, is
    // kept whole.
    const std::size_t details_start = filter.rfind(" (");
    details.fileTypes.push_back(record.labelsAsGiven && details_start != std::string::npos
                                    ? filter.substr(0, details_start)
                                    : filter);
  }
  details.selectedFileType = record.selectedFilter;
  details.folder = record.directory;
  details.owner = record.owner;
  details.programModal = record.applicationModal;
  details.readOnlyOption = false;  // Qt's file dialog has no read-only choice
  return details;
}

bool ShownOnTop(const MessageBoxAnswer& answer) {
  // Throws std::bad_cast for any answer that is not a QtMessageBoxAnswer.
  return dynamic_cast<const QtMessageBoxAnswer&>(answer).OnTop();
}

}  // namespace runtime::driver
