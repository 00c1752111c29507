// The message box as the window system sees it: kept on top, so that no window of the tool
// covers it whatever a window manager did with their own stay-on-top requests, and still with
// no window it belongs to.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

namespace runtime::test {
namespace {

TEST(MessageBoxTest, OpensKeptOnTopAndOwnedByNoWindow) {
  struct Seen {
    bool shown{false};
    Qt::WindowFlags widgetFlags;
    Qt::WindowFlags windowFlags;  // what the platform window was told
    bool transientParent{true};
    Qt::WindowModality modality{Qt::NonModal};
  } seen;
  QTimer answer;
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible() || box->windowHandle() == nullptr) return;
    seen.shown = true;
    seen.widgetFlags = box->windowFlags();
    seen.windowFlags = box->windowHandle()->flags();
    seen.transientParent = box->windowHandle()->transientParent() != nullptr;
    seen.modality = box->windowModality();
    box->accept();
  });
  answer.start();
  ShowMessage("written", "notice", MessageIcon::Exclamation);
  answer.stop();
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.widgetFlags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(seen.windowFlags & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(seen.widgetFlags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(seen.transientParent);
  EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

}  // namespace
}  // namespace runtime::test
