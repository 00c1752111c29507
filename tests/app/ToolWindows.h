#pragma once
// What the application shell's tests ask of the system beside the tool's own interfaces: the
// tool's top-level windows, actions run later from the message loop, and what a layered window
// shows. One implementation per system (ToolWindows.cpp over the Linux stand-in and Qt,
// windows/ToolWindows.cpp over the system's own functions), picked by the build; no system or Qt
// header is included, so the GBK-compiled test sources can use it. Nothing here fails a test by
// itself: a query that cannot be answered gives an empty list or false.

#include <functional>
#include <vector>

#include "platform/bytes/ByteBlock.h"
#include "platform/win32/Types.h"

namespace app::test {

// Every top-level window of the tool that is on the screen, in no particular order.
std::vector<win32::HWND> ToolWindows();

// Runs `action` once, from the running message loop, after `milliseconds` of it.
void RunLater(std::function<void()> action, int milliseconds);

// After `milliseconds` of the running message loop, sends every tool window but `keep` a close
// request, as its close box would.
void CloseOtherWindowsLater(win32::HWND keep, int milliseconds);

// Whether the layered window shows exactly this PNG, premultiplied, at its place: the picture it
// was last given, read back as the system holds it. Where the system keeps only what the screen
// shows, the picture is compared as it shows over the test desktop's black backdrop.
bool ShowsPicture(win32::HWND window, bytes::ByteBlockView png);

// Whether the layered window, once it has painted its client area as any window does, still
// shows its picture and nothing of its own background.
bool OwnPaintingStaysHidden(win32::HWND window);

}  // namespace app::test
