// The program itself: korva started beside the host's window on a private X
// display, against a suite folder of the host stand-in, rendering offscreen.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
// Xlib after gtest: its None would shadow gtest's own.
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "inserta/ModTablas.h"
#include "platform/dao/dao.h"
#include "platform/dao/testing/query_rows.h"
#include "platform/qt/help_window.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/outside_target.h"
#include "platform/testsupport/pdf_reader.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/testsupport/x_display_test.h"
#include "platform/vb/encoding.h"
#include "tools/debtfile/debt_file.h"
#include "tools/host/suite.h"

namespace korva::prueba {
namespace {

namespace fs = std::filesystem;
using testsupport::ChildProcess;
using testsupport::ReadBytes;
using testsupport::TempFolder;

class KorvaTest : public testsupport::XDisplayTest {
 protected:
  std::string Screen() const override { return "1024x768x24"; }
  // The korvas a test starts take their account's lock apart from other
  // tests'.
  void SetUp() override {
    testsupport::OwnNetworkNamespace();
    XDisplayTest::SetUp();
  }
  void TearDown() override {
    anfitrion_.reset();
    XDisplayTest::TearDown();
  }

  void MuestraAnfitrion() {
    anfitrion_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{ORVANE_WINDOW_PATH, "--display", DisplayName()});
    ASSERT_FALSE(anfitrion_->ReadLine().empty()) << "the host's window did not come up";
  }

  // A suite with the module's tables, two pending declarations of the user, one
  // of another user's declarant, and the help file where the program looks for
  // it.
  host::Suite CreaSuite() {
    host::Suite suite = host::CreateSuite(carpeta_ / "suite");
    {
      dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
      for (const char* fila : {"6, '20603189753', '200912', '0942', 2, '10/01/2010'",
                               "6, '20456712348', '201003', '0942', 1, '15/04/2010'",
                               "6, '10425187363', '201001', '0942', 3, '01/02/2010'"})
        db->Execute(std::string("INSERT INTO CAB (tip_doc_d, doc_id_d, periodo, formulario, "
                                "Semana, nrocheque) VALUES (") + fila + ")");
      nuvia::CreaTablasModulo(*db);
      db->Close();
    }
    fs::create_directories(fs::path(suite.installFolder) / "0942");
    fs::copy_file(KORVA_HELP_PATH, fs::path(suite.installFolder) / "0942/Korva.html");
    return suite;
  }

  // Closes the top-level window titled `titulo` with its close box, as a person
  // would; false when no such window came up within a minute.
  bool CierraVentana(const std::string& titulo) {
    Window ventana = EsperaVentana(titulo);
    if (ventana) AskToClose(ventana);
    return ventana != 0;
  }

