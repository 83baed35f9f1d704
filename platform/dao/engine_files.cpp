#include "platform/dao/engine_files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/vb/shared_files.h"

namespace dao {
namespace {

// The unix layer calls open as open(2) with the mode as an int.
using OpenCall = int (*)(const char*, int, int);
OpenCall gSystemOpen = nullptr;

// The database a journal's name stands beside; "" for any other file.
std::string DatabaseOf(std::string_view path) {
  for (std::string_view suffix : {"-journal", "-wal", "-shm"}) {
    if (path.size() > suffix.size() && path.substr(path.size() - suffix.size()) == suffix)
      return std::string(path.substr(0, path.size() - suffix.size()));
  }
  return "";
}

// A journal this process made itself, at its own name (vb::NamesItself): a
// symbolic link planted in its place must not hand the file it points to the
// database's group.
bool MadeHere(int fd, const char* path) {
  struct stat made;
  return vb::NamesItself(fd, path) && fstat(fd, &made) == 0 && made.st_uid == geteuid();
}

int OpenGivingTheDatabasesGroup(const char* path, int flags, int mode) {
  int fd = gSystemOpen(path, flags, mode);
  if (fd < 0 || !(flags & O_CREAT)) return fd;
  std::string database = DatabaseOf(path);
  struct stat model;
  if (!database.empty() && MadeHere(fd, path) && stat(database.c_str(), &model) == 0)
    vb::GiveOwnership(fd, model);
  return fd;
}

}  // namespace

void GiveJournalsTheDatabasesGroup() {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (gSystemOpen != nullptr || vfs == nullptr || vfs->iVersion < 3 || vfs->xSetSystemCall == nullptr) return;
  gSystemOpen = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
  if (gSystemOpen == nullptr) return;
  vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenGivingTheDatabasesGroup));
}

}  // namespace dao
