#pragma once
// The three ways a "638" group package gives its lines their second-zone number, as the
// operator sees them ("主支", "自選", "隨機") and as events name them ("extraGroup",
// "roundRobin", "random").

#include <expected>
#include <string>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "model/groups_package.h"

namespace qm73 {

// "主支", "自選" or "隨機".
std::string zone2ModeName(Zone2Mode mode);

// A segment of the three modes: {value, options: [{value, label}]}.
Json zone2ModeSegment(Zone2Mode chosen);

// The mode an event's "value" names; refused with bad-arguments for any other value.
std::expected<Zone2Mode, BridgeError> readZone2Mode(const Json& event);

}  // namespace qm73
