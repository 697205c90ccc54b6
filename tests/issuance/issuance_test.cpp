// The client against the stand-in issuing service over loopback: what goes over the
// wire, byte for byte, and what every kind of answer turns into.

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <thread>

#include "../captured_log.h"
#include "../under_wine.h"
#include "bridge/serial_task_queue.h"
#include "issuance/file_secret_store.h"
#include "issuance/lotto_data.h"
#include "issuance/open_api_client.h"
#include "issuance/qr_code_service.h"
#include "issuance/service_settings.h"
#include "serving_issuing_standin.h"

namespace qm73 {
namespace {

using standin::Fault;

using testing::kStandinKeyHex;
using testing::kStandinToken;

// Builds lines whose numbers stay within 1 to 49 and ascend. Index 0 gives 1, 2, 4, 6, 8, 10 and
// index 39 gives 40, 41, 43, 45, 47, 49; index 40 starts over, so long orders contain repeated
// lines.
std::vector<Draw> lines649(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) {
    const int first = 1 + i % 40;
    draws.push_back({{first, first + 1, first + 3, first + 5, first + 7, first + 9}, std::nullopt, std::nullopt});
  }
  return draws;
}

class IssuanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(issuing_.start());
    api_ = issuing_.client();
    service_.emplace(api_, ui_);
  }

  // Turns the callback into a plain return value by waiting on a promise. It must be called from
  // the test's thread: the callback arrives on the queue's thread, and a task there that waited
  // for it would wait for ever.
  ApiResult issue(QrCodeRequest request) {
    std::promise<ApiResult> settled;
    service_->genQRCode(std::move(request), [&settled](ApiResult result) { settled.set_value(std::move(result)); });
    return settled.get_future().get();
  }
  ApiResult issue649(int lines) { return issue({.lottoType = "649", .numberPerDraw = 10, .draws = lines649(lines)}); }

  // For tests that send exactly one request. A wrong count is recorded as a failure, and an empty
  // request is returned when nothing arrived, so front() is not called on an empty list.
  standin::ReceivedRequest onlyRequest() const {
    const auto received = standin_.received();
    EXPECT_EQ(received.size(), 1u);
    return received.empty() ? standin::ReceivedRequest{} : received.front();
  }

  testing::ServingIssuingStandin issuing_;
  standin::IssuingStandin& standin_ = issuing_.standin();
  FileSecretStore& secrets_ = issuing_.secrets();
  SerialTaskQueue ui_;
  std::shared_ptr<ApiClient> api_;
  std::optional<QrCodeService> service_;
};

TEST_F(IssuanceTest, SendsTheExactEncipheredRequestAndHandsBackThePayloads) {
  const auto result = issue({.lottoType = "649",
                             .numberPerDraw = 10,
                             .draws = {{{1, 5, 12, 23, 34, 49}, {}, {}}, {{2, 8, 11, 19, 27, 40}, {}, {}}}});
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, Json::array({"QM73|649|1|1|010512233449,020811192740"}));

  const auto request = onlyRequest();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, "/qrcodeapi/v2/genqrcode");
  EXPECT_EQ(request.authorization, std::optional<std::string>("Bearer counter-7-token"));
  EXPECT_EQ(request.contentType, std::optional<std::string>("application/octet-stream"));
  // Compared as text and not as parsed JSON, so the order of the keys and the absence of spaces
  // count too. What the order leaves unset is still sent, here as -1 for multiplier and subtype.
  const std::string expected =
      R"({"version":"3","game_type":"649","multiperiod":1,"future_draw":0,"number_per_draw":10,)"
      R"("multiplier":-1,"subtype":-1,"lotto_data":"010512233449,020811192740"})";
  EXPECT_EQ(request.jsonText, std::optional<std::string>(expected));
  // The body is a 16-byte init vector and then the padded text. Padding adds at least one byte, so
  // the text grows to the next multiple of 16: these 156 bytes become 160, and the body 176.
  EXPECT_EQ(request.body.size(), 16 + 16 * (expected.size() / 16 + 1));
}

TEST_F(IssuanceTest, EveryRequestHasAFreshInitVector) {
  const Json body = issuanceBody({.lottoType = "539", .numberPerDraw = 10, .draws = {{{1, 2, 3, 4, 5}, {}, {}}}});
  ASSERT_TRUE(api_->post(kGenQrCodePath, body, true));
  ASSERT_TRUE(api_->post(kGenQrCodePath, body, true));
  const auto received = standin_.received();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_NE(received[0].body.substr(0, 16), received[1].body.substr(0, 16));
  // The init vector enters into the enciphering, so the same text must also give different
  // enciphered bytes; the next line checks that both still decipher to the same JSON.
  EXPECT_NE(received[0].body.substr(16), received[1].body.substr(16));
  EXPECT_EQ(received[0].jsonText, received[1].jsonText);
}

