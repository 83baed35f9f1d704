// A suite an office shares, in the set-ups an administrator makes of it: root
// and each account of the group live a whole life on it in turn, each with
// the programs as cmake --install puts them in a prefix (the installation, the
// main road from the import to the stored declaration, its print, its send
// summary), and none is refused.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/help_window.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/testsupport/x_display_test.h"
#include "platform/vb/date.h"
#include "platform/vb/format.h"
#include "platform/win/profile.h"
#include "tools/debtfile/debt_file.h"
#include "tools/host/suite.h"

namespace korva::prueba {
namespace {

namespace fs = std::filesystem;
using testsupport::Account;
using testsupport::ChildProcess;

// How the accounts reach the suite's folder, and how its folders are made.
enum class Acceso { Directo, EnlaceDeRoot, MontajeBind };

struct Disposicion {
  const char* nombre;
  Acceso acceso;
  bool setgid;       // every folder of the suite root's with the setgid bit
  mode_t mascara;    // the umask of every account
};

void PrintTo(const Disposicion& d, std::ostream* os) { *os << d.nombre; }

const Disposicion kDisposiciones[] = {
    {"EnlaceDeRoot", Acceso::EnlaceDeRoot, false, 022},
    {"MontajeBind", Acceso::MontajeBind, false, 022},
    {"CarpetasDeRootConSetgid", Acceso::Directo, true, 022},
    {"Umask077", Acceso::Directo, false, 077},
};

// Who lives a life (nullptr: root), on which taxpayer's debt file: each
// life's declaration comes first in the lists (by document number), so that
// the roads open it.
struct Vida {
  const Account* cuenta;
  const char* ruc;
};

const std::string kRecorrido =
    "La importación ha terminado satisfactoriamente\n"
    "Se modificarán las deudas sin marcar como acogidas. ¿ Desea continuar ?\n"
    "Se modificarán las deudas sin marcar como acogidas. ¿ Desea continuar ?\n"
    "La información de la declaración no presenta inconsistencias.\n"
    "Toda la información de la declaración fue grabada satisfactoriamente.\n";
const std::string kSinImpresora = "No hay una impresora instalada. El reporte se guardó en el archivo: ";

class OficinaTest : public testsupport::XDisplayTest, public ::testing::WithParamInterface<Disposicion> {
 protected:
  std::string Screen() const override { return "1024x768x24"; }
  void SetUp() override {
    if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
    testsupport::OwnNetworkNamespace();
    XDisplayTest::SetUp();
  }
  void TearDown() override {
    anfitrion_.reset();
    if (!montaje_.empty()) umount2(montaje_.c_str(), MNT_DETACH);
    XDisplayTest::TearDown();
  }

  // The suite made, shared with the office's group, and reached as the
  // set-up has it; its folder as the accounts name it.
  std::string Prepara(const Disposicion& d);
  // A folder of the account's own (root's for nullptr), closed to the others.
  std::string CarpetaDe(const Account* cuenta, const std::string& nombre);
  // The life of `vida`: 0, or the number of the step that failed.
  int Vive(const Vida& vida, const std::string& suite);
  int CapturaDeFuera(const std::string& suite, std::string& dicho);
  // korva's on the suite, offscreen, without a printer, on `tarea`.
  std::vector<std::string> Entorno(const Vida& vida, const std::string& suite, const std::string& tarea);

  testsupport::TempFolder carpeta_;
  testsupport::SharingGroup oficina_;
  std::unique_ptr<ChildProcess> anfitrion_;
  std::string montaje_;
  // The installation, in the test's folder, which every account of the group
  // reaches: its programs and its data (the help page, nuvia's inputs).
  fs::path prefijo_, bin_, datos_;
  std::string korva_, nuvia_, tarvel_;
};

// Every file under `carpeta`, by its path from there, in order.
std::vector<std::string> Archivos(const fs::path& carpeta) {
  std::vector<std::string> archivos;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta))
    if (!entrada.is_directory()) archivos.push_back(fs::relative(entrada.path(), carpeta).string());
  std::sort(archivos.begin(), archivos.end());
  return archivos;
}

// The README's shared-suite set-up, word for word, the group by its number.
void ComparteComoElREADME(const std::string& carpeta, gid_t grupo) {
  std::string orden = "chgrp -R " + std::to_string(grupo) + " '" + carpeta + "' && chmod -R g+rwX,o-rwx '" + carpeta + "'";
  ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
}

void HazSetgid(const std::string& carpeta) {
  fs::permissions(carpeta, fs::perms::set_gid, fs::perm_options::add);
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta))
    if (entrada.is_directory() && !entrada.is_symlink())
      fs::permissions(entrada.path(), fs::perms::set_gid, fs::perm_options::add);
}

