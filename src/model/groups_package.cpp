/*
 * Expands groups of numbers into bet lines, and counts those lines by the same route. splitGroups
 * separates required from optional groups, optionalGroupsPerLine settles how many optional ones
 * fill a line, and lineGroups gathers the lists for one choice. The count multiplies their sizes,
 * while the generator walks their tuples and passes each to appendLines for its second zone. A
 * rule changed in one must change in the other, since the count sizes the generator's reservation.
 */
#include "model/groups_package.h"

#include "model/cartesian_product.h"
#include "model/game_table.h"
#include "model/k_combinations.h"

namespace qm73 {
namespace {

bool isMarked(const GroupsPackageInputs& inputs, std::size_t group) {
  return group < inputs.isRequired.size() && inputs.isRequired[group];
}

// Without this check roundRobin would take t modulo 0. Random mode ignores the list, so an empty
// one is accepted there.
bool lacksZone2Numbers(const GroupsPackageInputs& inputs) {
  return inputs.zone2 && inputs.zone2->mode != Zone2Mode::random && inputs.zone2->numbers.empty();
}

// How many optional groups each line takes, or no value when no line can be formed.
std::optional<std::size_t> optionalGroupsPerLine(const GroupsPackageInputs& inputs, const GroupSplit& split) {
  const auto perLine = static_cast<std::size_t>(inputs.selectCount);
  if (lacksZone2Numbers(inputs) || split.required.size() > perLine) return std::nullopt;
  if (split.required.size() + split.optional.size() < perLine) return std::nullopt;
  return perLine - split.required.size();
}

// The groups of one choice: the chosen optional groups, then the required ones.
std::vector<std::vector<int>> lineGroups(const GroupsPackageInputs& inputs, const std::vector<std::size_t>& chosen,
                                         const GroupSplit& split) {
  std::vector<std::vector<int>> lists;
  lists.reserve(chosen.size() + split.required.size());
  for (const auto group : chosen) lists.push_back(inputs.groups[group]);
  for (const auto group : split.required) lists.push_back(inputs.groups[group]);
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
      // With numbers {3, 5}, tuples 0, 1 and 2 get 3, 5 and 3.
      lines.push_back({tuple, std::vector<int>{zone2->numbers[t % zone2->numbers.size()]}, std::nullopt});
      return;
    case Zone2Mode::random:
      lines.push_back({tuple, std::vector<int>{static_cast<int>(random(1, ZONE2_COUNT, source))}, std::nullopt});
      return;
  }
}

}  // namespace

GroupSplit splitGroups(const GroupsPackageInputs& inputs) {
  GroupSplit split;
  for (std::size_t group = 0; group < inputs.groups.size(); ++group) {
    // The stored positions refer to inputs.groups, so skipping an empty group does not shift the
    // others; one kept here would make every product holding it 0.
    if (inputs.groups[group].empty()) continue;
    (isMarked(inputs, group) ? split.required : split.optional).push_back(group);
  }
  return split;
}

bool hasTooManyRequiredGroups(const GroupsPackageInputs& inputs) {
  return splitGroups(inputs).required.size() > static_cast<std::size_t>(inputs.selectCount);
}

std::uint64_t groupsDrawCount(const GroupsPackageInputs& inputs) {
  const auto split = splitGroups(inputs);
  const auto perLine = optionalGroupsPerLine(inputs, split);
  if (!perLine) return 0;
  // At most C(7, 3) = 35 choices of groups, whatever the groups hold.
  std::uint64_t count = 0;
  // When the required groups already fill the line, *perLine is 0 and the single empty choice
  // still counts their tuples.
  for (const auto& chosen : KCombinations<std::size_t>(split.optional, static_cast<long long>(*perLine))) {
    // For k = 2, group sizes 3, 2 and 4 and only the last required, the sum is 3 * 4 + 2 * 4 = 20.
    count += productOfSizes(lineGroups(inputs, chosen, split));
  }
  if (inputs.zone2 && inputs.zone2->mode == Zone2Mode::extraGroup) count *= inputs.zone2->numbers.size();
  return count;
}

std::vector<Draw> generateGroupsPackage(const GroupsPackageInputs& inputs, RandomSource& source) {
  const auto split = splitGroups(inputs);
  const auto perLine = optionalGroupsPerLine(inputs, split);
  std::vector<Draw> lines;
  if (!perLine) return lines;
  lines.reserve(groupsDrawCount(inputs));
  // Declared outside both loops so that roundRobin carries on across choices of groups instead of
  // restarting at each.
  std::uint64_t t = 0;
  for (const auto& chosen : KCombinations<std::size_t>(split.optional, static_cast<long long>(*perLine))) {
    for (const auto& tuple : CartesianProduct<int>(lineGroups(inputs, chosen, split))) {
      appendLines(tuple, t++, inputs.zone2, source, lines);
    }
  }
  return lines;
}

}  // namespace qm73
