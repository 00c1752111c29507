// A single-line edit box given a text far longer than it lays out at once: it keeps the whole
// text, gives back exactly the bytes it was given while unedited, shows every part of the text as
// the cursor moves through it (Home, End, word by word), and gives back exactly what the user made
// of it after an edit, also after select all.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "platform/runtime/internal/GbkText.h"
#include "platform/runtime/internal/LineWindow.h"
#include "tests/platform/runtime/TestWindow.h"

namespace runtime::test {
namespace {

using internal::GbkToQString;
using internal::QStringToGbk;

FormSpec LongBoxForm(InputKind input = InputKind::Normal) {
  FormSpec form = SmallForm();
  ControlSpec box;
  box.name = "box";
  box.kind = ControlKind::EditBox;
  box.input = input;
  box.left = 10;
  box.top = 10;
  box.width = 200;
  box.height = 24;
  form.controls = {box};
  return form;
}

// Numbered words of ASCII and GBK characters ("\xCE\xE4\xC6\xF7" is two of them) separated by
// spaces, so that every part of the text is found in it once.
std::string LongText(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    text += "w" + std::to_string(i) + "\xCE\xE4\xC6\xF7 ";
  }
  return text;
}

// Numbered words of forty letters, so that one word step moves the cursor far.
std::string LongWords(int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    const std::string number = std::to_string(i);
    text += "w" + number + std::string(39 - number.size(), static_cast<char>('a' + i % 26)) + " ";
  }
  return text;
}

class LongTextTest : public RuntimeTest {
 protected:
  QLineEdit* Line(Window& window) { return qobject_cast<QLineEdit*>(WidgetOf(window, "box")); }
};

TEST_F(LongTextTest, WholeBytesComeBackWhileUnedited) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  // Bytes GBK cannot decode among the text: they show as U+FFFD but come back as they were.
  const std::string text = LongText(100000) + "\xFF\x80\x81";
  window->Get("box").SetText(text);
  EXPECT_EQ(window->Get("box").GetText(), text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);
  EXPECT_LE(line->text().size(), static_cast<qsizetype>(internal::LineWindow::kWindowBytes))
      << "the box lays out only a window of the text";
  EXPECT_TRUE(GbkToQString(text).startsWith(line->text()));
  // Moving through it is no edit.
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClick(line, Qt::Key_Home);
  EXPECT_EQ(window->Get("box").GetText(), text);
}

TEST_F(LongTextTest, HomeAndEndShowTheEndsOfTheText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(50000);
  const QString whole = GbkToQString(text);
  window->Get("box").SetText(text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);
  QTest::keyClick(line, Qt::Key_End);
  EXPECT_TRUE(whole.endsWith(line->text()));
  EXPECT_EQ(line->cursorPosition(), line->text().size());
  QTest::keyClick(line, Qt::Key_Home);
  EXPECT_TRUE(whole.startsWith(line->text()));
  EXPECT_EQ(line->cursorPosition(), 0);
}

TEST_F(LongTextTest, MovingWordByWordShowsEveryPart) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongWords(20000);
  const QString whole = GbkToQString(text);
  window->Get("box").SetText(text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);
  qsizetype reached = 0;
  for (int press = 1; press <= 1500; ++press) {
    QTest::keyClick(line, Qt::Key_Right, Qt::ControlModifier);
    if (press % 100 != 0) continue;
    const qsizetype start = whole.indexOf(line->text());
    ASSERT_GE(start, 0) << "the box shows a part of its text";
    const qsizetype now = start + line->cursorPosition();
    EXPECT_GT(now, reached);
    reached = now;
  }
  // Far beyond the part the box held at first.
  EXPECT_GT(reached, 2 * line->text().size());
  EXPECT_EQ(window->Get("box").GetText(), text);
}

TEST_F(LongTextTest, AnEditFarIntoTheTextReachesTheWholeText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongWords(20000);
  QString expected = GbkToQString(text);
  window->Get("box").SetText(text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);
  for (int press = 0; press < 1200; ++press) {
    QTest::keyClick(line, Qt::Key_Right, Qt::ControlModifier);
  }
  const qsizetype at = expected.indexOf(line->text()) + line->cursorPosition();
  ASSERT_GT(at, line->text().size());
  QTest::keyClicks(line, QStringLiteral("XYZ"));
  QTest::keyClick(line, Qt::Key_Backspace);
  expected.insert(at, QStringLiteral("XY"));
  EXPECT_EQ(window->Get("box").GetText(), QStringToGbk(expected));
  // Then to the end and one more character there.
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClicks(line, QStringLiteral("!"));
  EXPECT_EQ(window->Get("box").GetText(), QStringToGbk(expected + QStringLiteral("!")));
}

TEST_F(LongTextTest, SelectAllCoversTheWholeText) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(30000);
  Control& box = window->Get("box");
  box.SetText(text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);

  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QStringToGbk(QGuiApplication::clipboard()->text()), text);
  // A key that changes nothing keeps the whole text.
  QTest::keyClick(line, Qt::Key_Left);
  EXPECT_EQ(box.GetText(), text);

  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(line, QStringLiteral("abc"));
  EXPECT_EQ(box.GetText(), "abc");

  box.SetText(text);
  QTest::keyClick(line, Qt::Key_End);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(box.GetText(), "");

  box.SetText(text);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(box.GetText(), "");
  EXPECT_EQ(QStringToGbk(QGuiApplication::clipboard()->text()), text);
}

// A selection the user makes by hand covers only what the box shows, even all of it.
TEST_F(LongTextTest, SelectionByHandStaysInTheWindow) {
  LoadedWindow window(LongBoxForm());
  ASSERT_TRUE(window);
  const std::string text = LongText(30000);
  window->Get("box").SetText(text);
  QLineEdit* line = Line(*window);
  ASSERT_NE(line, nullptr);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_Right);
  line->selectAll();  // as a drag over all that is shown would
  QTest::keyClicks(line, QStringLiteral("q"));
  const std::string after = window->Get("box").GetText();
  EXPECT_EQ(after.substr(0, 1), "q");
  EXPECT_GT(after.size(), text.size() / 2);
}

}  // namespace
}  // namespace runtime::test
