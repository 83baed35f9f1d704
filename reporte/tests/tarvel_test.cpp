// The program itself, started as the host starts it: the declaration's key as one
// argument, no display, a suite of the host stand-in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "platform/dao/transaction.h"
#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/testsupport/outside_target.h"
#include "platform/vb/app.h"
#include "platform/vb/error.h"
#include "reporte/ModResumen.h"
#include "reporte/tests/resumen_prueba.h"

namespace tarvel::prueba {
namespace {

class TarvelTest : public ResumenTest {
 protected:
  // Started with that command line; its exit status.
  int Tarvel(const std::string& comando) {
    testsupport::ChildProcess tarvel({tarvel_, comando},
                                     {"WINDIR=" + suite_.windowsFolder, "DISPLAY=", "WAYLAND_DISPLAY="});
    EXPECT_TRUE(tarvel.Started());
    int estado = tarvel.Wait();
    EXPECT_EQ(tarvel.ReadLine(std::chrono::milliseconds(100)), "");
    return estado;
  }

  // The program, or a copy of it that the accounts of the suite's group reach.
  std::string tarvel_ = TARVEL_PATH;
};

TEST_F(TarvelTest, TarvelStartedByTheHostWritesBothSummariesForIt) {
  const Declaracion& declaracion = Declaraciones().front();
  Declara(declaracion.casillas);
  EXPECT_EQ(Tarvel(kComando), EXIT_SUCCESS);
  EXPECT_EQ(Bytes("TMP/" + kRaiz + ".txt"), Cp1252(ResumenDeTexto(declaracion.cuerpo)));
  EXPECT_EQ(Archivos("TMP"), std::vector<std::string>{kRaiz + ".txt"});
  EXPECT_EQ(Bytes("RPT/" + kRaiz + ".PRN"), Bytes("RPT/00000001.PRN"));
  EXPECT_EQ(Consulta("SELECT Archivo, CodRep FROM SPOOL"), (Filas{{"00000001.PRN", "F36004"}}));
}

// A script that starts it can tell: each road that ends in a message (the
// database, the taxpayer, a technical error, the SPOOL registration refused by
// another program's write lock held past the wait) ends with a failure status,
// and none leaves its summaries behind.
TEST_F(TarvelTest, TarvelExitsWithFailureOnEveryRoadThatDidNotDeliverTheSummaries) {
  struct Caso {
    const char* camino;
    std::string comando;
    std::string dbName;
    bool bloqueada = false;
  };
  const Caso casos[] = {
      {"contribuyente desconocido", "0620999999999    XXXX20100310000ABCD", host::kDatabaseName},
      {"entidad fuera de las cinco", "0620456712348    XXXX20100340000ABCD", host::kDatabaseName},
      {"base de datos ausente", kComando, "OTRA.MDB"},
      {"SPOOL bloqueado por otro programa", kComando, host::kDatabaseName, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    FijaOpcion("DBName", c.dbName);
    dao::DatabasePtr otro = dao::Engine().OpenDatabase(suite_.databasePath);
    std::optional<dao::Transaction> escritura;
    if (c.bloqueada) escritura.emplace(*otro);
    EXPECT_EQ(Tarvel(c.comando), EXIT_FAILURE);
  }
  EXPECT_EQ(Archivos("RPT"), std::vector<std::string>{});
  EXPECT_EQ(Archivos("TMP"), std::vector<std::string>{});
}

// A store of `cuenta` killed inside its transaction, after it wrote into the
// database (more rows than the engine's cache holds): its journal stays.
void GrabacionInterrumpida(const std::string& sBase, const testsupport::Account& cuenta) {
  testsupport::RunInChild([&] {
    dao::DatabasePtr db = dao::Engine().OpenDatabase(sBase);
    dao::Transaction grabacion(*db);
    for (int i = 0; i < 20000; ++i)
      db->Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_Param) VALUES ('999', '" +
                  std::to_string(i) + "', '" + std::string(200, 'x') + "', '000')");
    return raise(SIGKILL);
  }, &cuenta);
}

// A suite an office shares (its group's read and write, no folder with the
// setgid bit, umask 022): the second account of the group summarises the
// declaration after the first, over the copies the first made, and rolls back
// on its way the journal of a store of the first killed in between. An account
// outside the group is told that the settings file is refused it.
TEST_F(TarvelTest, TheGroupsSecondAccountSummarisesTheSameDeclarationAndAnOutsiderIsRefused) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  Declara(Declaraciones().front().casillas);
  testsupport::SharingGroup oficina;
  tarvel_ = testsupport::ProgramCopyIn(TARVEL_PATH, carpeta_.Path());
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  std::string diario = suite_.databasePath + "-journal";
  for (const testsupport::Account* cuenta : {&oficina.first, &oficina.second}) {
    EXPECT_EQ(testsupport::RunInChild([&] { return Tarvel(kComando); }, cuenta), EXIT_SUCCESS);
    if (cuenta != &oficina.first) continue;
    GrabacionInterrumpida(suite_.databasePath, oficina.first);
    ASSERT_TRUE(std::filesystem::exists(diario));
  }
  EXPECT_FALSE(std::filesystem::exists(diario));
  EXPECT_EQ(Consulta("SELECT count(*) FROM PARAM WHERE Numero = '999'"), (Filas{{"0"}}));
  EXPECT_EQ(Consulta("SELECT Archivo FROM SPOOL ORDER BY Archivo"), (Filas{{"00000001.PRN"}, {"00000002.PRN"}}));
  std::vector<forms::MessageBoxCall> aviso = {
      {"Error tecnico:  70\nPermiso denegado: esta cuenta no puede abrir el archivo '" + suite_.settingsPath +
           "'. Pida al administrador que le dé acceso a ese archivo y a su carpeta.",
       forms::vbCritical, "Mensaje"}};
  EXPECT_EQ(testsupport::RunInChild([&] {
              driver_.Answer(forms::vbOK);
              Corre();
              EXPECT_EQ(driver_.MessageBoxes(), aviso);
              return driver_.MessageBoxes() == aviso ? 1 : 0;
            }, &oficina.outsider),
            1);
}

namespace fs = std::filesystem;

// What the second account of a shared suite may plant in it, in the install
// folder (`zep`), against the file outside it (`fuera`).
struct Plantado {
  const char* caso;
  std::function<void(const std::string& zep, const std::string& fuera)> planta;
};

const Plantado kPlantados[] = {
    {"enlace en el siguiente archivo de la cola",
     [](auto zep, auto fuera) { fs::create_symlink(fuera, zep + "RPT/00000001.PRN"); }},
    {"enlace en el resumen", [](auto zep, auto fuera) { fs::create_symlink(fuera, zep + "tmp/" + kRaiz + ".txt"); }},
    {"enlace en su copia", [](auto zep, auto fuera) { fs::create_symlink(fuera, zep + "RPT/" + kRaiz + ".PRN"); }},
    {"RPT cambiada por un enlace",
     [](auto zep, auto fuera) {
       fs::rename(zep + "RPT", zep + "RPT-aparte");
       fs::create_directory_symlink(fs::path(fuera).parent_path(), zep + "RPT");
     }},
    {"segundo nombre en el resumen",
     [](auto zep, auto fuera) { fs::create_hard_link(fuera, zep + "tmp/" + kRaiz + ".txt"); }},
    {"segundo nombre en el diario de la base",
     [](auto zep, auto fuera) { fs::create_hard_link(fuera, zep + host::kDatabaseName + "-journal"); }},
};

// Takes away what was planted, as the administrator would.
void Retira(const std::string& zep) {
  for (const std::string& nombre : std::vector<std::string>{"tmp/" + kRaiz + ".txt", "RPT/" + kRaiz + ".PRN", "RPT/00000001.PRN",
                                    std::string(host::kDatabaseName) + "-journal"})
    fs::remove(zep + nombre);
  if (fs::is_symlink(zep + "RPT")) fs::remove(zep + "RPT");
  if (fs::exists(zep + "RPT-aparte")) fs::rename(zep + "RPT-aparte", zep + "RPT");
}

// Whatever the second account of a shared suite plants at the names root's
// run writes (a link at a summary, at its copy, at the next spool file, in
// place of the spool folder; a second name of a file outside at a summary or
// at the database's journal), root's run refuses it and ends with failure,
// and the file outside is left as it was.
TEST_F(TarvelTest, NothingASuitesMemberPlantsTakesRootsRunOutsideTheSuite) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  Declara(Declaraciones().front().casillas);
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  for (const Plantado& p : kPlantados) {
    SCOPED_TRACE(p.caso);
    testsupport::OutsideTarget fuera;
    ASSERT_EQ(testsupport::RunInChild([&] {
      p.planta(Zep(), fuera.Path());
      return 1;
    }, &oficina.second), 1);
    EXPECT_EQ(Tarvel(kComando), EXIT_FAILURE);
    Retira(Zep());
    EXPECT_EQ(fuera.State(), fuera.AsMade());
  }
  EXPECT_EQ(Tarvel(kComando), EXIT_SUCCESS);
}

