#pragma once
// Which pages of the QR result screen are drawn in full, and which symbol to draw next.
// An order of a few thousand lines has hundreds of pages: only the current page and its
// neighbours carry their lines and picture, and the pictures are drawn nearest the
// current page first, so the page the operator looks at is never kept waiting.

#include <cstddef>
#include <optional>
#include <vector>

namespace qm73 {

inline constexpr std::size_t kNeighboursDrawn = 1;

// The pages [first, end) drawn in full around the current page.
struct PageWindow {
  std::size_t first = 0;
  std::size_t end = 0;
  bool contains(std::size_t index) const noexcept { return index >= first && index < end; }
};

PageWindow pageWindow(std::size_t pageIndex, std::size_t pageCount);

// The unclaimed page nearest the current one, the later page first at equal distance
// (the operator reads forwards); none once every page is claimed.
std::optional<std::size_t> nextPageToDraw(std::size_t pageIndex, const std::vector<bool>& claimed);

}  // namespace qm73