  // The top-level window titled `titulo` once it shows; 0 when none came up
  // within a minute.
  Window EsperaVentana(const std::string& titulo) {
    Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    for (int intento = 0; intento < 600; ++intento) {
      Window raiz = 0, padre = 0, *hijas = nullptr;
      unsigned int cuantas = 0;
      XQueryTree(display_, DefaultRootWindow(display_), &raiz, &padre, &hijas, &cuantas);
      std::vector<Window> ventanas(hijas, hijas + cuantas);
      if (hijas) XFree(hijas);
      for (Window ventana : ventanas) {
        XWindowAttributes atributos{};
        if (!XGetWindowAttributes(display_, ventana, &atributos) || atributos.map_state != IsViewable) continue;
        if (Property(ventana, "_NET_WM_NAME", utf8) == titulo) return ventana;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
  }

  // The program's environment on the suite: offscreen, with `captura` in the
  // environment variable `revision` (the pictures' folder of KORVA_CAPTURA, say);
  // or, with no `captura`, its windows shown on the test's display.
  std::vector<std::string> Entorno(const host::Suite& suite, const fs::path& captura = {},
                                   const std::string& revision = "KORVA_CAPTURA") {
    fs::create_directories(carpeta_ / "home");
    fs::create_directories(carpeta_ / "run");
    fs::permissions(carpeta_ / "run", fs::perms::owner_all);
    std::string home = carpeta_ / "home";
    std::vector<std::string> entorno = {
        "WINDIR=" + suite.windowsFolder, "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_CACHE_HOME=" + home + "/.cache", "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_RUNTIME_DIR=" + (carpeta_ / "run"), "DISPLAY=" + DisplayName(),
        "CUPS_SERVER=" + (carpeta_ / "run/no-cups.sock")};
    if (captura.empty()) {
      entorno.push_back("QT_QPA_PLATFORM=xcb");
      return entorno;
    }
    entorno.push_back("QT_QPA_PLATFORM=offscreen");
    entorno.push_back(revision + "=" + captura.string());
    return entorno;
  }

  // A suite with the module's tables and, in the folder the unattended checks
  // answer, a debt file generated today of `deudas` debts in each category.
  host::Suite SuiteConDeudas(int deudas) {
    host::Suite suite = host::CreateSuite(carpeta_ / "suite");
    {
      dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
      nuvia::CreaTablasModulo(*db);
      db->Close();
    }
    fs::create_directories(carpeta_ / "salida");
    debtfile::Options opciones;
    opciones.debtsPerCategory = deudas;
    debtfile::WriteDebtFile(carpeta_ / "salida", opciones);
    return suite;
  }

  // korva run to its end on the suite under the unattended check `revision`,
  // whose folder it answers; there is no print server, as on a machine without
  // a printer.
  fs::path Ejecuta(const host::Suite& suite, const std::string& revision) {
    fs::path salida = carpeta_ / "salida";
    fs::create_directories(salida);
    ChildProcess korva({KORVA_PATH}, Entorno(suite, salida, revision));
    EXPECT_EQ(korva.Wait(std::chrono::seconds(120)), 0);
    return salida;
  }

  // korva run on `entorno` says `mensaje` on its standard error, where a road
  // says why it ended, and ends with 1.
  // `sinVariable`: a variable korva runs without, whatever this process has.
  static void DiceYFalla(const std::vector<std::string>& entorno, const std::string& mensaje,
                         const std::string& sinVariable = "") {
    std::string orden = (sinVariable.empty() ? "" : "unset " + sinVariable + "; ") + "exec \"$0\" 2>&1";
    ChildProcess korva({"sh", "-c", orden, KORVA_PATH}, entorno);
    std::string linea = korva.ReadLine(std::chrono::seconds(60));
    while (!linea.empty() && linea != mensaje) linea = korva.ReadLine(std::chrono::seconds(60));
    EXPECT_EQ(linea, mensaje);
    EXPECT_EQ(korva.Wait(std::chrono::seconds(120)), EXIT_FAILURE);
  }

  TempFolder carpeta_;
  std::unique_ptr<ChildProcess> anfitrion_;
};

// The box that says where a report was saved shows the path on a line of its
// own; its line of Mensajes.txt has a blank in that line break's place.
const std::string kSinImpresora =
    "No hay una impresora instalada. El reporte se guardó en el archivo: ";

// Its windows on the display, in a session without XDG_RUNTIME_DIR, it says
// nothing on standard output or error.
TEST_F(KorvaTest, BesideTheHostWindowKorvaShowsTheMainWindowAndListsTheDeclarations) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  fs::path captura = carpeta_ / "captura";
  fs::create_directories(captura);

  std::vector<std::string> entorno = Entorno(suite, captura);
  std::erase(entorno, "QT_QPA_PLATFORM=offscreen");
  entorno.push_back("QT_QPA_PLATFORM=xcb");
  ChildProcess korva({"sh", "-c", "unset XDG_RUNTIME_DIR; exec \"$0\" 2>&1", KORVA_PATH}, entorno);
  ASSERT_EQ(korva.Wait(std::chrono::seconds(120)), 0);
  EXPECT_EQ(korva.ReadLine(std::chrono::milliseconds(100)), "");

  EXPECT_EQ(ReadBytes(captura / "FrmContAbrir.txt"),
            "20456712348|COMERCIAL ANDINA DEL SUR S.A.C.|032010\n"
            "20603189753|TRANSPORTES RIO CLARO E.I.R.L.|122009\n");
  for (const char* imagen : {"MDIFrm.png", "FrmContAbrir.png"}) {
    std::string png = ReadBytes(captura / imagen);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << imagen;
  }
  if (const char* construccion = std::getenv("FORM0942_BUILD_DIR")) {
    fs::copy_file(captura / "MDIFrm.png", fs::path(construccion) / "korva-MDIFrm.png",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(captura / "FrmContAbrir.png", fs::path(construccion) / "korva-FrmContAbrir.png",
                  fs::copy_options::overwrite_existing);
  }
}

// 40 taxes more than the suite's own: a list of two pages.
void AgregaTributos(const host::Suite& suite) {
  dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
  for (int i = 10; i < 50; ++i)
    db->Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_Param) VALUES ('725', '09" +
                std::to_string(i) + "01', 'TRIBUTO DE PRUEBA " + std::to_string(i) + "', '000')");
  db->Close();
}

// The words of each page of the tax list as the code lookup window writes it:
// the title on the first page, the headings on each, 51 rows to a page.
std::vector<std::vector<std::string>> PalabrasDelListado(const host::Suite& suite) {
  dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
  auto filas = dao::testing::QueryRows(
      *db, "SELECT mid(ARGUMENTO,2,3) & mid(ARGUMENTO,6,1), mid(FUNCION,1,55) FROM PARAM "
           "WHERE NUMERO='725' ORDER BY 1");
  db->Close();
  const std::vector<std::string> encabezados{"Código", "Descripción", "o", "Valor"};
  std::vector<std::vector<std::string>> paginas{{"Consulta", "de", "Tributos"}};
  paginas[0].insert(paginas[0].end(), encabezados.begin(), encabezados.end());
  for (std::size_t i = 0; i < filas.size(); ++i) {
    if (i > 0 && i % 51 == 0) paginas.push_back(encabezados);
    std::istringstream palabras(filas[i][0] + " " + filas[i][1]);
    for (std::string palabra; palabras >> palabra;) paginas.back().push_back(palabra);
  }
  return paginas;
}

// Without a printer (no print server) the list goes into a PDF beside its spool
// file, and the user is told where, never that it was printed.
TEST_F(KorvaTest, WithoutAPrinterKorvaPrintsTheTaxListIntoAPdfInTheReportFolder) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  AgregaTributos(suite);
  fs::path salida = Ejecuta(suite, "KORVA_IMPRIME_TRIBUTOS");

