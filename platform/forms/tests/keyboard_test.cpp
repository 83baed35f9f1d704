/*
 * Drives a KeyForm through the test driver and checks, from the text each control ends with and
 * the order of the handlers' log lines, how keystrokes reach the form and its controls. It covers
 * KeyDown, and KeyPress with a Windows-1252 code that a handler may change or drop, as well as
 * Change, focus moves, pastes, masks and combo lists. KeyForm's constructor wires handlers that
 * log each event and filter keys. The Keyboard fixture shows the form and empties the log, so each
 * test's log starts with its own keystrokes. The last two tests check the keystroke tables without
 * a form.
 */
#include <gtest/gtest.h>

#include "platform/forms/forms.h"
#include "platform/forms/testing/driver.h"
#include "platform/forms/tests/event_log.h"

using namespace forms;
using Log = std::vector<std::string>;

namespace {

// Its txt KeyPress handler turns Enter into a Tab sent with SendKeys, drops 'x' and capitalises a
// to z by subtracting 32 (97 becomes 65); the form's own KeyPress drops '#', which only matters
// with KeyPreview on.
class KeyForm : public Form {
 public:
  KeyForm() : Form("KeyForm") {
    txt.KeyPress = [this](int& keyAscii) {
      log.Add("txt_KeyPress " + std::to_string(keyAscii));
      if (keyAscii == 13) {
        SendKeys("{TAB}");
        keyAscii = 0;
        log.Add("txt_KeyPress sent tab");
      }
      if (keyAscii == 'x') keyAscii = 0;
      if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 32;
    };
    txt.KeyDown = [this](int& keyCode, int shift) {
      log.Add("txt_KeyDown " + std::to_string(keyCode) + " " + std::to_string(shift));
      // Shift+Insert is the keyboard's paste; emptying the clipboard here, before the box acts on
      // the key, makes it paste nothing.
      if (keyCode == vbKeyInsert && shift == vbShiftMask && blockPaste) Clipboard.Clear();
    };
    txt.MouseDown = [this](int button, int, double, double) {
      log.Add("txt_MouseDown " + std::to_string(button));
      // The right button opens the box's menu; clearing the clipboard here leaves that menu
      // nothing to paste.
      if (button == vbRightButton && blockPaste) Clipboard.Clear();
    };
    txt.Change = [this] { log.Add("txt_Change " + txt.Text()); };
    txt.LostFocus = [this] { log.Add("txt_LostFocus"); };
    txtNext.GotFocus = [this] { log.Add("txtNext_GotFocus"); };
    KeyPress = [this](int& keyAscii) {
      log.Add("Form_KeyPress " + std::to_string(keyAscii));
      if (keyAscii == '#') keyAscii = 0;
    };
    KeyDown = [this](int& keyCode, int) { log.Add("Form_KeyDown " + std::to_string(keyCode)); };
    cmdOk.Click = [this] { log.Add("cmdOk_Click"); };
    cmdCancel.Click = [this] { log.Add("cmdCancel_Click"); };
    // Each 9 takes one digit and the slashes are literals the caret skips.
    mke.SetMask("99/99/9999");
    mke.ValidationError = [this](std::string&, int& position) {
      log.Add("mke_ValidationError " + std::to_string(position));
    };
    cbo.AddItem("Lima");
    cbo.AddItem("Cusco");
    cbo.AddItem("Callao");
  }

  EventLog log;
  // Off by default; the paste tests turn it on to refuse pastes.
  bool blockPaste = false;
  TextBox txt{*this, "txt"};
  TextBox txtNext{*this, "txtNext"};
  MaskedEdit mke{*this, "mke"};
  ComboBox cbo{*this, "cbo"};
  CommandButton cmdOk{*this, "cmdOk"};
  CommandButton cmdCancel{*this, "cmdCancel"};
};

class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    form.Show();
    // Take empties the log of whatever Show raised.
    form.log.Take();
  }
  TestDriver driver;
  KeyForm form;
};

