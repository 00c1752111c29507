// RegisterClassExA, GetClassInfoExA, UnregisterClassA, GetModuleHandleA, LoadCursorA.
#include <cstring>

#include "tests/platform/win32/Support.h"

namespace win32test {
namespace {

using Win32Classes = Win32Test;

// Forwards every message to DefWindowProcA. Its address is a recognisable lpfnWndProc that tests
// compare with what GetClassInfoExA and GetWindowLongPtrA(GWLP_WNDPROC) report.
LRESULT OtherProc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  return DefWindowProcA(w, m, wp, lp);
}

// Builds a class description with every field set to a distinct, checkable value, so a round trip
// through RegisterClassExA and GetClassInfoExA shows each field was kept. Failure cases start from
// it and change a single field.
WNDCLASSEXA Filled(const char* name) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = OtherProc;
  wc.cbClsExtra = 8;
  wc.cbWndExtra = 16;
  wc.hInstance = GetModuleHandleA(nullptr);
  // The icon handles are bare numbers; the tests only need them to come back unchanged.
  wc.hIcon = reinterpret_cast<HICON>(0x1234);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A system colour index plus one. With COLOR_BTNFACE this reads back as 16 in EveryFieldIsKept.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszMenuName = "TheMenu";
  wc.lpszClassName = name;
  wc.hIconSm = reinterpret_cast<HICON>(0x5678);
  return wc;
}

// Unregisters the named class from the executable's module when the scope ends, so a test that
// stops at a failed ASSERT still frees the name for later tests. It stores only the pointer, so
// the name must outlive the guard, as string literals do.
class ClassGuard {
 public:
  explicit ClassGuard(const char* name) : name_(name) {}
  ~ClassGuard() { UnregisterClassA(name_, GetModuleHandleA(nullptr)); }

 private:
  const char* name_;
};

TEST_F(Win32Classes, EveryFieldIsKept) {
  ClassGuard guard("KeepAll");
  // A writable buffer, so that overwriting it after registration shows whether the class kept the
  // text or only the pointer.
  char menu[] = "TheMenu";
  WNDCLASSEXA wc = Filled("KeepAll");
  wc.lpszMenuName = menu;
  const ATOM atom = RegisterClassExA(&wc);
  ASSERT_NE(atom, 0);
  std::strcpy(menu, "Changed");  // the class keeps its own copy

  WNDCLASSEXA out;
  // Every byte starts as 0xde, so any field GetClassInfoExA leaves unwritten shows up as a wrong
  // value.
  std::memset(&out, 0xde, sizeof out);
  out.cbSize = sizeof out;  // the caller's to fill
  // On success the call returns the class atom, so its BOOL must equal the ATOM that registration
  // gave.
  EXPECT_EQ(GetClassInfoExA(GetModuleHandleA(nullptr), "KeepAll", &out), BOOL(atom));
  EXPECT_EQ(out.cbSize, sizeof(WNDCLASSEXA));
  EXPECT_EQ(out.style, CS_HREDRAW | CS_VREDRAW);
  EXPECT_EQ(out.lpfnWndProc, OtherProc);
  EXPECT_EQ(out.cbClsExtra, 8);
  EXPECT_EQ(out.cbWndExtra, 16);
  EXPECT_EQ(out.hInstance, GetModuleHandleA(nullptr));
  EXPECT_EQ(out.hIcon, reinterpret_cast<HICON>(0x1234));
  EXPECT_EQ(out.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  // COLOR_BTNFACE is 15, so the brush Filled set as COLOR_BTNFACE + 1 reads back as 16.
  EXPECT_EQ(out.hbrBackground, reinterpret_cast<HBRUSH>(16));
  EXPECT_STREQ(out.lpszMenuName, "TheMenu");
  EXPECT_STREQ(out.lpszClassName, "KeepAll");
  EXPECT_EQ(out.hIconSm, reinterpret_cast<HICON>(0x5678));
}

TEST_F(Win32Classes, NullInstanceIsTheExecutablesModule) {
  ClassGuard guard("NullInstance");
  WNDCLASSEXA wc = Filled("NullInstance");
  // The class is asked for below under GetModuleHandleA(nullptr), so finding it there shows that a
  // null instance was registered as the executable's module.
  wc.hInstance = nullptr;
  ASSERT_NE(RegisterClassExA(&wc), 0);
  WNDCLASSEXA out{};
  out.cbSize = sizeof out;
  EXPECT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "NullInstance", &out));
  EXPECT_EQ(out.hInstance, GetModuleHandleA(nullptr));
}

