#include "host/bridge_message.h"

#include "bridge/bounded_json.h"

namespace qm73 {

std::expected<BridgeCall, BridgeError> parseBridgeCall(std::string_view jsonText) {
  const auto parsed = parseBoundedJson(jsonText);
  if (!parsed) return std::unexpected(parsed.error());
  const Json& message = *parsed;
  if (!message.is_object()) {
    return std::unexpected(BridgeError{error_code::kBadArguments, "a bridge call must be a JSON object"});
  }
  const auto command = message.find("command");
  if (command == message.end() || !command->is_string()) {
    return std::unexpected(BridgeError{error_code::kBadArguments, "a bridge call needs a command name"});
  }
  const auto args = message.find("args");
  if (args == message.end() || args->is_null()) return BridgeCall{command->get<std::string>(), Json::object()};
  return BridgeCall{command->get<std::string>(), *args};
}

Json settlementEnvelope(const CommandResult& result) {
  if (result) return Json{{"ok", true}, {"value", *result}};
  return Json{{"ok", false}, {"error", {{"code", result.error().code}, {"message", result.error().message}}}};
}

std::optional<std::string> readinessLine(const BridgeCall& call) {
  if (call.command != "app.ready" || !call.args.is_object()) return std::nullopt;
  const auto screen = call.args.find("screen");
  if (screen == call.args.end() || !screen->is_string()) return std::nullopt;
  return "ready: " + screen->get<std::string>();
}

}  // namespace qm73
