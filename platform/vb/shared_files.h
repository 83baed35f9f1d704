#pragma once
// What the programs make in a suite that several accounts share.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/vb/places.h"

namespace vb {

// The suite the program works in, told once the program knows it. What the
// runtime makes in the database's folder or in `folders`, or in a folder below
// them (files, and folders), is made for every account that may use the suite,
// whatever the umask and whether or not the folder has the setgid bit: it gets
// the suite's group and the permission bits the suite gives its owner and its
// group (a folder, also the search bit where they give reading), none for any
// other account, and, made by root, the suite's owner (SuiteOwnership).
// Until then, and outside those folders, what is made keeps what the system
// gives it. An empty `database` forgets the suite.
void ShareSuite(const std::string& database, const std::vector<std::string>& folders = {});

// The owner, group and permission bits the files beside the database `name`
// in the open folder `folder` get, in `model`: those of the database when it
// is a plain file of one name whose owner owns the folder too, else those of
// the folder (its bits without the search bits). Any account of the group may
// put its own file at the database's name; none can make one that the
// folder's owner owns. False when the folder cannot be looked at.
bool SuiteOwnership(int folder, const std::string& name, struct stat& model);

// Whether the open folder `folder` is one of the suite's folders or lies below
// one, as the system reaches it (by device and inode, not by name).
bool InSuite(int folder);

// Gives what this run made, open as `fd` in the open folder `folder`, what
// the suite's files get (ShareSuite): nothing when the folder lies outside the
// suite, or when `fd` is not this account's own, or is a file with more than
// one name (its other name may lie outside the suite). The group is given
// first; the bits are widened only once it is, and otherwise give the file's
// group no more than every other account.
void ShareMade(int folder, int fd);

// Opens `path` with open(2)'s `flags` at its place (Locate): to read, a link
// at the name is followed by the walk's rule; to write, never (OpenIn). A file
// it makes in the suite is made for the suite's accounts (ShareMade). A file
// of another account in the suite that this account may not write, asked for
// with O_TRUNC (to be written anew), is replaced by a new one where the folder
// lets this account remove it: the contents go either way. Gives the
// descriptor, or -1 with errno set; a link or a file refused is EPERM, told in
// `refusal`.
int OpenShared(const std::string& path, int flags, std::string& refusal);

// Makes the folder `path` (mkdir, 0777 less the umask) at its place, made for
// the suite's accounts in the suite: 0, or the errno (EPERM told in
// `refusal`).
int MakeFolder(const std::string& path, std::string& refusal);

// The folder `path` open, made where missing together with the folders above
// it that are missing: 0, or the errno (EPERM told in `refusal`). In the
// suite, an empty folder of another account in which this account may not
// write (one an earlier installation made) is made anew in its place where
// the folder above lets this account remove it; one that cannot be is told in
// `refusal`, with its owner and what the administrator must do.
int EnsureFolder(const std::string& path, Descriptor& folder, std::string& refusal);

// Gives the file `fd` (at `path`) the group and, for root, the owner of
// `model`, then the permission bits `mode` (GiveOwnershipAndBits). A group
// that cannot be given (this account is not in it) while `mode` gives the
// group what it gives no other account is noted for UnsharedFilesNotice: the
// file still works for this account, so nothing fails.
void ShareLike(int fd, const std::string& path, const struct stat& model, mode_t mode);
// The same without the note: whether the file now has that group (and, for
// root, that owner). The bits are given once the group is, and otherwise give
// the file's group no more than every other account (WithoutGroup).
bool GiveOwnershipAndBits(int fd, const struct stat& model, mode_t mode);
// Only the group and, for root, the owner: whether the file now has them;
// false too when the file cannot be looked at.
bool GiveOwnership(int fd, const struct stat& model);

// The permission bits `mode` with the group given no more than every other
// account: what a file gets whose group could not be given.
mode_t WithoutGroup(mode_t mode);

// The files noted since the last call and what to do, in Spanish, for the
// program to show; "" when there are none. The notes are cleared.
std::string UnsharedFilesNotice();

// The names the system's lists give an account and a group; the number when it
// has none.
std::string AccountName(uid_t uid);
std::string GroupName(gid_t gid);

}  // namespace vb
