/*
 * Helpers for tests that run work in forked children, optionally as numeric accounts and with
 * deadlines. They also start programs with their standard output on a pipe and read lines from it,
 * and move the process into network namespaces of its own. Other helpers share folders with a
 * group, hold abstract socket names and copy programs where other accounts can run them.
 * OwnNetworkNamespace sets two process-wide descriptors once; InOriginalNetworkNamespace later
 * uses them to step back and forth. StayingChild drives a RunInChild call on a thread of its own
 * and talks to the child through two pipes.
 */
#include "platform/testsupport/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Text before the first '='; a string with no '=' is a name in full.
std::string NameOf(const std::string& variable) { return variable.substr(0, variable.find('=')); }

// This process's environment with `changes` put in place of, or beside, its
// variables.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** variable = environ; *variable; ++variable) {
    std::string name = NameOf(*variable);
    bool replaced = false;
    // An inherited variable is dropped when any change has its name; for example, with changes
    // {"PATH=/x"}, "PATH=/usr/bin" goes and "HOME=/root" stays, followed by "PATH=/x".
    for (const std::string& change : changes) replaced = replaced || NameOf(change) == name;
    if (!replaced) result.push_back(*variable);
  }
  result.insert(result.end(), changes.begin(), changes.end());
  return result;
}

// The pointers execvpe wants, ending with a null; they point into `texts`.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  // The pointers stay valid only while `texts` is neither resized nor destroyed.
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

int Remaining(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  // Clamped at zero, so poll returns at once past the deadline; a negative timeout would make it
  // wait forever.
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// In a forked child: the supplementary groups first, the user last, as only
// root may change them.
bool TakeAccount(const Account* account) {
  if (account) umask(022);
  // setgroups and setgid must come before setuid, which drops the right to change them; the first
  // failing call ends the chain.
  return !account || (setgroups(account->groups.size(), account->groups.data()) == 0 &&
                      setgid(account->gid) == 0 && setuid(account->uid) == 0);
}

void ShareOne(const std::filesystem::path& path, gid_t group) {
  std::filesystem::file_status status = std::filesystem::symlink_status(path);
  // Symbolic links are left untouched.
  if (std::filesystem::is_symlink(status)) return;
  mode_t mode = static_cast<mode_t>(status.permissions());
  // Adds group read and write and removes setgid and every bit for others: 0644 becomes 0660, and
  // 0700 becomes 0760 and then 0770 by the next line.
  mode = (mode | 060) & ~(S_ISGID | 07);
  // Group search or execute is added only for directories and for files that someone can already
  // execute.
  if (std::filesystem::is_directory(status) || (mode & 0111)) mode |= 010;
  // A uid of -1 leaves the owner as it was.
  if (lchown(path.c_str(), static_cast<uid_t>(-1), group) != 0 || chmod(path.c_str(), mode) != 0)
    throw std::runtime_error("cannot share " + path.string());
}

// The child's work, which ends the child whatever it throws: an exception
// that left it would go on to run the rest of the test program in the child.
int ChildsWork(const std::function<int()>& work, const Account* account) {
  if (!TakeAccount(account)) return 126;
  try {
    return work();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the child's work threw: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "the child's work threw\n");
  }
  return 125;
}

bool WriteWhole(const char* path, const std::string& text) {
  int fd = open(path, O_WRONLY | O_CLOEXEC);
  // A single write call; a partial write counts as failure.
  bool written = fd >= 0 && write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (fd >= 0) close(fd);
  return written;
}

// A user namespace in which this account keeps its own numbers, with a
// network namespace of its own inside it.
bool OwnUserAndNetworkNamespaces() {
  std::string uid = std::to_string(geteuid()), gid = std::to_string(getegid());
  // Linux requires "deny" in setgroups before an unprivileged process writes gid_map; each map
  // line takes one id to itself.
  return unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0 && WriteWhole("/proc/self/setgroups", "deny") &&
         WriteWhole("/proc/self/uid_map", uid + " " + uid + " 1") &&
         WriteWhole("/proc/self/gid_map", gid + " " + gid + " 1");
}

}  // namespace

