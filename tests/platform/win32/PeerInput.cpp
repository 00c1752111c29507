// The peer's input routing to the stand-in's windows (the stand-in's alone; on Windows the system
// routes input): mouse messages to the capture window or the topmost visible child under the
// mouse, in its client coordinates; focus on a press; keys as WM_KEYDOWN, WM_CHAR and WM_KEYUP to
// the focused window or the top-level window; WM_MOUSELEAVE for a tracked window the mouse leaves.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include "platform/win32/internal/Peer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Input = Win32Test;
using Win32PeerMouse = Win32Test;

// A shown top-level window at (300, 200), 200 x 100, with two children.
struct Scene {
  // The top-level window. Its peer receives the Qt events the tests send.
  HWND top;
  HWND left;   // (10, 10) 40 x 20
  HWND right;  // (100, 10) 40 x 20
  // The widget QTest drives. It is frameless, so the points given to it are also the top window's
  // client coordinates.
  QWidget* peer;
};

// Waits until the peer is exposed so it takes input, then clears the log so creation messages are
// not counted.
Scene MakeScene() {
  Scene s{};
  s.top = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 300, 200, 200, 100);
  s.left = MakeChild(s.top, 10, 10, 40, 20);
  s.right = MakeChild(s.top, 100, 10, 40, 20);
  s.peer = internal::PeerOf(s.top);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(s.peer));
  Log().clear();
  return s;
}

