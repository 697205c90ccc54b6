#pragma once
// The events every package screen answers alike: the grid's (number_grid.h), a number
// typed on the keyboard (typed_number.h), the order choices' (package_choices.h), and
// {"op": "clear"}, " 重選 ", which clears the whole grid.

#include <optional>

#include "screens/core/screen.h"
#include "screens/packages/number_grid.h"
#include "screens/packages/package_choices.h"

namespace qm73 {

// The event's answer, or no value when its op is none of these.
std::optional<EventResult> handlePackageScreenEvent(NumberGridComponent& grid, PackageChoices& choices,
                                                    const Json& event);

}  // namespace qm73