bool CanTakeAccounts() { return geteuid() == 0; }

namespace {

// The network namespaces the process had and made, once it made one.
int gOriginalNetwork = -1;
int gOwnNetwork = -1;

}  // namespace

bool OwnNetworkNamespace() {
  // The lambda runs once per process; every later call returns its first result.
  static const bool made = [] {
    int original = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    // A plain unshare works for root; other accounts fall back to a new user namespace.
    bool unshared = unshare(CLONE_NEWNET) == 0 || OwnUserAndNetworkNamespaces();
    if (unshared) gOwnNetwork = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    // The original descriptor is kept only when the new one opened too; otherwise it stays -1 and
    // InOriginalNetworkNamespace moves nothing.
    if (unshared && gOwnNetwork >= 0)
      gOriginalNetwork = original;
    else if (original >= 0)
      close(original);
    return unshared;
  }();
  return made;
}

InOriginalNetworkNamespace::InOriginalNetworkNamespace()
    : moved_(gOriginalNetwork >= 0 && setns(gOriginalNetwork, CLONE_NEWNET) == 0) {}

InOriginalNetworkNamespace::~InOriginalNetworkNamespace() {
  if (moved_) setns(gOwnNetwork, CLONE_NEWNET);
}

void ShareWithGroup(const std::string& folder, gid_t group) {
  ShareOne(folder, group);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) ShareOne(entry.path(), group);
}

int RunBoundByPermissions(const std::function<int()>& work) {
  // A fixed account with no supplementary groups, so no group permission can let it in.
  static const Account bound{4310, 4310, {}};
  return CanTakeAccounts() ? RunInChild(work, &bound) : work();
}

// What the child writes (a test's failures, say) is flushed before it ends,
// and nothing the parent held unwritten is written twice.
int RunInChild(const std::function<int()>& work, const Account* account, std::chrono::milliseconds timeout) {
  // Flushing before fork keeps buffered output from being written by both processes.
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    int result = ChildsWork(work, account);
    std::fflush(nullptr);
    // _exit skips exit handlers and destructors copied from the test program; the flush above
    // still writes the child's own output.
    _exit(result);
  }
  Clock::time_point deadline = Clock::now() + timeout;
  int status = 0;
  // A failed fork skips the loop and gives -1; otherwise the child is polled every 10 ms until the
  // deadline.
  while (child > 0 && waitpid(child, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) {
      kill(child, SIGKILL);
      // Waiting after SIGKILL reaps the child so it does not stay a zombie.
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child ended by a signal also gives -1.
  return child > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

StayingChild::StayingChild(const std::function<bool()>& work, const Account& account) {
  // When a pipe cannot be made, no thread starts: Stop finds nothing to join.
  if (pipe2(answer_, O_CLOEXEC) != 0 || pipe2(stop_, O_CLOEXEC) != 0) return;
  // The thread stays in RunInChild for the child's whole life. The child writes its answer, then
  // blocks until Stop sends a byte; after five minutes it is killed.
  child_ = std::thread([this, work, account] {
    RunInChild([&] {
      char answer = work() ? '1' : '0';
      char stop = 0;
      if (write(answer_[1], &answer, 1) != 1) return 1;
      return read(stop_[0], &stop, 1) == 1 ? 0 : 1;
    }, &account, std::chrono::minutes(5));
  });
}

StayingChild::~StayingChild() {
  Stop();
  for (int fd : {answer_[0], answer_[1], stop_[0], stop_[1]})
    if (fd >= 0) close(fd);
}

bool StayingChild::Answer() {
  pollfd ready{answer_[0], POLLIN, 0};
  char answer = '0';
  // Waits up to 30000 ms for the single answer byte.
  return poll(&ready, 1, 30000) == 1 && read(answer_[0], &answer, 1) == 1 && answer == '1';
}

void StayingChild::Stop() {
  if (!child_.joinable()) return;
  // Writes one byte, the string's terminating null, which ends the child's blocking read.
  if (write(stop_[1], "", 1) != 1) std::perror("the staying child could not be told to stop");
  // The join returns only after RunInChild has reaped the child.
  child_.join();
}

AbstractNameHolder::AbstractNameHolder(const std::string& name, bool listens)
    : fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  // sun_path[0] stays zero, which on Linux makes the name abstract; the name is cut to fit after
  // that byte.
  sockaddr_un address{AF_UNIX, {}};
  std::size_t size = std::min(name.size(), sizeof address.sun_path - 1);
  std::memcpy(address.sun_path + 1, name.data(), size);
  // The length counts the family, the leading zero and the name bytes, so no trailing zeros become
  // part of the name.
  bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(sa_family_t) + 1 + size) == 0 &&
          (!listens || listen(fd, SOMAXCONN) == 0);
}