TEST_F(Win32Input, ButtonsGoToTheChildUnderTheMouseInItsCoordinates) {
  Scene s = MakeScene();
  QTest::mousePress(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  QTest::mouseRelease(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  const std::vector<Recorded> down = Find(s.left, WM_LBUTTONDOWN);
  const std::vector<Recorded> up = Find(s.left, WM_LBUTTONUP);
  ASSERT_EQ(down.size(), 1u);
  ASSERT_EQ(up.size(), 1u);
  // (15, 12) falls in `left`, which starts at (10, 10), so it arrives as (5, 2), with x in the low
  // word and y in the high word.
  EXPECT_EQ(down[0].lParam, MAKELPARAM(5, 2));
  EXPECT_EQ(down[0].wParam, MK_LBUTTON);
  EXPECT_EQ(up[0].wParam, 0u);  // the button is up by then
  // (120, 25) lies within `right` (100..140, 10..30), giving (20, 15). Shift adds MK_SHIFT to the
  // button flag.
  QTest::mouseClick(s.peer, Qt::RightButton, Qt::ShiftModifier, QPoint(120, 25));
  ASSERT_EQ(Find(s.right, WM_RBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Find(s.right, WM_RBUTTONDOWN)[0].wParam, MK_RBUTTON | MK_SHIFT);
  EXPECT_EQ(Find(s.right, WM_RBUTTONDOWN)[0].lParam, MAKELPARAM(20, 15));
  EXPECT_EQ(Find(s.right, WM_RBUTTONUP).size(), 1u);
  // Off every child the top-level window itself gets the press.
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(70, 80));
  ASSERT_EQ(Find(s.top, WM_LBUTTONDOWN).size(), 1u);
  // No child covers (70, 80), so the top window gets the point unchanged.
  EXPECT_EQ(Find(s.top, WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(70, 80));
}

TEST_F(Win32Input, MovesCarryTheButtonState) {
  Scene s = MakeScene();
  // (20, 20) is inside `left`, which gives client point (10, 10) with no buttons down.
  QTest::mouseMove(s.peer, QPoint(20, 20));
  ASSERT_FALSE(Find(s.left, WM_MOUSEMOVE).empty());
  EXPECT_EQ(Find(s.left, WM_MOUSEMOVE).back().wParam, 0u);
  EXPECT_EQ(Find(s.left, WM_MOUSEMOVE).back().lParam, MAKELPARAM(10, 10));
  QTest::mousePress(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  QTest::mouseMove(s.peer, QPoint(21, 20));
  // While the left button is held, moves report MK_LBUTTON.
  EXPECT_EQ(Find(s.left, WM_MOUSEMOVE).back().wParam, MK_LBUTTON);
  QTest::mouseRelease(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(21, 20));
}

TEST_F(Win32Input, TheChildHighestInTheZOrderGetsTheMouseWhereChildrenOverlap) {
  Scene s = MakeScene();
  HWND over = MakeChild(s.top, 0, 0, 60, 40);  // covers `left`, but is made later: below it
  // `inner` sits at (5, 5) inside `over`, so it covers 5..15 of the top window's client area.
  HWND inner = MakeChild(over, 5, 5, 10, 10);
  Log().clear();
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_EQ(Find(s.left, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_TRUE(Find(over, WM_LBUTTONDOWN).empty());
  // Where `left` is not, the lower child gets it; the deepest child, in its own coordinates.
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(7, 8));
  ASSERT_EQ(Find(inner, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Find(inner, WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(2, 3));
  // Brought to the top, the later child takes the mouse where the two overlap.
  SetWindowPos(over, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  Log().clear();
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_TRUE(Find(s.left, WM_LBUTTONDOWN).empty());
  EXPECT_EQ(Find(over, WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(Win32Input, HiddenChildrenAreSkippedDisabledOnesPassToTheParent) {
  Scene s = MakeScene();
  // A hidden child is skipped as if absent, so the top window gets the press.
  ShowWindow(s.left, SW_HIDE);
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  EXPECT_TRUE(Find(s.left, WM_LBUTTONDOWN).empty());
  EXPECT_EQ(Find(s.top, WM_LBUTTONDOWN).size(), 1u);
  // A disabled child still covers the point, but its press goes to the parent.
  EnableWindow(s.right, FALSE);
  Log().clear();
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(110, 12));
  EXPECT_TRUE(Find(s.right, WM_LBUTTONDOWN).empty());
  EXPECT_EQ(Find(s.top, WM_LBUTTONDOWN).size(), 1u);
}

TEST_F(Win32Input, TheCaptureWindowGetsTheMouseWhereverItIs) {
  Scene s = MakeScene();
  // With capture set, a press over `right` goes to `left` in left's coordinates: (120 - 10, 25 -
  // 10) = (110, 15).
  SetCapture(s.left);
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(120, 25));
  EXPECT_TRUE(Find(s.right, WM_LBUTTONDOWN).empty());
  ASSERT_EQ(Find(s.left, WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(Find(s.left, WM_LBUTTONDOWN)[0].lParam, MAKELPARAM(110, 15));
  // Released so the capture does not outlast this test.
  ReleaseCapture();
}

TEST_F(Win32Input, APressFocusesTheChildFirst) {
  Scene s = MakeScene();
  // Focus starts on the top window, so the press has to move it.
  SetFocus(s.top);
  Log().clear();
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  EXPECT_EQ(GetFocus(), s.left);
  // The focus moves before the button message: the top window loses focus, then `left` gains it,
  // then `left` gets WM_LBUTTONDOWN.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {s.top, WM_KILLFOCUS}, {s.left, WM_SETFOCUS}, {s.left, WM_LBUTTONDOWN}};
  EXPECT_EQ(Sequence({WM_KILLFOCUS, WM_SETFOCUS, WM_LBUTTONDOWN}), expected);
  // A press on the top-level window itself leaves the focus where it is.
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(70, 80));
  EXPECT_EQ(GetFocus(), s.left);
}

TEST_F(Win32Input, DoubleClicksOnlyForClassesThatAskForThem) {
  Scene s = MakeScene();
  // A class without CS_DBLCLKS that uses the recording procedure, so its messages are logged.
  WNDCLASSEXA plain{};
  plain.cbSize = sizeof plain;
  plain.lpfnWndProc = RecordingProc;
  plain.lpszClassName = "Win32TestPlain";
  RegisterClassExA(&plain);
  // The window covers (100..140, 60..80), so the later double click at (110, 65) hits it.
  HWND without = CreateWindowExA(0, "Win32TestPlain", "", WS_CHILD | WS_VISIBLE, 100, 60, 40, 20,
                                 s.top, nullptr, nullptr, nullptr);
  Log().clear();
  QTest::mouseDClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
  EXPECT_EQ(Find(s.left, WM_LBUTTONDBLCLK).size(), 1u);  // the test class has CS_DBLCLKS
  QTest::mouseDClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(110, 65));
  // For a class without CS_DBLCLKS the double click arrives as plain presses, with no
  // WM_LBUTTONDBLCLK.
  EXPECT_TRUE(Find(without, WM_LBUTTONDBLCLK).empty());
  EXPECT_EQ(Find(without, WM_LBUTTONDOWN).size(), 1u);
  DestroyWindow(without);
  // Unregistered so the class name is free for other tests.
  UnregisterClassA("Win32TestPlain", nullptr);
}

TEST_F(Win32Input, KeysGoToTheFocusedChild) {
  Scene s = MakeScene();
  // Keys go to the focused child, not to the window behind the peer.
  SetFocus(s.right);
  Log().clear();
  QTest::keyClick(s.peer, Qt::Key_A);
  const std::vector<std::pair<HWND, UINT>> expected = {
      {s.right, WM_KEYDOWN}, {s.right, WM_CHAR}, {s.right, WM_KEYUP}};
  EXPECT_EQ(Sequence({WM_KEYDOWN, WM_CHAR, WM_KEYUP}), expected);
  EXPECT_EQ(Find(s.right, WM_KEYDOWN)[0].wParam, WPARAM('A'));
  // The low 16 bits of lParam are the repeat count.
  EXPECT_EQ(Find(s.right, WM_KEYDOWN)[0].lParam & 0xFFFF, 1);  // repeat count
  EXPECT_EQ(Find(s.right, WM_CHAR)[0].wParam, WPARAM('a'));
  // Bit 30 (previous state) and bit 31 (transition) are both set on a key up, so the value shifted
  // right by 30 is 3.
  EXPECT_EQ(DWORD(Find(s.right, WM_KEYUP)[0].lParam) >> 30, 3u);  // was down, going up
  Log().clear();
  // Each character becomes its own key click, so there is one WM_CHAR per character, in order.
  QTest::keyClicks(s.peer, "x1");
  const std::vector<Recorded> chars = Find(s.right, WM_CHAR);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].wParam, WPARAM('x'));
  EXPECT_EQ(chars[1].wParam, WPARAM('1'));
}

TEST_F(Win32Input, WithoutAFocusedChildTheTopLevelWindowGetsTheKeys) {
  Scene s = MakeScene();
  HWND other = MakeWindow();
  // With the focus in another top-level window, keys sent to this peer go to s.top, not to
  // `other`.
  SetFocus(other);  // the focus is in another top-level window
  Log().clear();
  QTest::keyClick(s.peer, Qt::Key_Left);
  EXPECT_EQ(Find(s.top, WM_KEYDOWN).size(), 1u);
  EXPECT_EQ(Find(s.top, WM_KEYDOWN)[0].wParam, VK_LEFT);
  EXPECT_TRUE(Find(s.top, WM_CHAR).empty());  // no text, no character
  EXPECT_TRUE(Find(other, WM_KEYDOWN).empty());
}

TEST_F(Win32Input, KeysWithTextOfTheirOwn) {
  Scene s = MakeScene();
  SetFocus(s.left);
  Log().clear();
  QTest::keyClick(s.peer, Qt::Key_Backspace);
  QTest::keyClick(s.peer, Qt::Key_Return);
  // Backspace and Return have text and so also give a WM_CHAR. Delete has none.
  QTest::keyClick(s.peer, Qt::Key_Delete);  // a key, not a character
  std::vector<WPARAM> keys;
  for (const Recorded& r : Find(s.left, WM_KEYDOWN)) keys.push_back(r.wParam);
  std::vector<WPARAM> chars;
  for (const Recorded& r : Find(s.left, WM_CHAR)) chars.push_back(r.wParam);
  EXPECT_EQ(keys, (std::vector<WPARAM>{VK_BACK, VK_RETURN, VK_DELETE}));
  // The characters sent are Backspace's 0x08 and Return's 0x0D.
  EXPECT_EQ(chars, (std::vector<WPARAM>{0x08, 0x0D}));
}

TEST_F(Win32Input, ADoubleByteCharacterComesAsItsTwoBytes) {
  Scene s = MakeScene();
  SetFocus(s.left);
  Log().clear();
  // What an input method hands Qt: a key event with text and no key of its own.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("你a"));
  QApplication::sendEvent(s.peer, &press);
  std::vector<WPARAM> chars;
  for (const Recorded& r : Find(s.left, WM_CHAR)) chars.push_back(r.wParam);
  EXPECT_EQ(chars, (std::vector<WPARAM>{0xC4, 0xE3, 'a'}));
  EXPECT_TRUE(Find(s.left, WM_KEYDOWN).empty());
}

TEST_F(Win32Input, TypingIntoABuiltInEditThroughThePeer) {
  Scene s = MakeScene();
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 50, 100, 20, s.top, nullptr,
                              nullptr, nullptr);
  // The click lands inside the edit (10..110, 50..70), and a press focuses the child first.
  QTest::mouseClick(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 55));
  EXPECT_EQ(GetFocus(), edit);
  // "abc", then Left puts the caret between b and c, and Backspace removes b. The committed
  // character goes in at the caret as its bytes, so c ends up last.
  QTest::keyClicks(s.peer, "abc");
  QTest::keyClick(s.peer, Qt::Key_Left);
  QTest::keyClick(s.peer, Qt::Key_Backspace);
  QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("新"));
  QApplication::sendEvent(s.peer, &chinese);
  char text[16] = {};
  GetWindowTextA(edit, text, sizeof text);
  EXPECT_STREQ(text,
               "a\xD0\xC2"
               "c");
}

TEST_F(Win32Input, ClickingABuiltInButtonThroughThePeer) {
  Scene s = MakeScene();
  // The menu argument carries the control id 42. WM_COMMAND's wParam is then 42 with the
  // BN_CLICKED code 0 in its high word, and lParam is the button.
  HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 10, 50, 60, 20, s.top,
                                reinterpret_cast<HMENU>(LONG_PTR(42)), nullptr, nullptr);
  Log().clear();
  QTest::mousePress(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 55));
  QTest::mouseRelease(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 55));
  ASSERT_EQ(Find(s.top, WM_COMMAND).size(), 1u);
  EXPECT_EQ(Find(s.top, WM_COMMAND)[0].wParam, WPARAM(42));
  EXPECT_EQ(Find(s.top, WM_COMMAND)[0].lParam, reinterpret_cast<LPARAM>(button));
  // Released off the button (the capture still brings it the release): no click.
  QTest::mousePress(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(20, 55));
  // The button holds the capture, so it gets the release even off its area, but no click follows.
  QTest::mouseRelease(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
  EXPECT_EQ(Find(s.top, WM_COMMAND).size(), 1u);
}

TEST_F(Win32Input, AClientAreaDragAsTheLoadingDialogDoesIt) {
  Scene s = MakeScene();
  // The hook starts a drag on a button press: it drops the capture and sends WM_NCLBUTTONDOWN with
  // HTCAPTION. The default procedure then moves the window with the mouse.
  SetHook([](HWND w, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_LBUTTONDOWN) {
      ReleaseCapture();
      SendMessageA(w, WM_NCLBUTTONDOWN, WPARAM(HTCAPTION), 0);
      return LRESULT(0);
    }
    return std::nullopt;
  });
  QTest::mousePress(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(70, 80));
  QTest::mouseMove(s.peer, QPoint(90, 95));
  RECT r{};
  GetWindowRect(s.top, &r);
  // The mouse moved from (70, 80) to (90, 95), that is +20 and +15. The window goes from (300,
  // 200) to (320, 215) and keeps its 200 x 100 size.
  EXPECT_EQ(r, (RECT{320, 215, 520, 315}));
  Log().clear();
  QTest::mouseRelease(s.peer, Qt::LeftButton, Qt::NoModifier, QPoint(90, 95));
  // The move ends with the release, which the window does not hear of.
  EXPECT_TRUE(Find(s.top, WM_LBUTTONUP).empty());
  QTest::mouseMove(s.peer, QPoint(10, 10));
  GetWindowRect(s.top, &r);
  // After the release, moves leave the window where it is.
  EXPECT_EQ(r.left, 320);
}

// TrackMouseEvent with TME_LEAVE as the routed mouse moves.

TRACKMOUSEEVENT Leave(HWND w) {
  // Leave tracking only, with no hover time.
  return TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_LEAVE, w, 0};
}

