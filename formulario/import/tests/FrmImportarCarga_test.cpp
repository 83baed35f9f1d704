/*
 * Tests the import form's load of a taxpayer's debt archive. Each test builds an archive through
 * the fixture, opens the form, queues the message boxes the run must show, runs the import or
 * clicks CmdGrabar, then checks the counted tables, stored rows, extraction folder, progress bar
 * and form layout. Queued expectations must come before the run, since the driver consumes them in
 * order as boxes appear. A derived fixture mounts a private tmpfs to fill the disk. A host wrapper
 * throws bad_alloc at one chosen box. Some tests run children as accounts of a shared group to
 * check how the extraction folder is handled.
 */
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>

#include "formulario/import/FrmImportar.h"
#include "formulario/import/tests/prueba_importacion.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/outside_target.h"
#include "platform/vb/encoding.h"
#include "platform/vb/strings.h"
#include "platform/zip/writer.h"

namespace korva::prueba {
namespace {

using debtfile::Variant;

class FrmImportarCargaTest : public PruebaImportacion {
 protected:
  // The layout every run must return to: Frame3 hidden, both buttons at 4560 and the form 5490
  // high. Failure tests call it after each case, so a run that left the layout changed would fail
  // every later case too.
  void EsperaDisenoInactivo(const FrmImportar& frm) {
    EXPECT_FALSE(frm.Frame3.Visible());
    EXPECT_EQ(frm.CmdGrabar.Top(), 4560);
    EXPECT_EQ(frm.CmdCancelar.Top(), 4560);
    EXPECT_EQ(frm.Height(), 5490);
  }
};

// Four counts, all zero, compared whole against what Cuentas returns after a refused run.
const std::vector<long> kNada = {0, 0, 0, 0};

// The test driver, except that the message box `prompt` finds the memory run out.
class SinMemoriaEn : public forms::Host {
 public:
  // Makes itself the forms host as soon as it is built, and the destructor puts the driver back. A
  // test must therefore keep it alive only for the scope where the failure is wanted.
  SinMemoriaEn(forms::TestDriver& driver, std::string prompt) : driver_(driver), prompt_(std::move(prompt)) {
    forms::SetHost(this);
  }
  ~SinMemoriaEn() override { forms::SetHost(&driver_); }
  // Only an exact match of the prompt throws. Every other box goes to the driver, so queued
  // expectations and answers still apply.
  int MsgBox(const std::string& prompt, int style, const std::string& title) override {
    if (prompt == prompt_) throw std::bad_alloc();
    return driver_.MsgBox(prompt, style, title);
  }
  // The remaining host calls pass to the driver unchanged.
  void RunModal(forms::Form& form) override { driver_.RunModal(form); }
  void ShowHelp(const forms::HelpRequest& request) override { driver_.ShowHelp(request); }
  std::string ClipboardText() override { return driver_.ClipboardText(); }
  void SetClipboardText(const std::string& text) override { driver_.SetClipboardText(text); }

