#include "screens/result/journal_keeping.h"

#include <iostream>
#include <utility>

#include "issuance/config_location.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

constexpr const char* kNotKept = "今日紀錄無法保存，訂單照常出票，但不會留下紀錄";

void logLine(const std::string& line) { std::cerr << line << std::endl; }

std::expected<OrderJournal, std::string> openConfiguredJournal(std::string_view fileName,
                                                               JournalClock::time_point now) {
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(location.error());
  if (auto made = ensureConfigDirectory(location->directory); !made) return std::unexpected(made.error());
  auto journal = OrderJournal::open(location->directory / fileName, logLine);
  if (!journal) return journal;
  const auto removed = journal->removeOlderThan(configuredJournalKeepDays(), now);
  if (!removed) logLine(removed.error());
  return journal;
}

}  // namespace

JournalKeeping::JournalKeeping(std::expected<OrderJournal, std::string> journal, JournalNow now)
    : JournalKeeping(Opener([journal = std::move(journal)]() mutable { return std::move(journal); }), std::move(now)) {}

JournalKeeping::JournalKeeping(Opener opener, JournalNow now) : now_(std::move(now)), opener_(std::move(opener)) {}

void JournalKeeping::open() {
  if (!opener_) return;
  auto journal = std::exchange(opener_, nullptr)();
  if (journal)
    journal_ = std::make_unique<OrderJournal>(std::move(*journal));
  else
    failure_ = std::move(journal.error());
}

JournalKeeping::Kept JournalKeeping::keep(const JournalOrder& order) {
  open();
  if (!journal_) return {std::nullopt, notKept(failure_)};
  const auto id = journal_->record(order, now());
  if (!id) return {std::nullopt, notKept(id.error())};
  return {*id, Effects::array()};
}

Effects JournalKeeping::countPrint(JournalOrderId id) {
  open();
  if (!journal_) return Effects::array();
  if (auto counted = journal_->countPrint(id); !counted) return Effects::array({effect::log(counted.error())});
  return Effects::array();
}

std::expected<OrderJournal*, std::string> JournalKeeping::journal() {
  open();
  if (!journal_) return std::unexpected(failure_);
  return journal_.get();
}

Effects JournalKeeping::notKept(const std::string& reason) {
  Effects effects = Effects::array({effect::log(reason)});
  if (!std::exchange(told_, true)) effects.push_back(effect::toast(kNotKept));
  return effects;
}

std::shared_ptr<JournalKeeping> openJournalKeeping(std::string_view fileName, JournalNow now) {
  JournalKeeping::Opener opener = [fileName = std::string(fileName), now] {
    auto journal = openConfiguredJournal(fileName, now());
    if (!journal) logLine(journal.error());
    return journal;
  };
  return std::make_shared<JournalKeeping>(std::move(opener), std::move(now));
}

}  // namespace qm73
