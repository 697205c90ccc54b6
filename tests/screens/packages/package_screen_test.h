#pragma once
// The fixture of a package screen's tests: the screen opened on a game, driven by the
// events its view sends, and the order its package button hands to the result screen.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/list_ops.h"
#include "screens/result/order_hand_over.h"

namespace qm73::testing {

using Numbers = std::vector<int>;

// 1..last: a game's whole range when last is its numbersCount.
inline Numbers oneTo(int last) { return rangeInclusive(1, last); }

// Taps on the number grid as its view sends them, for a fixture whose sendOk(event) hands
// the screen an event and expects it taken.
template <typename Fixture>
class GridTaps {
 public:
  auto click(int number, bool zone2 = false) {
    return self().sendOk({{"op", "clickNumber"}, {"index", number - 1}, {"zone2", zone2}});
  }
  void pick(const Numbers& numbers, const Numbers& zone2 = {}) {
    for (const int number : numbers) click(number);
    for (const int number : zone2) click(number, true);
  }

 private:
  Fixture& self() { return static_cast<Fixture&>(*this); }
};

template <typename PackagePage>
class PackageScreenTest : public ::testing::Test, public GridTaps<PackageScreenTest<PackagePage>> {
 public:
  Effects sendOk(const Json& event) {
    auto effects = send(event);
    EXPECT_TRUE(effects.has_value()) << event.dump() << ": " << effects.error().message;
    return effects.value_or(Effects::array());
  }

 protected:
  PackagePage& open(const LottoType& lottoType) {
    auto opened = PackagePage::open({{"lottoType", lottoType}}, orders_);
    EXPECT_TRUE(opened.has_value());
    screen_.reset(static_cast<PackagePage*>(opened->release()));
    return *screen_;
  }

  EventResult send(const Json& event) { return screen_->handle(event); }

  // Presses the package button and takes the order the result screen would open on; the
  // order is closed again at once, as by a result screen closed straight away.
  Order package() {
    const auto effects = send({{"op", "package"}});
    if (!effects || effects->size() != 1 || effects->at(0)["kind"] != "openResult") {
      ADD_FAILURE() << "the package button opened no result screen";
      return {};
    }
    auto order = orders_->take({{"order", effects->at(0)["order"]}});
    EXPECT_TRUE(order.has_value()) << order.error();
    return order ? std::move(order->inputs) : Order{};
  }

  // A press of the package button while the screen's order waits for its result screen,
  // or while that screen is open, makes nothing; once it has closed, a press makes a new
  // order.
  void expectOneOrderPerTap(const Json& packageEvent = {{"op", "package"}}) {
    const auto first = send(packageEvent);
    ASSERT_TRUE(first && first->size() == 1 && first->at(0)["kind"] == "openResult");
    EXPECT_EQ(send(packageEvent), Effects::array()) << "a second press while the order waits";
    {
      const auto resultScreen = orders_->take({{"order", first->at(0)["order"]}});
      ASSERT_TRUE(resultScreen.has_value()) << resultScreen.error();
      EXPECT_EQ(send(packageEvent), Effects::array()) << "a press while the result screen is open";
    }
    const auto again = send(packageEvent);
    ASSERT_TRUE(again && again->size() == 1);
    EXPECT_EQ(again->at(0)["kind"], "openResult") << "a press once the result screen has closed";
  }

  std::shared_ptr<OrderHandOver> orders_ = std::make_shared<OrderHandOver>();
  std::unique_ptr<PackagePage> screen_;
};

}  // namespace qm73::testing
