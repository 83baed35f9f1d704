/*
 * Turns simulated user actions into the event sequences a form would raise. Each user:: entry
 * point first checks that its form or control can be reached, then hands off to detail::Input,
 * which has friend access to the form's focus field and routes keystrokes through Tab handling,
 * the Default and Cancel buttons, and the KeyDown, KeyPress and KeyUp phases. Between phases the
 * form and target are checked again, because any handler may unload the form or remove a control.
 * All focus changes share one static FocusMove record, so a focus request made from inside a focus
 * or validation handler waits until the running move ends. Most paths open a Dispatch scope around
 * their handler calls.
 */
#include "platform/forms/input.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/forms/combo_box.h"
#include "platform/forms/command_button.h"
#include "platform/forms/data_grid.h"
#include "platform/forms/file_chooser.h"
#include "platform/forms/form.h"
#include "platform/forms/list_box.h"
#include "platform/forms/menu.h"
#include "platform/forms/scope_exit.h"
#include "platform/forms/scroll_bar.h"
#include "platform/forms/services.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/toolbar.h"
#include "platform/forms/user.h"
#include "platform/vb/app.h"
#include "platform/vb/encoding.h"

namespace forms {
namespace detail {

void DeliverKeystroke(Form& form, const Keystroke& key) { Input::Deliver(form, key); }

namespace {

// While `moving` is set, MoveFocus only records requests here; a later request overwrites an
// earlier one, so just the last is replayed.
struct FocusMove {
  bool moving = false;
  Form* pendingForm = nullptr;
  Control* pending = nullptr;
};

// A single function-local record serves every form, so a deferred request can name a different
// form from the one whose move is running.
FocusMove& Moves() {
  static FocusMove moves;
  return moves;
}

// Compares pointers only, without dereferencing, so it can tell whether a handler removed the
// control from the form.
bool StillThere(const Form& form, const Control* control) {
  const auto& controls = form.Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

// Only TabIndex is compared; TabOrder's stable_sort keeps creation order among equal indexes.
bool Before(const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); }

}  // namespace

bool Input::Focusable(const Control& control) {
  return control.CanTakeFocus() && control.IsShown() && control.IsEnabledInContext();
}

// Controls with InTabOrder false are left out, yet Click and Focus can still give them focus
// through MoveFocus.
std::vector<Control*> Input::TabOrder(const Form& form) {
  std::vector<Control*> order;
  for (Control* control : form.Controls()) {
    if (Focusable(*control) && control->InTabOrder()) order.push_back(control);
  }
  std::stable_sort(order.begin(), order.end(), Before);
  return order;
}

// Going backward reverses the list, so the same "the one after" step serves both directions. With
// TabIndexes 0, 1, 2 and `from` at 2 going forward, the step runs past the end and wraps to 0. A
// null `from` gives the first control in the chosen direction.
Control* Input::NextInTabOrder(const Form& form, const Control* from, bool forward) {
  std::vector<Control*> order = TabOrder(form);
  if (order.empty()) return nullptr;
  if (!forward) std::reverse(order.begin(), order.end());
  if (!from) return order.front();
  auto at = std::find(order.begin(), order.end(), from);
  if (at != order.end()) return ++at == order.end() ? order.front() : *at;
  // The control left the tab order (hidden, disabled): go on from its TabIndex.
  for (Control* control : order) {
    if (forward ? from->TabIndex() < control->TabIndex() : control->TabIndex() < from->TabIndex()) {
      return control;
    }
  }
  return order.front();
}

bool Input::MoveFocus(Form& form, Control* target) {
  FocusMove& moves = Moves();
  // A request made during another move returns true, which means only that it was queued.
  if (moves.moving) {
    moves.pendingForm = &form;
    moves.pending = target;
    return true;
  }
  Control* from = form.active_;
  // Moving focus to the control that already has it raises nothing.
  if (from == target) return true;
  Dispatch scope;
  moves.moving = true;
  {
    ScopeExit done([&moves] { moves.moving = false; });
    // Validate runs only when focus leaves a control for a target that has CausesValidation set.
    // On cancel, any request queued by the handler is dropped and focus stays where it was.
    if (from && target && target->CausesValidation()) {
      bool cancel = false;
      from->Fire(from->Validate, cancel);
      if (cancel) {
        moves.pending = nullptr;
        return false;
      }
    }
    // active_ changes before LostFocus, so that handler already sees the new ActiveControl.
    // GotFocus is skipped if active_ no longer names the target by then.
    form.active_ = target;
    if (Host* host = App().host) host->FocusChanged(form, target);
    if (from) from->Fire(from->LostFocus);
    if (target && form.active_ == target) target->Fire(target->GotFocus);
  }
  // `moving` has already been cleared by ScopeExit, so the replay runs as a fresh move. It happens
  // only if the queued control is still on its form and focusable. The return value then reports
  // whether focus ended on the original target.
  if (Control* next = std::exchange(moves.pending, nullptr)) {
    Form& nextForm = *moves.pendingForm;
    if (StillThere(nextForm, next) && Focusable(*next)) MoveFocus(nextForm, next);
  }
  return form.active_ == target;
}

// Enter goes to the focused button or else to the form's Default button, Escape
// to its Cancel button; neither then reaches the focused control.
bool Input::PressSpecialButton(Form& form, Control* target, const Keystroke& key) {
  // Any Shift, Ctrl or Alt state lets the key through untouched. A true result means the key
  // raises no KeyDown, KeyPress or KeyUp at all.
  if (key.shift != 0) return false;
  if (key.keyCode == vbKeyReturn) {
    if (auto* focused = dynamic_cast<CommandButton*>(target)) {
      focused->Fire(focused->Click);
      return true;
    }
  }
  if (key.keyCode != vbKeyReturn && key.keyCode != vbKeyEscape) return false;
  // Controls are scanned in creation order, and the first shown, enabled button with the matching
  // flag wins.
  for (Control* control : form.Controls()) {
    auto* button = dynamic_cast<CommandButton*>(control);
    if (!button || !button->IsShown() || !button->IsEnabledInContext()) continue;
    if (key.keyCode == vbKeyReturn ? button->Default() : button->Cancel()) {
      button->Fire(button->Click);
      return true;
    }
  }
  return false;
}

void Input::ShowHelpFor(const Form& form, const Control* target) {
  std::string file = vb::App::HelpFile();
  if (file.empty() || !App().host) return;
  // The control's own context wins when it is nonzero. Otherwise the form's context is used, and
  // when both are zero the help contents open.
  long context = target ? target->HelpContext() : 0;
  if (context == 0) context = form.HelpContextID();
  ShowHelp(file, context ? cdlHelpContext : cdlHelpContents, context);
}

void Input::KeyDownPhase(Form& form, Control* target, const Keystroke& key) {
  int code = key.keyCode;
  // The form sees the key first when KeyPreview is on or no control has focus. `code` is passed by
  // reference, so a handler that sets it to 0 hides the key from the control, from F1 help and
  // from OnUserKey.
  if (form.KeyPreview() || !target) form.Fire(form.KeyDown, code, key.shift);
  if (code != 0 && target) target->Fire(target->KeyDown, code, key.shift);
  if (code == vbKeyF1) ShowHelpFor(form, target);
  // The control's built-in key behaviour runs only if no handler has moved focus away from it.
  if (code != 0 && target && form.active_ == target) target->OnUserKey(code, key.shift);
}

void Input::KeyPressPhase(Form& form, Control* target, int keyAscii) {
  // A form handler may change keyAscii, and the control's handler and OnUserChar then receive the
  // changed character.
  if (form.KeyPreview() || !target) form.Fire(form.KeyPress, keyAscii);
  if (keyAscii != 0 && target) target->Fire(target->KeyPress, keyAscii);
  if (keyAscii != 0 && target) target->OnUserChar(keyAscii);
}

void Input::KeyUpPhase(Form& form, Control* target, const Keystroke& key) {
  int code = key.keyCode;
  if (form.KeyPreview() || !target) form.Fire(form.KeyUp, code, key.shift);
  // A KeyDown or KeyPress handler may have removed the control, so it is looked up again before it
  // is touched.
  if (code != 0 && target && StillThere(form, target)) target->Fire(target->KeyUp, code, key.shift);
}

void Input::Deliver(Form& form, const Keystroke& key) {
  if (!form.IsLoaded() || !form.Visible() || !form.Enabled()) return;
  Dispatch scope;
  Control* target = form.active_;
  // An active control that is no longer focusable gets no keys, and the form receives them as
  // though nothing had focus.
  if (target && !Focusable(*target)) target = nullptr;
  // Tab without Ctrl or Alt only moves focus, backward with Shift, and raises no key events.
  if (key.keyCode == vbKeyTab && (key.shift & (vbCtrlMask | vbAltMask)) == 0) {
    Control* next = NextInTabOrder(form, form.active_, (key.shift & vbShiftMask) == 0);
    if (next) MoveFocus(form, next);
    return;
  }
  if (PressSpecialButton(form, target, key)) return;
  if (key.keyCode != 0) KeyDownPhase(form, target, key);
  // A KeyDown handler may have unloaded the form or removed the target, so both are checked again
  // before the next phase.
  if (key.keyAscii != 0 && form.IsLoaded()) {
    if (target && !StillThere(form, target)) target = nullptr;
    KeyPressPhase(form, target, key.keyAscii);
  }
  if (key.keyCode != 0 && form.IsLoaded()) KeyUpPhase(form, target, key);
}

bool Input::Click(Control& control) {
  Dispatch scope;
  // Only controls that take focus move it, and a canceled Validate stops the click.
  if (control.CanTakeFocus() && !MoveFocus(control.Parent(), &control)) return false;
  control.OnUserClick();
  return true;
}

void Input::Fire(Control& control, const Event<>& event) { control.Fire(event); }

void Input::FireMouse(Control& control, const Event<int, int, double, double>& event, int button,
                      int shift, double x, double y) {
  control.Fire(event, button, shift, x, y);
}

void Input::FireMouse(Form& form, const Event<int, int, double, double>& event, int button,
                      int shift, double x, double y) {
  form.Fire(event, button, shift, x, y);
}

void Input::FireForm(Form& form, const Event<>& event) { form.Fire(event); }

void Input::FireHeadClick(DataGrid& grid, int col) { grid.Fire(grid.HeadClick, col); }

// vbFormControlMenu is the mode that QueryUnload and Unload receive, which sets this close apart
// from an Unload statement in code.
bool Input::Close(Form& form) { return Unload(form, vbFormControlMenu); }

void Input::PressToolbarButton(Toolbar& toolbar, int index) {
  Dispatch scope;
  toolbar.Press(index);
}

void Input::Paste(TextBox& box) {
  Dispatch scope;
  if (!box.Locked()) box.Paste();
}

void Input::ReplaceText(TextBox& box, const std::string& text) {
  Dispatch scope;
  box.SetSelStart(0);
  // SelLength counts decoded characters, not UTF-8 bytes, so the whole text is selected before it
  // is replaced.
  box.SetSelLength(static_cast<int>(vb::DecodeUtf8(box.Text()).size()));
  box.Replace(vb::DecodeUtf8(text), true);
}

}  // namespace detail

namespace {

// Characters without an entry here get key code 0, so Deliver raises only KeyPress for them.
int PunctuationKey(char32_t ch) {
  switch (ch) {
    case U'.':
      return 190;
    case U',':
      return 188;
    case U'-':
      return 189;
    case U'/':
      return 191;
    case U';':
      return 186;
    case U'=':
      return 187;
    default:
      return 0;
  }
}

}  // namespace

// Carriage return and line feed both press Return. Tab carries no keyAscii, so it raises no
// KeyPress.
Keystroke KeystrokeFor(char32_t ch) {
  switch (ch) {
    case U'\r':
    case U'\n':
      return {vbKeyReturn, 0, 13};
    case U'\t':
      return {vbKeyTab, 0, 0};
    case U'\b':
      return {vbKeyBack, 0, 8};
    case 27:
      return {vbKeyEscape, 0, 27};
    default:
      break;
  }
  int code = vb::Cp1252Code(ch);
  // Characters that Windows-1252 cannot encode arrive as '?' in keyAscii.
  if (code < 0) code = '?';
  // Example: 'a' gives key code 65, no shift and keyAscii 97. 'A' gives the same key code 65 with
  // vbShiftMask set.
  if (ch >= U'a' && ch <= U'z') return {static_cast<int>(ch - 32), 0, code};
  if (ch >= U'A' && ch <= U'Z') return {static_cast<int>(ch), vbShiftMask, code};
  if ((ch >= U'0' && ch <= U'9') || ch == U' ') return {static_cast<int>(ch), 0, code};
  return {PunctuationKey(ch), 0, code};
}

Keystroke KeystrokeForKey(int keyCode, int shift) {
  int ascii = 0;
  // For Backspace, Return and Escape, keyAscii is set equal to the key code. Other non-letter keys
  // carry keyAscii 0 and raise only KeyDown and KeyUp.
  if (keyCode == vbKeyBack || keyCode == vbKeyReturn || keyCode == vbKeyEscape) ascii = keyCode;
  if (keyCode == vbKeySpace) ascii = ' ';
  // Ctrl with a letter yields a control character: Ctrl+C, key code 67, gives keyAscii 3.
  if ((shift & vbCtrlMask) && keyCode >= 'A' && keyCode <= 'Z') ascii = keyCode - 64;
  return {keyCode, shift, ascii};
}

namespace user {

bool CanReach(const Form& form) {
  const auto& app = detail::App();
  if (!form.IsLoaded() || !form.Visible() || !form.Enabled()) return false;
  // While any modal form is open, only the last one pushed can be reached.
  return app.modal.empty() || app.modal.back() == &form;
}

bool CanReach(const Control& control) {
  return CanReach(control.Parent()) && control.IsShown() && control.IsEnabledInContext();
}

// Returns false when the control is unreachable or unfocusable, or when validation cancels the
// move or focus ends elsewhere.
bool Focus(Control& control) {
  if (!CanReach(control) || !detail::Input::Focusable(control)) return false;
  return detail::Input::MoveFocus(control.Parent(), &control);
}

bool Press(Form& form, const Keystroke& key) {
  if (!CanReach(form)) return false;
  detail::Input::Deliver(form, key);
  return true;
}

bool Key(Form& form, int keyCode, int shift) { return Press(form, KeystrokeForKey(keyCode, shift)); }
bool Char(Form& form, char32_t ch) { return Press(form, KeystrokeFor(ch)); }

bool Click(Control& control) {
  if (!CanReach(control)) return false;
  return detail::Input::Click(control);
}

// A first click that closed the form (and may have destroyed it with its
// controls) leaves no control for the second press.
bool DblClick(Control& control) {
  const Form* form = &control.Parent();
  // The form pointer is taken before the first click, because the control may no longer exist
  // afterwards. SecondPress also refuses when the click left focus on another control.
  return Click(control) && IsLoaded(form) && SecondPress(control);
}

bool SecondPress(Control& control) {
  if (!CanReach(control)) return false;
  if (control.CanTakeFocus() && control.Parent().ActiveControl() != &control) return false;
  detail::Input::Fire(control, control.DblClick);
  return true;
}

bool MouseDown(Control& control, int button, int shift, double x, double y) {
  if (!CanReach(control)) return false;
  detail::Dispatch scope;
  // Focus moves before MouseDown is raised, and a canceled Validate suppresses the press entirely.
  if (control.CanTakeFocus() && !detail::Input::MoveFocus(control.Parent(), &control)) return false;
  detail::Input::FireMouse(control, control.MouseDown, button, shift, x, y);
  return true;
}

bool MouseUp(Control& control, int button, int shift, double x, double y) {
  if (!CanReach(control)) return false;
  detail::Input::FireMouse(control, control.MouseUp, button, shift, x, y);
  return true;
}

bool MouseMove(Control& control, int button, int shift, double x, double y) {
  // Unlike the other control events, MouseMove does not require the control to be enabled.
  if (!CanReach(control.Parent()) || !control.IsShown()) return false;
  detail::Input::FireMouse(control, control.MouseMove, button, shift, x, y);
  return true;
}

bool MouseMove(Form& form, int button, int shift, double x, double y) {
  // A form's MouseMove needs only a loaded, visible form, so it is raised even behind a modal
  // form.
  if (!form.IsLoaded() || !form.Visible()) return false;
  detail::Input::FireMouse(form, form.MouseMove, button, shift, x, y);
  return true;
}

bool MouseDown(Form& form, int button, int shift, double x, double y) {
  if (!CanReach(form)) return false;
  detail::Input::FireMouse(form, form.MouseDown, button, shift, x, y);
  return true;
}

bool MouseUp(Form& form, int button, int shift, double x, double y) {
  if (!CanReach(form)) return false;
  detail::Input::FireMouse(form, form.MouseUp, button, shift, x, y);
  return true;
}

bool ClickForm(Form& form) {
  if (!CanReach(form)) return false;
  detail::Input::FireForm(form, form.Click);
  return true;
}

bool SecondPress(Form& form) {
  if (!CanReach(form)) return false;
  detail::Input::FireForm(form, form.DblClick);
  return true;
}

bool BringToFront(Form& form) {
  if (!CanReach(form)) return false;
  auto& app = detail::App();
  // Activating the form that is already active raises nothing.
  if (app.active == &form) return true;
  detail::Dispatch scope;
  app.Activate(&form);
  return true;
}

bool Close(Form& form) {
  // A form with no control box offers the user no way to close it.
  if (!CanReach(form) || !form.ControlBox()) return false;
  return detail::Input::Close(form);
}

bool SetWindowState(Form& form, int state) {
  if (!CanReach(form)) return false;
  form.SetWindowState(state);
  return true;
}

bool Resize(Form& form, int width, int height) {
  if (!CanReach(form)) return false;
  form.Move(form.Left(), form.Top(), width, height);
  return true;
}

bool ChooseMenu(Menu& menu) {
  if (!CanReach(menu.Parent()) || !menu.Reachable()) return false;
  detail::Input::Fire(menu, menu.Click);
  return true;
}

bool PressToolbarButton(Toolbar& toolbar, int index) {
  // Button indexes run from 1 to ButtonCount. Separators and hidden or disabled buttons cannot be
  // pressed.
  if (!CanReach(toolbar) || index < 1 || index > toolbar.ButtonCount()) return false;
  ToolbarButton button = toolbar.Buttons(index);
  if (!button.Enabled() || !button.Visible() || button.Style() == tbrSeparator) return false;
  detail::Input::PressToolbarButton(toolbar, index);
  return true;
}

bool ChooseTab(TabControl& tabs, int tab) {
  // Tab numbers run from 0. Focus moves to the tab control before the tab changes.
  if (!CanReach(tabs) || tab < 0 || tab >= tabs.Tabs()) return false;
  if (!tabs.TabEnabled(tab) || !tabs.TabVisible(tab)) return false;
  detail::Dispatch scope;
  if (!detail::Input::MoveFocus(tabs.Parent(), &tabs)) return false;
  tabs.SetTab(tab);
  return true;
}

bool DropDown(ComboBox& combo) {
  if (!CanReach(combo)) return false;
  detail::Dispatch scope;
  if (!detail::Input::MoveFocus(combo.Parent(), &combo)) return false;
  detail::Input::Fire(combo, combo.DropDown);
  return true;
}

bool SelectItem(ComboBox& combo, int index) {
  // An index of -1 is accepted and passed straight to SetListIndex. The list gets focus before the
  // range is checked.
  if (!Focus(combo) || index < -1 || index >= combo.ListCount()) return false;
  combo.SetListIndex(index);
  return true;
}

bool SelectItem(ListBox& list, int index) {
  if (!Focus(list) || index < -1 || index >= list.ListCount()) return false;
  list.SetListIndex(index);
  return true;
}

bool ReplaceText(TextBox& box, const std::string& text) {
  if (!Focus(box) || box.Locked()) return false;
  detail::Input::ReplaceText(box, text);
  return true;
}

bool ContextPaste(TextBox& box) {
  // The paste is attempted only if the right-button press went through.
  if (!MouseDown(box, vbRightButton)) return false;
  MouseUp(box, vbRightButton);
  PasteFromMenu(box);
  return true;
}

// Paste is offered only when the box is not locked and the clipboard holds some text.
bool OffersPaste(const TextBox& box) { return !box.Locked() && !Clipboard.GetText().empty(); }

bool PasteFromMenu(TextBox& box) {
  if (!CanReach(box) || !OffersPaste(box)) return false;
  detail::Input::Paste(box);
  return true;
}

bool ClickAt(TextEntry& box, int position) { return DragAcross(box, position, position); }

bool DragAcross(TextEntry& box, int from, int to) {
  // `entering` is read before the press gives the box focus. A box just entered keeps any
  // selection a focus handler made, and one that already had focus takes the dragged range.
  // Example: dragging from 5 to 2 sets SelStart 2 and SelLength 3.
  bool entering = box.Parent().ActiveControl() != &box;
  if (!MouseDown(box, vbLeftButton)) return false;
  // If a handler moved focus away during the press, the drag stops there and still counts as done.
  if (box.Parent().ActiveControl() != &box) return true;
  if (!entering || box.SelLength() == 0) {
    box.SetSelStart(std::min(from, to));
    if (from != to) box.SetSelLength(std::abs(to - from));
  }
  MouseUp(box, vbLeftButton);
  return Click(box);
}

bool Scroll(ScrollBar& bar, int value) {
  if (!CanReach(bar)) return false;
  detail::Dispatch scope;
  // The bounds are ordered first, so reversed bars work too: with Min 100 and Max 0, a value of
  // 150 becomes 100.
  bar.SetValue(std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max())));
  return true;
}

