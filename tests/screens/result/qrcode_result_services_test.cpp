// The result screen's services as the program runs them read the counter's settings at
// each order and each print, so fixing settings.json needs no restart.

#include "screens/result/qrcode_result_services.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../issuance/serving_issuing_standin.h"
#include "../manual_dispatcher.h"

namespace qm73 {
namespace {

TEST(QrcodeResultServices, FollowTheSettingsFileWithoutARestart) {
  testing::ServingIssuingStandin issuing;
  ASSERT_TRUE(issuing.start());
  const auto config = issuing.configDirectory();
  const testing::ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", config.string().c_str());
  testing::ManualDispatcher ui;
  TemporaryDocuments documents;
  // Written before the services are opened, so opening has to succeed on a file that does not
  // parse; the damage only surfaces when an order is placed.
  std::ofstream(serviceSettingsFile(config)) << "{ not json";
  const auto services = openQrcodeResultServices(ui, documents, openJournalKeeping("journal.sqlite3"));

  // Places one order and turns the callback into a return value. The loop keeps running the queued
  // work of ui until the callback has filled settled, so a result that never came would hold the
  // test here.
  const auto issue = [&services, &ui] {
    std::optional<ApiResult> settled;
    services.issue({.lottoType = "539", .numberPerDraw = 10, .draws = {{{1, 2, 3, 4, 5}, {}, {}}}}, {},
                   [&settled](ApiResult result) { settled = std::move(result); });
    while (!settled) ui.runPending();
    return *settled;
  };
  const auto broken = issue();
  ASSERT_FALSE(broken);
  EXPECT_TRUE(broken.error().starts_with("設定檔已損壞")) << broken.error();
  EXPECT_FALSE(services.printServiceUrl());

  const std::string printUrl = "http://127.0.0.1:9/print";
  std::ofstream(serviceSettingsFile(config))
      << Json{{"apiUrl", issuing.baseUrl()}, {"printServiceUrl", printUrl}}.dump();
  // Nothing was reopened since the broken order, so success means the file was read again.
  const auto fixed = issue();
  ASSERT_TRUE(fixed) << fixed.error();
  EXPECT_EQ(*fixed, Json::array({"QM73|539|1|1|0102030405"}));
  EXPECT_EQ(services.printServiceUrl(), printUrl);
}

}  // namespace
}  // namespace qm73
