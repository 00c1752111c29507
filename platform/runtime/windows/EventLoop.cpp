// The message loop of the window set on Win32: GetMessage until the quit request, each message
// first offered to PreTranslate. Posted work waits in a queue and is announced to a message-only
// window by one posted message, so the queue drains in whichever loop runs at the time.
#include "platform/runtime/windows/internal/FormWindow.h"
#include "platform/runtime/windows/internal/Win32Loop.h"

#include <gdiplus.h>

#include <algorithm>
#include <string>
#include <vector>

namespace runtime::internal {

namespace {

constexpr wchar_t kTaskClassName[] = L"RuntimeTasks";
constexpr UINT kRunTasks = WM_APP + 1;

// The faces the system has for GBK text, in the font list's order ('@' faces are for vertical
// text).
int CALLBACK AddFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
  if (font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::vector<std::wstring>*>(faces)->push_back(font->lfFaceName);
  }
  return 1;
}

// A face with GBK glyphs: the Chinese GUI faces where the system has them, else the first face
// it lists for the character set (so the tool reads right on a system of any language).
std::wstring ChineseFace() {
  std::vector<std::wstring> faces;
  LOGFONTW wanted{};
  wanted.lfCharSet = GB2312_CHARSET;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &wanted, AddFace, reinterpret_cast<LPARAM>(&faces), 0);
  ReleaseDC(nullptr, screen);
  for (const wchar_t* preferred : {L"SimSun", L"\u5b8b\u4f53", L"Microsoft YaHei", L"NSimSun"}) {
    if (std::find(faces.begin(), faces.end(), preferred) != faces.end()) return preferred;
  }
  return faces.empty() ? std::wstring() : faces.front();
}

// The GUI font's size in a face with GBK glyphs: `height` as CreateFont takes it (negative: the
// characters' height, positive: the whole line's).
Font MakeControlFont(int height) {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font.lfHeight = height;
  font.lfWidth = 0;
  font.lfCharSet = GB2312_CHARSET;
  font.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = ChineseFace();
  if (!face.empty() && face.size() < LF_FACESIZE) {
    face.copy(font.lfFaceName, face.size());
    font.lfFaceName[face.size()] = L'\0';
  }
  return Font(CreateFontIndirectW(&font));
}

bool KeyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

Win32Loop::Win32Loop() : font_(MakeControlFont(-12)), lineFont_(MakeControlFont(12)) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(instance, kTaskClassName, &existing)) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = TaskProcedure;
    wc.hInstance = instance;
    wc.lpszClassName = kTaskClassName;
    RegisterClassExW(&wc);
  }
  tasks_ = CreateWindowExW(0, kTaskClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                           nullptr);
}

Win32Loop::~Win32Loop() {
  if (tasks_ != nullptr) ::DestroyWindow(tasks_);
  if (gdiplusStarted_) Gdiplus::GdiplusShutdown(gdiplus_);
}

int Win32Loop::Run() {
  MSG message{};
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return -1;
    if (PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Loop::Quit(int code) {
  PostQuitMessage(code);
}

bool Win32Loop::Post(std::function<void()> task) {
  if (tasks_ == nullptr) return false;
  queue_.push_back(std::move(task));
  if (!taskPosted_) taskPosted_ = PostMessageW(tasks_, kRunTasks, 0, 0) != 0;
  return true;
}

bool Win32Loop::IsWindow(win32::HWND window) const {
  return ::IsWindow(ToSystem(window)) != 0;
}

void Win32Loop::DestroyWindow(win32::HWND window) {
  ::DestroyWindow(ToSystem(window));
}

bool Win32Loop::ProcessPending() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    if (PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

void Win32Loop::SetProgramIcon(Icon icon) {
  icon_ = std::move(icon);
}

bool Win32Loop::StartGdiplus() {
  if (gdiplusStarted_) return true;
  Gdiplus::GdiplusStartupInput input;
  gdiplusStarted_ = Gdiplus::GdiplusStartup(&gdiplus_, &input, nullptr) == Gdiplus::Ok;
  return gdiplusStarted_;
}

LRESULT CALLBACK Win32Loop::TaskProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kRunTasks) {
    TheWin32Loop().RunTasks();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Win32Loop::RunTasks() {
  taskPosted_ = false;
  // Only what was queued before: a task that posts again runs the next time round.
  std::deque<std::function<void()>> tasks;
  tasks.swap(queue_);
  for (std::function<void()>& task : tasks) task();
}

Win32Loop& TheWin32Loop() {
  WindowSet& set = WindowSet::Instance();
  if (set.Loop() == nullptr) set.SetLoop(std::make_unique<Win32Loop>());
  return static_cast<Win32Loop&>(*set.Loop());
}

bool PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.hwnd == nullptr) return false;
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  auto* form = static_cast<FormWindow*>(WindowSet::Instance().Find(ToRuntime(root)));
  if (form == nullptr) return false;
  const bool modifiers = KeyDown(VK_CONTROL) || KeyDown(VK_MENU);
  if (message.wParam == VK_ESCAPE && !modifiers && !KeyDown(VK_SHIFT) && form->EscCloses()) {
    form->RequestClose();
    return true;
  }
  if (message.wParam == VK_TAB && !modifiers) {
    const HWND next = GetNextDlgTabItem(root, GetFocus(), KeyDown(VK_SHIFT) ? TRUE : FALSE);
    if (next != nullptr) SetFocus(next);
    return true;
  }
  return false;
}

}  // namespace runtime::internal
