/*
 * Checks the text that crosses the bridge in both directions: calls read from the page and
 * settlements written back. parseBridgeCall gives a command with its arguments or a bad-arguments
 * error. parseIdentifiedCall wraps that result with the id under which replyText sends the answer,
 * so a call with an id but a bad command can still be answered, while one without a usable id
 * yields nothing.
 */
#include "host/bridge_message.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(BridgeMessage, ReadsTheRelaysCalls) {
  const auto full = parseBridgeCall(R"({"command":"game.table","args":{"lottoType":"649"}})");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->command, "game.table");
  EXPECT_EQ(full->args, Json({{"lottoType", "649"}}));

  // Missing and null arguments both become an empty object, so a command can look up members
  // without testing for null first.
  for (const char* noArgs : {R"({"command":"app.ready"})", R"({"command":"app.ready","args":null})"}) {
    const auto call = parseBridgeCall(noArgs);
    ASSERT_TRUE(call.has_value()) << noArgs;
    EXPECT_EQ(call->args, Json::object()) << noArgs;
  }
}

TEST(BridgeMessage, RefusesMalformedCalls) {
  // Valid JSON whose 120,000 nested arrays are the only thing wrong with it; it must come back as
  // an ordinary error. The messages below print just the first 80 characters because of this
  // input.
  const std::string deep =
      R"({"command":"game.table","args":{"x":)" + std::string(120'000, '[') + std::string(120'000, ']') + R"(,"y":0}})";
  for (const std::string bad :
       {"", "not json", "[]", "\"game.table\"", "{}", R"({"command":7})", R"({"args":{}})", deep.c_str()}) {
    const auto call = parseBridgeCall(bad);
    ASSERT_FALSE(call.has_value()) << bad.substr(0, 80);
    EXPECT_EQ(call.error().code, error_code::kBadArguments) << bad.substr(0, 80);
  }
}

TEST(BridgeMessage, WrapsEachSettlementForThePage) {
  EXPECT_EQ(settlementEnvelope(Json(nullptr)), Json::parse(R"({"ok":true,"value":null})"));
  EXPECT_EQ(settlementEnvelope(Json({1, 2})), Json::parse(R"({"ok":true,"value":[1,2]})"));
  EXPECT_EQ(settlementEnvelope(failure(error_code::kFailed, "no")),
            Json::parse(R"({"ok":false,"error":{"code":"failed","message":"no"}})"));
}

TEST(BridgeMessage, TakesACallOnlyWithAnIdToAnswerUnder) {
  struct Case {
    const char* text;
    std::optional<std::uint64_t> id;
  };
  // An id has to be a non-negative whole number. Zero is valid, so presence must be tested on the
  // optional and not on the value. The row with only an id still yields 3, since the id is read
  // apart from the command.
  const Case cases[] = {
      {R"({"id":7,"command":"game.table","args":{"lottoType":"649"}})", 7},
      {R"({"command":"app.ready","id":0})", 0},
      {R"({"id":3})", 3},
      {R"({"command":"game.table","args":{}})", std::nullopt},
      {R"({"id":"7","command":"game.table"})", std::nullopt},
      {R"({"id":-1,"command":"game.table"})", std::nullopt},
      {R"({"id":1.5,"command":"game.table"})", std::nullopt},
      {R"({"id":null,"command":"game.table"})", std::nullopt},
      {R"([{"id":7}])", std::nullopt},
      {"not json", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto call = parseIdentifiedCall(c.text);
    EXPECT_EQ(call ? std::optional(call->id) : std::nullopt, c.id) << c.text;
  }

  const auto full = parseIdentifiedCall(R"({"id":7,"command":"game.table","args":{"lottoType":"649"}})");
  ASSERT_TRUE(full && full->call) << "a well-formed call is read whole";
  EXPECT_EQ(full->call->command, "game.table");
  EXPECT_EQ(full->call->args, Json({{"lottoType", "649"}}));
  const auto nameless = parseIdentifiedCall(R"({"id":3})");
  ASSERT_TRUE(nameless.has_value());
  // The outer value is present and the inner one holds the error: this is the state that lets the
  // host reply under id 3.
  ASSERT_FALSE(nameless->call.has_value()) << "a call with an id but no command is answered with an error";
  EXPECT_EQ(nameless->call.error().code, error_code::kBadArguments);
}

TEST(BridgeMessage, RepliesUnderTheCallsId) {
  EXPECT_EQ(Json::parse(replyText(7, Json({1, 2}))), Json::parse(R"({"id":7,"ok":true,"value":[1,2]})"));
  EXPECT_EQ(Json::parse(replyText(0, Json(nullptr))), Json::parse(R"({"id":0,"ok":true,"value":null})"));
  EXPECT_EQ(Json::parse(replyText(12, failure(error_code::kFailed, "no"))),
            Json::parse(R"({"id":12,"ok":false,"error":{"code":"failed","message":"no"}})"));
  // The byte 0xFF never occurs in UTF-8. It is replaced by U+FFFD, whose three bytes are EF BF BD,
  // so the reply stays valid JSON and the page's call 9 does not remain open.
  const Json damaged = Json::parse(replyText(9, failure(error_code::kInternal, "bad \xff byte")));
  EXPECT_EQ(damaged["id"], 9) << "a message that is not UTF-8 still answers its call";
  EXPECT_EQ(damaged["error"]["message"], "bad \xEF\xBF\xBD byte");
}

TEST(BridgeMessage, ReportsReadinessOnlyForAppReadyWithAScreen) {
  // Both the command name and a text screen are required; a screen of another type gives no line
  // and no error.
  EXPECT_EQ(readinessLine({"app.ready", {{"screen", "home"}}}), "ready: home");
  EXPECT_EQ(readinessLine({"app.ready", Json::object()}), std::nullopt);
  EXPECT_EQ(readinessLine({"app.ready", {{"screen", 1}}}), std::nullopt);
  EXPECT_EQ(readinessLine({"game.table", {{"screen", "home"}}}), std::nullopt);
}

}  // namespace
}  // namespace qm73