// A shown top-level window at (200, 200) with a child at (10, 10) of 40 x 20.
struct MouseScene {
  HWND top;
  HWND child;
  QWidget* peer;
};

// Waits for the peer to be exposed, then parks the mouse at (95, 75). That is over the top window
// but outside the child (10..50, 10..30), so each test starts from a known place.
MouseScene MakeMouseScene() {
  MouseScene s{};
  s.top = MakeWindow(WS_POPUP | WS_VISIBLE, 0, 200, 200, 100, 80);
  s.child = MakeChild(s.top, 10, 10, 40, 20);
  s.peer = internal::PeerOf(s.top);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(s.peer));
  // The mouse starts over the window itself, wherever the last test left it.
  QTest::mouseMove(s.peer, QPoint(95, 75));
  return s;
}

TEST_F(Win32PeerMouse, OneLeaveWhenTheMouseLeavesTheTrackedChild) {
  MouseScene s = MakeMouseScene();
  // (20, 15) over the child, at (10, 10), becomes (10, 5) in its coordinates.
  QTest::mouseMove(s.peer, QPoint(20, 15));
  ASSERT_FALSE(Find(s.child, WM_MOUSEMOVE).empty());
  EXPECT_EQ(Find(s.child, WM_MOUSEMOVE).back().lParam, MAKELPARAM(10, 5));
  TRACKMOUSEEVENT track = Leave(s.child);
  // Tracking starts with the mouse over the child, so no leave comes at once.
  EXPECT_TRUE(TrackMouseEvent(&track));
  QTest::mouseMove(s.peer, QPoint(30, 18));  // still over it
  Pump();
  EXPECT_TRUE(Find(s.child, WM_MOUSELEAVE).empty());
  QTest::mouseMove(s.peer, QPoint(70, 60));  // over the parent now
  // The routed move itself delivers the leave, with no Pump needed.
  EXPECT_EQ(Find(s.child, WM_MOUSELEAVE).size(), 1u);
  QTest::mouseMove(s.peer, QPoint(80, 70));
  QTest::mouseMove(s.peer, QPoint(20, 15));
  QTest::mouseMove(s.peer, QPoint(70, 60));
  Pump();
  // Coming back and leaving again without a new TrackMouseEvent gives no second leave.
  EXPECT_EQ(Find(s.child, WM_MOUSELEAVE).size(), 1u);  // one per TrackMouseEvent
}

