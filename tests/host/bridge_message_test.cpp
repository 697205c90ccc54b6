#include "host/bridge_message.h"

#include <gtest/gtest.h>

namespace qm73 {
namespace {

TEST(BridgeMessage, ReadsTheRelaysCalls) {
  const auto full = parseBridgeCall(R"({"command":"game.table","args":{"lottoType":"649"}})");
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(full->command, "game.table");
  EXPECT_EQ(full->args, Json({{"lottoType", "649"}}));

  for (const char* noArgs : {R"({"command":"app.ready"})", R"({"command":"app.ready","args":null})"}) {
    const auto call = parseBridgeCall(noArgs);
    ASSERT_TRUE(call.has_value()) << noArgs;
    EXPECT_EQ(call->args, Json::object()) << noArgs;
  }
}

TEST(BridgeMessage, RefusesMalformedCalls) {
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

TEST(BridgeMessage, ReportsReadinessOnlyForAppReadyWithAScreen) {
  EXPECT_EQ(readinessLine({"app.ready", {{"screen", "home"}}}), "ready: home");
  EXPECT_EQ(readinessLine({"app.ready", Json::object()}), std::nullopt);
  EXPECT_EQ(readinessLine({"app.ready", {{"screen", 1}}}), std::nullopt);
  EXPECT_EQ(readinessLine({"game.table", {{"screen", "home"}}}), std::nullopt);
}

}  // namespace
}  // namespace qm73
