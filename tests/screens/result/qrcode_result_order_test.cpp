/*
 * Checks the rules applied to an order before and while it is issued: expanded line counts, cost,
 * heading text, sorting, and the check that refuses a bad order with a reason. The small builders
 * line, repeat and order keep each case to one expression. The last two tests cover the hand-over
 * store, where a package screen leaves an order under an id and the result screen takes it, and
 * which holds a limited number of waiting orders.
 */
#include "screens/result/qrcode_result_order.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "model/list_ops.h"
#include "screens/result/order_hand_over.h"

namespace qm73 {
namespace {

// The last member, the line's printed number, stays empty because numbering happens only when the
// lines are split into pages.
Draw line(std::vector<int> numbers, std::optional<std::vector<int>> zone2 = std::nullopt) {
  return Draw{std::move(numbers), std::move(zone2), std::nullopt};
}

std::vector<Draw> repeat(const Draw& draw, int count) {
  return std::vector<Draw>(static_cast<std::size_t>(count), draw);
}

Order order(LottoType lottoType, int multiperiod, std::vector<Draw> draws, bool isSystem = false,
            std::optional<int> subtype = std::nullopt, std::optional<int> multiplier = std::nullopt) {
  return {std::move(lottoType), multiperiod, std::move(draws), isSystem, subtype, multiplier};
}

TEST(QrcodeResultOrder, WorkedTotalsAndHeadings) {
  struct Case {
    const char* name;
    Order order;
    std::uint64_t lines, total;
    OrderHeading heading;
  };
  // Lines count after expansion, and the total is lines x price x periods x multiplier. Eight
  // numbers in a 649 system entry hold 28 sets of six, so 28 x 50 x 2 = 2800. Seven numbers with
  // two second-zone numbers in 638 make 7 x 2 = 14 lines at 100 each. Six numbers taken two at a
  // time in 6492 make 15 lines at 25. Orders with a subtype and multiplier get heading level 4,
  // the others level 2.
  const Case cases[] = {
      {"649, 12 plain lines",
       order("649", 1, repeat(line({1, 2, 3, 4, 5, 6}), 12)),
       12,
       600,
       {2, "球號( 12注 1期 共600元 )"}},
      {"649, 12 plain lines over 2 draws: every total doubles",
       order("649", 2, repeat(line({1, 2, 3, 4, 5, 6}), 12)),
       12,
       1200,
       {2, "球號( 12注 2期 共1200元 )"}},
      {"649, a system entry of 8 numbers over 2 draws",
       order("649", 2, {line({1, 2, 3, 4, 5, 6, 7, 8})}, true),
       28,
       2800,
       {2, "球號(系統 28注 2期 共2800元 )"}},
      {"638, a system entry of 7 numbers with zone-2 numbers 2 and 5",
       order("638", 1, {line({1, 2, 3, 4, 5, 6, 7}, std::vector{2, 5})}, true),
       14,
       1400,
       {2, "球號(系統 14注 1期 共1400元 )"}},
      {"638, full coverage with the full second zone",
       order("638", 1, repeat(line({1, 2, 3, 4, 5, 6}, std::vector{1, 2, 3, 4, 5, 6, 7, 8}), 7), true),
       56,
       5600,
       {2, "球號(系統 56注 1期 共5600元 )"}},
      {"6492, 二合, 1倍, a system entry of 6 numbers",
       order("6492", 1, {line({1, 2, 3, 4, 5, 6})}, true, 2, 1),
       15,
       375,
       {4, "球號(系統 二合 1倍 15注 1期 共375元)"}},
      {"5392, 三合, 3倍, 10 plain lines",
       order("5392", 1, repeat(line({1, 2, 3}), 10), false, 3, 3),
       10,
       750,
       {4, "球號( 三合 3倍 10注 1期 共750元)"}},
      {"no lines", order("539", 1, {}), 0, 0, {2, "球號( 0注 1期 共0元 )"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getExpandedDrawCount(c.order), c.lines) << c.name;
    EXPECT_EQ(getTotalCost(c.order), c.total) << c.name;
    const auto heading = orderHeading(c.order);
    EXPECT_EQ(heading.level, c.heading.level) << c.name;
    EXPECT_EQ(heading.text, c.heading.text) << c.name;
  }
}

TEST(QrcodeResultOrder, SortsNumbersAndSecondZoneInPlace) {
  std::vector<Draw> draws{line({34, 5, 12, 1, 49, 23}), line({30, 3, 38, 7, 22, 15}, std::vector{5, 2})};
  // Each line is sorted within itself; the lines keep their places, since their order decides
  // which page and number they get.
  sortDraws(draws);
  EXPECT_EQ(draws[0].numbers, (std::vector{1, 5, 12, 23, 34, 49}));
  EXPECT_EQ(draws[1].numbers, (std::vector{3, 7, 15, 22, 30, 38}));
  EXPECT_EQ(draws[1].zone2Numbers, (std::vector{2, 5}));
}

TEST(QrcodeResultOrder, AcceptsWhatEachPackageMethodMakes) {
  // Several cases sit on a limit: 10 periods, multiplier 10, 16 numbers in a 649 system entry, 39
  // as the highest number in 539. The first line is unsorted, so the check must not depend on
  // sorting having run.
  const Order orders[] = {
      order("649", 10, {line({7, 1, 2, 3, 4, 5})}),
      order("649", 1, {line({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})}, true),
      order("638", 1, {line({1, 2, 3, 4, 5, 6}, std::vector{8})}),
      order("638", 1, {line({1, 2, 3, 4, 5, 6}, std::vector{1, 2, 3, 4, 5, 6, 7, 8})}, true),
      order("539", 1, {line({39, 1, 2, 3, 4})}),
      order("6492", 1, {line({1, 2, 3})}, true, 2, 10),
      order("5392", 1, {line({1, 2, 3, 4})}, false, 4, 1),
  };
  for (const auto& accepted : orders) {
    const auto checked = checkOrder(accepted);
    // The error text is read only when the check failed, because error() may not be called on an
    // expected that holds a value.
    EXPECT_TRUE(checked.has_value()) << accepted.lottoType << ": " << (checked ? "" : checked.error());
  }
}

TEST(QrcodeResultOrder, RefusesOrdersItCannotIssueAndSaysWhy) {
  struct Case {
    Order order;
    const char* reason;
  };
  // Reasons name the line counting from 1, so a short second line reads 第2注. System entries have
  // limits at both ends: five numbers are too few for 649 and eleven too many for 6492. An empty
  // second zone is reported as missing, just like an absent one.
  const Case cases[] = {
      {order("650", 1, {line({1, 2, 3, 4, 5, 6})}), "沒有這個彩種"},
      {order("649", 0, {line({1, 2, 3, 4, 5, 6})}), "期數須為1到10期"},
      {order("649", 11, {line({1, 2, 3, 4, 5, 6})}), "期數須為1到10期"},
      {order("649", 1, {}), "沒有任何投注號碼"},
      {order("649", 1, {line({1, 2, 3, 4, 5, 6})}, false, 2, 1), "大樂透沒有玩法與倍數"},
      {order("6492", 1, {line({1, 2})}), "請選擇二合、三合或四合"},
      {order("6492", 1, {line({1, 2, 3, 4, 5})}, false, 5, 1), "請選擇二合、三合或四合"},
      {order("6492", 1, {line({1, 2})}, false, 2, 11), "倍數須為1到10倍"},
      {order("649", 1, {line({1, 2, 3, 4, 5, 6}), line({1, 2, 3, 4, 5})}), "第2注的號碼數量不符"},
      {order("649", 1, {line({1, 2, 3, 4, 5, 6, 7})}), "第1注的號碼數量不符"},
      {order("649", 1, {line({1, 2, 3, 4, 5})}, true), "第1注的號碼數量不符"},
      {order("6492", 1, {line(rangeInclusive(1, 11))}, true, 2, 1), "第1注的號碼數量不符"},
      {order("649", 1, {line({0, 2, 3, 4, 5, 6})}), "第1注的號碼須在1到49之間"},
      {order("539", 1, {line({1, 2, 3, 4, 40})}), "第1注的號碼須在1到39之間"},
      {order("649", 1, {line({1, 2, 3, 4, 6, 6})}), "第1注的號碼重複"},
      {order("649", 1, {line({1, 2, 3, 4, 5, 6}, std::vector{1})}), "第1注不應有第二區號碼"},
      {order("638", 1, {line({1, 2, 3, 4, 5, 6})}), "第1注缺少第二區號碼"},
      {order("638", 1, {line({1, 2, 3, 4, 5, 6, 7}, std::vector<int>{})}, true), "第1注缺少第二區號碼"},
      {order("638", 1, {line({1, 2, 3, 4, 5, 6}, std::vector{1, 2})}), "第1注的第二區號碼數量不符"},
      {order("638", 1, {line({1, 2, 3, 4, 5, 6}, std::vector{9})}), "第1注的第二區號碼須在1到8之間"},
      {order("638", 1, {line({1, 2, 3, 4, 5, 6, 7}, std::vector{2, 2})}, true), "第1注的第二區號碼重複"},
  };
  for (const auto& c : cases) {
    const auto checked = checkOrder(c.order);
    ASSERT_FALSE(checked.has_value()) << c.reason;
    EXPECT_EQ(checked.error(), c.reason);
  }
}

TEST(OrderHandOver, KeepsOnlyTheNewestOrdersWaiting) {
  OrderHandOver orders;
  const auto first = orders.handOver(order("649", 1, {line({1, 2, 3, 4, 5, 6})}));
  Json last;
  // With the first order this makes one more than the limit, so exactly the oldest is dropped and
  // its id no longer finds anything. Taking the newest then removes it, which is why the count
  // ends one below the limit.
  for (std::size_t more = 0; more < OrderHandOver::kMostWaiting; ++more) {
    last = orders.handOver(order("649", 1, {line({1, 2, 3, 4, 5, 6})}));
  }
  EXPECT_EQ(orders.waitingCount(), OrderHandOver::kMostWaiting);
  EXPECT_EQ(orders.take({{"order", first["order"]}}).error(), "無法產生QR Code: 找不到這筆訂單，請重新包牌");
  EXPECT_TRUE(orders.take({{"order", last["order"]}}).has_value());
  EXPECT_EQ(orders.waitingCount(), OrderHandOver::kMostWaiting - 1);
}

TEST(OrderSender, AnOrderDroppedUnopenedIsOpenNoMore) {
  auto orders = std::make_shared<OrderHandOver>();
  OrderSender sender(orders);
  sender.handOver(order("649", 1, {line({1, 2, 3, 4, 5, 6})}), "系統投注");
  // Starting at 1 counts the sender's own order, so the store is exactly full after the loop and
  // the sender's order is the oldest. The next hand-over pushes it out, and orderOpen must turn
  // false although no result screen ever took it.
  for (std::size_t more = 1; more < OrderHandOver::kMostWaiting; ++more) {
    orders->handOver(order("649", 1, {line({1, 2, 3, 4, 5, 6})}));
  }
  EXPECT_TRUE(sender.orderOpen()) << "while it waits";
  orders->handOver(order("649", 1, {line({1, 2, 3, 4, 5, 6})}));
  EXPECT_FALSE(sender.orderOpen()) << "once dropped";
}

}  // namespace
}  // namespace qm73
