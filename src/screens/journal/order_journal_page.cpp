/*
 * Lists one day of the order journal and reopens its orders. The constructor settles which day is
 * today, then refresh reads the days, the selected day's entries and the notice; choosing a day
 * and the refresh event go through it again. A reading that fails ends in fail, which empties the
 * list so that no old orders stand beside the notice. Events are checked against what was last
 * read: chooseDay against days_, reopen against entries_, before the full order is fetched from
 * the journal.
 */
#include "screens/journal/order_journal_page.h"

#include <algorithm>
#include <cstdint>

#include "issuance/config_location.h"
#include "platform/diagnostic_log.h"

namespace qm73 {
namespace {

// What the operator reads of a journal that is not there to read; the reason, in the
// libraries' words, goes to the diagnostic log.
constexpr const char* kNotKept = "今日紀錄無法開啟：訂單照常出票與列印，但不會留下紀錄";
constexpr const char* kNotRead = "今日紀錄暫時無法讀取，請稍後再試";
constexpr const char* kNoOrder = "這筆訂單無法從紀錄中讀出";

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

// The entry already holds the number of bets, so the list's totals text needs none of the order's
// draws.
OrderTotals totalsOf(const JournalEntry& entry) {
  return {.lottoType = entry.lottoType,
          .bets = entry.bets,
          .multiperiod = entry.multiperiod,
          .subtype = entry.subtype,
          .multiplier = entry.multiplier};
}

Json entryJson(const JournalEntry& entry) {
  const auto* game = findGame(entry.lottoType);
  // The time is cut to its first five characters, so "14:05:33" shows as "14:05". A game code that
  // findGame does not know is shown as it stands instead of a name.
  return {{"id", entry.id},
          {"time", entry.time.substr(0, 5)},
          {"game", game ? std::string(game->name) : entry.lottoType},
          {"method", entry.packageMethod},
          {"totals", orderTotalsText(totalsOf(entry))},
          {"printed", entry.printCount > 0 ? "已列印" : "未列印"},
          {"wasPrinted", entry.printCount > 0}};
}

// Adds up the prices stored with the entries rather than working them out again. Orders of 7 bets
// for 350 and 10 bets for 500 give 2筆, 17注 and 850元; an empty day gives zeros.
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

// Moves the draws out of the order, so they must not be read from it afterwards. The payloads and
// the package method are left for the caller.
Order inputsOf(JournalOrder& order) {
  return {.lottoType = order.lottoType,
          .multiperiod = order.multiperiod,
          .draws = std::move(order.draws),
          .isSystem = order.isSystem,
          .subtype = order.subtype,
          .multiplier = order.multiplier};
}

// A damaged journal found at start-up was moved aside: the orders before it are in that
// file, not in this list.
std::optional<std::string> movedAsideNotice(const OrderJournal& journal) {
  if (!journal.movedAside()) return std::nullopt;
  return "今日紀錄檔已損壞，已另建新檔；先前的訂單留在舊檔 " + utf8Path(journal.movedAside()->filename()) +
         "，不在這裡";
}

}  // namespace

OrderJournalPage::OrderJournalPage(std::shared_ptr<JournalKeeping> journal, std::shared_ptr<OrderHandOver> orders)
    : journal_(std::move(journal)), orders_(std::move(orders)) {
  const auto opened = journal_->journal();
  if (!opened) {
    fail(kNotKept, opened.error());
    return;
  }
  // The only place today_ is set: a page left open past midnight keeps the day it opened on.
  const auto today = (*opened)->dayOf(journal_->now());
  if (!today) {
    fail(kNotRead, today.error());
    return;
  }
  today_ = *today;
  selectedDay_ = today_;
  refresh();
}

// days_ is left as it was, so the selector can still offer the days read before the failure.
void OrderJournalPage::fail(const char* notice, const std::string& reason) {
  logDiagnostic(reason);
  notice_ = notice;
  entries_.clear();
}

void OrderJournalPage::refresh() {
  const auto journal = journal_->journal();
  if (!journal) return fail(kNotKept, journal.error());
  auto days = (*journal)->days();
  if (!days) return fail(kNotRead, days.error());
  // Today is offered even before its first order. It goes to the front because the list runs
  // newest first.
  if (std::ranges::find(*days, today_) == days->end()) days->insert(days->begin(), today_);
  // Stored before the entries are read: if that reading fails, the selector still has the fresh
  // days.
  days_ = std::move(*days);
  auto entries = (*journal)->entriesOn(selectedDay_);
  if (!entries) return fail(kNotRead, entries.error());
  entries_ = std::move(*entries);
  // Set last, and on each successful reading, so the notice of an earlier failure goes away.
  notice_ = movedAsideNotice(**journal);
}

Json OrderJournalPage::view() const {
  Json days = Json::array();
  for (const auto& day : days_) days.push_back({{"value", day}, {"label", day == today_ ? day + "（今天）" : day}});
  Json orders = Json::array();
  for (const auto& entry : entries_) orders.push_back(entryJson(entry));
  // Another day than today is no 今日紀錄: the title says which day is shown.
  return {{"title", selectedDay_ == today_ ? std::string("今日紀錄") : selectedDay_ + " 紀錄"},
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
    // Looked up and type-checked by hand, so a missing or non-text value comes back as a refusal
    // instead of an exception.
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
  // A failed reading is no error of the event: refresh turns it into the notice, the chosen day
  // stays selected and the call still succeeds.
  refresh();
  return {};
}

EventResult OrderJournalPage::reopen(JournalOrderId id) {
  const auto listed = std::ranges::find(entries_, id, &JournalEntry::id);
  if (listed == entries_.end()) return std::unexpected(refused("no order " + std::to_string(id) + " is listed"));
  // Comes after the check of the list, so an unlisted id is refused even while an order is open,
  // and a second tap on a listed one does nothing.
  if (orders_.orderOpen()) return Effects::array();
  const auto journal = journal_->journal();
  if (!journal) return std::unexpected(refused(journal.error()));
  // The list may be older than the journal, so two outcomes are told apart: a failed reading is
  // logged and raises an alert, while an order gone since then only shows a toast.
  auto found = (*journal)->find(id);
  if (!found) return Effects::array({effect::log(found.error()), effect::alert("錯誤", kNoOrder, "OK")});
  if (!*found) return Effects::array({effect::toast("這筆訂單已不在紀錄中")});
  auto& order = **found;
  // The payloads and the method are moved out here and the draws by inputsOf below; each takes a
  // different member, so the order of these moves does not matter.
  KeptIssue kept{id, std::move(order.payloads)};
  auto method = std::move(order.packageMethod);
  return Effects::array({orders_.handOver(inputsOf(order), std::move(method), std::move(kept))});
}

}  // namespace qm73
