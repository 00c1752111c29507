#pragma once
// What only a test does to a loaded window, beside the runtime's own interface: click a control,
// type into a box key by key, move the focus away, read what a control shows, and answer the
// modal message box or open-file dialog that an action is about to open. One implementation per
// backend (qt/ over Qt widgets, windows/ over the system's controls and messages), picked by the
// build, so a test written against this header runs on both. Every text is GBK bytes; no system
// or Qt header is included. A control that cannot be found is a test failure (ADD_FAILURE) that
// names it, and the action then does nothing.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Window.h"
#include "platform/win32/Types.h"

namespace runtime::driver {

enum class Button { Left, Right };

// Handles the window events that come for `milliseconds` (those waiting now at least), as the
// runtime's message loop would.
void ProcessEvents(int milliseconds = 0);
// Handles events until `condition` holds or `milliseconds` have passed; whether it held.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Makes the window the active one, so that focus moves between its controls; true when it is.
bool ActivateWindow(Window& window);
// Destroys the window (if it still is one) and lets the runtime free it.
void DestroyNow(win32::HWND window);

// A click in the middle of a push button or check box, as the user's: the control takes the
// focus (the box that had it loses it first), then its click runs; returns once the click and
// whatever modal dialog it opened are over.
void Click(Window& window, std::string_view control);
// A click on a row of a list view (in its first column), brought into view first.
void ClickListRow(Window& window, std::string_view list, int row, Button button = Button::Left);
// A click on the list view's empty space below its last row (or right of its last column when
// the rows fill it).
void ClickListEmptySpace(Window& window, std::string_view list, Button button = Button::Left);
// The down arrow key pressed in the control, which has the focus first.
void PressDownArrow(Window& window, std::string_view control);
// Gives the box the focus and types `gbkText` one character at a time, each through the box's
// key handling (so an integer box's filter sees every character).
void TypeInto(Window& window, std::string_view box, std::string_view gbkText);
// Gives the box the focus and pastes `gbkText` into it through the clipboard, as Ctrl+V does
// (no key filter sees the characters).
void PasteInto(Window& window, std::string_view box, std::string_view gbkText);
// The Esc key pressed in the control (in the window itself when `control` is empty), which has the
// focus first.
void PressEscape(Window& window, std::string_view control);
// Takes the focus away from the control, as a click elsewhere does (an integer box rewrites its
// text then).
void MoveFocusAway(Window& window, std::string_view control);

// What the control shows on screen now: an edit box's text, a label's, a button's caption.
std::string ShownText(Window& window, std::string_view control);
// A list view's cell as shown (the view asks for it as it does to draw it).
std::string ShownCell(Window& window, std::string_view list, int row, int column);
// Whether the control is visible on screen, and enabled there.
bool ShownOnScreen(Window& window, std::string_view control);
bool ShownEnabled(Window& window, std::string_view control);
// Whether the window stays above other windows as the system has it (not the runtime's record).
bool ShownOnTop(Window& window);
// The window's client area as the system shows it: its width and height.
struct Size {
  int width{0};
  int height{0};
  friend bool operator==(const Size&, const Size&) = default;
};
Size ShownClientSize(Window& window);
// Whether the system shows the window cut to the ellipse inscribed in it.
bool ShownAsEllipse(Window& window);

// --- Forms: what a form's controls show, and keys as the user presses them --------------------

// The window's caption as its title bar shows it.
std::string ShownCaption(Window& window);
// A place in pixels: the left and top edges, the width and height.
struct Place {
  int left{0};
  int top{0};
  int width{0};
  int height{0};
  friend bool operator==(const Place&, const Place&) = default;
};
// The control's place as the system shows it: in its parent (a group box for the group's
// controls), and in the window's client area.
Place ShownPlace(Window& window, std::string_view control);
Place ShownPlaceInClientArea(Window& window, std::string_view control);
// A multi-line box's lines as it lays them out (no line-break characters).
std::vector<std::string> ShownLines(Window& window, std::string_view box);
// A list view's column title and width in pixels, and a status bar panel's text (from 0).
std::string ShownColumnTitle(Window& window, std::string_view list, int column);
int ShownColumnWidth(Window& window, std::string_view list, int column);
std::string ShownPanelText(Window& window, std::string_view statusBar, int panel);
// The colours the control paints its text and its background with.
Rgb ShownTextColour(Window& window, std::string_view control);
Rgb ShownBackground(Window& window, std::string_view control);
// Whether the box takes no typing (it can still be selected and copied).
bool ShownReadOnly(Window& window, std::string_view box);
// Whether the control has the keyboard focus.
bool HasFocus(Window& window, std::string_view control);
// The part of the box's shown text left of its cursor.
std::string ShownTextBeforeCursor(Window& window, std::string_view box);
// Selects all the box shows, as a drag of the pointer over it does.
void SelectAllShown(Window& window, std::string_view box);
// A key pressed and released in the control, which has the focus first. `keys` names it with its
// modifiers ("Home", "Del", "Backspace", "Return", "Left", "Ctrl+Right", "Ctrl+A", "Alt+Shift+A",
// "Ctrl+Alt+E", "5"); `text` is the Latin-1 text an X server reports with it ("\x7f" for Delete,
// a control code for Ctrl+letter, the letter for Alt+letter, "" for the arrows). A system whose
// keyboard makes the characters itself (Windows) makes them as it does, `text` only for AltGr.
void PressKeys(Window& window, std::string_view control, std::string_view keys,
               std::string_view text);
// The clipboard's text, as GBK.
std::string ClipboardText();
// How many top-level windows the program has now.
int ProgramWindowCount();

// --- Modal dialogs and menus -----------------------------------------------------------------
// Arm one of these before the action that opens the dialog or menu. The watch looks for it for
// up to ten seconds (or until the answer object goes), answers it and records what it showed;
// Shown() stays false when nothing opened.

class MessageBoxAnswer {
 public:
  virtual ~MessageBoxAnswer() = default;
  virtual bool Shown() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Text() const = 0;
  virtual bool Exclamation() const = 0;  // the exclamation (warning) icon
  virtual bool OnlyOk() const = 0;       // one button, OK
  virtual bool HasOwner() const = 0;     // owned by (parented to) a window
  // Modal for the whole program: its other windows took no input while the box was open.
  virtual bool ProgramModal() const = 0;
};
// Closes the next message box with its OK button; `whileShown` runs once first, while the box is
// open.
std::unique_ptr<MessageBoxAnswer> AnswerNextMessageBox(std::function<void()> whileShown = {});

struct MenuPlace {
  int left{0};  // the menu's top-left corner on screen
  int top{0};
  int cursorX{0};  // the pointer's place on screen while the menu was open
  int cursorY{0};
};

class MenuAnswer {
 public:
  virtual ~MenuAnswer() = default;
  virtual bool Shown() const = 0;
  virtual std::vector<std::string> Items() const = 0;
  virtual MenuPlace Place() const = 0;
};
// Chooses the item with this text in the next popup menu by a click of `button`, or closes the
// menu with Esc when the text is empty.
std::unique_ptr<MenuAnswer> ChooseNextPopupItem(std::string_view gbkItem,
                                                Button button = Button::Left);

class FileDialogAnswer {
 public:
  virtual ~FileDialogAnswer() = default;
  virtual bool Shown() const = 0;
  virtual std::string Title() const = 0;
  // The file name field's text when the dialog opened.
  virtual std::string ShownFileName() const = 0;
  // The dialog took the file given (false after a cancel, or when it refused the file; a refused
  // file is then cancelled so the test goes on).
  virtual bool Accepted() const = 0;
};
// Chooses `file` (by its own name on disk) in the next open-file dialog, or cancels it when there
// is none.
std::unique_ptr<FileDialogAnswer> AnswerNextFileDialog(std::optional<std::filesystem::path> file);

// --- Lists and dialogs: a list view's rows and selection as shown, what a dialog showed -------

// The row the list view shows selected (-1 when none), read from the view itself.
int ShownSelectedRow(Window& window, std::string_view list);
// The height of the list view's rows in pixels, grid line included.
int ShownRowHeight(Window& window, std::string_view list);
// Whether the list view selects a whole row at a time, and at most one row.
bool ShownFullRowSelection(Window& window, std::string_view list);
bool ShownSingleSelection(Window& window, std::string_view list);

// What an open-file dialog showed while it was open, beyond its answer.
struct FileDialogDetails {
  std::vector<std::string> fileTypes;  // the file type box's entries, as shown
  std::string selectedFileType;        // the entry chosen when it opened
  std::filesystem::path folder;        // the folder it listed when it opened
  win32::HWND owner{nullptr};          // the window it belongs to; null for none
  bool programModal{false};            // the program's other windows took no input
  bool readOnlyOption{false};          // it offered to open the file read-only
};
FileDialogDetails DetailsOf(const FileDialogAnswer& answer);
// Whether the message box was kept above every other window (so no window of the program
// covered it, topmost ones included).
bool ShownOnTop(const MessageBoxAnswer& answer);

}  // namespace runtime::driver
