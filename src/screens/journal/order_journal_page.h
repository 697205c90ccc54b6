#pragma once
// OrderJournalPage (今日紀錄): the orders of one day from the journal, newest first, with
// the day's totals on top. Tapping an order reopens its result screen from the journal:
// the same pages and payloads, no new request, and 列印 prints it again. Earlier days
// that have orders can be chosen.
//
// Events:
//   {"op": "chooseDay", "value": "2026-12-17"} a day the selector offers
//   {"op": "reopen", "id": n}                  an order of the list; one at a time, as a
//                                              package screen's orders
//   {"op": "refresh"}                          the list read again (a reprint since)
//
// View: {title ("今日紀錄", or "2026-12-17 紀錄" for an earlier day),
//        backHref, day {label, okText, cancelText, value, options: [{value, label}]},
//        totals: [{label, value}] (orders, bets, amount), emptyText (when no order),
//        notice (why the journal cannot be read, or that a damaged one was moved aside at
//        start-up; null otherwise),
//        orders: [{id, time, game, method, totals ("7注 1期 共350元"), printed (text),
//                  wasPrinted}]}

#include <memory>
#include <string>
#include <vector>

#include "journal/order_journal.h"
#include "screens/core/screen.h"
#include "screens/result/journal_keeping.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {

class OrderJournalPage final : public Screen {
 public:
  // Opens on today's orders.
  OrderJournalPage(std::shared_ptr<JournalKeeping> journal, std::shared_ptr<OrderHandOver> orders);

  Json view() const override;
  EventResult handle(const Json& event) override;

  const std::vector<JournalEntry>& entries() const noexcept { return entries_; }

  // Refused for a day the selector does not offer.
  std::expected<void, BridgeError> chooseDay(const std::string& day);
  // The result screen for a listed order, from the journal; nothing while the last
  // reopened order is still open.
  EventResult reopen(JournalOrderId id);
  // Reads the days and the selected day's orders again.
  void refresh();

 private:
  // The list is empty and the notice says why; reason goes to the diagnostic log.
  void fail(const char* notice, const std::string& reason);

  std::shared_ptr<JournalKeeping> journal_;
  OrderSender orders_;
  std::string today_;
  std::string selectedDay_;
  std::vector<std::string> days_;  // newest first, today among them
  std::vector<JournalEntry> entries_;
  std::optional<std::string> notice_;
};

}  // namespace qm73
