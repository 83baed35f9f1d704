#pragma once
#include <string>

#include "platform/win/file_lock.h"

namespace win {

// One running copy per program and user: an exclusive lock (flock) on the
// program's lock file in $XDG_RUNTIME_DIR, or, when that is not set, in a
// folder of the account's own that only it may write ("zep" in its cache
// folder, made 0700), so that no other account can take or block the lock;
// where the account can have none (a home it may not write), in the shared
// temporary folder with its number in the name.
// The lock goes with the process, so a copy that crashed never keeps the next
// one from starting; a lock file there that another account owns is not used,
// since that account could hold it for ever.
class InstanceLock {
 public:
  // HeldAloneByAnother (or SharedByOthers): a copy is already running.
  using State = FileLock::State;

  explicit InstanceLock(const std::string& programName);

  State LockState() const { return lock_.LockState(); }
  bool PrevInstance() const { return lock_.KeptOutByOthers(); }
  const FileLock& Lock() const { return lock_; }

  static std::string LockPath(const std::string& programName);

 private:
  FileLock lock_;
};

// The program's lock, taken for the rest of the process's life by the first
// call; later calls give the same lock.
const InstanceLock& ProgramInstanceLock(const std::string& programName);

// Whether another running copy holds the program's lock (ProgramInstanceLock).
// A lock file that cannot be opened lets the program run; one that is a link,
// not a plain file or another account's is for the program to refuse (its
// lock's Supplanted).
bool AnotherInstanceRunning(const std::string& programName);

}  // namespace win
