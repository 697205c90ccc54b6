/*
 * Converts a bet line to and from JSON, leaving out optional members that hold no value.
 */
#include "model/draw_json.h"

namespace qm73 {

void to_json(nlohmann::ordered_json& json, const Draw& draw) {
  json = nlohmann::ordered_json::object();
  json["numbers"] = draw.numbers;
  if (draw.zone2Numbers) json["zone2Numbers"] = *draw.zone2Numbers;
  if (draw.drawNo) json["drawNo"] = *draw.drawNo;
}

void from_json(const nlohmann::ordered_json& json, Draw& draw) {
  // A missing member throws here, before draw is changed.
  draw.numbers = json.at("numbers").get<std::vector<int>>();
  // Cleared first so that a reused Draw keeps nothing from its earlier content.
  draw.zone2Numbers.reset();
  draw.drawNo.reset();
  // A null second zone means the same as an absent one.
  if (auto zone2 = json.find("zone2Numbers"); zone2 != json.end() && !zone2->is_null()) {
    draw.zone2Numbers = zone2->get<std::vector<int>>();
  }
  if (auto drawNo = json.find("drawNo"); drawNo != json.end() && !drawNo->is_null()) {
    draw.drawNo = drawNo->get<int>();
  }
}

}  // namespace qm73
