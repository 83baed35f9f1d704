#include "platform/vb/places.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "platform/testsupport/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempFolder;

// A link is followed when this account or root made it; any other account's
// link is refused and told, whoever owns the folder it stands in and whoever
// may write there (a member of a shared suite can put a folder of its own,
// closed to the others, in place of the suite's). The walked path is the one
// the links lead to, ".." taken as the system takes it.
TEST(Places, OnlyThisAccountsAndRootsLinksAreFollowed) {
  if (geteuid() != 0) GTEST_SKIP() << "only root gives a link another account";
  TempFolder folder;
  fs::create_directories(folder / "destino/sub");
  fs::create_directories(folder / "privada");
  fs::create_directories(folder / "comun");
  ASSERT_EQ(chown((folder / "privada").c_str(), 4301, 4301) | chmod((folder / "privada").c_str(), 0755), 0);
  ASSERT_EQ(chown((folder / "comun").c_str(), 4301, 4300) | chmod((folder / "comun").c_str(), 0775), 0);
  struct Caso {
    const char* link;
    uid_t owner;
    int error;
  };
  const Caso casos[] = {
      {"propio", 0, 0},
      {"ajeno", 4302, EPERM},
      {"privada/del-dueno", 4301, EPERM},
      {"comun/del-dueno", 4301, EPERM},
      {"comun/de-root", 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.link);
    std::string link = folder / c.link;
    fs::create_symlink(folder / "destino", link);
    ASSERT_EQ(lchown(link.c_str(), c.owner, c.owner), 0);
    vb::Place place;
    EXPECT_EQ(vb::Locate(link + "/sub/../archivo.txt", place), c.error);
    std::string refusal = "Permiso denegado: '" + link + "' es un enlace de la cuenta " + std::to_string(c.owner) +
                          " a otro lugar, y el programa solo sigue los enlaces de esta cuenta y de root. Pida al "
                          "administrador que lo retire o, si lleva a la carpeta de la suite, que ponga en su lugar "
                          "un enlace de root o un montaje de la carpeta (mount --bind).";
    EXPECT_EQ(place.shown, c.error == 0 ? folder / "destino/archivo.txt" : "");
    EXPECT_EQ(place.refusal, c.error == 0 ? "" : refusal);
  }
}

// A file opened to write is never reached through a link at its name, and is
// a plain file of one name: a link, a second name or a pipe there is refused
// and told, the file it stands for left as it was (a pipe never holds the
// open). Emptying comes after the check.
TEST(Places, WritingRefusesAnythingButAPlainFileOfOneName) {
  TempFolder folder;
  folder.Write("fuera.txt", "intacto");
  fs::create_symlink(folder / "fuera.txt", folder / "enlace.txt");
  fs::create_hard_link(folder / "fuera.txt", folder / "duro.txt");
  ASSERT_EQ(mkfifo((folder / "tubo").c_str(), 0666), 0);
  folder.Write("comun.txt", "viejo");
  struct Caso {
    const char* name;
    std::string refusal;
  };
  std::string owner = geteuid() == 0 ? "root (esta cuenta)" : std::to_string(geteuid()) + " (esta cuenta)";
  const Caso casos[] = {
      {"enlace.txt", "Permiso denegado: en lugar del archivo '" + folder / "enlace.txt" + "' hay un enlace de la "
                     "cuenta " + owner + " a otro lugar, y el programa no escribe a través de un enlace. Pida al "
                     "administrador que lo retire."},
      {"duro.txt", "Permiso denegado: el archivo '" + folder / "duro.txt" + "' tiene 2 nombres (enlaces duros), y "
                   "el programa solo escribe en un archivo de un solo nombre, que no puede ser a la vez otro "
                   "archivo fuera de su carpeta. Pida al administrador que lo retire."},
      {"tubo", "Permiso denegado: en lugar del archivo '" + folder / "tubo" + "' hay algo que no es un archivo "
               "común (una tubería, un dispositivo o un socket). Pida al administrador que lo retire."},
      {"comun.txt", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.name);
    vb::Place place;
    ASSERT_EQ(vb::Locate(folder / c.name, place), 0);
    vb::Descriptor file(vb::OpenIn(place, O_WRONLY | O_CREAT | O_TRUNC));
    EXPECT_EQ(file.IsOpen(), c.refusal.empty());
    EXPECT_EQ(place.refusal, c.refusal);
  }
  EXPECT_EQ(folder.Read("fuera.txt"), "intacto");
  EXPECT_EQ(folder.Read("comun.txt"), "");
}

// A new temporary file takes with it those a killed run left beside it under
// the same prefix: only this account's, plain and of one name, whose process
// is gone. A live process's, another account's, a link, a folder, a file of
// two names or another name stays.
TEST(Places, ANewTemporaryFileRemovesOnlyWhatAKilledRunLeft) {
  TempFolder folder;
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  std::string gone = "informe.pdf." + std::to_string(ended);
  folder.Write("fuera.txt", "intacto");
  for (const char* name : {"-1.tmp", "-2.tmp", "-3x.tmp"}) folder.Write(gone + name, "");
  folder.Write("informe.pdf." + std::to_string(getpid()) + "-1.tmp", "");
  folder.Write("otro.pdf." + std::to_string(ended) + "-1.tmp", "");
  fs::create_symlink(folder / "fuera.txt", folder / (gone + "-4.tmp"));
  fs::create_directory(folder / (gone + "-5.tmp"));
  fs::create_hard_link(folder / "fuera.txt", folder / (gone + "-6.tmp"));
  EXPECT_TRUE(geteuid() != 0 || chown((folder / (gone + "-2.tmp")).c_str(), 4301, 4301) == 0);
  std::set<std::string> staying;
  for (const auto& entry : fs::directory_iterator(folder.Path())) staying.insert(entry.path().filename());
  staying.erase(gone + "-1.tmp");
  if (geteuid() != 0) staying.erase(gone + "-2.tmp");
  vb::Descriptor opened(open(folder.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  std::string made;
  vb::Descriptor file(vb::MakeNewFile(opened.Get(), "informe.pdf.", 0600, made));
  staying.insert(made);
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder.Path())) found.insert(entry.path().filename());
  EXPECT_EQ(found, staying);
  EXPECT_EQ(folder.Read("fuera.txt"), "intacto");
}

}  // namespace
