/*
 * Holds the defaults and small helpers that screens share, and carries finished work from a worker
 * back to its screen through the UI dispatcher.
 */
#include "screens/core/screen.h"

namespace qm73 {

BridgeError unknownEvent(const Json& event) {
  return {error_code::kBadArguments, "this screen has no event " + event.at("op").get<std::string>()};
}

Effects Screen::workLost(const std::string& reason) {
  return Effects::array({effect::log("screen update failed: " + reason)});
}

void ScreenUpdater::post(Update update) const {
  // The sink and id are copied, so the queued task does not depend on this updater still existing.
  ui_->post([sink = sink_, id = id_, update = std::move(update)]() mutable {
    if (const auto target = sink.lock()) target->apply(id, std::move(update));
  });
}

EventResult withoutEffects(const std::expected<void, BridgeError>& done) {
  if (!done) return std::unexpected(done.error());
  return Effects::array();
}

}  // namespace qm73
