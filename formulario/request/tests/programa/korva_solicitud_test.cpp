// The real program opens a declaration the import made: korva started beside the
// host's window on a private X display, rendering offscreen, pictures each tab of
// the request form.
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "formulario/core/ModGen00.h"
#include "formulario/request/tests/prueba_solicitud.h"
#include "platform/vb/format.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/xvfb_server.h"

namespace korva::prueba {
namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using testsupport::XvfbServer;

class KorvaSolicitudTest : public PruebaSolicitud {
 protected:
  // The korva started here takes its account's lock apart from other tests'.
  void SetUp() override {
    testsupport::OwnNetworkNamespace();
    PruebaSolicitud::SetUp();
  }

  // What korva runs with: the suite's Windows folder and a home, the offscreen
  // renderer on the private display, and what it is asked to do unattended.
  std::vector<std::string> Entorno(const std::string& pantalla, std::vector<std::string> tarea) {
    fs::create_directories(carpeta_ / "run");
    fs::permissions(carpeta_ / "run", fs::perms::owner_all);
    std::string home = carpeta_ / "home";
    std::vector<std::string> entorno = {
        "WINDIR=" + suite_.windowsFolder, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_CACHE_HOME=" + home + "/.cache", "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_RUNTIME_DIR=" + (carpeta_ / "run"), "DISPLAY=" + pantalla, "QT_QPA_PLATFORM=offscreen"};
    entorno.insert(entorno.end(), tarea.begin(), tarea.end());
    return entorno;
  }

  fs::path RecorreDeclaracion(int deudas);

  // A picture korva wrote, copied into the build folder for a person to look at.
  void Conserva(const fs::path& imagen, const std::string& nombre) {
    EXPECT_EQ(ReadBytes(imagen).substr(0, 8), "\x89PNG\r\n\x1a\n") << imagen;
    if (const char* construccion = std::getenv("FORM0942_BUILD_DIR"))
      fs::copy_file(imagen, fs::path(construccion) / nombre, fs::copy_options::overwrite_existing);
  }
};

TEST_F(KorvaSolicitudTest, KorvaOpensAnImportedDeclarationFromTheChooserAndPicturesEachTab) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  // korva runs on today's clock: the debt file is generated today, so that the
  // date typed on the first tab is the file's.
  vb::SetClock({});
  Importa(kRucAndina, 1, [](debtfile::Options& o) {
    o.generated = vb::Now();
    o.debtsPerCategory = 3;
  });
  CierraBaseDatos();
  fs::create_directories(carpeta_ / "captura");
  XvfbServer servidor("1024x768x24");
  ASSERT_FALSE(servidor.DisplayName().empty());
  ChildProcess anfitrion({ORVANE_WINDOW_PATH, "--display", servidor.DisplayName()});
  ASSERT_FALSE(anfitrion.ReadLine().empty()) << "the host's window did not come up";

  ChildProcess korva({KORVA_PATH}, Entorno(servidor.DisplayName(),
                                           {"KORVA_CAPTURA=" + (carpeta_ / "captura"),
                                            "KORVA_CAPTURA_DECLARACION=1"}));
  ASSERT_EQ(korva.Wait(std::chrono::seconds(120)), 0);

  EXPECT_EQ(ReadBytes(carpeta_ / "captura/Frm942.txt"),
            "1|Total de registros : 1 de 3|0\n"
            "2|Total de registros : 1 de 6|0\n"
            "3|Sin registros|0\n"
            "5|Sin registros|\n");
  for (int tab = 0; tab < 6; ++tab) {
    std::string imagen = "Frm942-" + std::to_string(tab) + ".png";
    Conserva(carpeta_ / "captura" / fs::path(imagen), "korva-" + imagen);
  }
}

// The main road, walked in korva as a person walks it, on a debt file of
// `deudas` debts in each category generated today: the import, the
// declaration opened, every reported debt accepted, the payment mode typed,
// validated, stored whatever the validation found, and the declaration opened
// again. Answers the road's folder, once korva ended by itself with 0.
fs::path KorvaSolicitudTest::RecorreDeclaracion(int deudas) {
  vb::SetClock({});
  fs::path recorrido = carpeta_ / "recorrido";
  fs::create_directories(recorrido);
  debtfile::Options opciones;
  opciones.ruc = kRucAndina;
  opciones.entity = 1;
  opciones.generated = vb::Now();
  opciones.debtsPerCategory = deudas;
  debtfile::WriteDebtFile(recorrido, opciones);
  CierraBaseDatos();
  XvfbServer servidor("1024x768x24");
  EXPECT_FALSE(servidor.DisplayName().empty());
  ChildProcess anfitrion({ORVANE_WINDOW_PATH, "--display", servidor.DisplayName()});
  EXPECT_FALSE(anfitrion.ReadLine().empty()) << "the host's window did not come up";

  ChildProcess korva({KORVA_PATH},
                     Entorno(servidor.DisplayName(), {"KORVA_RECORRIDO=" + recorrido.string()}));
  EXPECT_EQ(korva.Wait(std::chrono::seconds(120)), 0);
  return recorrido;
}

const std::string kAcogeTodas = "Se modificarán las deudas sin marcar como acogidas. ¿ Desea continuar ?\n";
const std::string kImportada = "La importación ha terminado satisfactoriamente\n";
const std::string kSinModalidad =
    "Casilla  501: Indique la Modalidad de Pago.\r\nCasilla  535: Debe ingresar la cuota de acogimiento.\r\n";

TEST_F(KorvaSolicitudTest, KorvaImportsAnswersValidatesStoresAndReopensADeclaration) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  fs::path recorrido = RecorreDeclaracion(3);