TEST_F(Keyboard, KeyPressReceivesTheWindows1252Code) {
  struct Case {
    const char* typed;
    int code;
  };
  for (Case c : {Case{"ñ", 241}, Case{"Ñ", 209}, Case{"ó", 243}, Case{"É", 201}, Case{"0", 48},
                 Case{"Z", 90}, Case{"€", 128}, Case{" ", 32}}) {
    // This filter replaces the capitalising one, so the text keeps the typed case; c is captured
    // by reference and so checks the current case.
    form.txt.KeyPress = [&](int& keyAscii) { EXPECT_EQ(keyAscii, c.code) << c.typed; };
    form.txt.SetText("");
    driver.Type(form.txt, c.typed);
    EXPECT_EQ(form.txt.Text(), c.typed);
  }
}

TEST_F(Keyboard, KeyPressMayReplaceTheKeyOrDropItWithZero) {
  driver.Type(form.txt, "axb");
  EXPECT_EQ(form.txt.Text(), "AB");
  // 'x' is dropped with 0, so it raises no Change, and each kept letter arrives as its lower-case
  // code before the handler capitalises it.
  EXPECT_EQ(form.log.Take(), (Log{"txt_KeyDown 65 0", "txt_KeyPress 97", "txt_Change A",
                                  "txt_KeyDown 88 0", "txt_KeyPress 120",
                                  "txt_KeyDown 66 0", "txt_KeyPress 98", "txt_Change AB"}));
}

TEST_F(Keyboard, WithKeyPreviewTheFormSeesEachKeyFirstAndMayDropIt) {
  form.SetKeyPreview(true);
  driver.Type(form.txt, "1#");
  EXPECT_EQ(form.txt.Text(), "1");
  // The form's filter runs first and drops '#' (35), so the text box's KeyPress never sees it and
  // the text keeps only the 1.
  EXPECT_EQ(form.log.Take(), (Log{"Form_KeyDown 49", "txt_KeyDown 49 0", "Form_KeyPress 49",
                                  "txt_KeyPress 49", "txt_Change 1", "Form_KeyPress 35"}));
}

TEST_F(Keyboard, SendKeysTabFromKeyPressMovesTheFocusAfterTheHandlerReturns) {
  driver.Type(form.txt, "\r");
  // The tab is logged as sent before LostFocus, so the focus moves only after the handler returns;
  // the 0 keeps the Enter out of the text.
  EXPECT_EQ(form.log.Take(), (Log{"txt_KeyDown 13 0", "txt_KeyPress 13", "txt_KeyPress sent tab",
                                  "txt_LostFocus", "txtNext_GotFocus"}));
  EXPECT_EQ(form.ActiveControl(), &form.txtNext);
  EXPECT_EQ(form.txt.Text(), "");
}

TEST_F(Keyboard, KeysAfterAnEnterThatMovedTheFocusLandInTheNextControl) {
  driver.Type(form.txt, "a\rb");
  EXPECT_EQ(form.txt.Text(), "A");
  // 'b' stays lower-case because only txt's handler capitalises.
  EXPECT_EQ(form.txtNext.Text(), "b");
}

TEST_F(Keyboard, MaxLengthLimitsTypingAndPastingButNotCode) {
  form.txt.SetMaxLength(3);
  // Typing stops at 3 characters; SetText writes past the limit because only typing and pasting
  // are cut. The paste is cut to the room left, 4 - 0 = 4, giving 1234.
  driver.Type(form.txt, "abcd");
  EXPECT_EQ(form.txt.Text(), "ABC");
  form.txt.SetText("abcdef");
  EXPECT_EQ(form.txt.Text(), "abcdef");
  form.txtNext.SetMaxLength(4);
  driver.SetClipboardText("123456");
  driver.Focus(form.txtNext);
  driver.Key(form, vbKeyInsert, vbShiftMask);
  EXPECT_EQ(form.txtNext.Text(), "1234");
}