// How the second account of a shared suite sends a run through a link of its
// own in a folder of its own; against whose file outside (root's, or the first
// account's private one in a folder of its own) and whose run; the link the
// run refuses (from the suite's folder) and the box that tells it.
struct CarpetaPropia {
  const char* nombre;
  bool delPrimero;  // the file outside and the run are the first account's, not root's
  mode_t modo;      // of the file outside
  void (*planta)(const ResumenTest& prueba, const std::string& fuera);
  const char* enlace;
  const char* inicio;  // of the box, before the refusal
};

const CarpetaPropia kCarpetasPropias[] = {
    {"ZepDelMiembroConEnlacesDeVuelta", false, 0644,
     [](const ResumenTest& prueba, const std::string& fuera) {
       testsupport::FolderOfItsOwnInPlace(prueba.Zep(), "RPT", fuera, true);
     },
     "zep/TESCA.MDB", "\n"},
    {"ZepDelMiembroConCopias", false, 0644,
     [](const ResumenTest& prueba, const std::string& fuera) {
       testsupport::FolderOfItsOwnInPlace(prueba.Zep(), "RPT", fuera);
     },
     "zep/RPT",
     "Error tecnico:  70\n"},
    {"ConfiguracionQueNombraUnaCarpetaDelMiembro", false, 0600,
     [](const ResumenTest& prueba, const std::string& fuera) {
       std::string suya = fs::path(prueba.Zep()).parent_path().parent_path() / "del-miembro/";
       testsupport::FolderOfItsOwn(prueba.Zep(), suya, "RPT", fuera);
       prueba.FijaOpcion("DBPath", suya);
       prueba.FijaOpcion("SysPath", suya);
     },
     "del-miembro/RPT", "Error tecnico:  70\n"},
    {"ZepDelMiembroContraElPrimero", true, 0600,
     [](const ResumenTest& prueba, const std::string& fuera) {
       testsupport::FolderOfItsOwnInPlace(prueba.Zep(), "RPT", fuera, true);
     },
     "zep/TESCA.MDB", "\n"},
};

