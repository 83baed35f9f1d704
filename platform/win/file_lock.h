#pragma once
#include <sys/stat.h>

#include <memory>
#include <string>

namespace win {

// A lock the programs that work in one file take on a lock file of their own:
// shared by each that may work beside the others, exclusive by one that must be
// alone. It is taken at once or not at all, never waited for. An flock: it goes
// with the process, so a program that crashed never keeps another out.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };
  enum class State {
    Held,                   // this process holds the lock
    HeldAloneByAnother,     // another holds it alone (or, asked shared, in a mode that excludes this one)
    SharedByOthers,         // asked alone: others hold it shared, none alone
    Unavailable,            // the lock file could not be opened; nothing is known
    SymbolicLink,           // a symbolic link stands in the lock file's place; it is not followed
    NotAFile,               // something other than a plain file stands there (a FIFO, a device, a socket, a folder)
    Refused,                // the lock file opened, but the system grants no lock on it (a share without locks)
  };

  // `access`: the permissions a lock file made here gets, whatever the umask;
  // `ownershipFrom`, when given: the file whose owner and group it gets
  // (vb::ShareLike), given before the permissions, which give the group no
  // more than every other account where the group cannot be given. Opening never blocks and never follows a symbolic link. The
  // lock file is open for reading and writing where the account may (a network
  // share grants an exclusive lock only so), for reading only where it may not.
  FileLock(const std::string& lockPath, Mode mode, unsigned access = 0666,
           const struct stat* ownershipFrom = nullptr);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State LockState() const { return state_; }
  // Another program holds the lock in a mode that keeps this one out.
  bool KeptOutByOthers() const {
    return state_ == State::HeldAloneByAnother || state_ == State::SharedByOthers;
  }
  const std::string& Path() const { return path_; }
  // What is wrong with a lock file that gives no lock (Unavailable, a link, not
  // a file, Refused) and what to do, in Spanish, for a person: the lock file of
  // `what` ("de la base de datos"), its path, and the reason.
  std::string FaultText(const std::string& what) const;

  // The lock on the lock file that stands for `file` among the programs
  // opening it: beside it, its name followed by `extension`, the links that
  // may be followed and "." or ".." in the path resolved, so that every program
  // naming the file reaches the same lock file. Made if need be with the read
  // and write permissions, the group and (made by root) the owner of the
  // suite's files (vb::SuiteOwnership), so that whoever can open the file can
  // open it.
  static std::unique_ptr<FileLock> Beside(const std::string& file, Mode mode,
                                          const std::string& extension = ".lck");

 private:
  void Open(unsigned access, const struct stat* ownershipFrom);
  void Take(Mode mode);

  std::string path_;
  int fd_ = -1;
  State state_ = State::Unavailable;
  int errorNumber_ = 0;  // why an Unavailable lock file could not be opened, as the runtime numbers it
  int systemError_ = 0;  // why a Refused lock was refused (errno)
};

namespace detail {
// The lock call every FileLock makes: the system's (flock), or, while a
// ScopedLockCall lives, the call it stands in its place, so that tests can
// refuse a lock as a network share without locks does. The one before is put
// back however the scope is left.
using LockCall = int (*)(int fd, int operation);
class ScopedLockCall {
 public:
  explicit ScopedLockCall(LockCall call);
  ~ScopedLockCall();
  ScopedLockCall(const ScopedLockCall&) = delete;
  ScopedLockCall& operator=(const ScopedLockCall&) = delete;

 private:
  LockCall previous_;
};
}  // namespace detail

}  // namespace win
