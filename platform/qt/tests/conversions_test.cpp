/*
 * Checks the plain conversions between the forms model and Qt, each as a table of cases. It covers
 * key events becoming keystrokes, message box styles becoming Spanish buttons, twips becoming
 * pixels, OLE colours, caption access keys, mouse pointers, and multi-line text positions. It also
 * checks which Qt warnings are filtered and how ApplyingScope holds its depth. Only the message
 * filter and text measure tests need a running application or host, and the filter test runs in a
 * child process so that its redirected standard error stays there.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <optional>
#include <stdexcept>

#include "platform/forms/constants.h"
#include "platform/forms/services.h"
#include "platform/qt/appearance.h"
#include "platform/qt/applying_scope.h"
#include "platform/qt/entry_view.h"
#include "platform/qt/keys.h"
#include "platform/qt/message_box.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/tests/test_application.h"
#include "platform/qt/units.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/temp_folder.h"

namespace formsqt::testing {
namespace {

using forms::Keystroke;

// Each case is a Qt key, its modifiers and the text Qt attaches, with the keystroke the forms
// should receive.
TEST(Keys, AKeyOfTheKeyboardIsTheKeystrokeTheFormsReceive) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    Keystroke expected;
  };
  // Shift adds 1 to the second number, Control adds 2 and Alt adds 4. The keypad changes only the
  // first number ('1' gives 97 instead of 49), while the character stays the same. Tab, Delete, F1
  // and the arrows carry no character. Control+C is recognised even with empty event text. A
  // character the forms' character set lacks ("ł") becomes '?'.
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", {65, 0, 97}},
      {Qt::Key_A, Qt::ShiftModifier, "A", {65, 1, 65}},
      {Qt::Key_Ntilde, Qt::NoModifier, "ñ", {0, 0, 241}},
      {Qt::Key_1, Qt::NoModifier, "1", {49, 0, 49}},
      {Qt::Key_1, Qt::KeypadModifier, "1", {97, 0, 49}},
      {Qt::Key_Period, Qt::NoModifier, ".", {190, 0, 46}},
      {Qt::Key_Comma, Qt::KeypadModifier, ",", {110, 0, 44}},
      {Qt::Key_Return, Qt::NoModifier, "\r", {13, 0, 13}},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", {13, 0, 13}},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", {27, 0, 27}},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", {8, 0, 8}},
      {Qt::Key_Tab, Qt::NoModifier, "\t", {9, 0, 0}},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", {9, 1, 0}},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", {46, 0, 0}},
      {Qt::Key_Insert, Qt::ShiftModifier, "", {45, 1, 0}},
      {Qt::Key_V, Qt::ControlModifier, "\x16", {86, 2, 22}},
      {Qt::Key_C, Qt::ControlModifier, "", {67, 2, 3}},
      {Qt::Key_F1, Qt::NoModifier, "", {112, 0, 0}},
      {Qt::Key_Down, Qt::AltModifier, "", {40, 4, 0}},
      {Qt::Key_Shift, Qt::NoModifier, "", {16, 1, 0}},
      {Qt::Key_unknown, Qt::NoModifier, "€", {0, 0, 128}},
      {Qt::Key_unknown, Qt::NoModifier, "ł", {0, 0, '?'}},
  };
  // The event is built by hand, so no window or focus is needed; the message names the failing
  // case by its text and key.
  for (const Case& c : cases) {
    QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
    EXPECT_EQ(KeystrokeOf(event), c.expected) << c.text.toStdString() << " key " << c.key;
  }
}

// Icon and default-button flags added to a style must not change its buttons or their order.
TEST(MessageBoxes, EachStyleHasItsButtonsInSpanishInOrder) {
  struct Case {
    int style;
    std::vector<MessageBoxButton> buttons;
  };
  const Case cases[] = {
      {forms::vbOKOnly + forms::vbInformation, {{"Aceptar", forms::vbOK}}},
      {forms::vbOKCancel, {{"Aceptar", forms::vbOK}, {"Cancelar", forms::vbCancel}}},
      {forms::vbAbortRetryIgnore,
       {{"Anular", forms::vbAbort}, {"Reintentar", forms::vbRetry}, {"Omitir", forms::vbIgnore}}},
      {forms::vbYesNoCancel + forms::vbExclamation,
       {{"Sí", forms::vbYes}, {"No", forms::vbNo}, {"Cancelar", forms::vbCancel}}},
      {forms::vbYesNo + forms::vbQuestion + forms::vbDefaultButton2,
       {{"Sí", forms::vbYes}, {"No", forms::vbNo}}},
      {forms::vbRetryCancel + forms::vbCritical,
       {{"Reintentar", forms::vbRetry}, {"Cancelar", forms::vbCancel}}},
  };
  // The compared vectors are ordered, so a button in the wrong place fails as surely as a wrong
  // label.
  for (const Case& c : cases) EXPECT_EQ(MessageBoxButtons(c.style), c.buttons) << c.style;
}

// Of Qt's warnings, the runtime folder's and the fonts' missing OpenType
// support never reach the programs' standard error; any other does.
TEST(QtWarnings, TheRuntimeFoldersAndTheFontsAreLeftUnsaid) {
  // The folder and the file it names hold what the child wrote, for the parent to read once the
  // child has ended.
  testsupport::TempFolder folder;
  std::string written = folder / "stderr";
  // In the child, standard error is redirected to the file before the application starts. A return
  // of 1 means the redirection failed, which makes the outer expectation fail.
  EXPECT_EQ(testsupport::RunInChild([&] {
    int file = open(written.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0 || dup2(file, STDERR_FILENO) < 0) return 1;
    StartApplication();
    // The two warning texts begin with the prefixes the message filter drops; the rest of each
    // line is arbitrary.
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'");
    qWarning("OpenType support missing for \"Liberation Sans\", script 11");
    qWarning("otra advertencia");
    return 0;
  }), 0);
  // Only the third warning reaches the file, with the newline Qt's default handler adds.
  EXPECT_EQ(testsupport::ReadBytes(written), "otra advertencia\n");
}

TEST(Units, TwipsArePixelsAtTheScreensLogicalDpi) {
  StartApplication();
  // At the 96 dots per inch the test screen gives, 1440 twips are 96 pixels, so 15 twips make a
  // pixel. Thus 22 twips round to 1 pixel (1.47) and 23 to 2 (1.53), and -30 gives -2, with
  // negatives handled symmetrically.
  const std::pair<double, int> cases[] = {{0, 0}, {15, 1}, {1440, 96}, {4800, 320}, {22, 1}, {23, 2}, {-30, -2}};
  for (const auto& [twips, pixels] : cases) EXPECT_EQ(ToPixels(twips), pixels) << twips;
  EXPECT_EQ(ToTwips(320), 4800);
  // Left, top, width and height are each divided by 15: 120→8, 480→32, 4560→304, 2640→176.
  EXPECT_EQ(ToPixels(120, 480, 4560, 2640), QRect(8, 32, 304, 176));
}

// The model's text measure is the screen's, in the font it names.
TEST(TextMeasure, TheWindowsMeasureATextInTheFontItIsShownIn) {
  StartApplication();
  // Constructing the host installs it, so forms::TextWidth below is answered by the Qt host's
  // measure rather than another one.
  QtHost host;
  forms::Font variable{"MS Sans Serif", 8};
  forms::Font bold = variable;
  bold.bold = true;
  for (const forms::Font& font : {variable, bold})
    EXPECT_EQ(forms::TextWidth("FONCOMUN", font), QFontMetrics(ToQFont(font)).horizontalAdvance("FONCOMUN"));
  // A check that the measure is proportional, not a fixed width per character.
  EXPECT_GT(forms::TextWidth("WWWW", variable), forms::TextWidth("iiii", variable));
}

TEST(Colours, OleColoursAreRgbOrTheSystemsOwn) {
  StartApplication();
  QPalette palette = QGuiApplication::palette();
  // An OLE colour's low byte is red, so 0x00FFFFC0 is red 0xC0 with green and blue 0xFF. The
  // system colour constants map to the application palette's roles, and vbGrayText maps to
  // disabled text.
  const std::pair<forms::Color, QColor> cases[] = {
      {forms::RGB(255, 255, 255), QColor(255, 255, 255)},
      {forms::RGB(192, 192, 192), QColor(192, 192, 192)},
      {0x00FFFFC0, QColor(0xC0, 0xFF, 0xFF)},
      {forms::RGB(1, 2, 3), QColor(1, 2, 3)},
      {forms::vbWindowBackground, palette.color(QPalette::Base)},
      {forms::vbWindowText, palette.color(QPalette::Text)},
      {forms::vbButtonFace, palette.color(QPalette::Button)},
      {forms::vbButtonText, palette.color(QPalette::ButtonText)},
      {forms::vbGrayText, palette.color(QPalette::Disabled, QPalette::Text)},
  };
  for (const auto& [color, expected] : cases) EXPECT_EQ(ToQColor(color), expected) << color;
}

TEST(Captions, LabelsShowTheirCaptionWithoutAccessKeyMarks) {
  const std::pair<const char*, QString> cases[] = {
      {"&Nombre:", "Nombre:"}, {"Razón && social", "Razón & social"}, {"Fin&", "Fin&"}, {"", ""}};
  for (const auto& [caption, shown] : cases) EXPECT_EQ(WithoutAccessKeys(caption), shown) << caption;
}

TEST(Pointers, MousePointersHaveTheirCursorsAndTheDefaultNone) {
  // vbDefault has no cursor of its own (nullopt), so the widget's usual cursor applies.
  // vbSizePointer and vbSizeAll share one shape.
  const std::pair<int, std::optional<Qt::CursorShape>> cases[] = {
      {forms::vbDefault, std::nullopt},
      {forms::vbArrow, Qt::ArrowCursor},
      {forms::vbIbeam, Qt::IBeamCursor},
      {forms::vbHourglass, Qt::WaitCursor},
      {forms::vbArrowHourglass, Qt::BusyCursor},
      {forms::vbNoDrop, Qt::ForbiddenCursor},
      {forms::vbSizePointer, Qt::SizeAllCursor},
      {forms::vbSizeAll, Qt::SizeAllCursor},
      {forms::vbSizeNS, Qt::SizeVerCursor},
      {forms::vbSizeWE, Qt::SizeHorCursor},
      {forms::vbUpArrow, Qt::UpArrowCursor},
  };
  for (const auto& [pointer, shape] : cases) EXPECT_EQ(ToCursorShape(pointer), shape) << pointer;
}

// A multi-line box holds "\r\n" where its widget has one "\n".
TEST(MultiLineText, PositionsCountTheLineEndAsOneCharacterOnScreen) {
  // Positions count the model's characters, where each "\r\n" is two; the shown positions count
  // the widget's, where it is one.
  const std::u32string text = U"ab\r\ncd\r\n\r\ne";
  // Position 4, after "ab\r\n", is shown at 3. Each further line end shortens the count by one
  // more: 8→6 and 11→8.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 2}, {4, 3}, {6, 5}, {8, 6}, {10, 7}, {11, 8}};
  for (const auto& [position, shown] : cases) {
    EXPECT_EQ(ShownPosition(text, position), shown) << position;
    // Conversion must round-trip in both directions for every case.
    EXPECT_EQ(TextPosition(text, shown), position) << shown;
  }
}

// A window ignores its own resizes while it applies the form's state; an error
// thrown meanwhile must not leave it ignoring a person's.
TEST(ApplyingScope, HoldsTheWindowsStateAsAppliedUntilItEndsHoweverItEnds) {
  // ApplyingScope raises this counter while it lives and lowers it when it goes; nesting stacks
  // the counts.
  int depth = 0;
  {
    ApplyingScope outer(depth);
    {
      ApplyingScope inner(depth);
      EXPECT_EQ(depth, 2);
    }
    EXPECT_EQ(depth, 1);
  }
  EXPECT_EQ(depth, 0);
  // The throw leaves the scope by unwinding, and the depth must still fall back to 0.
  EXPECT_THROW(
      {
        ApplyingScope applying(depth);
        throw std::runtime_error("geometry");
      },
      std::runtime_error);
  EXPECT_EQ(depth, 0);
}

}  // namespace
}  // namespace formsqt::testing