  std::string pdf = suite.installFolder + "RPT/Consultas.pdf";
  EXPECT_EQ(ReadBytes(salida / "Mensajes.txt"),
            kSinImpresora + pdf + "\n");
  EXPECT_EQ(testsupport::PdfPageSizes(pdf).size(), 2u);
  std::vector<std::vector<std::string>> paginas(2);
  for (const testsupport::PdfWord& palabra : testsupport::PdfWords(pdf)) {
    ASSERT_TRUE(palabra.page == 1 || palabra.page == 2) << palabra.page;
    paginas[palabra.page - 1].push_back(palabra.text);
  }
  EXPECT_EQ(paginas, PalabrasDelListado(suite));
}

// What the second account of the office plants at the road's message file, in
// a road folder the group shares, against the file `fuera` outside.
struct MensajesPlantados {
  const char* caso;
  void (*planta)(const fs::path& mensajes, const testsupport::OutsideTarget& fuera);
  // The refusal's words before and after the file's name.
  std::string antes, despues;
};

const std::string kEnLugar = "Permiso denegado: en lugar del archivo '";
const std::string kEnlaceDeB = "' hay un enlace de la cuenta 4302 a otro lugar, y el programa no escribe a través de "
                               "un enlace. Pida al administrador que lo retire.";

const MensajesPlantados kMensajesPlantados[] = {
    {"enlace al archivo de fuera",
     [](const fs::path& mensajes, const testsupport::OutsideTarget& fuera) { fs::create_symlink(fuera.Path(), mensajes); },
     kEnLugar, kEnlaceDeB},
    {"enlace a un nombre nuevo de fuera",
     [](const fs::path& mensajes, const testsupport::OutsideTarget& fuera) {
       fs::create_symlink(fuera.Folder() + "/nuevo", mensajes);
     },
     kEnLugar, kEnlaceDeB},
    {"segundo nombre del archivo de fuera",
     [](const fs::path& mensajes, const testsupport::OutsideTarget& fuera) { fs::create_hard_link(fuera.Path(), mensajes); },
     "Permiso denegado: el archivo '", "' tiene 2 nombres (enlaces duros), y el programa solo escribe en un archivo de un solo nombre, que no puede "
     "ser a la vez otro archivo fuera de su carpeta. Pida al administrador que lo retire."},
};

// In a road folder the office's group shares, whatever the second account
// plants at the message file root's road writes, root's korva refuses it,
// says on its standard error which file and why, ends with 1 before it
// prints, and the file outside is left as it was.
TEST_F(KorvaTest, NothingAMemberPlantsAtTheRoadsMessageFileTakesRootsRoadOutside) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  fs::path salida = carpeta_ / "salida";
  fs::create_directories(salida);
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  std::string mensajes = salida / "Mensajes.txt";
  for (const MensajesPlantados& p : kMensajesPlantados) {
    SCOPED_TRACE(p.caso);
    testsupport::OutsideTarget fuera;
    ASSERT_EQ(testsupport::RunInChild([&] {
      p.planta(mensajes, fuera);
      return 1;
    }, &oficina.second), 1);
    DiceYFalla(Entorno(suite, salida, "KORVA_IMPRIME_TRIBUTOS"),
               "El recorrido desatendido no pudo escribir el archivo " + mensajes + ": " + p.antes + mensajes + p.despues);
    fs::remove(mensajes);
    EXPECT_EQ(fuera.State(), fuera.AsMade());
    EXPECT_FALSE(fs::exists(suite.installFolder + "RPT/Consultas.pdf"));
  }
}

// The boxes of COMERCIAL ANDINA DEL SUR's declaration of 201003 (TESORO), the
// first of the print dialog's list.
void GuardaCasillas(const host::Suite& suite) {
  dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
  for (const auto& [casilla, valor] : std::vector<std::pair<const char*, const char*>>{
           {"28", "4567890"}, {"500", "125000.5"}, {"501", "0"}, {"503", "12"}, {"504", "10417"},
           {"506", "1"}, {"535", "25000"}, {"551", "100"}, {"541", "15/04/2010"}})
    db->Execute(std::string("INSERT INTO DET (tip_doc_d, doc_id_d, periodo, formulario, Semana, "
                            "Casilla, i_valor) VALUES (6, '20456712348', '201003', '0942', 1, '") +
                casilla + "', '" + valor + "')");
  db->Close();
}

// The words of the spool file's texts, in order.
std::vector<std::string> PalabrasDelSpool(const std::string& sRuta) {
  std::vector<std::string> palabras;
  std::istringstream lineas(vb::FromCp1252(ReadBytes(sRuta)));
  for (std::string linea; std::getline(lineas, linea);) {
    if (!linea.starts_with("pPos|")) continue;
    std::size_t desde = linea.find('|', linea.find('|', 5) + 1) + 1;
    std::istringstream texto(linea.substr(desde, linea.find('|', desde) - desde));
    for (std::string palabra; texto >> palabra;) palabras.push_back(palabra);
  }
  return palabras;
}

// The words of the report 00000001 of the folder as its PDF shows them, sorted,
// found to be those of its spool file: the pages hold every text the spool file
// gives them.
std::vector<std::string> PalabrasDelPdf(const std::string& sRpt) {
  std::vector<std::string> palabras;
  for (const testsupport::PdfWord& palabra : testsupport::PdfWords(sRpt + "00000001.pdf"))
    palabras.push_back(palabra.text);
  std::vector<std::string> esperadas = PalabrasDelSpool(sRpt + "00000001.PRN");
  std::sort(palabras.begin(), palabras.end());
  std::sort(esperadas.begin(), esperadas.end());
  EXPECT_EQ(palabras, esperadas);
  return palabras;
}

