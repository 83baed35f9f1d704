/*
 * Drives the sample program's windows as a person would, through Qt test events, and checks what
 * the forms see. The scenarios cover modal forms as Qt dialogs, Spanish message boxes, the close
 * box asking QueryUnload, and the help window opened with F1. A person's steps inside a modal form
 * must be scheduled with testsupport::When before the call that opens the form, because that call
 * blocks in the modal loop until the form unloads. QtRun tests call formsqt::Run itself, each with
 * its own host, and check its exit code and how errors unwind. The final test checks that Qt's own
 * file dialog reads in Spanish.
 */
#include <sys/stat.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTreeView>
#include <algorithm>
#include <fstream>

#include "platform/forms/testing/driver.h"
#include "platform/qt/help_window.h"
#include "platform/qt/message_box.h"
#include "platform/qt/run.h"
#include "platform/qt/tests/sample_fixture.h"
#include "platform/testsupport/window_wait.h"
#include "platform/vb/app.h"
#include "platform/vb/error.h"

namespace formsqt::testing {
namespace {

using Log = std::vector<std::string>;

// The fixture shows the sample form first, so each test starts with its window on screen and focus
// on the first control.
class QtDialogs : public SampleWindow {
 protected:
  // The form, host and folder the tests use come from SampleWindow.
  void SetUp() override { ShowForm(); }
};

// The keys of a dialog's step wait for its box to hold the focus.
void WhenTheDialogsBoxTakesKeys(std::function<void(sample::DialogForm&)> step) {
  // The step is held by value, because it runs later from the event loop of the modal form, after
  // this function has returned.
  testsupport::When(
      "the box of frmDialogo with the focus",
      [] {
        auto* dialog = forms::LoadedInstance<sample::DialogForm>();
        // The step waits until the dialog is loaded and its text box can take keys; keys sent
        // earlier would be lost.
        return dialog && testsupport::TakesKeys(dialog->txtObservacion);
      },
      [step] { step(*forms::LoadedInstance<sample::DialogForm>()); });
}

// The step is scheduled first because the click on cmdDialogo opens the modal form and does not
// return until that form unloads.
TEST_F(QtDialogs, AModalFormIsAModalDialogAndShowReturnsWhenItUnloads) {
  bool wasModalDialog = false;
  WhenTheDialogsBoxTakesKeys([&](sample::DialogForm& dialog) {
    QWidget* modal = QApplication::activeModalWidget();
    wasModalDialog = qobject_cast<QDialog*>(modal) && modal->isModal() &&
                     modal == host->TopLevelOf(dialog) && modal->windowTitle() == "Diálogo modal";
    QTest::keyClicks(QApplication::focusWidget(), "hola");
    QTest::mouseClick(host->WidgetOf(dialog.cmdAceptar), Qt::LeftButton);
  });
  // A real click moves the focus, which is why the log begins with txtNombre's LostFocus and
  // cmdDialogo's GotFocus before the Click.
  QTest::mouseClick(WidgetOf(form->cmdDialogo), Qt::LeftButton);
  EXPECT_TRUE(wasModalDialog);
  EXPECT_EQ(form->log.Take(), (Log{"LostFocus txtNombre", "GotFocus cmdDialogo",
                                   "cmdDialogo_Click", "Observacion hola"}));
  // Once the modal form has returned, the dialog is unloaded and the main form is the active one
  // again.
  EXPECT_EQ(forms::LoadedInstance<sample::DialogForm>(), nullptr);
  EXPECT_EQ(forms::Screen.ActiveForm(), &*form);
}

TEST_F(QtDialogs, EscapePressesTheCancelButtonOfTheModalForm) {
  WhenTheDialogsBoxTakesKeys([](sample::DialogForm&) {
    QTest::keyClicks(QApplication::focusWidget(), "nada");
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
  });
  // Pressing by SetValue moves no focus, so the log starts at the Click. After Escape the
  // observation is logged empty, not "nada".
  form->cmdDialogo.SetValue(true);
  EXPECT_EQ(form->log.Take(), (Log{"cmdDialogo_Click", "Observacion "}));
}

TEST_F(QtDialogs, TheMessageBoxHasSpanishButtonsTheIconAndTheDefaultOfItsStyle) {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<QString> buttons;
  QString preferred;
  // The inspection runs while the box is open, then "No" is pressed. The handler logs the answer
  // MsgBox returned.
  testsupport::AnswerMessageBox("No", [&](QMessageBox& box) {
    text = box.text();
    title = box.windowTitle();
    icon = box.icon();
    for (QAbstractButton* button : box.buttons()) buttons.push_back(button->text());
    preferred = box.defaultButton()->text();
  });
  form->cmdAceptar.SetValue(true);
  EXPECT_EQ(text, "¿Desea grabar los datos?");
  EXPECT_EQ(title, "Muestra de controles");
  EXPECT_EQ(icon, QMessageBox::Question);
  // Sorted because only the set of buttons is checked here, not their order on screen.
  std::sort(buttons.begin(), buttons.end());
  EXPECT_EQ(buttons, (std::vector<QString>{"No", "Sí"}));
  EXPECT_EQ(preferred, "No");
  EXPECT_EQ(form->log.Take(), (Log{"cmdAceptar_Click", "MsgBox 7"}));
}

// A short message keeps its box wide enough for the whole title, in a title
// bar's bold font, with room beside it for the window's icon and buttons.
TEST_F(QtDialogs, TheMessageBoxIsWideEnoughForItsWholeTitle) {
  // The titles get longer; the second and third are wider than the box a short message would need
  // by its text alone.
  for (QString title : {"Mensaje", "Error de Conección", "Archivo de configuración"}) {
    int width = 0;
    testsupport::AnswerMessageBox("Aceptar", [&width](QMessageBox& box) { width = box.width(); });
    ShowMessageBox(nullptr, "3024", forms::vbOKOnly, title.toStdString());
    EXPECT_GE(width, TitleBarWidth(title)) << title.toStdString();
    // TitleBarWidth must leave at least four 32-pixel slots beside the title text, for the icon
    // and the buttons.
    EXPECT_GE(TitleBarWidth(title), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 4 * 32)
        << title.toStdString();
  }
}

TEST_F(QtDialogs, TheCloseBoxAsksTheFormWhichMayRefuse) {
  QWidget* window = host->TopLevelOf(*form);
  // Setting cancel refuses the close. The mode the form receives is logged, so the test checks
  // both the refusal and which kind of close it was.
  form->QueryUnload = [this](int& cancel, int mode) {
    form->log.Add("QueryUnload " + std::to_string(mode));
    cancel = 1;
  };
  // close() goes through the same path as the close box: the form is asked, and here refuses.
  window->close();
  EXPECT_TRUE(form->IsLoaded());
  EXPECT_TRUE(window->isVisible());
  form->QueryUnload = nullptr;
  window->close();
  EXPECT_FALSE(form->IsLoaded());
  EXPECT_FALSE(window->isVisible());
  // Only the first close is logged, because the handler was removed before the second.
  EXPECT_EQ(form->log.Take(), (Log{"QueryUnload 0"}));
}

TEST_F(QtDialogs, F1OpensTheHelpPageAtTheTopicOfTheFocusedControlsFrame) {
  std::string page = folder / "ayuda.html";
  std::string help = folder / "ayuda.hlp";
  sample::WriteSampleHelp(folder.Path());
  // The page is renamed so that ayuda.hlp, a file that does not exist, is found only through its
  // HTML page of the same name.
  std::filesystem::rename(folder / "muestra.html", page);
  vb::App::SetHelpFile(help);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  // The help file is cleared at once, so a later test does not find it. The window opened by F1
  // stays.
  vb::App::SetHelpFile("");
  QTextBrowser& browser = host->Help().Browser();
  EXPECT_TRUE(browser.isVisible());
  EXPECT_EQ(browser.source().toLocalFile().toStdString(), page);
}

// Where the named folder has no page, the program's own folder is looked in,
// then the further folders the program names, in order.
// A pipe at a page's name is no page: nothing waits on it.
TEST(HelpPages, TheHelpFileStandsForTheHtmlPageOfItsNameThereOrInTheProgramsFolder) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "programa");
  // A named pipe at a page's name must yield no page. Opening it to read would block until a
  // writer came.
  ASSERT_EQ(mkfifo((folder / "tubo.html").c_str(), 0666), 0);
  std::ofstream(folder / "AYUDA.htm") << "<p>ayuda</p>";
  std::ofstream(folder / "otra.html") << "<p>otra</p>";
  std::ofstream(folder / "programa/otra.html") << "<p>la del programa</p>";
  std::ofstream(folder / "programa/propia.html") << "<p>propia</p>";
  std::filesystem::create_directories(folder / "compartida");
  std::ofstream(folder / "compartida/propia.html") << "<p>otra propia</p>";
  std::ofstream(folder / "compartida/instalada.html") << "<p>instalada</p>";
  struct Case {
    std::string file;
    std::string programFolder;
    std::string page;
    std::vector<std::string> furtherFolders = {};
  };
  // The extension is replaced by .html or .htm, matched without regard to case. A name with
  // backslashes is read as a path. When the named folder has no page, the program folder is tried,
  // then each further folder in order. The first page found wins, so the program folder's
  // propia.html beats the one in compartida, and the named folder's otra.html beats the program
  // folder's.
  const Case cases[] = {
      {folder / "AYUDA.HLP", "", folder / "AYUDA.htm"},
      {folder / "otra.chm", "", folder / "otra.html"},
      {folder / "otra.html", "", folder / "otra.html"},
      {folder / "ninguna.hlp", "", ""},
      {folder.Path() + "\\otra.hlp", "", folder / "otra.html"},
      {folder / "otra.hlp", folder / "programa", folder / "otra.html"},
      {folder.Path() + "\\0942\\propia.hlp", folder / "programa", folder / "programa/propia.html"},
      {folder / "ninguna.hlp", folder / "programa", ""},
      {folder / "tubo.hlp", "", ""},
      {folder.Path() + "\\0942\\propia.hlp", folder / "programa", folder / "programa/propia.html",
       {folder / "compartida"}},
      {folder.Path() + "\\0942\\instalada.hlp", folder / "programa", folder / "compartida/instalada.html",
       {folder / "ninguna", folder / "compartida"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpPageFor(c.file, c.programFolder, c.furtherFolders), c.page) << c.file;
}

TEST_F(QtDialogs, EscClosesTheHelpWindow) {
  sample::WriteSampleHelp(folder.Path());
  host->Help().Show({folder / "muestra.hlp", forms::cdlHelpContents, 0});
  QTextBrowser& browser = host->Help().Browser();
  ASSERT_TRUE(browser.isVisible());
  // A key the browser uses for itself, such as Down, must leave the window open.
  QTest::keyClick(&browser, Qt::Key_Down);
  EXPECT_TRUE(browser.isVisible());
  QTest::keyClick(&browser, Qt::Key_Escape);
  EXPECT_FALSE(browser.isVisible());
}

// The modal form keeps the other windows from the person, not the help.
TEST_F(QtDialogs, TheHelpAModalFormOpensScrollsAndClosesWhileTheFormStaysModal) {
  std::string page;
  // Two hundred paragraphs make the page taller than the window, so PageDown has room to scroll.
  for (int n = 0; n < 200; ++n) page += "<p>Tema " + std::to_string(n) + "</p>";
  std::ofstream(folder / "larga.html") << page;
  vb::App::SetHelpFile(folder / "larga.hlp");
  QTextBrowser& browser = host->Help().Browser();
  std::vector<bool> seen;
  WhenTheDialogsBoxTakesKeys([&](sample::DialogForm& dialog) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Keys go to the help window's handle, as a person's would, and must reach it while the dialog
    // is modal.
    QTest::keyClick(browser.windowHandle(), Qt::Key_PageDown);
    seen.push_back(browser.verticalScrollBar()->value() > 0);
    QTest::keyClick(browser.windowHandle(), Qt::Key_Escape);
    seen.push_back(browser.isVisible());
    seen.push_back(QApplication::activeModalWidget() == host->TopLevelOf(dialog));
    QTest::mouseClick(host->WidgetOf(dialog.cmdCancelar), Qt::LeftButton);
  });
  form->cmdDialogo.SetValue(true);
  vb::App::SetHelpFile("");
  // Expected in order: the page scrolled, the help closed, and the dialog was still the modal
  // widget.
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(QtDialogs, AHelpFileFoundNowhereIsNamedWithThePlatformsSeparator) {
  host->Help().Show({folder.Path() + "\\0942\\Ninguna.hlp", forms::cdlHelpContents, 0});
  QTextBrowser& browser = host->Help().Browser();
  EXPECT_TRUE(browser.isVisible());
  // The file was found nowhere, and the message names it with '/' in place of each '\\'.
  EXPECT_EQ(browser.toPlainText().toStdString(),
            "No se puede abrir el archivo de ayuda " + folder.Path() + "/0942/Ninguna.hlp.");
}

// A person's click on a control of the windows of the run in progress.
void PersonClicks(const forms::Control& control) {
  // Run creates its own host, so the widget is looked up through whichever host is current.
  // ASSERT_NE ends only this function, not the test.
  auto* host = dynamic_cast<QtHost*>(forms::CurrentHost());
  ASSERT_NE(host, nullptr);
  QTest::mouseClick(host->WidgetOf(control), Qt::LeftButton);
}

// A run of the windows, as a program makes it.
class QtRun : public ::testing::Test {
 protected:
  // With End set to Throw, End in a handler unwinds to Run instead of ending the test process; the
  // destructor restores Exit.
  QtRun() {
    StartApplication();
    forms::ResetApplication();
    vb::SetEndBehaviour(vb::EndBehaviour::Throw);
  }
  ~QtRun() override {
    vb::SetEndBehaviour(vb::EndBehaviour::Exit);
    forms::ResetApplication();
    // Widgets whose deletion was posted during the run are deleted here, before the next test
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  TempFolder folder;
};

TEST_F(QtRun, TheRunEndsWhenTheMainFormUnloads) {
  sample::SampleForm form;
  testsupport::WhenActive(form, [&form] { PersonClicks(form.cmdCerrar); });
  EXPECT_EQ(formsqt::Run(form), 0);
  EXPECT_FALSE(form.IsLoaded());
  // Once Run returns, its host has gone and restored the previous one, which is none here.
  EXPECT_EQ(forms::CurrentHost(), nullptr);
}

TEST_F(QtRun, EndEndsTheRunWithItsExitCode) {
  sample::SampleForm form;
  form.cmdCerrar.Click = [] { vb::End(3); };
  testsupport::WhenActive(form, [&form] { PersonClicks(form.cmdCerrar); });
  EXPECT_EQ(formsqt::Run(form), 3);
}

// An error no handler took is reported in a message box, answered here, and Run then answers 1.
TEST_F(QtRun, AnErrorNoHandlerTookIsReportedAndEndsTheRun) {
  sample::SampleForm form;
  form.cmdCerrar.Click = [] { vb::Raise(5); };
  QString reported;
  testsupport::WhenActive(form, [&form, &reported] {
    testsupport::AnswerMessageBox("Aceptar", [&reported](QMessageBox& box) { reported = box.text(); });
    PersonClicks(form.cmdCerrar);
  });
  EXPECT_EQ(formsqt::Run(form), 1);
  EXPECT_EQ(reported.toStdString(),
            "Se ha producido el error '5' en tiempo de ejecución:\n\n" + vb::ErrorText(5));
}

// There is no main form, so the run ends only once the dialog is unloaded by start.
TEST_F(QtRun, AnErrorInsideAModalFormUnwindsFromItsShow) {
  std::vector<std::string> seen;
  int code = formsqt::Run([&seen] {
    auto& dialog = forms::Instance<sample::DialogForm>();
    dialog.cmdAceptar.Click = [] { vb::Raise(380); };
    testsupport::WhenActive(dialog, [&dialog] { PersonClicks(dialog.cmdAceptar); });
    try {
      // Raise in the modal form's Click unwinds out of this Show once its loop is left, and is
      // caught here rather than ending the run.
      dialog.Show(forms::vbModal);
      seen.push_back("returned");
    } catch (const vb::Error& error) {
      seen.push_back("error " + std::to_string(error.Number()));
    }
    forms::Unload(dialog);
  });
  // The error was handled inside start, so the run ends normally, with code 0.
  EXPECT_EQ(code, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"error 380"}));
}

}  // namespace
}  // namespace formsqt::testing

