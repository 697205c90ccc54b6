/*
 * Clamps a window of pages around the current one, and searches outward from that page for the
 * next symbol to draw.
 */
#include "screens/result/qrcode_page_window.h"

#include <algorithm>

namespace qm73 {

PageWindow pageWindow(std::size_t pageIndex, std::size_t pageCount) {
  if (pageCount == 0) return {};
  const std::size_t current = std::min(pageIndex, pageCount - 1);
  // With 10 pages, index 0 gives [0, 2) and index 9 gives [8, 10); the inner min keeps the
  // unsigned subtraction from wrapping.
  return {current - std::min(current, kNeighboursDrawn), std::min(pageCount, current + kNeighboursDrawn + 1)};
}

std::optional<std::size_t> nextPageToDraw(std::size_t pageIndex, const std::vector<bool>& claimed) {
  const std::size_t count = claimed.size();
  for (std::size_t distance = 0; distance < count; ++distance) {
    const std::size_t later = pageIndex + distance;
    if (later < count && !claimed[later]) return later;
    if (distance <= pageIndex && !claimed[pageIndex - distance]) return pageIndex - distance;
  }
  return std::nullopt;
}

}  // namespace qm73
