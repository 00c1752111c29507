// The layered image host's operations and the kit's start-up and exit work.
#include "uikit/LayeredImageHost.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/Timer.h"
#include "platform/win32/Window.h"
#include "tests/uikit/KitTestSupport.h"
#include "uikit/Compose.h"
#include "uikit/Decode.h"
#include "uikit/FrameDimension.h"
#include "uikit/Kit.h"
#include "uikit/KitState.h"

namespace {

using namespace kit_test;
using uikit::LayeredImageHost;

// Attach records its blink timer id in this window property; 0 means none is recorded, and a
// window that already has it gets no second timer.
win32::UINT_PTR TimeProperty(win32::HWND window) {
  return reinterpret_cast<win32::UINT_PTR>(win32::GetPropA(window, "PngControl_Time"));
}

// The window's current back image as SetImageData or SetBackImage left it; null while none has
// been set.
gdiplus::GpImage* BackImage(win32::HWND window) {
  return reinterpret_cast<gdiplus::GpImage*>(win32::GetPropA(window, "PngControl_BackImage"));
}

// Screen rectangle of the window, so the width is right - left and the height bottom - top.
win32::RECT RectOf(win32::HWND window) {
  win32::RECT rect{};
  win32::GetWindowRect(window, &rect);
  return rect;
}

class Host : public ::testing::Test {
 protected:
  void SetUp() override { StartKit(); }
};

TEST_F(Host, AttachMakesExactlyLayeredAndStartsTheBlinkTimer) {
  // Two other extended styles are set first so the test can see that Attach replaces the whole
  // extended style instead of adding to it.
  TestWindow window(10, 20, 60, 40, win32::WS_EX_TOOLWINDOW | win32::WS_EX_CLIENTEDGE);
  LayeredImageHost host;
  EXPECT_EQ(TimeProperty(window), 0u);
  EXPECT_TRUE(host.Attach(window));
  EXPECT_EQ(host.GetHandle(), window.handle());
  EXPECT_EQ(win32::GetWindowLongPtrA(window, win32::GWL_EXSTYLE), win32::LONG_PTR(0x80000))
      << "other extended styles are dropped";
  EXPECT_EQ(TimeProperty(window), 64u);
  // A successful KillTimer shows timer 64 was set on this window, and also stops it before later
  // tests run.
  EXPECT_NE(win32::KillTimer(window, 64), win32::FALSE) << "timer 64 runs";
}

TEST_F(Host, AttachTwiceStartsOneTimerButAppliesTheStyleAgain) {
  TestWindow window(10, 20, 60, 40);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  // A second Attach that started the timer anew would put its first tick off by the time waited.
  // The caret state makes each tick visible as a change of the blink phase.
  gdiplus::GpImage* canvas = nullptr;
  uikit::KitState& kit = uikit::Kit();
  kit.caretHost = window;
  kit.caretControl = window;
  kit.blinkPhase = 0;
  // ReturnCanvas hands the composed canvas back instead of presenting it; held as the cached
  // composite with the caret on this window, each timer tick then shows up as a change of
  // blinkPhase.
  uikit::Compose(window, &canvas, uikit::ComposeMode::ReturnCanvas);
  kit.cachedComposite.reset(canvas);
  RunEvents(300);
  // The style is changed between the two calls, so the check below passes only if the second
  // Attach sets the style again.
  win32::SetWindowLongPtrA(window, win32::GWL_EXSTYLE, win32::WS_EX_TOOLWINDOW);
  EXPECT_TRUE(host.Attach(window));
  EXPECT_EQ(win32::GetWindowLongPtrA(window, win32::GWL_EXSTYLE), win32::LONG_PTR(0x80000));
  EXPECT_EQ(TimeProperty(window), 64u);
  // A timer restarted by the second Attach would first tick at 300 + 500 = 800 ms, past this 650
  // ms point, and blinkPhase would still be 0.
  RunEvents(350);  // 650 ms after the first Attach, 350 ms after the second
  EXPECT_EQ(kit.blinkPhase, 1) << "the first timer ticked at 500 ms";
  EXPECT_NE(win32::KillTimer(window, 64), win32::FALSE);
  EXPECT_EQ(win32::KillTimer(window, 64), win32::FALSE) << "only one timer 64";
  // The caret and cached composite live in the shared kit state, so they are cleared before later
  // tests run.
  kit.caretHost = nullptr;
  kit.caretControl = nullptr;
  kit.cachedComposite.reset();
}

TEST_F(Host, AttachToAWindowWithTheTimePropertyStartsNoTimer) {
  TestWindow window(10, 20, 60, 40);
  win32::SetPropA(window, "PngControl_Time", reinterpret_cast<win32::HANDLE>(64));
  LayeredImageHost host;
  EXPECT_TRUE(host.Attach(window));
  EXPECT_EQ(win32::KillTimer(window, 64), win32::FALSE);
}

TEST_F(Host, AttachToWhatIsNoWindowFailsAndKeepsTheWindow) {
  TestWindow window(10, 20, 60, 40);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  // A window is made and destroyed only to get a handle that no longer names a window.
  TestWindow gone(0, 0, 10, 10);
  win32::HWND goneHandle = gone.handle();
  gone.Destroy();
  EXPECT_FALSE(host.Attach(goneHandle));
  EXPECT_FALSE(host.Attach(nullptr));
  EXPECT_EQ(host.GetHandle(), window.handle());
}

TEST_F(Host, SetImageDataPresentsTheFrame) {
  TestWindow window(10, 20, 6, 4);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  // Left half red and right half blue; with 6 / 2 = 3, (0, 0) lies in the left half and (5, 3) in
  // the right.
  EXPECT_TRUE(host.SetImageData(PngBytes(Halves(6, 4, 0xFFFF0000, 0xFF0000FF))));
  EXPECT_NE(BackImage(window), nullptr);
  EXPECT_EQ(PresentedSize(window), QSize(6, 4));
  EXPECT_EQ(Presented(window, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(Presented(window, 5, 3), 0xFF0000FFu);
}

TEST_F(Host, SetImageDataThatDoesNotDecodeChangesNothing) {
  TestWindow window(10, 20, 6, 4);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(6, 4, 0xFF00FF00))));
  gdiplus::GpImage* back = BackImage(window);
  // Neither an empty block nor bytes that are not a picture decode, so both calls fail and the
  // earlier back image stays set, alive and on screen.
  EXPECT_FALSE(host.SetImageData(bytes::ByteBlock()));
  EXPECT_FALSE(host.SetImageData(bytes::ByteBlock("no picture")));
  EXPECT_EQ(BackImage(window), back);
  EXPECT_TRUE(ImageAlive(back));
  EXPECT_EQ(Presented(window, 3, 2), 0xFF00FF00u);
}

