#include "bridge/command_table.h"

#include <stdexcept>

#include "bridge/arguments.h"
#include "bridge/bounded_json.h"

namespace qm73 {

void CommandTable::add(std::string name, SyncHandler handler) {
  addAsync(std::move(name), [handler = std::move(handler)](const Json& args, Reply&& reply) { reply(handler(args)); });
}

void CommandTable::addAsync(std::string name, AsyncHandler handler) {
  // name is copied into the map, not moved, because the message below still needs it.
  if (!handlers_.emplace(name, std::move(handler)).second) {
    throw std::logic_error("bridge command registered twice: " + name);
  }
}

bool CommandTable::contains(std::string_view name) const { return handlers_.contains(name); }

void CommandTable::invoke(std::string_view name, const Json& args, Reply reply) const noexcept {
  const auto handler = handlers_.find(name);
  if (handler == handlers_.end()) {
    reply(failure(error_code::kUnknownCommand, "no such command: " + std::string(name)));
    return;
  }
  // A handler that moved the reply away before it threw settles it there; then the
  // error below is ignored.
  auto settleError = [&reply](const char* code, const char* what) {
    if (!reply.settled()) reply(failure(code, what));
  };
  try {
    handler->second(args, std::move(reply));
  } catch (const BadArguments& e) {
    settleError(error_code::kBadArguments, e.what());
  } catch (const std::exception& e) {  // a JSON fault of our own code among them
    settleError(error_code::kInternal, e.what());
  } catch (...) {
    settleError(error_code::kInternal, "unknown exception");
  }
}

void CommandTable::invokeText(std::string_view name, std::string_view argsText, Reply reply) const noexcept {
  if (argsText.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    invoke(name, Json::object(), std::move(reply));
    return;
  }
  const auto args = parseBoundedJson(argsText);
  if (!args) {
    reply(std::unexpected(args.error()));
    return;
  }
  invoke(name, *args, std::move(reply));
}

}  // namespace qm73
