// The open-file dialog: a Qt file dialog (not the desktop's), owned by its window's peer (so a
// window manager stacks it above that window, topmost or not), modal for the whole tool, that
// takes only an existing file. The filter "label|pattern|..." becomes Qt name filters whose
// labels show as given; the first entry is preselected. The file name shown first is the form's,
// a pattern included, and a pattern confirmed in the name box lists the files it matches; after
// a confirmed choice it is the chosen path, whose folder becomes the current directory. The
// chosen file is kept by its own name on disk, so a name GBK cannot express still opens.
// Whatever exists under the chosen name is reported as chosen: whether it can be read (a FIFO, a
// device, a file deleted meanwhile cannot) is for the reader to say.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStringList>
#include <filesystem>

#include "platform/runtime/internal/Controls.h"
#include "platform/runtime/internal/FileDialogSettings.h"
#include "platform/runtime/internal/FormWindow.h"
#include "platform/runtime/internal/GbkText.h"
#include "platform/win32/internal/Peer.h"

namespace runtime::internal {

namespace {

// "label|pattern|label|pattern" (patterns ';'-separated) as Qt filters "label (p1 p2)".
QStringList NameFilters(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    filters.append(parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                   QLatin1Char(')'));
  }
  return filters;
}

bool IsPattern(const QString& name) {
  return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// A file dialog in which a confirmed name that is a pattern ("*.txt", "../*.dat") lists the files
// it matches, in its folder, instead of being taken as a file: the dialog stays open.
class PatternFileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = name != nullptr ? name->text().trimmed() : QString();
    if (!IsPattern(typed)) {
      QFileDialog::accept();
      return;
    }
    const QFileInfo pattern(directory(), typed);
    if (typed.contains(QLatin1Char('/'))) setDirectory(pattern.absolutePath());
    // The list's own model: its name filters decide which files it shows until another file
    // type is chosen.
    if (auto* model = findChild<QFileSystemModel*>()) {
      model->setNameFilters({pattern.fileName()});
    }
    name->setText(pattern.fileName());
  }
};

class FileDialogControl final : public FileDialogSettings<DataControl<FileDialog>> {
 public:
  FileDialogControl(const ControlSpec& spec, win32::HWND owner)
      : FileDialogSettings(spec), owner_(owner) {}

  bool Show() override {
    // Looked up now: the owner's peer is the one on screen at this moment (null once it is gone).
    PatternFileDialog dialog(win32::internal::PeerOf(owner_), GbkToQString(title_));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(GbkToQString(filter_));
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      dialog.selectNameFilter(filters.first());
    }
    // The name shown first: the last chosen file in its folder, or the form's name text (a
    // pattern such as "*.txt" shows as it is).
    const QString shown = QFile::decodeName(ChosenPath().Native().c_str());
    const QFileInfo info(shown);
    if (!shown.isEmpty()) {
      if (info.isAbsolute()) dialog.setDirectory(info.absolutePath());
      dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty()) return false;
    Chose(FilePath::FromNative(
        std::filesystem::path(QFile::encodeName(chosen.first()).toStdString())));
    return true;
  }

 private:
  win32::HWND owner_;
};

}  // namespace

std::unique_ptr<ControlParts> MakeFileDialog(const ControlContext& context) {
  return std::make_unique<FileDialogControl>(context.spec, context.window.Handle());
}

}  // namespace runtime::internal