TEST_F(Win32PeerMouse, LeavingThePeerEndsTheTracking) {
  MouseScene s = MakeMouseScene();
  QTest::mouseMove(s.peer, QPoint(20, 15));
  TRACKMOUSEEVENT track = Leave(s.child);
  TrackMouseEvent(&track);
  // Setting the cursor outside every window, then pumping, lets the peer see the mouse go and end
  // the tracking with one leave.
  QCursor::setPos(5, 5);  // outside every window
  Pump();
  EXPECT_EQ(Find(s.child, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(Win32PeerMouse, MovingOntoAChildLeavesTheParent) {
  MouseScene s = MakeMouseScene();
  QTest::mouseMove(s.peer, QPoint(70, 60));
  TRACKMOUSEEVENT track = Leave(s.top);
  EXPECT_TRUE(TrackMouseEvent(&track));
  // Moving onto a child counts as leaving the tracked parent.
  QTest::mouseMove(s.peer, QPoint(20, 15));
  EXPECT_EQ(Find(s.top, WM_MOUSELEAVE).size(), 1u);
}

TEST_F(Win32PeerMouse, QueryAndCancel) {
  MouseScene s = MakeMouseScene();
  QTest::mouseMove(s.peer, QPoint(20, 15));
  TRACKMOUSEEVENT track = Leave(s.child);
  TrackMouseEvent(&track);
  // The query ignores the hwndTrack and dwHoverTime passed in and fills in the current tracking:
  // TME_LEAVE, the child, and hover time 0.
  TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0xdeadbeef};
  EXPECT_TRUE(TrackMouseEvent(&query));
  EXPECT_EQ(query.dwFlags, TME_LEAVE);
  EXPECT_EQ(query.hwndTrack, s.child);
  EXPECT_EQ(query.dwHoverTime, 0u);
  TRACKMOUSEEVENT cancel{sizeof(TRACKMOUSEEVENT), TME_LEAVE | TME_CANCEL, s.child, 0};
  // TME_CANCEL with TME_LEAVE removes the tracking, so the later move off the child gives no
  // leave.
  EXPECT_TRUE(TrackMouseEvent(&cancel));
  QTest::mouseMove(s.peer, QPoint(70, 60));
  Pump();
  EXPECT_TRUE(Find(s.child, WM_MOUSELEAVE).empty());
  // After the cancel, the query reports no flags and no window, even though s.top was passed in.
  query = TRACKMOUSEEVENT{sizeof(TRACKMOUSEEVENT), TME_QUERY, s.top, 5};
  TrackMouseEvent(&query);
  EXPECT_EQ(query.dwFlags, 0u);
  EXPECT_EQ(query.hwndTrack, nullptr);
}

TEST_F(Win32PeerMouse, ATrackedWindowThatIsDestroyedHearsNothing) {
  MouseScene s = MakeMouseScene();
  QTest::mouseMove(s.peer, QPoint(20, 15));
  TRACKMOUSEEVENT track = Leave(s.child);
  TrackMouseEvent(&track);
  // Destroying the tracked window ends the tracking. No leave goes to it, and the query finds
  // nothing tracked.
  DestroyWindow(s.child);
  QTest::mouseMove(s.peer, QPoint(70, 60));
  Pump();
  EXPECT_TRUE(Find(s.child, WM_MOUSELEAVE).empty());
  TRACKMOUSEEVENT query{sizeof(TRACKMOUSEEVENT), TME_QUERY, nullptr, 0};
  TrackMouseEvent(&query);
  EXPECT_EQ(query.hwndTrack, nullptr);
}

TEST_F(Win32PeerMouse, TrackingAWindowTheMouseIsNotOverLeavesAtOnce) {
  MouseScene s = MakeMouseScene();
  // The mouse is over the parent, not the child, so tracking the child posts a leave at once.
  QTest::mouseMove(s.peer, QPoint(70, 60));
  TRACKMOUSEEVENT track = Leave(s.child);
  EXPECT_TRUE(TrackMouseEvent(&track));
  EXPECT_TRUE(Find(s.child, WM_MOUSELEAVE).empty());  // posted, not sent
  Pump();
  // One Pump is enough to deliver the posted leave.
  EXPECT_EQ(Find(s.child, WM_MOUSELEAVE).size(), 1u);
}

}  // namespace
}  // namespace win32test
