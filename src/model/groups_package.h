#pragma once
// The group package (立柱包牌): the operator sorts numbers into groups (柱), and every line
// takes exactly one number from each of k groups, k the numbers a line holds. When more
// than k groups hold numbers, every choice of k groups is played; the groups marked 主支
// take part in every line. The groups never share a number, so no line repeats a number
// and no two lines are equal.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/draw.h"
#include "model/random_source.h"

namespace qm73 {

// How a "638" line gets its second-zone number.
enum class Zone2Mode {
  extraGroup,  // 主支: every tuple once per committed zone-2 number, ascending
  roundRobin,  // 自選: tuple t takes the committed zone-2 number at t mod their count
  random,      // 隨機: every tuple draws one zone-2 number of 1..8
};

struct Zone2Choice {
  Zone2Mode mode = Zone2Mode::random;
  std::vector<int> numbers;  // the committed zone-2 numbers, ascending
};

struct GroupsPackagePick {
  std::vector<std::vector<int>> groups;  // in group order; a group may be empty
  std::vector<bool> isRequired;          // the 主支 mark of group i; a missing entry is unmarked
  int selectCount = 0;                   // k, the numbers of one line, 1 or more
  std::optional<Zone2Choice> zone2;      // "638" only
};

// The non-empty groups, by their position in pick.groups, in group order: marked 主支,
// and the others.
struct GroupSplit {
  std::vector<std::size_t> required;
  std::vector<std::size_t> optional;
};
GroupSplit splitGroups(const GroupsPackagePick& pick);

// True when more non-empty groups are marked 主支 than a line holds numbers: then no line
// can be formed at all.
bool hasTooManyRequiredGroups(const GroupsPackagePick& pick);

// The exact number of lines generateGroupsPackage makes, without making them: the sum,
// over the choices of k - |required| optional groups, of the product of the chosen and
// the required groups' sizes; times the zone-2 numbers in 主支 mode. 0 when fewer than k
// groups hold numbers, when too many are marked 主支, or in 主支 and 自選 modes without
// zone-2 numbers.
std::uint64_t groupsDrawCount(const GroupsPackagePick& pick);

// The lines, groupsDrawCount of them: for each choice of optional groups (in the order of
// KCombinations over the optional groups), the tuples of CartesianProduct over the chosen
// groups followed by the required ones, the first group varying fastest. A line's numbers
// are in the order of its groups, unsorted. Only the 隨機 mode draws from source.
std::vector<Draw> generateGroupsPackage(const GroupsPackagePick& pick, RandomSource& source = defaultRandomSource());

}  // namespace qm73
