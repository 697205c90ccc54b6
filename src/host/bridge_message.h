#pragma once
// The messages between the page's relay and the command table, engine-neutral: what a
// call carries in, how its settlement goes back, and the readiness line tests wait for.

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/reply.h"

namespace qm73 {

struct BridgeCall {
  std::string command;
  Json args;  // an object; {} when the page sent none
};

// A call as the relay sends it, JSON text {"command": "...", "args": {...}}.
std::expected<BridgeCall, BridgeError> parseBridgeCall(std::string_view jsonText);

// The settlement the relay passes back to the page:
// {"ok": true, "value": ...} or {"ok": false, "error": {"code", "message"}}.
Json settlementEnvelope(const CommandResult& result);

// "ready: home" when the interface reports a screen drawn (app.ready {screen}); the
// smoke tests wait for that line instead of sleeping.
std::optional<std::string> readinessLine(const BridgeCall& call);

}  // namespace qm73