void PrintTo(const CarpetaPropia& c, std::ostream* os) { *os << c.nombre; }

class TarvelCarpetaPropiaTest : public TarvelTest, public ::testing::WithParamInterface<CarpetaPropia> {};

// Whatever folder a link stands in, another account's link is not followed:
// the second account's own install folder in the suite's place, or one the
// group's settings file names, with its spool folder linked outside, leaves
// the file there as it was, root's or the first account's private one; the
// run is told which link it refused and ends with failure.
TEST_P(TarvelCarpetaPropiaTest, AMembersLinkInAFolderOfItsOwnIsNotFollowed) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  const CarpetaPropia& c = GetParam();
  Declara(Declaraciones().front().casillas);
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  testsupport::OutsideTarget fuera(kRaiz + ".PRN", c.delPrimero ? oficina.first.uid : 0, c.modo,
                                   c.delPrimero ? 0700 : 0755);
  ASSERT_EQ(testsupport::RunInChild([&] {
    c.planta(*this, fuera.Folder());
    return 1;
  }, &oficina.second), 1);
  std::vector<forms::MessageBoxCall> aviso = {
      {c.inicio + ("Permiso denegado: '" + (fs::path(carpeta_.Path()) / "suite" / c.enlace).string()) +
           "' es un enlace de la cuenta 4302 a otro lugar, y el programa solo sigue los enlaces de esta cuenta y de "
           "root. Pida al administrador que lo retire o, si lleva a la carpeta de la suite, que ponga en su lugar un "
           "enlace de root o un montaje de la carpeta (mount --bind).",
       forms::vbCritical, "Mensaje"}};
  int estado = testsupport::RunInChild([&] {
    driver_.Answer(forms::vbOK);
    vb::SetCommand(kComando);
    try {
      Main();
    } catch (const vb::ProgramEnded& fin) {
      for (const forms::MessageBoxCall& caja : driver_.MessageBoxes()) std::cerr << caja.text << "\n";
      return driver_.MessageBoxes() == aviso ? fin.exitCode : 99;
    }
    return 98;
  }, c.delPrimero ? &oficina.first : nullptr);
  EXPECT_EQ(estado, EXIT_FAILURE);
  EXPECT_EQ(fuera.State(), fuera.AsMade());
}

