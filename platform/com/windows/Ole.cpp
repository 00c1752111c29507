// OLE initialisation, the system's own (ole32).
#include "platform/com/windows/Native.h"

namespace com {

HRESULT OleInitialize(void* reserved) {
  return ::OleInitialize(reserved);
}

void OleUninitialize() {
  ::OleUninitialize();
}

}  // namespace com