TEST_F(IssuanceTest, EncipheredBodySizeFollowsThePadding) {
  // The JSON around the digits takes 8 bytes. Seven digits make 15, padded to 16, and with the
  // init vector 32. Eight make exactly 16, which still gets a whole block of padding: 32, and with
  // the vector 48.
  for (const auto& [digits, bodySize] : {std::pair{7u, 32u}, std::pair{8u, 48u}}) {
    static_cast<void>(api_->post(kGenQrCodePath, Json{{"a", std::string(digits, '1')}}, true));
    const auto request = standin_.received().back();
    ASSERT_TRUE(request.jsonText);
    EXPECT_EQ(request.jsonText->size(), digits + 8);
    EXPECT_EQ(request.body.size(), bodySize) << *request.jsonText;
  }
}

TEST_F(IssuanceTest, PlainPostCarriesCompactUtf8Json) {
  Json body = Json::object();
  body["名稱"] = "大樂透";
  body["n"] = 1;
  static_cast<void>(api_->post("/v1/echo", body));
  const auto request = onlyRequest();
  EXPECT_EQ(request.contentType, std::optional<std::string>("application/json"));
  EXPECT_EQ(request.body, "{\"名稱\":\"大樂透\",\"n\":1}");
}

TEST_F(IssuanceTest, GetSendsNoBodyAndNoContentType) {
  const auto result = api_->get("/v2/status");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "找不到這項服務");
  const auto request = onlyRequest();
  EXPECT_EQ(request.method, "GET");
  // The path given to the client is appended to the path of its base address, /qrcodeapi.
  EXPECT_EQ(request.path, "/qrcodeapi/v2/status");
  EXPECT_EQ(request.authorization, std::optional<std::string>("Bearer counter-7-token"));
  EXPECT_FALSE(request.contentType);
  EXPECT_TRUE(request.body.empty());
}

// A missing credential does not stop the request: it goes out with the word null in place of the
// token, and the refusal comes back as the answer's error. A missing cipher key, by contrast,
// fails before anything is sent.
TEST_F(IssuanceTest, WithoutACredentialTheHeaderSaysBearerNull) {
  ASSERT_TRUE(secrets_.clear(kAccessTokenName));
  const auto result = issue649(3);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "授權失敗，請重新登入");
  EXPECT_EQ(onlyRequest().authorization, std::optional<std::string>("Bearer null"));
}

TEST_F(IssuanceTest, EveryKindOfAnswerEndsAsTheCallerExpects) {
  struct Case {
    Fault fault;
    std::optional<Json> value;  // success with this result, or else
    std::string error;          // this error
  };
  // An error status without a message ends as an empty error text. A success without a result ends
  // as JSON null, and a result that is not a list is handed on as it came, so the caller has to
  // check its shape.
  const Case cases[] = {
      {Fault::statusWithMessage, std::nullopt, standin::kFaultMessage},
      {Fault::statusWithoutMessage, std::nullopt, ""},
      {Fault::htmlErrorPage, std::nullopt, "發行服務的回應無法辨識"},
      {Fault::emptyBody, std::nullopt, "發行服務的回應無法辨識"},
      {Fault::droppedConnection, std::nullopt, "與發行服務的連線中斷"},
      {Fault::noResult, Json(), ""},
      {Fault::nonListResult, Json("QM73|not-a-list"), ""},
  };
  for (const auto& c : cases) {
    standin_.misbehave(c.fault);
    const testing::CapturedLog log;
    const auto result = issue649(21);
    const auto fault = static_cast<int>(c.fault);
    // This asks whether the case expects a success, not what the value is: the optional holding a
    // JSON null counts as one.
    if (c.value) {
      ASSERT_TRUE(result) << fault << ": " << result.error();
      EXPECT_EQ(*result, *c.value) << fault;
      continue;
    }
    ASSERT_FALSE(result) << fault;
    EXPECT_EQ(result.error(), c.error) << fault;
    if (c.fault == Fault::htmlErrorPage) {
      EXPECT_NE(log.text().find("parse_error"), std::string::npos) << "the parser's words in the log: " << log.text();
    }
  }
}

