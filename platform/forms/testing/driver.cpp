/*
 * Implements the headless host the tests run the windows with. It answers message boxes from a
 * queue of Reply entries, or from a fallback chooser. It runs the registered script when a form is
 * shown modally. Test actions become user:: calls, and an action a person could not have done
 * fails through Fail. Fail reports to gtest and throws ScriptFailure, so a scripted step stops at
 * its first failure. Construction resets the shared application state and installs the driver as
 * host; destruction reports unused answers and resets again.
 */
#include "platform/forms/testing/driver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/vb/encoding.h"

namespace forms {

namespace {

// An answer is valid only if the box's style offers it as a button.
bool AnswerFits(int style, int answer) {
  std::vector<int> buttons = ButtonsOf(style);
  return std::find(buttons.begin(), buttons.end(), answer) != buttons.end();
}

std::string Show(const MessageBoxCall& box) {
  std::string placed = box.clearOf.empty() ? "" : ", clear of " + box.clearOf;
  return "\"" + box.text + "\" (style " + std::to_string(box.style) + ", title \"" + box.title +
         "\"" + placed + ")";
}

}  // namespace

std::vector<int> ButtonsOf(int style) {
  // Only the button bits of style count, so vbYesNo + vbQuestion gives {vbYes, vbNo}. An unknown
  // button group yields no buttons, and then every answer to it fails.
  switch (style & vbButtonsMask) {
    case vbOKOnly:
      return {vbOK};
    case vbOKCancel:
      return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
      return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
      return {vbYes, vbNo, vbCancel};
    case vbYesNo:
      return {vbYes, vbNo};
    case vbRetryCancel:
      return {vbRetry, vbCancel};
    default:
      return {};
  }
}

void TestDriver::LogEvents(Form& form) {
  // Message boxes are logged from now on, including boxes shown by handlers set later.
  logsMessageBoxes_ = true;
  auto trace = [this](auto& event, std::string name) {
    // An event with no handler is left empty rather than wrapped, so the log skips it.
    if (event) Trace(event, std::move(name));
  };
  trace(form.Load, "Form_Load");
  trace(form.Activate, "Form_Activate");
  trace(form.Deactivate, "Form_Deactivate");
  trace(form.QueryUnload, "Form_QueryUnload");
  trace(form.Unload, "Form_Unload");
  for (Control* control : form.Controls()) {
    // An element of a control array gets its index appended, as in "OptRespDDJJ_Click(0)"; a
    // negative index marks a lone control.
    std::string index = control->Index() >= 0 ? "(" + std::to_string(control->Index()) + ")" : "";
    auto name = [&](const char* event) { return control->Name() + "_" + event + index; };
    trace(control->Click, name("Click"));
    trace(control->DblClick, name("DblClick"));
    trace(control->GotFocus, name("GotFocus"));
    trace(control->LostFocus, name("LostFocus"));
    trace(control->Validate, name("Validate"));
    trace(control->KeyDown, name("KeyDown"));
    trace(control->KeyUp, name("KeyUp"));
    trace(control->KeyPress, name("KeyPress"));
    trace(control->MouseDown, name("MouseDown"));
    trace(control->MouseUp, name("MouseUp"));
    trace(control->MouseMove, name("MouseMove"));
    // Only some control types have a Change event, and dynamic_cast finds them. A control of any
    // other type gets no Change trace.
    if (auto* entry = dynamic_cast<TextEntry*>(control)) trace(entry->Change, name("Change"));
    if (auto* combo = dynamic_cast<ComboBox*>(control)) {
      trace(combo->Change, name("Change"));
      trace(combo->DropDown, name("DropDown"));
    }
    if (auto* label = dynamic_cast<Label*>(control)) trace(label->Change, name("Change"));
  }
}

TestDriver::TestDriver() {
  // The reset comes before SetHost, so forms and queued keys left by an earlier test can't reach
  // this driver.
  ResetApplication();
  SetHost(this);
}

TestDriver::~TestDriver() {
  if (!answers_.empty()) {
    // This uses ADD_FAILURE rather than Fail because Fail throws, and this code runs in a
    // destructor.
    ADD_FAILURE() << answers_.size() << " message box answer(s) were never asked for";
  }
  ResetApplication();
  // Another host may have been installed since, so only this driver's own registration is cleared.
  if (CurrentHost() == this) SetHost(nullptr);
}

void TestDriver::Fail(const std::string& why) {
  ADD_FAILURE() << why;
  // The test is already marked failed; the throw stops the action and the program code that called
  // it.
  throw ScriptFailure(why);
}

// A reply with no expected box accepts whatever box comes next.
void TestDriver::Answer(int answer) { answers_.push_back({std::nullopt, answer, {}}); }

void TestDriver::Expect(const MessageBoxCall& box, int answer) { answers_.push_back({box, answer, {}}); }

void TestDriver::Expect(const MessageBoxCall& box, int answer, std::function<void()> whileShown) {
  answers_.push_back({box, answer, std::move(whileShown)});
}

int TestDriver::MsgBox(const std::string& prompt, int style, const std::string& title) {
  return AnswerBox({prompt, style, title, ""});
}

int TestDriver::MsgBoxClearOf(const Control& keepInView, const std::string& prompt, int style,
                              const std::string& title) {
  return AnswerBox({prompt, style, title, keepInView.Name()});
}

int TestDriver::AnswerBox(const MessageBoxCall& box) {
  // Every box is recorded, even one that then fails the test.
  boxes_.push_back(box);
  if (logsMessageBoxes_) log_.push_back("MsgBox: " + box.text);
  // The fallback chooser is used only when the queue is empty, so queued answers always come
  // first.
  if (answers_.empty() && anyBox_) {
    int answer = anyBox_(box);
    if (!AnswerFits(box.style, answer)) {
      Fail("answer " + std::to_string(answer) + " is no button of message box " + Show(box));
    }
    return answer;
  }
  if (answers_.empty()) Fail("unexpected message box " + Show(box));
  // The reply is copied and popped before whileShown runs, so a box shown from inside whileShown
  // takes the next reply.
  Reply next = answers_.front();
  answers_.pop_front();
  // The comparison covers text, style, title and the control the box is placed clear of.
  if (next.expected && *next.expected != box) {
    Fail("message box " + Show(box) + " where " + Show(*next.expected) + " was expected");
  }
  if (!AnswerFits(box.style, next.answer)) {
    Fail("answer " + std::to_string(next.answer) + " is no button of message box " + Show(box));
  }
  if (next.whileShown) next.whileShown();
  return next.answer;
}

void TestDriver::RunModal(Form& form) {
  // The name is recorded before the script runs, so it appears even when the script fails.
  modalForms_.push_back(form.Name());
  // typeid of a Form reference gives the dynamic class, so a script registered for a base class
  // does not match a subclass.
  auto script = scripts_.find(std::type_index(typeid(form)));
  if (script != scripts_.end()) {
    script->second(form);
  } else if (anyModal_) {
    anyModal_(form);
  } else {
    Fail("form " + form.Name() + " shown modally with no script");
  }
  // The script must end the modal loop by unloading or hiding the form; a form still loaded and
  // visible fails.
  if (form.IsLoaded() && form.Visible()) {
    Fail("form " + form.Name() + " still shown after its modal script");
  }
}

std::string TestDriver::Describe(const Control& control) {
  std::string name = control.Parent().Name() + "." + control.Name();
  if (control.Index() >= 0) name += "(" + std::to_string(control.Index()) + ")";
  return name;
}

void TestDriver::Require(bool done, const std::string& action, const Control& control) {
  if (!done) Fail("cannot " + action + " " + Describe(control) + ": a person could not reach it");
}

void TestDriver::Type(Control& control, std::string_view text) {
  // Reach and focusability are checked before focusing. A Validate that keeps the focus elsewhere
  // still fails the step here.
  if (!user::CanReach(control) || !control.CanTakeFocus()) {
    Require(false, "type into", control);
  }
  if (!user::Focus(control)) Fail("the focus did not reach " + Describe(control));
  // Keys go to the form, so after an Enter moves the focus, the rest land in the next control.
  Keys(control.Parent(), text);
}

void TestDriver::Keys(Form& form, std::string_view text) {
  // Each UTF-32 character is one keystroke, and typing stops at the first one the form refuses.
  for (char32_t ch : vb::DecodeUtf8(std::string(text))) {
    if (!user::Char(form, ch)) Fail("cannot type into form " + form.Name());
  }
}

void TestDriver::Key(Form& form, int keyCode, int shift) {
  if (!user::Key(form, keyCode, shift)) Fail("cannot press a key on form " + form.Name());
}

bool TestDriver::Focus(Control& control) {
  // An unreachable control fails the test, but a focus refused by Validate only returns false.
  Require(user::CanReach(control) && control.CanTakeFocus(), "focus", control);
  return user::Focus(control);
}

void TestDriver::Click(Control& control) {
  Require(user::CanReach(control), "click", control);
  user::Click(control);
}

void TestDriver::DblClick(Control& control) {
  Require(user::CanReach(control), "double-click", control);
  user::DblClick(control);
}

void TestDriver::RightClick(Control& control) {
  // MouseDown's result decides whether the control is reachable; MouseUp runs only when it
  // succeeded, because Require throws otherwise.
  Require(user::MouseDown(control, vbRightButton), "right-click", control);
  user::MouseUp(control, vbRightButton);
}

void TestDriver::ContextPaste(TextBox& box) {
  Require(user::ContextPaste(box), "paste into", box);
}

void TestDriver::ClickAt(TextEntry& box, int position) {
  Require(user::CanReach(box), "click into", box);
  user::ClickAt(box, position);
}

void TestDriver::DragAcross(TextEntry& box, int from, int to) {
  Require(user::CanReach(box), "drag across", box);
  user::DragAcross(box, from, to);
}

void TestDriver::MouseMove(Form& form) {
  if (!user::MouseMove(form)) Fail("cannot move the mouse over form " + form.Name());
}

void TestDriver::MouseMove(Control& control) {
  Require(user::MouseMove(control), "move the mouse over", control);
}

void TestDriver::DropDown(ComboBox& combo) { Require(user::DropDown(combo), "open the list of", combo); }

void TestDriver::Select(ComboBox& combo, int index) {
  Require(user::SelectItem(combo, index), "select item " + std::to_string(index) + " of", combo);
}

void TestDriver::Select(ListBox& list, int index) {
  Require(user::SelectItem(list, index), "select item " + std::to_string(index) + " of", list);
}

void TestDriver::Replace(TextBox& box, const std::string& text) {
  Require(user::ReplaceText(box, text), "replace the text of", box);
}

void TestDriver::ChooseTab(TabControl& tabs, int tab) {
  Require(user::ChooseTab(tabs, tab), "choose tab " + std::to_string(tab) + " of", tabs);
}

void TestDriver::ChooseMenu(Menu& menu) { Require(user::ChooseMenu(menu), "choose", menu); }

void TestDriver::PressToolbarButton(Toolbar& toolbar, int index) {
  Require(user::PressToolbarButton(toolbar, index), "press button " + std::to_string(index) + " of",
          toolbar);
}

void TestDriver::Scroll(ScrollBar& bar, int value) { Require(user::Scroll(bar, value), "scroll", bar); }
void TestDriver::Scroll(ListBox& list, int topIndex) { Require(user::Scroll(list, topIndex), "scroll", list); }

void TestDriver::ChooseFolder(FileChooser& chooser, const std::string& path) {
  Require(user::ChooseFolder(chooser, path), "choose a folder in", chooser);
}

void TestDriver::ChooseFile(FileChooser& chooser, const std::string& name) {
  Require(user::ChooseFile(chooser, name), "choose " + name + " in", chooser);
}

void TestDriver::PickRow(DataGrid& grid, long row) {
  Require(user::ChooseRow(grid, row), "pick row " + std::to_string(row) + " of", grid);
}

void TestDriver::DblClickRow(DataGrid& grid, long row) {
  // Picking the row first makes it the grid's current row when the double click arrives.
  PickRow(grid, row);
  DblClick(grid);
}

void TestDriver::HeadClick(DataGrid& grid, int col) {
  Require(user::ClickHeader(grid, col), "click header " + std::to_string(col) + " of", grid);
}

void TestDriver::Close(Form& form) {
  // Only reachability is checked; the outcome of user::Close is not, so a form that refuses to
  // close does not fail the step.
  if (!user::CanReach(form)) Fail("cannot close form " + form.Name());
  user::Close(form);
}

void TestDriver::BringToFront(Form& form) {
  if (!user::BringToFront(form)) Fail("cannot bring form " + form.Name() + " to the front");
}

}  // namespace forms
