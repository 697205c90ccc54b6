#include "extension.h"

#include <queue>

namespace qm73::wheelgen {
namespace {

struct Candidate {
  std::size_t gain = 0;
  std::size_t index = 0;  // in ascending order of lines
};

// Most gain on top; among equal gains the first line.
struct TakenAfter {
  bool operator()(const Candidate& a, const Candidate& b) const {
    return a.gain != b.gain ? a.gain < b.gain : a.index > b.index;
  }
};

}  // namespace

// Gains only fall as lines are taken, so a candidate whose gain, counted again, is still
// the one it was queued with is the best: lazy greedy, with the same choices as counting
// every candidate again at every step.
std::vector<WheelLine> extendWithGreedyLines(const WheelShape& shape, std::span<const WheelLine> smaller) {
  MatchCounts counts(shape);
  std::vector<WheelLine> lines(smaller.begin(), smaller.end());
  for (const WheelLine& line : lines) counts.add(maskOf(line));
  std::vector<Mask> candidates;
  const Mask newNumber = bitOf(shape.poolSize - 1);
  forEachChoice(pointsOf(poolMask(shape.poolSize - 1)), shape.lineSize - 1, newNumber,
                [&](Mask line) { candidates.push_back(line); });
  std::priority_queue<Candidate, std::vector<Candidate>, TakenAfter> queue;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    if (const std::size_t gain = counts.newMatches(candidates[i]); gain > 0) queue.push({gain, i});
  }
  while (counts.uncoveredCount() > 0 && !queue.empty()) {
    const Candidate top = queue.top();
    queue.pop();
    const std::size_t gain = counts.newMatches(candidates[top.index]);
    if (gain == top.gain) {
      counts.add(candidates[top.index]);
      lines.push_back(lineOf(candidates[top.index]));
    } else if (gain > 0) {
      queue.push({gain, top.index});
    }
  }
  return lines;
}

std::vector<WheelLine> extendThrough(std::span<const WheelLine> smaller, int newNumber,
                                     std::span<const WheelLine> through) {
  std::vector<WheelLine> lines(smaller.begin(), smaller.end());
  for (WheelLine line : through) {
    line.push_back(newNumber);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace qm73::wheelgen
