// CreateWindowExA, DestroyWindow, IsWindow, GetParent, GetWindow, GetDesktopWindow.
#include <set>

#include "platform/win32/Timer.h"
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Windows = Win32Test;

// The window's children from the top of the Z order down, as GW_CHILD and GW_HWNDNEXT give them.
std::vector<HWND> ChildrenOf(HWND parent) {
  std::vector<HWND> order;
  for (HWND h = GetWindow(parent, GW_CHILD); h != nullptr; h = GetWindow(h, GW_HWNDNEXT)) {
    order.push_back(h);
  }
  return order;
}

TEST_F(Win32Windows, CreationSendsNcCreateCreateSizeMoveWithTheCreateStruct) {
  int param = 0;
  std::vector<CREATESTRUCTA> seen;
  SetHook([&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_NCCREATE || message == WM_CREATE) {
      seen.push_back(*reinterpret_cast<const CREATESTRUCTA*>(lParam));
    }
    return std::nullopt;
  });
  HWND w = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "name", WS_POPUP, 10, 20, 30, 40, nullptr,
                           nullptr, GetModuleHandleA(nullptr), &param);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(MessagesOf(w, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
            (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
  ASSERT_EQ(seen.size(), 2u);
  for (const CREATESTRUCTA& cs : seen) {
    EXPECT_EQ(cs.lpCreateParams, &param);
    EXPECT_EQ(cs.hInstance, GetModuleHandleA(nullptr));
    EXPECT_EQ(cs.hwndParent, nullptr);
    EXPECT_EQ(cs.x, 10);
    EXPECT_EQ(cs.y, 20);
    EXPECT_EQ(cs.cx, 30);
    EXPECT_EQ(cs.cy, 40);
    EXPECT_EQ(DWORD(cs.style), WS_POPUP);
    EXPECT_STREQ(cs.lpszName, "name");
    EXPECT_STREQ(cs.lpszClass, kClass);
    EXPECT_EQ(cs.dwExStyle, WS_EX_TOOLWINDOW);
  }
  const Recorded size = Find(w, WM_SIZE).at(0);
  EXPECT_EQ(size.wParam, SIZE_RESTORED);
  EXPECT_EQ(size.lParam, MAKELPARAM(30, 40));
  EXPECT_EQ(Find(w, WM_MOVE).at(0).lParam, MAKELPARAM(10, 20));
}

TEST_F(Win32Windows, VisibleStyleShowsTheWindowAfterCreate) {
  bool visibleDuringCreate = true;
  SetHook([&](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The window is shown only after WM_CREATE has been answered.
    if (message == WM_CREATE) visibleDuringCreate = IsWindowVisible(w) != FALSE;
    return std::nullopt;
  });
  HWND w = MakeWindow(WS_POPUP | WS_VISIBLE);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(visibleDuringCreate);
  EXPECT_EQ(MessagesOf(w, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}),
            (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
  EXPECT_TRUE(IsWindowVisible(w));
}

// The system may add bits of its own to a top-level window's style (WS_CLIPSIBLINGS): the test
// looks at the caption.
TEST_F(Win32Windows, OverlappedWindowsAlwaysGetACaption) {
  HWND overlapped = MakeWindow(WS_OVERLAPPED);
  HWND popup = MakeWindow(WS_POPUP);
  const auto style = [](HWND w) { return DWORD(GetWindowLongPtrA(w, GWL_STYLE)); };
  EXPECT_EQ(style(overlapped) & (WS_CAPTION | WS_POPUP), WS_CAPTION);
  EXPECT_EQ(style(popup) & (WS_CAPTION | WS_POPUP), WS_POPUP);
}

TEST_F(Win32Windows, CreationFailures) {
  HWND destroyed = MakeWindow();
  DestroyWindow(destroyed);
  struct Case {
    const char* what;
    LPCSTR className;
    DWORD style;
    HWND parent;
    DWORD error;
  };
  // A class that does not exist fails too; the error the system sets then is its own.
  for (LPCSTR name : {"NoSuchClass", static_cast<const char*>(nullptr)}) {
    EXPECT_EQ(
        CreateWindowExA(0, name, "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
        nullptr);
  }
  const Case cases[] = {
      {"child without parent", kClass, WS_CHILD, nullptr, ERROR_TLW_WITH_WSCHILD},
      {"destroyed parent", kClass, WS_CHILD, destroyed, ERROR_INVALID_WINDOW_HANDLE},
      {"destroyed owner", kClass, WS_POPUP, destroyed, ERROR_INVALID_WINDOW_HANDLE},
  };
  for (const Case& c : cases) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(CreateWindowExA(0, c.className, "x", c.style, 0, 0, 10, 10, c.parent, nullptr,
                              nullptr, nullptr),
              nullptr)
        << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

TEST_F(Win32Windows, CreateAnsweredMinusOneDestroysTheWindow) {
  HWND made = nullptr;
  SetHook([&](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    made = w;
    if (message == WM_CREATE) return LRESULT(-1);
    return std::nullopt;
  });
  EXPECT_EQ(MakeWindow(), nullptr);
  ASSERT_NE(made, nullptr);
  // The window ends with WM_NCDESTROY (whether WM_DESTROY comes first is the system's choice).
  const std::vector<UINT> seen = MessagesOf(made, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_NCDESTROY});
  EXPECT_EQ(seen, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_NCDESTROY}));
  EXPECT_FALSE(IsWindow(made));
}

TEST_F(Win32Windows, NcCreateAnsweredFalseFailsWithoutCreate) {
  HWND made = nullptr;
  SetHook([&](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    made = w;
    if (message == WM_NCCREATE) return LRESULT(FALSE);
    return std::nullopt;
  });
  EXPECT_EQ(MakeWindow(), nullptr);
  EXPECT_EQ(MessagesOf(made, {WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}),
            (std::vector<UINT>{WM_NCCREATE, WM_NCDESTROY}));
  EXPECT_FALSE(IsWindow(made));
}

// The stand-in's own promise: the system may hand a destroyed window's handle out again.
TEST_F(Win32Windows, HandlesAreNeverReused) {
  std::set<HWND> seen;
  for (int i = 0; i < 50; ++i) {
    HWND w = MakeWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(seen.insert(w).second);
    EXPECT_TRUE(DestroyWindow(w));
  }
}

TEST_F(Win32Windows, ADestroyedHandleFailsAtOnce) {
  HWND gone = MakeWindow();
  ASSERT_NE(gone, nullptr);
  EXPECT_TRUE(IsWindow(gone));
  EXPECT_TRUE(DestroyWindow(gone));
  EXPECT_FALSE(IsWindow(gone));
  SetLastError(0);
  EXPECT_EQ(GetWindowLongPtrA(gone, GWL_STYLE), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(SendMessageA(gone, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_FALSE(SetPropA(gone, "p", reinterpret_cast<HANDLE>(1)));
  RECT r{111, 222, 333, 444};
  EXPECT_FALSE(GetWindowRect(gone, &r));
  EXPECT_EQ(r.left, 111);  // untouched
  EXPECT_FALSE(DestroyWindow(gone));
}

TEST_F(Win32Windows, DestroyBadHandles) {
  EXPECT_FALSE(DestroyWindow(nullptr));
  SetLastError(0);
  EXPECT_FALSE(DestroyWindow(GetDesktopWindow()));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(IsWindow(nullptr));
}

// The stand-in's own answer: a value that names no window of its table is refused with
// ERROR_INVALID_WINDOW_HANDLE (on Windows a made-up value may name some window of the system).
TEST_F(Win32Windows, MadeUpHandlesAreNoWindows) {
  for (HWND bad : {HWND(nullptr), reinterpret_cast<HWND>(0x12345678)}) {
    SetLastError(0);
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_FALSE(IsWindow(bad));
  }
  SetLastError(0);
  EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x12345678), 1, 10, nullptr), 0u);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  HWND gone = MakeWindow();
  DestroyWindow(gone);
  SetLastError(0);
  EXPECT_FALSE(KillTimer(gone, 1));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Win32Windows, DestroyOrderParentFirstThenChildrenThenNcDestroyChildrenFirst) {
  HWND parent = MakeWindow();
  HWND first = MakeChild(parent, 0, 0, 10, 10);
  HWND second = MakeChild(parent, 0, 0, 10, 10);
  SetPropA(parent, "kept", reinterpret_cast<HANDLE>(7));
  bool childrenAlive = false;
  HANDLE propDuringDestroy = nullptr;
  SetHook([&](HWND w, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (w == parent && message == WM_DESTROY) {
      childrenAlive = IsWindow(first) && IsWindow(second);
      propDuringDestroy = GetPropA(parent, "kept");
    }
    return std::nullopt;
  });
  Log().clear();
  EXPECT_TRUE(DestroyWindow(parent));
  const std::vector<std::pair<HWND, UINT>> order = Sequence({WM_DESTROY, WM_NCDESTROY});
  // Children are visited from the top of the Z order, where the first one made is.
  const std::vector<std::pair<HWND, UINT>> expected = {
      {parent, WM_DESTROY},  {first, WM_DESTROY},    {second, WM_DESTROY},
      {first, WM_NCDESTROY}, {second, WM_NCDESTROY}, {parent, WM_NCDESTROY}};
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(childrenAlive);
  EXPECT_EQ(propDuringDestroy, reinterpret_cast<HANDLE>(7));
  EXPECT_FALSE(IsWindow(parent));
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(second));
}

TEST_F(Win32Windows, DestroyFromTheWindowsOwnProcedure) {
  HWND w = MakeWindow();
  int destroys = 0;
  SetHook([&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER) {
      DestroyWindow(self);
      return LRESULT(42);
    }
    if (message == WM_DESTROY) ++destroys;
    return std::nullopt;
  });
  EXPECT_EQ(SendMessageA(w, WM_USER, 0, 0), 42);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(destroys, 1);
}