// SetBackImage needs an attached window that still exists and a non-null image; a failed call
// presents nothing and does not take the image over.
TEST_F(Host, SetBackImageFailsForNoImageOrNoWindow) {
  LayeredImageHost detached;
  gdiplus::GpImage* image = DecodedImage(Solid(2, 2, 0xFF000000));
  EXPECT_FALSE(detached.SetBackImage(image));
  TestWindow window(10, 20, 6, 4);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  EXPECT_FALSE(host.SetBackImage(nullptr));
  EXPECT_EQ(BackImage(window), nullptr);
  EXPECT_EQ(PresentedSize(window), QSize(0, 0)) << "nothing presented";
  window.Destroy();
  EXPECT_FALSE(host.SetBackImage(image));
  EXPECT_FALSE(host.SetImageData(PngBytes(Solid(2, 2, 0xFF000000))));
  EXPECT_TRUE(ImageAlive(image)) << "the caller's image stays the caller's";
  uikit::DisposeImage(image);
}

TEST_F(Host, SetBoundsKeepsWhatIsNotGiven) {
  TestWindow window(100, 50, 60, 40);
  LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  // Each case first puts the window back at 100, 50 with size 60 x 40; a field left empty keeps
  // its current value, so x alone at 120 keeps the width 60 and the right edge becomes 180.
  struct Case {
    const char* name;
    std::optional<int> x, y, width, height;
    win32::RECT expected;  // from {100, 50, 160, 90}
  };
  const Case cases[] = {
      {"width and height keep the place", {}, {}, 80, 30, {100, 50, 180, 80}},
      {"x alone keeps the top and size", 120, {}, {}, {}, {120, 50, 180, 90}},
      {"y alone keeps the left", {}, 70, {}, {}, {100, 70, 160, 110}},
      {"height alone keeps the width", {}, {}, {}, 25, {100, 50, 160, 75}},
      {"all four", 1, 2, 3, 4, {1, 2, 4, 6}},
      {"none", {}, {}, {}, {}, {100, 50, 160, 90}},
  };
  for (const Case& c : cases) {
    win32::SetWindowPos(window, nullptr, 100, 50, 60, 40, win32::SWP_NOZORDER);
    host.SetBounds(c.x, c.y, c.width, c.height, uikit::Redraw::Yes);
    const win32::RECT r = RectOf(window);
    EXPECT_EQ(r.left, c.expected.left) << c.name;
    EXPECT_EQ(r.top, c.expected.top) << c.name;
    EXPECT_EQ(r.right, c.expected.right) << c.name;
    EXPECT_EQ(r.bottom, c.expected.bottom) << c.name;
  }
  // With Redraw::No the new position is applied all the same.
  host.SetBounds(7, 8, {}, {}, uikit::Redraw::No);
  EXPECT_EQ(RectOf(window).left, 7);
  EXPECT_EQ(RectOf(window).top, 8);
}

