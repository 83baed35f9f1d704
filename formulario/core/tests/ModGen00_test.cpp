/*
 * Tests of the shared startup and helper procedures: the regional-settings check, reading the
 * settings file and opening the database, the statement executor, lookups in PARAM and the combo
 * they fill, the user type, column padding, the file test, and window centring and Tab sending.
 * The PruebaConSuite fixture supplies `suite_` (install, Windows and settings paths and the
 * database), `carpeta_` and `driver_`. Each message box a call is expected to show is queued with
 * `driver_.Expect` before that call. Tests that read the settings or open the database again close
 * `gDB` first, because those calls open it themselves.
 */
#include "formulario/core/ModGen00.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "formulario/core/tests/entorno_prueba.h"
#include "platform/testsupport/child_process.h"
#include "platform/vb/strings.h"
#include "platform/win/file_lock.h"
#include "platform/win/profile.h"
#include "platform/win/windows_folder.h"

namespace korva::prueba {
namespace {

using forms::MessageBoxCall;
using forms::vbCritical;

// The text the regional check appends after its mismatch lines, trailing blank included, so each
// expected box is the case's lines followed by this.
const std::string kCierreRegional =
    "Ingrese a la opción :Configuración/Panel de control/Configuración Regional y verificar las "
    "secciones Número, Moneda, Hora y Fecha.\nEsto es necesario para el correcto funcionamiento "
    "del Orvane. ";

class ModGen00Test : public PruebaConSuite {};

TEST_F(ModGen00Test, RegionalCheckListsOneLinePerMismatch) {
  // `intl` holds the win.ini items written for the case, as key and value pairs; the items not
  // named keep the suite's passing values.
  struct Case {
    std::vector<std::pair<const char*, const char*>> intl;
    // The expected lines come in the check's own fixed order, not the order the items were
    // written: the last case writes the currency items first, yet the time separator line leads.
    std::string lineas;  // "" when every item passes
  } cases[] = {
      {{}, ""},
      {{{"sDate", "\" /\""}}, ""},
      {{{"iDigits", "2 decimales"}}, ""},
      {{{"sDate", "-"}, {"sShortDate", "dd-MM-yyyy"}},
       "- Debe configurar como separador de Fechas : ( / ) \n"
       "- Debe configurar como formato de fecha corta : ( dd/MM/aaaa ) \n"},
      {{{"sDecimal", ".,"}}, "- Debe configurar como símbolo decimal para Número : ( . ) \n"},
      {{{"sShortDate", "d/M/yy"}, {"sTimeFormat", "HH:mm:ss"}},
       "- Debe configurar como formato de fecha corta : ( dd/MM/aaaa ) \n"
       "- Debe configurar como formato de Hora : ( hh:mm:ss tt) \n"},
      {{{"sThousand", "."}, {"iNegNumber", "0"}, {"iLZero", "0"}},
       "- Debe configurar como separador de miles para Número : ( , ) \n"
       "- Debe configurar como Formato de Número Negativo : ( -1,1 ) \n"
       "- Debe configurar Mostrar Ceros a la Izquierda : ( 0,7 ) \n"},
      {{{"sMonDecimalSep", ","},
        {"sMonThousandSep", "."},
        {"iCurrDigits", "0"},
        {"iCurrency", "2"},
        {"iNegCurr", "1"},
        {"sNegativeSign", "~"},
        {"sTime", "."},
        {"iDigits", "3"}},
       "- Debe configurar como separador de Hora : ( : ) \n"
       "- Debe configurar como número de Decimales para Número : ( 2 ) \n"
       "- Debe configurar como Símbolo negativo : ( - ) \n"
       "- Debe configurar como separador de decimales para moneda : ( . ) \n"
       "- Debe configurar como separador de miles para moneda : ( , ) \n"
       "- Debe configurar como número de Decimales para Moneda : ( 2 ) \n"
       "- Debe configurar que Símbolo Monetario vaya antes del número : ( $1.1  ) \n"
       "- Debe configurar como Formato de Moneda Negativo : ( *-1,1 ) \n"},
  };
  // The suite's win.ini bytes are kept so that each case starts from them and no case's items
  // carry into the next.
  std::string winIni = suite_.windowsFolder + "/win.ini";
  std::string original = ReadBytes(winIni);
  for (const auto& c : cases) {
    std::ofstream(winIni, std::ios::binary) << original;
    for (const auto& [clave, valor] : c.intl) EscribeRegional(clave, valor);
    // A box is queued only for a failing case; the answer is then False, and True when no line is
    // expected.
    if (!c.lineas.empty())
      driver_.Expect(
          MessageBoxCall{c.lineas + kCierreRegional, vbCritical, "Error de configuración"});
    EXPECT_EQ(VerificaConfiguracionRegional(), c.lineas.empty()) << c.lineas;
  }
  // Nothing queued is left over, so every failing case showed exactly its box.
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
}

// The sDate line is collected first, but a 120-character short date cannot be read; the lines
// gathered so far are dropped and only the generic read error is shown.
TEST_F(ModGen00Test, RegionalItemThatCannotBeReadDropsTheLinesCollected) {
  EscribeRegional("sDate", "-");
  EscribeRegional("sShortDate", std::string(120, 'd'));
  driver_.Expect(MessageBoxCall{"Error al leer la configuración del sistema", vbCritical, "Error"});
  EXPECT_FALSE(VerificaConfiguracionRegional());
}

// The fixture has already read the settings, so this checks what it left behind: paths built from
// the install folder, the current folder moved there, the system database beside it and one row in
// CLAVES.
TEST_F(ModGen00Test, SettingsFileFillsTheSettingsAndOpensTheDatabase) {
  std::string instalacion = suite_.installFolder;
  EXPECT_EQ(gsSysPath, instalacion);
  EXPECT_EQ(gsRutaRPT, instalacion + "RPT\\");
  EXPECT_EQ(gsRutaBase, instalacion + "TESCA.MDB");
  EXPECT_EQ(gsSysUser, "USUARIO");
  EXPECT_EQ(vb::App::HelpFile(), instalacion + "0942\\Korva.hlp");
  EXPECT_EQ(std::filesystem::current_path().string() + "/", instalacion);
  ASSERT_TRUE(gDB && gDB->IsOpen());
  EXPECT_EQ(dao::Engine().SystemDB(), instalacion + "TESCA.MDW");
  EXPECT_EQ(Cuenta("CLAVES"), 1);
}

TEST_F(ModGen00Test, SettingsValuesAreTrimmed) {
  // Closed so that LeeConfiguracion's own open of the database can be seen to succeed.
  gDB->Close();
  // The quotes are part of the stored value; the blanks inside them are what the reading must
  // trim.
  ASSERT_TRUE(win::WritePrivateProfileString("Options", "SysUser", "\"  ANA  \"", "TESCA.INI"));
  ASSERT_TRUE(win::WritePrivateProfileString("Options", "DBName", "\" TESCA.MDB \"", "TESCA.INI"));
  LeeConfiguracion();
  EXPECT_EQ(gsSysUser, "ANA");
  EXPECT_EQ(gsRutaBase, suite_.installFolder + "TESCA.MDB");
  EXPECT_TRUE(gDB->IsOpen());
}

// A DBPath missing its final separator is joined as it stands: for a folder ending "inst/", the
// path becomes ".../instTESCA.MDB". The engine's 3024 is shown and the program ends, with
// `gsRutaBase` left holding the joined path.
TEST_F(ModGen00Test, DatabaseFolderWithoutItsSeparatorEndsTheProgram) {
  gDB->Close();
  std::string carpeta = vb::Left(suite_.installFolder, vb::Len(suite_.installFolder) - 1);
  ASSERT_TRUE(win::WritePrivateProfileString("Options", "DBPath", carpeta, "TESCA.INI"));
  driver_.Expect(MessageBoxCall{"No se encontró el archivo '" + carpeta + "TESCA.MDB'.\n3024",
                                forms::vbOKOnly, "Error de Conección"});
  EXPECT_THROW(LeeConfiguracion(), vb::ProgramEnded);
  EXPECT_EQ(gsRutaBase, carpeta + "TESCA.MDB");
}

// A settings file that is not there is told, naming it and WINDIR, before any
// setting is used or the database is tried.
TEST_F(ModGen00Test, MissingSettingsFileIsToldNamingItAndWindirAndEndsTheProgram) {
  // With the settings file removed, the box must come before any setting is applied: the install
  // folder and the help file are checked to be unchanged.
  gDB->Close();
  std::string ayuda = vb::App::HelpFile();
  std::filesystem::remove(suite_.settingsPath);
  driver_.Expect(MessageBoxCall{win::MissingSettingsFileText(suite_.settingsPath), vbCritical,
                                "Archivo de configuración"});
  EXPECT_THROW(LeeConfiguracion(), vb::ProgramEnded);
  EXPECT_EQ(gsSysPath, suite_.installFolder);
  EXPECT_EQ(vb::App::HelpFile(), ayuda);
}

// A settings file the system refuses this account is told as the
// connection's failure, naming it, before any of its values (read as empty)
// is used: the install folder and the help file stay as they were.
TEST_F(ModGen00Test, RefusedSettingsFileIsToldBeforeAnySettingIsUsed) {
  // Running a child under another account needs root, so elsewhere the test is skipped rather than
  // failed.
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  gDB->Close();
  std::string ayuda = vb::App::HelpFile();
  // An account other than the suite's own, which the settings file refuses.
  testsupport::Account ajena{4303, 4303, {}};
  std::vector<MessageBoxCall> negado = {
      {"Permiso denegado: esta cuenta no puede abrir el archivo '" + suite_.settingsPath +
           "'. Pida al administrador que le dé acceso a ese archivo y a su carpeta.\n70",
       forms::vbOKOnly, "Error de Conección"}};
  // The account change and the program's end happen in a child, so this process keeps its state.
  // The child answers the box with OK and returns true only when the program ended, the refusal
  // box (number 70) was the only box, and the install folder and help file stayed; the 1 compared
  // is that true.
  EXPECT_EQ(testsupport::RunInChild([&] {
              driver_.Answer(forms::vbOK);
              bool bTermino = false;
              try {
                LeeConfiguracion();
              } catch (const vb::ProgramEnded&) {
                bTermino = true;
              }
              return bTermino && driver_.MessageBoxes() == negado && gsSysPath == suite_.installFolder &&
                     vb::App::HelpFile() == ayuda;
            }, &ajena),
            1);
}

// A second open with exclusive use holds the database, so AbreBaseDatos must report 3051 in its
// own words and end the program.
TEST_F(ModGen00Test, LockedDatabaseIsReportedByNumber) {
  gDB->Close();
  dao::DatabasePtr exclusiva = dao::Engine().OpenDatabase(suite_.databasePath, true);
  driver_.Expect(MessageBoxCall{"3051- Base esta bloqueda", forms::vbOKOnly, "Error de Conección"});
  EXPECT_THROW(AbreBaseDatos(), vb::ProgramEnded);
  exclusiva->Close();
}

// The program does not start beside an installation (which holds the suite's
// lock alone while it drops and re-creates the working tables), beside another
// copy of itself on the suite (whatever account or runtime folder started it),
// without its lock (a symbolic link in the lock file's place, a lock the
// system does not grant, each told apart with what to do) or on a module
// whose tables an installation left incomplete. (This test program holds its
// locks on its own suite: each case works on a copy.)
TEST_F(ModGen00Test, ProgramEndsWhereItCannotWorkProtectedOnWholeTables) {
  // Each case opens its own copy, so the suite's database is closed first.
  gDB->Close();
  struct Caso {
    const char* camino;
    std::function<void(const std::string& base)> prepara;
    MessageBoxCall mensaje;
  };
  // `otro` keeps the other lock alive until the end of its case; `llamada` stands in for the lock
  // call while it is set.
  std::unique_ptr<win::FileLock> otro;
  std::optional<win::detail::ScopedLockCall> llamada;
  // Builds the preparer for a lock held beside the copy; the extension and mode are captured by
  // value because `retiene`'s own parameters are gone by the time the preparer runs.
  auto retiene = [&](const char* extension, win::FileLock::Mode modo) {
    return [&otro, extension, modo](const std::string& base) {
      otro = win::FileLock::Beside(base, modo, extension);
    };
  };
  const Caso casos[] = {
      {"instalación en curso", retiene(".lck", win::FileLock::Mode::Exclusive),
       {"Se está instalando el módulo 0942. Vuelva a ejecutarlo cuando termine la instalación.",
        forms::vbInformation, " Plexo"}},
      {"otra copia del programa", retiene(".korva.lck", win::FileLock::Mode::Exclusive),
       {"La Aplicación ya se encuentra en ejecución", forms::vbInformation, " Plexo"}},
      {"archivo de bloqueo enlazado",
       [this](const std::string& base) {
         std::filesystem::create_symlink(carpeta_ / "otro.lck", base + ".korva.lck");
       },
       {"No se puede abrir el archivo de bloqueo de la base de datos:\n" + (carpeta_ / "3.MDB.korva.lck") +
            "\nEn su lugar hay un enlace simbólico, que no se sigue: elimínelo y el archivo de bloqueo se "
            "creará de nuevo.\nEl módulo 0942 no puede trabajar sin él.",
        forms::vbOKOnly, "Archivo de bloqueo"}},
      {"bloqueo que el sistema no concede",
       [&llamada](const std::string&) { llamada.emplace([](int, int) { return errno = ENOLCK, -1; }); },
       {"El sistema no concede el bloqueo de la base de datos en su archivo de bloqueo:\n" +
            (carpeta_ / "4.MDB.lck") +
            "\nNo quedan bloqueos disponibles. En una carpeta de red, el servidor debe admitir bloqueos de "
            "archivos y esta cuenta debe poder escribir en el archivo de bloqueo.\nEl módulo 0942 no puede "
            "trabajar sin él.",
        forms::vbOKOnly, "Archivo de bloqueo"}},
      {"tablas incompletas",
       [](const std::string& base) {
         // Dropping one working table leaves the copy's tables incomplete, which the open must
         // name.
         dao::DatabasePtr db = dao::Engine().OpenDatabase(base);
         db->Execute("DROP TABLE TMP_F0942SUSTEN");
         db->Close();
       },
       {"Las tablas del módulo 0942 están incompletas: no se encuentra la tabla TMP_F0942SUSTEN.\n"
        "Ejecute nuevamente la instalación del módulo.",
        forms::vbCritical, "Error de Conección"}},
  };
  // The copies are numbered 1 to 5 in case order, which is why the link case names 3.MDB and the
  // refused-lock case 4.MDB.
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    // Each case works on a fresh copy, because this test program holds its own locks on the
    // suite's database.
    gsRutaBase = carpeta_ / (std::to_string(++n) + ".MDB");
    std::filesystem::copy_file(suite_.databasePath, gsRutaBase);
    c.prepara(gsRutaBase);
    driver_.Expect(c.mensaje);
    EXPECT_THROW(AbreBaseDatos(), vb::ProgramEnded);
    llamada.reset();
    EXPECT_FALSE(std::filesystem::exists(carpeta_ / "otro.lck"));
    // The database is closed and the other lock released before the next copy is tried.
    gDB->Close();
    otro.reset();
  }
}

TEST_F(ModGen00Test, ExecutorReportsAFailedStatementOnceAndCarriesOn) {
  // The first insert succeeds; the second repeats the key 'ANA' and must fail with 3022.
  EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) VALUES ('ANA', '1')");
  driver_.Expect(MessageBoxCall{"Error Número : 3022\n" + dao::EngineErrorText(3022, "CLAVES"),
                                vbCritical, "Error al Ejecutar Sentencia SQL"});
  // The executor shows the failure once and returns normally; the row keeps Tipo "1" from the
  // first insert.
  EjecutaSQL("INSERT INTO CLAVES (Usuario, Tipo) VALUES ('ANA', '0')");
  EXPECT_EQ(Consulta("SELECT Tipo FROM CLAVES WHERE Usuario = 'ANA'"),
            (std::vector<std::vector<std::string>>{{"1"}}));
  EXPECT_EQ(driver_.MessageBoxes().size(), 1u);
}

