// Code-page conversion, the system's own (kernel32).
#include "platform/win32/CodePage.h"
#include "platform/win32/windows/SameBits.h"

#include <windows.h>

namespace win32 {

using native::H;

// Our WCHAR buffers reach the system through H as pointers, so both character types must be the
// same size or every length counted in characters would be off.
static_assert(sizeof(WCHAR) == sizeof(::WCHAR));

// Lengths count characters on each side: a length of -1 makes the system read up to the
// terminating null and count it, and an outSize of 0 asks only for the size needed.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out,
                        int outSize) {
  return ::MultiByteToWideChar(codePage, flags, text, length, H(out), outSize);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, LPSTR out,
                        int outSize, LPCSTR defaultChar, BOOL* usedDefault) {
  return ::WideCharToMultiByte(codePage, flags, H(text), length, out, outSize, defaultChar,
                               usedDefault);
}

}  // namespace win32
