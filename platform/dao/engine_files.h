#pragma once
// The files SQLite opens, makes and removes for a database.
#include <string>

namespace dao {

// Has SQLite reach every file of a database (the database, its rollback
// journal, the -wal and -shm files of the write-ahead log) at its place
// (vb::Locate): no link another account made is followed on the way, so that
// nothing SQLite writes, makes or removes, root's run included, lies outside
// the database's folder; a journal at a link, or with more than one name, is
// refused, and no file is waited on: a pipe, a socket or a device at a
// file's name is refused at once. A journal made in the
// database's folder takes the ownership of the suite's files
// (vb::SuiteOwnership) and, outside a suite, that of the database itself, in
// place of what SQLite gives it from whatever stands at the database's name:
// a program killed inside a transaction leaves its journal for the next
// program that opens the database to roll back, whatever the account, the
// umask or the folder's setgid bit. Done once, before the first database is
// opened, through the unix file system layer's replaceable system calls.
void ReachFilesAtTheirPlace();

// Why SQLite's latest file call (an open, a removal, a link read) was refused
// (a planted link, a journal of several names), for the person, and
// forgotten; "" when it was not. Each file call forgets the refusal of the one
// before: a refusal SQLite got past is never told for a later error.
std::string TakeFileRefusal();

// What stands at the database's name `path` instead of a plain file (a pipe,
// a socket, a device, a folder), for the person; "" for a plain file, or
// nothing there.
std::string NotADatabaseFile(const std::string& path);

}  // namespace dao
