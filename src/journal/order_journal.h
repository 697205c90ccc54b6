#pragma once
// The order journal: every order the issuing service answered, kept in a SQLite database
// (WAL) so that it can be listed by day, reopened with the very payloads it was issued
// with and printed again, without a new request.
//
// Days and times are the counter's local ones, worked out by SQLite from the moment of
// issue, so that "today" is the day on the counter's clock on every platform.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "journal/sqlite_database.h"
#include "model/draw.h"

namespace qm73 {

using JournalClock = std::chrono::system_clock;
using JournalOrderId = std::int64_t;

// One issued order as the journal keeps it.
struct JournalOrder {
  std::string lottoType;
  std::string packageMethod;  // the tile's name, e.g. "聰明包牌"
  int multiperiod = 1;
  std::optional<int> subtype;
  std::optional<int> multiplier;
  bool isSystem = false;
  std::vector<Draw> draws;            // sorted, as issued
  std::vector<std::string> payloads;  // one per ten lines, as the issuing service answered
  std::uint64_t bets = 0;
  std::uint64_t price = 0;  // 元
};

// An order's line in a day's list, without its lines and payloads.
struct JournalEntry {
  JournalOrderId id;
  std::string time;  // local "HH:MM:SS"
  std::string lottoType;
  std::string packageMethod;
  int multiperiod;
  std::optional<int> subtype;
  std::optional<int> multiplier;
  std::uint64_t bets;
  std::uint64_t price;
  std::uint64_t printCount;
};

// A failure, in the words of the log and the toast.
using JournalResult = std::expected<void, std::string>;

class OrderJournal {
 public:
  // Opens the journal file, creating it (readable by the user alone) when missing. A file
  // SQLite finds damaged is moved aside, with its WAL, under a name that says when
  // (damagedJournalName), and a new journal is started; log gets a line saying so.
  static std::expected<OrderJournal, std::string> open(const std::filesystem::path& file,
                                                       const std::function<void(const std::string&)>& log);

  // Keeps an issued order; its id names it from then on.
  std::expected<JournalOrderId, std::string> record(const JournalOrder& order, JournalClock::time_point issuedAt);
  // One more print of the order.
  JournalResult countPrint(JournalOrderId id);
  // The order, or none when no order has that id.
  std::expected<std::optional<JournalOrder>, std::string> find(JournalOrderId id) const;

  // The local date of a moment, "2026-12-18".
  std::expected<std::string, std::string> dayOf(JournalClock::time_point moment) const;
  // The orders of one local day, newest first.
  std::expected<std::vector<JournalEntry>, std::string> entriesOn(const std::string& day) const;
  // The days that have orders, newest first.
  std::expected<std::vector<std::string>, std::string> days() const;
  // Removes the orders of the days more than keepDays before now's day; answers how many.
  std::expected<std::uint64_t, std::string> removeOlderThan(std::uint64_t keepDays, JournalClock::time_point now);

  // Where a damaged journal file was moved when this one was opened, if one was.
  const std::optional<std::filesystem::path>& movedAside() const noexcept { return movedAside_; }

 private:
  OrderJournal(SqliteDatabase database, std::optional<std::filesystem::path> movedAside)
      : database_(std::move(database)), movedAside_(std::move(movedAside)) {}

  SqliteDatabase database_;
  std::optional<std::filesystem::path> movedAside_;
};

// The name a damaged journal file is moved to: journal.sqlite3.damaged-<milliseconds since
// 1970>, so each damaged file found keeps a name of its own.
std::filesystem::path damagedJournalName(const std::filesystem::path& file, JournalClock::time_point when);

}  // namespace qm73