std::string OficinaTest::Prepara(const Disposicion& d) {
  prefijo_ = carpeta_ / "prefijo";
  bin_ = prefijo_ / INSTALL_BINDIR;
  datos_ = prefijo_ / INSTALL_DATADIR / "form0942";
  ChildProcess instala({CMAKE_PATH, "--install", FORM0942_BUILD_PATH, "--prefix", prefijo_});
  if (instala.Wait(std::chrono::seconds(120)) != 0) return "";
  korva_ = bin_ / "korva", nuvia_ = bin_ / "nuvia", tarvel_ = bin_ / "tarvel";
  host::SuiteOptions opciones;
  opciones.userType = "0";
  host::Suite suite = host::CreateSuite(carpeta_ / "suite", opciones);
  for (const char* entrada : {"env942.txt", "Par942.txt"})
    fs::copy_file(datos_ / entrada, fs::path(suite.installFolder) / "tmp" / entrada);
  std::string alias = suite.folder;
  if (d.acceso == Acceso::EnlaceDeRoot) {
    alias = carpeta_ / "enlace";
    fs::create_directory_symlink(suite.folder, alias);
  } else if (d.acceso == Acceso::MontajeBind) {
    alias = carpeta_ / "montaje";
    fs::create_directory(alias);
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(suite.folder.c_str(), alias.c_str(), nullptr, MS_BIND, nullptr) != 0)
      return "";
    montaje_ = alias;
  }
  win::WritePrivateProfileString("Options", "SysPath", alias + "/zep/", suite.settingsPath);
  win::WritePrivateProfileString("Options", "DBPath", alias + "/zep/", suite.settingsPath);
  ComparteComoElREADME(carpeta_.Path(), oficina_.group);
  if (d.setgid) HazSetgid(suite.folder);
  return alias;
}

std::string OficinaTest::CarpetaDe(const Account* cuenta, const std::string& nombre) {
  fs::path carpeta = carpeta_ / (std::string(cuenta ? std::to_string(cuenta->uid) : "root") + "-" + nombre);
  fs::create_directory(carpeta);
  fs::permissions(carpeta, fs::perms::owner_all);
  if (cuenta && chown(carpeta.c_str(), cuenta->uid, cuenta->gid) != 0) return "";
  return carpeta;
}

std::vector<std::string> OficinaTest::Entorno(const Vida& vida, const std::string& suite, const std::string& tarea) {
  std::string casa = CarpetaDe(vida.cuenta, "casa");
  return {"WINDIR=" + suite + "/windows",
          "HOME=" + casa,
          "XDG_CONFIG_HOME=" + casa + "/.config",
          "XDG_CACHE_HOME=" + casa + "/.cache",
          "XDG_DATA_HOME=" + casa + "/.local/share",
          "XDG_RUNTIME_DIR=" + CarpetaDe(vida.cuenta, "run"),
          "DISPLAY=" + DisplayName(),
          "QT_QPA_PLATFORM=offscreen",
          "CUPS_SERVER=" + (carpeta_ / "no-cups.sock"),
          tarea};
}

// A program of the life, run to its end: its exit status.
int Corre(const std::string& programa, const std::vector<std::string>& argumentos,
          const std::vector<std::string>& entorno) {
  std::vector<std::string> orden = {programa};
  orden.insert(orden.end(), argumentos.begin(), argumentos.end());
  ChildProcess proceso(orden, entorno);
  return proceso.Wait(std::chrono::seconds(120));
}

int OficinaTest::Vive(const Vida& vida, const std::string& suite) {
  std::string recorrido = CarpetaDe(vida.cuenta, "recorrido");
  std::string impresion = CarpetaDe(vida.cuenta, "impresion");
  std::vector<std::string> sinPantalla = {"WINDIR=" + suite + "/windows", "DISPLAY=", "WAYLAND_DISPLAY="};
  std::string periodo = vb::Format(vb::Variant(vb::Today()), "yyyymm");
  std::string comando = "06" + std::string(vida.ruc) + "    XXXX" + periodo + "10000ABCD";
  std::vector<std::string> camino = Entorno(vida, suite, "KORVA_RECORRIDO=" + recorrido);
  std::vector<std::string> imprime = Entorno(vida, suite, "KORVA_IMPRIME_DECLARACION=" + impresion);
  return testsupport::RunInChild([&] {
    umask(GetParam().mascara);
    if (Corre(nuvia_, {}, sinPantalla) != 0) return 1;
    debtfile::Options opciones;
    opciones.ruc = vida.ruc;
    opciones.debtsPerCategory = 3;
    debtfile::WriteDebtFile(recorrido, opciones);
    if (Corre(korva_, {}, camino) != 0) return 2;
    if (testsupport::ReadBytes(recorrido + "/Recorrido.txt") != kRecorrido) return 3;
    if (Corre(korva_, {}, imprime) != 0) return 4;
    if (!testsupport::ReadBytes(impresion + "/Mensajes.txt").starts_with(kSinImpresora + suite + "/zep/RPT/"))
      return 5;
    return Corre(tarvel_, {comando}, sinPantalla) != 0 ? 6 : 0;
  }, vida.cuenta, std::chrono::minutes(4));
}

