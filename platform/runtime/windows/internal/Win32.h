#pragma once
// The system's headers for the runtime's Win32 backend. The runtime's own headers come first:
// the system's macros (TRUE, RGB, LOWORD...) would otherwise rewrite the win32:: names they
// declare. Every file of the backend includes this one before any system header.

#include "platform/runtime/Window.h"
#include "platform/win32/Types.h"

#include <windows.h>
// The system headers below need <windows.h> first.
#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