 private:
  // Held by reference, so the driver must outlive this wrapper.
  forms::TestDriver& driver_;
  std::string prompt_;
};

// The record check code computed apart from the program, from the row as the
// database gives it back: the first `n` fields summed as numbers, the rest but
// the last summed as position times character code, each sum's last three digits.
std::string TextoDeCampo(const vb::Variant& valor) {
  // Integers become decimal text, dates become eight digits of year, month and day (14 June 2010
  // gives "20100614"), and strings are trimmed. Any other type, such as Null, gives empty text and
  // adds nothing to either sum.
  switch (valor.Type()) {
    case vb::vbByte: return std::to_string(valor.As<std::uint8_t>());
    case vb::vbInteger: return std::to_string(valor.As<std::int16_t>());
    case vb::vbLong: return std::to_string(valor.As<std::int32_t>());
    case vb::vbDate: {
      char texto[16];
      vb::Date fecha = valor.As<vb::Date>();
      std::snprintf(texto, sizeof texto, "%04d%02d%02d", vb::Year(fecha), vb::Month(fecha), vb::Day(fecha));
      return texto;
    }
    case vb::vbString: return vb::Trim(valor.As<std::string>());
    default: return "";
  }
}

// Accepts only digits, at most one point and any commas. Any other character, a second point or no
// digit at all gives 0, so "-3" and "" are both 0 while "12.50" is 12.5. strtod reads only up to
// the first comma, so "1,234" reads as 1.
double ValorNumerico(const std::string& texto) {
  bool digito = false, punto = false;
  for (char c : texto) {
    if (c >= '0' && c <= '9') digito = true;
    else if (c == '.' && !punto) punto = true;
    else if (c != ',') return 0;
  }
  return digito ? std::strtod(texto.c_str(), nullptr) : 0;
}

// The last field is the stored code and is left out. With n = 2 and fields "2010", "0.4", "AB",
// code: the first sum is 2010.4, rounded to 2010, giving "010". "AB" adds 1*65 + 2*66 = 197. The
// result is "010197".
std::string CodigoDeFila(const std::vector<vb::Variant>& fila, int n) {
  double primero = 0;
  long long segundo = 0;
  for (int i = 0; i < n; ++i) primero += ValorNumerico(TextoDeCampo(fila[i]));
  // Positions restart at 1 for each field. A row with n + 1 fields or fewer leaves the second sum
  // at 0.
  for (std::size_t i = n; i + 1 < fila.size(); ++i) {
    std::string bytes = vb::ToCp1252(TextoDeCampo(fila[i]));
    for (std::size_t p = 0; p < bytes.size(); ++p)
      segundo += static_cast<long long>(p + 1) * static_cast<unsigned char>(bytes[p]);
  }
  char codigo[48];
  // Both sums are non-negative, because ValorNumerico never returns less than 0, so each part is
  // exactly three zero-padded digits.
  std::snprintf(codigo, sizeof codigo, "%03lld%03lld", std::llround(primero) % 1000, segundo % 1000);
  return codigo;
}

// One good import leaves six rows in the first counted table and one in each of the others, with
// the header values given. It empties the extraction folder but keeps the folder itself, and
// leaves the zip unchanged byte for byte. The run ends at progress 10 with GS_CARGA_OK set, giModo
// 0 and the first taxpayer selected.
TEST_F(FrmImportarCargaTest, ImportStoresEveryLineAndTheHeaderRowsAndLeavesOnlyTheZip) {
  debtfile::WrittenFile archivo = Genera();
  // Read before the import so the archive can be compared afterwards.
  std::string zip = ReadBytes(archivo.zipPath);
  FrmImportar& frm = AbreVentana();
  EsperaExito();
  Importa(frm, archivo);
  // No answers left over means every expected box was shown.
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Cuentas(), (std::vector<long>{6, 1, 1, 1}));
  EXPECT_EQ(Consulta("SELECT tip_doc_d, doc_id_d, periodo, formulario, Semana, fec_pro, bcolibrad, "
                     "nrocheque, efectivo, cheque, Rectifica, estado FROM CAB"),
            (Filas{{"6", kRuc, "201005", "0942", "1", "Null", "0", "14/06/2010", "14/07/2010", "0",
                    "0", "9"}}));
  EXPECT_EQ(Consulta("SELECT tip_doc_d, doc_id_d, periodo, formulario, Semana, Casilla, i_valor, "
                     "idcasilla, estado FROM DET"),
            (Filas{{"6", kRuc, "201005", "0942", "1", "506", "0", "01", "9"}}));
  EXPECT_EQ(Consulta("SELECT * FROM F0942GARANTIA"),
            (Filas{{"6", kRuc, "201005", "0942", "1", "0", "01", "0.00", "0.00"}}));
  EXPECT_TRUE(ExisteCarpetaExtraccion());
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
  EXPECT_EQ(ReadBytes(archivo.zipPath), zip);
  EXPECT_TRUE(frm.GS_CARGA_OK);
  EXPECT_EQ(frm.pbar1.Value(), 10);
  EXPECT_EQ(frm.lblbar1.Caption(), "Proceso finalizado satisfactoriamente.");
  EsperaDisenoInactivo(frm);
  EXPECT_EQ(giModo, 0);
  EXPECT_EQ(frm.CmbRuc.ListIndex(), 0);
}

// Four debts per category in the good-taxpayer file give 13 debt rows. Every row of the three
// tables must carry in its last field the code recomputed from its own values, with 7, 5 or 6
// leading fields summed as numbers.
TEST_F(FrmImportarCargaTest, StoredRowsCarryTheCheckCodeOfTheirOwnValues) {
  debtfile::Options opciones = OpcionesArchivo();
  opciones.goodTaxpayer = true;
  opciones.debtsPerCategory = 4;
  FrmImportar& frm = AbreVentana();
  EsperaExito();
  Importa(frm, Genera(opciones, Variant::OtherDebts));
  // ASSERT stops here on a wrong count, so the loop below always has rows to check.
  ASSERT_EQ(Cuenta("F0942DEUDAS"), 13);
  struct Tabla {
    const char* nombre;
    int corte;
  };
  for (Tabla tabla : {Tabla{"F0942DEUDAS", 7}, Tabla{"CAB", 5}, Tabla{"DET", 6}}) {
    dao::RecordsetPtr rs = gDB->OpenRecordset(std::string("SELECT * FROM ") + tabla.nombre,
                                              dao::dbOpenSnapshot);
    for (; !rs->Eof(); rs->MoveNext()) {
      std::vector<vb::Variant> fila;
      // Fields are taken in recordset order, so the cut counts from the first column and the check
      // depends on the tables' column order.
      for (dao::Field& campo : rs->Fields()) fila.push_back(campo.Value());
      // The failure message adds the text of field 8 so the failing row can be told apart.
      EXPECT_EQ(fila.back().ToString(), CodigoDeFila(fila, tabla.corte))
          << tabla.nombre << " " << TextoDeCampo(fila[8]);
    }
    rs->Close();
  }
}

// For each entity, one line whose field 23 is "G" plus the entity must land in DET under its box
// with Semana equal to the entity: 1→506, 2→513, 3→520, 5→527, 8→534. The five imports share one
// form and add up to five rows per table.
TEST_F(FrmImportarCargaTest, EachEntityWritesTheFilesGuaranteeIndicatorToItsOwnBox) {
  FrmImportar& frm = AbreVentana();
  struct Caso {
    int entidad;
    const char* casilla;
  };
  for (Caso c : {Caso{1, "506"}, Caso{2, "513"}, Caso{3, "520"}, Caso{5, "527"}, Caso{8, "534"}}) {
    debtfile::Fields deuda = debtfile::SampleDebt({vb::Now(), false}, "01", c.entidad);
    deuda[23] = "G" + std::to_string(c.entidad);
    debtfile::WrittenFile archivo = GeneraLineas({debtfile::LineText(deuda)}, c.entidad);
    // Queued again for each import, since each run shows its own success box.
    EsperaExito();
    Importa(frm, archivo, c.entidad);
    EXPECT_EQ(Consulta("SELECT Casilla, i_valor FROM DET WHERE Semana = " + std::to_string(c.entidad)),
              (Filas{{c.casilla, "G" + std::to_string(c.entidad)}}));
  }
  EXPECT_EQ(Cuentas(), (std::vector<long>{5, 5, 5, 5}));
}

// One refused file: the generator variant, the boxes in the order the run must show them, and the
// progress value where the run stops.
struct CasoFallido {
  const char* nombre;
  Variant variante;
  std::vector<MessageBoxCall> mensajes;
  double progreso;
};

// The cases reuse one form and folder, so rows or files one case leaves behind would also fail the
// cases after it. The progress values group the refusals by the stage the run reached: 1, 5, 9 or
// 10.
TEST_F(FrmImportarCargaTest, EveryRefusedFileLeavesNoRowAndNoExtractedFile) {
  const MessageBoxCall descomprimir{"Ha ocurrido un error al descomprimir. Reintente la operación!!!.",
                                    forms::vbCritical, kTitulo};
  const MessageBoxCall invalido{"El archivo a importar no es válido", forms::vbCritical, kTitulo};
  const MessageBoxCall fallida{kCargaFallida, forms::vbCritical, kTitulo};
  // Builds the technical error box, whose title carries the error number.
  auto tecnico = [](int numero) {
    return MessageBoxCall{kErrorTecnico, forms::vbCritical, "Error tecnico : " + std::to_string(numero)};
  };
  const std::vector<CasoFallido> casos = {
      {"two entries", Variant::TwoEntries, {descomprimir}, 1},
      {"entry climbing out", Variant::ClimbingEntry, {descomprimir}, 1},
      {"link entry", Variant::LinkEntry, {descomprimir}, 1},
      {"wrong digest", Variant::WrongDigest, {invalido}, 10},
      {"upper-case digest", Variant::UpperCaseDigest, {invalido}, 10},
      {"name not a digest", Variant::NotDigestName, {invalido}, 10},
      {"no line", Variant::EmptyFile, {{"El archivo personalizado esta en blanco.", forms::vbCritical, kTitulo}}, 5},
      {"generated yesterday", Variant::StaleDate, {{kArchivoViejo, forms::vbCritical, kTitulo}}, 5},
      {"layout before 24.07.2006",
       Variant::OldLayout,
       {{"Se han presentado problemas técnicos al momento de importar su información. Esta versión "
         "del ZEP requiere que el archivo personalizado haya sido generado a partir del 24.07.2006.",
         forms::vbCritical, "Error tecnico : 0"},
        fallida},
       5},
      {"two records of other debts", Variant::TwoOtherDebts, {tecnico(3022), fallida}, 5},
      {"blank last line", Variant::BlankLine, {tecnico(13), fallida}, 5},
      {"field of 255 characters", Variant::LongField, {tecnico(6), fallida}, 5},
      {"line longer than its 27 fields", Variant::LongLine, {tecnico(6), fallida}, 5},
      {"lines of two months", Variant::MixedMonths, {tecnico(5), fallida}, 5},
      {"empty guarantee fields", Variant::EmptyGuarantee, {tecnico(3315), fallida}, 9},
      {"guarantee indicator too long", Variant::LongGuarantee, {tecnico(3163), fallida}, 9},
  };
  FrmImportar& frm = AbreVentana();
  for (const CasoFallido& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    debtfile::WrittenFile archivo = Genera(caso.variante);
    for (const MessageBoxCall& mensaje : caso.mensajes) driver_.Expect(mensaje);
    Importa(frm, archivo);
    EXPECT_EQ(driver_.PendingAnswers(), 0u);
    EXPECT_EQ(Cuentas(), kNada);
    EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
    // Also checks the install's tmp folder itself for a file named as the archive's entry, outside
    // the extraction folder.
    EXPECT_FALSE(std::filesystem::exists(suite_.installFolder + "tmp/" + archivo.innerName));
    EXPECT_FALSE(frm.GS_CARGA_OK);
    EXPECT_EQ(frm.pbar1.Value(), caso.progreso);
    EsperaDisenoInactivo(frm);
  }
}

// The suite on a small tmpfs, mounted in a mount namespace of the test
// process's own, so that nothing mounted shows elsewhere or outlives it.
class FrmImportarDiscoLlenoTest : public FrmImportarCargaTest {
 protected:
  // Mounts before the base SetUp, so the suite's folder under Disco sits on the tmpfs. Making /
  // private and recursive first keeps the new mount from showing in the parent namespace. Because
  // of short-circuiting, errno comes from the first step that failed, and it is saved before the
  // base SetUp can change it.
  void SetUp() override {
    std::filesystem::create_directories(Disco());
    montado_ = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", Disco().c_str(), "tmpfs", 0, "size=64m") == 0;
    int error = errno;
    FrmImportarCargaTest::SetUp();
    if (!montado_) GTEST_SKIP() << "No disk of its own to fill: " << std::strerror(error);
  }
  // The base TearDown runs while the mount still stands; the tmpfs is then detached lazily.
  void TearDown() override {
    FrmImportarCargaTest::TearDown();
    if (montado_) umount2(Disco().c_str(), MNT_DETACH);
  }
  std::string Disco() const { return carpeta_ / "suite"; }
  // A file of its own takes all the disk's free space but `libre` bytes.
  void Llena(std::uintmax_t libre) {
    // Removes the earlier filler first, so its space counts as available before the new size is
    // worked out.
    std::string relleno = Disco() + "/.relleno";
    std::filesystem::remove(relleno);
    int fd = open(relleno.c_str(), O_CREAT | O_WRONLY, 0600);
    posix_fallocate(fd, 0, static_cast<off_t>(std::filesystem::space(Disco()).available - libre));
    close(fd);
  }
  bool montado_ = false;
};

// A full disk refuses the import where it first writes: unzipping into the
// suite's folder, or the journal of the rows beside the database. The message
// says that the disk is full; nothing is imported and nothing extracted stays.
TEST_F(FrmImportarDiscoLlenoTest, AFullDiskIsToldAndNothingIsImported) {
  debtfile::WrittenFile archivo = Genera();
  // Rounds the text up to whole 4096-byte pages: 5000 bytes gives 8192. One page less than that
  // stops the unzip. Exactly that much lets the unzip finish, and the failure then comes while
  // storing the rows.
  std::uintmax_t paginas = (archivo.text.size() + 4095) / 4096 * 4096;
  const struct {
    const char* donde;
    std::uintmax_t libre;
    std::vector<MessageBoxCall> mensajes;
  } casos[] = {
      {"unzipping", paginas - 4096,
       {{"No se pudo descomprimir el archivo en la carpeta " + suite_.installFolder + "tmp/REG" + kRuc +
             "/: Disco lleno.\nReintente la operación.",
         forms::vbCritical, kTitulo}}},
      {"storing the rows", paginas,
       {{"No hay espacio suficiente en el disco.", forms::vbCritical, "Error tecnico : 3026"},
        {kCargaFallida, forms::vbCritical, kTitulo}}},
  };
  FrmImportar& frm = AbreVentana();
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.donde);
    // Each case refills the disk for its own free space, since Llena drops the previous filler.
    Llena(caso.libre);
    for (const MessageBoxCall& mensaje : caso.mensajes) driver_.Expect(mensaje);
    Importa(frm, archivo);
    EXPECT_EQ(Cuentas(), kNada);
    EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
  }
}

