// WaitWithEvents: a busy wait on the tick count during which pending window messages keep being
// handled (twice before each check of the time, twice after it); it never sleeps. A quit request
// met on the way ends the wait and is left for the message loop.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

namespace runtime {

void WaitWithEvents(int milliseconds) {
  if (milliseconds <= 0) return;
  internal::Win32Loop& loop = internal::TheWin32Loop();
  const DWORD start = GetTickCount();
  const auto limit = static_cast<DWORD>(milliseconds);
  for (;;) {
    if (!loop.ProcessPending() || !loop.ProcessPending()) return;
    // Unsigned difference: right across the tick count's wrap.
    if (GetTickCount() - start > limit) return;
    if (!loop.ProcessPending() || !loop.ProcessPending()) return;
  }
}

}  // namespace runtime
