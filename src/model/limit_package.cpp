/*
 * Builds bet lines in two ways: distinct random subsets of a pool, or a shuffled deal of all the
 * numbers that are not fixed. Both put the fixed numbers first on a line and take the second zone
 * from the same helper, and both hand back a refusal as text for the operator. The line count of
 * the deal is also computed by plain arithmetic, which must stay in step with how the deal is
 * sliced.
 */
#include "model/limit_package.h"

#include "model/game_table.h"
#include "model/k_combinations.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

constexpr const char* kFixedFillALine = "主支號碼數量須小於開獎球號數量";

// Takes front by value, so the caller's fixed numbers stay intact for the next line.
std::vector<int> joined(std::vector<int> front, const std::vector<int>& back) {
  front.insert(front.end(), back.begin(), back.end());
  return front;
}

// The second zone of one "638" line: one of the selected numbers, any number when none is
// selected; no second zone for the other games.
std::optional<std::vector<int>> zone2Line(const std::optional<std::vector<int>>& selected, RandomSource& source) {
  if (!selected) return std::nullopt;
  const auto chosen = sample(*selected, source);
  return std::vector<int>{chosen ? *chosen : static_cast<int>(random(1, ZONE2_COUNT, source))};
}

}  // namespace

std::expected<std::vector<Draw>, std::string> genPackageLimit(const LimitPackagePick& pick, RandomSource& source) {
  if (pick.required.size() >= static_cast<std::size_t>(pick.selectCount)) return std::unexpected(kFixedFillALine);
  if (pick.zone2 && pick.zone2->empty()) return std::unexpected("請選擇第二區號碼");
  const KCombinations<int> subsets(shuffle(pick.pool, source),
                                   pick.selectCount - static_cast<long long>(pick.required.size()));
  // Distinct ranks give distinct lines as long as the pool repeats no number. A pool of 8 with 4
  // places to fill has 70 subsets, so asking for 71 lines is refused.
  const auto ranks = randomIndices(subsets.length(), pick.lineCount, source);
  if (!ranks) {
    return std::unexpected("所選號碼只能組成" + std::to_string(subsets.length()) + "注，不足" +
                           std::to_string(pick.lineCount) + "注");
  }
  std::vector<Draw> lines;
  lines.reserve(ranks->size());
  for (const auto rank : *ranks) {
    lines.push_back({.numbers = joined(pick.required, subsets.at(static_cast<std::int64_t>(rank))),
                     .zone2Numbers = zone2Line(pick.zone2, source),
                     .drawNo = std::nullopt});
  }
  return lines;
}

std::expected<std::vector<Draw>, std::string> genPackageAllWithRequired(const RotationPackagePick& pick,
                                                                        RandomSource& source) {
  const auto free = pick.selectCount - static_cast<long long>(pick.fixed.size());
  if (free < 1) return std::unexpected(kFixedFillALine);
  const auto all = rangeInclusive(1, pick.numbersCount);
  auto slices = chunk(shuffle(difference(all, pick.fixed), source), free);
  // There is no slice to top up when the fixed numbers already cover the whole range.
  if (!slices.empty()) {
    auto& last = slices.back();
    // Leaving out the last slice and the fixed numbers keeps a number from standing twice on that
    // line. A slice that is already full asks for 0 more and stays as it is.
    const auto topUp = sampleSize(difference(all, {std::cref(last), std::cref(pick.fixed)}),
                                  free - static_cast<long long>(last.size()), source);
    last.insert(last.end(), topUp.begin(), topUp.end());
  }
  std::vector<Draw> lines;
  lines.reserve(slices.size());
  for (const auto& slice : slices) {
    lines.push_back(
        {.numbers = joined(pick.fixed, slice), .zone2Numbers = zone2Line(pick.zone2, source), .drawNo = std::nullopt});
  }
  return lines;
}

std::uint64_t rotationLineCount(int numbersCount, int selectCount, std::size_t fixedCount) {
  const auto fixed = static_cast<long long>(fixedCount);
  const long long free = selectCount - fixed;
  if (free < 1) return 0;
  // Rounds up, so a short last slice counts as a line: 39 numbers, 5 a line and 1 fixed leave 38
  // in slices of 4, and (38 + 3) / 4 gives 10. This matches the deal only when the fixed numbers
  // are distinct and within the game's range.
  return static_cast<std::uint64_t>((numbersCount - fixed + free - 1) / free);
}

}  // namespace qm73
