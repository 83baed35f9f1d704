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

// What a member of a shared suite can put in place of any folder of it: a
// folder `at` of its own that only it may write (0755), holding what the
// folder `from` holds, copied for the office's group to read and write, or
// linked back to, but for `link`: a link of the member's own to `target`.
// Done as the member (RunInChild).
void FolderOfItsOwn(const std::string& from, const std::string& at, const std::string& link,
                    const std::string& target, bool linksBack = false);
// The same in the place of the suite's folder `folder`, moved aside to
// `folder`.real.
void FolderOfItsOwnInPlace(const std::string& folder, const std::string& link, const std::string& target,
                           bool linksBack = false);

}  // namespace testsupport
