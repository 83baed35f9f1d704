#pragma once
// What the programs make in a suite that several accounts share.
#include <sys/stat.h>

#include <string>
#include <vector>

namespace vb {

// The suite the program works in, told once the program knows it. What the
// runtime makes in the database's folder or in `folders`, or in a folder below
// them (files, and folders), is made for every account that may use the suite,
// whatever the umask and whether or not the folder has the setgid bit: it gets
// the group and the permission bits of the database (a folder, also the search
// bit where they give reading) and, made by root, its owner, as the lock files
// beside the database do. Until then, and outside those folders, what is made
// keeps what the system gives it. An empty `database` forgets the suite.
void ShareSuite(const std::string& database, const std::vector<std::string>& folders = {});

// Gives the file or folder open as `fd` at `path`, which this account has just
// made or rewritten, what the suite's files get (ShareSuite); nothing when it
// lies outside the suite or belongs to another account, nor through a
// symbolic link at `path`. What cannot be given is not noted (GiveOwnership).
void ShareMade(int fd, const std::string& path);
// The same for a file or folder named by its path alone (a folder just made).
void ShareMade(const std::string& path);

// Whether `path` names the file open as `fd` itself, not a symbolic link to
// it: a link another account planted in the suite must not hand the file it
// points to, wherever that lies, to the suite's group.
bool NamesItself(int fd, const std::string& path);

// Opens `path` with open(2)'s `flags`, through ShareMade when they may make
// the file (O_CREAT). A file of another account in the suite that this account may
// not write, asked for with O_TRUNC (to be written anew), is replaced by a new
// one where the folder lets this account remove it: the contents go either way.
// Answers the descriptor, or -1 with errno set.
int OpenShared(const std::string& path, int flags);

// Gives the file `fd` (at `path`) the group and, for root, the owner of `model`.
// One that cannot be given (this account is not in the group) while the file's
// permissions give the group what they give no other account is noted for
// UnsharedFilesNotice: the file still works for this account, so nothing fails.
void ShareLike(int fd, const std::string& path, const struct stat& model);
// The same without the note, for files made while the program works, after
// its notice was shown: false when the group (or the owner) could not be given
// while the file's permissions give it what they give no other account.
bool GiveOwnership(int fd, const struct stat& model);

// The files noted since the last call and what to do, in Spanish, for the
// program to show; "" when there are none. The notes are cleared.
std::string UnsharedFilesNotice();

// The names the system's lists give an account and a group; the number when it
// has none.
std::string AccountName(uid_t uid);
std::string GroupName(gid_t gid);

}  // namespace vb