// The stand-in's own guard: asked again while on its way, a window's destruction does nothing
// more (the system goes through it again, WM_DESTROY and all).
TEST_F(Win32Windows, DestroyingAgainDuringWmDestroyDoesNothingMore) {
  HWND w = MakeWindow();
  int destroys = 0;
  SetHook([&](HWND self, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) {
      ++destroys;
      EXPECT_TRUE(DestroyWindow(self));
    }
    return std::nullopt;
  });
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(destroys, 1);
}

TEST_F(Win32Windows, OwnedWindowsGoWithTheirOwner) {
  HWND owner = MakeWindow();
  HWND child = MakeChild(owner, 0, 0, 5, 5);
  HWND popup = MakeWindow(WS_POPUP);
  DestroyWindow(popup);
  HWND ownedPopup =
      CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 5, 5, child, nullptr, nullptr, nullptr);
  HWND ownedOverlapped =
      CreateWindowExA(0, kClass, "", WS_OVERLAPPED, 0, 0, 5, 5, owner, nullptr, nullptr, nullptr);
  // The owner is the top-level window of the window given as parent.
  EXPECT_EQ(GetWindow(ownedPopup, GW_OWNER), owner);
  EXPECT_EQ(GetParent(ownedPopup), owner);  // a popup reports its owner as its parent
  EXPECT_EQ(GetParent(ownedOverlapped), nullptr);
  EXPECT_EQ(GetWindow(ownedOverlapped, GW_OWNER), owner);
  Log().clear();
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(ownedPopup));
  EXPECT_FALSE(IsWindow(ownedOverlapped));
  // Owned windows go first.
  const std::vector<std::pair<HWND, UINT>> destroyed = Sequence({WM_DESTROY});
  ASSERT_FALSE(destroyed.empty());
  EXPECT_NE(destroyed.front().first, owner);
}