// Memory that runs out while the lines load is the runtime's error 7: the run's
// own error road reports it, deletes the extracted file, rolls back and ends the
// program as failed.
TEST_F(FrmImportarCargaTest, MemoryRunningOutDuringTheLoadTakesTheRunsErrorRoad) {
  // A stale file makes the run show kArchivoViejo, which is where the wrapper throws.
  debtfile::WrittenFile archivo = Genera(Variant::StaleDate);
  FrmImportar& frm = AbreVentana();
  // The answer for the one box the error road shows.
  driver_.Answer(forms::vbOK);
  int salida = 0;
  {
    SinMemoriaEn sinMemoria(driver_, kArchivoViejo);
    try {
      Importa(frm, archivo);
    } catch (const vb::ProgramEnded& fin) {
      salida = fin.exitCode;
    }
  }
  EXPECT_EQ(salida, EXIT_FAILURE);
  // The stale-file box never reaches the driver, because the wrapper throws before passing it on.
  ASSERT_EQ(driver_.MessageBoxes().size(), 1u);
  EXPECT_EQ(driver_.MessageBoxes()[0].title, "Error crítico: 7 (Rutina: CmdGrabar_Click) ");
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
  // A transaction level of 0 shows the rows were rolled back.
  EXPECT_EQ(dao::Engine().Workspaces(0).TransactionLevel(), 0);
  EXPECT_EQ(Cuentas(), kNada);
}

