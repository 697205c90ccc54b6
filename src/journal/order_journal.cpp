/*
 * Stores issued orders in a SQLite file and reads them back, preparing a fresh statement for each
 * call and turning each SQLite failure into an operator's message. Opening makes the file private,
 * sets the connection up and creates the schema; a damaged file is renamed and replaced by a new
 * one. The highest id is read at opening and carried along, also into a journal started afresh, so
 * that new ids stay above it. Each write ends by noting the file's size, which fileLost() later
 * compares with the size on disk.
 */
#include "journal/order_journal.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "bridge/json.h"

namespace qm73 {
namespace {

// Version 1 of the schema; user_version says which one a file holds.
constexpr const char* kSchema = R"sql(
  CREATE TABLE IF NOT EXISTS orders (
    id INTEGER PRIMARY KEY,
    issued_at INTEGER NOT NULL,
    day TEXT NOT NULL,
    time TEXT NOT NULL,
    lotto_type TEXT NOT NULL,
    package_method TEXT NOT NULL,
    multiperiod INTEGER NOT NULL,
    subtype INTEGER,
    multiplier INTEGER,
    is_system INTEGER NOT NULL,
    lines TEXT NOT NULL,
    payloads TEXT NOT NULL,
    bets INTEGER NOT NULL,
    price INTEGER NOT NULL,
    print_count INTEGER NOT NULL DEFAULT 0
  );
  CREATE INDEX IF NOT EXISTS orders_by_day ON orders (day, issued_at);
  PRAGMA user_version = 1;
)sql";

// The local date and time of a moment given in milliseconds as ?1.
constexpr const char* kLocalDay = "date(?1 / 1000, 'unixepoch', 'localtime')";
// Both expressions read ?1 as integer milliseconds, so the division drops the fraction:
// 1700000000123 becomes 1700000000 seconds. A statement using them must keep ?1 for the moment.
constexpr const char* kLocalTime = "time(?1 / 1000, 'unixepoch', 'localtime')";

std::int64_t millisecondsOf(JournalClock::time_point moment) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

// A path in the UTF-8 of the log and the toasts, whatever the platform's own encoding.
std::string pathText(const std::filesystem::path& path) {
  // u8string() yields char8_t units, which are copied one by one into the plain string.
  const auto utf8 = path.u8string();
  return {utf8.begin(), utf8.end()};
}

// The path with a suffix added to its file name.
std::filesystem::path withSuffix(std::filesystem::path path, const std::string& suffix) {
  // Appends to the name without a separator, as "journal.sqlite3" and "-wal" give
  // "journal.sqlite3-wal"; the / operator would make a new path component.
  path += suffix;
  return path;
}

std::string failed(const std::string& what, const SqliteFailure& failure) { return what + "：" + failure.message; }

// Only these two codes make open() replace the file. Others, such as a locked or unreadable file,
// are reported and the file stays where it is.
bool isDamage(const SqliteFailure& failure) { return failure.code == SQLITE_CORRUPT || failure.code == SQLITE_NOTADB; }

// The file exists before SQLite opens it, readable by the user alone; SQLite gives its WAL
// the same permissions.
SqliteResult<void> makePrivateFile(const std::filesystem::path& file) {
  std::error_code error;
  // Append mode never truncates, so a file that turns up between the check and this line keeps its
  // content. A creation that fails shows in the next step, which finds no file to set permissions
  // on.
  if (!std::filesystem::exists(file, error)) std::ofstream{file, std::ios::app};
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
  if (error)
    return std::unexpected(SqliteFailure{SQLITE_CANTOPEN, "無法開啟 " + pathText(file) + "：" + error.message()});
  return {};
}

// WAL keeps readers off a writer's way; FULL makes each order survive a power cut once
// its pages show.
SqliteResult<SqliteDatabase> openJournalFile(const std::filesystem::path& file) {
  if (auto made = makePrivateFile(file); !made) return std::unexpected(made.error());
  auto database = SqliteDatabase::open(file);
  if (!database) return database;
  // The busy timeout comes first, so that the statements after it wait up to two seconds for a
  // lock. The schema uses IF NOT EXISTS and leaves existing orders alone. SQLite reads a file
  // lazily, so damage may show only here; the failure keeps its code for isDamage().
  for (const char* sql :
       {"PRAGMA busy_timeout = 2000", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kSchema}) {
    if (auto done = database->execute(sql); !done) return std::unexpected(done.error());
  }
  return database;
}

// Moves the file and its WAL aside; a part that is not there is skipped.
std::expected<std::filesystem::path, std::string> moveAside(const std::filesystem::path& file,
                                                            JournalClock::time_point now) {
  const auto aside = damagedJournalName(file, now);
  // SQLite finds a WAL by the database's name plus "-wal", so the suffix goes after the new name
  // and the set still belongs together, as in "journal.sqlite3.damaged-1700000000123-wal". A WAL
  // left under the old name would be taken for the new database's.
  for (const char* part : {"", "-wal", "-shm"}) {
    std::error_code error;
    const auto from = withSuffix(file, part);
    if (!std::filesystem::exists(from, error)) continue;
    std::filesystem::rename(from, withSuffix(aside, part), error);
    if (error) return std::unexpected("無法移開損壞的今日紀錄 " + pathText(from) + "：" + error.message());
  }
  return aside;
}

SqliteResult<JournalOrderId> highestOrderId(const SqliteDatabase& database) {
  // max() over an empty table is NULL, made 0 here, so the first order gets id 1.
  auto select = database.prepare("SELECT ifnull(max(id), 0) FROM orders");
  if (!select) return std::unexpected(select.error());
  // Only failure needs checking, since an aggregate without GROUP BY gives one row even for an
  // empty table.
  if (const auto row = select->step(); !row) return std::unexpected(row.error());
  return select->integer(0);
}

// One object per draw, such as {"numbers":[1,2],"zone2":[3]}. zone2 is left out when the draw has
// none, so that drawsFrom() can tell no second zone from an empty one. These keys are the stored
// format: renaming one makes existing orders unreadable.
Json linesJson(const std::vector<Draw>& draws) {
  Json lines = Json::array();
  for (const auto& draw : draws) {
    Json line = {{"numbers", draw.numbers}};
    if (draw.zone2Numbers) line["zone2"] = *draw.zone2Numbers;
    lines.push_back(std::move(line));
  }
  return lines;
}

// Reverses linesJson(). A missing "numbers" or a value of the wrong type throws a Json exception,
// which find() turns into a failure.
std::vector<Draw> drawsFrom(const Json& lines) {
  std::vector<Draw> draws;
  draws.reserve(lines.size());
  for (const auto& line : lines) {
    // The third member is not part of the stored form, so it comes back empty.
    Draw draw{line.at("numbers").get<std::vector<int>>(), std::nullopt, std::nullopt};
    if (line.contains("zone2")) draw.zone2Numbers = line.at("zone2").get<std::vector<int>>();
    draws.push_back(std::move(draw));
  }
  return draws;
}

std::optional<std::int64_t> optionalWide(std::optional<int> value) {
  if (!value) return std::nullopt;
  return *value;
}

// The cast loses nothing for values written by record(), which come from an int.
std::optional<int> optionalNarrow(std::optional<std::int64_t> value) {
  if (!value) return std::nullopt;
  return static_cast<int>(*value);
}

}  // namespace

