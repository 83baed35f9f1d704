/*
 * Keeps the text, caret and selection that text boxes and masked boxes share, all in character
 * positions, clamping each position set from code to the current text. Store writes an edit's text
 * and caret and raises Change only when the text differs. ExtendSelection grows or shrinks a
 * selection from the end it was started at.
 */
#include "platform/forms/text_entry.h"

#include <algorithm>
#include <cstdlib>

#include "platform/vb/encoding.h"

namespace forms {

TextEntry::TextEntry(Place place, std::string name, int index)
    : Control(place, std::move(name), index) {
  common_->backColor = vbWindowBackground;
  common_->foreColor = vbWindowText;
}

void TextEntry::SetLocked(bool locked) { Assign(entry_->locked, locked, ControlProperty::Locked); }
void TextEntry::SetAlignment(int alignment) {
  Assign(entry_->alignment, alignment, ControlProperty::Alignment);
}

int TextEntry::Length() const { return static_cast<int>(vb::DecodeUtf8(entry_->text).size()); }

void TextEntry::SetSelStart(int start) {
  // Clamped to 0 through Length, so SetSelStart(-1) puts the caret at 0.
  entry_->selStart = std::clamp(start, 0, Length());
  entry_->selLength = 0;
  entry_->caretAtStart = false;
  Changed(ControlProperty::SelStart);
}

void TextEntry::SetSelLength(int length) {
  // Cut to what follows selStart: in abcd with selStart 3, SetSelLength(5) gives 1.
  entry_->selLength = std::clamp(length, 0, Length() - entry_->selStart);
  entry_->caretAtStart = false;
  Changed(ControlProperty::SelLength);
}

bool TextEntry::ExtendSelection(int keyCode) {
  int end = entry_->selStart + entry_->selLength;
  // The caret is the end the selection was last moved from; the anchor is the other end. In abcd
  // with the caret at 2 and nothing selected, Shift+Left gives caret 1, selStart 1, selLength 1,
  // caretAtStart true; Shift+Right then returns to an empty selection at 2.
  int caret = entry_->caretAtStart ? entry_->selStart : end;
  int anchor = entry_->caretAtStart ? end : entry_->selStart;
  switch (keyCode) {
    case vbKeyLeft: --caret; break;
    case vbKeyRight: ++caret; break;
    case vbKeyHome: caret = 0; break;
    case vbKeyEnd: caret = Length(); break;
    default: return false;
  }
  caret = std::clamp(caret, 0, Length());
  entry_->selStart = std::min(anchor, caret);
  entry_->selLength = std::abs(caret - anchor);
  entry_->caretAtStart = caret < anchor;
  Changed(ControlProperty::SelStart);
  Changed(ControlProperty::SelLength);
  return true;
}

void TextEntry::Store(std::u32string text, int caret) {
  // The selection is set before the comparison, so a caret move is still reported when the text is
  // unchanged.
  entry_->selStart = caret;
  entry_->selLength = 0;
  entry_->caretAtStart = false;
  std::string utf8 = vb::EncodeUtf8(text);
  if (utf8 == entry_->text) {
    Changed(ControlProperty::SelStart);
    return;
  }
  entry_->text = std::move(utf8);
  Changed(ControlProperty::Text);
  Fire(Change);
}

}  // namespace forms
