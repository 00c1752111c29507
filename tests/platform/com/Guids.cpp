// GUID texts and the interface identifiers.

#include <cstring>
#include <initializer_list>

#include <gtest/gtest.h>

#include "platform/com/Com.h"
#include "tests/support/WideText.h"

namespace {

using namespace com;
using namespace wide_text;

constexpr GUID kTime = {
    0x6AEDBD6D, 0x3FB5, 0x418A, {0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72}};

GUID Marker() {
  GUID g;
  std::memset(&g, 0xEE, sizeof g);
  return g;
}

TEST(CLSIDFromString, ParsesTheBracedFormInAnyCase) {
  for (const WCHAR* text :
       {u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}"_w, u"{6aedbd6d-3fb5-418a-83a6-7f45229dc872}"_w,
        u"{6aEdBd6D-3Fb5-418a-83A6-7f45229Dc872}"_w}) {
    GUID g = Marker();
    EXPECT_EQ(CLSIDFromString(text, &g), S_OK);
    EXPECT_EQ(g, kTime);
  }
}

TEST(CLSIDFromString, ExtremeValues) {
  GUID g = Marker();
  ASSERT_EQ(CLSIDFromString(u"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"_w, &g), S_OK);
  EXPECT_EQ(g.Data1, 0xFFFFFFFFu);
  EXPECT_EQ(g.Data2, 0xFFFF);
  EXPECT_EQ(g.Data4[7], 0xFF);
  ASSERT_EQ(CLSIDFromString(u"{00000000-0000-0000-0000-000000000000}"_w, &g), S_OK);
  EXPECT_EQ(g, GUID{});
}

// A text that is not a braced GUID would be a ProgID; with no class registry it names nothing.
// (What the CLSID holds then is not promised: the stand-in leaves it, the system may not.)
TEST(CLSIDFromString, RefusesOtherTexts) {
  for (const WCHAR* text : {
           u""_w,
           u"6AEDBD6D-3FB5-418A-83A6-7F45229DC872"_w,     // no braces
           u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872"_w,    // no closing brace
           u"6AEDBD6D-3FB5-418A-83A6-7F45229DC872}"_w,    // no opening brace
           u"(6AEDBD6D-3FB5-418A-83A6-7F45229DC872)"_w,   // other brackets
           u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}x"_w,  // something after it
           u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC87}"_w,    // a digit short
           u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC8721}"_w,  // a digit too many
           u"{6AEDBD6G-3FB5-418A-83A6-7F45229DC872}"_w,   // not hex
           u"{6AEDBD6D-3FB5-418A-83A67F45229DC872-}"_w,   // a dash in the wrong place
           u"{6AEDBD6D 3FB5 418A 83A6 7F45229DC872}"_w,   // no dashes
           u"{ 6AEDBD6D-3FB5-418A-83A6-7F45229DC872}"_w,  // a space
           u"Some.ProgId"_w,
       }) {
    SCOPED_TRACE(testing::Message() << "text length " << std::char_traits<WCHAR>::length(text));
    GUID g = Marker();
    EXPECT_EQ(CLSIDFromString(text, &g), CO_E_CLASSSTRING);
  }
}

TEST(CLSIDFromString, NullArguments) {
  EXPECT_EQ(CLSIDFromString(u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}"_w, nullptr), E_INVALIDARG);
  // Surprising but documented by the system's behaviour: a null text is the null CLSID.
  GUID g = Marker();
  EXPECT_EQ(CLSIDFromString(nullptr, &g), S_OK);
  EXPECT_EQ(g, GUID{});
}

TEST(InterfaceIds, HaveTheirPublishedValues) {
  GUID g{};
  ASSERT_EQ(CLSIDFromString(u"{00000000-0000-0000-C000-000000000046}"_w, &g), S_OK);
  EXPECT_EQ(IID_IUnknown, g);
  ASSERT_EQ(CLSIDFromString(u"{0000000C-0000-0000-C000-000000000046}"_w, &g), S_OK);
  EXPECT_EQ(IID_IStream, g);
  ASSERT_EQ(CLSIDFromString(u"{0C733A30-2A1C-11CE-ADE5-00AA0044773D}"_w, &g), S_OK);
  EXPECT_EQ(IID_ISequentialStream, g);
}

}  // namespace