// Without a printer the declaration page goes into a PDF beside its spool file:
// the page holds every text the spool file gives it.
TEST_F(KorvaTest, WithoutAPrinterKorvaPrintsAStoredDeclarationIntoAPdf) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  GuardaCasillas(suite);
  fs::path salida = Ejecuta(suite, "KORVA_IMPRIME_DECLARACION");

  std::string rpt = suite.installFolder + "RPT/";
  EXPECT_EQ(ReadBytes(salida / "Mensajes.txt"), kSinImpresora + rpt + "00000001.pdf\n");
  std::string spool = ReadBytes(rpt + "00000001.PRN");
  EXPECT_NE(spool.find("pPos|9275|3150|         125,001|False|8|0|\r\n"), std::string::npos);
  EXPECT_EQ(testsupport::PdfPageSizes(rpt + "00000001.pdf").size(), 1u);
  PalabrasDelPdf(rpt);
}

// A program that refused to start or could not open the database ends with a
// failure status once its message is closed; "&Salir" ends it with 0 (above).
// Unattended, with nobody to close the message, the road's wait for the main
// window runs out: it says so on standard error and the program ends with 1.
TEST_F(KorvaTest, KorvaEndsWithFailureAfterARefusalOrAFailedConnection) {
  struct Caso {
    const char* camino;
    bool anfitrion;
    const char* baseDatos;
    const char* titulo;
    std::string mensaje;  // the box the unattended road finds in front
  };
  const Caso casos[] = {
      {"sin anfitrion", false, "TESCA.MDB", "Error al ejecutar el módulo",
       "Debe ejecutar este módulo desde el Morvel del ZEP"},
      {"sin base de datos", true, "OTRA.MDB", "Error de Conección",
       "No se encontró el archivo '" + (carpeta_ / "sin base de datos/zep/OTRA.MDB") + "'. 3024"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    if (c.anfitrion && !anfitrion_) MuestraAnfitrion();
    host::Suite suite = host::CreateSuite(carpeta_ / c.camino);
    std::ofstream(suite.settingsPath, std::ios::binary)
        << "[Options]\r\nSysPath=" << suite.installFolder << "\r\nDBPath=" << suite.installFolder
        << "\r\nDBName=" << c.baseDatos << "\r\nSysUser=USUARIO\r\n";
    ChildProcess korva({KORVA_PATH}, Entorno(suite));
    EXPECT_TRUE(CierraVentana(c.titulo));
    EXPECT_EQ(korva.Wait(std::chrono::seconds(60)), EXIT_FAILURE);

    std::vector<std::string> desatendido = Entorno(suite, carpeta_ / (std::string(c.camino) + "/captura"));
    desatendido.push_back("KORVA_ESPERA=2");
    DiceYFalla(desatendido,
               "El recorrido desatendido esperó la ventana MDIFrm durante 2 segundos y no se mostró. "
               "En primer plano estaba el mensaje \"" + c.mensaje + "\".");
  }
}

// A road that finds nothing to work on says so and ends with 1 instead of
// passing over its step: the main road on a folder without a debt file.
TEST_F(KorvaTest, TheMainRoadOnAFolderWithoutADebtFileSaysSoAndEndsWithFailure) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  fs::path vacia = carpeta_ / "vacia";
  fs::create_directories(vacia);
  DiceYFalla(Entorno(suite, vacia, "KORVA_RECORRIDO"),
             "El recorrido desatendido no halló un archivo de deudas en la carpeta " + vacia.string() + ".");
}

// Before it begins korva says in words why it cannot, and ends with 1: no
// display to show its windows on (none named, unset or empty, or none there), a wait for the
// unattended roads that is no whole number of seconds, or no settings file
// where WINDIR leads (unset: the account's configuration folder; or a folder
// without one), whose box names the file and the variable; the road names
// the box in front.
TEST_F(KorvaTest, KorvaSaysWhyItCannotBeginAndEndsWithFailure) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  auto espera = [](const std::string& valor) {
    return "La variable KORVA_ESPERA debe dar los segundos que el recorrido desatendido espera cada "
           "ventana, un número entero de 1 a 86400, y da \"" + valor + "\".";
  };
  auto sinConfiguracion = [](const std::string& archivo, const std::string& windir) {
    return "El recorrido desatendido esperó la ventana MDIFrm durante 2 segundos y no se mostró. En primer "
           "plano estaba el mensaje \"No se encontró el archivo de configuración '" + archivo +
           "'. Los programas lo buscan en la carpeta de Windows que nombra la variable WINDIR, " + windir +
           ". Defina WINDIR con la carpeta de Windows de la suite (por ejemplo, export WINDIR=<carpeta de la "
           "suite>/windows) y vuelva a ejecutar el programa.\".";
  };
  fs::create_directories(carpeta_ / "sin configuracion");
  const std::string sinPantalla = "korva necesita una pantalla gráfica: la variable DISPLAY no nombra ninguna.";
  const std::pair<std::string, std::string> casos[] = {
      {"DISPLAY", sinPantalla},
      {"DISPLAY=", sinPantalla},
      {"DISPLAY=:65000",
       "korva necesita una pantalla gráfica: no se pudo conectar con la pantalla \":65000\" que nombra "
       "la variable DISPLAY."},
      {"KORVA_ESPERA=0", espera("0")},
      {"KORVA_ESPERA=abc", espera("abc")},
      {"WINDIR", sinConfiguracion(carpeta_ / "home/.config/zep/TESCA.INI",
                                  "que no está definida (sin ella, lo buscan en la carpeta de configuración de la "
                                  "cuenta)")},
      {"WINDIR=" + (carpeta_ / "sin configuracion"),
       sinConfiguracion(carpeta_ / "sin configuracion/TESCA.INI",
                        "que ahora nombra '" + (carpeta_ / "sin configuracion") + "'")},
  };
  for (const auto& [variable, mensaje] : casos) {
    SCOPED_TRACE(variable);
    std::vector<std::string> entorno = Entorno(suite, carpeta_ / "captura");
    entorno.push_back("KORVA_ESPERA=2");
    std::string nombre = variable.substr(0, variable.find('=')) + "=";
    std::erase_if(entorno, [&](const std::string& v) { return v.starts_with(nombre); });
    bool bQuitada = variable.find('=') == std::string::npos;
    if (!bQuitada) entorno.push_back(variable);
    DiceYFalla(entorno, mensaje, bQuitada ? variable : "");
  }
}