// Copy gives a second host on the same window, so both report the window gone once it is
// destroyed.
TEST_F(Host, HandleAliveCopyAndSend) {
  TestWindow window(10, 20, 60, 40);
  LayeredImageHost host;
  EXPECT_EQ(host.GetHandle(), nullptr);
  EXPECT_FALSE(host.IsAlive());
  ASSERT_TRUE(host.Attach(window));
  EXPECT_TRUE(host.IsAlive());
  std::unique_ptr<LayeredImageHost> copy = host.Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetHandle(), window.handle());
  win32::SetWindowTextA(window, "abcd");
  // Send returns the window's answer to the message: the length 4 of "abcd"; after the window is
  // destroyed it returns 0.
  EXPECT_EQ(host.Send(win32::WM_GETTEXTLENGTH, 0, 0), 4);
  window.Destroy();
  EXPECT_FALSE(host.IsAlive());
  EXPECT_FALSE(copy->IsAlive());
  EXPECT_EQ(host.Send(win32::WM_GETTEXTLENGTH, 0, 0), 0);
}

// SkinChildren must simply return for a detached host and a destroyed window; on a live window
// without children it recomposes and presents a fully transparent picture of the window's size.
TEST_F(Host, SkinChildrenOnAWindowThatIsGoneDoesNothing) {
  LayeredImageHost host;
  host.SkinChildren();  // detached
  TestWindow window(10, 20, 6, 4);
  ASSERT_TRUE(host.Attach(window));
  host.SkinChildren();
  EXPECT_EQ(PresentedSize(window), QSize(6, 4)) << "recomposed: a transparent picture";
  EXPECT_EQ(Presented(window, 1, 1), 0u);
  window.Destroy();
  host.SkinChildren();
}

// KitExit drops the host and the frame dimension but leaves the window and its back image alone;
// StartKit at the end restores the kit for the rest of the process.
TEST(Kit, StartUpAndExit) {
  StartKit();
  LayeredImageHost* host = uikit::CreateHost();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(uikit::Host(), host);
  EXPECT_EQ(host->GetHandle(), nullptr) << "created detached";
  // The load dialog window class is registered by start-up.
  win32::WNDCLASSEXA wc{};
  EXPECT_NE(win32::GetClassInfoExA(win32::GetModuleHandleA(nullptr), "VestaLoadDialog", &wc),
            win32::FALSE);
  EXPECT_NE(uikit::FrameDimension(), nullptr);

  // A back image on screen at the end stays as it is; the host and the block go.
  TestWindow window(10, 20, 6, 4);
  ASSERT_TRUE(host->Attach(window));
  ASSERT_TRUE(host->SetImageData(PngBytes(Solid(6, 4, 0xFFFFFFFF))));
  gdiplus::GpImage* back = BackImage(window);
  uikit::KitExit();
  EXPECT_EQ(uikit::Host(), nullptr);
  EXPECT_EQ(uikit::FrameDimension(), nullptr);
  EXPECT_TRUE(ImageAlive(back));
  EXPECT_TRUE(win32::IsWindow(window));
  StartKit();  // for the tests that follow in this process
  EXPECT_NE(uikit::FrameDimension(), nullptr);
}

