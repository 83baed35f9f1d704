// The module as an administrator installs it (cmake --install into a prefix of
// its own) and an office then uses it: the installed programs live a whole
// life on a fresh suite, with nothing of the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/help_window.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/testsupport/xvfb_server.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "tools/debtfile/debt_file.h"
#include "tools/host/suite.h"

namespace korva::prueba {
namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;

class InstalacionTest : public testsupport::XvfbTest {
 protected:
  std::string Screen() const override { return "1024x768x24"; }
  // The korva started here takes its account's lock apart from other tests'.
  void SetUp() override {
    testsupport::OwnNetworkNamespace();
    XvfbTest::SetUp();
  }

  testsupport::TempFolder carpeta_;
};

// Every file under `carpeta`, by its path from there, in order.
std::vector<std::string> Archivos(const fs::path& carpeta) {
  std::vector<std::string> archivos;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta))
    if (!entrada.is_directory()) archivos.push_back(fs::relative(entrada.path(), carpeta).string());
  std::sort(archivos.begin(), archivos.end());
  return archivos;
}

int Corre(const std::vector<std::string>& orden, const std::vector<std::string>& entorno) {
  ChildProcess proceso(orden, entorno);
  return proceso.Wait(std::chrono::seconds(120));
}

// The installation puts the programs in bin/, the database extension in
// lib/form0942/ and the help page and nuvia's inputs in share/form0942/, where
// korva looks for its page. From there nuvia installs the module on a fresh suite (its inputs copied into the
// suite's tmp/), korva walks the main road from the import of a debt file to
// the stored declaration, and tarvel writes its send summaries without a
// display: each ends with 0.
TEST_F(InstalacionTest, TheInstalledProgramsInstallImportStoreAndSummariseOnAFreshSuite) {
  fs::path prefijo = carpeta_ / "prefijo";
  ASSERT_EQ(Corre({CMAKE_PATH, "--install", FORM0942_BUILD_PATH, "--prefix", prefijo}, {}), 0);
  auto en = [](const char* carpeta, const char* archivo) { return (fs::path(carpeta) / archivo).string(); };
  EXPECT_EQ(Archivos(prefijo),
            (std::vector<std::string>{en(INSTALL_BINDIR, "korva"), en(INSTALL_BINDIR, "nuvia"),
                                      en(INSTALL_BINDIR, "tarvel"), en(INSTALL_LIBDIR, "form0942/jet.so"),
                                      en(INSTALL_DATADIR, "form0942/Korva.html"),
                                      en(INSTALL_DATADIR, "form0942/Par942.txt"),
                                      en(INSTALL_DATADIR, "form0942/env942.txt")}));
  fs::path bin = prefijo / INSTALL_BINDIR, datos = prefijo / INSTALL_DATADIR / "form0942";

  host::Suite suite = host::CreateSuite(carpeta_ / "suite");
  for (const char* entrada : {"env942.txt", "Par942.txt"})
    fs::copy_file(datos / entrada, fs::path(suite.installFolder) / "tmp" / entrada);
  // korva finds the page there where the suite has none (main.cpp).
  EXPECT_EQ(formsqt::HelpPageFor(suite.installFolder + "0942\\Korva.hlp", bin,
                                 {(bin / KORVA_AYUDA_INSTALADA).lexically_normal()}),
            (datos / "Korva.html").string());
  std::vector<std::string> sinPantalla = {"WINDIR=" + suite.windowsFolder, "DISPLAY=", "WAYLAND_DISPLAY="};
  EXPECT_EQ(Corre({bin / "nuvia"}, sinPantalla), 0);

  fs::path recorrido = carpeta_ / "recorrido";
  fs::create_directories(recorrido);
  debtfile::Options opciones;
  opciones.debtsPerCategory = 3;
  debtfile::WriteDebtFile(recorrido, opciones);
  ChildProcess anfitrion({ORVANE_WINDOW_PATH, "--display", DisplayName()});
  ASSERT_FALSE(anfitrion.ReadLine().empty()) << "the host's window did not come up";
  fs::create_directories(carpeta_ / "run");
  fs::permissions(carpeta_ / "run", fs::perms::owner_all);
  std::string casa = carpeta_ / "casa";
  EXPECT_EQ(Corre({bin / "korva"},
                  {"WINDIR=" + suite.windowsFolder, "HOME=" + casa, "XDG_CONFIG_HOME=" + casa + "/.config",
                   "XDG_CACHE_HOME=" + casa + "/.cache", "XDG_DATA_HOME=" + casa + "/.local/share",
                   "XDG_RUNTIME_DIR=" + (carpeta_ / "run"), "DISPLAY=" + DisplayName(), "QT_QPA_PLATFORM=offscreen",
                   "KORVA_RECORRIDO=" + recorrido.string()}),
            0);
  EXPECT_EQ(testsupport::ReadBytes(recorrido / "Recorrido.txt"),
            "La importación ha terminado satisfactoriamente\n"
            "Se modificarán las deudas sin marcar como acogidas. ¿ Desea continuar ?\n"
            "Se modificarán las deudas sin marcar como acogidas. ¿ Desea continuar ?\n"
            "La información de la declaración no presenta inconsistencias.\n"
            "Toda la información de la declaración fue grabada satisfactoriamente.\n");

  std::string periodo = vb::Format(vb::Variant(vb::Today()), "yyyymm");
  EXPECT_EQ(Corre({bin / "tarvel", "0620456712348    XXXX" + periodo + "10000ABCD"}, sinPantalla), 0);
  EXPECT_TRUE(fs::exists(fs::path(suite.installFolder) / "tmp" / ("0942" + periodo + "10000ABCD.txt")));
}

}  // namespace
}  // namespace korva::prueba
