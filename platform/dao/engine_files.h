#pragma once
// The files SQLite makes beside a database.

namespace dao {

// Has every journal SQLite makes beside a database (its rollback journal, and
// the -wal and -shm files of the write-ahead log) take the database's group,
// and, made by root, its owner, as SQLite itself already gives it the
// database's permission bits: a program killed inside a transaction leaves its
// journal for the next program that opens the database to roll back, whatever
// the account, the umask or the folder's setgid bit. Done once, before the
// first database is opened, through the unix file system layer's replaceable
// open call.
void GiveJournalsTheDatabasesGroup();

}  // namespace dao
