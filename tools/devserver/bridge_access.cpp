/*
 * Hands out single-use launch codes, trades each for the run's token, and checks that token on
 * later calls.
 */
#include "bridge_access.h"

#include <algorithm>

namespace qm73 {

std::expected<std::string, std::string> BridgeAccess::newLaunchCode() {
  auto code = random_();
  if (!code) return code;
  const std::scoped_lock lock(mutex_);
  if (launchCodes_.size() == kMostLaunchCodes) launchCodes_.pop_front();
  launchCodes_.push_back(*code);
  return code;
}

std::optional<std::string> BridgeAccess::redeem(std::string_view code) {
  // Finding and erasing share one lock, so two calls with the same code cannot both get the token.
  const std::scoped_lock lock(mutex_);
  const auto found =
      std::ranges::find_if(launchCodes_, [code](const std::string& made) { return sameSecret(code, made); });
  if (found == launchCodes_.end()) return std::nullopt;
  launchCodes_.erase(found);
  return token_;
}

// An empty token admits nobody; otherwise a call without the header would match it.
bool BridgeAccess::admits(std::string_view given) const { return !token_.empty() && sameSecret(given, token_); }

bool sameSecret(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

}  // namespace qm73
