#include "platform/win/instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include "platform/win/windows_folder.h"

namespace win {
namespace {

std::string LockName(const std::string& programName) {
  std::string name;
  for (char c : programName) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    name += (c == '/' || c == '\\') ? '_' : c;
  }
  return name.empty() ? "programa" : name;
}

namespace fs = std::filesystem;

// Whether `folder` is a folder (not a link) this account owns; `alone`: one no
// other account may write either.
bool OwnFolder(const fs::path& folder, bool alone) {
  struct stat info {};
  return lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
         (!alone || (info.st_mode & 022) == 0);
}

// `folder` made (0700) where it is missing and its parent is this account's,
// so that a program run as root with a person's home makes nothing there;
// whether it is then this account's own.
bool MakeOwnFolder(const fs::path& folder, bool alone) {
  if (OwnFolder(folder.parent_path(), false)) mkdir(folder.c_str(), 0700);
  return OwnFolder(folder, alone);
}

// Without a runtime folder, a folder of the account's own in its cache folder
// ($XDG_CACHE_HOME, else ~/.cache), closed to every other account: in the
// shared temporary folder another account could make the lock file first,
// and with it let two copies run or keep the program from starting. "" where
// there is none to be had (a home this account may not write).
std::string PrivateFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  fs::path folder = cache && cache[0] == '/' ? cache : detail::HomeFolder() + "/.cache";
  if (!MakeOwnFolder(folder, false) || !MakeOwnFolder(folder / "zep", true)) return "";
  return (folder / "zep").string();
}

// With no folder of its own, the shared temporary folder, the account's number
// in the name: another account's file there is refused, never used.
std::string LockFolderAndName(const std::string& programName) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + LockName(programName) + ".lock";
  std::string folder = PrivateFolder();
  if (!folder.empty()) return folder + "/" + LockName(programName) + ".lock";
  std::error_code ec;
  fs::path temporary = fs::temp_directory_path(ec);
  if (ec) temporary = "/tmp";
  return (temporary / (LockName(programName) + "-" + std::to_string(geteuid()) + ".lock")).string();
}

}  // namespace

InstanceLock::InstanceLock(const std::string& programName)
    : lock_(LockPath(programName), FileLock::Mode::Exclusive, 0600, nullptr,
            FileLock::Usable::ThisAccountOnly) {}

std::string InstanceLock::LockPath(const std::string& programName) {
  return LockFolderAndName(programName);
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