TEST_F(ModGen00Test, ParameterSliceComesFromTheMatchingRow) {
  std::string argumento = "030701";
  // Funcion is sliced from position 1 for 30 characters with its trailing blank kept; for 725 the
  // caller's argument is left as given.
  EXPECT_EQ(LeeParametro("725", argumento, 30, 1), "RENTA PERS. NATURAL - PRIMERA ");
  EXPECT_EQ(gsSQL,
            " Select Argumento,mid(Funcion,1,30) as Func From Param  Where Numero = '725' and "
            "Argumento ='030701'");
  EXPECT_EQ(argumento, "030701");
  std::string entidad = "3";
  // The 727 slice is padded out to its 10 characters ("ONP" plus 7 blanks).
  EXPECT_EQ(LeeParametro("727", entidad, 10, 1), "ONP       ");
  std::string ausente = "999999";
  // An argument with no matching row gives an empty text.
  EXPECT_EQ(LeeParametro("725", ausente, 30, 1), "");
}

// For 726 only the first three characters are compared, and the caller's text is cut to them:
// "10200" becomes "102".
TEST_F(ModGen00Test, DocumentTypeParameterComparesThreeCharactersAndCutsTheArgument) {
  std::string argumento = "10200";
  EXPECT_EQ(LeeParametro("726", argumento, 20, 1), "RESOLUCION DE MULTA ");
  EXPECT_EQ(argumento, "102");
  EXPECT_EQ(gsSQL,
            " Select Argumento,mid(Funcion,1,20) as Func From Param  Where Numero = '726' and "
            "Left(Argumento,3) ='102'");
}

