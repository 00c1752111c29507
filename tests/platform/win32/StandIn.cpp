// What only the stand-in has or promises, read from its own tables or its own system: the caret's
// hide level, the default font of a DC and the Qt fonts behind GDI fonts, a window DC's life, the
// tick count's clock, the cooperative thread stop and the heap trim. (Windows keeps none of these
// readable, or leaves the call undefined.)
#include <unistd.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/win32/internal/GdiTable.h"
#include "platform/win32/internal/State.h"
#include "platform/win32/internal/Surface.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32StandIn = Win32Test;

int HideLevel() {
  return internal::Gui()->caret.hideLevel;
}

// The caret's hide level: a new caret starts hidden, ShowCaret counts down to shown and no
// further, HideCaret counts up; only the owner (or null for it) acts on it.
TEST_F(Win32StandIn, TheCaretsHideLevelCounts) {
  HWND w = MakeWindow();
  HWND other = MakeWindow();
  CreateCaret(w, nullptr, 1, 12);
  EXPECT_EQ(HideLevel(), 1);
  EXPECT_TRUE(ShowCaret(w));
  EXPECT_EQ(HideLevel(), 0);
  EXPECT_TRUE(ShowCaret(w));  // shown already: stays shown
  EXPECT_EQ(HideLevel(), 0);
  EXPECT_TRUE(HideCaret(nullptr));
  EXPECT_TRUE(HideCaret(w));
  EXPECT_EQ(HideLevel(), 2);
  EXPECT_TRUE(ShowCaret(nullptr));
  EXPECT_EQ(HideLevel(), 1);
  EXPECT_FALSE(ShowCaret(other));
  EXPECT_FALSE(HideCaret(other));
  EXPECT_EQ(HideLevel(), 1);
  DestroyCaret();
}

