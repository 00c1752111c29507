#pragma once
// Ownership of a GDI+ object by type: a unique_ptr whose deleter is the object's own GDI+ delete
// function, so that a member or a local releases its object when it is replaced or goes out of
// scope. An empty owner deletes nothing; the delete function's status is not looked at.

#include <memory>

#include "platform/gdiplus/Gdiplus.h"

namespace uikit {

template <auto Delete>
struct GdiplusDelete {
  template <typename Object>
  void operator()(Object* object) const {
    Delete(object);
  }
};

template <typename Object, auto Delete>
using GdiplusOwner = std::unique_ptr<Object, GdiplusDelete<Delete>>;

using OwnedImage = GdiplusOwner<gdiplus::GpImage, &gdiplus::GdipDisposeImage>;
using OwnedFont = GdiplusOwner<gdiplus::GpFont, &gdiplus::GdipDeleteFont>;
using OwnedFontFamily = GdiplusOwner<gdiplus::GpFontFamily, &gdiplus::GdipDeleteFontFamily>;
using OwnedStringFormat = GdiplusOwner<gdiplus::GpStringFormat, &gdiplus::GdipDeleteStringFormat>;
using OwnedBrush = GdiplusOwner<gdiplus::GpBrush, &gdiplus::GdipDeleteBrush>;
using OwnedPen = GdiplusOwner<gdiplus::GpPen, &gdiplus::GdipDeletePen>;

// A solid brush or a one-pixel pen of `color` for one drawing step; empty when GDI+ cannot make
// it (drawing with an empty one fails with InvalidParameter and draws nothing).
OwnedBrush MakeSolidBrush(gdiplus::ARGB color);
OwnedPen MakeThinPen(gdiplus::ARGB color);

}  // namespace uikit
