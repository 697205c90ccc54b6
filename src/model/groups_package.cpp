/*
 * Turns a pick of number groups into bet lines, and counts those lines without building them.
 * Counting and generating go through the same steps: split the groups, work out how many optional
 * ones a line still needs, then walk the choices of that many. A change to which choices are
 * played must reach both loops, or the announced count and the lines part ways. The second zone
 * comes last, as one factor in the count and tuple by tuple in the lines.
 */
#include "model/groups_package.h"

#include "model/cartesian_product.h"
#include "model/game_table.h"
#include "model/k_combinations.h"

namespace qm73 {
namespace {

bool isMarked(const GroupsPackagePick& pick, std::size_t group) {
  return group < pick.isRequired.size() && pick.isRequired[group];
}

// The two modes that read the list cannot work without it: round robin would take a remainder by
// zero, and the extra group would yield no line.
bool lacksZone2Numbers(const GroupsPackagePick& pick) {
  return pick.zone2 && pick.zone2->mode != Zone2Mode::random && pick.zone2->numbers.empty();
}

// How many optional groups each line takes, or no value when no line can be formed.
std::optional<std::size_t> optionalGroupsPerLine(const GroupsPackagePick& pick, const GroupSplit& split) {
  const auto perLine = static_cast<std::size_t>(pick.selectCount);
  if (lacksZone2Numbers(pick) || split.required.size() > perLine) return std::nullopt;
  if (split.required.size() + split.optional.size() < perLine) return std::nullopt;
  // Cannot wrap below zero, because too many required groups were turned away above. With 6
  // numbers a line and 2 required groups, 4 optional ones are chosen.
  return perLine - split.required.size();
}

// The groups of one choice: the chosen optional groups, then the required ones.
std::vector<std::vector<int>> lineGroups(const GroupsPackagePick& pick, const std::vector<std::size_t>& chosen,
                                         const GroupSplit& split) {
  std::vector<std::vector<int>> lists;
  lists.reserve(chosen.size() + split.required.size());
  // The chosen values are already positions in pick.groups, since the combinations run over the
  // elements of split.optional.
  for (const auto group : chosen) lists.push_back(pick.groups[group]);
  for (const auto group : split.required) lists.push_back(pick.groups[group]);
  return lists;
}

std::uint64_t productOfSizes(const std::vector<std::vector<int>>& lists) {
  std::uint64_t product = 1;
  for (const auto& list : lists) product *= list.size();
  return product;
}

// The lines of one tuple, the tuple counter t counted over the whole package.
void appendLines(const std::vector<int>& tuple, std::uint64_t t, const std::optional<Zone2Choice>& zone2,
                 RandomSource& source, std::vector<Draw>& lines) {
  if (!zone2) {
    lines.push_back({tuple, std::nullopt, std::nullopt});
    return;
  }
  switch (zone2->mode) {
    case Zone2Mode::extraGroup:
      for (const int number : zone2->numbers) lines.push_back({tuple, std::vector<int>{number}, std::nullopt});
      return;
    case Zone2Mode::roundRobin:
      // With zone-2 numbers 2, 5, 7 the tuples 0, 1, 2, 3 get 2, 5, 7, 2.
      lines.push_back({tuple, std::vector<int>{zone2->numbers[t % zone2->numbers.size()]}, std::nullopt});
      return;
    case Zone2Mode::random:
      lines.push_back({tuple, std::vector<int>{static_cast<int>(random(1, ZONE2_COUNT, source))}, std::nullopt});
      return;
  }
}

}  // namespace

GroupSplit splitGroups(const GroupsPackagePick& pick) {
  GroupSplit split;
  for (std::size_t group = 0; group < pick.groups.size(); ++group) {
    // An empty group must drop out here even when marked, since as a factor it would bring the
    // product of sizes to zero.
    if (pick.groups[group].empty()) continue;
    (isMarked(pick, group) ? split.required : split.optional).push_back(group);
  }
  return split;
}

bool hasTooManyRequiredGroups(const GroupsPackagePick& pick) {
  return splitGroups(pick).required.size() > static_cast<std::size_t>(pick.selectCount);
}

std::uint64_t groupsDrawCount(const GroupsPackagePick& pick) {
  const auto split = splitGroups(pick);
  const auto perLine = optionalGroupsPerLine(pick, split);
  if (!perLine) return 0;
  // At most C(7, 3) = 35 choices of groups, whatever the groups hold.
  std::uint64_t count = 0;
  // For 3 numbers a line, a required group of 2 and optional groups of 3, 4 and 5, the choices
  // give 3*4*2 + 3*5*2 + 4*5*2 = 94.
  for (const auto& chosen : KCombinations<std::size_t>(split.optional, static_cast<long long>(*perLine))) {
    count += productOfSizes(lineGroups(pick, chosen, split));
  }
  if (pick.zone2 && pick.zone2->mode == Zone2Mode::extraGroup) count *= pick.zone2->numbers.size();
  return count;
}

std::vector<Draw> generateGroupsPackage(const GroupsPackagePick& pick, RandomSource& source) {
  const auto split = splitGroups(pick);
  const auto perLine = optionalGroupsPerLine(pick, split);
  std::vector<Draw> lines;
  if (!perLine) return lines;
  lines.reserve(groupsDrawCount(pick));
  std::uint64_t t = 0;
  for (const auto& chosen : KCombinations<std::size_t>(split.optional, static_cast<long long>(*perLine))) {
    for (const auto& tuple : CartesianProduct<int>(lineGroups(pick, chosen, split))) {
      // The counter runs on from one choice of groups to the next; restarting it would favour the
      // first zone-2 numbers.
      appendLines(tuple, t++, pick.zone2, source, lines);
    }
  }
  return lines;
}

}  // namespace qm73
