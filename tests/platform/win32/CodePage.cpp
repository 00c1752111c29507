// MultiByteToWideChar and WideCharToMultiByte for code page 936 (GBK) and UTF-8, named by
// number as the tool names it (what CP_ACP is depends on the system).
#include <cstring>
#include <string>

#include "platform/win32/CodePage.h"
#include "platform/win32/Kernel.h"

#include <gtest/gtest.h>

namespace win32test {
namespace {

using namespace win32;

using WideString = std::basic_string<WCHAR>;

// UTF-16 text as the units the W functions take (WCHAR is wchar_t on Windows).
WideString Wide(std::u16string_view units) {
  // Copies unit by unit, so each UTF-16 code unit keeps its value whatever WCHAR's underlying type
  // is.
  return WideString(units.begin(), units.end());
}

std::u16string Units(const WideString& wide) {
  return std::u16string(wide.begin(), wide.end());
}

// Uses the usual two calls: the first, with a null buffer and size 0, returns the number of units
// needed, and the second fills exactly that many. When the first call returns 0, because the input
// is refused or invalid, the result is empty and the second call is skipped.
std::u16string Decode(std::string_view bytes, UINT page = CP_GBK, DWORD flags = 0) {
  const int n = MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), nullptr, 0);
  WideString out(std::size_t(n), WCHAR(0));
  if (n > 0) {
    EXPECT_EQ(MultiByteToWideChar(page, flags, bytes.data(), int(bytes.size()), out.data(), n), n);
  }
  return Units(out);
}

// Same two-call pattern for encoding. The default character and the used flag go to both calls, so
// *used ends up as the second call left it.
std::string Encode(std::u16string_view text, UINT page = CP_GBK, BOOL* used = nullptr,
                   LPCSTR fallback = nullptr) {
  const WideString units = Wide(text);
  const int n =
      WideCharToMultiByte(page, 0, units.data(), int(units.size()), nullptr, 0, fallback, used);
  std::string out(std::size_t(n), '\0');
  if (n > 0) {
    EXPECT_EQ(WideCharToMultiByte(page, 0, units.data(), int(units.size()), out.data(), n, fallback,
                                  used),
              n);
  }
  return out;
}

TEST(Win32CodePage, GbkDecoding) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string units;
  };
  const Case cases[] = {
      {"ascii", "SampleFile", u"SampleFile"},
      {"two characters", "\xC4\xE3\xBA\xC3", u"你好"},
      {"mixed", "\xD0\xC2SampleFile.txt", u"新SampleFile.txt"},
      {"euro at 0x80", "\x80", u"\u20AC"},
      {"middle dot as Windows maps it", "\xA1\xA4", u"\u00B7"},
      {"em dash as Windows maps it", "\xA1\xAA", u"\u2014"},
      {"zero inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.units) << c.what;
}

// The stand-in's own answer for bytes that start no character: one U+FFFD each, and decoding goes
// on (the system has its own replacement characters); and its system code page is GBK.
TEST(Win32CodePage, InvalidGbkBytesDecodeToReplacementCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u16string units;
  };
  const Case cases[] = {
      {"0xFF", "\xFF", u"\uFFFD"},
      {"lead byte with a bad trail byte", "\x81\x20", u"\uFFFD "},
      {"lead byte at the end", "a\x81", u"a\uFFFD"},
      {"two bad bytes", "\xFF\xFF", u"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.units) << c.what;
  // CP_ACP is asked for here and decodes these bytes as GBK.
  EXPECT_EQ(Decode("\xC4\xE3", CP_ACP), u"你");
}

TEST(Win32CodePage, MinusOneLengthIncludesTheZero) {
  WCHAR out[8];
  std::memset(out, 0xbe, sizeof out);
  // With -1 the terminating zero is counted: "ab" gives 'a', 'b' and 0, three units.
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, 0, "ab", -1, nullptr, 0), 3);
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, 0, "ab", -1, out, 8), 3);
  EXPECT_EQ(out[0], WCHAR('a'));
  EXPECT_EQ(out[2], WCHAR(0));
  EXPECT_EQ(out[3], WCHAR(0xbebe));  // nothing more written
  // An empty string with -1 still yields the one terminating unit.
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, 0, "", -1, out, 8), 1);
  // One GBK character takes two bytes, and the terminator adds a third.
  EXPECT_EQ(
      WideCharToMultiByte(CP_GBK, 0, Wide(u"\u4F60").c_str(), -1, nullptr, 0, nullptr, nullptr), 3);
}

