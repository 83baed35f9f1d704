#include "platform/dao/engine_files.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "platform/vb/places.h"
#include "platform/vb/shared_files.h"

namespace dao {
namespace {

// The unix layer's system calls as it calls them.
using OpenCall = int (*)(const char*, int, int);
using CloseCall = int (*)(int);
using UnlinkCall = int (*)(const char*);
using ReadlinkCall = ssize_t (*)(const char*, char*, size_t);
using FchmodCall = int (*)(int, mode_t);
using FchownCall = int (*)(int, uid_t, gid_t);

struct SystemCalls {
  OpenCall open = nullptr;
  CloseCall close = nullptr;
  UnlinkCall unlink = nullptr;
  ReadlinkCall readlink = nullptr;
  FchmodCall fchmod = nullptr;
  FchownCall fchown = nullptr;
};
SystemCalls gSystem;

// Why the engine's latest file call (an open, a removal, a link read) was
// refused, for the person; "" when it was not. Each call forgets the note of
// the one before, so that a refusal the engine got past (an open it tries
// again read-only, a journal it could not look into) is never told for a
// later error, nor for another connection, whose first file call is one of
// these.
thread_local std::string tRefusal;

// The journals made here and given their ownership: SQLite's own change of
// their bits, and as root of their owner, which it takes from whatever stands
// at the database's name, is left out.
std::mutex gMadeMutex;
std::set<int> gMade;

bool MadeHere(int fd) {
  std::lock_guard guard(gMadeMutex);
  return gMade.count(fd) != 0;
}

void Note(const std::string& refusal) { tRefusal = refusal; }

int Failed(int error) {
  errno = error;
  return -1;
}

// The database a journal's name stands beside; "" for any other file.
std::string DatabaseOf(std::string_view name) {
  for (std::string_view suffix : {"-journal", "-wal", "-shm"}) {
    if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
      return std::string(name.substr(0, name.size() - suffix.size()));
  }
  return "";
}

// The ownership a journal made beside `database` takes: the suite's, or
// outside a suite the database's own while it is a plain file of one name.
bool JournalOwnership(int folder, const std::string& database, struct stat& model) {
  if (vb::InSuite(folder)) return vb::SuiteOwnership(folder, database, model);
  return fstatat(folder, database.c_str(), &model, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(model.st_mode) &&
         model.st_nlink == 1;
}

void ShareJournal(const vb::Place& place, const std::string& database, int fd) {
  struct stat model {};
  if (!JournalOwnership(place.folder.Get(), database, model)) return;
  vb::GiveOwnershipAndBits(fd, model, model.st_mode & 0666);
  std::lock_guard guard(gMadeMutex);
  gMade.insert(fd);
}

// A journal must be a plain file with one name, whatever it is opened for.
int CheckJournal(int fd, vb::Place& place) {
  vb::Descriptor file(fd);
  struct stat info {};
  if (fstat(fd, &info) != 0) return -1;
  if (S_ISREG(info.st_mode) && info.st_nlink <= 1) return file.Release();
  if (!S_ISREG(info.st_mode)) Note(vb::WhatStandsAt(place));
  else Note("Permiso denegado: el archivo '" + place.shown + "', con el que se deshace una grabación de la base de " +
            "datos, tiene otros nombres (enlaces duros), y el programa no escribe en él. Pida al administrador que " +
            "lo retire.");
  return Failed(EPERM);
}

// The database, or a folder the engine flushes, opened without waiting: a
// pipe, a socket or a device at the database's name is refused and told, as
// is a link, or a folder where the database should be.
int OpenDatabaseOrFolder(vb::Place& place, int flags, int mode) {
  vb::Descriptor file(openat(place.folder.Get(), place.name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK, mode));
  struct stat info {};
  if (!file.IsOpen()) {
    int error = errno;
    if (error == ELOOP || error == ENXIO || error == EISDIR) Note(vb::WhatStandsAt(place));
    return Failed(error);
  }
  if (fstat(file.Get(), &info) != 0) return -1;
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    Note(vb::WhatStandsAt(place));
    return Failed(EPERM);
  }
  if (!(flags & O_NONBLOCK) && fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0) return -1;
  return file.Release();
}

// The engine's source of random numbers, a device it opens itself.
constexpr std::string_view kRandomDevice = "/dev/urandom";

int OpenAtPlace(const char* path, int flags, int mode) {
  tRefusal.clear();
  if (path == kRandomDevice) return gSystem.open(path, flags, mode);
  vb::Place place;
  if (int error = vb::Locate(path, place)) {
    Note(place.refusal);
    return Failed(error);
  }
  std::string database = DatabaseOf(place.name);
  if (database.empty()) return OpenDatabaseOrFolder(place, flags, mode);
  bool made = false;
  int fd = vb::OpenIn(place, flags, &made);
  // A folder at a journal's name opened to write is refused by the system
  // (EISDIR) before OpenIn can tell what stands there.
  if (fd < 0) {
    int error = errno;
    Note(error == EISDIR ? vb::WhatStandsAt(place) : place.refusal);
    return Failed(error);
  }
  if ((fd = CheckJournal(fd, place)) >= 0 && made) ShareJournal(place, database, fd);
  return fd;
}

int CloseForgetting(int fd) {
  {
    std::lock_guard guard(gMadeMutex);
    gMade.erase(fd);
  }
  return gSystem.close(fd);
}

int UnlinkAtPlace(const char* path) {
  tRefusal.clear();
  std::string refusal;
  int error = vb::RemoveFile(path, refusal);
  Note(refusal);
  return error == 0 ? 0 : Failed(error);
}

// SQLite resolves the links in a database's path before it opens it: the
// link is read in the folder the walk reached, the links on the way to it
// followed or refused by the walk's rule, and one it may not follow is
// refused before its target is read. What is read is the link whose owner
// was asked, not another put at its name meanwhile.
ssize_t ReadlinkFollowable(const char* path, char* buffer, size_t size) {
  tRefusal.clear();
  vb::Place place;
  std::string target;
  int error = vb::Locate(path, place);
  if (error == 0) error = vb::ReadLinkAt(place, target);
  if (error != 0) {
    Note(place.refusal);
    return Failed(error);
  }
  std::size_t got = std::min(size, target.size());
  std::copy_n(target.data(), got, buffer);
  return static_cast<ssize_t>(got);
}

int FchmodUnlessMadeHere(int fd, mode_t mode) { return MadeHere(fd) ? 0 : gSystem.fchmod(fd, mode); }

int FchownUnlessMadeHere(int fd, uid_t owner, gid_t group) {
  return MadeHere(fd) ? 0 : gSystem.fchown(fd, owner, group);
}

template <typename Call>
bool Replace(sqlite3_vfs* vfs, const char* name, Call& system, Call replacement) {
  system = reinterpret_cast<Call>(vfs->xGetSystemCall(vfs, name));
  return system != nullptr &&
         vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement)) == SQLITE_OK;
}

}  // namespace

void ReachFilesAtTheirPlace() {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (gSystem.open != nullptr || vfs == nullptr || vfs->iVersion < 3 || vfs->xSetSystemCall == nullptr) return;
  // The calls the others lean on go in first: an open replaced before them
  // would make journals that nothing closes out of the list.
  Replace(vfs, "close", gSystem.close, &CloseForgetting);
  Replace(vfs, "fchmod", gSystem.fchmod, &FchmodUnlessMadeHere);
  Replace(vfs, "fchown", gSystem.fchown, &FchownUnlessMadeHere);
  Replace(vfs, "unlink", gSystem.unlink, &UnlinkAtPlace);
  Replace(vfs, "readlink", gSystem.readlink, &ReadlinkFollowable);
  Replace(vfs, "open", gSystem.open, &OpenAtPlace);
}

std::string TakeFileRefusal() { return std::exchange(tRefusal, std::string()); }

std::string NotADatabaseFile(const std::string& path) {
  vb::Place place;
  return vb::Locate(path, place, vb::LastName::Follow) == 0 ? vb::WhatStandsAt(place) : place.refusal;
}

}  // namespace dao
