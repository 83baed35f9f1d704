/*
 * Gives the file functions their shared helpers: mapping an errno to a runtime error number, whole
 * reads and writes that retry after interruptions, case-insensitive path resolution, sorted folder
 * listings and wildcard matching. Names are compared after UCase and UTF-8 decoding, so matching
 * works on characters rather than on bytes. ResolvePath uses FolderEntries to find an existing
 * entry whose name differs from the one asked for only in case.
 */
#include "platform/vb/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/vb/encoding.h"
#include "platform/vb/error.h"
#include "platform/vb/files.h"
#include "platform/vb/strings.h"

namespace vb {
namespace {

std::u32string Folded(const std::string& text) { return DecodeUtf8(UCase(text)); }

// Backtracking match from position n of the name and position p of the pattern: "*" tries every
// split of the rest of the name, and "?" takes exactly one character. For "DATOS.TXT" against
// "D*.T?T", "*" settles on "ATOS", then "." matches, then "T", "?" takes "X", and "T" matches.
bool Matches(const std::u32string& name, std::size_t n, const std::u32string& pattern, std::size_t p) {
  while (p < pattern.size()) {
    if (pattern[p] == U'*') {
      for (std::size_t k = n; k <= name.size(); ++k)
        if (Matches(name, k, pattern, p + 1)) return true;
      return false;
    }
    if (n >= name.size() || (pattern[p] != U'?' && pattern[p] != name[n])) return false;
    ++n;
    ++p;
  }
  return n == name.size();
}

// lstat does not follow links, so a dangling link still counts as existing and keeps its exact
// spelling.
bool Exists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

std::string FirstMatchIgnoringCase(const std::string& folder, const std::string& name) {
  for (const std::string& entry : FolderEntries(folder.empty() ? "." : folder))
    if (SameNameIgnoringCase(entry, name)) return entry;
  // When no entry matches, the name comes back as given, so a path to a file not yet made keeps
  // its spelling.
  return name;
}

}  // namespace

int ReadAll(int fd, std::string& bytes) {
  char block[8192];
  for (;;) {
    ssize_t n = read(fd, block, sizeof block);
    // A read of 0 bytes is end of file, so a return of 0 means everything up to the end was
    // appended.
    if (n == 0) return 0;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    bytes.append(block, static_cast<std::size_t>(n));
  }
}

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write of zero bytes without an error would make this loop forever, so it is reported as
    // ENOSPC.
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

std::string ResolvePath(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  if (text.empty()) return text;
  std::string resolved = text[0] == '/' ? "/" : "";
  std::size_t start = 0;
  // Each component is kept if it exists with that exact spelling; otherwise it is replaced by the
  // first entry that matches it ignoring case. Empty components from repeated slashes are skipped.
  // "datos\Informe.txt", beside a folder "Datos" holding "INFORME.TXT", resolves to
  // "Datos/INFORME.TXT".
  while (start <= text.size()) {
    std::size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    std::string component = text.substr(start, slash - start);
    start = slash + 1;
    if (component.empty()) continue;
    std::string exact = JoinedPath(resolved, component);
    bool keep = component == "." || component == ".." || Exists(exact);
    resolved = keep ? exact : JoinedPath(resolved, FirstMatchIgnoringCase(resolved, component));
  }
  // A trailing slash in the input is kept, so callers can still tell that a folder was meant.
  if (text.back() == '/' && resolved.back() != '/') resolved += '/';
  return resolved;
}

int FileErrorNumber(int err, const std::string& path) {
  switch (err) {
    // ENOENT is reported as 53 when the parent folder exists, and as 76 when the way to the file
    // is itself missing.
    case ENOENT: return FolderExists(ParentFolder(path)) ? 53 : 76;
    case ENOTDIR:
    case ELOOP: return 76;
    case EACCES:
    case EPERM:
    case ETXTBSY:
    case EBUSY: return 70;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return 61;
    case EIO: return 57;
    case ENXIO:
    case ENODEV: return 68;
    case ENOMEDIUM: return 71;
    case ENAMETOOLONG:
    case EILSEQ: return 64;
    case EMFILE:
    case ENFILE: return 67;
    // Any errno not listed above falls back to 75.
    default: return 75;
  }
}

void RaiseFileError(int err, const std::string& path) { Raise(FileErrorNumber(err, path)); }

void RaiseFileError(int err, const std::string& path, const std::string& refusal) {
  // A non-empty refusal takes precedence over errno: the error is 70, with the refusal as its
  // description.
  if (!refusal.empty()) Raise(70, refusal);
  RaiseFileError(err, path);
}

bool FolderExists(const std::string& path) {
  struct stat info;
  return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool RegularFileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string ParentFolder(const std::string& path) {
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  std::size_t slash = trimmed.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a/b/" gives "/a", "/a" gives "/", and "a" gives ".".
  return slash == 0 ? "/" : trimmed.substr(0, slash);
}

std::string JoinedPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened lists as empty, and no error is reported.
  if (fd < 0) return names;
  FolderEntriesIn(fd, names);
  close(fd);
  return names;
}

int FolderEntriesIn(int folder, std::vector<std::string>& names) {
  names.clear();
  // Reopening "." relative to the descriptor gives one that readdir can read, even when `folder`
  // was opened with O_PATH. fdopendir takes over the descriptor, so closedir closes it, and fd is
  // closed here only when fdopendir fails.
  int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
  if (dir == nullptr) {
    int error = errno;
    if (fd >= 0) close(fd);
    return error;
  }
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(dir);
  std::sort(names.begin(), names.end());
  return 0;
}

bool SameNameIgnoringCase(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

bool MatchesWildcard(const std::string& name, const std::string& pattern) {
  std::u32string folded = Folded(name);
  std::u32string wanted = Folded(pattern);
  if (Matches(folded, 0, wanted, 0)) return true;
  // A pattern ending in ".*" is tried again without that ending, so "INFORME.*" also matches
  // "INFORME", which has no dot.
  if (wanted.size() >= 2 && wanted.compare(wanted.size() - 2, 2, U".*") == 0)
    return Matches(folded, 0, wanted.substr(0, wanted.size() - 2), 0);
  return false;
}

}  // namespace vb
