#include "platform/win/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/places.h"
#include "platform/vb/shared_files.h"

namespace win {
namespace {

detail::LockCall gLockCall = ::flock;

// A FIFO or a device in the lock file's place must not hold the program in
// open(), and a symbolic link must not take the lock (or the file made) elsewhere.
constexpr int kOpenFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;

int OpenExisting(const vb::Place& place) {
  int fd = openat(place.folder.Get(), place.name.c_str(), O_RDWR | kOpenFlags);
  if (fd < 0 && (errno == EACCES || errno == EROFS))
    fd = openat(place.folder.Get(), place.name.c_str(), O_RDONLY | kOpenFlags);
  return fd;
}

// A lock file made here is made alone (O_EXCL), so that its permissions and
// owner are set by whoever made it; one another program made meanwhile is
// opened as it is. Made for a file's accounts, it is made for this account
// alone, given their group, and only then the permissions asked (vb::ShareLike),
// so that the group of this account is never given what was meant for theirs.
// Its folder is reached without a link another account planted (vb::Locate),
// so that no lock file is made elsewhere.
int OpenLockFile(const std::string& path, unsigned access, const struct stat* ownershipFrom) {
  vb::Place place;
  if (int error = vb::Locate(path, place)) {
    errno = error;
    return -1;
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = OpenExisting(place);
    if (fd >= 0 || errno != ENOENT) return fd;
    fd = openat(place.folder.Get(), place.name.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, access & 0600);
    if (fd >= 0) {
      if (ownershipFrom) vb::ShareLike(fd, path, *ownershipFrom, access);
      else fchmod(fd, access);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// What stands in the place of a lock file that could not be opened.
FileLock::State Misplaced(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return FileLock::State::Unavailable;
  return S_ISLNK(info.st_mode) ? FileLock::State::SymbolicLink : FileLock::State::NotAFile;
}

// Taken at once or not at all: a lock call that does not wait is never
// interrupted by a signal.
int TakeAtOnce(int fd, int operation) { return gLockCall(fd, operation | LOCK_NB); }

// Why the system granted no lock, for a person: an error no case foresees in
// the system's own sentence, as the runtime words a file error.
std::string RefusalText(int error, const std::string& path) {
  switch (error) {
    case ENOLCK: return "No quedan bloqueos disponibles";
    case EBADF: return "El archivo de bloqueo solo pudo abrirse para lectura";
    case EINVAL:
    case EOPNOTSUPP: return "El sistema de archivos no admite bloqueos";
    default: return vb::ErrorText(vb::FileErrorNumber(error, path));
  }
}

}  // namespace

namespace detail {

ScopedLockCall::ScopedLockCall(LockCall call) : previous_(gLockCall) { gLockCall = call; }

ScopedLockCall::~ScopedLockCall() { gLockCall = previous_; }

}  // namespace detail

FileLock::FileLock(const std::string& lockPath, Mode mode, unsigned access, const struct stat* ownershipFrom)
    : path_(lockPath) {
  Open(access & 0777, ownershipFrom);
  if (fd_ >= 0) Take(mode);
}

void FileLock::Open(unsigned access, const struct stat* ownershipFrom) {
  fd_ = OpenLockFile(path_, access, ownershipFrom);
  struct stat info {};
  bool known = fd_ >= 0 && fstat(fd_, &info) == 0;
  if (known && S_ISREG(info.st_mode)) return;
  int error = errno;
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  state_ = known ? State::NotAFile : Misplaced(path_);
  if (state_ == State::Unavailable) errorNumber_ = vb::FileErrorNumber(error, path_);
}

// An exclusive lock refused is asked again shared: granted, it was others'
// shares that kept this one out, and the share is let go at once.
void FileLock::Take(Mode mode) {
  if (TakeAtOnce(fd_, mode == Mode::Shared ? LOCK_SH : LOCK_EX) == 0) {
    state_ = State::Held;
  } else if (errno != EWOULDBLOCK) {
    systemError_ = errno;
    state_ = State::Refused;
  } else if (mode == Mode::Exclusive && TakeAtOnce(fd_, LOCK_SH) == 0) {
    gLockCall(fd_, LOCK_UN);
    state_ = State::SharedByOthers;
  } else {
    state_ = State::HeldAloneByAnother;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) close(fd_);
}

std::string FileLock::FaultText(const std::string& what) const {
  std::string cannotOpen = "No se puede abrir el archivo de bloqueo " + what + ":\n" + path_ + "\n";
  std::string remove = ": elimínelo y el archivo de bloqueo se creará de nuevo.";
  switch (state_) {
    case State::SymbolicLink: return cannotOpen + "En su lugar hay un enlace simbólico, que no se sigue" + remove;
    case State::NotAFile:
      return cannotOpen + "En su lugar hay algo que no es un archivo común (una tubería, un dispositivo, " +
             "un socket o una carpeta)" + remove;
    case State::Refused:
      return "El sistema no concede el bloqueo " + what + " en su archivo de bloqueo:\n" + path_ + "\n" +
             RefusalText(systemError_, path_) +
             ". En una carpeta de red, el servidor debe admitir bloqueos de archivos y esta cuenta debe "
             "poder escribir en el archivo de bloqueo.";
    default: return cannotOpen + vb::ErrorText(errorNumber_);
  }
}

// The lock files take the suite's ownership, which no account of the group
// can swap by putting its own file at the database's name.
std::unique_ptr<FileLock> FileLock::Beside(const std::string& file, Mode mode, const std::string& extension) {
  vb::Place place;
  struct stat model {};
  bool located = vb::Locate(file, place, vb::LastName::Follow) == 0;
  bool found = located && vb::SuiteOwnership(place.folder.Get(), place.name, model);
  return std::make_unique<FileLock>((located ? place.shown : file) + extension, mode,
                                    found ? model.st_mode & 0666 : 0666, found ? &model : nullptr);
}

}  // namespace win
