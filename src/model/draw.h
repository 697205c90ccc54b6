#pragma once
// One bet line, as every package method produces it and every later stage consumes it.

#include <optional>
#include <vector>

namespace qm73 {

struct Draw {
  // Main numbers, 1-based. More than the bet size makes a system line.
  std::vector<int> numbers;
  // Game "638" only, and then never empty: an absent list is not an empty one.
  std::optional<std::vector<int>> zone2Numbers;
  // Set by the result screen on the lines it shows: the position in the order, from 1.
  std::optional<int> drawNo;

  friend bool operator==(const Draw&, const Draw&) = default;
};

}  // namespace qm73
