#pragma once
// Calls bridge commands the way a view does and hands back how they settled.

#include <optional>

#include "bridge/command_table.h"

namespace qm73::testing {

// For commands that settle at once (everything but screen.await with work in flight).
inline CommandResult call(const CommandTable& table, std::string_view name, const Json& args) {
  std::optional<CommandResult> settled;
  table.invoke(name, args, Reply([&settled](CommandResult result) { settled = std::move(result); }));
  if (!settled) return failure("test", "the command did not settle at once");
  return *settled;
}

}  // namespace qm73::testing
