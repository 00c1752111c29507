// The interface identifiers, taken from the system's declarations, and GUID text parsing, the
// system's own (ole32).
#include "platform/com/windows/Native.h"

#include <bit>

namespace com {

using native::H;

PLATFORM_SAME_SHAPE(GUID, ::GUID);
PLATFORM_SAME_FIELD(GUID, ::GUID, Data1);
PLATFORM_SAME_FIELD(GUID, ::GUID, Data2);
PLATFORM_SAME_FIELD(GUID, ::GUID, Data3);
PLATFORM_SAME_FIELD(GUID, ::GUID, Data4);

// The identifiers the system's headers give each interface, at compile time.
constinit const IID IID_IUnknown = std::bit_cast<IID>(__uuidof(::IUnknown));
constinit const IID IID_ISequentialStream = std::bit_cast<IID>(__uuidof(::ISequentialStream));
constinit const IID IID_IStream = std::bit_cast<IID>(__uuidof(::IStream));

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
  return ::CLSIDFromString(text, H(clsid));
}

}  // namespace com