TEST_F(FrmImportarCargaTest, AnArchiveThatIsNotAZipExtractsNothing) {
  // Plain text under the archive's name. The inner name and third field passed to Importa are
  // empty.
  std::ofstream(CarpetaArchivos() + "/" + debtfile::ZipName(kRuc, 1)) << "no es un zip";
  FrmImportar& frm = AbreVentana();
  driver_.Expect({"Ha ocurrido un error al descomprimir. Reintente la operación!!!.", forms::vbCritical, kTitulo});
  Importa(frm, {CarpetaArchivos() + "/" + debtfile::ZipName(kRuc, 1), "", ""});
  EXPECT_EQ(Cuentas(), kNada);
  // The mouse pointer must be back to the default after the refusal.
  EXPECT_EQ(forms::Screen.MousePointer(), forms::vbDefault);
}

// The third line's field 16 is "X". Refusing it with error 13 also rolls back the rows of the two
// lines already read.
TEST_F(FrmImportarCargaTest, RefusedThirdLineTakesTheRowsOfTheFirstTwoWithIt) {
  debtfile::LineValues hoy{OpcionesArchivo().generated, false};
  debtfile::Fields mala = debtfile::SampleDebt(hoy, "01", 3);
  mala[16] = "X";
  debtfile::WrittenFile archivo =
      GeneraLineas({debtfile::LineText(debtfile::SampleDebt(hoy, "01", 1)),
                    debtfile::LineText(debtfile::SampleDebt(hoy, "01", 2)), debtfile::LineText(mala)});
  FrmImportar& frm = AbreVentana();
  EsperaLineaRechazada(13);
  Importa(frm, archivo);
  EXPECT_EQ(Cuentas(), kNada);
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
}

