#pragma once
// Orders on their way from a package screen to the QR result screen. The package screen
// hands its order over and answers with the effect that opens the result screen; the
// view carries only the order's number, and the result screen takes the order by it,
// once. So the lines the result screen issues are exactly the lines the generator made,
// and nothing the view sends can change them.
//
// One order per tap: a screen hands its orders over through an OrderSender, which makes
// no further order while the last one is open, from the hand-over until the result
// screen that took it closes. A double tap on a package button thus makes one order.
//
// Every order travels with the name of the package method that made it, for the journal;
// an order reopened from the journal travels with the payloads it was issued with, and
// its result screen shows them without a new request.
//
// Large orders ask first: an order above the counter's amount (the settings tool's
// largeOrderAmount) is sent only once the operator has seen its bets, periods and price in
// a dialog and said 送出; the package event then comes back with "confirmed": true.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/json.h"
#include "journal/order_journal.h"
#include "screens/core/screen.h"
#include "screens/result/qrcode_result_order.h"

namespace qm73 {

// Kept for as long as an order is open: by the hand-over while the order waits, then by
// the result screen that took it, until that screen closes. The sender watches it.
struct OpenOrder {};
using OrderHold = std::shared_ptr<const OpenOrder>;

// An order the journal already keeps: its id there and the payloads it was issued with.
struct KeptIssue {
  JournalOrderId id;
  std::vector<std::string> payloads;
};

struct TakenOrder {
  Order inputs;
  OrderHold hold;                 // the result screen keeps it until it closes
  std::string packageMethod;      // the package tile's name, e.g. "聰明包牌"
  std::optional<KeptIssue> kept;  // set for an order reopened from the journal
};

class OrderHandOver {
 public:
  // The amount (元) above which an order asks first, asked at each order so that the
  // counter's settings take effect at once; 0 never asks.
  using LargeOrderAmount = std::function<std::uint64_t()>;

  // Orders whose result screen never opened (a view gone meanwhile) are dropped, oldest
  // first, past this many; a dropped order is open no more.
  static constexpr std::size_t kMostWaiting = 16;

  explicit OrderHandOver(LargeOrderAmount largeOrderAmount = [] { return std::uint64_t{0}; })
      : largeOrderAmount_(std::move(largeOrderAmount)) {}

  std::uint64_t largeOrderAmount() const { return largeOrderAmount_(); }

  // The openResult effect for the order. hold, when given, goes with the order.
  Json handOver(Order order, OrderHold hold = nullptr);
  Json handOver(TakenOrder order);

  // The order named by the result screen's inputs {"order": n}, checked by checkOrder and
  // no longer waiting. Refused with the text the operator sees: an unknown or taken
  // number, or an order checkOrder refuses (which is then open no more).
  std::expected<TakenOrder, std::string> take(const Json& args);

  std::size_t waitingCount() const noexcept { return waiting_.size(); }

 private:
  struct Waiting {
    std::uint64_t number;
    TakenOrder order;
  };
  LargeOrderAmount largeOrderAmount_;
  std::deque<Waiting> waiting_;
  std::uint64_t lastNumber_ = 0;
};

// How a package event asks before a large order goes: whether the operator has said 送出
// already, the event that 送出 sends again (with "confirmed": true), and the event that
// 取消 sends, unless null.
struct Confirmation {
  bool confirmed = false;
  Json answer;
  Json cancel = nullptr;
};

// Makes the order a package event sends; called only once the order goes, so a large
// order's lines are drawn once, after 送出. May refuse.
using OrderMaker = std::move_only_function<std::expected<Order, BridgeError>()>;

// One screen's hand-overs, one order at a time.
class OrderSender {
 public:
  explicit OrderSender(std::shared_ptr<OrderHandOver> orders) : orders_(std::move(orders)) {}

  // True from a hand-over until the result screen that took the order has closed, or
  // the order was refused or dropped unopened. A package event meanwhile makes nothing.
  bool orderOpen() const noexcept { return !open_.expired(); }

  // A package event's order of these totals: nothing while an order is open; the dialog
  // that asks first when the totals are above the counter's amount and the event was not
  // confirmed yet; else the openResult effect for the order makeOrder makes, sent as
  // packageMethod's.
  EventResult send(const OrderTotals& totals, Confirmation confirmation, std::string_view packageMethod,
                   OrderMaker makeOrder);

  // The openResult effect for the order the package method made, which is open from now
  // on. Requires that no order is open.
  Json handOver(Order order, std::string_view packageMethod);
  // The openResult effect for an order reopened from the journal, open from now on.
  Json handOver(Order order, std::string packageMethod, KeptIssue kept);

 private:
  // The dialog that asks before an order of these totals is sent, when it is above the
  // counter's amount and not confirmed yet.
  std::optional<Json> askFirst(const OrderTotals& totals, Confirmation confirmation) const;
  OrderHold holdNext();

  std::shared_ptr<OrderHandOver> orders_;
  std::weak_ptr<const OpenOrder> open_;
};

}  // namespace qm73