// korva's capture road, run by an account outside the office's group from a
// folder of its own: what it says, and its exit status.
int OficinaTest::CapturaDeFuera(const std::string& suite, std::string& dicho) {
  testsupport::TempFolder suya;
  fs::permissions(suya.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
  std::string korva = testsupport::ProgramCopyIn(KORVA_PATH, suya.Path());
  const Account& fuera = oficina_.outsider;
  if (chown(suya.Path().c_str(), fuera.uid, fuera.gid) != 0) return -1;
  std::vector<std::string> entorno = {"WINDIR=" + suite + "/windows", "HOME=" + suya.Path(),
                                      "XDG_RUNTIME_DIR=" + suya.Path(), "DISPLAY=" + DisplayName(),
                                      "QT_QPA_PLATFORM=offscreen", "KORVA_ESPERA=3",
                                      "KORVA_CAPTURA=" + suya.Path()};
  std::string salida = suya / "dicho";
  int estado = testsupport::RunInChild([&] {
    return Corre("sh", {"-c", "exec \"$0\" 2>\"$1\"", korva, salida}, entorno);
  }, &fuera, std::chrono::minutes(1));
  dicho = testsupport::ReadBytes(salida);
  return estado;
}

// The installation puts the programs in bin/, the database extension in
// lib/form0942/ and the help page and nuvia's inputs in share/form0942/, where
// korva looks for its page. From there root and then each account of the
// group, with the umask the set-up gives them, install the module, import a
// debt file, answer, validate and store its declaration, print it and write
// its send summary on the suite shared as the set-up shares it, after one
// another: every program of every life ends with 0, and no box on the way
// tells of a refusal. Nothing the lives made gives other accounts anything,
// and an account outside the group is refused the suite: its korva says so
// and ends with 1.
TEST_P(OficinaTest, RootAndEachMemberLiveAWholeLifeWithoutARefusal) {
  std::string suite = Prepara(GetParam());
  if (suite.empty()) GTEST_SKIP() << "no installation or bind mount can be made here";
  auto en = [](const char* carpeta, const char* archivo) { return (fs::path(carpeta) / archivo).string(); };
  EXPECT_EQ(Archivos(prefijo_),
            (std::vector<std::string>{en(INSTALL_BINDIR, "korva"), en(INSTALL_BINDIR, "nuvia"),
                                      en(INSTALL_BINDIR, "tarvel"), en(INSTALL_LIBDIR, "form0942/jet.so"),
                                      en(INSTALL_DATADIR, "form0942/Korva.html"),
                                      en(INSTALL_DATADIR, "form0942/Par942.txt"),
                                      en(INSTALL_DATADIR, "form0942/env942.txt")}));
  EXPECT_EQ(formsqt::HelpPageFor(suite + "/zep/0942\\Korva.hlp", bin_, {(bin_ / KORVA_AYUDA_INSTALADA).lexically_normal()}),
            (datos_ / "Korva.html").string());
  anfitrion_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{ORVANE_WINDOW_PATH, "--display", DisplayName()});
  ASSERT_FALSE(anfitrion_->ReadLine().empty()) << "the host's window did not come up";
  const Vida vidas[] = {{nullptr, "20603189753"}, {&oficina_.first, "20456712348"}, {&oficina_.second, "10425187363"}};
  for (const Vida& vida : vidas) EXPECT_EQ(Vive(vida, suite), 0) << vida.ruc;
  for (const auto& entrada : fs::recursive_directory_iterator(carpeta_ / "suite")) {
    fs::perms otras = entrada.is_symlink() ? fs::perms::none : entrada.status().permissions() & fs::perms::others_all;
    EXPECT_EQ(otras, fs::perms::none) << entrada.path();
  }
  std::string dicho;
  EXPECT_EQ(CapturaDeFuera(suite, dicho), EXIT_FAILURE);
  EXPECT_NE(dicho.find("Permiso denegado: esta cuenta no puede abrir el archivo '" + suite + "/windows/"),
            std::string::npos)
      << dicho;
}

INSTANTIATE_TEST_SUITE_P(Disposiciones, OficinaTest, ::testing::ValuesIn(kDisposiciones),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace korva::prueba
