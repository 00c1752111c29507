#include "platform/runtime/internal/QtApplication.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cerrno>
#include <cstdlib>

namespace runtime::internal {

namespace {

constexpr const char* kTranslatorName = "runtime: Qt's own texts";

bool IsSet(const char* value) {
  return value != nullptr && *value != '\0';
}

// The argument texts and the argc/argv view of them that Qt keeps for the application's life:
// a base of the application, so that they are made before it and go after it.
struct ProgramArguments {
  explicit ProgramArguments(std::vector<std::string> texts) : texts_(std::move(texts)) {
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
    count_ = static_cast<int>(texts_.size());
  }

  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
  int count_ = 0;
};

class RuntimeApplication final : private ProgramArguments, public QApplication {
 public:
  explicit RuntimeApplication(std::vector<std::string> texts)
      : ProgramArguments(std::move(texts)), QApplication(count_, pointers_.data()) {}
};

}  // namespace

std::vector<std::string> QtArguments(const std::string& program, const char* display,
                                     const char* chosenPlatform) {
  std::vector<std::string> arguments{program};
  if (IsSet(display) && !IsSet(chosenPlatform)) {
    arguments.insert(arguments.end(), {"-platform", "xcb"});
  }
  return arguments;
}

std::unique_ptr<QApplication> MakeApplication() {
  // The name the process was started by, as Qt would have had it from the command line.
  return std::make_unique<RuntimeApplication>(
      QtArguments(program_invocation_name, std::getenv("DISPLAY"), std::getenv("QT_QPA_PLATFORM")));
}

bool InstallQtTranslations() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return false;
  for (QTranslator* old : application->findChildren<QTranslator*>(
           QString::fromLatin1(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  // A translation may ask for right-to-left layout; the forms' places are absolute.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  auto translator = std::make_unique<QTranslator>();
  translator->setObjectName(QString::fromLatin1(kTranslatorName));
  if (!translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator.get())) {
    return false;
  }
  translator.release()->setParent(application);  // the application owns it from here
  return true;
}

}  // namespace runtime::internal
