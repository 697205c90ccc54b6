#include "bridge/command_table.h"

#include <gtest/gtest.h>

#include <optional>

#include "bridge/arguments.h"
#include "bridge/bounded_json.h"
#include "bridge/game_commands.h"

namespace qm73 {
namespace {

// Captures how a call settled.
struct Outcome {
  std::optional<CommandResult> result;
  // Counted apart from result, since a second settlement would only overwrite result and go
  // unnoticed.
  int settlements = 0;
  // The reply points back at this Outcome, which must therefore outlive it and stay in place.
  Reply reply() {
    return Reply([this](CommandResult r) {
      result = std::move(r);
      ++settlements;
    });
  }
};

CommandTable sampleTable(std::optional<Reply>* parked = nullptr) {
  CommandTable table;
  table.add("echo", [](const Json& args) -> CommandResult { return argument<Json>(args, "value"); });
  // Our own JSON read wrongly: the caller's arguments are fine.
  table.add("misread", [](const Json&) -> CommandResult { return Json::object().at("missing"); });
  table.add("refuse", [](const Json&) { return failure(error_code::kFailed, "不行"); });
  table.add("explode", [](const Json&) -> CommandResult { throw std::runtime_error("boom"); });
  table.addAsync("park", [parked](const Json&, Reply&& reply) { parked->emplace(std::move(reply)); });
  table.addAsync("drop", [](const Json&, Reply&&) {});
  table.addAsync("answer-then-throw", [](const Json&, Reply&& reply) {
    reply(Json("first"));
    throw std::runtime_error("late");
  });
  return table;
}

TEST(CommandTable, EveryCallSettlesOnce) {
  struct Case {
    const char* name;
    const char* args;
    std::optional<Json> value;
    const char* errorCode;
  };
  const Case cases[] = {
      {"echo", R"({"value":[1,"二"]})", Json::parse(R"([1,"二"])"), nullptr},
      {"echo", R"({"other":1})", std::nullopt, error_code::kBadArguments},
      {"echo", "[1]", std::nullopt, error_code::kBadArguments},
      {"misread", "{}", std::nullopt, error_code::kInternal},
      {"echo", R"({"value":)", std::nullopt, error_code::kBadArguments},
      {"echo", "", std::nullopt, error_code::kBadArguments},
      {"refuse", "{}", std::nullopt, error_code::kFailed},
      {"explode", "{}", std::nullopt, error_code::kInternal},
      {"missing", "{}", std::nullopt, error_code::kUnknownCommand},
      {"drop", "{}", std::nullopt, error_code::kUnsettled},
      {"answer-then-throw", "{}", Json("first"), nullptr},
  };
  const CommandTable table = sampleTable();
  for (const auto& c : cases) {
    Outcome outcome;
    table.invokeText(c.name, c.args, outcome.reply());
    ASSERT_EQ(outcome.settlements, 1) << c.name << " " << c.args;
    ASSERT_TRUE(outcome.result.has_value());
    if (c.value) {
      ASSERT_TRUE(outcome.result->has_value()) << c.name << ": " << outcome.result->error().message;
      EXPECT_EQ(**outcome.result, *c.value) << c.name;
    } else {
      ASSERT_FALSE(outcome.result->has_value()) << c.name << " " << c.args;
      EXPECT_EQ(outcome.result->error().code, c.errorCode) << c.name << " " << c.args;
      EXPECT_FALSE(outcome.result->error().message.empty()) << c.name;
    }
  }
}

// Text nested as deep as n arrays around 0, as a member of an object followed by another
// member: the shape that once ran the parser's copies out of stack.
std::string nestedArguments(std::size_t n) {
  return R"({"value":)" + std::string(n, '[') + "0" + std::string(n, ']') + R"(,"more":0})";
}

TEST(CommandTable, RefusesTextBeyondItsBoundsBeforeAnyHandler) {
  struct Case {
    std::string args;
    const char* says;  // nullptr: accepted
  };
  const Case cases[] = {
      {nestedArguments(120'000), "nests deeper than"},
      {nestedArguments(kMaxBridgeTextDepth - 1), nullptr},
      {nestedArguments(kMaxBridgeTextDepth), "nests deeper than"},
      {R"({"value":")" + std::string(kMaxBridgeTextBytes, 'x') + R"("})", "longer than"},
      {"[" + std::string(kMaxBridgeTextDepth + 1, '[') + "0,", "nests deeper than"},
  };
  const CommandTable table = sampleTable();
  for (const auto& c : cases) {
    Outcome outcome;
    table.invokeText("echo", c.args, outcome.reply());
    ASSERT_EQ(outcome.settlements, 1) << c.args.size();
    if (!c.says) {
      EXPECT_TRUE(outcome.result->has_value()) << c.args.size();
      continue;
    }
    ASSERT_FALSE(outcome.result->has_value()) << c.args.size();
    EXPECT_EQ(outcome.result->error().code, error_code::kBadArguments) << c.args.size();
    EXPECT_NE(outcome.result->error().message.find(c.says), std::string::npos) << outcome.result->error().message;
  }
}

TEST(CommandTable, AsyncRepliesSettleLater) {
  std::optional<Reply> parked;
  const CommandTable table = sampleTable(&parked);
  Outcome outcome;
  table.invokeText("park", "{}", outcome.reply());
  // The handler has returned, but its reply was moved into parked and is still alive, so the call
  // stays open, unlike "drop".
  EXPECT_EQ(outcome.settlements, 0);
  ASSERT_TRUE(parked.has_value());
  (*parked)(Json(42));
  (*parked)(Json(43));
  // The second answer, 43, is ignored: the count stays at one and the value at 42.
  EXPECT_EQ(outcome.settlements, 1);
  EXPECT_EQ(**outcome.result, Json(42));
}

TEST(CommandTable, RefusesASecondHandlerForOneName) {
  CommandTable table;
  table.add("x", [](const Json&) -> CommandResult { return Json(); });
  // The first handler is already registered, so only the repeated name can cause the throw.
  EXPECT_THROW(table.add("x", [](const Json&) -> CommandResult { return Json(); }), std::logic_error);
}

TEST(GameCommands, TableListsTheGamesInOrder) {
  CommandTable table;
  registerGameCommands(table);
  Outcome outcome;
  table.invoke("game.table", Json::object(), outcome.reply());
  ASSERT_TRUE(outcome.result && outcome.result->has_value());
  const Json& games = **outcome.result;
  ASSERT_EQ(games.size(), 5u);
  // Compares the dumped text, so the order of the fields counts as well as their values.
  EXPECT_EQ(games[0].dump(), R"({"lottoType":"649","name":"大樂透","numbersCount":49,"selectCount":6,)"
                             R"("systemMaxSelectCount":16,"costPerDraw":50})");
  EXPECT_EQ(games[4]["lottoType"], "5392");
}

}  // namespace
}  // namespace qm73
