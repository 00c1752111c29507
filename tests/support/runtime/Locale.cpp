// The process's default locale for tests of the platform's own texts.
#include <QLocale>

#include "tests/support/runtime/RuntimeTestSupport.h"

namespace runtime::test {

void UseLocale(std::string_view name) {
  QLocale::setDefault(name.empty() ? QLocale::system()
                                   : QLocale(QString::fromLatin1(
                                         name.data(), static_cast<qsizetype>(name.size()))));
}

}  // namespace runtime::test