// After a success, a second click in the same session is stopped with an exclamation before any
// unzip. The counts stay, and progress stays at 10 from the first run.
TEST_F(FrmImportarCargaTest, SecondImportInTheSameSessionIsRefusedBeforeUnzipping) {
  debtfile::WrittenFile archivo = Genera();
  FrmImportar& frm = AbreVentana();
  EsperaExito();
  Importa(frm, archivo);
  driver_.Expect({"La información de deudas para el RUC seleccionado ya fue importada.",
                  forms::vbExclamation, "Información"});
  driver_.Click(frm.CmdGrabar);
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Cuentas(), (std::vector<long>{6, 1, 1, 1}));
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
  EXPECT_EQ(frm.pbar1.Value(), 10);
}

TEST_F(FrmImportarCargaTest, SecondImportAfterARestartIsRefusedByItsFirstLine) {
  debtfile::WrittenFile archivo = Genera();
  FrmImportar& frm = AbreVentana();
  EsperaExito();
  Importa(frm, archivo);
  // Clearing gsPeriodo makes the form act as after a restart. The session check no longer stops
  // the run, so it reaches the first line, finds it already imported, adds the load-failed box and
  // stops at progress 5.
  gsPeriodo = "";
  driver_.Expect({"La información de deudas para el RUC seleccionado ya fue importada.",
                  forms::vbExclamation, "Información"});
  driver_.Expect({kCargaFallida, forms::vbCritical, kTitulo});
  driver_.Click(frm.CmdGrabar);
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Cuentas(), (std::vector<long>{6, 1, 1, 1}));
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{});
  EXPECT_EQ(frm.pbar1.Value(), 5);
}

