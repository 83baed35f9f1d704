#include "platform/vb/places.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <deque>
#include <random>
#include <string_view>
#include <vector>

#include "platform/vb/file_system.h"
#include "platform/vb/shared_files.h"

namespace vb {
namespace {

// As many links as the system itself follows in one path.
constexpr int kMaxLinks = 40;
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::deque<std::string> Names(const std::string& path) {
  std::deque<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find_first_of("/\\", start);
    if (slash == std::string::npos) slash = path.size();
    std::string name = path.substr(start, slash - start);
    if (!name.empty() && name != ".") names.push_back(name);
    start = slash + 1;
  }
  return names;
}

bool IsAbsolute(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '\\'); }

// The walked path one name further: the links on the way already stand
// resolved in it, so that ".." takes the last name off as the system goes up.
std::string Descend(const std::string& shown, const std::string& name) {
  if (name != "..") return JoinedPath(shown, name);
  std::size_t slash = shown.find_last_of('/');
  std::string last = slash == std::string::npos ? shown : shown.substr(slash + 1);
  if (shown.empty() || last == "..") return JoinedPath(shown, name);
  if (shown == "/") return shown;
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : shown.substr(0, slash);
}

std::string AccountOf(uid_t owner) { return AccountName(owner) + (owner == geteuid() ? " (esta cuenta)" : ""); }

std::string LinkRefusal(const std::string& shown, uid_t owner) {
  return "Permiso denegado: '" + shown + "' es un enlace de la cuenta " + AccountOf(owner) +
         " a otro lugar, y el programa solo sigue los enlaces de esta cuenta y de root. Pida al administrador "
         "que lo retire o, si lleva a la carpeta de la suite, que ponga en su lugar un enlace de root o un "
         "montaje de la carpeta (mount --bind).";
}

std::string LinkAtFileRefusal(const std::string& shown, uid_t owner) {
  return "Permiso denegado: en lugar del archivo '" + shown + "' hay un enlace de la cuenta " + AccountOf(owner) +
         " a otro lugar, y el programa no escribe a través de un enlace. Pida al administrador que lo retire.";
}

std::string SeveralNamesRefusal(const std::string& shown, nlink_t names) {
  return "Permiso denegado: el archivo '" + shown + "' tiene " + std::to_string(names) +
         " nombres (enlaces duros), y el programa solo escribe en un archivo de un solo nombre, que no puede "
         "ser a la vez otro archivo fuera de su carpeta. Pida al administrador que lo retire.";
}

std::string NotPlainRefusal(const std::string& shown) {
  return "Permiso denegado: en lugar del archivo '" + shown +
         "' hay algo que no es un archivo común (una tubería, un dispositivo o un socket). Pida al "
         "administrador que lo retire.";
}

// What stands at a file's name, opened without waiting, when it is not a
// plain file: "" for a plain file or a folder.
std::string NotPlainIn(const struct stat& info, const std::string& shown) {
  return S_ISREG(info.st_mode) || S_ISDIR(info.st_mode) ? "" : NotPlainRefusal(shown);
}

// A walk from the root, or the current folder, to a path's last name.
struct Walk {
  Descriptor folder;
  std::string shown;
  std::deque<std::string> rest;
  int links = 0;
};

// A relative path is shown from the current folder.
std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "";
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

int StartAt(Walk& walk, bool absolute) {
  walk.folder = Descriptor(open(absolute ? "/" : ".", kFolderFlags));
  walk.shown = absolute ? "/" : CurrentFolder();
  return walk.folder.IsOpen() ? 0 : errno;
}

std::string TargetOf(int link) {
  std::vector<char> target(256);
  for (;;) {
    ssize_t got = readlinkat(link, "", target.data(), target.size());
    if (got < 0) return "";
    if (static_cast<std::size_t>(got) < target.size()) return std::string(target.data(), static_cast<std::size_t>(got));
    target.resize(target.size() * 2);
  }
}