bool Scroll(ListBox& list, int topIndex) {
  if (!CanReach(list)) return false;
  detail::Dispatch scope;
  // An empty list clamps to 0.
  list.SetTopIndex(std::clamp(topIndex, 0, std::max(0, list.ListCount() - 1)));
  return true;
}

bool ChooseFolder(FileChooser& chooser, const std::string& path) {
  if (!Focus(chooser)) return false;
  chooser.SetPath(path);
  return true;
}

bool ChooseFile(FileChooser& chooser, const std::string& name) {
  if (!Focus(chooser)) return false;
  // The first item whose text matches exactly is chosen. When no item matches, the chooser keeps
  // the focus it just received and the call answers false.
  for (int i = 0; i < chooser.ListCount(); ++i) {
    if (chooser.List(i) == name) {
      chooser.SetListIndex(i);
      return true;
    }
  }
  return false;
}

bool ChooseRow(DataGrid& grid, long row) {
  if (!Focus(grid) || row < 0 || row >= grid.RowCount()) return false;
  // The bookmark is the row number wrapped in a Variant.
  grid.SetBookmark(vb::Variant(row));
  return true;
}

bool ClickHeader(DataGrid& grid, int col) {
  if (!Focus(grid) || col < 0 || col >= grid.ColumnCount()) return false;
  detail::Input::FireHeadClick(grid, col);
  return true;
}

}  // namespace user
}  // namespace forms
