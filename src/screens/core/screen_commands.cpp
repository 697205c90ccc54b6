#include <cstdint>

#include "screens/core/screen_registry.h"

namespace qm73 {
namespace {

// Arguments of the wrong type throw Json::exception; the command table answers those as
// bad-arguments.
ScreenId idOf(const Json& args) { return args.at("id").get<ScreenId>(); }

}  // namespace

void registerScreenCommands(CommandTable& table, std::shared_ptr<ScreenRegistry> registry) {
  table.add("screen.open", [registry](const Json& args) {
    return registry->open(args.at("screen").get<std::string>(), args.value("args", Json::object()));
  });
  table.add("screen.send", [registry](const Json& args) { return registry->send(idOf(args), args.at("event")); });
  table.addAsync("screen.await", [registry](const Json& args, Reply&& reply) {
    registry->awaitChange(idOf(args), args.at("after").get<std::uint64_t>(), std::move(reply));
  });
  table.add("screen.close", [registry](const Json& args) { return registry->close(idOf(args)); });
}

}  // namespace qm73