// The target of the link `name` of the open folder `folder`, shown as
// `shown`, as ReadLinkAt reads it.
int ReadLink(int folder, const std::string& name, const std::string& shown, std::string& target,
             std::string& refusal) {
  Descriptor link(openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  struct stat linkInfo {};
  if (!link.IsOpen() || fstat(link.Get(), &linkInfo) != 0) return errno;
  if (!S_ISLNK(linkInfo.st_mode)) return EINVAL;
  if (!LinkMayBeFollowed(linkInfo)) {
    refusal = LinkRefusal(shown, linkInfo.st_uid);
    return EPERM;
  }
  target = TargetOf(link.Get());
  return !target.empty() ? 0 : errno == 0 ? ENOENT : errno;
}

// Takes the link `name` of the walk's folder into the walk: its target's
// names go before the rest. A name on the way that is no link is no folder.
int FollowLink(Walk& walk, const std::string& name, Place& place) {
  std::string target;
  int error = ReadLink(walk.folder.Get(), name, JoinedPath(walk.shown, name), target, place.refusal);
  if (error != 0) return error == EINVAL ? ENOTDIR : error;
  if (++walk.links > kMaxLinks) return ELOOP;
  std::deque<std::string> names = Names(target);
  walk.rest.insert(walk.rest.begin(), names.begin(), names.end());
  return IsAbsolute(target) ? StartAt(walk, true) : 0;
}

int Enter(Walk& walk, const std::string& name, Place& place) {
  Descriptor next(openat(walk.folder.Get(), name.c_str(), kFolderFlags));
  if (next.IsOpen()) {
    walk.folder = std::move(next);
    walk.shown = Descend(walk.shown, name);
    return 0;
  }
  if (errno != ENOTDIR && errno != ELOOP) return errno;
  return FollowLink(walk, name, place);
}

bool IsLinkIn(int folder, const std::string& name, struct stat& info) {
  return fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

void Arrive(Walk& walk, std::string name, Place& place) {
  place.folder = std::move(walk.folder);
  place.shown = name == "." ? walk.shown : JoinedPath(walk.shown, name);
  place.name = std::move(name);
}

// Why a name could not be opened, for the person, where it was what stood
// there: a link, or what is not a plain file (which an open that does not
// wait is refused with ENXIO).
int Refused(Place& place, int error) {
  if (error == ELOOP || error == ENXIO) place.refusal = WhatStandsAt(place);
  return place.refusal.empty() ? error : EPERM;
}

// What was opened must be a plain file (a pipe, a socket or a device would
// keep the program waiting, or feed it for ever), or a folder for the caller
// to tell; opened to write, a plain file of one name.
int CheckOpened(int fd, Place& place, bool writes) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return errno;
  place.refusal = NotPlainIn(info, place.shown);
  if (place.refusal.empty() && writes && S_ISREG(info.st_mode) && info.st_nlink > 1)
    place.refusal = SeveralNamesRefusal(place.shown, info.st_nlink);
  return place.refusal.empty() ? 0 : EPERM;
}

int OpenOrMake(const Place& place, int flags, int base, bool& made) {
  made = false;
  if ((flags & O_CREAT) && (flags & O_EXCL)) {
    int fd = openat(place.folder.Get(), place.name.c_str(), base | O_CREAT | O_EXCL, 0666);
    made = fd >= 0;
    return fd;
  }
  for (int attempt = 0; attempt < 3; ++attempt) {
    int fd = openat(place.folder.Get(), place.name.c_str(), base);
    if (fd >= 0 || errno != ENOENT || !(flags & O_CREAT)) return fd;
    fd = openat(place.folder.Get(), place.name.c_str(), base | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST) {
      made = fd >= 0;
      return fd;
    }
  }
  return -1;
}

int Failed(int error) {
  errno = error;
  return -1;
}

// Whether `name` is one MakeNewFile gives with `prefix`; the process that
// made it in `pid`.
bool IsNewFileName(std::string_view name, std::string_view prefix, pid_t& pid) {
  constexpr std::string_view kEnd = ".tmp";
  if (name.size() <= prefix.size() + kEnd.size() || name.substr(0, prefix.size()) != prefix ||
      name.substr(name.size() - kEnd.size()) != kEnd)
    return false;
  std::string_view numbers = name.substr(prefix.size(), name.size() - prefix.size() - kEnd.size());
  std::size_t dash = numbers.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == numbers.size()) return false;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (i != dash && (numbers[i] < '0' || numbers[i] > '9')) return false;
  auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, pid);
  return error == std::errc() && end == numbers.data() + dash && pid > 0;
}

// Removes from the open folder `folder` the files MakeNewFile made with
// `prefix` that a killed run left: this account's, plain and of one name,
// whose process no longer exists. A folder that cannot be listed keeps them.
void RemoveLeftovers(int folder, const std::string& prefix) {
  std::vector<std::string> names;
  if (FolderEntriesIn(folder, names) != 0) return;
  for (const std::string& name : names) {
    pid_t pid = 0;
    struct stat info {};
    if (!IsNewFileName(name, prefix, pid) || pid == getpid()) continue;
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode) ||
        info.st_nlink != 1 || info.st_uid != geteuid())
      continue;
    if (kill(pid, 0) != 0 && errno == ESRCH) unlinkat(folder, name.c_str(), 0);
  }
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = other.Release();
  }
  return *this;
}

int Descriptor::Release() {
  int fd = fd_;
  fd_ = -1;
  return fd;
}

