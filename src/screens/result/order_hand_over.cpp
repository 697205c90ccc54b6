/*
 * Holds orders between the screen that makes them and the result screen that takes them by number,
 * and lets each sender have one order open at a time. The sender keeps a weak pointer to a hold
 * that travels with the order, so the order ends for it when the last copy of that hold is
 * released, whether by refusal, dropping or closing. No other signal back to the sender is needed.
 */
#include "screens/result/order_hand_over.h"

#include <algorithm>

#include "screens/core/effects.h"

namespace qm73 {

Json OrderHandOver::handOver(Order order, OrderHold hold) {
  return handOver(TakenOrder{std::move(order), std::move(hold), {}, std::nullopt});
}

Json OrderHandOver::handOver(TakenOrder order) {
  // Dropping the oldest order releases the queue's copy of its hold, which lets its sender send
  // again.
  if (waiting_.size() == kMostWaiting) waiting_.pop_front();
  waiting_.push_back({++lastNumber_, std::move(order)});
  return effect::openResult(lastNumber_);
}

std::expected<TakenOrder, std::string> OrderHandOver::take(const Json& args) {
  const auto number = args.is_object() ? args.find("order") : args.end();
  if (number == args.end() || !number->is_number_integer()) return std::unexpected(orderRefusal("沒有指定訂單"));
  const auto found = std::ranges::find(waiting_, number->get<long long>(),
                                       [](const Waiting& waiting) { return static_cast<long long>(waiting.number); });
  if (found == waiting_.end()) return std::unexpected(orderRefusal("找不到這筆訂單，請重新包牌"));
  // The order leaves the queue before it is checked, so its number works once even when the check
  // refuses it.
  TakenOrder taken = std::move(found->order);
  waiting_.erase(found);
  if (auto checked = checkOrder(taken.inputs); !checked) return std::unexpected(orderRefusal(checked.error()));
  return taken;
}

EventResult OrderSender::send(const OrderTotals& totals, Confirmation confirmation, std::string_view packageMethod,
                              OrderMaker makeOrder) {
  if (orderOpen()) return Effects::array();
  if (auto ask = askFirst(totals, std::move(confirmation))) return Effects::array({std::move(*ask)});
  auto order = makeOrder();
  if (!order) return std::unexpected(std::move(order.error()));
  return Effects::array({handOver(std::move(*order), packageMethod)});
}

std::optional<Json> OrderSender::askFirst(const OrderTotals& totals, Confirmation confirmation) const {
  const auto amount = orders_->largeOrderAmount();
  // Only a price above the amount asks: with an amount of 5000, an order of 5000 goes at once and
  // one of 5050 opens the dialog.
  if (confirmation.confirmed || amount == 0 || orderPrice(totals) <= amount) return std::nullopt;
  confirmation.answer["confirmed"] = true;
  return effect::confirm(
      {.header = "確認大額訂單",
       .message = "這筆訂單 " + orderTotalsText(totals) + "，超過" + std::to_string(amount) + "元，確定要送出嗎？",
       .cancelText = "取消",
       .okText = "送出"},
      std::move(confirmation.answer), std::move(confirmation.cancel));
}

OrderHold OrderSender::holdNext() {
  // Only the weak pointer stays here; a shared one would keep the order open after its result
  // screen closed.
  auto hold = std::make_shared<const OpenOrder>();
  open_ = hold;
  return hold;
}

Json OrderSender::handOver(Order order, std::string_view packageMethod) {
  return orders_->handOver(TakenOrder{std::move(order), holdNext(), std::string(packageMethod), std::nullopt});
}

Json OrderSender::handOver(Order order, std::string packageMethod, KeptIssue kept) {
  return orders_->handOver(TakenOrder{std::move(order), holdNext(), std::move(packageMethod), std::move(kept)});
}

}  // namespace qm73
