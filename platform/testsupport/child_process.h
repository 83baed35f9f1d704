#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// An account a child runs as: numeric ids, which need not exist in the
// system's lists, and the umask every Debian account has, 022. Only root can
// take one (tests skip where they cannot).
struct Account {
  uid_t uid;
  gid_t gid;
  std::vector<gid_t> groups;
};
bool CanTakeAccounts();

// A suite an office shares: accounts `first` and `second`, each with a
// primary group of its own and both in the suite's `group`, and `outsider`, in
// no group but its own.
struct SharingGroup {
  gid_t group = 4300;
  Account first{4301, 4301, {4300}};
  Account second{4302, 4302, {4300}};
  Account outsider{4303, 4303, {}};
};

// Shares `folder`, and everything in it, as an office does: the group
// `group`, the group's read and write (and search on folders), nothing for
// other accounts and no setgid bit (chgrp -R; chmod -R g+rwX,g-s,o-rwx).
void ShareWithGroup(const std::string& folder, gid_t group);

// Runs `work` in a forked child (as `account` when given) and gives back what
// it returned; 126 when the child could not take the account, 125 when `work`
// threw (what it threw is written on stderr), -1 when it did not end within
// `timeout` (it is then killed), so a call that hangs fails.
int RunInChild(const std::function<int()>& work, const Account* account = nullptr,
               std::chrono::milliseconds timeout = std::chrono::seconds(30));

// Runs `work` where file permissions bind it and gives back what it returned:
// as root, whom they do not bind, in a child as an account of its own (as
// RunInChild); as any other account, here. The files it reaches must let
// other accounts search their folders.
int RunBoundByPermissions(const std::function<int()>& work);

// Puts this process, and every program it starts from then on, in a network
// namespace of its own (once per process): the abstract socket names other
// processes hold, the programs' one-copy-per-account locks among them, are
// not seen there, so that the programs one test starts meet neither another
// test's nor a program running on the machine. Root makes one at once;
// another account makes it inside a user namespace of its own, its ids mapped
// to themselves. False where the system allows neither: the programs then
// share the account's locks with every other process of the account.
bool OwnNetworkNamespace();

// While it lives, this thread, and the programs it starts, are back in the
// network namespace the process had before OwnNetworkNamespace (where the
// system lets it go back: root's tests). An X server started so tells the
// displays other tests' servers use by their sockets there, and picks another;
// the programs of the test reach it through its socket file all the same.
class InOriginalNetworkNamespace {
 public:
  InOriginalNetworkNamespace();
  ~InOriginalNetworkNamespace();
  InOriginalNetworkNamespace(const InOriginalNetworkNamespace&) = delete;
  InOriginalNetworkNamespace& operator=(const InOriginalNetworkNamespace&) = delete;

 private:
  bool moved_ = false;
};

// A forked child, as `account`, that does `work` and then stays, with what
// `work` took (the sockets it bound, the files it holds open), until Stop or
// the object's end: another account holding something while a test runs.
class StayingChild {
 public:
  StayingChild(const std::function<bool()>& work, const Account& account);
  ~StayingChild();
  StayingChild(const StayingChild&) = delete;
  StayingChild& operator=(const StayingChild&) = delete;

  // What `work` answered; false when it did not answer within half a minute.
  bool Answer();
  // Lets the child end, and waits for it.
  void Stop();

 private:
  int answer_[2] = {-1, -1};
  int stop_[2] = {-1, -1};
  std::thread child_;
};

// A socket bound to the abstract name `name` while it lives, in this
// process's network namespace: listening, its account answers whoever asks
// who holds the name; only bound, it answers no one.
struct AbstractNameHolder {
  AbstractNameHolder(const std::string& name, bool listens);
  ~AbstractNameHolder();
  AbstractNameHolder(const AbstractNameHolder&) = delete;
  AbstractNameHolder& operator=(const AbstractNameHolder&) = delete;

  int fd;
  bool bound = false;
};

// A copy of the program `path` in `folder` (which the accounts must be able
// to reach), executable by every account, for a test that runs it as another
// account: the build folder may lie under one other accounts cannot enter (a
// clone in root's home). Gives the copy's path.
std::string ProgramCopyIn(const std::string& path, const std::string& folder);

// Whether `program` is an executable file in one of PATH's folders.
bool OnPath(const std::string& program);

// A program started for a test with its standard output on a pipe. It gets this
// process's environment with `environment`'s "NAME=value" entries added or put in
// place of the variables of the same name. One that has not ended by itself is
// ended when the object goes, so that no test leaves a program running.
class ChildProcess {
 public:
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // One line of its output without the line end; what came before the output
  // ended, or "" when no line comes within `timeout`.
  std::string ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
  // Its exit status; -1 when a signal ended it or it has not ended within
  // `timeout` (it is then left running until Kill or the end of the object).
  int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(60));
  // Ends it: SIGTERM, then SIGKILL for one that does not end within ten seconds.
  void Kill();
  // Ends it at once with SIGKILL, as a power cut would: it runs nothing more.
  void KillNow();

 private:
  bool Reap(bool block);

  pid_t pid_ = -1;
  int output_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace testsupport