// Back images that SetImageData decoded are released once they are no window's back image,
// never while they are; images handed to SetBackImage stay their owner's.

class BackImages : public ::testing::Test {
 protected:
  void SetUp() override { StartKit(); }
};

// Thirty-five distinct frames replace each other on one window; each must be released once the
// next is shown, while the kit holds one stream more than before, not one per frame.
TEST_F(BackImages, SplashFramesAreReleasedOnceReplaced) {
  TestWindow window(0, 0, 49, 33);
  uikit::LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  const std::size_t sourcesBefore = uikit::Kit().imageSources.size();
  std::vector<gdiplus::GpImage*> shown;
  for (int frame = 1; frame <= 35; ++frame) {
    // frame * 7 stays within a byte for frames 1 to 35: frame 35 gives red 245 and green 10.
    const QRgb color = qRgba(frame * 7, 255 - frame * 7, 100, 255);
    ASSERT_TRUE(host.SetImageData(PngBytes(Solid(49, 33, color)))) << frame;
    shown.push_back(BackImage(window));
    // The frames are opaque, so the premultiplied pixel equals the colour.
    EXPECT_EQ(Presented(window, 20, 20), color) << frame;
  }
  for (std::size_t i = 0; i + 1 < shown.size(); ++i) {
    EXPECT_FALSE(ImageAlive(shown[i])) << "frame " << i + 1 << " was replaced";
  }
  EXPECT_TRUE(ImageAlive(shown.back())) << "the current one stays";
  EXPECT_EQ(uikit::Kit().imageSources.size(), sourcesBefore + 1) << "one stream is held";
  window.Destroy();
}

// The caller's image is never released by the host, even when the kit's own decoded image replaces
// it or is replaced by it.
TEST_F(BackImages, CallersImagesStayTheCallers) {
  TestWindow window(0, 0, 10, 10);
  uikit::LayeredImageHost host;
  ASSERT_TRUE(host.Attach(window));
  gdiplus::GpImage* mine = DecodedImage(Solid(10, 10, 0xFF0000FF));
  ASSERT_TRUE(host.SetBackImage(mine));
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(10, 10, 0xFF00FF00))));
  EXPECT_TRUE(ImageAlive(mine));
  gdiplus::GpImage* decoded = BackImage(window);
  // Replacing the kit's image by the caller's releases the kit's.
  ASSERT_TRUE(host.SetBackImage(mine));
  EXPECT_FALSE(ImageAlive(decoded));
  EXPECT_EQ(Presented(window, 5, 5), 0xFF0000FFu);
  // The same image again is no replacement.
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(10, 10, 0xFF00FF00))));
  decoded = BackImage(window);
  ASSERT_TRUE(host.SetBackImage(decoded));
  EXPECT_TRUE(ImageAlive(decoded));
  window.Destroy();
  // The test decoded this image itself, so it disposes of it once no window shows it.
  uikit::DisposeImage(mine);
}

// An image stays alive while any window has it as back image: replacing it on the first window
// keeps it, and replacing it on the second releases it.
TEST_F(BackImages, ImageShownOnAnotherWindowStaysUntilThatOneReplacesIt) {
  TestWindow first(0, 0, 10, 10);
  TestWindow second(20, 0, 10, 10);
  uikit::LayeredImageHost host;
  ASSERT_TRUE(host.Attach(first));
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(10, 10, 0xFFFF0000))));
  gdiplus::GpImage* shared = BackImage(first);
  ASSERT_TRUE(host.Attach(second));
  ASSERT_TRUE(host.SetBackImage(shared));
  ASSERT_TRUE(host.Attach(first));
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(10, 10, 0xFF00FF00))));
  EXPECT_TRUE(ImageAlive(shared)) << "still the second window's back image";
  ASSERT_TRUE(host.Attach(second));
  ASSERT_TRUE(host.SetImageData(PngBytes(Solid(10, 10, 0xFF0000FF))));
  EXPECT_FALSE(ImageAlive(shared));
}

}  // namespace