// nuvia as a script runs it on the suite: without a display, its message boxes
// on its output.
std::unique_ptr<ChildProcess> EjecutaNuvia(const host::Suite& suite) {
  return std::make_unique<ChildProcess>(
      std::vector<std::string>{"sh", "-c", "\"$0\" 2>&1", NUVIA_PATH},
      std::vector<std::string>{"WINDIR=" + suite.windowsFolder, "DISPLAY=", "WAYLAND_DISPLAY="});
}

// The working debts, which hold the declaration korva has open, and the
// parameter rows nuvia writes.
std::vector<dao::testing::TextRows> TablasDeNuvia(const host::Suite& suite) {
  dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
  return {dao::testing::QueryRows(*db, "SELECT * FROM TMP_F0942DEUDAS"),
          dao::testing::QueryRows(*db, "SELECT * FROM PARAM ORDER BY 1, 2")};
}

// nuvia drops and re-creates the working tables, which hold the declaration
// korva has open: while korva runs on the suite nuvia says so (on stderr, with
// no display), changes nothing and ends with 1. A second korva of the account,
// on another suite, started in a session with no runtime folder and a home it
// cannot use, is refused before it opens a table. Once korva is gone, even
// ended without its own closing, nuvia installs the module.
TEST_F(KorvaTest, NuviaRefusesToTouchTheTablesWhileKorvaRunsOnTheSuite) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  {
    dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
    db->Execute("INSERT INTO TMP_F0942DEUDAS (tip_doc_d, doc_id_d, periodo, formulario, semana, "
                "Ind_tip_deu, per_doc, cod_tri, Num_doc, Cod_for, Cod_tip_doc, Cod_tri_aso) VALUES "
                "(6, '20456712348', '201003', '0942', 1, '01', '201001', '010101', '1', '0621', "
                "'001000', '000000')");
    db->Close();
  }
  for (const char* entrada : {"env942.txt", "Par942.txt"})
    fs::copy_file(fs::path(NUVIA_PATH).parent_path() / entrada, fs::path(suite.installFolder) / "tmp" / entrada);
  std::vector<dao::testing::TextRows> antes = TablasDeNuvia(suite);

  auto korva = std::make_unique<ChildProcess>(std::vector<std::string>{KORVA_PATH}, Entorno(suite));
  ASSERT_NE(EsperaVentana("0942 - Plexo"), 0u);
  host::Suite otra = host::CreateSuite(carpeta_ / "otra");
  std::vector<std::string> otraSesion = Entorno(otra);
  std::ofstream(carpeta_ / "casa") << "";
  for (std::string& variable : otraSesion)
    if (variable.starts_with("HOME=")) variable = "HOME=" + (carpeta_ / "casa");
  ChildProcess segunda({"sh", "-c", "unset XDG_RUNTIME_DIR XDG_CACHE_HOME; exec \"$0\"", KORVA_PATH}, otraSesion);
  EXPECT_TRUE(CierraVentana(" Plexo"));
  EXPECT_EQ(segunda.Wait(), EXIT_FAILURE);
  EXPECT_EQ(TablasDeNuvia(suite), antes);
  auto rechazada = EjecutaNuvia(suite);
  EXPECT_EQ(rechazada->ReadLine(), "Mensaje: El módulo 0942 se encuentra en ejecución. Ciérrelo y "
                                   "vuelva a ejecutar la instalación.");
  EXPECT_EQ(rechazada->Wait(), EXIT_FAILURE);
  EXPECT_EQ(TablasDeNuvia(suite), antes);

  korva->Kill();
  korva.reset();
  EXPECT_EQ(EjecutaNuvia(suite)->Wait(), EXIT_SUCCESS);
  EXPECT_EQ(TablasDeNuvia(suite)[0], dao::testing::TextRows{});
}