TEST_F(ModGen00Test, ParameterArgumentWithAnApostropheIsQuotedSafely) {
  // The apostrophe is doubled in the insert so that the stored argument is O'X.
  EjecutaSQL("INSERT INTO PARAM VALUES ('725', 'O''X', 'COMILLA', '000')");
  std::string argumento = "O'X";
  EXPECT_EQ(LeeParametro("725", argumento, 7, 1), "COMILLA");
  // The lookup's statement must double the apostrophe in turn; otherwise the quoted argument would
  // end early.
  EXPECT_EQ(gsSQL,
            " Select Argumento,mid(Funcion,1,7) as Func From Param  Where Numero = '725' and "
            "Argumento ='O''X'");
}

TEST_F(ModGen00Test, ParameterByTaxMatchesPrefixAndTaxCode) {
  // The tax code is matched against the first 4 characters of Argumento and "030701" against the
  // start of Funcion; the answer is Funcion from position 8 for 4 characters.
  EXPECT_EQ(LeeParametroPorTributo("728", "030701", 4, 8, "0660"), "2005");
  EXPECT_EQ(gsSQL,
            " Select Argumento,mid(Funcion,8,4) as Func From Param  Where Numero = '728' and "
            "Mid(Argumento,1,4) ='0660' and mid(Funcion,1,6) = '030701'");
  // No 728 row carries tax 0119 under that prefix, so the answer is empty.
  EXPECT_EQ(LeeParametroPorTributo("728", "030701", 4, 8, "0119"), "");
}

