// IStream over global memory, the system's own (ole32). The stream handed out is the system's
// object; the kit calls it through com::IStream, whose vtable is the system's IStream's.
#include "platform/com/windows/Native.h"

#include <type_traits>

namespace com {

using native::H;

// Both interfaces are a vtable pointer and nothing else, with no virtual destructor on either side,
// so a system stream is one of ours as it stands. The order of the methods is the published one in
// both; the calls themselves are checked under Wine.
static_assert(std::is_abstract_v<IStream> && std::is_polymorphic_v<IStream>);
static_assert(!std::has_virtual_destructor_v<IStream>);
static_assert(!std::has_virtual_destructor_v<::IStream>);
PLATFORM_SAME_SHAPE(IUnknown, ::IUnknown);
PLATFORM_SAME_SHAPE(ISequentialStream, ::ISequentialStream);
PLATFORM_SAME_SHAPE(IStream, ::IStream);
// The values the methods take and give.
static_assert(sizeof(HRESULT) == sizeof(::HRESULT) && sizeof(ULONG) == sizeof(::ULONG));
PLATFORM_SAME_SHAPE(LARGE_INTEGER, ::LARGE_INTEGER);
PLATFORM_SAME_FIELD(LARGE_INTEGER, ::LARGE_INTEGER, QuadPart);
PLATFORM_SAME_SHAPE(ULARGE_INTEGER, ::ULARGE_INTEGER);
PLATFORM_SAME_FIELD(ULARGE_INTEGER, ::ULARGE_INTEGER, QuadPart);
PLATFORM_SAME_SHAPE(FILETIME, ::FILETIME);
PLATFORM_SAME_FIELD(FILETIME, ::FILETIME, dwLowDateTime);
PLATFORM_SAME_FIELD(FILETIME, ::FILETIME, dwHighDateTime);
PLATFORM_SAME_SHAPE(STATSTG, ::STATSTG);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, pwcsName);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, type);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, cbSize);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, mtime);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, ctime);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, atime);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, grfMode);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, grfLocksSupported);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, clsid);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, grfStateBits);
PLATFORM_SAME_FIELD(STATSTG, ::STATSTG, reserved);

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, IStream** stream) {
  return ::CreateStreamOnHGlobal(H(memory), deleteOnRelease, H(stream));
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* memory) {
  return ::GetHGlobalFromStream(H(stream), H(memory));
}

}  // namespace com