// With no taxpayer chosen, focus goes to CmbRuc and no extraction folder is made.
TEST_F(FrmImportarCargaTest, WithoutATaxpayerTheRunAsksForOne) {
  Genera();
  FrmImportar& frm = AbreVentana();
  driver_.Expect({"Debe seleccionar algún número de ruc", forms::vbExclamation, kTitulo});
  driver_.Click(frm.CmdGrabar);
  EXPECT_EQ(frm.ActiveControl(), &frm.CmbRuc);
  EXPECT_FALSE(ExisteCarpetaExtraccion());
}

TEST_F(FrmImportarCargaTest, WithoutTheFileInTheFolderTheRunSaysSo) {
  FrmImportar& frm = AbreVentana();
  // Picks a taxpayer and entity without generating a file. gnSemana is still set to 1 although the
  // run stops.
  Elige(frm, 0, 1);
  driver_.Expect({"No se ha encontrado el archivo de información para el RUC y entidad seleccionado",
                  forms::vbExclamation, kTitulo});
  driver_.Click(frm.CmdGrabar);
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EsperaDisenoInactivo(frm);
  EXPECT_EQ(gnSemana, 1);
}

// A date separator other than "/" stops the run before any folder is made, and the mouse pointer
// is restored.
TEST_F(FrmImportarCargaTest, WrongRegionalSettingsStopTheRunBeforeAnything) {
  debtfile::WrittenFile archivo = Genera();
  EscribeRegional("sDate", "-");
  FrmImportar& frm = AbreVentana();
  driver_.Expect({std::string("- Debe configurar como separador de Fechas : ( / ) \n") +
                      "Ingrese a la opción :Configuración/Panel de control/Configuración Regional "
                      "y verificar las secciones Número, Moneda, Hora y Fecha.\n"
                      "Esto es necesario para el correcto funcionamiento del Orvane. ",
                  forms::vbCritical, "Error de configuración"});
  Importa(frm, archivo);
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Cuentas(), kNada);
  EXPECT_FALSE(ExisteCarpetaExtraccion());
  EXPECT_EQ(forms::Screen.MousePointer(), forms::vbDefault);
}

