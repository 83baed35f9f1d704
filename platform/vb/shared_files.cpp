#include "platform/vb/shared_files.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <utility>

#include "platform/vb/file_system.h"
#include "platform/vb/files.h"

namespace vb {
namespace {

struct FolderKey {
  dev_t device;
  ino_t inode;
};

struct Suite {
  std::vector<FolderKey> folders;
  struct stat model {};
};

std::mutex gMutex;
Suite gSuite;
std::vector<std::string> gNotes;

// Deeper than any folder tree a suite lies in.
constexpr int kMaxDepth = 4096;

bool IsOneOf(const struct stat& info, const std::vector<FolderKey>& folders) {
  for (const FolderKey& key : folders)
    if (key.device == info.st_dev && key.inode == info.st_ino) return true;
  return false;
}

// Whether `folder` is one of `folders` or lies below one: the walk goes up
// from it through "..", as the system reaches each folder's parent.
bool AtOrBelow(int folder, const std::vector<FolderKey>& folders) {
  Descriptor current(openat(folder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  for (int depth = 0; current.IsOpen() && depth < kMaxDepth; ++depth) {
    struct stat info {};
    struct stat above {};
    if (fstat(current.Get(), &info) != 0) return false;
    if (IsOneOf(info, folders)) return true;
    Descriptor parent(openat(current.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!parent.IsOpen() || fstat(parent.Get(), &above) != 0) return false;
    if (above.st_dev == info.st_dev && above.st_ino == info.st_ino) return false;
    current = std::move(parent);
  }
  return false;
}

void AddFolder(Suite& suite, int folder) {
  struct stat info {};
  if (fstat(folder, &info) == 0) suite.folders.push_back({info.st_dev, info.st_ino});
}

// The suite's ownership for what is made in `folder`, when it lies in the suite.
bool ModelFor(int folder, struct stat& model) {
  if (!InSuite(folder)) return false;
  std::lock_guard guard(gMutex);
  model = gSuite.model;
  return true;
}

// The suite's permission bits for its owner and its group, and none for any
// other account: a database every account may read does not make the reports
// drawn from it readable by every account on the machine. A folder also gets
// the search bit beside each read bit, and keeps the setgid bit it was made
// with.
mode_t SharedMode(const struct stat& made, const struct stat& model) {
  mode_t bits = model.st_mode & 0660;
  if (!S_ISDIR(made.st_mode)) return bits;
  return bits | ((bits & 0440) >> 2) | (made.st_mode & S_ISGID);
}

// A file of another account in the suite, which this account may try to
// remove from its folder (where the folder has the sticky bit, the removal
// still fails).
bool Replaceable(const Place& place) {
  struct stat info {};
  return fstatat(place.folder.Get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISREG(info.st_mode) && info.st_uid != geteuid() && InSuite(place.folder.Get());
}

int Replace(Place& place, int flags, bool& made) {
  if (unlinkat(place.folder.Get(), place.name.c_str(), 0) != 0) {
    errno = EACCES;
    return -1;
  }
  return OpenIn(place, flags | O_CREAT | O_EXCL, &made);
}

// Opens the name of `place` as OpenShared opens it: the descriptor, or -1
// with errno set.
int OpenSharedIn(Place& place, int flags) {
  bool made = false;
  int fd = OpenIn(place, flags, &made);
  if (fd < 0 && errno == EACCES && (flags & O_TRUNC) && Replaceable(place)) fd = Replace(place, flags, made);
  if (fd >= 0 && made) ShareMade(place.folder.Get(), fd);
  return fd;
}

std::string ForeignFolderRefusal(const std::string& shown, uid_t owner) {
  return "Permiso denegado: la carpeta '" + shown + "' es de la cuenta " + AccountName(owner) +
         ", que no da a esta cuenta permiso de escribir en ella, y no se pudo hacer de nuevo (no está vacía, o "
         "su carpeta no lo permite). Pida al administrador que le dé el grupo y los permisos de la base de "
         "datos, o que la elimine: el programa la creará de nuevo.";
}

bool MayWriteIn(int folder) { return faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) == 0; }

// An empty folder of another account in the suite, in which this account may
// not write, made anew in its place.
int ReplaceForeignFolder(const std::string& path, Descriptor& folder, std::string& refusal) {
  struct stat info {};
  if (fstat(folder.Get(), &info) != 0) return errno;
  if (info.st_uid == geteuid() || !InSuite(folder.Get())) return 0;
  Place place;
  if (int error = Locate(path, place)) return error;
  if (unlinkat(place.folder.Get(), place.name.c_str(), AT_REMOVEDIR) != 0) {
    refusal = ForeignFolderRefusal(place.shown, info.st_uid);
    return EPERM;
  }
  int error = MakeFolder(path, refusal);
  return error != 0 ? error : OpenFolder(path, folder, refusal);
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

// Why the folder `path` could not be opened (ENOTDIR) where a file stands at
// its name.
void TellFileInPlace(const std::string& path, std::string& refusal) {
  Place place;
  struct stat info {};
  if (Locate(path, place) == 0 && fstatat(place.folder.Get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
      !S_ISDIR(info.st_mode) && !S_ISLNK(info.st_mode))
    refusal = FileInPlaceRefusal(place.shown);
}

}  // namespace

void ShareSuite(const std::string& database, const std::vector<std::string>& folders) {
  Suite suite;
  Place place;
  if (!database.empty() && Locate(ResolvePath(database), place, LastName::Follow) == 0 &&
      SuiteOwnership(place.folder.Get(), place.name, suite.model)) {
    AddFolder(suite, place.folder.Get());
    for (const std::string& folder : folders) {
      Descriptor opened;
      std::string ignored;
      if (!folder.empty() && OpenFolder(ResolvePath(folder), opened, ignored) == 0) AddFolder(suite, opened.Get());
    }
  }
  std::lock_guard guard(gMutex);
  gSuite = std::move(suite);
}

bool SuiteOwnership(int folder, const std::string& name, struct stat& model) {
  struct stat database {};
  if (fstat(folder, &model) != 0) return false;
  if (fstatat(folder, name.c_str(), &database, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(database.st_mode) &&
      database.st_nlink == 1 && database.st_uid == model.st_uid)
    model = database;
  model.st_mode = S_IFREG | (model.st_mode & 0666);
  return true;
}

bool InSuite(int folder) {
  std::vector<FolderKey> folders;
  {
    std::lock_guard guard(gMutex);
    folders = gSuite.folders;
  }
  return !folders.empty() && AtOrBelow(folder, folders);
}

void ShareMade(int folder, int fd) {
  struct stat made {};
  struct stat model {};
  if (fstat(fd, &made) != 0 || made.st_uid != geteuid()) return;
  if (!S_ISDIR(made.st_mode) && !(S_ISREG(made.st_mode) && made.st_nlink == 1)) return;
  if (ModelFor(folder, model)) GiveOwnershipAndBits(fd, model, SharedMode(made, model));
}

int OpenShared(const std::string& path, int flags, std::string& refusal) {
  Place place;
  int error = Locate(path, place, OpensToWrite(flags) ? LastName::AsIs : LastName::Follow);
  int fd = error == 0 ? OpenSharedIn(place, flags) : -1;
  if (fd < 0 && error == 0) error = errno;
  errno = place.HandOn(error, refusal);
  return fd;
}

int MakeFolder(const std::string& path, std::string& refusal) {
  Place place;
  int error = Locate(path, place);
  if (error == 0 && mkdirat(place.folder.Get(), place.name.c_str(), 0777) != 0) error = errno;
  if (error == 0) {
    Descriptor made(openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (made.IsOpen()) ShareMade(place.folder.Get(), made.Get());
  }
  return place.HandOn(error, refusal);
}

int EnsureFolder(const std::string& path, Descriptor& folder, std::string& refusal) {
  int error = OpenFolder(path, folder, refusal);
  if (error == ENOTDIR) TellFileInPlace(path, refusal);
  if (error == ENOENT) {
    std::string parent = ParentFolder(path);
    Descriptor above;
    if (parent != path && parent != "." && (error = EnsureFolder(parent, above, refusal)) != 0) return error;
    error = MakeFolder(path, refusal);
    if (error != 0 && error != EEXIST) return error;
    error = OpenFolder(path, folder, refusal);
  }
  if (error != 0) return error;
  return MayWriteIn(folder.Get()) ? 0 : ReplaceForeignFolder(path, folder, refusal);
}

bool GiveOwnershipAndBits(int fd, const struct stat& model, mode_t mode) {
  bool given = GiveOwnership(fd, model);
  fchmod(fd, given ? mode : WithoutGroup(mode));
  return given;
}

bool GiveOwnership(int fd, const struct stat& model) {
  struct stat made {};
  if (fstat(fd, &made) != 0) return false;
  bool root = geteuid() == 0;
  if ((!root || made.st_uid == model.st_uid) && made.st_gid == model.st_gid) return true;
  return fchown(fd, root ? model.st_uid : static_cast<uid_t>(-1), model.st_gid) == 0;
}

void ShareLike(int fd, const std::string& path, const struct stat& model, mode_t mode) {
  if (GiveOwnershipAndBits(fd, model, mode)) return;
  struct stat made {};
  bool ownerKept = geteuid() != 0 || (fstat(fd, &made) == 0 && made.st_uid == model.st_uid);
  if (!GivesMoreThanOthers(mode, 3) && (ownerKept || !GivesMoreThanOthers(mode, 6))) return;
  std::lock_guard guard(gMutex);
  gNotes.push_back(path + " (grupo " + GroupName(model.st_gid) + ")");
}

mode_t WithoutGroup(mode_t mode) { return (mode & ~static_cast<mode_t>(070)) | ((mode & 07) << 3); }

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
