/*
 * Wraps SQLite's C calls so that results and errors travel as values. A connection prepares a
 * statement, the caller binds parameters and steps it, and columns are read while a row is
 * current. Bind errors are held in the statement until the first step. Statements keep a plain
 * pointer to the connection for error texts, so the SqliteDatabase should outlive them.
 */
#include "journal/sqlite_database.h"

namespace qm73 {

SqliteFailure sqliteFailure(sqlite3* database, int code) {
  // There is no handle when SQLite could not allocate one, so the text then comes from the code
  // alone.
  const char* message = database ? sqlite3_errmsg(database) : sqlite3_errstr(code);
  return {code & 0xff, message ? message : sqlite3_errstr(code)};
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
  const int bound = sqlite3_bind_int64(statement_.get(), index, value);
  // Keeps the first failure: a later successful bind must not hide it.
  if (bindFailure_ == SQLITE_OK) bindFailure_ = bound;
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so a temporary such as a JSON dump may be
  // gone before the step.
  const int bound =
      sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (bindFailure_ == SQLITE_OK) bindFailure_ = bound;
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::optional<std::int64_t> value) {
  if (value) return bind(index, *value);
  const int bound = sqlite3_bind_null(statement_.get(), index);
  if (bindFailure_ == SQLITE_OK) bindFailure_ = bound;
  return *this;
}

SqliteResult<bool> SqliteStatement::step() {
  // A statement with a failed bind never runs, as the unbound parameter would count as NULL.
  if (bindFailure_ != SQLITE_OK) return std::unexpected(sqliteFailure(database_, bindFailure_));
  const int stepped = sqlite3_step(statement_.get());
  if (stepped == SQLITE_ROW) return true;
  if (stepped == SQLITE_DONE) return false;
  return std::unexpected(sqliteFailure(database_, stepped));
}

SqliteResult<void> SqliteStatement::run() {
  while (true) {
    const auto row = step();
    if (!row) return std::unexpected(row.error());
    if (!*row) return {};
  }
}

std::int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

std::optional<std::int64_t> SqliteStatement::optionalInteger(int column) const {
  // Checked first because sqlite3_column_int64 turns NULL into 0, which would look like a stored
  // zero.
  if (sqlite3_column_type(statement_.get(), column) == SQLITE_NULL) return std::nullopt;
  return integer(column);
}

std::string SqliteStatement::text(int column) const {
  // The text is fetched before its size, since the fetch may convert the value and change its byte
  // count.
  const auto* bytes = sqlite3_column_text(statement_.get(), column);
  if (!bytes) return {};
  return {reinterpret_cast<const char*>(bytes),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))};
}

SqliteResult<SqliteDatabase> SqliteDatabase::open(const std::filesystem::path& file) {
  // SQLite takes file names in UTF-8 on every platform; on Windows path::string() would
  // give the ANSI code page's, which cannot name a folder under a Chinese user name.
  const auto utf8 = file.u8string();
  const std::string name(utf8.begin(), utf8.end());
  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(name.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  SqliteDatabase owner(database);  // closes a handle that failed to open, too
  // The message is copied before `owner` closes the handle on return.
  if (opened != SQLITE_OK) return std::unexpected(sqliteFailure(database, opened));
  return owner;
}

SqliteResult<SqliteStatement> SqliteDatabase::prepare(std::string_view sql) const {
  sqlite3_stmt* statement = nullptr;
  // Compiles only the first statement in the text; a script such as the schema needs execute.
  const int prepared =
      sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
  if (prepared != SQLITE_OK) return std::unexpected(sqliteFailure(database_.get(), prepared));
  return SqliteStatement(database_.get(), statement);
}

SqliteResult<void> SqliteDatabase::execute(const char* sql) const {
  const int executed = sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr);
  if (executed != SQLITE_OK) return std::unexpected(sqliteFailure(database_.get(), executed));
  return {};
}

}  // namespace qm73