// An entry named 40 asterisks plus ".txt" is refused as invalid. Only a file by that exact name
// may be deleted, so ajeno.txt, which the asterisks would match as a wildcard, must remain.
TEST_F(FrmImportarCargaTest, AWildcardNameInTheArchiveDeletesOnlyTheFileItNames) {
  std::string carpeta = suite_.installFolder + "tmp/REG" + kRuc;
  std::filesystem::create_directories(carpeta);
  std::ofstream(carpeta + "/ajeno.txt") << "no es de esta importación";
  std::string comodines = std::string(40, '*') + ".txt";
  zip::WriteArchive(CarpetaArchivos() + "/" + debtfile::ZipName(kRuc, 1), {{comodines, "00|\r\n"}});
  FrmImportar& frm = AbreVentana();
  driver_.Expect({"El archivo a importar no es válido", forms::vbCritical, kTitulo});
  Importa(frm, {CarpetaArchivos() + "/" + debtfile::ZipName(kRuc, 1), comodines, ""});
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{"ajeno.txt"});
}

// The file opener refuses a name holding a blank; an install folder with one
// cannot open the extracted file, and the load ends as refused.
TEST_F(FrmImportarCargaTest, AnExtractedFileThatCannotBeOpenedIsRolledBackAndDeleted) {
  // An install path holding a blank. The retry box is answered with Cancel, after which the
  // extraction folder must be empty and no transaction open.
  std::filesystem::create_directories(carpeta_ / "zep con blanco/tmp");
  gsSysPath = carpeta_ / "zep con blanco/";
  FrmImportar& frm = AbreVentana();
  driver_.Expect({"El nombre de archivo es inválido.", forms::vbRetryCancel + forms::vbExclamation,
                  "Error de Archivo"},
                 forms::vbCancel);
  Importa(frm, Genera());
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Cuentas(), kNada);
  EXPECT_TRUE(std::filesystem::is_empty(carpeta_ / ("zep con blanco/tmp/REG" + std::string(kRuc))));
  EXPECT_EQ(dao::Engine().Workspaces(0).TransactionLevel(), 0);
  EsperaDisenoInactivo(frm);
}

// A leftover file, a single "00|" line named 40 zeros plus ".txt", sits in the extraction folder.
// The import loads only the generated file's six debts and leaves the leftover in place.
TEST_F(FrmImportarCargaTest, ALeftoverFileInTheExtractionFolderIsNeitherLoadedNorTouched) {
  std::filesystem::create_directories(suite_.installFolder + "tmp/REG" + kRuc);
  std::string sobrante = suite_.installFolder + "tmp/REG" + kRuc + "/" +
                         std::string(40, '0') + ".txt";
  std::ofstream(sobrante) << "00|\r\n";
  FrmImportar& frm = AbreVentana();
  EsperaExito();
  Importa(frm, Genera());
  EXPECT_EQ(Cuenta("F0942DEUDAS"), 6);
  EXPECT_EQ(CarpetaExtraccion(), std::vector<std::string>{std::string(40, '0') + ".txt"});
}

// A suite an office shares (its group's read and write, no folder with the
// setgid bit, umask 022): the second account of the group imports the same
// taxpayer after the first, in the extraction folder the first made, even
// one the first made without the group's write.
TEST_F(FrmImportarCargaTest, TheGroupsSecondAccountImportsTheSameTaxpayerAfterTheFirst) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  debtfile::Options opciones = OpcionesArchivo();
  std::vector<debtfile::WrittenFile> archivos;
  for (int entidad : {1, 2}) {
    opciones.entity = entidad;
    archivos.push_back(Genera(opciones));
  }
  // Closed before the children run, so each child opens the database itself after
  // LeeConfiguracion.
  CierraBaseDatos();
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  // The first account's extraction folder closed to the group, as an earlier
  // installation made it: the second makes it anew, empty as every import leaves it.
  ASSERT_EQ(testsupport::RunInChild([&] { return mkdir((suite_.installFolder + "tmp/REG" + kRuc).c_str(), 0755); },
                                    &oficina.first), 0);
  const testsupport::Account* cuentas[] = {&oficina.first, &oficina.second};
  for (int i = 0; i < 2; ++i) {
    // Each child imports its own entity's file as its account and returns 1 only if every expected
    // box was shown.
    int importo = testsupport::RunInChild([&] {
      LeeConfiguracion();
      FrmImportar& frm = AbreVentana();
      EsperaExito();
      Importa(frm, archivos[i], i + 1);
      return driver_.PendingAnswers() == 0 ? 1 : 0;
    }, cuentas[i]);
    EXPECT_EQ(importo, 1) << "account " << cuentas[i]->uid;
  }
  // The parent reads the configuration again to see both children's rows, Semana 1 and 2.
  LeeConfiguracion();
  EXPECT_EQ(Consulta("SELECT Semana FROM CAB ORDER BY Semana"), (Filas{{"1"}, {"2"}}));
}