std::filesystem::path damagedJournalName(const std::filesystem::path& file, JournalClock::time_point when) {
  return withSuffix(file, ".damaged-" + std::to_string(millisecondsOf(when)));
}

std::expected<OrderJournal, std::string> OrderJournal::open(const std::filesystem::path& file, const Log& log) {
  auto database = openJournalFile(file);
  std::optional<std::filesystem::path> movedAside;
  // Tried once only: if the new file cannot be opened either, the failure below is returned.
  if (!database && isDamage(database.error())) {
    const auto aside = moveAside(file, JournalClock::now());
    if (!aside) return std::unexpected(aside.error());
    // Has to precede the second opening, which overwrites the error quoted here.
    log("今日紀錄 " + pathText(file) + " 已損壞（" + database.error().message + "），已移至 " + pathText(*aside) +
        "，另建新檔");
    movedAside = *aside;
    database = openJournalFile(file);
  }
  if (!database) return std::unexpected(failed("無法開啟今日紀錄 " + pathText(file), database.error()));
  const auto highestId = highestOrderId(*database);
  if (!highestId) return std::unexpected(failed("無法開啟今日紀錄 " + pathText(file), highestId.error()));
  return OrderJournal(std::move(*database), file, *highestId, std::move(movedAside));
}

std::expected<OrderJournal, std::string> OrderJournal::startAfresh(OrderJournal lost, const Log& log) {
  // The path and id are copied out before lost is moved from.
  const auto file = lost.file_;
  const auto highestId = lost.highestId_;
  {
    // Closed first: Windows moves no file that is open.
    const OrderJournal closing = std::move(lost);
  }
  // Parts that no longer exist are skipped, so this also works when the file was deleted outright.
  const auto aside = moveAside(file, JournalClock::now());
  if (!aside) return std::unexpected(aside.error());
  log("今日紀錄 " + pathText(file) + " 剩下的部分已移至 " + pathText(*aside) + "，另建新檔");
  auto journal = open(file, log);
  // The new table is empty and would start again at 1. If the lost journal had reached 41, the
  // larger value is kept and the next order gets 42.
  if (journal) journal->highestId_ = std::max(journal->highestId_, highestId);
  return journal;
}

