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

  // Presses the package button and takes the order the result screen would open on.
  QrcodeResultInputs package() {
    const auto effects = send({{"op", "package"}});
    if (!effects || effects->size() != 1 || effects->at(0)["kind"] != "openResult") {
      ADD_FAILURE() << "the package button opened no result screen";
      return {};
    }
    auto order = orders_->take({{"order", effects->at(0)["order"]}});
    EXPECT_TRUE(order.has_value()) << order.error();
    return order.value_or(QrcodeResultInputs{});
  }

  std::shared_ptr<OrderHandOver> orders_ = std::make_shared<OrderHandOver>();
  std::unique_ptr<PackagePage> screen_;
};

}  // namespace qm73::testing
