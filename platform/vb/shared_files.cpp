#include "platform/vb/shared_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>

#include "platform/vb/file_system.h"
#include "platform/vb/files.h"

namespace vb {
namespace {

struct Suite {
  std::string database;
  std::vector<std::string> folders;
};

std::mutex gMutex;
Suite gSuite;
std::vector<std::string> gNotes;

// Links and "." or ".." resolved, without a closing "/", so that every name
// of one folder compares equal.
std::string Canonical(const std::string& path) {
  std::error_code ec;
  std::string canonical = std::filesystem::weakly_canonical(path, ec).string();
  if (ec) canonical = path;
  while (canonical.size() > 1 && canonical.back() == '/') canonical.pop_back();
  return canonical;
}

bool Within(const std::string& folder, const std::string& shared) {
  if (folder.compare(0, shared.size(), shared) != 0) return false;
  return folder.size() == shared.size() || folder[shared.size()] == '/' || shared == "/";
}

// The suite's database when `path` lies in one of the suite's folders, or in
// a folder below them; "" otherwise, and at once while no suite is told.
std::string ModelFor(const std::string& path) {
  {
    std::lock_guard guard(gMutex);
    if (gSuite.folders.empty()) return "";
  }
  std::string folder = Canonical(ParentFolder(path));
  std::lock_guard guard(gMutex);
  for (const std::string& shared : gSuite.folders)
    if (Within(folder, shared)) return gSuite.database;
  return "";
}

// The database's permission bits; a folder also gets the search bit beside
// each read bit, and keeps the setgid bit it was made with.
mode_t SharedMode(const struct stat& made, const struct stat& model) {
  mode_t bits = model.st_mode & 0666;
  if (!S_ISDIR(made.st_mode)) return bits;
  return bits | ((bits & 0444) >> 2) | (made.st_mode & S_ISGID);
}

// A file of another account in the suite, which this account may remove
// from its folder (where the folder has the sticky bit, the removal still
// fails).
bool Replaceable(const std::string& path) {
  struct stat info;
  if (ModelFor(path).empty() || lstat(path.c_str(), &info) != 0) return false;
  return S_ISREG(info.st_mode) && info.st_uid != geteuid() &&
         faccessat(AT_FDCWD, ParentFolder(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

int Replace(const std::string& path, int flags) {
  if (::unlink(path.c_str()) != 0) {
    errno = EACCES;
    return -1;
  }
  return ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// The name the system's lists give the entry `id`, found with `lookup`
// (getpwuid_r, getgrgid_r); its number when they have none.
template <typename Entry, typename Id, typename Lookup>
std::string NameInLists(Id id, Lookup lookup, char* Entry::*name) {
  std::vector<char> scratch(16384);
  Entry entry{};
  Entry* found = nullptr;
  if (lookup(id, &entry, scratch.data(), scratch.size(), &found) == 0 && found) return found->*name;
  return std::to_string(id);
}

// Whether the permission bits at `shift` (3 the group's, 6 the owner's) give
// what the bits of every other account do not: those who had it through them
// lose it with the group or the owner.
bool GivesMoreThanOthers(mode_t mode, int shift) { return ((mode >> shift) & ~mode & 07) != 0; }

}  // namespace

bool NamesItself(int fd, const std::string& path) {
  struct stat named;
  struct stat open;
  return lstat(path.c_str(), &named) == 0 && !S_ISLNK(named.st_mode) && fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

void ShareSuite(const std::string& database, const std::vector<std::string>& folders) {
  Suite suite;
  if (!database.empty()) {
    suite.database = Canonical(ResolvePath(database));
    suite.folders.push_back(Canonical(ParentFolder(suite.database)));
    for (const std::string& folder : folders) {
      std::string resolved = ResolvePath(folder);
      if (!resolved.empty()) suite.folders.push_back(Canonical(resolved));
    }
  }
  std::lock_guard guard(gMutex);
  gSuite = std::move(suite);
}

void ShareMade(int fd, const std::string& path) {
  std::string database = ModelFor(path);
  struct stat model;
  struct stat made;
  if (database.empty() || !NamesItself(fd, path) || stat(database.c_str(), &model) != 0 ||
      fstat(fd, &made) != 0)
    return;
  if (made.st_uid != geteuid()) return;
  mode_t mode = SharedMode(made, model);
  if ((made.st_mode & 07777) != mode) fchmod(fd, mode);
  // An account outside the suite's group is told of its lock and settings
  // files, at start-up; what it makes later is not noted for a notice no one
  // would show.
  GiveOwnership(fd, model);
}

void ShareMade(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  ShareMade(fd, path);
  ::close(fd);
}

int OpenShared(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EACCES && (flags & O_TRUNC) && Replaceable(path)) fd = Replace(path, flags);
  if (fd >= 0 && (flags & O_CREAT)) ShareMade(fd, path);
  return fd;
}

bool GiveOwnership(int fd, const struct stat& model) {
  struct stat made;
  if (fstat(fd, &made) != 0) return true;
  bool root = geteuid() == 0;
  bool ownerGiven = !root || made.st_uid == model.st_uid;
  if (ownerGiven && made.st_gid == model.st_gid) return true;
  if (fchown(fd, root ? model.st_uid : static_cast<uid_t>(-1), model.st_gid) == 0) return true;
  return !GivesMoreThanOthers(made.st_mode, 3) && (ownerGiven || !GivesMoreThanOthers(made.st_mode, 6));
}

void ShareLike(int fd, const std::string& path, const struct stat& model) {
  if (GiveOwnership(fd, model)) return;
  std::lock_guard guard(gMutex);
  gNotes.push_back(path + " (grupo " + GroupName(model.st_gid) + ")");
}

std::string UnsharedFilesNotice() {
  std::lock_guard guard(gMutex);
  if (gNotes.empty()) return "";
  // Root may give any group and owner: only the file system (a share that maps
  // root to another account) refuses it.
  std::string notice =
      geteuid() == 0
          ? "Otras cuentas no podrán abrir estos archivos: el sistema de archivos no permitió darles el dueño y "
            "el grupo con los que esas cuentas los abren.\n"
          : "Otras cuentas no podrán abrir estos archivos: no se les pudo dar el grupo con el que esas cuentas "
            "los abren, al que esta cuenta no pertenece.\n";
  for (const std::string& note : gNotes) notice += note + "\n";
  gNotes.clear();
  return notice + "Pida al administrador que agregue esta cuenta a ese grupo o que devuelva el grupo a estos "
                  "archivos.";
}

std::string AccountName(uid_t uid) { return NameInLists<passwd>(uid, getpwuid_r, &passwd::pw_name); }

std::string GroupName(gid_t gid) { return NameInLists<group>(gid, getgrgid_r, &group::gr_name); }

}  // namespace vb
