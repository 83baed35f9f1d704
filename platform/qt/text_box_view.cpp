/*
 * Links a forms TextBox to its Qt widget through EntryView. Selection changes go back to the box
 * as SelStart and SelLength, and SyncOwn applies the box's password, scroll bar and wrap settings.
 * The right-button menu's Copiar and Pegar act through the box, so the clipboard and paste rules
 * of forms::user decide them.
 */
#include "platform/qt/text_box_view.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "platform/forms/services.h"
#include "platform/forms/user.h"

namespace formsqt {

TextBoxView::TextBoxView(FormWindow& window, forms::TextBox& box)
    : EntryView(window, box, box.MultiLine()) {}

void TextBoxView::Select(int start, int length) {
  Box().SetSelStart(start);
  Box().SetSelLength(length);
}

void TextBoxView::SyncOwn() {
  EntryView::SyncOwn();
  // A single-line box has `line_`: only the echo mode applies there, and any PasswordChar text
  // hides the input.
  if (line_) {
    line_->setEchoMode(Box().PasswordChar().empty() ? QLineEdit::Normal : QLineEdit::Password);
    return;
  }
  int bars = Box().ScrollBars();
  bool horizontal = bars & forms::vbHorizontal;
  bool vertical = bars & forms::vbVertical;
  lines_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  lines_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // A horizontal scroll bar turns wrapping off, so long lines scroll instead of folding at the
  // widget's width.
  lines_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBoxView::ContextMenu(QPoint globalPos) {
  QMenu menu;
  QAction* copy = menu.addAction("Copiar");
  copy->setEnabled(Box().SelLength() > 0);
  QAction* paste = menu.addAction("Pegar");
  paste->setEnabled(forms::user::OffersPaste(Box()));
  QAction* chosen = menu.exec(globalPos);
  // menu.exec runs its own event loop, so the control can be gone by now; `chosen` is null when
  // the menu was dismissed.
  if (!control_ || !chosen) return;
  forms::TextBox& box = Box();
  // The chosen action runs through Call after the menu has closed; `box` was taken before, while
  // `control_` was checked.
  Call([&] {
    if (chosen == copy) forms::Clipboard.SetText(box.SelText());
    if (chosen == paste) forms::user::PasteFromMenu(box);
  });
}

}  // namespace formsqt
