#pragma once
// The order journal: every order the issuing service answered, kept in a SQLite database
// (WAL) so that it can be listed by day, reopened with the very payloads it was issued
// with and printed again, without a new request.
//
// Days and times are the counter's local ones, worked out by SQLite from the moment of
// issue, so that "today" is the day on the counter's clock on every platform.
//
// A journal file deleted or cut short while the program runs would take every order with
// it at the next start, the connection writing on into a file nobody will read again; so
// the writer asks fileLost() before each write and, when the file is lost, starts afresh.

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
  using Log = std::function<void(const std::string&)>;

  // Opens the journal file, creating it (readable by the user alone) when missing. A file
  // SQLite finds damaged is moved aside, with its WAL, under a name that says when
  // (damagedJournalName), and a new journal is started; log gets a line saying so.
  static std::expected<OrderJournal, std::string> open(const std::filesystem::path& file, const Log& log);

  // Closes the lost journal, moves what remains of its file (and its WAL) aside under
  // damagedJournalName and opens a new journal in its place; log gets a line saying so.
  // The new journal's orders take ids above every id the lost one had, so an id still on
  // screen for an order of the lost journal never names another order.
  static std::expected<OrderJournal, std::string> startAfresh(OrderJournal lost, const Log& log);

  // Why the file is no longer the one this journal last wrote (it is gone, or shorter than
  // after the last write), in the words of the log; none while it is.
  std::optional<std::string> fileLost() const;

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
  OrderJournal(SqliteDatabase database, std::filesystem::path file, JournalOrderId highestId,
               std::optional<std::filesystem::path> movedAside);
  // Notes the file's size after a write of this journal, for fileLost().
  void noteWritten();

  SqliteDatabase database_;
  std::filesystem::path file_;
  std::uintmax_t writtenSize_ = 0;
  JournalOrderId highestId_;  // the next order's id is above it
  std::optional<std::filesystem::path> movedAside_;
};

// The name a damaged journal file is moved to: journal.sqlite3.damaged-<milliseconds since
// 1970>, so each damaged file found keeps a name of its own.
std::filesystem::path damagedJournalName(const std::filesystem::path& file, JournalClock::time_point when);

}  // namespace qm73
