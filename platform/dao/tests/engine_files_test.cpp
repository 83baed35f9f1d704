#include "platform/dao/engine_files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <tuple>
#include <vector>

#include "platform/dao/tests/dao_fixture.h"

namespace dao::testing {
namespace {

class EngineFilesTest : public DaoTest {};

// The system call `name` as SQLite makes it, once a database has it reach its
// files at their place.
template <typename Call>
Call SystemCall(const char* name) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  return reinterpret_cast<Call>(vfs->xGetSystemCall(vfs, name));
}

// A refusal is told only for the file call that was refused: the engine's next
// file call forgets it, so that one it got past is never told for another
// error. A link is read in the folder the walk reached, only where this
// account or root made it, the links on the way followed by the walk's rule.
TEST_F(EngineFilesTest, ARefusalLivesUntilTheEnginesNextFileCall) {
  auto open = SystemCall<int (*)(const char*, int, int)>("open");
  auto readlink = SystemCall<ssize_t (*)(const char*, char*, size_t)>("readlink");
  std::string tubo = folder_ / "tubo.mdb-journal";
  ASSERT_EQ(mkfifo(tubo.c_str(), 0666), 0);
  std::filesystem::create_symlink("destino", folder_ / "propio");
  std::string ajeno = folder_ / "ajeno";
  std::filesystem::create_symlink(folder_.Path(), ajeno);
  // The target read, or the errno.
  auto reads = [&](const std::string& link) {
    char target[64];
    ssize_t got = readlink(link.c_str(), target, sizeof target);
    return got < 0 ? std::to_string(errno) : std::string(target, static_cast<std::size_t>(got));
  };
  std::string linkRefusal = "Permiso denegado: '" + ajeno + "' es un enlace de la cuenta 4302 a otro lugar, y el "
                            "programa solo sigue los enlaces de esta cuenta y de root. Pida al administrador que lo "
                            "retire o, si lleva a la carpeta de la suite, que ponga en su lugar un enlace de root o "
                            "un montaje de la carpeta (mount --bind).";
  std::vector<std::tuple<std::function<std::string()>, std::string, std::string>> casos = {
      {[] { return "nada"; }, "nada",
       "Permiso denegado: en lugar del archivo '" + tubo + "' hay algo que no es un archivo común (una tubería, un "
       "dispositivo o un socket). Pida al administrador que lo retire."},
      {[&] { return std::to_string(close(open(path_.c_str(), O_RDONLY, 0))); }, "0", ""},
      {[&] { return reads(folder_ / "propio"); }, "destino", ""},
      {[&] { return reads(path_); }, std::to_string(EINVAL), ""},
  };
  if (geteuid() == 0 && lchown(ajeno.c_str(), 4302, 4302) == 0) {
    casos.push_back({[&] { return reads(ajeno); }, std::to_string(EPERM), linkRefusal});
    casos.push_back({[&] { return reads(ajeno + "/propio"); }, std::to_string(EPERM), linkRefusal});
  }
  for (const auto& [call, outcome, refusal] : casos) {
    SCOPED_TRACE(outcome);
    EXPECT_EQ(open(tubo.c_str(), O_RDONLY, 0), -1);
    EXPECT_EQ(call(), outcome);
    EXPECT_EQ(TakeFileRefusal(), refusal);
  }
}

}  // namespace
}  // namespace dao::testing
