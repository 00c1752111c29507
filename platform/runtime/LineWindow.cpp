#include "platform/runtime/internal/LineWindow.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace runtime::internal {

namespace {

// Characters as the GBK decoder takes them: a lead byte and a valid second byte make one, any
// other byte is one.
std::size_t CharacterSize(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x81 || lead > 0xFE || at + 1 >= text.size()) return 1;
  const auto second = static_cast<unsigned char>(text[at + 1]);
  const bool pairs = (second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE);
  return pairs ? 2 : 1;
}

// The last character boundary at or before `at`, scanning on from the boundary `from`.
std::size_t BoundaryAtOrBefore(std::string_view text, std::size_t from, std::size_t at) {
  std::size_t i = from;
  while (i < at) {
    const std::size_t next = i + CharacterSize(text, i);
    if (next > at) break;
    i = next;
  }
  return i;
}

// The first character boundary at or after `at`, scanning on from the boundary `from`.
std::size_t BoundaryAtOrAfter(std::string_view text, std::size_t from, std::size_t at) {
  std::size_t i = from;
  while (i < at) i += CharacterSize(text, i);
  return std::min(i, text.size());
}

// Whether the key is `plain` or one of the standard moves and selections.
bool MatchesAny(const QKeyEvent* key, Qt::Key plain,
                std::initializer_list<QKeySequence::StandardKey> moves) {
  return key->key() == plain ||
         std::any_of(moves.begin(), moves.end(), [key](auto move) { return key->matches(move); });
}

bool GoesToStart(const QKeyEvent* key) {
  return MatchesAny(key, Qt::Key_Home,
                    {QKeySequence::MoveToStartOfLine, QKeySequence::MoveToStartOfBlock,
                     QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfLine,
                     QKeySequence::SelectStartOfBlock, QKeySequence::SelectStartOfDocument});
}

bool GoesToEnd(const QKeyEvent* key) {
  return MatchesAny(key, Qt::Key_End,
                    {QKeySequence::MoveToEndOfLine, QKeySequence::MoveToEndOfBlock,
                     QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfLine,
                     QKeySequence::SelectEndOfBlock, QKeySequence::SelectEndOfDocument});
}

}  // namespace

LineWindow::LineWindow(QLineEdit* line) : QObject(line), line_(line) {
  line->installEventFilter(this);
  // A selection the user makes by hand covers the window only, even when it spans all of it.
  connect(line, &QLineEdit::selectionChanged, this, [this] {
    if (!placing_ && !AllSelected()) allSelected_ = false;
  });
}

void LineWindow::SetText(const std::string& bytes) {
  allSelected_ = false;
  if (bytes.size() <= kWindowBytes) {
    // Whole, and as a QLineEdit takes a text: the cursor at its end.
    placing_ = true;
    text_ = bytes;
    start_ = 0;
    end_ = text_.size();
    line_->setText(GbkToQString(bytes));
    window_.Remember(bytes, line_->text());
    placing_ = false;
    return;
  }
  Place(bytes, 0, 0, 0);
}

std::string LineWindow::Text() const {
  if (!Windowed()) return window_.Read(line_->text());
  const std::string shown = window_.Read(line_->text());
  std::string text;
  text.reserve(start_ + shown.size() + (text_.size() - end_));
  text.append(text_, 0, start_);
  text += shown;
  text.append(text_, end_);
  return text;
}

