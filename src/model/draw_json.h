#pragma once
// Bet lines as the interface and the screens exchange them: {"numbers":[..],
// "zone2Numbers":[..] or absent/null, "drawNo":n or absent}.

#include <nlohmann/json.hpp>

#include "model/draw.h"

namespace qm73 {

void to_json(nlohmann::ordered_json& json, const Draw& draw);
// Throws nlohmann::json::exception when a member has the wrong type.
void from_json(const nlohmann::ordered_json& json, Draw& draw);

}  // namespace qm73
