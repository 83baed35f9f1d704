/*
 * Builds, as root, a lone file with known content, owner and bits in a folder of its own, and
 * renders what it finds there as one string, so a test can compare State() with AsMade() after
 * running suite code. FolderOfItsOwn and its in-place variant build the folder a suite member
 * could put in a suite folder's place, holding a link to such a target.
 */
#include "platform/testsupport/outside_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/file_bytes.h"

namespace testsupport {

OutsideTarget::OutsideTarget(std::string name) : OutsideTarget(std::move(name), 0, 0666, 0755) {}

OutsideTarget::OutsideTarget(std::string name, uid_t owner, mode_t mode, mode_t folderMode)
    : name_(std::move(name)), owner_(owner), mode_(mode) {
  // The content is written before any chmod or chown, so a private mode such as 0600 is set on a
  // file that already exists. A failure of any of the four calls throws.
  WriteBytes(Path(), "intacto");
  if (chmod(Folder().c_str(), folderMode) != 0 || chmod(Path().c_str(), mode) != 0 ||
      chown(Folder().c_str(), owner, owner) != 0 || chown(Path().c_str(), owner, owner) != 0)
    throw std::runtime_error("the outside target could not be made");
}

std::string OutsideTarget::State() const {
  struct stat info {};
  std::string entries;
  std::set<std::string> names;
  // The set sorts the names, so the listing does not depend on the order in which the directory
  // yields them.
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) names.insert(entry.path().filename());
  for (const std::string& name : names) entries += " " + name;
  // lstat does not follow a link, so a link put in the file's place reports its own owner and bits
  // rather than those of what it points to.
  if (lstat(Path().c_str(), &info) != 0) return "missing;" + entries;
  char mode[8];
  // The mask drops the file-type bits, so a regular file with bits 0644 shows "0644".
  std::snprintf(mode, sizeof mode, "%04o", info.st_mode & 07777u);
  return ReadBytes(Path()) + "; " + std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " + mode +
         " " + std::to_string(info.st_nlink) + " name(s);" + entries;
}

void FolderOfItsOwn(const std::string& from, const std::string& at, const std::string& link,
                    const std::string& target, bool linksBack) {
  namespace fs = std::filesystem;
  fs::create_directory(at);
  for (const auto& entry : fs::directory_iterator(from)) {
    fs::path name = entry.path().filename();
    if (name == link) continue;
    if (linksBack) fs::create_symlink(entry.path(), at / name);
    else fs::copy(entry.path(), at / name, fs::copy_options::recursive);
  }
  if (!linksBack) ShareWithGroup(at, SharingGroup{}.group);
  fs::permissions(at, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                          fs::perms::others_exec);
  fs::create_directory_symlink(target, fs::path(at) / link);
}

void FolderOfItsOwnInPlace(const std::string& folder, const std::string& link, const std::string& target,
                           bool linksBack) {
  // Trailing slashes are trimmed so that "suite/" moves aside to "suite.real" and not to
  // "suite/.real"; a lone "/" is kept.
  std::string place = folder;
  while (place.size() > 1 && place.back() == '/') place.pop_back();
  std::filesystem::rename(place, place + ".real");
  FolderOfItsOwn(place + ".real", place, link, target, linksBack);
}

std::string OutsideTarget::AsMade() const {
  char mode[8];
  std::snprintf(mode, sizeof mode, "%04o", mode_ & 07777u);
  // With the defaults this is "intacto; 0:0 0666 1 name(s); blanco", the same string State() gives
  // for the untouched file alone in its folder.
  return "intacto; " + std::to_string(owner_) + ":" + std::to_string(owner_) + " " + mode + " 1 name(s); " + name_;
}

}  // namespace testsupport