INSTANTIATE_TEST_SUITE_P(Enlaces, TarvelCarpetaPropiaTest, ::testing::ValuesIn(kCarpetasPropias),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A database the second account put in the suite's in its own name (a copy
// every account may write) gives root's run nothing to hand over: what root
// makes takes the owner, group and bits of the suite's folder, which no
// member can swap.
TEST_F(TarvelTest, ADatabaseAMemberSwappedGivesRootsFilesNeitherItsOwnerNorItsBits) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  Declara(Declaraciones().front().casillas);
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  ASSERT_EQ(testsupport::RunInChild([&] {
    std::string base = suite_.databasePath;
    fs::copy_file(base, base + ".copia");
    fs::permissions(base + ".copia", fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec &
                                          ~fs::perms::others_exec);
    fs::rename(base + ".copia", base);
    return 1;
  }, &oficina.second), 1);
  EXPECT_EQ(Tarvel(kComando), EXIT_SUCCESS);
  for (const std::string& hecho : std::vector<std::string>{"RPT/00000001.PRN", "RPT/" + kRaiz + ".PRN", "tmp/" + kRaiz + ".txt"}) {
    struct stat info {};
    ASSERT_EQ(lstat((Zep() + hecho).c_str(), &info), 0) << hecho;
    EXPECT_EQ((std::vector<unsigned>{info.st_uid, info.st_gid, info.st_mode & 07777u}),
              (std::vector<unsigned>{0, oficina.group, 0660}))
        << hecho;
  }
}

// The second account swaps the spool folder and the summary's name between
// what they are and links outside, as fast as it can, while root summarises
// again and again: nothing lands outside the suite.
TEST_F(TarvelTest, ASwappingLoopDuringRootsRunsPutsNothingOutsideTheSuite) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  Declara(Declaraciones().front().casillas);
  testsupport::SharingGroup oficina;
  testsupport::ShareWithGroup(carpeta_.Path(), oficina.group);
  testsupport::OutsideTarget fuera;
  std::string alto = carpeta_ / "alto";
  std::thread intercambio([&] {
    testsupport::RunInChild([&] {
      std::string rpt = Zep() + "RPT";
      std::string resumen = Zep() + "tmp/" + kRaiz + ".txt";
      std::error_code ignorado;
      while (!fs::exists(alto)) {
        fs::rename(rpt, rpt + "-aparte", ignorado);
        fs::create_directory_symlink(fuera.Folder(), rpt, ignorado);
        fs::remove(resumen, ignorado);
        fs::create_symlink(fuera.Path(), resumen, ignorado);
        fs::remove(rpt, ignorado);
        fs::rename(rpt + "-aparte", rpt, ignorado);
      }
      return 0;
    }, &oficina.second, std::chrono::minutes(2));
  });
  for (int vez = 0; vez < 40; ++vez) Tarvel(kComando);
  testsupport::WriteBytes(alto, "");
  intercambio.join();
  EXPECT_EQ(fuera.State(), fuera.AsMade());
}

}  // namespace
}  // namespace tarvel::prueba
