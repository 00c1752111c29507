// The string format object: it owns its GDI+ string format until it is replaced.
#include "uikit/StringFormat.h"

#include <gtest/gtest.h>

#include <type_traits>

#include "tests/uikit/KitTestBasics.h"

namespace {

using namespace kit_test;

using TextResources = KitStarted;

// Copying is rejected at compile time, so two objects can never hold the same format.
static_assert(!std::is_copy_constructible_v<uikit::StringFormat>);

TEST_F(TextResources, StringFormatOwnsItsFormat) {
  uikit::StringFormat format;
  // Release on a format that was never created is expected to do nothing harmful.
  format.Release();
  format.Create(0x1004, 0);
  gdiplus::GpStringFormat* first = format.GetHandle();
  ASSERT_NE(first, nullptr);
  format.SetAlignments(gdiplus::StringAlignmentNear, gdiplus::StringAlignmentCenter);
  format.SetAlign(gdiplus::StringAlignmentFar);
  format.SetLineAlign(gdiplus::StringAlignmentNear);
  // Creating again replaces the first format and deletes it, so deleting `first` by hand below is
  // refused.
  format.Create(0, 0);
  EXPECT_NE(format.GetHandle(), first);
  EXPECT_EQ(gdiplus::GdipDeleteStringFormat(first), gdiplus::InvalidParameter);
  gdiplus::GpStringFormat* second = format.GetHandle();
  // Setting a null handle also deletes the format that was held.
  format.SetHandle(nullptr);
  EXPECT_EQ(format.GetHandle(), nullptr);
  EXPECT_EQ(gdiplus::GdipDeleteStringFormat(second), gdiplus::InvalidParameter);
}

}  // namespace
