#include "platform/testsupport/outside_target.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/testsupport/file_bytes.h"

namespace testsupport {

OutsideTarget::OutsideTarget(std::string name) : name_(std::move(name)) {
  WriteBytes(Path(), "intacto");
  if (chmod(Folder().c_str(), 0755) != 0 || chmod(Path().c_str(), 0666) != 0)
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

std::string OutsideTarget::AsMade() const { return "intacto; 0:0 0666 1 name(s); " + name_; }

}  // namespace testsupport
