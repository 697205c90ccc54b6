/*
 * Checks the arithmetic that picks the pages around the current one and the order in which pages
 * get drawn. nextPageToDraw yields one page per call, so drawingOrder repeats it and the test
 * compares the whole sequence.
 */
#include "screens/result/qrcode_page_window.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm73 {
namespace {

TEST(PageWindowTest, CurrentPageAndItsNeighboursWithinTheOrder) {
  struct Case {
    std::size_t pageIndex, pageCount, first, end;
  };
  // first is inclusive and end exclusive: page 100 of 294 gives 99 to 102, meaning pages 99, 100
  // and 101.
  const Case cases[] = {
      {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 294, 0, 2}, {100, 294, 99, 102}, {293, 294, 292, 294}, {1, 2, 0, 2},
  };
  for (const auto& c : cases) {
    const auto window = pageWindow(c.pageIndex, c.pageCount);
    EXPECT_EQ(window.first, c.first) << c.pageIndex << " of " << c.pageCount;
    EXPECT_EQ(window.end, c.end) << c.pageIndex << " of " << c.pageCount;
  }
}

// The order in which a worker left alone would draw every page.
std::vector<std::size_t> drawingOrder(std::size_t pageIndex, std::vector<bool> claimed) {
  std::vector<std::size_t> order;
  // The condition tests whether a page came back, not its index, so page 0 does not end the loop.
  while (const auto next = nextPageToDraw(pageIndex, claimed)) {
    claimed[*next] = true;
    order.push_back(*next);
  }
  return order;
}

TEST(NextPageToDrawTest, NearestTheCurrentPageLaterPageFirst) {
  struct Case {
    std::size_t pageIndex;
    std::vector<bool> claimed;
    std::vector<std::size_t> order;
  };
  const Case cases[] = {
      {0, {}, {}},
      {0, {false, false, false, false}, {0, 1, 2, 3}},
      {2, {false, false, false, false, false}, {2, 3, 1, 4, 0}},
      {4, {false, false, false, false, false}, {4, 3, 2, 1, 0}},
      {1, {false, true, false, true, false}, {2, 0, 4}},
      {2, {true, true, true}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(drawingOrder(c.pageIndex, c.claimed), c.order) << "from page " << c.pageIndex;
}

}  // namespace
}  // namespace qm73
