#pragma once
// A single-line QLineEdit that holds a text of any length while laying out only a window of it:
// QLineEdit lays out its whole text on every change, which takes seconds and hundreds of
// megabytes for a text of millions of characters. The text is kept as the GBK bytes it was given;
// the line shows the window's bytes decoded and the window moves with the cursor, so the whole
// text shows as the user moves through it. Reading back gives the bytes outside the window as
// they were and the window's bytes while it still shows them, else its text encoded: the bytes
// given while unedited, exactly what the user made of them after an edit.
//
// Owned by its QLineEdit (a child QObject that filters the line's key and input-method events).
// Select all covers the whole text for copying, cutting and replacing; other selections, and the
// undo history, do not reach beyond the window that holds them (the window stays put while text
// is selected).

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <string>

#include "platform/runtime/internal/GbkText.h"

class QLineEdit;

namespace runtime::internal {

class LineWindow final : public QObject {
 public:
  // Texts up to this many bytes are given to the QLineEdit whole; longer ones a window of about
  // this many bytes.
  static constexpr std::size_t kWindowBytes = 16384;
  // The window moves when a key arrives with the cursor this many characters or fewer from a
  // window edge that has more text beyond it.
  static constexpr qsizetype kMargin = 1024;

  explicit LineWindow(QLineEdit* line);

  // The whole text, shown from its start.
  void SetText(const std::string& bytes);
  // The whole text as it is now, edits included.
  std::string Text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Makes `text` the whole text and shows the window starting at the character boundary at or
  // before `start` (clamped), with the cursor and the selection's anchor at the given byte
  // offsets when they fall inside it.
  void Place(std::string text, std::size_t start, std::size_t cursor, std::size_t anchor);
  // The cursor's and the anchor's byte offsets in the whole text.
  std::size_t CursorByte() const;
  std::size_t AnchorByte() const;
  std::size_t ByteOffset(qsizetype unit) const;
  void Recentre();
  bool Windowed() const { return start_ > 0 || end_ < text_.size(); }
  bool AllSelected() const;
  // Runs a text-changing event on the line with the text outside the window dropped first; puts
  // that text back when the event changed nothing.
  void ReplaceAll(QEvent* event);

  QPointer<QLineEdit> line_;
  std::string text_;      // the whole text as of the last placing
  std::size_t start_{0};  // the window's bytes in text_
  std::size_t end_{0};
  ExactText window_;  // the window's bytes beside what the line showed for them
  bool allSelected_{false};
  bool placing_{false};
};

}  // namespace runtime::internal
