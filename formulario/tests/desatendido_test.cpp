// The waits the unattended roads share, on windows of their own shown with Qt
// (offscreen): a window no step expects ends a road within one wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "formulario/desatendido_esperas.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/qt/run.h"
#include "platform/testsupport/scoped_env.h"
#include "platform/testsupport/temp_folder.h"

namespace korva::prueba {
namespace {

// The window a road's step works in.
class FrmPaso : public forms::Form {
 public:
  FrmPaso() : forms::Form("FrmPaso") {
    SetCaption("Paso del recorrido");
    Move(0, 0, 4000, 3000);
  }
};

// A window that comes up in the middle of that step where no step expects it.
class FrmImprevista : public forms::Form {
 public:
  FrmImprevista() : forms::Form("FrmImprevista") {
    SetCaption("Ventana imprevista");
    Move(600, 600, 4000, 3000);
  }
};

// What standard error receives while it lives.
class ErrorCapturado {
 public:
  ErrorCapturado() : antes_(std::cerr.rdbuf(texto_.rdbuf())) {}
  ~ErrorCapturado() { std::cerr.rdbuf(antes_); }
  ErrorCapturado(const ErrorCapturado&) = delete;
  ErrorCapturado& operator=(const ErrorCapturado&) = delete;
  std::string Texto() const { return texto_.str(); }

 private:
  std::ostringstream texto_;
  std::streambuf* antes_;
};

// KORVA_ESPERA is read by one rule, for the roads' waits and for the check
// before they begin: whole seconds from 1 to 86400, a minute without it, and
// any other value refused, with no seconds to wait.
TEST(DesatendidoTest, TheWaitIsWholeSecondsFromOneToADayAndAnyOtherValueIsRefused) {
  const std::pair<std::optional<std::string>, int> casos[] = {
      {std::nullopt, 60}, {"", 60},  {"1", 1},         {"86400", 86400}, {"000007", 7}, {"0", 0},
      {"86401", 0},       {"+5", 0}, {"1234567", 0},   {" 5", 0},        {"5.0", 0},    {"abc", 0}};
  for (const auto& [valor, nSegundos] : casos) {
    testsupport::ScopedEnv espera("KORVA_ESPERA", valor);
    desatendido::TiempoDeEspera leida = desatendido::LeeEspera();
    EXPECT_EQ(leida.nSegundos, nSegundos) << valor.value_or("(sin la variable)");
    EXPECT_EQ(leida.sRechazo, nSegundos ? "" : "La variable KORVA_ESPERA debe dar los segundos que el recorrido "
                                               "desatendido espera cada ventana, un número entero de 1 a 86400, y "
                                               "da \"" + *valor + "\".");
  }
}

// With a wait of one second, the road's ten waits would end it only after ten
// seconds: the window no step expects ends it after one, named by its caption
// and its form.
TEST(DesatendidoTest, AWindowNoStepExpectsEndsTheRoadAfterOneWaitNamingIt) {
  testsupport::TempFolder carpeta;
  std::filesystem::create_directories(carpeta / "run");
  std::filesystem::permissions(carpeta / "run", std::filesystem::perms::owner_all);
  testsupport::ScopedEnv runtime("XDG_RUNTIME_DIR", carpeta / "run");
  testsupport::ScopedEnv offscreen("QT_QPA_PLATFORM", "offscreen");
  testsupport::ScopedEnv espera("KORVA_ESPERA", "1");
  formsqt::Application();
  ErrorCapturado error;

  int nSalida = formsqt::Run([] {
    desatendido::CuandoEsteArriba<FrmPaso>(
        "FrmPaso", [](FrmPaso&) { forms::Instance<FrmImprevista>().Show(forms::vbModal); });
    desatendido::VigilaRecorridos();
    forms::Instance<FrmPaso>().Show();
  });

  EXPECT_EQ(nSalida, 1);
  EXPECT_EQ(error.Texto(),
            "El recorrido desatendido no esperaba la ventana \"Ventana imprevista\" (FrmImprevista), que "
            "siguió en primer plano durante 1 segundo sin que ningún paso la atendiera.\n");
}

}  // namespace
}  // namespace korva::prueba
