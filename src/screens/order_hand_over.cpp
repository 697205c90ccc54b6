#include "screens/order_hand_over.h"

#include <algorithm>

#include "screens/effects.h"

namespace qm73 {

Json OrderHandOver::handOver(QrcodeResultInputs order) {
  if (waiting_.size() == kMostWaiting) waiting_.pop_front();
  waiting_.emplace_back(++lastNumber_, std::move(order));
  return effect::openResult(lastNumber_);
}

std::expected<QrcodeResultInputs, std::string> OrderHandOver::take(const Json& args) {
  const auto number = args.is_object() ? args.find("order") : args.end();
  if (number == args.end() || !number->is_number_integer()) return std::unexpected(orderRefusal("沒有指定訂單"));
  const auto found = std::ranges::find(waiting_, number->get<long long>(),
                                       [](const auto& waiting) { return static_cast<long long>(waiting.first); });
  if (found == waiting_.end()) return std::unexpected(orderRefusal("找不到這筆訂單，請重新包牌"));
  QrcodeResultInputs order = std::move(found->second);
  waiting_.erase(found);
  if (auto checked = checkOrder(order); !checked) return std::unexpected(orderRefusal(checked.error()));
  return order;
}

}  // namespace qm73