TEST_F(Win32Windows, GetParentOfChildrenAndTopLevels) {
  HWND top = MakeWindow();
  HWND child = MakeChild(top, 0, 0, 5, 5);
  HWND grandchild = MakeChild(child, 0, 0, 2, 2);
  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetParent(grandchild), child);
  EXPECT_EQ(GetParent(top), nullptr);
  SetLastError(0);
  EXPECT_EQ(GetParent(nullptr), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  // A child given the desktop as parent would be a top-level child: the desktop parent is
  // taken as none.
  HWND onDesktop = CreateWindowExA(0, kClass, "", WS_POPUP, 0, 0, 5, 5, GetDesktopWindow(), nullptr,
                                   nullptr, nullptr);
  EXPECT_EQ(GetParent(onDesktop), nullptr);
  EXPECT_EQ(GetWindow(onDesktop, GW_OWNER), nullptr);
}

// A new child is added at the bottom: the first child made is at the top of the Z order and
// GW_HWNDNEXT walks the others in the order they were made.
TEST_F(Win32Windows, GetWindowWalksTheZOrderFirstChildOnTop) {
  HWND parent = MakeWindow();
  HWND a = MakeChild(parent, 0, 0, 5, 5);
  HWND b = MakeChild(parent, 0, 0, 5, 5);
  HWND c = MakeChild(parent, 0, 0, 5, 5);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  EXPECT_EQ(GetWindow(c, GW_HWNDPREV), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDPREV), nullptr);
  EXPECT_EQ(GetWindow(b, GW_HWNDFIRST), a);
  EXPECT_EQ(GetWindow(b, GW_HWNDLAST), c);
  EXPECT_EQ(GetWindow(a, GW_CHILD), nullptr);

  struct Move {
    HWND window;
    HWND after;
    std::vector<HWND> order;
  };
  const Move moves[] = {
      {c, HWND_TOP, {c, a, b}}, {c, HWND_BOTTOM, {a, b, c}},  {a, b, {b, a, c}},  // just below b
      {c, b, {b, c, a}},        {a, HWND_TOPMOST, {a, b, c}},  // for a child the same as HWND_TOP
  };
  for (const Move& m : moves) {
    EXPECT_TRUE(SetWindowPos(m.window, m.after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(ChildrenOf(parent), m.order);
  }
  // SWP_NOZORDER leaves the order alone whatever insertAfter says.
  SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(GetWindow(parent, GW_CHILD), a);
  DestroyWindow(b);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
}

TEST_F(Win32Windows, ANewChildGoesBelowItsSiblingsWhereverTheyWereMoved) {
  HWND parent = MakeWindow();
  HWND a = MakeChild(parent, 0, 0, 5, 5);
  HWND b = MakeChild(parent, 0, 0, 5, 5);
  SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  HWND c = MakeChild(parent, 0, 0, 5, 5);
  EXPECT_EQ(ChildrenOf(parent), (std::vector<HWND>{b, a, c}));
  // Hidden or not, a new child is at the bottom; a grandchild too, among its own siblings.
  HWND hidden = MakeChild(parent, 0, 0, 5, 5, 0);
  HWND inner1 = MakeChild(a, 0, 0, 2, 2);
  HWND inner2 = MakeChild(a, 0, 0, 2, 2);
  EXPECT_EQ(ChildrenOf(parent), (std::vector<HWND>{b, a, c, hidden}));
  EXPECT_EQ(ChildrenOf(a), (std::vector<HWND>{inner1, inner2}));
}

TEST_F(Win32Windows, GetWindowBadArguments) {
  HWND w = MakeWindow();
  EXPECT_EQ(GetWindow(w, 7), nullptr);
  SetLastError(0);
  EXPECT_EQ(GetWindow(nullptr, GW_CHILD), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(Win32Windows, TheDesktopHoldsTheTopLevelWindowsTopmostBandFirst) {
  HWND desktop = GetDesktopWindow();
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(GetDesktopWindow(), desktop);
  EXPECT_TRUE(IsWindow(desktop));
  EXPECT_TRUE(IsWindowVisible(desktop));
  RECT r{};
  EXPECT_TRUE(GetWindowRect(desktop, &r));
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYSCREEN));
  HWND onTop = MakeWindow(WS_POPUP, WS_EX_TOPMOST);
  HWND older = MakeWindow();
  HWND newer = MakeWindow();
  // The oldest, but in the topmost band; then the newest first.
  EXPECT_EQ(DesktopOrderOf({onTop, older, newer}), (std::vector<HWND>{onTop, newer, older}));
  EXPECT_EQ(GetParent(newer), nullptr);
}

}  // namespace
}  // namespace win32test