TEST_F(Keyboard, ALockedBoxRaisesItsKeyEventsButKeepsItsText) {
  form.txt.SetLocked(true);
  // The locked box keeps its empty text while both keys, the letter and Backspace (8), still log
  // KeyDown and KeyPress.
  driver.Type(form.txt, "a\b");
  EXPECT_EQ(form.txt.Text(), "");
  EXPECT_EQ(form.log.Take(), (Log{"txt_KeyDown 65 0", "txt_KeyPress 97", "txt_KeyDown 8 0",
                                  "txt_KeyPress 8"}));
}

TEST_F(Keyboard, BackspaceAndDeleteRemoveCharactersAroundTheCaret) {
  driver.Type(form.txtNext, "abcd\b");
  EXPECT_EQ(form.txtNext.Text(), "abc");
  // Home puts the caret at 0 and Delete removes the character after it, leaving the caret at 0.
  driver.Key(form, vbKeyHome);
  driver.Key(form, vbKeyDelete);
  EXPECT_EQ(form.txtNext.Text(), "bc");
  EXPECT_EQ(form.txtNext.SelStart(), 0);
}

// A clipboard that KeyDown emptied pastes nothing: the text and its selection stay.
TEST_F(Keyboard, ShiftInsertPastesUnlessKeyDownClearsTheClipboardFirst) {
  driver.SetClipboardText("pegado");
  driver.Focus(form.txt);
  driver.Key(form, vbKeyInsert, vbShiftMask);
  EXPECT_EQ(form.txt.Text(), "pegado");
  form.txt.SetSelStart(1);
  form.txt.SetSelLength(3);
  form.blockPaste = true;
  driver.Key(form, vbKeyInsert, vbShiftMask);
  // The selection from 1 for 3 characters survives the refused paste, so SelText is still ega.
  EXPECT_EQ(form.txt.Text() + "|" + form.txt.SelText(), "pegado|ega");
  EXPECT_EQ(driver.ClipboardText(), "");
}

TEST_F(Keyboard, TheRightButtonsMenuPastesUnlessMouseDownClearsTheClipboard) {
  driver.SetClipboardText("pegado");
  driver.ContextPaste(form.txt);
  EXPECT_EQ(form.txt.Text(), "pegado");
  form.txt.SetSelStart(0);
  form.txt.SetSelLength(6);
  form.blockPaste = true;
  form.log.Take();
  driver.ContextPaste(form.txt);
  EXPECT_EQ(form.txt.Text() + "|" + form.txt.SelText(), "pegado|pegado");
  // Only MouseDown logs: the emptied clipboard leaves the menu without a paste, so no Change runs.
  EXPECT_EQ(form.log.Take(), (Log{"txt_MouseDown 2"}));
}

TEST_F(Keyboard, CtrlVIsAKeyPressOf22ThatAFilterCanRefuse) {
  driver.SetClipboardText("x1");
  driver.Focus(form.txtNext);
  // Ctrl+V arrives as KeyPress 22; txtNext has no KeyPress handler yet, so the paste goes through.
  driver.Key(form, 'V', vbCtrlMask);
  EXPECT_EQ(form.txtNext.Text(), "x1");
  form.txtNext.KeyPress = [](int& keyAscii) {
    // 22 is below '0', so this filter drops Ctrl+V too and nothing is pasted.
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
  };
  form.txtNext.SetText("");
  driver.Key(form, 'V', vbCtrlMask);
  EXPECT_EQ(form.txtNext.Text(), "");
}

TEST_F(Keyboard, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
  form.cmdOk.SetDefault(true);
  form.cmdCancel.SetCancel(true);
  driver.Focus(form.txtNext);
  form.log.Take();
  driver.Key(form, vbKeyReturn);
  driver.Key(form, vbKeyEscape);
  EXPECT_EQ(form.log.Take(), (Log{"cmdOk_Click", "cmdCancel_Click"}));
  // Both keys press their buttons without moving the focus off txtNext.
  EXPECT_EQ(form.ActiveControl(), &form.txtNext);
}

