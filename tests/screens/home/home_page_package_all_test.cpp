// The full-coverage tiles of the home screen: the dialogs each one asks, and what the
// confirmed answer hands the result screen, or why it is refused.

#include <gtest/gtest.h>

#include <cstdint>

#include "../manual_dispatcher.h"
#include "screens/home/home_page.h"

namespace qm73 {
namespace {

// Calls HomePage directly, without registry or command table. The page puts each confirmed order
// into orders_ and names it in its openResult effect; confirm() takes it out again, so a test can
// inspect the order without opening a result screen.
class HomePagePackageAllTest : public ::testing::Test {
 protected:
  void select(const std::string& lottoType) { ASSERT_TRUE(home_.selectLottoType(lottoType)) << lottoType; }

  // The one choiceDialogs effect of a tap on the tile.
  Json tap(const std::string& tile) {
    // The tap also opens a run. Until that run is answered or cancelled the page ignores other
    // taps and game choices, so a test that goes on to another game has to end it first.
    const auto effects = home_.handle({{"op", "clickTile"}, {"tile", tile}});
    EXPECT_TRUE(effects) << tile;
    EXPECT_EQ(effects->size(), 1u) << tile;
    EXPECT_EQ(effects->at(0)["kind"], "choiceDialogs") << tile;
    return effects->at(0);
  }

  // The dialogs of the tile confirmed with values, and the order handed to the result screen.
  Order confirm(const std::string& tile, const Json& values) {
    // The event comes from the effect itself and only values is added, one choice per dialog in
    // dialog order, just as a view would do it.
    Json answer = tap(tile)["answer"];
    answer["values"] = values;
    const auto effects = home_.handle(answer);
    EXPECT_TRUE(effects) << effects.error().message;
    EXPECT_EQ(effects->at(0)["kind"], "openResult");
    // Taking the order removes it from the hand-over, which is why waitingCount() can be 0 after a
    // whole table of confirmed runs.
    auto order = orders_->take({{"order", effects->at(0)["order"]}});
    EXPECT_TRUE(order) << order.error();
    return order ? std::move(order->inputs) : Order{};
  }

  // The setup is read only when the screen starts, which these tests leave out.
  HomePage made(std::shared_ptr<OrderHandOver> orders) {
    // Returned as a temporary, so the page is built directly in the caller's variable and needs no
    // move.
    return HomePage("2026/02/06", std::move(orders), nullptr, ScreenUpdater({}, 0, ui_));
  }

