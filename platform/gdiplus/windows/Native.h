#pragma once
// What the GDI+ forwarders share: the system's GDI+ declarations after ours, the conversion of
// handles (H) and of the status the system returns. Included by the forwarder files only.

#include "platform/gdiplus/Gdiplus.h"
#include "platform/win32/windows/SameBits.h"

// Ours first: the system's headers make macros of names ours declare (TRUE, PixelFormat*...).
#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

namespace gdiplus::native {

using win32::native::H;
namespace Flat = Gdiplus::DllExports;

static_assert(sizeof(GpStatus) == sizeof(Gdiplus::Status));
static_assert(sizeof(Unit) == sizeof(Gdiplus::Unit));
static_assert(sizeof(StringAlignment) == sizeof(Gdiplus::StringAlignment));

inline GpStatus S(Gdiplus::Status status) {
  return static_cast<GpStatus>(status);
}

}  // namespace gdiplus::native