  EXPECT_EQ(ReadBytes(recorrido / "Recorrido.txt"),
            kImportada + kAcogeTodas + kAcogeTodas +
                "La información de la declaración no presenta inconsistencias.\n"
                "Toda la información de la declaración fue grabada satisfactoriamente.\n");
  EXPECT_EQ(ReadBytes(recorrido / "FrmConsist-1.txt"), kSinModalidad);
  EXPECT_FALSE(fs::exists(recorrido / "FrmConsist-2.txt"));
  EXPECT_EQ(ReadBytes(recorrido / "Recorrido-casillas.txt"),
            "500|1,659\n501|0\n502|\n503|6\n504|286\n505|8021\n506|NO\n535|0\n");
  AbreBaseDatos();
  std::string hoy = vb::Format(vb::Variant(vb::Today()), "dd/mm/yyyy");
  EXPECT_EQ(Consulta("SELECT Casilla, i_valor FROM DET WHERE doc_id_d = '20456712348' AND Casilla "
                     "IN ('028', '500', '501', '503', '504', '505', '506', '535', '541', '595') "
                     "ORDER BY Casilla"),
            (Filas{{"028", "4567890"}, {"500", "1659"}, {"501", "0"}, {"503", "6"}, {"504", "286"},
                   {"505", "8021"}, {"506", "0"}, {"535", "0"}, {"541", hoy}, {"595", "3"}}));
  EXPECT_EQ(Consulta("SELECT count(*) FROM F0942DEUDAS WHERE doc_id_d = '20456712348' AND "
                     "ind_tip_deu IN ('01', '02', '03') AND ind_acog IS NULL"),
            (Filas{{"0"}}));
  EXPECT_EQ(Consulta("SELECT estado FROM CAB WHERE doc_id_d = '20456712348'"), (Filas{{"0"}}));
  Conserva(recorrido / "FrmConsist-1.png", "korva-FrmConsist.png");
  Conserva(recorrido / "Frm942-modalidad.png", "korva-Frm942-modalidad.png");
}

// A declaration the second validation still finds fault with: the generator's
// own file (two debts a category: an instalment under 5% of the UIT) and one of
// 3,000 debts a category (a guarantee required, its kind not given). The road
// answers the viewer both times, keeps both findings, stores the declaration
// marked with its inconsistencies and ends by itself.
struct DeclaracionConFallas {
  int deudas;
  std::string primeros;  // the first validation's findings
  std::string segundos;  // the second's
};

void PrintTo(const DeclaracionConFallas& caso, std::ostream* os) { *os << caso.deudas << " deudas por categoría"; }

class KorvaFallasTest : public KorvaSolicitudTest, public testing::WithParamInterface<DeclaracionConFallas> {};

TEST_P(KorvaFallasTest, KorvaStoresADeclarationItsSecondValidationFindsFaultWith) {
  if (!XvfbServer::Installed()) GTEST_SKIP() << "Xvfb is not installed";
  fs::path recorrido = RecorreDeclaracion(GetParam().deudas);

  EXPECT_EQ(ReadBytes(recorrido / "Recorrido.txt"),
            kImportada + kAcogeTodas + kAcogeTodas + "La declaración fue grabada con inconsistencias..!!\n");
  EXPECT_EQ(ReadBytes(recorrido / "FrmConsist-1.txt"), GetParam().primeros);
  EXPECT_EQ(ReadBytes(recorrido / "FrmConsist-2.txt"), GetParam().segundos);
  Conserva(recorrido / "FrmConsist-2.png", "korva-FrmConsist-2.png");
  AbreBaseDatos();
  EXPECT_EQ(Consulta("SELECT i_valor FROM DET WHERE doc_id_d = '20456712348' AND Casilla = '503'"),
            (Filas{{"6"}}));
}

const std::string kSinGarantia = "Debe consignar el tipo de garantía de deuda.\r\n";

INSTANTIATE_TEST_SUITE_P(
    Recorrido, KorvaFallasTest,
    testing::Values(
        DeclaracionConFallas{2, kSinModalidad,
                             "Casilla 504: El monto de la cuota de fraccionamiento debe ser mayor o igual al  "
                             "5% de la UIT vigente, es decir mayor o igual a S/. 198 nuevos soles.\r\n"},
        DeclaracionConFallas{3000,
                             "Casilla  501: Indique la Modalidad de Pago.\r\n" + kSinGarantia +
                                 "Casilla  535: Debe ingresar la cuota de acogimiento.\r\n",
                             kSinGarantia}),
    [](const testing::TestParamInfo<DeclaracionConFallas>& info) {
      return std::to_string(info.param.deudas) + "DeudasPorCategoria";
    });

}  // namespace
}  // namespace korva::prueba
