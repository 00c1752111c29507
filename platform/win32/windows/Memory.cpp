// Global memory, the system's own (kernel32).
#include "platform/win32/Memory.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// The memory handle is converted to ours, and a failed allocation comes back as null.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  return H(::GlobalAlloc(flags, bytes));
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags) {
  return H(::GlobalReAlloc(H(memory), bytes, flags));
}

// The pointer is a plain LPVOID and needs no H. Each GlobalLock wants its GlobalUnlock.
LPVOID GlobalLock(HGLOBAL memory) {
  return ::GlobalLock(H(memory));
}

BOOL GlobalUnlock(HGLOBAL memory) {
  return ::GlobalUnlock(H(memory));
}

SIZE_T GlobalSize(HGLOBAL memory) {
  return ::GlobalSize(H(memory));
}

// The call returns null on success and the handle on failure.
HGLOBAL GlobalFree(HGLOBAL memory) {
  return H(::GlobalFree(H(memory)));
}

}  // namespace win32
