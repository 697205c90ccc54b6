#include "host/bridge_message.h"

#include "bridge/bounded_json.h"

namespace qm73 {
namespace {

std::expected<BridgeCall, BridgeError> callFrom(const Json& message) {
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

}  // namespace

std::expected<BridgeCall, BridgeError> parseBridgeCall(std::string_view jsonText) {
  const auto parsed = parseBoundedJson(jsonText);
  if (!parsed) return std::unexpected(parsed.error());
  return callFrom(*parsed);
}

std::optional<IdentifiedCall> parseIdentifiedCall(std::string_view jsonText) {
  // Text too deep or too long to read carries no id to answer: it is not the page's own.
  const auto parsed = parseBoundedJson(jsonText);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const Json& message = *parsed;
  const auto id = message.find("id");
  if (id == message.end() || !id->is_number_unsigned()) return std::nullopt;
  return IdentifiedCall{id->get<std::uint64_t>(), callFrom(message)};
}

Json settlementEnvelope(const CommandResult& result) {
  if (result) return Json{{"ok", true}, {"value", *result}};
  return Json{{"ok", false}, {"error", {{"code", result.error().code}, {"message", result.error().message}}}};
}

std::string replyText(std::uint64_t id, const CommandResult& result) {
  Json reply{{"id", id}};
  reply.update(settlementEnvelope(result));
  return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> readinessLine(const BridgeCall& call) {
  if (call.command != "app.ready" || !call.args.is_object()) return std::nullopt;
  const auto screen = call.args.find("screen");
  if (screen == call.args.end() || !screen->is_string()) return std::nullopt;
  return "ready: " + screen->get<std::string>();
}

}  // namespace qm73
