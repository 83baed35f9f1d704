/*
 * Ties a form's text box to a QLineEdit, or to a QPlainTextEdit when it is multiline. Text,
 * alignment, lock and selection go from the control to the widget through SyncOwn, ShowText and
 * SyncCaret. After the widget has handled a mouse event, AfterWidgetMouse copies its selection
 * back into the control. It sets reading_ meanwhile, so that the Changed calls this causes do not
 * push the selection back to the widget. Mouse, Pressing and Released keep flags about whether a
 * left press entered the box and whether a selection was made since.
 */
#include "platform/qt/entry_view.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/forms/form.h"
#include "platform/qt/appearance.h"
#include "platform/qt/strings.h"
#include "platform/vb/encoding.h"

namespace formsqt {

// The control's text keeps "\r\n" pairs that the multiline widget shows as one "\n", so the "\r"
// of a pair is not counted. For "a\r\nb" and position 3 this gives 2, the index of "b" in "a\nb".
int ShownPosition(const std::u32string& text, int position) {
  int shown = 0;
  for (int i = 0; i < position && i < static_cast<int>(text.size()); ++i) {
    bool pairedReturn = text[i] == U'\r' && i + 1 < static_cast<int>(text.size()) && text[i + 1] == U'\n';
    if (!pairedReturn) ++shown;
  }
  return shown;
}

// Inverse of ShownPosition. For "a\r\nb" and shown 2 the loop steps over "a", the paired "\r" and
// "\n" and returns 3. A shown position past the end gives the text's size.
int TextPosition(const std::u32string& text, int shown) {
  int position = 0;
  for (int seen = 0; seen < shown && position < static_cast<int>(text.size()); ++position) {
    bool pairedReturn = text[position] == U'\r' && position + 1 < static_cast<int>(text.size()) &&
                        text[position + 1] == U'\n';
    if (!pairedReturn) ++seen;
  }
  return position;
}

EntryView::EntryView(FormWindow& window, forms::Control& control, bool multiLine)
    : ControlView(window, control) {
  if (multiLine) {
    lines_ = new QPlainTextEdit;
    lines_->setContextMenuPolicy(Qt::NoContextMenu);
    lines_->viewport()->setContextMenuPolicy(Qt::NoContextMenu);
    Adopt(lines_);
  } else {
    line_ = new QLineEdit;
    line_->setContextMenuPolicy(Qt::NoContextMenu);
    Adopt(line_);
  }
}

void EntryView::ShowText() {
  QString text = ToQString(Text());
  if (line_) {
    // Comparing first leaves the widget and its caret alone when the text has not changed.
    if (line_->text() != text) line_->setText(text);
  } else {
    // Pairs must be replaced before lone returns, or each "\r\n" would become two line breaks.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    if (lines_->toPlainText() != text) lines_->setPlainText(text);
  }
  SyncCaret();
}

// The widget shows the control's selection with its caret at the same end, so
// that a selection a person extends with Shift+Home scrolls the box to its start.
void EntryView::SyncCaret() {
  // While reading_ is set, the selection comes from the widget itself and must not be written
  // back.
  if (!control_ || reading_) return;
  int start = SelStart();
  int length = SelLength();
  bool caretAtStart = CaretAtSelStart();
  if (line_) {
    if (length > 0) {
      // A negative length selects backwards from the given end. With start 2, length 3 and the
      // caret at the start, the call is setSelection(5, -3), which leaves the caret at 2.
      line_->setSelection(caretAtStart ? start + length : start, caretAtStart ? -length : length);
    } else {
      line_->setCursorPosition(start);
    }
    return;
  }
  std::u32string text = vb::DecodeUtf8(Text());
  QTextCursor cursor(lines_->document());
  // The document counts one character more than its text, for its final block, so a position is
  // kept below characterCount.
  int end = std::min<int>(ShownPosition(text, start + length), lines_->document()->characterCount() - 1);
  int shownStart = std::min(ShownPosition(text, start), end);
  cursor.setPosition(caretAtStart ? end : shownStart);
  cursor.setPosition(caretAtStart ? shownStart : end, QTextCursor::KeepAnchor);
  lines_->setTextCursor(cursor);
}

void EntryView::SyncOwn() {
  ShowText();
  Qt::Alignment alignment = ToAlignment(Alignment());
  if (line_) {
    line_->setAlignment(alignment);
    line_->setReadOnly(Locked());
  } else {
    lines_->setReadOnly(Locked());
  }
}

void EntryView::Changed(forms::ControlProperty property) {
  using enum forms::ControlProperty;
  if (!control_) return;
  if (property == Text) return ShowText();
  // A selection set by code, not read from the widget, counts as made since the press.
  if (property == SelLength && !reading_) selectedSincePress_ = true;
  if (property == SelStart || property == SelLength) return SyncCaret();
  ControlView::Changed(property);
}

bool EntryView::Mouse(QWidget* target, QMouseEvent* event) {
  bool leftPress = event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton;
  if (leftPress && control_) {
    // True when the press lands on a box that can take the focus but is not yet its parent's
    // active control.
    entering_ = control_->CanTakeFocus() && control_->Parent().ActiveControl() != control_;
    selectedSincePress_ = false;
    keepsEntrySelection_ = false;
  }
  return ControlView::Mouse(target, event);
}

// MouseDown has moved the focus and run GotFocus: a selection it made stays.
void EntryView::Pressing() {
  keepsEntrySelection_ = entering_ && selectedSincePress_ && control_ && SelLength() > 0;
}

void EntryView::Released() { keepsEntrySelection_ = false; }

void EntryView::AfterWidgetMouse() {
  int start = 0;
  int length = 0;
  if (line_) {
    start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    length = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
  } else {
    std::u32string text = vb::DecodeUtf8(Text());
    QTextCursor cursor = lines_->textCursor();
    // The cursor's positions are shown positions, turned back into positions in the control's
    // text.
    start = TextPosition(text, cursor.selectionStart());
    length = TextPosition(text, cursor.selectionEnd()) - start;
  }
  // When nothing moved, Select is not called.
  if (start == SelStart() && length == SelLength()) return;
  reading_ = true;
  Call([&] { Select(start, length); });
  reading_ = false;
}

}  // namespace formsqt