TEST(IssuanceAddress, AnAddressThatRefusesIsNamedAndTheClientsOwnWordsGoToTheLogOnly) {
  const testing::TempDirectory files;
  auto secrets = std::make_shared<FileSecretStore>(files.path());
  // The key has to be there, because an enciphered request without one fails before a connection
  // is tried.
  ASSERT_TRUE(secrets->write(kApiCipherKeyName, kStandinKeyHex));
  const std::string address = "http://127.0.0.1:1/qrcodeapi";  // nothing listens on port 1
  ApiClient api(address, secrets);
  const testing::CapturedLog log;
  const auto result = api.post(kGenQrCodePath, Json{{"lotto_data", "010203040506"}}, true);
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().find("發行服務") != std::string::npos &&
              result.error().find("（" + address + "）") != std::string::npos &&
              result.error().find("拒絕連線") != std::string::npos)
      << result.error();
  EXPECT_NE(log.text().find(address), std::string::npos) << log.text();
  // Both numbers are the client library's code for a connection that could not be made; the
  // Windows build goes through WinHTTP, the other through libcurl.
  EXPECT_NE(log.text().find(runningUnderWine() ? "WinHTTP 12029" : "libcurl 7"), std::string::npos) << log.text();
}

TEST_F(IssuanceTest, OneTextTooFewIsPassedOnForTheScreenToNotice) {
  standin_.misbehave(Fault::oneTextTooFew);
  const auto result = issue649(21);
  ASSERT_TRUE(result) << result.error();
  ASSERT_EQ(result->size(), 2u);
  EXPECT_TRUE((*result)[1].get<std::string>().starts_with("QM73|649|1|2|"));
}

TEST_F(IssuanceTest, ASlowAnswerNeitherBlocksTheUiThreadNorTimesOut) {
  standin_.misbehave(Fault::delay, std::chrono::milliseconds(300));
  std::promise<std::thread::id> uiThread;
  // Records the identity of the queue's thread, to be compared with the thread on which the
  // callback ran.
  ui_.post([&uiThread] { uiThread.set_value(std::this_thread::get_id()); });
  std::vector<std::string> order;  // touched only on the UI thread
  std::promise<std::thread::id> settled;
  ui_.post([&] {
    service_->genQRCode({.lottoType = "649", .numberPerDraw = 10, .draws = lines649(10)}, [&](ApiResult result) {
      order.push_back(result ? "payloads" : result.error());
      settled.set_value(std::this_thread::get_id());
    });
  });
  // Queued behind the task that starts the request. A callback run inside genQRCode itself would
  // put "payloads" first in the list.
  ui_.post([&order] { order.push_back("ui still running"); });
  // Waiting here also makes it valid to read the list from this thread, since the callback adds
  // its entry before it sets the promise.
  const auto completedOn = settled.get_future().get();
  EXPECT_EQ(completedOn, uiThread.get_future().get());
  EXPECT_EQ(order, (std::vector<std::string>{"ui still running", "payloads"}));
}

TEST_F(IssuanceTest, AServiceThatNeverAnswersFailsAtItsLimitWithAClearText) {
  struct Case {
    HttpLimits limits;
    std::string error;
  };
  const Case cases[] = {
      {{.stall = std::chrono::milliseconds(300)}, "發行服務已 0.3 秒沒有回應"},
      {{.total = std::chrono::milliseconds(300)}, "發行服務未在 0.3 秒內回應完畢"},
  };
  if (runningUnderWine()) GTEST_SKIP() << "Wine's WinHTTP waits for a silent server whatever the limits";
  standin_.misbehave(Fault::neverAnswers);
  const auto body = issuanceBody({.lottoType = "649", .numberPerDraw = 10, .draws = lines649(10)});
  // The limits are given when a client is made, so each case makes its own. The limit a case does
  // not name keeps its default, and the 300 ms appear in the text as 0.3 seconds.
  for (const auto& c : cases) {
    const auto result = issuing_.client(c.limits)->post(kGenQrCodePath, body, true);
    ASSERT_FALSE(result) << c.error;
    EXPECT_EQ(result.error(), c.error);
  }
}

TEST_F(IssuanceTest, ARequestInFlightWhenTheServiceGoesIsDropped) {
  standin_.misbehave(Fault::delay, std::chrono::milliseconds(500));
  bool completed = false;
  service_->genQRCode({.lottoType = "649", .numberPerDraw = 10, .draws = lines649(1)},
                      [&completed](ApiResult) { completed = true; });
  service_.reset();
  // A marker at the end of the queue. Tasks run in order, so once it has run, a completion queued
  // before it would have run too, and the flag can be read.
  std::promise<void> drained;
  ui_.post([&drained] { drained.set_value(); });
  drained.get_future().get();
  EXPECT_FALSE(completed);
}