AbstractNameHolder::~AbstractNameHolder() { close(fd); }

std::string ProgramCopyIn(const std::string& path, const std::string& folder) {
  std::filesystem::path copy = std::filesystem::path(folder) / std::filesystem::path(path).filename();
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
  // Owner rwx, group and others read and execute (0755).
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                         std::filesystem::perms::others_exec);
  return copy;
}

bool OnPath(const std::string& program) {
  const char* path = getenv("PATH");
  // An unset PATH falls back to /usr/bin and /bin.
  std::string folders = path ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // The <= also visits an empty last entry: "/a:" is read as "/a" and "".
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string candidate = folders.substr(start, end - start) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
  // Both vectors are built before fork because Pointers needs modifiable strings, leaving the
  // child only dup2 and execvpe to call.
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = ChildEnvironment(environment);
  std::vector<char*> args = Pointers(arguments);
  std::vector<char*> env = Pointers(variables);
  int fds[2];
  // With no arguments or no pipe, pid_ stays -1 and Started is false.
  if (arguments.empty() || pipe2(fds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The duplicate on standard output lacks O_CLOEXEC and survives exec; both pipe ends close at
    // exec.
    dup2(fds[1], STDOUT_FILENO);
    execvpe(args[0], args.data(), env.data());
    // 127 when the program could not be executed.
    _exit(127);
  }
  // The parent drops the write end, so ReadLine sees end of file once the child closes its output.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    return;
  }
  output_ = fds[0];
}

ChildProcess::~ChildProcess() {
  Kill();
  if (output_ >= 0) close(output_);
}

std::string ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  std::string line;
  if (output_ < 0) return line;
  Clock::time_point deadline = Clock::now() + timeout;
  pollfd ready{output_, POLLIN, 0};
  char c;
  // One byte at a time, so nothing past the newline is taken; a timeout, end of file or error
  // returns the partial line.
  while (poll(&ready, 1, Remaining(deadline)) == 1 && read(output_, &c, 1) == 1 && c != '\n')
    line += c;
  return line;
}

bool ChildProcess::Reap(bool block) {
  // A process that already ended, or never started, counts as reaped.
  if (ended_ || pid_ <= 0) return true;
  // status_ keeps the status, so later calls to Wait return it without waiting.
  if (waitpid(pid_, &status_, block ? 0 : WNOHANG) != pid_) return false;
  ended_ = true;
  return true;
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  Clock::time_point deadline = Clock::now() + timeout;
  // Checks every 20 ms until the deadline.
  while (!Reap(false)) {
    if (Clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void ChildProcess::Kill() {
  if (pid_ <= 0 || Reap(false)) return;
  kill(pid_, SIGTERM);
  // Wait also gives -1 for a signal death, so `ended_` tells whether the process is still running.
  if (Wait(std::chrono::seconds(10)) == -1 && !ended_) {
    kill(pid_, SIGKILL);
    Reap(true);
  }
}

void ChildProcess::KillNow() {
  if (pid_ <= 0 || Reap(false)) return;
  kill(pid_, SIGKILL);
  Reap(true);
}

}  // namespace testsupport
