// Dir, Kill, FileCopy and Name.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/files.h"
#include "platform/vb/places.h"
#include "platform/vb/shared_files.h"
#include "platform/vb/strings.h"

namespace vb {
namespace {

struct Listing {
  std::vector<std::string> names;
  std::size_t next = 0;
};

std::optional<Listing>& CurrentListing() {
  static std::optional<Listing> listing;
  return listing;
}

struct FolderAndPattern {
  std::string folder;  // resolved; "." for the current folder
  std::string pattern;
};

FolderAndPattern SplitPattern(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  std::size_t slash = text.rfind('/');
  if (slash == std::string::npos) return {".", text.empty() ? "*" : text};
  std::string folder = slash == 0 ? "/" : text.substr(0, slash);
  std::string pattern = text.substr(slash + 1);
  return {ResolvePath(folder), pattern.empty() ? "*" : pattern};
}

// A refused folder (a link another account planted on the way) is a refused
// permission, told with why; one missing is 76.
[[noreturn]] void RaiseFolderError(int error, const std::string& refusal, const std::string& folder) {
  if (refusal.empty() && (error == ENOENT || error == ENOTDIR)) Raise(76);
  RaiseFileError(error, folder, refusal);
}

Descriptor OpenedFolder(const std::string& folder) {
  Descriptor opened;
  std::string refusal;
  if (int error = OpenFolder(folder, opened, refusal)) RaiseFolderError(error, refusal, folder);
  return opened;
}

// The entry names of the open folder `folder`, in byte order.
std::vector<std::string> EntriesOf(int folder) {
  std::vector<std::string> names;
  if (int error = FolderEntriesIn(folder, names)) RaiseFileError(error, ".");
  return names;
}

// Files only: folders and the hidden dot files are left out. What is not a
// folder is listed, as the system lists every entry that is not one: a pipe
// or a socket at a file's name is then refused by name when it is opened,
// rather than passed over as if the file were missing.
std::vector<std::string> MatchingFiles(int folder, const std::string& pattern) {
  std::vector<std::string> names;
  for (const std::string& name : EntriesOf(folder)) {
    struct stat info {};
    if (name[0] != '.' && MatchesWildcard(name, pattern) && fstatat(folder, name.c_str(), &info, 0) == 0 &&
        !S_ISDIR(info.st_mode))
      names.push_back(name);
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return StrComp(a, b, vbTextCompare) < 0;
  });
  return names;
}

std::string NextListed() {
  std::optional<Listing>& listing = CurrentListing();
  if (!listing) Raise(5);
  if (listing->next >= listing->names.size()) {
    listing.reset();
    return "";
  }
  return listing->names[listing->next++];
}

std::string ExistingFile(const std::string& path) {
  std::string resolved = ResolvePath(path);
  if (!RegularFileExists(resolved)) {
    struct stat info;
    RaiseFileError(stat(resolved.c_str(), &info) == 0 ? EISDIR : ENOENT, resolved);
  }
  return resolved;
}

// Opened as the runtime opens every file (OpenShared): the copy is made as
// every file it writes is, and neither is reached through a planted link.
int OpenForCopy(const std::string& path, int flags) {
  std::string refusal;
  int fd = OpenShared(path, flags, refusal);
  if (fd < 0) RaiseFileError(errno, path, refusal);
  return fd;
}

void CopyContents(const std::string& from, const std::string& to) {
  Descriptor in(OpenForCopy(from, O_RDONLY));
  Descriptor out(OpenForCopy(to, O_WRONLY | O_CREAT | O_TRUNC));
  char buffer[65536];
  int error = 0;
  for (;;) {
    ssize_t got = read(in.Get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      error = got < 0 ? errno : 0;
      break;
    }
    if ((error = WriteAll(out.Get(), buffer, static_cast<std::size_t>(got))) != 0) break;
  }
  if (::close(out.Release()) != 0 && error == 0) error = errno;
  if (error != 0) RaiseFileError(error, to);
}

// Renames without replacing what stands at the new name; a file system that
// cannot promise that renames after the check made before.
int MoveName(const Place& from, const Place& to) {
  int moved = renameat2(from.folder.Get(), from.name.c_str(), to.folder.Get(), to.name.c_str(), RENAME_NOREPLACE);
  if (moved != 0 && errno == EINVAL)
    moved = renameat(from.folder.Get(), from.name.c_str(), to.folder.Get(), to.name.c_str());
  return moved;
}

// The place of `path`, the name acted on as it stands.
Place PlaceOf(const std::string& path) {
  Place place;
  if (int error = Locate(path, place)) RaiseFolderError(error, place.refusal, ParentFolder(path));
  return place;
}

}  // namespace