// Another account (4303) answering on every name of 4301's korva lock keeps
// 4301's korva neither out nor from seeing itself run twice: the first holds
// the lock through its file in /run/user/4301 (on a tmpfs of the test's own)
// and shows its main window; a second, on another suite and under other
// session variables, says the program is running and ends with 1.
TEST_F(KorvaTest, AnotherAccountOnEveryNameOfTheLockKeepsKorvaNeitherOutNorRunningTwice) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs korva as another account";
  if (!fs::is_directory("/run/user") || unshare(CLONE_NEWNS) != 0 ||
      mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", "/run/user", "tmpfs", 0, "mode=0755") != 0)
    GTEST_SKIP() << "No /run/user of its own: " << std::strerror(errno);
  testsupport::SharingGroup oficina;
  const testsupport::Account& cuenta = oficina.first;
  std::string propia = "/run/user/" + std::to_string(cuenta.uid);
  ASSERT_EQ(mkdir(propia.c_str(), 0700), 0);
  ASSERT_EQ(chown(propia.c_str(), cuenta.uid, cuenta.gid), 0);
  MuestraAnfitrion();
  host::Suite suite = CreaSuite(), otra = host::CreateSuite(carpeta_ / "otra");
  std::vector<std::string> entorno = Entorno(suite), otraSesion = Entorno(otra);
  std::erase_if(otraSesion, [](const std::string& variable) { return variable.starts_with("HOME="); });
  otraSesion.insert(otraSesion.end(), {"HOME=" + otra.folder, "TMPDIR=" + otra.folder});
  std::string programa = testsupport::ProgramCopyIn(KORVA_PATH, carpeta_.Path());
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  for (const char* sesion : {"home", "run"}) ASSERT_EQ(chown((carpeta_ / sesion).c_str(), cuenta.uid, cuenta.gid), 0);
  fs::permissions(carpeta_ / "run", fs::perms::owner_all);
  const std::vector<std::string> comoCuenta = {"setpriv", "--reuid=" + std::to_string(cuenta.uid),
                                               "--regid=" + std::to_string(cuenta.gid),
                                               "--groups=" + std::to_string(oficina.group), "--"};
  testsupport::StayingChild ocupa([&] {
    static std::vector<std::unique_ptr<testsupport::AbstractNameHolder>> nombres;
    for (const char* siguiente : {"", "-1", "-2", "-3"})
      nombres.push_back(std::make_unique<testsupport::AbstractNameHolder>(
          "korva-" + std::to_string(cuenta.uid) + siguiente, true));
    return std::all_of(nombres.begin(), nombres.end(), [](const auto& nombre) { return nombre->bound; });
  }, oficina.outsider);
  ASSERT_TRUE(ocupa.Answer()) << "account 4303 did not take the names";

  std::vector<std::string> primera = comoCuenta, segunda = comoCuenta;
  primera.push_back(programa);
  segunda.insert(segunda.end(), {"sh", "-c", "unset XDG_RUNTIME_DIR; exec \"$0\"", programa});
  ChildProcess korva(primera, entorno);
  EXPECT_NE(EsperaVentana("0942 - Plexo"), 0u);
  EXPECT_TRUE(fs::exists(propia + "/korva.lck"));
  ChildProcess rechazada(segunda, otraSesion);
  EXPECT_TRUE(CierraVentana(" Plexo"));
  EXPECT_EQ(rechazada.Wait(), EXIT_FAILURE);
  EXPECT_TRUE(CierraVentana("0942 - Plexo"));
  EXPECT_EQ(korva.Wait(), EXIT_SUCCESS);
  ocupa.Stop();
  umount2("/run/user", MNT_DETACH);
}

// A lock file that is a symbolic link or no plain file (a FIFO, which held
// both programs in open() for good) protects nothing: at once, nuvia (on the
// suite's lock file, the one it takes) says what is wrong, naming it, changes
// nothing and ends with 1; korva says so and ends with 1, on the suite's lock
// file and its own lock on the suite alike.
TEST_F(KorvaTest, NeitherProgramWorksWithoutALockFileItCanOpen) {
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  std::vector<std::string> entorno = Entorno(suite);
  struct Caso {
    fs::path bloqueo;
    bool enlace;
    bool nuvia;  // whether nuvia takes this lock too
  };
  const Caso casos[] = {
      {suite.databasePath + ".lck", true, true},
      {suite.databasePath + ".lck", false, true},
      {suite.databasePath + ".korva.lck", false, false},
  };
  std::vector<dao::testing::TextRows> antes = TablasDeNuvia(suite);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bloqueo.string() + (c.enlace ? " (enlace)" : ""));
    if (c.enlace) fs::create_symlink(carpeta_ / "otro.lck", c.bloqueo);
    else ASSERT_EQ(mkfifo(c.bloqueo.c_str(), 0666), 0);
    if (c.nuvia) {
      auto nuvia = EjecutaNuvia(suite);
      EXPECT_EQ(nuvia->ReadLine(std::chrono::seconds(10)),
                "Archivo de bloqueo: No se puede abrir el archivo de bloqueo de la base de datos:");
      EXPECT_EQ(nuvia->ReadLine(), c.bloqueo);
      EXPECT_EQ(nuvia->Wait(std::chrono::seconds(10)), EXIT_FAILURE);
      EXPECT_EQ(TablasDeNuvia(suite), antes);
    }
    ChildProcess korva({KORVA_PATH}, entorno);
    EXPECT_TRUE(CierraVentana("Archivo de bloqueo"));
    EXPECT_EQ(korva.Wait(std::chrono::seconds(10)), EXIT_FAILURE);
    fs::remove(c.bloqueo);
  }
  EXPECT_FALSE(fs::exists(carpeta_ / "otro.lck"));
}

// What stands in place of a file a program reads, and how the program tells
// it, naming the file.
struct EnLugar {
  const char* que;
  void (*planta)(const std::string& ruta);
  std::string (*rechazo)(const std::string& ruta);
};

std::string NoEsComun(const std::string& ruta) {
  return "Permiso denegado: en lugar del archivo '" + ruta + "' hay algo que no es un archivo común (una "
         "tubería, un dispositivo o un socket). Pida al administrador que lo retire.";
}