TEST(Win32CodePage, ABufferTooSmallFails) {
  WCHAR out[2];
  SetLastError(0);
  // "abc" needs three units but the buffer holds two. The whole call fails and returns 0; it does
  // not convert only as much as fits.
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, 0, "abc", 3, out, 2), 0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
  char bytes[3];
  SetLastError(0);
  // The two characters need four bytes against a buffer of three.
  EXPECT_EQ(WideCharToMultiByte(CP_GBK, 0, Wide(u"你好").c_str(), 2, bytes, 3, nullptr, nullptr),
            0);
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(Win32CodePage, BadArguments) {
  WCHAR out[4];
  struct Case {
    const char* what;
    UINT page;
    DWORD flags;
    const char* text;
    int length;
    WCHAR* out;
    int size;
    DWORD error;
  };
  const Case cases[] = {
      {"null text", CP_GBK, 0, nullptr, 3, out, 4, ERROR_INVALID_PARAMETER},
      {"zero length", CP_GBK, 0, "a", 0, out, 4, ERROR_INVALID_PARAMETER},
      {"negative size", CP_GBK, 0, "a", 1, out, -1, ERROR_INVALID_PARAMETER},
      {"null buffer with a size", CP_GBK, 0, "a", 1, nullptr, 4, ERROR_INVALID_PARAMETER},
      {"unknown code page", 1234, 0, "a", 1, out, 4, ERROR_INVALID_PARAMETER},
      {"unknown flag", CP_GBK, 0x100, "a", 1, out, 4, ERROR_INVALID_FLAGS},
  };
  for (const Case& c : cases) {
    // Seeds the last error with a value no case expects, so each expected code proves the call set
    // it.
    SetLastError(0xdeadbeef);
    const int n = MultiByteToWideChar(c.page, c.flags, c.text, c.length, c.out, c.size);
    const DWORD error = GetLastError();
    EXPECT_EQ(n, 0) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  char bytes[4];
  const WideString a = Wide(u"a");
  // The wide direction refuses a null input and a zero length as well. Only the flags case below
  // also checks the error code.
  EXPECT_EQ(WideCharToMultiByte(CP_GBK, 0, nullptr, 1, bytes, 4, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_GBK, 0, a.c_str(), 0, bytes, 4, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_GBK, 0x1, a.c_str(), 1, bytes, 4, nullptr, nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
}

// UTF-8 takes no flag but MB_ERR_INVALID_CHARS, and has no default character.
TEST(Win32CodePage, Utf8TakesNoFlagsAndNoDefaultCharacter) {
  WCHAR out[4];
  SetLastError(0);
  // MB_PRECOMPOSED is refused with UTF-8, while GBK would accept it.
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, out, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
  BOOL used = FALSE;
  char bytes[4];
  const WideString a = Wide(u"a");
  SetLastError(0);
  // Passing an address for the used flag is already enough for UTF-8 to refuse the call.
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, a.c_str(), 1, bytes, 4, nullptr, &used), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  SetLastError(0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, a.c_str(), 1, bytes, 4, "?", nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// The stand-in's own refusal of a length below -1 (the system reads any negative length as -1).
TEST(Win32CodePage, LengthsBelowMinusOneAreRefused) {
  WCHAR out[4];
  SetLastError(0);
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, 0, "a", -2, out, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST(Win32CodePage, StrictDecodingFailsOnInvalidBytes) {
  WCHAR out[4];
  SetLastError(0);
  // One invalid byte fails the whole call under MB_ERR_INVALID_CHARS, even though "a" alone would
  // convert.
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, MB_ERR_INVALID_CHARS, "a\xFF", 2, out, 4), 0);
  EXPECT_EQ(GetLastError(), ERROR_NO_UNICODE_TRANSLATION);
  // A valid double-byte pair converts strictly into one unit.
  EXPECT_EQ(MultiByteToWideChar(CP_GBK, MB_ERR_INVALID_CHARS, "\xC4\xE3", 2, out, 4), 1);
}

TEST(Win32CodePage, GbkEncoding) {
  EXPECT_EQ(Encode(u"你好"), "\xC4\xE3\xBA\xC3");
  EXPECT_EQ(Encode(u"新SampleFile.txt"), "\xD0\xC2SampleFile.txt");
  EXPECT_EQ(Encode(u"\u20AC"), "\x80");
  // Seeded with a nonzero value, so FALSE proves the call wrote the flag.
  BOOL used = 0xdeadbeef;
  EXPECT_EQ(Encode(u"ab", CP_GBK, &used), "ab");
  EXPECT_EQ(used, FALSE);
  // What GBK cannot hold becomes the default character, and the call says so (one for a
  // character beyond 0xFFFF in the stand-in, one for each of its two units in the system).
  const std::string emoji = Encode(u"a\U0001F600b", CP_GBK, &used);
  EXPECT_TRUE(emoji == "a?b" || emoji == "a??b") << emoji;
  EXPECT_EQ(used, TRUE);
  // A caller-given default character replaces the unmappable one and is written in its place.
  EXPECT_EQ(Encode(u"\u0E01", CP_GBK, &used, "*"), "*");                // a Thai letter
  EXPECT_EQ(Encode(u"x\xD800y", CP_GBK, &used), "x?y");                 // an unpaired surrogate
  // A two-byte default is written whole, both of its bytes.
  EXPECT_EQ(Encode(u"\u0E01", CP_GBK, &used, "\xA1\xA1"), "\xA1\xA1");  // double-byte default
}

TEST(Win32CodePage, EveryGbkCharacterGoesRoundTrip) {
  int characters = 0;
  // Lead bytes 0x81 to 0xFE (126) and trail bytes 0x40 to 0xFE without 0x7F (190) give 23940 pairs
  // to try.
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes{char(lead), char(trail)};
      const std::u16string units = Decode(bytes);
      // Pairs that decode to a replacement character, or to more than one unit, are not single GBK
      // characters and are skipped.
      if (units == u"\uFFFD" || units.size() != 1) continue;
      ++characters;
      // ASSERT stops at the first mismatch, so a bad table reports one failure and not thousands.
      ASSERT_EQ(Encode(units), bytes) << lead << " " << trail;
    }
  }
  EXPECT_GT(characters, 21000);  // GBK has 21886 double-byte characters
}

TEST(Win32CodePage, Utf8) {
  EXPECT_EQ(Decode("\xE4\xBD\xA0", CP_UTF8), u"你");
  EXPECT_EQ(Decode("\xF0\x9F\x98\x80", CP_UTF8), u"\U0001F600");
  // Each byte of the overlong form becomes its own U+FFFD, and decoding resumes at "z".
  EXPECT_EQ(Decode("a\xC0\x80z", CP_UTF8), u"a\uFFFD\uFFFDz");  // an overlong form
  EXPECT_EQ(Encode(u"\U0001F600", CP_UTF8), "\xF0\x9F\x98\x80");
  // An unpaired low surrogate does not fail the UTF-8 call; it is written as the three bytes
  // shown.
  EXPECT_EQ(Encode(u"\xDC00", CP_UTF8), "\xEF\xBF\xBD");
  EXPECT_EQ(Encode(u"\u65B0", CP_UTF8), "\xE6\x96\xB0");
}

}  // namespace
}  // namespace win32test