std::string Dir(const std::string& pattern) {
  CurrentListing().reset();
  if (pattern.empty()) return "";
  FolderAndPattern where = SplitPattern(pattern);
  CurrentListing() = Listing{MatchingFiles(OpenedFolder(where.folder).Get(), where.pattern), 0};
  return NextListed();
}

std::string Dir() { return NextListed(); }

// The files go from the folder opened, whatever is put at its path meanwhile.
void Kill(const std::string& pattern) {
  FolderAndPattern where = SplitPattern(pattern);
  Descriptor folder = OpenedFolder(where.folder);
  std::vector<std::string> names = MatchingFiles(folder.Get(), where.pattern);
  if (names.empty()) Raise(53);
  for (const std::string& name : names) {
    // A pattern that names no folder names its files without one too.
    std::string path = where.folder == "." ? name : JoinedPath(where.folder, name);
    if (IsOpenInProgram(path, OpenUse::Any)) Raise(75);
    if (unlinkat(folder.Get(), name.c_str(), 0) != 0) RaiseFileError(errno, path);
  }
}

void FileCopy(const std::string& source, const std::string& destination) {
  std::string from = ExistingFile(source);
  std::string to = ResolvePath(destination);
  if (!FolderExists(ParentFolder(to))) Raise(76);
  if (IsOpenInProgram(from, OpenUse::Writing) || IsOpenInProgram(to, OpenUse::Any)) Raise(70);
  CopyContents(from, to);
}

// The name moves in the folders the walks reached; one that stands at the new
// name meanwhile is never replaced. The file moved takes the suite's
// ownership where it is this account's with one name: the same file, by
// device and inode, that stood at the old name.
void Name(const std::string& oldPath, const std::string& newPath) {
  std::string fromPath = ResolvePath(oldPath);
  Place from = PlaceOf(fromPath);
  struct stat moved {};
  if (fstatat(from.folder.Get(), from.name.c_str(), &moved, AT_SYMLINK_NOFOLLOW) != 0)
    RaiseFileError(errno, from.shown);
  std::string toPath = ResolvePath(newPath);
  Place to = PlaceOf(toPath);
  struct stat info {};
  if (fstatat(to.folder.Get(), to.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) Raise(58);
  if (IsOpenInProgram(fromPath, OpenUse::Any)) Raise(75);
  if (MoveName(from, to) != 0)
    Raise(errno == EXDEV ? 74 : errno == EEXIST ? 58 : FileErrorNumber(errno, toPath));
  Descriptor file(openat(to.folder.Get(), to.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (file.IsOpen() && fstat(file.Get(), &info) == 0 && info.st_dev == moved.st_dev && info.st_ino == moved.st_ino)
    ShareMade(to.folder.Get(), file.Get());
}

void MkDir(const std::string& path) {
  std::string resolved = ResolvePath(path);
  std::string refusal;
  if (int error = MakeFolder(resolved, refusal)) RaiseFolderError(error == EEXIST ? EISDIR : error, refusal, resolved);
}

void RmDir(const std::string& path) {
  std::string resolved = ResolvePath(path);
  Place place = PlaceOf(resolved);
  if (unlinkat(place.folder.Get(), place.name.c_str(), AT_REMOVEDIR) == 0) return;
  int err = errno;
  if (err == ENOENT || err == ENOTDIR) Raise(76);
  RaiseFileError(err == ENOTEMPTY || err == EEXIST ? EISDIR : err, resolved);
}

void ChDir(const std::string& path) {
  std::string resolved = ResolvePath(path);
  if (::chdir(resolved.c_str()) != 0) Raise(errno == EACCES ? 70 : 76);
}

std::string CurDir() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) RaiseFileError(errno, ".");
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

long long FileLen(const std::string& path) {
  struct stat info;
  std::string resolved = ExistingFile(path);
  if (stat(resolved.c_str(), &info) != 0) RaiseFileError(errno, resolved);
  return static_cast<long long>(info.st_size);
}

Date FileDateTime(const std::string& path) {
  struct stat info;
  std::string resolved = ResolvePath(path);
  if (stat(resolved.c_str(), &info) != 0) RaiseFileError(errno, resolved);
  std::tm local{};
  localtime_r(&info.st_mtime, &local);
  Date day = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return Date{day.serial + TimeSerial(local.tm_hour, local.tm_min, local.tm_sec).serial};
}

}  // namespace vb