const EnLugar kLoQueHay[] = {
    {"tubería", [](const std::string& ruta) { ASSERT_EQ(mkfifo(ruta.c_str(), 0666), 0); }, NoEsComun},
    {"socket",
     [](const std::string& ruta) {
       sockaddr_un direccion{AF_UNIX, {}};
       std::memcpy(direccion.sun_path, ruta.data(), std::min(ruta.size(), sizeof direccion.sun_path - 1));
       int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
       ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&direccion), sizeof direccion), 0);
       close(fd);
     },
     NoEsComun},
    {"carpeta", [](const std::string& ruta) { fs::create_directory(ruta); },
     [](const std::string& ruta) {
       return "En lugar del archivo '" + ruta + "' hay una carpeta. Pida al administrador que la retire.";
     }},
    // Another account's link to the file put aside (to a journal left behind
    // where there was none): refused with the one text of a link every program
    // gives (a journal, which the engine writes, is refused as a link at its
    // name; every other file as a link on the way).
    {"enlace de otra cuenta",
     [](const std::string& ruta) {
       if (!fs::exists(ruta + ".aparte")) testsupport::WriteBytes(ruta + ".aparte", std::string(512, 'x'));
       fs::create_symlink(ruta + ".aparte", ruta);
       ASSERT_EQ(lchown(ruta.c_str(), 4302, 4302), 0);
     },
     [](const std::string& ruta) -> std::string {
       if (ruta.ends_with("-journal"))
         return "Permiso denegado: en lugar del archivo '" + ruta + "' hay un enlace de la cuenta 4302 a otro "
                "lugar, y el programa no escribe a través de un enlace. Pida al administrador que lo retire.";
       return "Permiso denegado: '" + ruta + "' es un enlace de la cuenta 4302 a otro lugar, y el programa solo "
              "sigue los enlaces de esta cuenta y de root. Pida al administrador que lo retire o, si lleva a la "
              "carpeta de la suite, que ponga en su lugar un enlace de root o un montaje de la carpeta (mount "
              "--bind).";
     }},
};

// Every file each program reads, with a pipe, a socket, a folder and another
// account's link in its place: none waits on it, nor reads through the link.
// Each program ends within seconds with 1, a line of what it says (korva's
// unattended road naming the box in front) holding the refusal that names the
// file and what stands there.
TEST_F(KorvaTest, NoProgramWaitsOnWhatStandsInPlaceOfAFileItReads) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a link another account";
  MuestraAnfitrion();
  host::Suite suite = CreaSuite();
  for (const char* entrada : {"env942.txt", "Par942.txt"})
    fs::copy_file(fs::path(NUVIA_PATH).parent_path() / entrada, fs::path(suite.installFolder) / "tmp" / entrada);
  std::vector<std::string> desatendido = Entorno(suite, carpeta_ / "captura");
  // Long enough for the box to be up under a loaded machine: the road names it once the wait is over.
  desatendido.push_back("KORVA_ESPERA=3");
  std::vector<std::string> consola = {"WINDIR=" + suite.windowsFolder, "DISPLAY=", "WAYLAND_DISPLAY="};
  struct Lectura {
    std::vector<std::string> programa;
    const std::vector<std::string>& entorno;
    std::vector<std::string> archivos;
  };
  const Lectura lecturas[] = {
      {{KORVA_PATH}, desatendido, {"windows/win.ini", "windows/TESCA.INI", "zep/TESCA.MDB", "zep/TESCA.MDB-journal"}},
      {{TARVEL_PATH, "0620456712348    XXXX20100310000ABCD"}, consola,
       {"windows/TESCA.INI", "zep/TESCA.MDB", "zep/TESCA.MDB-journal"}},
      {{NUVIA_PATH}, consola,
       {"windows/TESCA.INI", "zep/TESCA.MDB", "zep/TESCA.MDB-journal", "zep/tmp/env942.txt"}},
  };
  for (const Lectura& l : lecturas) {
    for (const std::string& archivo : l.archivos) {
      for (const EnLugar& e : kLoQueHay) {
        SCOPED_TRACE(l.programa[0] + " " + archivo + " " + e.que);
        std::string ruta = suite.folder + "/" + archivo;
        std::error_code sinArchivo;
        fs::rename(ruta, ruta + ".aparte", sinArchivo);
        e.planta(ruta);
        std::vector<std::string> orden = {"sh", "-c", "exec \"$0\" \"$@\" 2>&1"};
        orden.insert(orden.end(), l.programa.begin(), l.programa.end());
        ChildProcess programa(orden, l.entorno);
        std::string linea = programa.ReadLine(std::chrono::seconds(20));
        while (!linea.empty() && linea.find(e.rechazo(ruta)) == std::string::npos)
          linea = programa.ReadLine(std::chrono::seconds(20));
        EXPECT_NE(linea, "") << "nothing told " << e.rechazo(ruta);
        EXPECT_EQ(programa.Wait(std::chrono::seconds(20)), EXIT_FAILURE);
        fs::remove_all(ruta);
        if (!sinArchivo) fs::rename(ruta + ".aparte", ruta);
        else fs::remove(ruta + ".aparte");
      }
    }
  }
}

// An amount of cents as the listings total it: thousands grouped, two decimals.
std::string Soles(long long centimos) {
  std::string enteros = std::to_string(centimos / 100);
  for (int i = static_cast<int>(enteros.size()) - 3; i > 0; i -= 3) enteros.insert(i, ",");
  std::string decimales = std::to_string(100 + centimos % 100).substr(1);
  return enteros + "." + decimales;
}

