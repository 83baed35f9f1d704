#include "platform/win/instance_lock.h"

#include <sys/socket.h>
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

#include "platform/vb/error.h"
#include "platform/vb/shared_files.h"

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

InstanceLock::InstanceLock(const std::string& programName) {
  std::vector<std::string> names = Names(programName);
  for (const std::string& name : names) {
    if (!TakeName(name)) return;
    if (state_ != State::Held) continue;
    if (!AnotherCopyHoldsOneOf(names)) {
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
  state_ = State::Squatted;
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
