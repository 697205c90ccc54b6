#pragma once
// The messages between the page's relay and the command table, engine-neutral: what a
// call carries in, how its settlement goes back, and the readiness line tests wait for.

#include <cstdint>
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

// A call as a relay sends it whose engine has no reply channel of its own (WebView2): the
// page's own text {"id": n, "command": "...", "args": {...}}, whose reply must carry n
// back for the page to know which call it settles.
struct IdentifiedCall {
  std::uint64_t id;
  std::expected<BridgeCall, BridgeError> call;  // as parseBridgeCall reads it
};

// None when the text has no id to answer under (not a JSON object, or an id that is not a
// whole number of at least 0): such a message cannot be settled, so it is not run.
std::optional<IdentifiedCall> parseIdentifiedCall(std::string_view jsonText);

// The settlement the relay passes back to the page:
// {"ok": true, "value": ...} or {"ok": false, "error": {"code", "message"}}.
Json settlementEnvelope(const CommandResult& result);

// The settlement of the call with id as the page's bridge reads it, JSON text
// {"id": n, "ok": ...} (invalid UTF-8 in a message is replaced, never thrown on).
std::string replyText(std::uint64_t id, const CommandResult& result);

// "ready: home" when the interface reports a screen drawn (app.ready {screen}); the
// smoke tests wait for that line instead of sleeping.
std::optional<std::string> readinessLine(const BridgeCall& call);

}  // namespace qm73
