/*
 * Turns SQLite failures into the engine's numbered errors, and wraps prepared statements and
 * one-shot execution so that every failing call goes through that one translation.
 * RaiseSqliteError is the entry point. It first hands over any file refusal recorded by the
 * engine's file calls, then picks a path by SQLite's primary result code, and passes constraint,
 * cannot-write and message-text cases to their own helpers. Those helpers read sqlite3_errmsg, so
 * they must run before anything else uses the connection. Every path ends in a raise and never
 * returns.
 */
#include "platform/dao/sqlite_util.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "platform/dao/catalogue.h"
#include "platform/dao/engine_files.h"
#include "platform/dao/errors.h"
#include "platform/vb/file_system.h"
#include "platform/vb/shared_files.h"

namespace dao {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string After(std::string_view text, std::string_view prefix) {
  return std::string(text.substr(prefix.size()));
}

// "jet3163:TABLE.column" or "jet:3464:detail", as the layer's CHECK names and SQL
// functions report them.
bool ParseLayerError(std::string_view message, int& number, std::string& detail) {
  std::size_t at = message.find("jet");
  if (at == std::string_view::npos) return false;
  std::string_view rest = message.substr(at + 3);
  if (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
  if (ec != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != ':')
    return false;
  detail = std::string(end + 1, rest.data() + rest.size());
  return true;
}

// Splits at the first dot: "Users.Name" gives "Users". A name without a dot is returned whole,
// here and by ColumnOf.
std::string TableOf(const std::string& qualified) {
  auto dot = qualified.find('.');
  return dot == std::string::npos ? qualified : qualified.substr(0, dot);
}

std::string ColumnOf(const std::string& qualified) {
  auto dot = qualified.find('.');
  return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

[[noreturn]] void RaiseConstraint(sqlite3* db, int extended, const Catalogue* catalogue) {
  std::string_view message = sqlite3_errmsg(db);
  int number = 0;
  std::string detail;
  // A number set by the layer's own CHECK or function wins over SQLite's generic constraint kind.
  if (ParseLayerError(message, number, detail)) RaiseEngineError(number, detail);
  if (extended == SQLITE_CONSTRAINT_PRIMARYKEY || extended == SQLITE_CONSTRAINT_UNIQUE) {
    std::string columns = After(message, "UNIQUE constraint failed: ");
    // Several key columns read "T.a, T.b", and the first dot still yields "T".
    RaiseEngineError(kErrDuplicateKey, TableOf(columns));
  }
  if (extended == SQLITE_CONSTRAINT_NOTNULL) {
    std::string qualified = After(message, "NOT NULL constraint failed: ");
    std::string column = ColumnOf(qualified);
    const TableSchema* schema = catalogue ? catalogue->Find(TableOf(qualified)) : nullptr;
    // With no catalogue or an unknown table, a NOT NULL failure is treated as a key column (3058,
    // column only). A known non-key column gives 3314 with "table.column".
    if (schema == nullptr || schema->IsKeyColumn(column)) RaiseEngineError(kErrNullInKey, column);
    RaiseEngineError(kErrRequired, qualified);
  }
  RaiseEngineError(kErrReserved, std::string(message));
}

[[noreturn]] void RaiseError(sqlite3* db, std::string_view statement) {
  std::string_view message = sqlite3_errmsg(db);
  int number = 0;
  std::string detail;
  if (ParseLayerError(message, number, detail)) RaiseEngineError(number, detail);
  // Tests run in this order, and the first prefix that matches decides. An unknown column is
  // reported as too few parameters, and the Jet text is quoted only for syntax errors.
  if (StartsWith(message, "no such table: ")) RaiseEngineError(kErrTableNotFound, After(message, "no such table: "));
  if (StartsWith(message, "no such column: "))
    RaiseEngineError(kErrTooFewParameters, After(message, "no such column: "));
  if (StartsWith(message, "no such function: "))
    RaiseEngineError(kErrUndefinedFunction, After(message, "no such function: "));
  if (StartsWith(message, "table ") && message.find("already exists") != std::string_view::npos)
    RaiseEngineError(kErrTableExists, std::string(message.substr(6, message.find(' ', 6) - 6)));
  if (StartsWith(message, "no such index: ")) RaiseEngineError(kErrItemNotFound, After(message, "no such index: "));
  if (StartsWith(message, "index ") && message.find("already exists") != std::string_view::npos)
    RaiseEngineError(kErrIndexExists);
  if (message.find("values were supplied") != std::string_view::npos ||
      message.find("values for") != std::string_view::npos)
    RaiseEngineError(kErrValueCountMismatch);
  if (message.find("syntax error") != std::string_view::npos ||
      message.find("incomplete input") != std::string_view::npos)
    RaiseEngineError(kErrSyntaxInExpression, std::string(statement));
  RaiseEngineError(kErrReserved, std::string(message));
}

// A journal left beside the database by a program that ended inside a
// transaction, which this account may not open to roll it back.
bool JournalRefused(const std::string& journal, struct stat& info) {
  // lstat keeps a planted link from being followed. An empty journal holds nothing to roll back.
  // AT_EACCESS checks the effective ids, the ones the open would use.
  return lstat(journal.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
         faccessat(AT_FDCWD, journal.c_str(), R_OK | W_OK, AT_EACCESS) != 0;
}

std::string JournalRefusalText(const std::string& database, const std::string& journal, uid_t owner) {
  std::string account = vb::AccountName(owner);
  return "Permiso denegado: esta cuenta no puede abrir el archivo '" + journal + "' de la cuenta " + account +
         ", con el que se deshace una grabación que quedó interrumpida en la base de datos '" + database +
         "'. Abra el programa con la cuenta " + account +
         ", que la deshará, o pida al administrador que dé a ese archivo el grupo y los permisos de la base "
         "de datos. No lo elimine: la base de datos quedaría dañada.";
}

// A database SQLite may not write, or beside which it cannot open a file it
// needs (its journal, on a medium turned read-only), is read-only while it is
// there, and one replaced by another file under the open connection is told
// so, not as a lack of rights; one deleted or moved away is missing, and one the way to which the
// system now refuses this account is refused it. A journal this account is
// refused (one another account left, or one it may not make in the
// database's folder) is a refused permission, named.
[[noreturn]] void RaiseCannotWrite(int extended, const std::string& database) {
  struct stat file {};
  // errno is read straight after stat, before any other call can change it. A database that is
  // gone is told before anything else.
  if (stat(database.c_str(), &file) != 0)
    RaiseEngineError(errno == EACCES ? kErrNoPermission : kErrFileNotFound, database);
  // The moved check comes before the file's type is looked at, because a replacement is itself a
  // regular file.
  if (extended == SQLITE_READONLY_DBMOVED)
    RaiseEngineErrorWithText(kErrReadOnly, "La base de datos '" + database + "' fue reemplazada por otra "
                                           "mientras el programa la tenía abierta, y no se grabó nada en ella. "
                                           "Cierre el programa y vuelva a abrirlo.");
  if (std::string standing = NotADatabaseFile(database); !standing.empty())
    RaiseEngineErrorWithText(kErrNoPermission, standing);
  if (!S_ISREG(file.st_mode)) RaiseEngineError(kErrFileNotFound, database);
  std::string journal = database + "-journal";
  struct stat info {};
  if (JournalRefused(journal, info))
    RaiseEngineErrorWithText(kErrNoPermission, JournalRefusalText(database, journal, info.st_uid));
  if (extended == SQLITE_READONLY_DIRECTORY) RaiseEngineError(kErrNoPermission, journal);
  RaiseEngineError(kErrReadOnly, database);
}

}  // namespace

void RaiseSqliteError(sqlite3* db, int rc, const Catalogue* catalogue, std::string_view statement) {
  // Without a handle there is no extended code or file name, so rc stands in for both.
  int extended = db ? sqlite3_extended_errcode(db) : rc;
  const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
  std::string fileName = file ? file : "";
  // A file SQLite was refused at its place (a planted link, a journal of
  // several names) is told with why.
  if (int primary = rc & 0xff; primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_IOERR)
    if (std::string refusal = TakeFileRefusal(); !refusal.empty()) RaiseEngineErrorWithText(kErrNoPermission, refusal);
  // Each case raises and never returns, so no case falls into the next.
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: RaiseEngineError(kErrLocked, fileName);
    case SQLITE_CONSTRAINT: RaiseConstraint(db, extended, catalogue);
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: RaiseCannotWrite(extended, fileName);
    case SQLITE_FULL: RaiseEngineError(kErrDiskFull);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: RaiseEngineError(kErrUnrecognisedFormat, fileName);
    case SQLITE_MISMATCH: RaiseEngineError(kErrTypeMismatch);
    case SQLITE_TOOBIG: RaiseEngineError(kErrFieldTooSmall);
    default: break;
  }
  // Without a handle there is no message to parse, so SQLite's generic text for the code is used.
  if (db == nullptr) RaiseEngineError(kErrReserved, sqlite3_errstr(rc));
  RaiseError(db, statement);
}

Statement::Statement(sqlite3* db, std::string_view sql, const Catalogue* catalogue)
    : db_(db), catalogue_(catalogue) {
  // The length is passed, so the view need not end in a null. A failed prepare quotes the
  // statement text.
  int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (rc != SQLITE_OK) RaiseSqliteError(db, rc, catalogue, sql);
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

bool Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Resets before raising so the statement can be stepped again from its start after the error is
  // handled.
  sqlite3_reset(stmt_);
  RaiseSqliteError(db_, rc, catalogue_);
}

void Statement::BindText(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` may go away after the call.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void Statement::BindInt(int index, long long value) { sqlite3_bind_int64(stmt_, index, value); }

void ExecSql(sqlite3* db, const std::string& sql, const Catalogue* catalogue) {
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  // The exec message is dropped because the translation reads sqlite3_errmsg on the handle
  // instead.
  sqlite3_free(error);
  if (rc != SQLITE_OK) RaiseSqliteError(db, rc, catalogue, sql);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
  const unsigned char* text = sqlite3_column_text(stmt, column);
  // A NULL column comes back as an empty string, the same as ''. The byte count is taken after the
  // text, so embedded zero bytes are kept.
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column));
}

}  // namespace dao