TEST_F(Win32Classes, RegistrationFailures) {
  ClassGuard guard("Twice");
  WNDCLASSEXA good = Filled("Twice");
  // Registering "Twice" first is what makes the two name cases below collide.
  ASSERT_NE(RegisterClassExA(&good), 0);
  struct Case {
    const char* what;
    WNDCLASSEXA wc;
    DWORD error;
  };
  // Copies Filled("Bad") and applies one change, so each case differs from a good class in a
  // single field.
  auto with = [](auto change) {
    WNDCLASSEXA wc = Filled("Bad");
    change(wc);
    return wc;
  };
  const Case cases[] = {
      // 48 is the structure's size in a 32-bit process; this one is built for x86-64.
      {"32-bit size", with([](WNDCLASSEXA& wc) { wc.cbSize = 48; }), ERROR_INVALID_PARAMETER},
      {"zero size", with([](WNDCLASSEXA& wc) { wc.cbSize = 0; }), ERROR_INVALID_PARAMETER},
      {"same name", Filled("Twice"), ERROR_CLASS_ALREADY_EXISTS},
      {"same name in other case", Filled("tWICE"), ERROR_CLASS_ALREADY_EXISTS},
  };
  for (const Case& c : cases) {
    // Seeds the last error with a value no case expects, so the check below proves
    // RegisterClassExA set it.
    SetLastError(0xdeadbeef);
    EXPECT_EQ(RegisterClassExA(&c.wc), 0) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
}

// The stand-in's own refusals of classes it could not run (no procedure, no usable name, negative
// extra bytes) and of no structure at all; the system leaves these undefined.
TEST_F(Win32Classes, ClassesWithoutAProcedureOrANameAreRefused) {
  auto with = [](auto change) {
    WNDCLASSEXA wc = Filled("Bad");
    change(wc);
    return wc;
  };
  // 256 characters, long enough that the call refuses it as a class name.
  const std::string longName(256, 'n');
  const std::pair<const char*, WNDCLASSEXA> cases[] = {
      {"no procedure", with([](WNDCLASSEXA& wc) { wc.lpfnWndProc = nullptr; })},
      {"no name", with([](WNDCLASSEXA& wc) { wc.lpszClassName = nullptr; })},
      {"atom name", with([](WNDCLASSEXA& wc) { wc.lpszClassName = MAKEINTRESOURCEA(5); })},
      {"name too long", with([&](WNDCLASSEXA& wc) { wc.lpszClassName = longName.c_str(); })},
      {"negative class extra", with([](WNDCLASSEXA& wc) { wc.cbClsExtra = -1; })},
      {"negative window extra", with([](WNDCLASSEXA& wc) { wc.cbWndExtra = -4; })},
  };
  for (const auto& [what, wc] : cases) {
    SetLastError(0xdeadbeef);
    EXPECT_EQ(RegisterClassExA(&wc), 0) << what;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER) << what;
  }
  SetLastError(0xdeadbeef);
  // A null structure is refused with the same error as the malformed ones above.
  EXPECT_EQ(RegisterClassExA(nullptr), 0);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(Win32Classes, GetClassInfoFailuresLeaveTheStructureAlone) {
  WNDCLASSEXA out;
  std::memset(&out, 0xde, sizeof out);
  out.cbSize = sizeof out;
  SetLastError(0);
  EXPECT_FALSE(GetClassInfoExA(nullptr, "NoSuchClass", &out));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
  // Four 0xde bytes, just as memset left them, so the failed call wrote nothing into the
  // structure.
  EXPECT_EQ(out.style, 0xdededede);
}

// The stand-in's own answers for no name and no structure (the system leaves them undefined).
TEST_F(Win32Classes, GetClassInfoWithoutANameOrAStructureFails) {
  WNDCLASSEXA out{};
  out.cbSize = sizeof out;
  SetLastError(0);
  EXPECT_FALSE(GetClassInfoExA(nullptr, nullptr, &out));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // A known class name paired with no output structure still fails, so the refusal comes from the
  // missing structure and not from the name.
  EXPECT_FALSE(GetClassInfoExA(nullptr, kClass, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  EXPECT_FALSE(UnregisterClassA("BUTTON", nullptr));  // nor may a built-in class go
}

TEST_F(Win32Classes, UnregisterWaitsForTheLastWindow) {
  WNDCLASSEXA wc = Filled("Going");
  const ATOM first = RegisterClassExA(&wc);
  ASSERT_NE(first, 0);
  // The lowercase "going" finds the class registered as "Going": class names are matched without
  // regard to case.
  HWND w =
      CreateWindowExA(0, "going", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  SetLastError(0);
  // A class cannot go while one of its windows exists. The null instance here and the module
  // handle below both name the executable's module.
  EXPECT_FALSE(UnregisterClassA("Going", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_HAS_WINDOWS);
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClassA("GOING", GetModuleHandleA(nullptr)));
  WNDCLASSEXA out{};
  out.cbSize = sizeof out;
  EXPECT_FALSE(GetClassInfoExA(GetModuleHandleA(nullptr), "Going", &out));
  EXPECT_FALSE(UnregisterClassA("Going", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
  // A null name finds no class, so it fails like an unknown name rather than as a bad parameter.
  EXPECT_FALSE(UnregisterClassA(nullptr, nullptr));
  EXPECT_EQ(GetLastError(), ERROR_CLASS_DOES_NOT_EXIST);
  // The same structure registers again once the name is free. No guard is set, so the next line
  // unregisters it.
  EXPECT_NE(RegisterClassExA(&wc), 0);  // registered again
  EXPECT_TRUE(UnregisterClassA("Going", nullptr));
}

TEST_F(Win32Classes, WindowsByClassAtom) {
  ClassGuard guard("ByAtom");
  WNDCLASSEXA wc = Filled("ByAtom");
  const ATOM atom = RegisterClassExA(&wc);
  // MAKEINTRESOURCEA(atom) names the class by the atom that registration returned instead of by
  // its text.
  HWND w = CreateWindowExA(0, MAKEINTRESOURCEA(atom), "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  // The window's procedure is the class's, showing the atom resolved to the "ByAtom" class.
  EXPECT_EQ(GetWindowLongPtrA(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(OtherProc));
  DestroyWindow(w);
}

TEST_F(Win32Classes, BuiltInClassesAreThereForEveryInstance) {
  // "Edit" and "button" check that built-in names also match without regard to case.
  for (const char* name : {"BUTTON", "Edit", "button"}) {
    WNDCLASSEXA out{};
    out.cbSize = sizeof out;
    EXPECT_TRUE(GetClassInfoExA(nullptr, name, &out)) << name;
    EXPECT_NE(out.lpfnWndProc, nullptr) << name;
    // An instance handle that names no module still finds the built-in classes.
    EXPECT_TRUE(GetClassInfoExA(reinterpret_cast<HINSTANCE>(0x777000), name, &out)) << name;
  }
}

TEST_F(Win32Classes, WindowExtraBytes) {
  ClassGuard guard("Extra");
  WNDCLASSEXA wc = Filled("Extra");
  RegisterClassExA(&wc);
  HWND w =
      CreateWindowExA(0, "Extra", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  // Filled asks for 16 extra bytes, which gives two 8-byte slots at offsets 0 and 8. Both start at
  // zero.
  EXPECT_EQ(GetWindowLongPtrA(w, 0), 0);  // zero-filled
  // SetWindowLongPtrA returns the slot's previous value, which is 0 here because the bytes start
  // zero-filled.
  EXPECT_EQ(SetWindowLongPtrA(w, 8, LONG_PTR(0x1122334455667788)), 0);
  EXPECT_EQ(GetWindowLongPtrA(w, 8), LONG_PTR(0x1122334455667788));
  EXPECT_EQ(SetWindowLongPtrA(w, 8, 5), LONG_PTR(0x1122334455667788));
  // 9 would read bytes 9 through 16, past the 16 extra bytes. 16 starts at their end. -100 names
  // no window field. Each read and each write fails without touching the bytes.
  for (int index : {9, 16, -100}) {
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrA(w, index), 0) << index;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX) << index;
    SetLastError(0);
    EXPECT_EQ(SetWindowLongPtrA(w, index, 1), 0) << index;
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX) << index;
  }
  DestroyWindow(w);
}

TEST_F(Win32Classes, ModuleHandle) {
  HMODULE self = GetModuleHandleA(nullptr);
  EXPECT_NE(self, nullptr);
  // The module handle stays the same from call to call.
  EXPECT_EQ(GetModuleHandleA(nullptr), self);
  SetLastError(0);
  EXPECT_EQ(GetModuleHandleA("nosuch.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(Win32Classes, StandardCursors) {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  EXPECT_NE(arrow, nullptr);
  // Loading a standard cursor twice gives the same handle.
  EXPECT_EQ(LoadCursorA(nullptr, IDC_ARROW), arrow);
  HCURSOR beam = LoadCursorA(nullptr, IDC_IBEAM);
  EXPECT_NE(beam, nullptr);
  EXPECT_NE(beam, arrow);
  const struct {
    HINSTANCE instance;
    LPCSTR name;
  } bad[] = {
      {nullptr, MAKEINTRESOURCEA(1)},
      {nullptr, "IDC_ARROW"},
      {GetModuleHandleA(nullptr), IDC_ARROW},  // the stand-in has no cursor resources
  };
  for (const auto& c : bad) EXPECT_EQ(LoadCursorA(c.instance, c.name), nullptr);
}

}  // namespace
}  // namespace win32test
