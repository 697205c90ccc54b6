#pragma once
// The fixture of a package screen's tests: the screen opened on a game, driven by the
// events its view sends, and the order its package button hands to the result screen.

#include <gtest/gtest.h>

#include <memory>

#include "screens/order_hand_over.h"

namespace qm73::testing {

template <typename PackagePage>
class PackageScreenTest : public ::testing::Test {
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
  QrcodeResultInputs package() {
    const auto effects = send({{"op", "package"}});
    if (!effects || effects->size() != 1 || effects->at(0)["kind"] != "openResult") {
      ADD_FAILURE() << "the package button opened no result screen";
      return {};
    }
    auto order = orders_->take({{"order", effects->at(0)["order"]}});
    EXPECT_TRUE(order.has_value()) << order.error();
    return order ? std::move(order->inputs) : QrcodeResultInputs{};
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