// The document numbers of the imported debts (a self-assessed debt's behind its
// form code, as its annex shows it) and the total of the amounts the
// administration reported for each of the three categories.
void DeudasImportadas(const host::Suite& suite, std::vector<std::string>& numeros,
                      std::vector<std::string>& totales) {
  dao::DatabasePtr db = dao::Engine().OpenDatabase(suite.databasePath);
  for (std::string categoria : {"01", "02", "03"}) {
    long long centimos = 0;
    for (const auto& fila : dao::testing::QueryRows(
             *db, "SELECT trim(Cod_for), Num_doc, mto_act_s FROM F0942DEUDAS "
                  "WHERE Ind_tip_deu = '" + categoria + "'")) {
      numeros.push_back(categoria == "02" ? fila[0] + "-" + fila[1] : fila[1]);
      centimos += std::llround(std::stod(fila[2]) * 100);
    }
    totales.push_back(Soles(centimos));
  }
  db->Close();
}

// The whole road: a debt file generated today is imported from the main window
// and its declaration printed with every annex from the print dialog, into a PDF
// as there is no printer. The PDF shows every text of the spool file, among them
// the declarant, each debt's document number and each category's total, on the
// declaration page and the annexes' pages (the valores, self-assessed debts and
// infractions two pages each, the five empty annexes one each).
TEST_F(KorvaTest, ImportedDeclarationPrintsWithItsAnnexesIntoAPdf) {
  MuestraAnfitrion();
  host::Suite suite = SuiteConDeudas(40);
  fs::path salida = Ejecuta(suite, "KORVA_IMPORTA_E_IMPRIME");

  std::string rpt = suite.installFolder + "RPT/";
  EXPECT_EQ(ReadBytes(salida / "Mensajes.txt"),
            "La importación ha terminado satisfactoriamente\n" + kSinImpresora + rpt +
                "00000001.pdf\n");
  EXPECT_EQ(testsupport::PdfPageSizes(rpt + "00000001.pdf").size(), 12u);
  std::vector<std::string> palabras = PalabrasDelPdf(rpt);
  std::vector<std::string> buscadas = {"20456712348", "COMERCIAL", "ANDINA", "Totales"};
  std::vector<std::string> totales;
  DeudasImportadas(suite, buscadas, totales);
  ASSERT_EQ(buscadas.size(), 4u + 120u);
  buscadas.insert(buscadas.end(), totales.begin(), totales.end());
  for (const std::string& buscada : buscadas)
    EXPECT_TRUE(std::binary_search(palabras.begin(), palabras.end(), buscada)) << buscada;
}

// The same road on a disk that fills while the report is printed into its PDF:
// the suite's report folder is a file system of its own of 100 KB, mounted for
// korva alone, which holds the spool file of 300 debts (67 KB) but not its PDF
// (70 KB) as well. The person is told the report could not be saved and why,
// never that it was; no PDF is left, and korva ends with exit status 1.
TEST_F(KorvaTest, AReportCutByAFullDiskIsNeitherLeftNorAnnouncedAndKorvaFails) {
  MuestraAnfitrion();
  host::Suite suite = SuiteConDeudas(100);
  std::string rpt = suite.installFolder + "RPT";
  const char* kEnDiscoPequeno =
      "mount -t tmpfs -o size=100k tmpfs \"$1\" || exit 2; echo montado; \"$2\"; estado=$?; "
      "ls -A \"$1\"; exit $estado";
  fs::path salida = carpeta_ / "salida";
  ChildProcess korva({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", kEnDiscoPequeno, "sh",
                      rpt, KORVA_PATH},
                     Entorno(suite, salida, "KORVA_IMPORTA_E_IMPRIME"));
  if (korva.ReadLine() != "montado") GTEST_SKIP() << "no file system of its own can be mounted here";
  EXPECT_EQ(korva.Wait(std::chrono::seconds(120)), 1);
  EXPECT_EQ(korva.ReadLine(), "00000001.PRN");
  EXPECT_EQ(korva.ReadLine(), "") << "no other file is left";
  EXPECT_EQ(ReadBytes(salida / "Mensajes.txt"),
            "La importación ha terminado satisfactoriamente\n"
            "No hay una impresora instalada. No se pudo guardar el archivo (Disco lleno): " + rpt +
                "/00000001.pdf\n");
}

// The program names its help file <SysPath>0942\Korva.hlp; the help window reads
// it as the HTML page installed beside that name or, without one, as the page
// beside the program, where the build puts it. The page holds the topics the
// main window, the page-range dialog and each tab of the request form open.
TEST(AyudaTest, HelpFileTheProgramNamesIsTheInstalledPageOrTheOneBesideTheProgram) {
  TempFolder carpeta;
  fs::create_directories(carpeta / "instalada/0942");
  fs::copy_file(KORVA_HELP_PATH, carpeta / "instalada/0942/Korva.html");
  fs::create_directories(carpeta / "sin ayuda");
  fs::path programa = fs::path(KORVA_PATH).parent_path();
  EXPECT_EQ(formsqt::HelpPageFor(carpeta.Path() + "/instalada/0942\\Korva.hlp", programa),
            carpeta / "instalada/0942/Korva.html");
  EXPECT_EQ(formsqt::HelpPageFor(carpeta.Path() + "/sin ayuda/0942\\Korva.hlp", programa),
            programa / "Korva.html");
  EXPECT_EQ(ReadBytes(programa / "Korva.html"), ReadBytes(KORVA_HELP_PATH));
  std::string pagina = ReadBytes(KORVA_HELP_PATH);
  for (const char* ancla : {"1007", "1014", "1015", "1016", "1017", "1023", "1027", "1028", "1029"})
    EXPECT_NE(pagina.find(std::string("<a name=\"") + ancla + "\""), std::string::npos) << ancla;
}

}  // namespace
}  // namespace korva::prueba
