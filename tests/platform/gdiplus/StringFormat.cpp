// String formats and their alignments.

#include "tests/platform/gdiplus/GdiplusTest.h"

namespace gdiplus {
namespace {

using test::kMarker;

// The fixture adds no members of its own, so each test here runs with only what test::GdiplusTest
// prepares and releases around it.
class StringFormatTest : public test::GdiplusTest {};

TEST_F(StringFormatTest, CreateSetAndDelete) {
  GpStringFormat* format = nullptr;
  // The two flags are joined with a bitwise OR and the language is 0; nothing below reads the
  // flags back, so only the Ok from creation is checked.
  ASSERT_EQ(
      GdipCreateStringFormat(StringFormatFlagsNoWrap | StringFormatFlagsNoFitBlackBox, 0, &format),
      Ok);
  // All three alignments go through both setters on the same format, so each value replaces the
  // one before it and every call must still answer Ok.
  for (StringAlignment align : {StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar}) {
    EXPECT_EQ(GdipSetStringFormatAlign(format, align), Ok);
    EXPECT_EQ(GdipSetStringFormatLineAlign(format, align), Ok);
  }
  EXPECT_EQ(GdipDeleteStringFormat(format), Ok);
}

TEST_F(StringFormatTest, RefusesNoFormat) {
  // Each call gets either a null out-pointer or a null format and must answer InvalidParameter
  // instead of dereferencing it.
  EXPECT_EQ(GdipCreateStringFormat(0, 0, nullptr), InvalidParameter);
  EXPECT_EQ(GdipSetStringFormatAlign(nullptr, StringAlignmentNear), InvalidParameter);
  EXPECT_EQ(GdipSetStringFormatLineAlign(nullptr, StringAlignmentNear), InvalidParameter);
  EXPECT_EQ(GdipDeleteStringFormat(nullptr), InvalidParameter);
}

// The stand-in's own refusals: alignments outside the enumeration, and deleted or made-up formats
// (GDI+ leaves them undefined; Wine 8 takes them or crashes).
TEST_F(StringFormatTest, RefusesBadAlignmentsAndHandles) {
  GpStringFormat* format = nullptr;
  ASSERT_EQ(GdipCreateStringFormat(0, 0, &format), Ok);
  // 3, -1 and 100 all fall outside the three alignments used in the test above, and both setters
  // must refuse each one.
  for (int align : {3, -1, 100}) {
    EXPECT_EQ(GdipSetStringFormatAlign(format, StringAlignment(align)), InvalidParameter);
    EXPECT_EQ(GdipSetStringFormatLineAlign(format, StringAlignment(align)), InvalidParameter);
  }
  // The deletion is not checked, because it only serves to turn `format` into a pointer to a
  // format that no longer exists for the calls that follow.
  GdipDeleteStringFormat(format);
  EXPECT_EQ(GdipDeleteStringFormat(format), InvalidParameter);
  EXPECT_EQ(GdipSetStringFormatAlign(format, StringAlignmentNear), InvalidParameter);
  // kMarker was never returned by any create call, so it must be refused in the same way as a
  // deleted format.
  EXPECT_EQ(GdipDeleteStringFormat(reinterpret_cast<GpStringFormat*>(kMarker)), InvalidParameter);
}

}  // namespace
}  // namespace gdiplus
