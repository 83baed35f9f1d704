// The main program of form 0942: the start routine and the windows of every
// subsystem linked in, shown with Qt. The unattended roads for checks of an
// installation are in desatendido.h.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "formulario/core/ModGen00.h"
#include "formulario/core/windows/Inicio.h"
#include "formulario/desatendido.h"
#include "formulario/import/RegistroImportacion.h"
#include "formulario/non_notified_debts/RegistroDeudasNoNotificadas.h"
#include "formulario/printing/RegistroImpresion.h"
#include "formulario/reported_debts/RegistroDeudasNotificadas.h"
#include "formulario/request/RegistroSolicitud.h"
#include "platform/printer/print_service.h"
#include "platform/printer/qt_printer.h"
#include "platform/qt/help_window.h"
#include "platform/qt/run.h"
#include "platform/vb/app.h"
#include "platform/vb/error.h"
#include "platform/win/instance_lock.h"
#include "platform/win/x11_window_list.h"

namespace {

// The windows of the subsystems linked in, which the core opens through its
// registries.
void RegistraSubsistemas() {
  korva::RegistraImportacion();
  korva::RegistraImpresion();
  korva::RegistraSolicitud();
  korva::RegistraDeudasNotificadas();
  korva::RegistraDeudasNoNotificadas();
}

// The program's one-copy-per-account lock (platform/win): one it cannot have
// (other accounts hold every name it may take and the account has no folder of
// its own for the lock's file, or the system gives it none)
// ends the program at once, saying who holds it and what to do; it never runs
// unprotected. Another copy holding it is told by Main.
void VerificaBloqueoInstancia() {
  const win::InstanceLock& bloqueo = win::ProgramInstanceLock("korva");
  std::string sFalla = bloqueo.FaultText();
  if (!sFalla.empty()) korva::TerminaSinBloqueo(sFalla, "Bloqueo del programa");
}

// The unattended roads wait from the start, so that one whose main window never
// comes (a start-up refused in a box) says so and ends instead of waiting.
void Inicia() {
  RegistraSubsistemas();
  korva::ProgramaRecorridosDesatendidos();
  VerificaBloqueoInstancia();
  korva::Main();
}

// korva shows its windows, and finds the host's, on the X display DISPLAY
// names: without one it says so in words a person reads, on standard error, and
// ends with 1 rather than let the windows' library abort it.
bool HayPantalla() {
  const char* pantalla = std::getenv("DISPLAY");
  if (!pantalla || !*pantalla) {
    std::cerr << "korva necesita una pantalla gráfica: la variable DISPLAY no nombra ninguna." << std::endl;
    return false;
  }
  if (win::X11WindowList().Reachable()) return true;
  std::cerr << "korva necesita una pantalla gráfica: no se pudo conectar con la pantalla \"" << pantalla
            << "\" que nombra la variable DISPLAY." << std::endl;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (!HayPantalla() || !korva::PuedenEmpezarLosRecorridos()) return 1;
  vb::SetCommand(argc, argv);
  // An installation keeps the help page apart from the program, in its
  // share/form0942 (the build's relative path to it from the program's
  // folder): the help window looks there after the suite's 0942 folder and
  // the program's own.
  formsqt::SetFurtherHelpFolders(
      {(std::filesystem::path(vb::App::Path()) / KORVA_AYUDA_INSTALADA).lexically_normal().string()});
  vb::App::SetProductName(" Plexo");
  vb::App::SetTitle("Korva");
  vb::App::SetVersion(1, 0, 0);
  vb::App::SetPrevInstance(win::AnotherInstanceRunning("korva"));
  // End unwinds to the windows' loop, which then returns its exit code: the
  // windows, the database and the files close on the way out of main.
  vb::SetEndBehaviour(vb::EndBehaviour::Throw);
  printer::QtPrintService impresoras;
  printer::SetPrintService(&impresoras);
  return formsqt::Run(Inicia);
}
