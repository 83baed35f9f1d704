#include "platform/win/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/vb/error.h"
#include "platform/vb/shared_files.h"
#include "platform/win/windows_folder.h"

namespace win {
namespace {

// The account's own name and the ones after it, for as many names as other
// accounts may squat before the program is told it has no lock.
constexpr int kNames = 4;

// A copy between its bind and its listen turns a caller away for a moment: a
// name whose holder does not answer is asked once more after this.
constexpr auto kListenDelay = std::chrono::milliseconds(50);

std::string LockName(const std::string& programName) {
  std::string name;
  for (char c : programName) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    name += (c == '/' || c == '\\') ? '_' : c;
  }
  return name.empty() ? "programa" : name;
}

struct Address {
  sockaddr_un address{};
  socklen_t length = 0;
};

// An abstract name: a NUL first, then the name's bytes, with no terminator.
Address AbstractAddress(const std::string& name) {
  Address abstract;
  abstract.address.sun_family = AF_UNIX;
  std::size_t size = std::min(name.size(), sizeof abstract.address.sun_path - 1);
  std::memcpy(abstract.address.sun_path + 1, name.data(), size);
  abstract.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
  return abstract;
}

const sockaddr* AsSockaddr(const Address& abstract) { return reinterpret_cast<const sockaddr*>(&abstract.address); }

int NewSocket(int flags) { return socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0); }

// The account of whoever listens on `name`; none where nobody answers (the
// name is free, or bound by one that does not listen, or its queue is full).
// Asking never waits.
std::optional<uid_t> Holder(const std::string& name) {
  int asker = NewSocket(SOCK_NONBLOCK);
  if (asker < 0) return std::nullopt;
  Address abstract = AbstractAddress(name);
  ucred peer{};
  socklen_t size = sizeof peer;
  bool answered = connect(asker, AsSockaddr(abstract), abstract.length) == 0 &&
                  getsockopt(asker, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0;
  close(asker);
  return answered ? std::optional<uid_t>(peer.uid) : std::nullopt;
}

// Each caller that asked who holds the name is taken off the queue and let
// go: left there, the callers would fill it, and the name would stop
// answering. Ends when the socket is shut down.
void AnswerCallers(int listening) {
  for (;;) {
    int caller = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
    if (caller >= 0) {
      close(caller);
    } else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
      std::this_thread::sleep_for(kListenDelay);
    } else if (errno != EINTR && errno != ECONNABORTED) {
      return;
    }
  }
}

std::string RuntimeFolder() { return "/run/user/" + std::to_string(geteuid()); }

// Opens `path` when it is a folder of this account's that no other account may
// write: only then can no other account make, replace or lock a file in it.
// The way there follows only this account's and root's links.
bool OpenAccountFolder(const std::string& path, vb::Descriptor& folder) {
  std::string refusal;
  struct stat status {};
  return !path.empty() && vb::OpenFolder(path, folder, refusal) == 0 && fstat(folder.Get(), &status) == 0 &&
         S_ISDIR(status.st_mode) && status.st_uid == geteuid() && (status.st_mode & 022) == 0;
}

// Hidden in a home, as an account's own files are there.
std::string LockFileName(const std::string& programName, const std::string& accountFolder) {
  return (accountFolder == RuntimeFolder() ? "" : ".") + LockName(programName) + ".lck";
}

// The lock file in the open folder `folder` (made when `make`), never through
// a link; a file of another account's, or with a second name (which could be
// any file of the account's), is none. Opening never waits, whatever stands
// there.
vb::Descriptor OpenLockFile(int folder, const std::string& name, bool make) {
  int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (make ? O_CREAT : 0);
  vb::Descriptor file(openat(folder, name.c_str(), flags, 0600));
  struct stat status {};
  if (file.IsOpen() && (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
                        status.st_uid != geteuid() || status.st_nlink != 1))
    return vb::Descriptor();
  return file;
}

// Whether a copy holds the lock through the account's file. The file is only
// looked at, never made, and not kept locked.
bool AnotherCopyHoldsTheFile(const std::string& programName, const std::string& accountFolder) {
  vb::Descriptor folder;
  if (!OpenAccountFolder(accountFolder, folder)) return false;
  vb::Descriptor file = OpenLockFile(folder.Get(), LockFileName(programName, accountFolder), false);
  if (!file.IsOpen()) return false;
  if (flock(file.Get(), LOCK_EX | LOCK_NB) == 0) {
    flock(file.Get(), LOCK_UN);
    return false;
  }
  return errno == EWOULDBLOCK;
}

std::string SystemText(int error) {
  switch (error) {
    case EMFILE:
    case ENFILE: return vb::ErrorText(67);
    case ENOMEM:
    case ENOBUFS: return vb::ErrorText(vb::kErrOutOfMemory);
    case EACCES:
    case EPERM: return vb::ErrorText(70);
    default: return "error " + std::to_string(error) + " del sistema";
  }
}

}  // namespace