  testing::ManualDispatcher ui_;
  std::shared_ptr<OrderHandOver> orders_ = std::make_shared<OrderHandOver>();
  // Built from orders_ and, inside made(), from ui_, so both have to be declared above it.
  HomePage home_ = made(orders_);
};

std::vector<std::string> titles(const Json& effect) {
  std::vector<std::string> shown;
  for (const auto& dialog : effect["dialogs"]) shown.push_back(dialog["title"].get<std::string>());
  return shown;
}

std::vector<std::string> labels(const Json& dialog) {
  std::vector<std::string> shown;
  for (const auto& option : dialog["options"]) shown.push_back(option["label"].get<std::string>());
  return shown;
}

TEST_F(HomePagePackageAllTest, EachTileAsksItsDialogsInOrder) {
  const std::vector<std::string> periods{"1期", "2期", "3期", "4期", "5期", "6期", "7期", "8期", "9期", "10期"};
  struct Case {
    const char* game;
    const char* tile;
    std::vector<std::string> titles;
    std::vector<std::string> plusLabels;  // the 連碰數 dialog's, when asked
    int plusPreselected;
  };
  // The smallest 連碰 offered is one more than the numbers in a line: 7 for the six of 649 and of
  // 638's first zone, 6 for the five of 539. It is also the one preselected. The period dialog
  // comes first, and 638 asks for the second zone last unless the tile is packageallbig.
  const Case cases[] = {
      {"649", "packageall", {"請選擇多期"}, {}, 0},
      {"649", "packageallplus", {"請選擇多期", "請選擇連碰數"}, {"7連碰", "8連碰", "9連碰"}, 7},
      {"539", "packageallplus", {"請選擇多期", "請選擇連碰數"}, {"6連碰", "7連碰", "8連碰"}, 6},
      {"638", "packageall", {"請選擇多期", "請選擇第二區號碼"}, {}, 0},
      {"638", "packageallbig", {"請選擇多期"}, {}, 0},
      {"638", "packageallplus", {"請選擇多期", "請選擇連碰數", "請選擇第二區號碼"}, {"7連碰", "8連碰", "9連碰"}, 7},
  };
  for (const auto& c : cases) {
    select(c.game);
    const auto effect = tap(c.tile);
    const auto name = std::string(c.game) + " " + c.tile;
    EXPECT_EQ(titles(effect), c.titles) << name;
    for (const auto& dialog : effect["dialogs"]) {
      EXPECT_EQ(dialog["cancelText"], "取消") << name;
      EXPECT_EQ(dialog["okText"], "確定") << name;
    }
    EXPECT_EQ(labels(effect["dialogs"][0]), periods) << name;
    EXPECT_EQ(effect["dialogs"][0]["value"], 1) << name;
    // Ends the run so that the next select() is not ignored. The checks that follow read effect,
    // which is a copy.
    home_.packageAllCancel();
    if (!c.plusLabels.empty()) {
      EXPECT_EQ(labels(effect["dialogs"][1]), c.plusLabels) << name;
      EXPECT_EQ(effect["dialogs"][1]["options"][0]["value"], c.plusPreselected) << name;
      EXPECT_EQ(effect["dialogs"][1]["value"], c.plusPreselected) << name;
    }
  }
}

TEST_F(HomePagePackageAllTest, TheSecondZoneDialogOffersRandomFirst) {
  select("638");
  const auto dialog = tap("packageall")["dialogs"][1];
  EXPECT_EQ(labels(dialog), (std::vector<std::string>{"隨機", "01", "02", "03", "04", "05", "06", "07", "08"}));
  // Options carry a value apart from their label: the text random here, plain numbers for the
  // rest. With random at index 0, index 3 is number 3, labelled 03.
  EXPECT_EQ(dialog["options"][0]["value"], "random");
  EXPECT_EQ(dialog["options"][3]["value"], 3);
  EXPECT_EQ(dialog["value"], "random");
}

TEST_F(HomePagePackageAllTest, TheConfirmedChoicesMakeTheOrder) {
  struct Case {
    const char* game;
    const char* tile;
    Json values;
    const char* heading;
    std::optional<int> everyZone2;  // the one second-zone number of every line, when chosen
  };
  // The total is lines times periods times the price of a line, 50 for 649 and 539 and 100 for
  // 638. For 649 with 8連碰, each group of 8 numbers gives 28 lines of six, and 7 groups cover the
  // 49 numbers: 196 lines, 9800元. For 539 each group of 8 gives 56 lines of five, and 5 groups
  // cover 39: 280 lines, over 2 periods 28000元.
  const Case cases[] = {
      {"649", "packageall", {3}, "球號( 9注 3期 共1350元 )", std::nullopt},
      {"649", "packageallplus", {1, 8}, "球號(系統 196注 1期 共9800元 )", std::nullopt},
      {"539", "packageallplus", {2, 8}, "球號(系統 280注 2期 共28000元 )", std::nullopt},
      {"638", "packageallbig", {1}, "球號(系統 56注 1期 共5600元 )", std::nullopt},
      {"638", "packageall", {1, 3}, "球號( 8注 1期 共800元 )", 3},
      {"638", "packageallplus", {10, 9, "random"}, "球號(系統 672注 10期 共672000元 )", std::nullopt},
  };
  for (const auto& c : cases) {
    select(c.game);
    const auto order = confirm(c.tile, c.values);
    const auto name = std::string(c.game) + " " + c.tile + " " + c.values.dump();
    EXPECT_EQ(order.lottoType, c.game) << name;
    EXPECT_EQ(orderHeading(order).text, c.heading) << name;
    // Checked only where a number was chosen. A random second zone has no fixed value to compare,
    // and 649 and 539 have no second zone.
    if (c.everyZone2) {
      for (const auto& draw : order.draws) EXPECT_EQ(draw.zone2Numbers, std::vector<int>{*c.everyZone2}) << name;
    }
  }
  EXPECT_EQ(orders_->waitingCount(), 0u);
}

TEST_F(HomePagePackageAllTest, AnswersTheDialogsDidNotOfferAreRefused) {
  struct Case {
    const char* game;
    const char* tile;  // none: no run is open
    Json values;
    const char* message;
  };
  // First come wrong shapes: empty, too long, not a list. Then come choices the dialog did not
  // list, compared by value and type, so the text 1 is not the number 1 and the label 隨機 is not
  // its value random. 6連碰 belongs to 539 and 9連碰 to 649, so each is refused for the other game.
  const Case cases[] = {
      {"649", "packageall", Json::array(), "values must hold one choice for each of the 1 dialogs"},
      {"649", "packageall", {1, 7}, "values must hold one choice for each of the 1 dialogs"},
      {"649", "packageall", "3", "values must hold one choice for each of the 1 dialogs"},
      {"649", "packageall", {11}, "請選擇多期 offers no choice 11"},
      {"649", "packageall", {"1"}, "請選擇多期 offers no choice \"1\""},
      {"649", "packageallplus", {1, 6}, "請選擇連碰數 offers no choice 6"},
      {"539", "packageallplus", {1, 9}, "請選擇連碰數 offers no choice 9"},
      {"638", "packageall", {1, 9}, "請選擇第二區號碼 offers no choice 9"},
      {"638", "packageall", {1, "隨機"}, "請選擇第二區號碼 offers no choice \"隨機\""},
      {"649", nullptr, {1}, "no full-coverage run is open"},
  };
  for (const auto& c : cases) {
    // This takes effect only because the refused answer before it ended its run; an open run would
    // keep the previous game.
    select(c.game);
    if (c.tile) tap(c.tile);
    // Written out by hand because the case without a tile has no dialog effect to take the answer
    // from.
    const auto refused = home_.handle({{"op", "packageAll"}, {"values", c.values}});
    ASSERT_FALSE(refused) << c.values;
    EXPECT_EQ(refused.error().code, error_code::kBadArguments) << c.values;
    EXPECT_NE(refused.error().message.find(c.message), std::string::npos) << refused.error().message;
    EXPECT_FALSE(home_.packageAllRun().has_value()) << "a refused answer ends its run all the same";
  }
  EXPECT_EQ(orders_->waitingCount(), 0u) << "a refused answer makes no order";
}

TEST_F(HomePagePackageAllTest, ALargeRunAsksFirstAndKeepsItsRunOpenMeanwhile) {
  // The function supplies the amount above which a run asks first. home_ still holds the earlier
  // hand-over, so this test builds its own page on the new one.
  orders_ = std::make_shared<OrderHandOver>([] { return std::uint64_t{20000}; });
  auto home = made(orders_);
  const auto asked = [&home](const Json& event) {
    const auto answered = home.handle(event);
    EXPECT_TRUE(answered) << answered.error().message;
    // A refused event yields a null Json, so the checks on kind that follow fail instead of
    // reading a missing effect.
    return answered ? answered->at(0) : Json();
  };
  asked({{"op", "clickTile"}, {"tile", "packageallplus"}});
  // One period of 9連碰 for 649, the starting game: 84 lines for each group of 9, and 6 groups to
  // cover 49 numbers, make 504 lines. At 50元 that is 25200, above the 20000 set here.
  const auto question = asked({{"op", "packageAll"}, {"values", {1, 9}}});
  ASSERT_EQ(question["kind"], "confirm") << "9連碰 costs 25200元";
  EXPECT_TRUE(home.packageAllRun().has_value()) << "the run stays pinned while it asks";
  EXPECT_EQ(question["cancel"], Json::parse(R"({"op":"packageAllCancel"})"));
  EXPECT_EQ(orders_->waitingCount(), 0u);
  // The question carries the event that means yes, so it is sent back unchanged, and only now is
  // the order made.
  const auto opened = asked(question["answer"]);
  ASSERT_EQ(opened["kind"], "openResult");
  EXPECT_FALSE(home.packageAllRun().has_value());
  // The taken order is a temporary that ends with this statement, which stands for the result
  // screen closing and leaves the page free for the next tap.
  ASSERT_TRUE(orders_->take({{"order", opened["order"]}})) << "its result screen opens and closes";

  ASSERT_TRUE(home.handle({{"op", "clickTile"}, {"tile", "packageallplus"}}));
  // Stops at the question again, so the cancel below lands while the run is still pinned and
  // before an order exists.
  EXPECT_TRUE(home.handle({{"op", "packageAll"}, {"values", {1, 9}}}));
  ASSERT_TRUE(home.handle({{"op", "packageAllCancel"}}));
  EXPECT_FALSE(home.packageAllRun().has_value()) << "取消 ends the run with nothing made";
  EXPECT_EQ(orders_->waitingCount(), 0u) << "nothing made";
}

}  // namespace
}  // namespace qm73