TEST_F(Keyboard, TypingIntoADateMaskFillsThePositionsAndSkipsTheLiterals) {
  // The four digits fill the first four positions, the caret skipping each slash; unfilled places
  // show as underscores. Keys then types into the focused control, here mke.
  driver.Type(form.mke, "1503");
  EXPECT_EQ(form.mke.Text(), "15/03/____");
  driver.Keys(form, "2010");
  EXPECT_EQ(form.mke.Text(), "15/03/2010");
  // Each backspace clears one digit position, from the end.
  driver.Keys(form, "\b\b");
  EXPECT_EQ(form.mke.Text(), "15/03/20__");
}

TEST_F(Keyboard, AMaskRefusesACharacterItsPositionDoesNotTake) {
  driver.Type(form.mke, "1a");
  // 'a' is refused at position 1, which takes only a digit, and ValidationError reports that
  // position.
  EXPECT_EQ(form.mke.Text(), "1_/__/____");
  EXPECT_EQ(form.log.Take().back(), "mke_ValidationError 1");
}

TEST_F(Keyboard, AMaskCanTurnTypedLettersToCapitals) {
  // > turns letters to capitals, ? takes one letter, \- is a literal dash and each 9 a digit; the
  // final x is refused because the last position takes only a digit.
  form.mke.SetMask(">?\\-99");
  driver.Type(form.mke, "ñ7");
  EXPECT_EQ(form.mke.Text(), "Ñ-7_");
  driver.Keys(form, "x");
  EXPECT_EQ(form.mke.Text(), "Ñ-7_");
}

TEST_F(Keyboard, TypingAnInitialInADropDownListSelectsTheNextItemWithIt) {
  // With no item chosen, c selects Cusco, the first item starting with it; a second c moves on to
  // Callao, and Up goes back to index 1.
  driver.Type(form.cbo, "c");
  EXPECT_EQ(form.cbo.Text(), "Cusco");
  driver.Keys(form, "c");
  EXPECT_EQ(form.cbo.Text(), "Callao");
  driver.Key(form, vbKeyUp);
  EXPECT_EQ(form.cbo.ListIndex(), 1);
}

TEST(KeystrokeFor, GivesKeyCodeShiftAndCharacterCode) {
  struct Case {
    char32_t ch;
    Keystroke key;
  };
  // Tab carries no character code and ñ no key code; '.' uses key code 190 with character 46.
  for (Case c : {Case{U'a', {65, 0, 97}}, Case{U'A', {65, vbShiftMask, 65}},
                 Case{U'5', {53, 0, 53}}, Case{U'\r', {13, 0, 13}}, Case{U'\t', {9, 0, 0}},
                 Case{U'\b', {8, 0, 8}}, Case{U'.', {190, 0, 46}}, Case{U'ñ', {0, 0, 241}}}) {
    EXPECT_EQ(KeystrokeFor(c.ch), c.key) << static_cast<int>(c.ch);
  }
  // Ctrl+letter carries its control character code, 22 for V.
  EXPECT_EQ(KeystrokeForKey('V', vbCtrlMask), (Keystroke{86, vbCtrlMask, 22}));
}

TEST(ParseKeys, ReadsTheNamedKeysAndPlainCharacters) {
  EXPECT_EQ(ParseKeys("{TAB}"), (std::vector<Keystroke>{{vbKeyTab, 0, 0}}));
  // ~ reads as Enter with character 13, and a named key in braces carries no character code.
  EXPECT_EQ(ParseKeys("a~{F1}"),
            (std::vector<Keystroke>{{65, 0, 97}, {vbKeyReturn, 0, 13}, {vbKeyF1, 0, 0}}));
}

}  // namespace