OrderJournal::OrderJournal(SqliteDatabase database, std::filesystem::path file, JournalOrderId highestId,
                           std::optional<std::filesystem::path> movedAside)
    : database_(std::move(database)),
      file_(std::move(file)),
      highestId_(highestId),
      movedAside_(std::move(movedAside)) {
  // Gives fileLost() a size to compare with before this journal's first write; from 0, no
  // shortening could be noticed.
  noteWritten();
}

std::optional<std::string> OrderJournal::fileLost() const {
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  if (error) return "今日紀錄 " + pathText(file_) + " 已不在（" + error.message() + "）";
  // Only a shorter file counts as lost: SQLite may enlarge it later by copying WAL pages into it.
  // The WAL itself is not looked at.
  if (size < writtenSize_)
    return "今日紀錄 " + pathText(file_) + " 被截短了（寫入後 " + std::to_string(writtenSize_) + " 位元組，現在 " +
           std::to_string(size) + " 位元組）";
  return std::nullopt;
}

void OrderJournal::noteWritten() {
  std::error_code error;
  const auto size = std::filesystem::file_size(file_, error);
  // On an error the earlier size stays, and fileLost() reports the missing file when next asked.
  if (!error) writtenSize_ = size;
}

std::expected<JournalOrderId, std::string> OrderJournal::record(const JournalOrder& order,
                                                                JournalClock::time_point issuedAt) {
  // The id is above the table's highest and above every id this journal has known (one
  // started afresh knows its lost predecessor's).
  auto insert = database_.prepare(
      std::string("INSERT INTO orders (id, issued_at, day, time, lotto_type, package_method, multiperiod, subtype, "
                  "multiplier, is_system, lines, payloads, bets, price) VALUES ("
                  "max(?12, (SELECT ifnull(max(id), 0) + 1 FROM orders)), ?1, ") +
      kLocalDay + ", " + kLocalTime + ", ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  if (!insert) return std::unexpected(failed("無法寫入今日紀錄", insert.error()));
  // ?1 is bound once and used for issued_at, day and time, so the three always describe the same
  // moment. ?12 is the lowest id this journal may give: with highestId_ at 41 and 7 the highest in
  // the table, the statement takes the larger of 42 and 8.
  insert->bind(1, millisecondsOf(issuedAt))
      .bind(2, order.lottoType)
      .bind(3, order.packageMethod)
      .bind(4, std::int64_t{order.multiperiod})
      .bind(5, optionalWide(order.subtype))
      .bind(6, optionalWide(order.multiplier))
      .bind(7, std::int64_t{order.isSystem})
      .bind(8, linesJson(order.draws).dump())
      .bind(9, Json(order.payloads).dump())
      .bind(10, static_cast<std::int64_t>(order.bets))
      .bind(11, static_cast<std::int64_t>(order.price))
      .bind(12, highestId_ + 1);
  if (auto done = insert->run(); !done) return std::unexpected(failed("無法寫入今日紀錄", done.error()));
  noteWritten();
  // An INTEGER PRIMARY KEY is the table's rowid, so the last inserted row is the order's id. A
  // failed insert returns earlier and leaves highestId_ as it was.
  highestId_ = database_.lastInsertedRow();
  return highestId_;
}

JournalResult OrderJournal::countPrint(JournalOrderId id) {
  auto update = database_.prepare("UPDATE orders SET print_count = print_count + 1 WHERE id = ?1");
  if (!update) return std::unexpected(failed("無法記下列印", update.error()));
  // The addition happens inside the statement, so no count read earlier can be written back over a
  // newer one. An id that no order has changes no row and is not an error.
  if (auto done = update->bind(1, id).run(); !done) return std::unexpected(failed("無法記下列印", done.error()));
  noteWritten();
  return {};
}

std::expected<std::optional<JournalOrder>, std::string> OrderJournal::find(JournalOrderId id) const {
  auto select = database_.prepare(
      "SELECT lotto_type, package_method, multiperiod, subtype, multiplier, is_system, lines, payloads, bets, price "
      "FROM orders WHERE id = ?1");
  if (!select) return std::unexpected(failed("無法讀取今日紀錄", select.error()));
  const auto row = select->bind(1, id).step();
  if (!row) return std::unexpected(failed("無法讀取今日紀錄", row.error()));
  // No row is a proper answer, kept apart from a failure: the outer value is present and the inner
  // one empty.
  if (!*row) return std::nullopt;
  try {
    // Columns are read by their position in the SELECT, so a change to its list must be matched
    // here; lottoType is 0 and price is 9.
    return JournalOrder{.lottoType = select->text(0),
                        .packageMethod = select->text(1),
                        .multiperiod = static_cast<int>(select->integer(2)),
                        .subtype = optionalNarrow(select->optionalInteger(3)),
                        .multiplier = optionalNarrow(select->optionalInteger(4)),
                        .isSystem = select->integer(5) != 0,
                        .draws = drawsFrom(Json::parse(select->text(6))),
                        .payloads = Json::parse(select->text(7)).get<std::vector<std::string>>(),
                        .bets = static_cast<std::uint64_t>(select->integer(8)),
                        .price = static_cast<std::uint64_t>(select->integer(9))};
  } catch (const Json::exception& error) {
    // Stored JSON that does not parse or fit fails this one order with its id, and other orders
    // can still be read.
    return std::unexpected("今日紀錄的訂單 " + std::to_string(id) + " 無法讀取：" + error.what());
  }
}

std::expected<std::string, std::string> OrderJournal::dayOf(JournalClock::time_point moment) const {
  // Uses the same expression as record(), so the result can be compared as text with the stored
  // day and passed to entriesOn().
  auto select = database_.prepare(std::string("SELECT ") + kLocalDay);
  if (!select) return std::unexpected(failed("無法讀取日期", select.error()));
  const auto row = select->bind(1, millisecondsOf(moment)).step();
  if (!row) return std::unexpected(failed("無法讀取日期", row.error()));
  return select->text(0);  // an expression over no table gives one row
}

std::expected<std::vector<JournalEntry>, std::string> OrderJournal::entriesOn(const std::string& day) const {
  // The id settles the order of entries issued in the same millisecond, the later recorded one
  // first.
  auto select = database_.prepare(
      "SELECT id, time, lotto_type, package_method, multiperiod, subtype, multiplier, bets, price, print_count "
      "FROM orders WHERE day = ?1 ORDER BY issued_at DESC, id DESC");
  if (!select) return std::unexpected(failed("無法讀取今日紀錄", select.error()));
  select->bind(1, day);
  std::vector<JournalEntry> entries;
  while (true) {
    const auto row = select->step();
    if (!row) return std::unexpected(failed("無法讀取今日紀錄", row.error()));
    // The end of the rows is the only successful way out, so a day without orders gives an empty
    // list and a failure midway gives no partial one.
    if (!*row) return entries;
    entries.push_back({.id = select->integer(0),
                       .time = select->text(1),
                       .lottoType = select->text(2),
                       .packageMethod = select->text(3),
                       .multiperiod = static_cast<int>(select->integer(4)),
                       .subtype = optionalNarrow(select->optionalInteger(5)),
                       .multiplier = optionalNarrow(select->optionalInteger(6)),
                       .bets = static_cast<std::uint64_t>(select->integer(7)),
                       .price = static_cast<std::uint64_t>(select->integer(8)),
                       .printCount = static_cast<std::uint64_t>(select->integer(9))});
  }
}

std::expected<std::vector<std::string>, std::string> OrderJournal::days() const {
  // Days are stored as YYYY-MM-DD, whose text order is also the date order.
  auto select = database_.prepare("SELECT DISTINCT day FROM orders ORDER BY day DESC");
  if (!select) return std::unexpected(failed("無法讀取今日紀錄", select.error()));
  std::vector<std::string> days;
  while (true) {
    const auto row = select->step();
    if (!row) return std::unexpected(failed("無法讀取今日紀錄", row.error()));
    if (!*row) return days;
    days.push_back(select->text(0));
  }
}

std::expected<std::uint64_t, std::string> OrderJournal::removeOlderThan(std::uint64_t keepDays,
                                                                        JournalClock::time_point now) {
  // The cutoff day itself stays. With now on 2026-12-18 and keepDays 30 the cutoff is 2026-11-18,
  // so 2026-11-17 and earlier go; with 0, everything before today goes.
  auto remove = database_.prepare(std::string("DELETE FROM orders WHERE day < date(") + kLocalDay + ", ?2)");
  if (!remove) return std::unexpected(failed("無法整理今日紀錄", remove.error()));
  // Builds an SQLite date modifier, such as "-30 days".
  remove->bind(1, millisecondsOf(now)).bind(2, "-" + std::to_string(keepDays) + " days");
  if (auto done = remove->run(); !done) return std::unexpected(failed("無法整理今日紀錄", done.error()));
  noteWritten();
  // Counts the rows of the DELETE above, so no other statement may run in between; noteWritten()
  // only asks for the file's size. highestId_ is not lowered, so removed ids are not given out
  // again while this journal is open.
  return static_cast<std::uint64_t>(database_.changes());
}

}  // namespace qm73