namespace fs = std::filesystem;

// Where the second account of a shared suite puts its link in place of the
// extraction folder: in the suite's own `tmp`, or in a `tmp` of its own,
// closed to the others, that it put in the suite's place with the suite's
// settings files copied into it.
struct EnlaceDelMiembro {
  const char* caso;
  // Called with the suite's tmp path and the outside folder the link must lead to.
  std::function<void(const fs::path& tmp, const std::string& fuera)> planta;
};

const EnlaceDelMiembro kEnlacesDelMiembro[] = {
    {"en la carpeta del grupo",
     [](const fs::path& tmp, auto fuera) { fs::create_directory_symlink(fuera, tmp / (std::string("REG") + kRuc)); }},
    {"en una carpeta propia del miembro",
     [](const fs::path& tmp, auto fuera) {
       testsupport::FolderOfItsOwnInPlace(tmp, std::string("REG") + kRuc, fuera);
     }},
};

// Takes away what was planted, as the administrator would.
void RetiraEnlace(const std::string& tmp) {
  // When tmp.real exists, the member's own tmp had taken the suite's place. It is removed and the
  // original is renamed back.
  fs::remove(tmp + "/REG" + kRuc);
  if (!fs::exists(tmp + ".real")) return;
  fs::remove_all(tmp);
  fs::rename(tmp + ".real", tmp);
}

// The second account of a shared suite links the extraction folder to a
// folder outside the suite that holds a file named as the archive's entry,
// whoever owns the folder the link stands in: root's import refuses the link,
// says which and why, and nothing outside is written, renamed over or removed.
TEST_F(FrmImportarCargaTest, AnExtractionFolderAMemberLinkedOutsideIsRefusedAndNothingThereIsTouched) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  debtfile::WrittenFile archivo = Genera();
  CierraBaseDatos();
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  std::string tmp = suite_.installFolder + "tmp";
  std::string carpeta = tmp + "/REG" + kRuc;
  for (const EnlaceDelMiembro& e : kEnlacesDelMiembro) {
    SCOPED_TRACE(e.caso);
    // Holds a file named as the archive's entry. Comparing State with AsMade shows nothing there
    // was written, renamed over or removed.
    testsupport::OutsideTarget fuera(archivo.innerName);
    // The link is planted as the group's second account, and the import then runs in this process.
    ASSERT_EQ(testsupport::RunInChild([&] {
      e.planta(tmp, fuera.Folder());
      return 1;
    }, &oficina.second), 1);
    LeeConfiguracion();
    FrmImportar& frm = AbreVentana();
    driver_.Expect({"No se pudo descomprimir el archivo en la carpeta " + carpeta + "/: Permiso denegado: '" +
                        carpeta + "' es un enlace de la cuenta 4302 a otro lugar, y el programa solo sigue los "
                        "enlaces de esta cuenta y de root. Pida al administrador que lo retire o, si lleva a la "
                        "carpeta de la suite, que ponga en su lugar un enlace de root o un montaje de la carpeta "
                        "(mount --bind).",
                    forms::vbCritical, kTitulo});
    Importa(frm, archivo);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(fuera.State(), fuera.AsMade());
    EXPECT_EQ(Cuentas(), (std::vector<long>{0, 0, 0, 0}));
    // Removed before the next case, so that case plants into the suite's own tmp again.
    RetiraEnlace(tmp);
  }
}

}  // namespace
}  // namespace korva::prueba
