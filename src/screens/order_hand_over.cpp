/*
 * Holds orders between the screen that makes them and the result screen that shows them. handOver
 * files an order under a new number and puts that number in the effect; take finds it again by the
 * number in the screen's arguments.
 */
#include "screens/order_hand_over.h"

#include <algorithm>

#include "screens/effects.h"

namespace qm73 {

Json OrderHandOver::handOver(QrcodeResultInputs order, OrderHold hold) {
  // When the queue is full the oldest order is dropped, and a later take of its number is refused
  // as not found.
  if (waiting_.size() == kMostWaiting) waiting_.pop_front();
  waiting_.push_back({++lastNumber_, {std::move(order), std::move(hold)}});
  return effect::openResult(lastNumber_);
}

std::expected<TakenOrder, std::string> OrderHandOver::take(const Json& args) {
  const auto number = args.is_object() ? args.find("order") : args.end();
  if (number == args.end() || !number->is_number_integer()) return std::unexpected(orderRefusal("沒有指定訂單"));
  const auto found = std::ranges::find(waiting_, number->get<long long>(),
                                       [](const Waiting& waiting) { return static_cast<long long>(waiting.number); });
  if (found == waiting_.end()) return std::unexpected(orderRefusal("找不到這筆訂單，請重新包牌"));
  TakenOrder taken = std::move(found->order);
  // Removed before the check, so a number works once, even for an order that checkOrder then
  // refuses.
  waiting_.erase(found);
  if (auto checked = checkOrder(taken.inputs); !checked) return std::unexpected(orderRefusal(checked.error()));
  return taken;
}

std::optional<Json> OrderSender::askFirst(const OrderTotals& totals, bool confirmed, Json answer, Json cancel) const {
  const auto amount = orders_->largeOrderAmount();
  // An amount of 0 turns the question off. With 5000, an order of exactly 5000 passes and 5001
  // asks.
  if (confirmed || amount == 0 || orderPrice(totals) <= amount) return std::nullopt;
  answer["confirmed"] = true;
  return effect::confirm(
      {.header = "確認大額訂單",
       .message = "這筆訂單 " + orderTotalsText(totals) + "，超過" + std::to_string(amount) + "元，確定要送出嗎？",
       .cancelText = "取消",
       .okText = "送出"},
      std::move(answer), std::move(cancel));
}

Json OrderSender::handOver(QrcodeResultInputs order) {
  auto hold = std::make_shared<const OpenOrder>();
  open_ = hold;
  return orders_->handOver(std::move(order), std::move(hold));
}

}  // namespace qm73
