#include "platform/testsupport/outside_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/testsupport/file_bytes.h"

namespace testsupport {

OutsideTarget::OutsideTarget(std::string name) : OutsideTarget(std::move(name), 0, 0666, 0755) {}

OutsideTarget::OutsideTarget(std::string name, uid_t owner, mode_t mode, mode_t folderMode)
    : name_(std::move(name)), owner_(owner), mode_(mode) {
  WriteBytes(Path(), "intacto");
  if (chmod(Folder().c_str(), folderMode) != 0 || chmod(Path().c_str(), mode) != 0 ||
      chown(Folder().c_str(), owner, owner) != 0 || chown(Path().c_str(), owner, owner) != 0)
    throw std::runtime_error("the outside target could not be made");
}

std::string OutsideTarget::State() const {
  struct stat info {};
  std::string entries;
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) names.insert(entry.path().filename());
  for (const std::string& name : names) entries += " " + name;
  if (lstat(Path().c_str(), &info) != 0) return "missing;" + entries;
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777u);
  return ReadBytes(Path()) + "; " + std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " + mode +
         " " + std::to_string(info.st_nlink) + " name(s);" + entries;
}

std::string OutsideTarget::AsMade() const {
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", mode_ & 07777u);
  return "intacto; " + std::to_string(owner_) + ":" + std::to_string(owner_) + " " + mode + " 1 name(s); " + name_;
}

}  // namespace testsupport
