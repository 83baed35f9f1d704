#pragma once
// Where a path's last name stands, reached without a link another account
// planted on the way.
#include <sys/stat.h>

#include <string>

namespace vb {

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  int Release();

 private:
  int fd_ = -1;
};

// The folder that holds a path's last name, open, and that name in it. Every
// folder on the way is opened from the one before it (from the root, or the
// current folder for a relative path), so that what is done at the name
// (written, removed, renamed) is done in the folder the walk reached, not in
// whatever a rename puts at the path meanwhile.
struct Place {
  Descriptor folder;
  std::string name;
  // The path the walk followed to the name, links resolved; for messages.
  std::string shown;
  // Why a link or a file in the way was refused, for the person; "" otherwise.
  std::string refusal;

  // Gives back `error`, with the refusal handed on in `refusal` ("" when
  // there is none): how each function that reaches a path for its caller
  // tells why it was refused.
  int HandOn(int error, std::string& refusal) const;
};

// Whether the last name is itself followed when it is a symbolic link (to
// read a file, to reach a folder) or is the name acted on (to write, remove
// or rename: a link there is refused or replaced, never written through).
enum class LastName { Follow, AsIs };

// Finds the place of `path`: 0, or the errno. A symbolic link on the way is
// followed only when this account or root made it (LinkMayBeFollowed):
// another account's link would send what this one writes or removes, root's
// run included, anywhere it names, and the folder it stands in says nothing
// of who may have put it there, since any account of a shared suite can move
// a folder aside and put one of its own in its place. A link refused is
// EPERM, told in `place.refusal` with what the administrator can put in its
// place.
int Locate(const std::string& path, Place& place, LastName last = LastName::AsIs);

// Whether the symbolic link `link` (as lstat gives it) may be followed.
bool LinkMayBeFollowed(const struct stat& link);

// The target of the symbolic link at the name of `place`, read as the walk
// reads a link it follows: looked at and read through one descriptor, so that
// what is read is the link whose owner was asked. 0; EINVAL where the name is
// no symbolic link (as readlink(2) gives it); EPERM, told in `place.refusal`,
// for a link that may not be followed.
int ReadLinkAt(Place& place, std::string& target);

// Whether open(2)'s `flags` open a file to write.
bool OpensToWrite(int flags);

// Opens the name of `place` with open(2)'s `flags`, never through a symbolic
// link at the name and never waiting: a pipe, a socket or a device there
// (which would keep the program waiting, or feed it for ever) is EPERM, told
// in `place.refusal`; a folder is opened for the caller to tell. Opened to
// write, it must be a plain file with one name (a file with another name may
// have it outside the suite), and O_TRUNC empties the file only once it
// passed. `made` tells whether this call made the file (O_CREAT). Gives the
// descriptor, or -1 with errno set.
int OpenIn(Place& place, int flags, bool* made = nullptr);

// The plain file `path` open to read, its last name followed by the walk's
// rule, as OpenIn opens it: 0, or the errno; what stands there instead (a
// link another account made, a pipe, a socket, a device: EPERM; a folder:
// EISDIR) is told in `refusal`.
int OpenToRead(const std::string& path, Descriptor& file, std::string& refusal);

// Why what stands at the name of `place` is not the plain file the program
// looks for, for a person: a symbolic link, a folder, a pipe, a socket or a
// device; "" for a plain file, or nothing there.
std::string WhatStandsAt(const Place& place);

// What stands at a name in place of what the program looked for, for a
// person: a folder where a file should be, a file where a folder should be.
std::string FolderInPlaceRefusal(const std::string& shown);
std::string FileInPlaceRefusal(const std::string& shown);

// Makes a new file in the open folder `folder`, alone (O_EXCL) and never
// through a link, named `prefix`, then the process and a random number, then
// ".tmp": a name no other file of this or another program takes. Open for
// writing, with `mode` less the umask. Gives the descriptor, its name in
// `name`, or -1 with errno set. The files so named with `prefix` that a run
// killed before it removed them left in the folder go first: those of this
// account, plain and of one name, whose process is gone; another account's,
// or one a live process may still be writing, stays.
int MakeNewFile(int folder, const std::string& prefix, mode_t mode, std::string& name);

// The folder `path` names, open for reading its entries or flushing it
// (O_RDONLY), its last name followed by the same rule as the folders on the
// way: 0, or the errno (EPERM told in `refusal`).
int OpenFolder(const std::string& path, Descriptor& folder, std::string& refusal);

// Removes the file (not a folder) of `path` at its place: 0, or the errno
// (EPERM told in `refusal`).
int RemoveFile(const std::string& path, std::string& refusal);

// Flushes the open folder `folder` to the medium, so that a name renamed into
// it stays after a power cut: 0, or the errno. A file system that does not
// flush folders counts as flushed.
int SyncFolder(int folder);

}  // namespace vb