TEST_F(ModGen00Test, ParameterComboListsArgumentsWithTheirSlices) {
  forms::Form form("FrmImportar");
  forms::ComboBox combo{form, "cboEntidad"};
  combo.AddItem("antes");
  // The items are added after those the combo already holds; "antes" is kept.
  CargaComboParametro(combo, "727", "*", 20, 1, 0);
  EXPECT_EQ(gsSQL,
            " SELECT Argumento, mid(Funcion,1,20) as Func  FROM Param  WHERE Numero = '727'  AND   "
            "Argumento Like '*'  ORDER BY 1");
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
  // Each item is the argument padded to 17 characters, followed by the 20-character slice: "1"
  // plus 16 blanks, then "TESORO" plus 14 blanks.
  EXPECT_EQ(items,
            (std::vector<std::string>{
                "antes", "1                TESORO              ",
                "2                ESSALUD             ", "3                ONP                 ",
                "5                FONAVI              ", "8                FONCOMUN            "}));
}

// Flag 1 adds the condition that the first character of Funcion is 1, so A2 ('0Y') is left out,
// and B1 fails the Like 'A*'.
TEST_F(ModGen00Test, ParameterComboFiltersByFlagAndLeavesBlankSlicesOut) {
  EjecutaSQL("INSERT INTO PARAM VALUES ('999', 'A1', '1X', '000')");
  EjecutaSQL("INSERT INTO PARAM VALUES ('999', 'A2', '0Y', '000')");
  EjecutaSQL("INSERT INTO PARAM VALUES ('999', 'A3', '1" + std::string(15, ' ') + "Z', '000')");
  EjecutaSQL("INSERT INTO PARAM VALUES ('999', 'A4', '1" + std::string(14, ' ') + "Z', '000')");
  EjecutaSQL("INSERT INTO PARAM VALUES ('999', 'B1', '1W', '000')");
  forms::Form form("FrmCombo");
  forms::ComboBox combo{form, "cbo"};
  CargaComboParametro(combo, "999", "A*", 20, 2, 1);
  EXPECT_EQ(gsSQL,
            " SELECT Argumento, mid(Funcion,2,20) as Func  FROM Param  WHERE Numero = '999'  AND   "
            "Argumento Like 'A*'  AND   val(Mid(Funcion, 1,1)) = 1  ORDER BY 1");
  const std::string columna(15, ' ');
  std::vector<std::string> items;
  for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
  // A1 shows "X", the slice from position 2. A3's item is only its padded argument with nothing
  // after it, while A4 keeps its 14 blanks and Z.
  EXPECT_EQ(items, (std::vector<std::string>{"A1" + columna + "X", "A3" + columna,
                                             "A4" + columna + std::string(14, ' ') + "Z"}));
}

