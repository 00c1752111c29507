#pragma once
// What the COM forwarders share: the system's COM declarations after ours and the conversion of
// handles and interface pointers (H). Included by the forwarder files only.

#include "platform/com/Com.h"
#include "platform/win32/windows/SameBits.h"

// Ours first: the system's headers make macros of names ours declare (S_OK, SUCCEEDED...).
#include <windows.h>

#include <objbase.h>
#include <objidl.h>
#include <ole2.h>

namespace com::native {

using win32::native::H;

}  // namespace com::native
