/*
 * Implements the text box's editing on top of TextEntry's stored text. Keys and characters from a
 * person arrive through OnUserKey and OnUserChar and become caret moves, deletions, clipboard
 * copies and pastes. Each edit decodes the UTF-8 text so that positions count characters, changes
 * it through Replace or an erase, then calls Store, which sets the caret and raises Change.
 * Replace applies MaxLength only when told the text came from a person, so SetText and SetSelText
 * may exceed the limit.
 */
#include "platform/forms/text_box.h"

#include <algorithm>

#include "platform/forms/services.h"
#include "platform/vb/encoding.h"

namespace forms {

TextBox::TextBox(Place place, std::string name, int index)
    : TextEntry(place, std::move(name), index) {}

void TextBox::SetText(std::string text) {
  // An identical text returns early, so setting the same text raises no Change and keeps the
  // selection.
  if (entry_->text == text) return;
  entry_->text = std::move(text);
  entry_->selStart = 0;
  entry_->selLength = 0;
  Changed(ControlProperty::Text);
  Fire(Change);
}

void TextBox::SetMaxLength(int maxLength) {
  // Negative values become 0, which Replace treats as no limit.
  Assign(props_->maxLength, std::max(0, maxLength), ControlProperty::MaxLength);
}

void TextBox::SetMultiLine(bool multiLine) {
  Assign(props_->multiLine, multiLine, ControlProperty::MultiLine);
}
void TextBox::SetScrollBars(int scrollBars) {
  Assign(props_->scrollBars, scrollBars, ControlProperty::ScrollBars);
}

void TextBox::SetPasswordChar(std::string passwordChar) {
  Assign(props_->passwordChar, std::move(passwordChar), ControlProperty::PasswordChar);
}

std::string TextBox::SelText() const {
  // Decoded so that selStart and selLength count characters, not UTF-8 bytes.
  std::u32string text = vb::DecodeUtf8(entry_->text);
  return vb::EncodeUtf8(text.substr(entry_->selStart, entry_->selLength));
}

void TextBox::SetSelText(const std::string& text) { Replace(vb::DecodeUtf8(text), false); }

// Puts `inserted` in place of the selection. What a person types or pastes is
// cut to what MaxLength leaves room for.
void TextBox::Replace(std::u32string inserted, bool limited) {
  std::u32string text = vb::DecodeUtf8(entry_->text);
  // Clamped so a stored selection past the end of the text keeps the replace within it.
  int start = std::min(entry_->selStart, static_cast<int>(text.size()));
  int length = std::min(entry_->selLength, static_cast<int>(text.size()) - start);
  if (limited && props_->maxLength > 0) {
    // Room is the limit less what stays once the selection goes: MaxLength 3 with ABC and nothing
    // selected leaves 0, so a typed d is dropped; with AB selected it leaves 2.
    int room = props_->maxLength - (static_cast<int>(text.size()) - length);
    // An empty insertion still goes on, so a selection can be deleted in a full box.
    if (room <= 0 && !inserted.empty()) return;
    if (static_cast<int>(inserted.size()) > room) inserted.resize(room);
  }
  text.replace(start, length, inserted);
  // The caret lands just after the inserted text.
  Store(std::move(text), start + static_cast<int>(inserted.size()));
}

void TextBox::DeleteBackward() {
  if (entry_->selLength > 0) {
    Replace({}, false);
  } else if (entry_->selStart > 0) {
    std::u32string text = vb::DecodeUtf8(entry_->text);
    // Clamped before stepping back one, so a caret past the end still erases the last character.
    int at = std::min(entry_->selStart, static_cast<int>(text.size())) - 1;
    text.erase(at, 1);
    Store(std::move(text), at);
  }
}

void TextBox::DeleteForward() {
  std::u32string text = vb::DecodeUtf8(entry_->text);
  if (entry_->selLength > 0) {
    Replace({}, false);
  } else if (entry_->selStart < static_cast<int>(text.size())) {
    text.erase(entry_->selStart, 1);
    Store(std::move(text), entry_->selStart);
  }
}

// A single-line box takes a pasted text up to its first line break. An empty
// clipboard pastes nothing: the text and its selection stay as they were, as a
// Windows edit box leaves them; the windows that refuse pastes empty the
// clipboard just before one, and the selection must not go with it.
void TextBox::Paste() {
  std::u32string pasted = vb::DecodeUtf8(Clipboard.GetText());
  if (pasted.empty()) return;
  if (!props_->multiLine) {
    // Only the first line is kept: a\r\nb pastes as a.
    auto end = pasted.find_first_of(U"\r\n");
    if (end != std::u32string::npos) pasted.resize(end);
  }
  Replace(std::move(pasted), true);
}

void TextBox::CopySelection() const {
  if (entry_->selLength > 0) Clipboard.SetText(SelText());
}

void TextBox::OnUserChar(int keyAscii) {
  // Ctrl+C (3) copies even in a locked box, so it is checked before Locked.
  if (keyAscii == 3) return CopySelection();
  if (entry_->locked) return;
  switch (keyAscii) {
    case 8:
      return DeleteBackward();
    case 13:
      // A single-line box takes no text from Enter.
      if (props_->multiLine) Replace(U"\r\n", true);
      return;
    case 22:
      return Paste();
    case 24:
      CopySelection();
      // Ctrl+X copies the selection, then removes it without the length limit.
      return Replace({}, false);
    default:
      // Other control characters insert nothing.
      if (keyAscii < 32) return;
      // The Windows-1252 code is mapped back to its character, so 128 inserts €.
      Replace(std::u32string(1, vb::Cp1252Char(static_cast<unsigned char>(keyAscii))), true);
  }
}

void TextBox::OnUserKey(int keyCode, int shift) {
  // Shift with Left, Right, Home or End extends the selection; any other key with Shift falls
  // through to the handling below.
  if ((shift & vbShiftMask) && ExtendSelection(keyCode)) return;
  int length = Length();
  switch (keyCode) {
    case vbKeyLeft:
      // SetSelStart clamps to the text and empties any selection.
      return SetSelStart(entry_->selStart - 1);
    case vbKeyRight:
      return SetSelStart(entry_->selStart + entry_->selLength + 1);
    case vbKeyHome:
      return SetSelStart(0);
    case vbKeyEnd:
      return SetSelStart(length);
    case vbKeyInsert:
      // Shift alone pastes and Ctrl alone copies; other modifier combinations do nothing.
      if (shift == vbShiftMask && !entry_->locked) Paste();
      if (shift == vbCtrlMask) CopySelection();
      return;
    case vbKeyDelete:
      if (entry_->locked) return;
      // Shift+Delete cuts: the selection is copied, then deleted.
      if (shift == vbShiftMask) CopySelection();
      return DeleteForward();
    default:
      return;
  }
}

}  // namespace forms
