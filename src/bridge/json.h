#pragma once
// The one JSON type of the bridge: objects keep their members in insertion order, so
// what C++ writes is what the view and the wire see.

#include <nlohmann/json.hpp>

namespace qm73 {
using Json = nlohmann::ordered_json;
}  // namespace qm73
