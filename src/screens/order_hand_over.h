#pragma once
// Orders on their way from a package screen to the QR result screen. The package screen
// hands its order over and answers with the effect that opens the result screen; the
// view carries only the order's number, and the result screen takes the order by it,
// once. So the lines the result screen issues are exactly the lines the generator made,
// and nothing the view sends can change them.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <expected>
#include <string>
#include <utility>

#include "bridge/json.h"
#include "screens/qrcode_result_order.h"

namespace qm73 {

class OrderHandOver {
 public:
  // Orders whose result screen never opened (a view gone meanwhile) are dropped, oldest
  // first, past this many.
  static constexpr std::size_t kMostWaiting = 16;

  // The openResult effect for the order.
  Json handOver(QrcodeResultInputs order);

  // The order named by the result screen's inputs {"order": n}, checked by checkOrder and
  // no longer waiting. Refused with the text the operator sees: an unknown or taken
  // number, or an order checkOrder refuses.
  std::expected<QrcodeResultInputs, std::string> take(const Json& args);

  std::size_t waitingCount() const noexcept { return waiting_.size(); }

 private:
  std::deque<std::pair<std::uint64_t, QrcodeResultInputs>> waiting_;
  std::uint64_t lastNumber_ = 0;
};

}  // namespace qm73
