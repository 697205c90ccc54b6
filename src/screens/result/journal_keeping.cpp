/*
 * Opens the order journal on first use and records orders and prints in it, turning failures to
 * write into queued notices so that the caller can carry on. Writes go through writable(), which
 * also replaces a journal whose file was lost, while journal() only opens it. Once open() has run,
 * either journal_ is set or failure_ tells why it is not. Notices gather until takeNotices empties
 * the queue.
 */
#include "screens/result/journal_keeping.h"

#include <iostream>
#include <utility>

#include "issuance/config_location.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

constexpr const char* kNotKept = "今日紀錄無法保存，訂單照常出票，但不會留下紀錄";
constexpr const char* kStartedAfresh = "今日紀錄的檔案不見了或被截斷，之前的紀錄無法找回，已另建新檔繼續保存";

void logLine(const std::string& line) { std::cerr << line << std::endl; }

std::expected<OrderJournal, std::string> openConfiguredJournal(std::string_view fileName,
                                                               JournalClock::time_point now) {
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(location.error());
  if (auto made = ensureConfigDirectory(location->directory); !made) return std::unexpected(made.error());
  auto journal = OrderJournal::open(location->directory / fileName, logLine);
  if (!journal) return journal;
  // Failing to remove old orders is only logged; the journal is still used.
  const auto removed = journal->removeOlderThan(configuredJournalKeepDays(), now);
  if (!removed) logLine(removed.error());
  return journal;
}

}  // namespace

// Wraps a result already at hand in an opener, so both constructors lead through open(). The
// lambda is mutable because it moves the journal out, which can be done only once.
JournalKeeping::JournalKeeping(std::expected<OrderJournal, std::string> journal, JournalNow now, OrderJournal::Log log)
    : JournalKeeping(Opener([journal = std::move(journal)]() mutable { return std::move(journal); }), std::move(now),
                     std::move(log)) {}

JournalKeeping::JournalKeeping(Opener opener, JournalNow now, OrderJournal::Log log)
    : now_(std::move(now)), opener_(std::move(opener)), log_(log ? std::move(log) : OrderJournal::Log(logLine)) {}

void JournalKeeping::open() {
  if (!opener_) return;
  // The opener is emptied before it is called, so a failed opening is not tried again and failure_
  // stays the answer.
  auto journal = std::exchange(opener_, nullptr)();
  if (journal)
    journal_ = std::make_unique<OrderJournal>(std::move(*journal));
  else
    failure_ = std::move(journal.error());
}

std::optional<JournalOrderId> JournalKeeping::keep(const JournalOrder& order) {
  auto* journal = writable();
  if (!journal) {
    notKept(failure_);
    return std::nullopt;
  }
  const auto id = journal->record(order, now());
  if (!id) {
    notKept(id.error());
    return std::nullopt;
  }
  return *id;
}

void JournalKeeping::countPrint(JournalOrderId id) {
  auto* journal = writable();
  if (!journal) return;
  if (auto counted = journal->countPrint(id); !counted) notices_.push_back(effect::log(counted.error()));
}

Effects JournalKeeping::takeNotices() { return std::exchange(notices_, Effects::array()); }

std::expected<OrderJournal*, std::string> JournalKeeping::journal() {
  open();
  if (!journal_) return std::unexpected(failure_);
  return journal_.get();
}

OrderJournal* JournalKeeping::writable() {
  open();
  if (!journal_) return nullptr;
  const auto lost = journal_->fileLost();
  if (!lost) return journal_.get();
  log_(*lost);
  notices_.push_back(effect::log(*lost));
  // The old journal is moved from here, so it cannot be kept if starting afresh fails. journal_ is
  // then reset, and later writes find none and report this failure.
  auto renewed = OrderJournal::startAfresh(std::move(*journal_), log_);
  if (!renewed) {
    log_(renewed.error());
    journal_.reset();
    failure_ = std::move(renewed.error());
    return nullptr;
  }
  *journal_ = std::move(*renewed);
  notices_.push_back(effect::toast(kStartedAfresh));
  return journal_.get();
}

void JournalKeeping::notKept(const std::string& reason) {
  notices_.push_back(effect::log(reason));
  // The exchange sets the flag as it reads it, so the reason is logged for each order but the
  // toast appears once per JournalKeeping.
  if (!std::exchange(toldNotKept_, true)) notices_.push_back(effect::toast(kNotKept));
}

std::shared_ptr<JournalKeeping> openJournalKeeping(std::string_view fileName, JournalNow now) {
  // The opener runs later, so it owns a copy of the name rather than a view of the caller's text.
  // It copies now as well, because now is moved into the JournalKeeping below.
  JournalKeeping::Opener opener = [fileName = std::string(fileName), now] {
    auto journal = openConfiguredJournal(fileName, now());
    if (!journal) logLine(journal.error());
    return journal;
  };
  return std::make_shared<JournalKeeping>(std::move(opener), std::move(now));
}

}  // namespace qm73