void LineWindow::Place(std::string text, std::size_t start, std::size_t cursor,
                       std::size_t anchor) {
  const std::size_t size = text.size();
  start = std::min(start, size > kWindowBytes ? size - kWindowBytes : 0);
  // What lies before the current window is unchanged by edits, so its start is a boundary to
  // scan on from.
  const std::size_t from = start >= start_ && start_ <= size ? start_ : 0;
  const std::string_view view(text);
  const std::size_t first = BoundaryAtOrBefore(view, from, start);
  const std::size_t last = BoundaryAtOrAfter(view, first, std::min(size, first + kWindowBytes));

  placing_ = true;
  text_ = std::move(text);
  start_ = first;
  end_ = last;
  std::string bytes = text_.substr(first, last - first);
  line_->setText(GbkToQString(bytes));
  window_.Remember(std::move(bytes), line_->text());
  // Byte offsets in the window to positions in the line: the units their bytes decode to.
  auto unitAt = [this](std::size_t offset) {
    const std::size_t clamped = std::clamp(offset, start_, end_);
    return static_cast<int>(
        GbkToQString(std::string_view(text_).substr(start_, clamped - start_)).size());
  };
  const int cursorUnit = unitAt(cursor);
  const bool anchorInside = anchor >= start_ && anchor <= end_;
  if (anchor != cursor && anchorInside && cursor >= start_ && cursor <= end_) {
    const int anchorUnit = unitAt(anchor);
    line_->setSelection(anchorUnit, cursorUnit - anchorUnit);
  } else {
    line_->setCursorPosition(cursorUnit);
  }
  placing_ = false;
}

std::size_t LineWindow::ByteOffset(qsizetype unit) const {
  // Each character of the window encodes back to as many bytes as it was decoded from (a byte
  // that is not GBK shows as U+FFFD and encodes as one '?').
  return start_ + QStringToGbk(line_->text().left(unit)).size();
}

std::size_t LineWindow::CursorByte() const {
  return ByteOffset(line_->cursorPosition());
}

std::size_t LineWindow::AnchorByte() const {
  if (!line_->hasSelectedText()) return CursorByte();
  const qsizetype first = line_->selectionStart();
  const qsizetype last = first + line_->selectionLength();
  return ByteOffset(line_->cursorPosition() == first ? last : first);
}

void LineWindow::Recentre() {
  const qsizetype cursor = line_->cursorPosition();
  const qsizetype length = line_->text().size();
  const bool nearStart = cursor < kMargin && start_ > 0;
  const bool nearEnd = cursor > length - kMargin && end_ < text_.size();
  // A selection stays where the user sees it, so that a key that replaces it replaces that.
  if ((!nearStart && !nearEnd) || line_->hasSelectedText()) return;
  const std::size_t at = CursorByte();
  const std::size_t anchor = AnchorByte();
  Place(Text(), at > kWindowBytes / 2 ? at - kWindowBytes / 2 : 0, at, anchor);
}

bool LineWindow::AllSelected() const {
  return allSelected_ && line_->selectionStart() == 0 &&
         line_->selectionLength() == line_->text().size();
}

void LineWindow::ReplaceAll(QEvent* event) {
  std::string saved = text_;
  const std::size_t start = start_;
  const std::size_t end = end_;
  text_ = text_.substr(start_, end_ - start_);
  start_ = 0;
  end_ = text_.size();
  const QString before = line_->text();
  // Straight to the line, past this filter.
  static_cast<QObject*>(line_.data())->event(event);
  if (line_->text() == before) {
    text_ = std::move(saved);
    start_ = start;
    end_ = end;
  } else {
    allSelected_ = false;
  }
}

bool LineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != line_ || placing_ || !Windowed()) return false;
  if (event->type() == QEvent::InputMethod) {
    if (AllSelected() && !static_cast<QInputMethodEvent*>(event)->commitString().isEmpty() &&
        !line_->isReadOnly()) {
      ReplaceAll(event);
      return true;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->matches(QKeySequence::SelectAll)) {
    allSelected_ = true;
    return false;
  }
  if (AllSelected()) {
    if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut)) {
      QGuiApplication::clipboard()->setText(GbkToQString(Text()));
      if (key->matches(QKeySequence::Cut) && !line_->isReadOnly()) {
        text_ = text_.substr(start_, end_ - start_);
        start_ = 0;
        end_ = text_.size();
        allSelected_ = false;
        line_->del();
      }
      return true;
    }
    ReplaceAll(event);
    return true;
  }
  if (GoesToStart(key)) {
    Place(Text(), 0, CursorByte(), AnchorByte());
  } else if (GoesToEnd(key)) {
    const std::size_t at = CursorByte();
    const std::size_t anchor = AnchorByte();
    std::string text = Text();
    const std::size_t size = text.size();
    Place(std::move(text), size, at, anchor);
  } else {
    Recentre();
  }
  return false;
}

}  // namespace runtime::internal
