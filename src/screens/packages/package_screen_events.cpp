/*
 * Tries an event on a typed number, the grid, the choices and clear, in that order; no value
 * leaves the op to the page's own handler.
 */
#include "screens/packages/package_screen_events.h"

#include "screens/packages/typed_number.h"

namespace qm73 {

std::optional<EventResult> handlePackageScreenEvent(NumberGridComponent& grid, PackageChoices& choices,
                                                    const Json& event) {
  // Runs the same chain again and dereferences the answer, so clicked must carry an op answered
  // here.
  const auto click = [&](const Json& clicked) { return *handlePackageScreenEvent(grid, choices, clicked); };
  if (auto typed = handleTypedNumber(grid, event, click)) return typed;
  if (const auto handled = grid.handle(event)) return withoutEffects(*handled);
  if (const auto handled = choices.handle(event)) return withoutEffects(*handled);
  if (event.at("op").get<std::string>() != "clear") return std::nullopt;
  grid.clearAll();
  return Effects::array();
}

}  // namespace qm73
