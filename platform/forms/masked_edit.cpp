/*
 * Edits text against a mask, keeping one character for each slot the mask yields. A slot holds
 * either a fixed literal or a placeholder that shows the prompt character until filled. The slots
 * are recomputed from the mask on every call. Typing fills placeholders, erasing puts the prompt
 * back, and ClipText extracts just the filled characters. With an empty mask the control works as
 * plain text entry, and every change is written through Store with a new caret.
 */
#include "platform/forms/masked_edit.h"

#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/vb/encoding.h"
#include "platform/vb/strings.h"

namespace forms {

namespace {

bool IsDigit(char32_t ch) { return ch >= U'0' && ch <= U'9'; }

// Letters are those with an upper and a lower case, accented ones included.
bool IsLetter(char32_t ch) {
  std::string one = vb::EncodeUtf8(ch);
  return vb::UCase(one) != vb::LCase(one);
}

// A positive caseChange uppercases and a negative one lowercases. A mapping that does not give
// exactly one character leaves the character unchanged.
char32_t ChangeCase(char32_t ch, int caseChange) {
  if (caseChange == 0) return ch;
  std::string one = vb::EncodeUtf8(ch);
  std::u32string changed = vb::DecodeUtf8(caseChange > 0 ? vb::UCase(one) : vb::LCase(one));
  return changed.size() == 1 ? changed[0] : ch;
}

}  // namespace

MaskedEdit::MaskedEdit(Place place, std::string name, int index)
    : TextEntry(place, std::move(name), index) {}

char32_t MaskedEdit::Prompt() const {
  std::u32string prompt = vb::DecodeUtf8(props_->promptChar);
  // Only the first character of PromptChar counts, and an empty value falls back to '_'.
  return prompt.empty() ? U'_' : prompt[0];
}

std::vector<MaskedEdit::Slot> MaskedEdit::Positions() const {
  std::vector<Slot> slots;
  std::u32string mask = vb::DecodeUtf8(props_->mask);
  int caseChange = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    char32_t ch = mask[i];
    switch (ch) {
      case U'>':
        caseChange = 1;
        break;
      case U'<':
        caseChange = -1;
        break;
      case U'\\':
        if (i + 1 < mask.size()) slots.push_back({mask[++i], 0, 0});
        break;
      case U'9':
      case U'#':
      case U'?':
      case U'A':
      case U'a':
      case U'&':
      case U'C':
        slots.push_back({0, ch, caseChange});
        break;
      default:
        slots.push_back({ch, 0, 0});
    }
  }
  return slots;
}

std::u32string MaskedEdit::EmptyText() const {
  std::u32string text;
  for (const Slot& slot : Positions()) text += slot.placeholder ? Prompt() : slot.literal;
  return text;
}

bool MaskedEdit::Accepts(const Slot& slot, char32_t ch) {
  switch (slot.placeholder) {
    case U'9':
    case U'#':
      return IsDigit(ch);
    case U'?':
      return IsLetter(ch);
    case U'A':
    case U'a':
      return IsDigit(ch) || IsLetter(ch);
    // Placeholders '&' and 'C' accept any character from space upward.
    default:
      return ch >= U' ';
  }
}

// The text must have exactly one character per slot. A placeholder may still hold the prompt, and
// case is not checked.
bool MaskedEdit::Fits(const std::u32string& text) const {
  std::vector<Slot> slots = Positions();
  if (text.size() != slots.size()) return false;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    if (slot.placeholder ? text[i] != Prompt() && !Accepts(slot, text[i])
                         : text[i] != slot.literal) {
      return false;
    }
  }
  return true;
}

void MaskedEdit::SetMask(std::string mask) {
  if (props_->mask == mask) return;
  props_->mask = std::move(mask);
  Changed(ControlProperty::Mask);
  // The old text is dropped for the new mask's empty text, with the caret at 0; setting the same
  // mask again keeps the text.
  Store(EmptyText(), 0);
}

void MaskedEdit::SetPromptChar(std::string promptChar) {
  char32_t old = Prompt();
  // Nothing happens when Assign reports no change.
  if (!Assign(props_->promptChar, std::move(promptChar), ControlProperty::PromptChar)) return;
  std::u32string text = vb::DecodeUtf8(entry_->text);
  std::vector<Slot> slots = Positions();
  for (std::size_t i = 0; i < text.size() && i < slots.size(); ++i) {
    // Only placeholder slots change, so a literal that equals the old prompt stays as it is.
    if (slots[i].placeholder && text[i] == old) text[i] = Prompt();
  }
  Store(std::move(text), entry_->selStart);
}

