#include "screens/journal/order_journal_page.h"

#include <algorithm>
#include <cstdint>

namespace qm73 {
namespace {

constexpr const char* kNoJournal = "今日紀錄無法讀取：";

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

OrderTotals totalsOf(const JournalEntry& entry) {
  return {.lottoType = entry.lottoType,
          .bets = entry.bets,
          .multiperiod = entry.multiperiod,
          .subtype = entry.subtype,
          .multiplier = entry.multiplier};
}

Json entryJson(const JournalEntry& entry) {
  const auto* game = findGame(entry.lottoType);
  return {{"id", entry.id},
          {"time", entry.time.substr(0, 5)},
          {"game", game ? std::string(game->name) : entry.lottoType},
          {"method", entry.packageMethod},
          {"totals", orderTotalsText(totalsOf(entry))},
          {"printed", entry.printCount > 0 ? "已列印" : "未列印"},
          {"wasPrinted", entry.printCount > 0}};
}

Json dayTotalsJson(const std::vector<JournalEntry>& entries) {
  std::uint64_t bets = 0;
  std::uint64_t amount = 0;
  for (const auto& entry : entries) {
    bets += entry.bets;
    amount += entry.price;
  }
  return Json::array({{{"label", "訂單"}, {"value", std::to_string(entries.size()) + "筆"}},
                      {{"label", "注數"}, {"value", std::to_string(bets) + "注"}},
                      {{"label", "金額"}, {"value", std::to_string(amount) + "元"}}});
}

Order inputsOf(JournalOrder& order) {
  return {.lottoType = order.lottoType,
          .multiperiod = order.multiperiod,
          .draws = std::move(order.draws),
          .isSystem = order.isSystem,
          .subtype = order.subtype,
          .multiplier = order.multiplier};
}

}  // namespace

OrderJournalPage::OrderJournalPage(std::shared_ptr<JournalKeeping> journal, std::shared_ptr<OrderHandOver> orders)
    : journal_(std::move(journal)), orders_(std::move(orders)) {
  const auto opened = journal_->journal();
  const auto today = opened ? (*opened)->dayOf(journal_->now()) : std::unexpected(opened.error());
  if (!today) {
    fail(today.error());
    return;
  }
  today_ = *today;
  selectedDay_ = today_;
  refresh();
}

void OrderJournalPage::fail(const std::string& reason) {
  notice_ = kNoJournal + reason;
  entries_.clear();
}

void OrderJournalPage::refresh() {
  const auto journal = journal_->journal();
  if (!journal) return fail(journal.error());
  auto days = (*journal)->days();
  if (!days) return fail(days.error());
  if (std::ranges::find(*days, today_) == days->end()) days->insert(days->begin(), today_);
  days_ = std::move(*days);
  auto entries = (*journal)->entriesOn(selectedDay_);
  if (!entries) return fail(entries.error());
  entries_ = std::move(*entries);
  notice_.reset();
}

Json OrderJournalPage::view() const {
  Json days = Json::array();
  for (const auto& day : days_) days.push_back({{"value", day}, {"label", day == today_ ? day + "（今天）" : day}});
  Json orders = Json::array();
  for (const auto& entry : entries_) orders.push_back(entryJson(entry));
  return {{"title", "今日紀錄"},
          {"backHref", "/home"},
          {"day",
           {{"label", "日期"}, {"okText", "確定"}, {"cancelText", "取消"}, {"value", selectedDay_}, {"options", days}}},
          {"totals", dayTotalsJson(entries_)},
          {"emptyText", "這一天沒有訂單"},
          {"notice", notice_ ? Json(*notice_) : Json(nullptr)},
          {"orders", std::move(orders)}};
}

EventResult OrderJournalPage::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "chooseDay") {
    const auto day = event.find("value");
    if (day == event.end() || !day->is_string()) return std::unexpected(refused("chooseDay names a day"));
    return withoutEffects(chooseDay(day->get<std::string>()));
  }
  if (op == "reopen") {
    const auto id = event.find("id");
    if (id == event.end() || !id->is_number_integer()) return std::unexpected(refused("reopen names an order"));
    return reopen(id->get<JournalOrderId>());
  }
  if (op == "refresh") {
    refresh();
    return Effects::array();
  }
  return std::unexpected(unknownEvent(event));
}

std::expected<void, BridgeError> OrderJournalPage::chooseDay(const std::string& day) {
  if (std::ranges::find(days_, day) == days_.end()) return std::unexpected(refused("no day " + day + " is offered"));
  selectedDay_ = day;
  refresh();
  return {};
}

EventResult OrderJournalPage::reopen(JournalOrderId id) {
  const auto listed = std::ranges::find(entries_, id, &JournalEntry::id);
  if (listed == entries_.end()) return std::unexpected(refused("no order " + std::to_string(id) + " is listed"));
  if (orders_.orderOpen()) return Effects::array();
  const auto journal = journal_->journal();
  if (!journal) return std::unexpected(refused(journal.error()));
  auto found = (*journal)->find(id);
  if (!found) return Effects::array({effect::alert("錯誤", found.error(), "OK")});
  if (!*found) return Effects::array({effect::toast("這筆訂單已不在紀錄中")});
  auto& order = **found;
  KeptIssue kept{id, std::move(order.payloads)};
  auto method = std::move(order.packageMethod);
  return Effects::array({orders_.handOver(inputsOf(order), std::move(method), std::move(kept))});
}

}  // namespace qm73
