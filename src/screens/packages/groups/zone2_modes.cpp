/*
 * Translates zone-2 modes between the enum, the names used in events and the labels on screen. One
 * table serves both directions and fixes the order of the options, so a value offered by the
 * segment is also one that readZone2Mode accepts.
 */
#include "screens/packages/groups/zone2_modes.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qm73 {
namespace {

struct Zone2ModeText {
  Zone2Mode mode;
  std::string_view value;
  std::string_view name;
};

// In the segment's order.
constexpr std::array<Zone2ModeText, 3> kZone2Modes{{
    {Zone2Mode::extraGroup, "extraGroup", "主支"},
    {Zone2Mode::roundRobin, "roundRobin", "自選"},
    {Zone2Mode::random, "random", "隨機"},
}};

// Every mode passed in needs a row in the table, because the search result is dereferenced. A new
// mode must be added there too.
const Zone2ModeText& textOf(Zone2Mode mode) { return *std::ranges::find(kZone2Modes, mode, &Zone2ModeText::mode); }

}  // namespace

std::string zone2ModeName(Zone2Mode mode) { return std::string(textOf(mode).name); }

Json zone2ModeSegment(Zone2Mode chosen) {
  Json options = Json::array();
  for (const auto& text : kZone2Modes) options.push_back({{"value", text.value}, {"label", text.name}});
  return {{"value", textOf(chosen).value}, {"options", std::move(options)}};
}

std::expected<Zone2Mode, BridgeError> readZone2Mode(const Json& event) {
  const auto value = event.find("value");
  // The type is checked first, so a number or null gets the same refusal as an unknown name.
  if (value != event.end() && value->is_string()) {
    const auto found = std::ranges::find(kZone2Modes, value->get<std::string>(), &Zone2ModeText::value);
    if (found != kZone2Modes.end()) return found->mode;
  }
  return std::unexpected(BridgeError{error_code::kBadArguments, "value must be extraGroup, roundRobin or random"});
}

}  // namespace qm73