std::string AccountFolder() {
  vb::Descriptor folder;
  if (OpenAccountFolder(RuntimeFolder(), folder)) return RuntimeFolder();
  std::string home = detail::HomeInLists(geteuid());
  return OpenAccountFolder(home, folder) ? home : "";
}

InstanceLock::InstanceLock(const std::string& programName, const std::string& accountFolder) {
  std::vector<std::string> names = Names(programName);
  for (const std::string& name : names) {
    if (!TakeName(name)) return;
    if (state_ != State::Held) continue;
    if (!AnotherCopyHoldsOneOf(names) && !AnotherCopyHoldsTheFile(programName, accountFolder)) {
      try {
        answering_ = std::thread(AnswerCallers, socket_);
      } catch (const std::system_error&) {
        // Held all the same: callers then wait in the queue, which is long.
      }
      return;
    }
    state_ = State::HeldByAnother;
    name_.clear();
    close(socket_);
    socket_ = -1;
    return;
  }
  TakeFile(programName, accountFolder, names);
}

// With every name squatted: the account's file locked for as long as the copy
// runs (Held), unless another copy holds it, or holds a name (HeldByAnother);
// without the account's folder, or a file there to lock, Squatted.
void InstanceLock::TakeFile(const std::string& programName, const std::string& accountFolder,
                            const std::vector<std::string>& names) {
  state_ = State::Squatted;
  vb::Descriptor folder;
  if (!OpenAccountFolder(accountFolder, folder)) return;
  std::string fileName = LockFileName(programName, accountFolder);
  vb::Descriptor file = OpenLockFile(folder.Get(), fileName, true);
  if (!file.IsOpen()) return;
  if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) state_ = State::HeldByAnother;
    return;
  }
  if (AnotherCopyHoldsOneOf(names)) {
    state_ = State::HeldByAnother;
    return;
  }
  file_ = std::move(file);
  name_ = accountFolder + "/" + fileName;
  state_ = State::Held;
}

// Binds and listens on `name` (Held). A name already bound is asked who holds
// it: this account's copy (HeldByAnother), or a squatter, noted, and the next
// name is for the caller to try. False once the state is final.
bool InstanceLock::TakeName(const std::string& name) {
  int listening = NewSocket(0);
  if (listening < 0) {
    systemError_ = errno;
    state_ = State::Unavailable;
    return false;
  }
  Address abstract = AbstractAddress(name);
  if (bind(listening, AsSockaddr(abstract), abstract.length) == 0 && listen(listening, SOMAXCONN) == 0) {
    socket_ = listening;
    name_ = name;
    state_ = State::Held;
    return true;
  }
  int error = errno;
  close(listening);
  if (error != EADDRINUSE) {
    systemError_ = error;
    state_ = State::Unavailable;
    return false;
  }
  std::optional<uid_t> holder = Holder(name);
  if (!holder) {
    std::this_thread::sleep_for(kListenDelay);
    holder = Holder(name);
  }
  if (holder && *holder == geteuid()) {
    state_ = State::HeldByAnother;
    return false;
  }
  squatters_.push_back({name, holder.has_value(), holder.value_or(0)});
  return true;
}

bool InstanceLock::AnotherCopyHoldsOneOf(const std::vector<std::string>& names) const {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
    if (name == name_) return false;
    std::optional<uid_t> holder = Holder(name);
    return holder && *holder == geteuid();
  });
}

InstanceLock::~InstanceLock() {
  if (socket_ < 0) return;
  shutdown(socket_, SHUT_RDWR);
  if (answering_.joinable()) answering_.join();
  close(socket_);
}

std::string InstanceLock::FaultText() const {
  std::string cannot =
      "No se puede tomar el bloqueo del programa, que impide que esta cuenta lo ejecute dos veces a la vez: ";
  if (state_ == State::Unavailable) return cannot + "el sistema no lo concede (" + SystemText(systemError_) + ").";
  if (state_ != State::Squatted) return "";
  std::string holders;
  for (const Squatter& squatter : squatters_)
    holders += (holders.empty() ? "" : "; ") + squatter.name + ": " +
               (squatter.answered ? "la cuenta " + vb::AccountName(squatter.uid) : "un proceso que no responde");
  return cannot + "otros procesos ocupan todos sus nombres (" + holders +
         "). Pida al administrador que termine esos procesos.";
}

std::vector<std::string> InstanceLock::Names(const std::string& programName) {
  std::string first = LockName(programName) + "-" + std::to_string(geteuid());
  std::vector<std::string> names = {first};
  for (int next = 1; next < kNames; ++next) names.push_back(first + "-" + std::to_string(next));
  return names;
}

const InstanceLock& ProgramInstanceLock(const std::string& programName) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<InstanceLock>> locks;
  std::lock_guard guard(mutex);
  std::unique_ptr<InstanceLock>& lock = locks[LockName(programName)];
  if (!lock) lock = std::make_unique<InstanceLock>(programName);
  return *lock;
}

bool AnotherInstanceRunning(const std::string& programName) {
  return ProgramInstanceLock(programName).PrevInstance();
}

}  // namespace win
