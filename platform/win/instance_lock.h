#pragma once
#include <sys/types.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/vb/places.h"

namespace win {

// The folder where the program's lock falls back on a file, found from the
// account's number and never from a session variable: /run/user/<uid>, else
// the account's home in the password database, whichever is a folder owned by
// the account that no other account may write; "" when neither is.
std::string AccountFolder();

// One running copy per program and account: a Linux abstract unix socket
// named by the program and the account's number ("korva-1000"), bound and
// listening while the copy runs. It is one place for the whole account, found
// by no folder and no session variable, so that two starts of the account
// always meet, whatever their runtime folder, home or temporary folder; and
// it goes with the process, so a copy that crashed never keeps the next one
// from starting. Abstract names carry no permissions, so another account can
// bind the name first: a name found bound is asked who holds it (its peer's
// credentials). A copy of this account is another copy running; another
// account, or a holder that does not answer, has squatted the name, and the
// copy moves to the next name of a short fixed sequence ("korva-1000-1"...).
// Having bound a name, it asks every other name of the sequence and gives it
// up where a copy of this account holds one, so that of two starts racing the
// later always sees the earlier. With every name squatted, the copy holds an
// exclusive flock on a file in the account's folder (AccountFolder), which no
// other account can make or lock, and then asks every name as above; a copy
// that bound a name gives it up where that file is locked, so that a copy on
// the file and one on a name meet too. With no such folder there is no lock,
// which the program is told (Squatted), naming who holds the names; it never
// runs without one.
class InstanceLock {
 public:
  enum class State {
    Held,           // this copy holds one of the program's names
    HeldByAnother,  // another copy of this account holds one: it is running
    Squatted,       // other processes hold every name of the sequence
    Unavailable,    // the system gave no socket to take a name with
  };

  // `accountFolder`: where the lock falls back on a file ("": nowhere).
  explicit InstanceLock(const std::string& programName, const std::string& accountFolder = AccountFolder());
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  State LockState() const { return state_; }
  bool PrevInstance() const { return state_ == State::HeldByAnother; }
  // The name this copy holds, or the path of the file it holds the lock
  // through ("" unless Held).
  const std::string& Name() const { return name_; }
  // Why a lock that could not be had (Squatted, Unavailable) was not, and what
  // to do, in Spanish, for a person.
  std::string FaultText() const;

  // The names the program's lock may take for this account, in the order
  // they are tried.
  static std::vector<std::string> Names(const std::string& programName);

 private:
  struct Squatter {
    std::string name;
    bool answered;  // whether it told its account
    uid_t uid;
  };
  bool TakeName(const std::string& name);
  bool AnotherCopyHoldsOneOf(const std::vector<std::string>& names) const;
  void TakeFile(const std::string& programName, const std::string& accountFolder,
                const std::vector<std::string>& names);

  State state_ = State::Unavailable;
  std::string name_;
  int socket_ = -1;
  vb::Descriptor file_;  // the locked file, open while the lock is held through it
  int systemError_ = 0;  // why the system gave no socket (errno)
  std::vector<Squatter> squatters_;
  std::thread answering_;
};

// The program's lock, taken for the rest of the process's life by the first
// call; later calls give the same lock.
const InstanceLock& ProgramInstanceLock(const std::string& programName);

// Whether another running copy of this account holds the program's lock
// (ProgramInstanceLock). A lock that could not be had is for the program to
// tell (its FaultText).
bool AnotherInstanceRunning(const std::string& programName);

}  // namespace win