// A window DC is released, never deleted, and a released one is no DC any more at once (on
// Windows deleting a window DC is undefined and a released one stays in the system's cache).
TEST_F(Win32StandIn, AWindowDcIsNoMemoryDcAndDiesWhenReleased) {
  HWND w = MakeWindow();
  HDC window = GetWindowDC(w);
  SetLastError(0);
  EXPECT_FALSE(DeleteDC(window));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(ReleaseDC(w, window), 1);
  SetLastError(0);
  EXPECT_EQ(CreateCompatibleDC(window), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// The stand-in has the one stock object the kit takes.
TEST_F(Win32StandIn, OnlyTheGuiFontIsAStockObject) {
  EXPECT_NE(GetStockObject(DEFAULT_GUI_FONT), nullptr);
  for (int other : {0, 4, 13, 16, 18}) EXPECT_EQ(GetStockObject(other), nullptr) << other;
}

// A new DC draws with the stock GUI font, the face a Chinese system has (Windows starts a DC
// with SYSTEM_FONT, which the stand-in does not have).
TEST_F(Win32StandIn, ANewDcHoldsTheGuiFont) {
  HDC dc = CreateCompatibleDC(nullptr);
  EXPECT_EQ(internal::SelectedFont(dc), GetStockObject(DEFAULT_GUI_FONT));
  internal::DibSurface surface;
  EXPECT_FALSE(internal::SelectedDib(dc, nullptr));
  EXPECT_FALSE(internal::SelectedDib(dc, &surface));  // the 1 x 1 stock bitmap
  DeleteDC(dc);
  EXPECT_EQ(internal::SelectedFont(dc), nullptr);
}

// The stock GUI font is an installed face that writes Chinese: on this project's machines
// (fonts-wqy-microhei) that face.
TEST_F(Win32StandIn, TheStockGuiFontIsAnInstalledChineseFace) {
  LOGFONTA lf{};
  ASSERT_EQ(GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf), 60);
  const QString face = QString::fromLatin1(lf.lfFaceName);
  EXPECT_TRUE(QFontDatabase::families().contains(face)) << face.toStdString();
  EXPECT_TRUE(QFontDatabase::writingSystems(face).contains(QFontDatabase::SimplifiedChinese));
  EXPECT_STREQ(lf.lfFaceName, "WenQuanYi Micro Hei");
}

// The Qt font a control draws with: its WM_SETFONT font, or the stock GUI font.
TEST_F(Win32StandIn, FontsOfControls) {
  HWND top = MakeWindow();
  HWND w = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, top, nullptr, nullptr, nullptr);
  HFONT font = CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "WenQuanYi Micro Hei");
  EXPECT_EQ(internal::WindowFont(w).pixelSize(), 12);  // no font of its own: the GUI font
  SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  EXPECT_EQ(SendMessageA(w, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
  const QFont qt = internal::WindowFont(w);
  EXPECT_EQ(qt.pixelSize(), 30);
  EXPECT_EQ(qt.weight(), QFont::Bold);
  EXPECT_EQ(qt.family(), QString("WenQuanYi Micro Hei"));
  DestroyWindow(w);
  DeleteObject(font);
}

TEST_F(Win32StandIn, QtFontsFromLogFonts) {
  LOGFONTA lf = internal::DefaultGuiLogFont();
  QFont qt = internal::QtFont(lf);
  EXPECT_EQ(qt.pixelSize(), 12);
  EXPECT_EQ(qt.weight(), QFont::Normal);
  EXPECT_FALSE(qt.italic());
  EXPECT_EQ(QFontInfo(qt).family(), QString("WenQuanYi Micro Hei"));
  lf.lfHeight = 18;  // a cell height is taken as the pixel size too
  lf.lfItalic = 1;
  lf.lfUnderline = 1;
  lf.lfWeight = 0;  // 0: the default weight
  qt = internal::QtFont(lf);
  EXPECT_EQ(qt.pixelSize(), 18);
  EXPECT_TRUE(qt.italic());
  EXPECT_TRUE(qt.underline());
  EXPECT_EQ(qt.weight(), QFont::Normal);
}

[[maybe_unused]] long ResidentKilobytes() {
  long pages = 0;
  long resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// The tick count is the steady clock's milliseconds.
TEST(Win32StandInKernel, TheTickCountIsTheSteadyClock) {
  const auto steady = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  EXPECT_LT(DWORD(DWORD(steady.count()) - GetTickCount()) + 5u, 10u);  // within 5 ms of it
}

// Trimming the working set gives the heap's free pages back to the system.
TEST(Win32StandInKernel, TrimmingGivesFreedHeapBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator keeps freed memory itself";
#else
  constexpr std::size_t kBlock = 16 * 1024;
  constexpr std::size_t kCount = 4096;  // 64 MiB in blocks below the mmap threshold
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < kCount; ++i) {
    char* block = static_cast<char*>(std::malloc(kBlock));
    for (std::size_t b = 0; b < kBlock; b += 512) block[b] = char(i);
    blocks.push_back(block);
  }
  // The last block holds the heap's top, so freeing the others leaves their pages in place.
  for (std::size_t i = 0; i + 1 < kCount; ++i) std::free(blocks[i]);
  const long before = ResidentKilobytes();
  EXPECT_TRUE(SetProcessWorkingSetSize(GetCurrentProcess(), SIZE_T(-1), SIZE_T(-1)));
  const long after = ResidentKilobytes();
  std::free(blocks.back());
  ASSERT_GT(before, 0);
  EXPECT_GT(before - after, 32 * 1024) << before << " KiB before, " << after << " after";
#endif
}

// A stopped thread's wait returns WAIT_FAILED and its body returns (the stop is cooperative; the
// system's TerminateThread ends the thread inside its wait).
TEST(Win32StandInKernel, AStoppedThreadsWaitFails) {
  WaiterOnSpinner pair;
  Sleep(20);
  EXPECT_TRUE(TerminateThread(pair.Waiter(), 9));
  EXPECT_EQ(pair.Waited(), WAIT_FAILED);
}

// Calls the system leaves undefined (no routine, no place for the exit code) fail with
// ERROR_INVALID_PARAMETER.
TEST(Win32StandInKernel, ThreadCallsWithoutTheirPointersFail) {
  SetLastError(0);
  EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  HANDLE thread = CreateThread(
      nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
  SetLastError(0);
  EXPECT_FALSE(GetExitCodeThread(thread, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

}  // namespace
}  // namespace win32test
