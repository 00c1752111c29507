// The Qt backend's single-line box lays out only a window of a long text (the line edit would
// lay the whole text out on every key): the window stays within its size wherever the cursor
// goes, and is always the text decoded around the cursor.
#include <QLineEdit>
#include <QTest>
#include <string>

#include "platform/runtime/internal/GbkText.h"
#include "platform/runtime/internal/LineWindow.h"
#include "tests/platform/runtime/LongTexts.h"
#include "tests/platform/runtime/TestWindow.h"

namespace runtime::test {
namespace {

using internal::GbkToQString;

class LongTextWindowTest : public RuntimeTest {};

TEST_F(LongTextWindowTest, TheBoxLaysOutOnlyAWindowOfTheText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  std::string text = LongWords(20000);
  text += "\xFF\x80\x81";  // bytes GBK cannot decode: they show as U+FFFD
  const QString whole = GbkToQString(text);
  window->Get("box").SetText(text);
  auto* line = qobject_cast<QLineEdit*>(WidgetOf(*window, "box"));
  ASSERT_NE(line, nullptr);
  const auto limit = static_cast<qsizetype>(internal::LineWindow::kWindowBytes);
  EXPECT_LE(line->text().size(), limit);
  EXPECT_TRUE(whole.startsWith(line->text()));
  for (int press = 1; press <= 1500; ++press) {
    QTest::keyClick(line, Qt::Key_Right, Qt::ControlModifier);
    if (press % 100 != 0) continue;
    SCOPED_TRACE(press);
    EXPECT_LE(line->text().size(), limit);
    EXPECT_GE(whole.indexOf(line->text()), 0);
  }
  QTest::keyClick(line, Qt::Key_End);
  EXPECT_LE(line->text().size(), limit);
  EXPECT_TRUE(whole.endsWith(line->text()));
  EXPECT_EQ(window->Get("box").GetText(), text);
}

}  // namespace
}  // namespace runtime::test
