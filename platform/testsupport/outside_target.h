#pragma once
// A file outside a shared suite, which nothing run on the suite may touch.
#include <sys/types.h>

#include <string>

#include "platform/testsupport/temp_folder.h"

namespace testsupport {

// A file (named "blanco" unless told) alone in a folder of root's that every account may search,
// root's own and readable and writable by every account, as a file an account
// of a suite's group may give a second name (the system lets an account link
// a file it may read and write). Made by root.
class OutsideTarget {
 public:
  explicit OutsideTarget(std::string name = "blanco");
  // The same, of `owner` (its own group) with the bits `mode`, alone in a
  // folder of its own with the bits `folderMode`: a private file (0600 in a
  // 0700 folder) of root's or of an account's.
  OutsideTarget(std::string name, uid_t owner, mode_t mode, mode_t folderMode);

  const std::string& Folder() const { return folder_.Path(); }
  std::string Path() const { return folder_ / name_; }
  // What it is now: its content, owner and group, permission bits, count of
  // names, and the entries of its folder; AsMade() until something touches it.
  std::string State() const;
  std::string AsMade() const;

 private:
  TempFolder folder_;
  std::string name_;
  uid_t owner_ = 0;
  mode_t mode_ = 0666;
};

}  // namespace testsupport
