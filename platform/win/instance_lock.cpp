#include "platform/win/instance_lock.h"

#include <sys/stat.h>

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

// Without a runtime folder, a folder of the account's own in its cache folder
// ($XDG_CACHE_HOME, else ~/.cache), made closed to every other account: in
// the shared temporary folder another account could make the lock file
// first, and with it let two copies run or keep the program from starting.
std::string PrivateFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  std::filesystem::path folder = cache && cache[0] == '/' ? cache : detail::HomeFolder() + "/.cache";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  folder /= "zep";
  mkdir(folder.c_str(), 0700);
  return folder;
}

std::string LockFolderAndName(const std::string& programName) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/" + LockName(programName) + ".lock";
  return PrivateFolder() + "/" + LockName(programName) + ".lock";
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