namespace formsqt::testing {
namespace {

// The folder chooser is Qt's own file dialog: its labels, headings and buttons
// come from Qt's Spanish translations.
TEST(QtTranslations, TheFolderChoosersButtonsAndLabelsReadInSpanish) {
  StartApplication();
  QFileDialog dialog(nullptr, "Elegir carpeta");
  // The non-native dialog is required so that Qt's own widgets, and their translations, are there
  // to inspect.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  std::vector<std::string> texts;
  for (QPushButton* button : dialog.findChildren<QPushButton*>()) texts.push_back(button->text().toStdString());
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
  // Sorted so the check does not depend on the order of the dialog's child widgets.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(texts, (std::vector<std::string>{"&Seleccionar", "Cancelar", "Directorio:", "Ficheros de tipo:",
                                             "Ver en:"}));
  QTreeView* detail = dialog.findChild<QTreeView*>();
  ASSERT_NE(detail, nullptr);
  std::vector<std::string> headings;
  for (int column = 0; column < detail->model()->columnCount(); ++column)
    headings.push_back(detail->model()->headerData(column, Qt::Horizontal).toString().toStdString());
  // The file model's headings come from Qt's translations.
  EXPECT_EQ(headings, (std::vector<std::string>{"Nombre", "Tamaño", "Tipo", "Última modificación"}));
}

}  // namespace
}  // namespace formsqt::testing
