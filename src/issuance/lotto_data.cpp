/*
 * Turns bet lines into the compact text of the payload, stringifyDraws building each line from
 * stringifyNumbers.
 */
#include "issuance/lotto_data.h"

#include "model/formatting.h"

namespace qm73 {

std::string stringifyNumbers(const std::vector<int>& numbers) {
  std::string text;
  text.reserve(2 * numbers.size());
  for (const int number : numbers) text += padZero(number, 2);
  return text;
}

std::string stringifyDraws(const std::vector<Draw>& draws) {
  std::string text;
  for (const auto& draw : draws) {
    // Compares addresses, not values, so a line equal to the first still gets its comma.
    if (&draw != &draws.front()) text += ',';
    text += stringifyNumbers(draw.numbers);
    if (draw.zone2Numbers) text += '-' + stringifyNumbers(*draw.zone2Numbers);
  }
  return text;
}

}  // namespace qm73
