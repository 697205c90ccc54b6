#pragma once
// A thin owner of one SQLite connection and its prepared statements: every value goes in
// through a bound parameter, every failure comes back as a value with SQLite's own words.

#include <sqlite3.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

struct SqliteFailure {
  int code;  // SQLite's primary result code, e.g. SQLITE_CORRUPT
  std::string message;
};

template <typename T>
using SqliteResult = std::expected<T, SqliteFailure>;

class SqliteStatement {
 public:
  // Parameters are numbered from 1, as in "?1".
  SqliteStatement& bind(int index, std::int64_t value);
  SqliteStatement& bind(int index, std::string_view text);
  SqliteStatement& bind(int index, std::optional<std::int64_t> value);

  // True while a row is there to read; false once the statement is done.
  SqliteResult<bool> step();
  // Runs the statement to its end.
  SqliteResult<void> run();

  // Columns are numbered from 0.
  std::int64_t integer(int column) const;
  std::optional<std::int64_t> optionalInteger(int column) const;
  std::string text(int column) const;

 private:
  friend class SqliteDatabase;
  SqliteStatement(sqlite3* database, sqlite3_stmt* statement) : database_(database), statement_(statement) {}

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  sqlite3* database_;
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
  int bindFailure_ = SQLITE_OK;  // the first bind that failed, reported by step
};

class SqliteDatabase {
 public:
  // Opens (and creates when missing) the database file in serialized mode.
  static SqliteResult<SqliteDatabase> open(const std::filesystem::path& file);

  SqliteResult<SqliteStatement> prepare(std::string_view sql) const;
  // Runs statements that take no parameters, such as the schema.
  SqliteResult<void> execute(const char* sql) const;
  // The rowid of the last row this connection inserted.
  std::int64_t lastInsertedRow() const { return sqlite3_last_insert_rowid(database_.get()); }
  // The rows the last insert, update or delete changed.
  std::int64_t changes() const { return sqlite3_changes64(database_.get()); }

 private:
  struct Close {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  };
  explicit SqliteDatabase(sqlite3* database) : database_(database) {}
  std::unique_ptr<sqlite3, Close> database_;
};

// The failure of the connection's last call.
SqliteFailure sqliteFailure(sqlite3* database, int code);

}  // namespace qm73
