// SetPropA, GetPropA, RemovePropA.
#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Properties = Win32Test;

// Property values are opaque pointer-sized handles, so the tests build them from plain integers to
// compare against.
HANDLE Value(ULONG_PTR v) {
  return reinterpret_cast<HANDLE>(v);
}

TEST_F(Win32Properties, SetGetRemove) {
  HWND w = MakeWindow();
  EXPECT_EQ(GetPropA(w, "PngControl_Type"), nullptr);  // absent reads as 0
  EXPECT_TRUE(SetPropA(w, "PngControl_Type", Value(3)));
  EXPECT_EQ(GetPropA(w, "PngControl_Type"), Value(3));
  EXPECT_TRUE(SetPropA(w, "PngControl_Type", Value(4)));  // replaced
  EXPECT_EQ(GetPropA(w, "PngControl_Type"), Value(4));
  // RemovePropA returns the value it removed, here the replacing 4; a second removal finds nothing
  // and returns null.
  EXPECT_EQ(RemovePropA(w, "PngControl_Type"), Value(4));
  EXPECT_EQ(GetPropA(w, "PngControl_Type"), nullptr);
  EXPECT_EQ(RemovePropA(w, "PngControl_Type"), nullptr);
}

TEST_F(Win32Properties, ValuesArePointerSized) {
  HWND w = MakeWindow();
  // Bits are set above the low 32, so on a 64-bit build any truncation of the stored handle would
  // show.
  const ULONG_PTR wide = 0x123456789ABCDEF0;
  SetPropA(w, "Vesta_Image", Value(wide));
  EXPECT_EQ(GetPropA(w, "Vesta_Image"), Value(wide));
}

TEST_F(Win32Properties, NamesIgnoreCase) {
  HWND w = MakeWindow();
  SetPropA(w, "VestaHitMove", Value(1));
  // Lookup ignores ASCII case, so all three spellings name one property.
  EXPECT_EQ(GetPropA(w, "vestahitmove"), Value(1));
  EXPECT_EQ(GetPropA(w, "VESTAHITMOVE"), Value(1));
}

// The stand-in's own leniency: any atom value names a property (the system takes only atoms made
// by GlobalAddAtom, which the tool never calls).
TEST_F(Win32Properties, AnyAtomIsAName) {
  HWND w = MakeWindow();
  // MAKEINTRESOURCEA carries a number in place of a string pointer; a different number, even one
  // higher, names no property.
  SetPropA(w, MAKEINTRESOURCEA(0xC123), Value(9));
  EXPECT_EQ(GetPropA(w, MAKEINTRESOURCEA(0xC123)), Value(9));
  EXPECT_EQ(GetPropA(w, MAKEINTRESOURCEA(0xC124)), nullptr);
}

TEST_F(Win32Properties, PropertiesBelongToOneWindow) {
  HWND a = MakeWindow();
  HWND b = MakeWindow();
  SetPropA(a, "p", Value(1));
  // Each window has its own table, so the same name on another window reads as absent.
  EXPECT_EQ(GetPropA(b, "p"), nullptr);
}

TEST_F(Win32Properties, AZeroValueIsStoredButReadsAsAbsent) {
  HWND w = MakeWindow();
  // The set succeeds, yet get and remove both return null, so a stored zero cannot be told apart
  // from no property.
  EXPECT_TRUE(SetPropA(w, "zero", nullptr));
  EXPECT_EQ(GetPropA(w, "zero"), nullptr);
  EXPECT_EQ(RemovePropA(w, "zero"), nullptr);
}

// The stand-in's own refusal of a property without a name (the system takes it as atom 0).
TEST_F(Win32Properties, ANullNameIsRefused) {
  HWND w = MakeWindow();
  // The error is cleared first, so the check below proves that this failing call set it.
  SetLastError(0);
  EXPECT_FALSE(SetPropA(w, nullptr, Value(1)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(GetPropA(w, nullptr), nullptr);
  EXPECT_EQ(RemovePropA(w, nullptr), nullptr);
}

TEST_F(Win32Properties, BadArguments) {
  HWND w = MakeWindow();
  SetPropA(w, "p", Value(1));
  // After destruction the handle is stale: a set fails with ERROR_INVALID_WINDOW_HANDLE, while get
  // and remove return null, as they do for a null window.
  DestroyWindow(w);
  SetLastError(0);
  EXPECT_FALSE(SetPropA(w, "p", Value(2)));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
  EXPECT_EQ(GetPropA(w, "p"), nullptr);
  EXPECT_EQ(RemovePropA(w, "p"), nullptr);
  EXPECT_EQ(GetPropA(nullptr, "p"), nullptr);
}

TEST_F(Win32Properties, ReadableUntilTheLastDestroyMessage) {
  HWND w = MakeWindow();
  SetPropA(w, "Vesta_Thread", Value(5));
  std::vector<HANDLE> seen;
  // The hook records the property during WM_DESTROY and WM_NCDESTROY and returns no result of its
  // own.
  SetHook([&](HWND self, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (m == WM_DESTROY || m == WM_NCDESTROY) seen.push_back(GetPropA(self, "Vesta_Thread"));
    return std::nullopt;
  });
  DestroyWindow(w);
  // Both entries are 5, so properties survive until WM_NCDESTROY, the last message a window gets.
  EXPECT_EQ(seen, (std::vector<HANDLE>{Value(5), Value(5)}));
}

}  // namespace
}  // namespace win32test