int Place::HandOn(int error, std::string& refusal) const {
  refusal = this->refusal;
  return error;
}

bool LinkMayBeFollowed(const struct stat& link) { return link.st_uid == 0 || link.st_uid == geteuid(); }

int ReadLinkAt(Place& place, std::string& target) {
  return ReadLink(place.folder.Get(), place.name, place.shown, target, place.refusal);
}

bool OpensToWrite(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

int Locate(const std::string& path, Place& place, LastName last) {
  place = Place{};
  if (path.empty()) return ENOENT;
  Walk walk;
  walk.rest = Names(path);
  if (int error = StartAt(walk, IsAbsolute(path))) return error;
  while (!walk.rest.empty()) {
    std::string name = std::move(walk.rest.front());
    walk.rest.pop_front();
    struct stat info {};
    if (!walk.rest.empty()) {
      if (int error = Enter(walk, name, place)) return error;
    } else if (last == LastName::AsIs || !IsLinkIn(walk.folder.Get(), name, info)) {
      Arrive(walk, std::move(name), place);
      return 0;
    } else if (int error = FollowLink(walk, name, place)) {
      return error;
    }
  }
  // The path names a folder by itself ("/", or a link to a folder): its place
  // is the folder's own entry.
  Arrive(walk, ".", place);
  return 0;
}

int OpenIn(Place& place, int flags, bool* made) {
  int base = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  bool madeHere = false;
  if (made) *made = false;
  Descriptor file(OpenOrMake(place, flags, base, madeHere));
  if (!file.IsOpen()) return Failed(Refused(place, errno));
  if (int error = CheckOpened(file.Get(), place, OpensToWrite(flags))) return Failed(error);
  if (!(flags & O_NONBLOCK) && fcntl(file.Get(), F_SETFL, fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK) != 0)
    return -1;
  if ((flags & O_TRUNC) && !madeHere && ftruncate(file.Get(), 0) != 0) return -1;
  if (made) *made = madeHere;
  return file.Release();
}

int OpenToRead(const std::string& path, Descriptor& file, std::string& refusal) {
  Place place;
  int error = Locate(path, place, LastName::Follow);
  if (error == 0) file = Descriptor(OpenIn(place, O_RDONLY));
  if (error == 0 && !file.IsOpen()) error = errno;
  struct stat info {};
  if (error == 0 && fstat(file.Get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    file = Descriptor();
    place.refusal = FolderInPlaceRefusal(place.shown);
    error = EISDIR;
  }
  return place.HandOn(error, refusal);
}

std::string WhatStandsAt(const Place& place) {
  struct stat info {};
  if (fstatat(place.folder.Get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return "";
  if (S_ISLNK(info.st_mode)) return LinkAtFileRefusal(place.shown, info.st_uid);
  if (S_ISDIR(info.st_mode)) return FolderInPlaceRefusal(place.shown);
  return NotPlainIn(info, place.shown);
}

std::string FolderInPlaceRefusal(const std::string& shown) {
  return "En lugar del archivo '" + shown + "' hay una carpeta. Pida al administrador que la retire.";
}

std::string FileInPlaceRefusal(const std::string& shown) {
  return "En lugar de la carpeta '" + shown + "' hay un archivo. Pida al administrador que lo retire.";
}

int MakeNewFile(int folder, const std::string& prefix, mode_t mode, std::string& name) {
  static std::mt19937 numbers{std::random_device{}()};
  RemoveLeftovers(folder, prefix);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = prefix + std::to_string(getpid()) + "-" + std::to_string(numbers()) + ".tmp";
    int fd = openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) name = candidate;
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int OpenFolder(const std::string& path, Descriptor& folder, std::string& refusal) {
  Place place;
  if (int error = Locate(path, place, LastName::Follow)) return place.HandOn(error, refusal);
  folder = Descriptor(openat(place.folder.Get(), place.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  // A folder this account may search but not list is still reached.
  if (!folder.IsOpen() && errno == EACCES)
    folder = Descriptor(openat(place.folder.Get(), place.name.c_str(), kFolderFlags));
  return place.HandOn(folder.IsOpen() ? 0 : Refused(place, errno), refusal);
}

int RemoveFile(const std::string& path, std::string& refusal) {
  Place place;
  int error = Locate(path, place);
  if (error == 0 && unlinkat(place.folder.Get(), place.name.c_str(), 0) != 0) error = errno;
  return place.HandOn(error, refusal);
}

int SyncFolder(int folder) {
  Descriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!readable.IsOpen()) return errno == EACCES ? 0 : errno;
  return fsync(readable.Get()) == 0 || errno == EINVAL ? 0 : errno;
}

}  // namespace vb
