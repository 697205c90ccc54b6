#pragma once
// What the stand-in issues: one payload text per group of number_per_draw lines.

#include <expected>
#include <string>

#include "bridge/json.h"

namespace qm73::standin {

// From the deciphered request: a list of ⌈lines / number_per_draw⌉ texts, each naming
// the game, the periods, the group's place and its lines, so tests can tell them apart.
std::expected<Json, std::string> payloadsFor(const Json& request);

}  // namespace qm73::standin
