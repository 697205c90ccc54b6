#include <cstdint>

#include "bridge/arguments.h"
#include "screens/core/screen_registry.h"

namespace qm73 {

// Every argument is read before an asynchronous command hands its reply on: one read
// after would find the reply gone, and the refusal would be lost.
void registerScreenCommands(CommandTable& table, std::shared_ptr<ScreenRegistry> registry) {
  table.add("screen.open", [registry](const Json& args) {
    return registry->open(argument<std::string>(args, "screen"), argumentOr(args, "args", Json::object()));
  });
  table.add("screen.send", [registry](const Json& args) {
    return registry->send(argument<ScreenId>(args, "id"), argument<Json>(args, "event"));
  });
  table.addAsync("screen.await", [registry](const Json& args, Reply&& reply) {
    const auto id = argument<ScreenId>(args, "id");
    const auto after = argument<std::uint64_t>(args, "after");
    registry->awaitChange(id, after, std::move(reply));
  });
  table.add("screen.close", [registry](const Json& args) { return registry->close(argument<ScreenId>(args, "id")); });
}

}  // namespace qm73
