#pragma once
// Numbers typed on the keyboard, so a slip can be keyed in rather than tapped ball by
// ball. The view collects the keys of one number and sends them as
//   {"op": "typeNumber", "typed": "07"}    a main number; "z3" (or "Z3") a second-zone one
// and the screen answers exactly as a click on that ball would be answered, through its
// own selection rule, so refusals and toasts are the same as for a tap. Text that names
// no ball shown is refused with a toast.

#include <expected>
#include <functional>
#include <optional>
#include <string>

#include "bridge/json.h"
#include "screens/core/screen.h"
#include "screens/packages/number_grid.h"

namespace qm73 {

// The click on the ball the text names ({"op": "clickNumber", "index", "zone2"}), or the
// toast's text that refuses it.
std::expected<Json, std::string> typedNumberClick(const NumberGridComponent& grid, std::string_view typed);

// The answer to a typeNumber event: click's answer to the click it stands for, or the
// toast; no value for any other op.
std::optional<EventResult> handleTypedNumber(const NumberGridComponent& grid, const Json& event,
                                             const std::function<EventResult(const Json&)>& click);

}  // namespace qm73