TEST_F(IssuanceTest, AMissingOrBadKeyFailsClearlyAndANewKeyTakesEffect) {
  ASSERT_TRUE(secrets_.clear(kApiCipherKeyName));
  auto result = issue649(1);
  ASSERT_FALSE(result);
  EXPECT_NE(result.error().find("尚未設定加密金鑰"), std::string::npos) << result.error();

  // Sixteen hexadecimal digits, half of what a key needs. An unusable key has its own message, so
  // the operator can tell it from one that was never entered.
  ASSERT_TRUE(secrets_.write(kApiCipherKeyName, "8f8a3da46a026a29"));
  result = issue649(1);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), "已設定的加密金鑰無效，請到「設定」重新輸入");
  EXPECT_TRUE(standin_.received().empty()) << "nothing goes out without a key";

  // The same client succeeds after this write, so it must read the key from the store for each
  // request and not keep the one it began with.
  ASSERT_TRUE(secrets_.write(kApiCipherKeyName, kStandinKeyHex));
  result = issue649(1);
  EXPECT_TRUE(result) << result.error();
}

TEST_F(IssuanceTest, TwoThousandLinesGoAsOneRequestAndComeBackAsTwoHundredPayloads) {
  const auto draws = lines649(2000);
  const auto result = issue({.lottoType = "649", .numberPerDraw = 10, .draws = draws});
  ASSERT_TRUE(result) << result.error();
  ASSERT_TRUE(result->is_array());
  ASSERT_EQ(result->size(), 200u);
  const std::vector<Draw> lastGroup(draws.end() - 10, draws.end());
  EXPECT_EQ((*result)[199], "QM73|649|1|200|" + stringifyDraws(lastGroup));

  const auto request = onlyRequest();
  ASSERT_TRUE(request.jsonText);
  const auto lottoData = Json::parse(*request.jsonText)["lotto_data"].get<std::string>();
  // On the wire the 2000 lines are one list with 1999 commas between them. The groups of ten
  // appear in the payloads that come back, not in the request.
  EXPECT_EQ(std::ranges::count(lottoData, ','), 1999);
  EXPECT_EQ(lottoData, stringifyDraws(draws));
}

TEST_F(IssuanceTest, TheProgramsClientComesFromTheCounterConfiguration) {
  const auto& config = issuing_.configDirectory();
  const testing::ScopedEnvironment chosen("QM73_DEALER_CONFIG_DIR", config.string().c_str());
  ASSERT_TRUE(saveSetting(config, kApiUrlName, issuing_.baseUrl()));
  const auto client = openApiClient();
  ASSERT_TRUE(client) << client.error();
  const auto result = (*client)->post(
      kGenQrCodePath, issuanceBody({.lottoType = "539", .numberPerDraw = 10, .draws = {{{1, 2, 3, 4, 5}, {}, {}}}}),
      true);
  ASSERT_TRUE(result) << result.error();
  EXPECT_EQ(*result, Json::array({"QM73|539|1|1|0102030405"}));

  // Written straight to the file because saveSetting would refuse this address. It shows that the
  // rule is applied again when the settings are loaded.
  std::ofstream(serviceSettingsFile(config)) << R"({"apiUrl":"http://issuer.example.com/qrcodeapi"})";
  const auto refused = openApiClient();
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("HTTPS"), std::string::npos) << refused.error();
}

// The Windows build's stand-in serves plain HTTP only (no TLS library for mingw here).
#ifndef _WIN32
TEST(IssuanceTls, RefusesACertificateItCannotVerify) {
  const testing::TempDirectory files;
  const auto certificate = files.path() / "cert.pem";
  const auto privateKey = files.path() / "key.pem";
  // The certificate is signed by its own key and names localhost and 127.0.0.1. The host name
  // therefore matches, and the unknown issuer is what is left to refuse.
  const std::string generate =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
      "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout '" +
      privateKey.string() + "' -out '" + certificate.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(generate.c_str()), 0);

  standin::IssuingStandin standin({*parseCipherKey(kStandinKeyHex), kStandinToken},
                                  standin::TlsFiles{certificate, privateKey});
  // Port 0 lets the system pick a free port. Binding comes before the thread starts, so the port
  // can be read for the address below.
  ASSERT_TRUE(standin.bind(0));
  std::thread serving([&standin] { standin.serve(); });
  auto secrets = std::make_shared<FileSecretStore>(files.path());
  ASSERT_TRUE(secrets->write(kApiCipherKeyName, kStandinKeyHex));
  ApiClient api("https://localhost:" + std::to_string(standin.port()) + standin::kBasePath, secrets);

  const auto result = api.post(kGenQrCodePath, Json{{"lotto_data", "010203040506"}}, true);
  // The thread is joined before the result is checked, since destroying a std::thread that is
  // still joinable ends the process.
  standin.stop();
  serving.join();
  ASSERT_FALSE(result);
  EXPECT_TRUE(result.error().starts_with("發行服務的憑證未通過驗證")) << result.error();
  EXPECT_TRUE(standin.received().empty());
}
#endif

}  // namespace
}  // namespace qm73