TEST_F(ModGen00Test, UserTypeComesFromClavesAndDefaultsToOwnDeclarants) {
  // The fixture's user USUARIO has a CLAVES row of type "1".
  EXPECT_EQ(LeeTipoUsuario(), "1");
  EXPECT_EQ(gsSQL, "SELECT * FROM CLAVES WHERE Usuario='USUARIO'");
  EjecutaSQL("INSERT INTO CLAVES VALUES ('D''ANGELO', '0')");
  gsSysUser = "D'ANGELO";
  EXPECT_EQ(LeeTipoUsuario(), "0");
  // The user name's apostrophe is doubled in the statement.
  EXPECT_EQ(gsSQL, "SELECT * FROM CLAVES WHERE Usuario='D''ANGELO'");
  gsSysUser = "NADIE";
  // A user with no CLAVES row gets "1".
  EXPECT_EQ(LeeTipoUsuario(), "1");
}

TEST(TextosDeColumna, CompletaTextoTrimsAndFillsUpToTheWidth) {
  struct Case {
    const char* texto;
    int ancho;
    const char* relleno;
    const char* esperado;
  } cases[] = {
      {"  AB  ", 5, ".", "AB..."}, {"ABCDEF", 5, ".", "ABCDEF"}, {"AB", 2, ".", "AB"},
      {"ñ", 3, "-", "ñ--"},        {"", 3, "ab", "ababab"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CompletaTexto(c.texto, c.ancho, c.relleno), c.esperado) << c.texto;
  // The result is capped at 255 characters, however wide the request.
  EXPECT_EQ(vb::Len(CompletaTexto("", 300, ".")), 255);
}

TEST(TextosDeColumna, AlineaDerechaPutsBlanksInFront) {
  struct Case {
    const char* texto;
    int ancho;
    const char* esperado;
  } cases[] = {
      {"12", 5, "   12"}, {"12345", 5, "12345"}, {"123456", 5, "123456"},
      {" 1 ", 4, "  1 "}, {"", 2, "  "},
  };
  for (const auto& c : cases) EXPECT_EQ(AlineaDerecha(c.texto, c.ancho), c.esperado) << c.texto;
  // At width 500, "x" comes back as 201 characters.
  EXPECT_EQ(vb::Len(AlineaDerecha("x", 500)), 201);
}

TEST(Archivos, ExisteArchivoAnswersForFilesOnly) {
  TempFolder carpeta;
  std::ofstream(carpeta / "Consultas.txt") << "x";
  std::filesystem::create_directory(carpeta / "RPT");
  EXPECT_TRUE(ExisteArchivo(carpeta / "Consultas.txt"));
  // The match ignores letter case; a folder, or a path through a folder that does not exist,
  // answers False.
  EXPECT_TRUE(ExisteArchivo(carpeta / "CONSULTAS.TXT"));
  EXPECT_FALSE(ExisteArchivo(carpeta / "otro.txt"));
  EXPECT_FALSE(ExisteArchivo(carpeta / "RPT"));
  EXPECT_FALSE(ExisteArchivo(carpeta / "no/existe.txt"));
}

TEST(Ventanas, CentraFormularioPlacesTheWindowInsideTheMainWindow) {
  forms::Form principal("MDIFrm");
  principal.Move(-50, -50, 9720, 7320);
  forms::Form ventana("FrmConsultas");
  ventana.Move(0, 0, 4801, 3601);
  // The main window's size decides the position; a window larger than the main one gets negative
  // coordinates, as the second move shows.
  FijaVentanaPrincipal(&principal);
  CentraFormulario(ventana);
  EXPECT_EQ(ventana.Left(), 2459);
  EXPECT_EQ(ventana.Top(), 1860);
  ventana.Move(0, 0, 10001, 8000);
  CentraFormulario(ventana);
  EXPECT_EQ(ventana.Left(), -141);
  EXPECT_EQ(ventana.Top(), -340);
  // With no main window set, centring leaves the window where it was.
  FijaVentanaPrincipal(nullptr);
  ventana.Move(7, 8, 100, 100);
  CentraFormulario(ventana);
  EXPECT_EQ(ventana.Left(), 7);
  EXPECT_EQ(ventana.Top(), 8);
}

class FrmEntrada : public forms::Form {
 public:
  // Tab indexes 0 and 1 put txtDos after txtUno in the Tab order.
  FrmEntrada() : Form("FrmEntrada") {
    txtUno.SetTabIndex(0);
    txtDos.SetTabIndex(1);
  }
  forms::TextBox txtUno{*this, "txtUno"};
  forms::TextBox txtDos{*this, "txtDos"};
};

TEST(Ventanas, EnviaTabMovesTheFocusToTheNextField) {
  forms::TestDriver driver;
  FrmEntrada frm;
  frm.Show();
  ASSERT_TRUE(driver.Focus(frm.txtUno));
  // "ENTER" leaves the focus on txtUno even after the events are processed.
  EnviaTab("ENTER");
  forms::DoEvents();
  EXPECT_EQ(frm.ActiveControl(), &frm.txtUno);
  EnviaTab("TAB");
  // The sent Tab takes effect only when events are processed, so the focus moves at the DoEvents
  // that follows.
  EXPECT_EQ(frm.ActiveControl(), &frm.txtUno);
  forms::DoEvents();
  EXPECT_EQ(frm.ActiveControl(), &frm.txtDos);
}

}  // namespace
}  // namespace korva::prueba