void MaskedEdit::SetText(std::string text) {
  // With a mask, text that does not fit raises error 380. Without a mask, any text is stored.
  if (!props_->mask.empty() && !Fits(vb::DecodeUtf8(text))) detail::Fail(380);
  Store(vb::DecodeUtf8(text), 0);
}

std::string MaskedEdit::ClipText() const {
  std::u32string text = vb::DecodeUtf8(entry_->text);
  if (props_->mask.empty()) return entry_->text;
  std::vector<Slot> slots = Positions();
  std::u32string clip;
  for (std::size_t i = 0; i < text.size() && i < slots.size(); ++i) {
    if (slots[i].placeholder && text[i] != Prompt()) clip += text[i];
  }
  return vb::EncodeUtf8(clip);
}

// With an empty mask this is 0.
int MaskedEdit::MaxLength() const { return static_cast<int>(Positions().size()); }

// Positions from..to-1 go back to the prompt character.
void MaskedEdit::Erase(int from, int to) {
  std::u32string text = vb::DecodeUtf8(entry_->text);
  std::vector<Slot> slots = Positions();
  // Literals are left in place, and the caret moves to `from`.
  for (int i = from; i < to && i < static_cast<int>(text.size()); ++i) {
    if (slots[i].placeholder) text[i] = Prompt();
  }
  Store(std::move(text), from);
}

// A typed character overwrites the next placeholder at or after the caret; the
// caret then passes the literals that follow.
void MaskedEdit::Type(char32_t ch) {
  std::u32string text = vb::DecodeUtf8(entry_->text);
  std::vector<Slot> slots = Positions();
  // A selection is erased first and the text is then reread. A character that does not fit the
  // next placeholder, or that has no placeholder left to fill, raises ValidationError and leaves
  // the text unchanged.
  if (entry_->selLength > 0) {
    Erase(entry_->selStart, entry_->selStart + entry_->selLength);
    text = vb::DecodeUtf8(entry_->text);
  }
  int at = entry_->selStart;
  while (at < static_cast<int>(slots.size()) && !slots[at].placeholder) ++at;
  if (at >= static_cast<int>(slots.size()) || !Accepts(slots[at], ch)) {
    std::string invalid = entry_->text;
    int position = at;
    Fire(ValidationError, invalid, position);
    return;
  }
  text[at] = ChangeCase(ch, slots[at].caseChange);
  // Example: with mask "(999)" and the caret at 0, a digit skips '(' and goes to slot 1, and the
  // caret then stops at slot 2.
  int caret = at + 1;
  while (caret < static_cast<int>(slots.size()) && !slots[caret].placeholder) ++caret;
  Store(std::move(text), caret);
}

void MaskedEdit::OnUserChar(int keyAscii) {
  if (entry_->locked) return;
  if (props_->mask.empty()) {
    // Without a mask, a character is inserted at the caret without replacing the selection, and
    // control characters are ignored.
    if (keyAscii < 32) return;
    std::u32string text = vb::DecodeUtf8(entry_->text);
    text.insert(std::min<std::size_t>(entry_->selStart, text.size()), 1,
                vb::Cp1252Char(static_cast<unsigned char>(keyAscii)));
    return Store(std::move(text), entry_->selStart + 1);
  }
  // Backspace erases the selection if there is one. Otherwise it erases the nearest placeholder
  // before the caret, skipping literals.
  if (keyAscii == 8) {
    if (entry_->selLength > 0) return Erase(entry_->selStart, entry_->selStart + entry_->selLength);
    std::vector<Slot> slots = Positions();
    int at = entry_->selStart - 1;
    while (at >= 0 && !slots[at].placeholder) --at;
    if (at >= 0) Erase(at, at + 1);
    return;
  }
  if (keyAscii < 32) return;
  Type(vb::Cp1252Char(static_cast<unsigned char>(keyAscii)));
}

void MaskedEdit::OnUserKey(int keyCode, int shift) {
  // Shift with a key that ExtendSelection handles grows the selection instead of moving the caret.
  if ((shift & vbShiftMask) && ExtendSelection(keyCode)) return;
  int length = Length();
  switch (keyCode) {
    case vbKeyLeft:
      return SetSelStart(entry_->selStart - 1);
    case vbKeyRight:
      return SetSelStart(entry_->selStart + 1);
    case vbKeyHome:
      return SetSelStart(0);
    case vbKeyEnd:
      return SetSelStart(length);
    case vbKeyDelete:
      // Locked blocks only Delete, which erases the selection or the single slot at the caret;
      // caret moves still work.
      if (entry_->locked) return;
      if (entry_->selLength > 0) return Erase(entry_->selStart, entry_->selStart + entry_->selLength);
      return Erase(entry_->selStart, entry_->selStart + 1);
    default:
      return;
  }
}

}  // namespace forms
