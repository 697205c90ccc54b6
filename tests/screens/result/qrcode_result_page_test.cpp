// The result screen driven as the operator and the view drive it, through the screen
// commands, against the stand-in issuing service over loopback.

#include "screens/result/qrcode_result_page.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <thread>

#include "../../issuance/serving_issuing_standin.h"
#include "../../journal/local_noon.h"
#include "../../under_wine.h"
#include "../command_caller.h"
#include "../manual_dispatcher.h"
#include "issuance/print_document.h"
#include "qr/qrcode_image.h"
#include "screens/core/screen_registry.h"
#include "screens/journal/order_journal_page.h"

namespace qm73 {
namespace {

using standin::Fault;
using testing::call;

// The page's print address source returns this, and the print test expects the same value inside
// the published document.
constexpr const char* kPrintUrl = "http://127.0.0.1:8102/wp-content/plugins/qm73-lottoQRCode/getQRCode_V4.php";

// Lines given unsorted, as the package methods may leave them.
Order unsortedOrder649(int count) {
  Order order{"649", 1, {}, false, std::nullopt, std::nullopt};
  for (int i = 0; i < count; ++i) {
    const int first = 1 + i % 40;
    order.draws.push_back({{first + 9, first, first + 5, first + 1, first + 7, first + 3}, std::nullopt, std::nullopt});
  }
  return order;
}

std::vector<std::string> payloadsOf(const std::vector<QrcodePage>& pages) {
  std::vector<std::string> payloads;
  for (const auto& page : pages) payloads.push_back(page.qrcode);
  return payloads;
}

// Wires the result screen to a real screen registry, command table and issuing client, while the
// tests themselves decide when posted UI work runs. A test opens a screen, then passes each answer
// to the next helper, because the answer carries the id and version the following command needs.
class QrcodeResultPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(issuing_.start());
    service_.emplace(issuing_.client(), ui_);
    auto registry = std::make_shared<ScreenRegistry>(ui_);
    // The factory runs at each screen.open and reads issue_ and journal_ at that moment, so a test
    // that replaces journal_ must do so before opening. issue_ is looked up again for each
    // request.
    registry->addKind("qrcode-result", [this](const Json& args, ScreenUpdater updater) {
      auto screen = QrcodeResultPage::open(
          args, *orders_,
          {[this](QrCodeRequest request, std::stop_token cancel, QrCodeService::Done done) {
             issue_(std::move(request), std::move(cancel), std::move(done));
           },
           [this](std::string contentType, std::string bytes) -> std::expected<std::string, std::string> {
             // The address comes from the number of documents published so far, giving
             // /temporary/0, then /temporary/1. Nothing is removed from the map, so no address is
             // used twice within a test.
             const auto address = "/temporary/" + std::to_string(published_.size());
             published_[address] = {std::move(contentType), std::move(bytes)};
             return address;
           },
           []() -> std::expected<std::string, std::string> { return kPrintUrl; }, journal_},
          std::move(updater));
      // The registry owns the screen; opened_ only observes the one opened last. It must not be
      // used after that screen closes, and a refused open leaves it unchanged.
      if (screen) opened_ = static_cast<QrcodeResultPage*>(screen->get());
      return screen;
    });
    registry->addKind("order-journal",
                      [this](const Json&, ScreenUpdater) -> std::expected<std::unique_ptr<Screen>, BridgeError> {
                        return std::make_unique<OrderJournalPage>(journal_, orders_);
                      });
    // This copy has to be taken before the next line moves the local pointer away. The helpers use
    // it to wait for changes and count open screens.
    registry_ = registry;
    registerScreenCommands(table_, std::move(registry));
  }
  void TearDown() override {
    registry_.reset();
    table_ = CommandTable();
    service_.reset();
  }

  // Hands the order over as a package screen does and opens the result screen on it.
  Json open(Order order) {
    // The hand-over returns JSON whose order field is the id the result screen takes the order by.
    // Only this id travels in the open arguments, never the lines themselves.
    const auto handedOver = orders_->handOver(std::move(order));
    const auto opened =
        call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", {{"order", handedOver["order"]}}}});
    EXPECT_TRUE(opened) << opened.error().message;
    return opened ? *opened : Json();
  }

  // Runs what the workers post back on the UI thread until happened() holds; false when
  // it has not after 20 s.
  bool runUiUntil(const std::function<bool()>& happened) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The condition is tested before the deadline, so a result that is already there counts even
    // when time has run out. The thread sleeps only when nothing was pending, which keeps a chain
    // of posted tasks moving without delay.
    while (!happened()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (ui_.runPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // What the view does while the model is busy: wait for the change, the UI thread
  // running what the workers post back.
  Json awaitChange(const Json& answer) {
    // Two layers are checked later: the optional is empty while no reply has come, and the result
    // inside it may itself be an error.
    std::optional<CommandResult> settled;
    // The version tells the registry which state the caller already has, so a change made since
    // that answer is not missed.
    registry_->awaitChange(answer.at("id").get<ScreenId>(), answer.at("version").get<std::uint64_t>(),
                           Reply([&settled](CommandResult result) { settled = std::move(result); }));
    runUiUntil([&settled] { return settled.has_value(); });
    EXPECT_TRUE(settled && *settled) << "the screen did not change";
    if (!settled || !*settled) return Json();
    auto changed = **settled;
    // The id is copied over so that the returned value can go straight into another awaitChange or
    // send, which both read it.
    changed["id"] = answer.at("id");
    return changed;
  }

  // Follows one change after another until the model is no longer busy and returns the last
  // answer. Effects in the answers between are dropped, so a test that needs those has to call
  // awaitChange itself. A null answer from a failed wait ends the loop, since is_object is checked
  // before the busy field is read.
  Json awaitIdle(Json answer) {
    while (answer.is_object() && answer.value("busy", false)) answer = awaitChange(answer);
    return answer;
  }

  // A refused event comes back as an object with a refused field instead of failing the test, so
  // callers can check for refusals with contains.
  Json send(const Json& answer, const Json& event) {
    const auto sent = call(table_, "screen.send", {{"id", answer.at("id")}, {"event", event}});
    if (!sent) return Json{{"refused", sent.error().message}};
    return *sent;
  }

  testing::ServingIssuingStandin issuing_;
  standin::IssuingStandin& standin_ = issuing_.standin();
  testing::ManualDispatcher ui_;
  // Held in an optional so that a test can replace it with a service of other time limits before
  // opening a screen, and so that TearDown can end it early. The default issue_ looks it up at
  // each request and therefore uses the replacement.
  std::optional<QrCodeService> service_;
  // Each answer the service has handed to a result screen, true when it brought payloads.
  std::vector<bool> answers_;
  // How the screens' requests go out: to service_, noting each answer, unless a test holds
  // them.
  std::function<void(QrCodeRequest, std::stop_token, QrCodeService::Done)> issue_ =
      [this](QrCodeRequest request, std::stop_token cancel, QrCodeService::Done done) {
        service_->genQRCode(
            std::move(request),
            [this, done = std::move(done)](ApiResult result) mutable {
              // Whether payloads came is read before the result is moved into done. The note is
              // added only after done returns, so a test that sees an entry in answers_ knows the
              // callback has already run.
              const bool issued = result.has_value();
              done(std::move(result));
              answers_.push_back(issued);
            },
            std::move(cancel));
      };
  // The print hand-off documents the screen published, by address.
  std::map<std::string, std::pair<std::string, std::string>> published_;
  std::shared_ptr<OrderHandOver> orders_ = std::make_shared<OrderHandOver>();
  // Declared before journal_, which makes it outlive the journal: members are destroyed in reverse
  // order, so the fixture lets go of the database before its directory is removed.
  testing::TempDirectory journalDirectory_;
  // Orders are kept, and today's list opens, at one moment: the day does not turn between.
  std::shared_ptr<JournalKeeping> journal_ = std::make_shared<JournalKeeping>(
      OrderJournal::open(journalDirectory_.path() / "journal.sqlite3", [](const std::string&) {}),
      [] { return testing::localNoon(); });
  CommandTable table_;
  std::shared_ptr<ScreenRegistry> registry_;
  QrcodeResultPage* opened_ = nullptr;
};

TEST_F(QrcodeResultPageTest, ElevenLinesIssueOnceAndShowTwoPages) {
  const auto opened = open(unsortedOrder649(11));
  EXPECT_TRUE(opened["busy"]);
  EXPECT_EQ(opened["effects"], Json::array()) << "one period shows no warning";
  EXPECT_TRUE(opened["view"]["loading"]);
  EXPECT_EQ(opened["view"]["progress"], "請稍候...");
  EXPECT_EQ(opened["view"]["title"], "QRCode · 大樂透") << "the game beside the title";
  EXPECT_FALSE(opened["view"]["printEnabled"]);
  EXPECT_EQ(opened["view"]["pages"], Json::array());
  // Sorting is visible on the screen's own lines while the request is still running, so the
  // request, the rows and the printout all work from the same sorted lines.
  EXPECT_EQ(opened_->draws().front().numbers, (std::vector{1, 2, 4, 6, 8, 10})) << "sorted in place at once";

  const auto shown = awaitIdle(opened);
  const auto& view = shown["view"];
  EXPECT_FALSE(view["loading"]);
  EXPECT_TRUE(view["progress"].is_null());
  EXPECT_TRUE(view["printEnabled"]);
  // Eleven plain lines at 50 for one period give 550. At ten lines a page the eleventh stands
  // alone on page two, numbered 0011.
  EXPECT_EQ(view["heading"], Json::parse(R"x({"level":2,"text":"球號( 11注 1期 共550元 )"})x"));
  EXPECT_EQ(view["hint"], "為確保投注機正確掃描，建議將螢幕亮度調高");
  EXPECT_EQ(view["pageIndex"], 0);
  ASSERT_EQ(view["pages"].size(), 2u);
  EXPECT_EQ(view["pages"][0]["label"], "第1頁");
  EXPECT_EQ(view["pages"][0]["lines"].size(), 10u);
  EXPECT_EQ(view["pages"][0]["lines"][0], "0001: 01, 02, 04, 06, 08, 10");
  EXPECT_EQ(view["pages"][1]["lines"], Json::array({"0011: 11, 12, 14, 16, 18, 20"}));
  EXPECT_EQ(view["pages"][1]["position"], "第2頁，共2頁");

  const auto received = standin_.received();
  ASSERT_EQ(received.size(), 1u) << "all lines in one request";
  const auto request = Json::parse(*received[0].jsonText);
  EXPECT_EQ(request["number_per_draw"], 10);
  // Plain 649 has neither multiplier nor subtype, and the request carries -1 for each absent value
  // rather than leaving the field out.
  EXPECT_EQ(request["multiplier"], -1);
  EXPECT_EQ(request["subtype"], -1);
  EXPECT_TRUE(request["lotto_data"].get<std::string>().starts_with("010204060810,")) << "sent sorted";
  ASSERT_EQ(opened_->qrcodePages().size(), 2u);
  // The current page is 0, so page 1 is its neighbour and has its picture. It is compared with a
  // picture built from the same payload.
  EXPECT_EQ(view["pages"][1]["image"], qrcodeImageDataUrl(opened_->qrcodePages()[1].qrcode));
}

TEST_F(QrcodeResultPageTest, SeveralPeriodsWarnFirstAndMultiplyTheTotal) {
  const auto opened = open({"5392", 2, {{{3, 1, 2}, std::nullopt, std::nullopt}}, false, 3, 3});
  EXPECT_EQ(opened["effects"], Json::parse(R"([{"kind":"alert","header":"注意","message":
      "由於本APP無法取得台彩多期投注的期數參數，請在使用前自行確認最大投注期數，可使用台彩官方APP或投注機進行確認。若因使用多期投注功能而導致不可預期的錯誤，本APP概不負責。",
      "button":"我了解了"}])"));
  EXPECT_TRUE(opened["view"]["loading"]) << "the request runs while the warning is open";
  const auto shown = awaitIdle(opened);
  // One line at 25, times multiplier 3, times 2 periods, gives 150.
  EXPECT_EQ(shown["view"]["heading"], Json::parse(R"x({"level":4,"text":"球號( 三合 3倍 1注 2期 共150元)"})x"));
  const auto request = Json::parse(*standin_.received().at(0).jsonText);
  EXPECT_EQ(request["multiplier"], 3);
  EXPECT_EQ(request["subtype"], 3);
}

TEST_F(QrcodeResultPageTest, FailuresShowTheErrorDialogAndKeepThePagesHidden) {
  struct Case {
    Fault fault;
    Json effects;
  };
  const Case cases[] = {
      {Fault::oneTextTooFew, Json::parse(R"([{"kind":"log","line":"drawChunks.length !== qrcodeStrings.length"},
          {"kind":"alert","header":"錯誤","message":"無法產生QR Code: 無法產生QR Code","button":"OK"}])")},
      {Fault::statusWithMessage, Json::array({{{"kind", "alert"},
                                               {"header", "錯誤"},
                                               {"message", std::string("無法產生QR Code: ") + standin::kFaultMessage},
                                               {"button", "OK"}}})},
  };
  for (const auto& c : cases) {
    // The fault has to be set before the screen opens, because opening is what sends the request.
    standin_.misbehave(c.fault);
    const auto failed = awaitIdle(open(unsortedOrder649(11)));
    const auto fault = static_cast<int>(c.fault);
    EXPECT_EQ(failed["effects"], c.effects) << fault;
    // After a failure loading stays true although the screen is no longer busy. That keeps the
    // pages hidden and printing refused, while the empty progress text takes the waiting layer
    // away.
    EXPECT_TRUE(failed["view"]["loading"]) << fault;
    EXPECT_TRUE(failed["view"]["progress"].is_null()) << fault << ": the progress indicator is removed";
    EXPECT_FALSE(failed["view"]["printEnabled"]) << fault;
    EXPECT_EQ(failed["view"]["pages"], Json::array()) << fault;
    EXPECT_TRUE(send(failed, {{"op", "print"}}).contains("refused")) << fault;
  }
}

TEST_F(QrcodeResultPageTest, AServiceThatNeverAnswersEndsInTheErrorDialog) {
  if (runningUnderWine()) GTEST_SKIP() << "Wine's WinHTTP waits for a silent server whatever the limits";
  // The replacement stops waiting after 200 ms of silence, and the expected message states that
  // limit as 0.2 秒.
  service_.emplace(issuing_.client({.stall = std::chrono::milliseconds(200)}), ui_);
  standin_.misbehave(Fault::neverAnswers);
  const auto failed = awaitIdle(open(unsortedOrder649(11)));
  EXPECT_EQ(failed["effects"], Json::parse(R"([{"kind":"alert","header":"錯誤",
      "message":"無法產生QR Code: 發行服務已 0.2 秒沒有回應","button":"OK"}])"));
  EXPECT_TRUE(failed["view"]["progress"].is_null()) << "the overlay that holds back 關閉 is gone";
}

TEST_F(QrcodeResultPageTest, LostWorkSettlesTheScreenWithTheErrorDialog) {
  const auto opened = open(unsortedOrder649(11));
  ASSERT_TRUE(opened["busy"]);
  // The lost work is reported by a direct call, without any worker failing. The technical text
  // goes to the log only; the operator sees a fixed message, and the screen must stop being busy
  // or the view would go on waiting.
  EXPECT_EQ(opened_->workLost("vector::_M_range_check"), Json::parse(R"([
      {"kind":"log","line":"vector::_M_range_check"},
      {"kind":"alert","header":"錯誤","message":"無法產生QR Code: 程式內部錯誤，請關閉後重試","button":"OK"}])"));
  EXPECT_FALSE(opened_->busy());
  EXPECT_TRUE(opened_->view()["progress"].is_null());
}

TEST_F(QrcodeResultPageTest, PageSelectorAndSliderMoveTheCurrentPage) {
  // Twenty-five lines make three pages of 10, 10 and 5, so the valid indexes are 0 to 2.
  const auto shown = awaitIdle(open(unsortedOrder649(25)));
  const auto moved = send(shown, {{"op", "changePage"}, {"index", 2}});
  EXPECT_EQ(moved["view"]["pageIndex"], 2);
  EXPECT_EQ(moved["view"]["pages"][2]["lines"][0], "0021: 21, 22, 24, 26, 28, 30");
  EXPECT_EQ(moved["view"]["pages"][1]["image"], qrcodeImageDataUrl(opened_->qrcodePages()[1].qrcode));
  EXPECT_EQ(moved["view"]["pages"][0], Json({{"label", "第1頁"}})) << "a page away from the current one is a label";
  // Index 3 is one past the end and -1 lies before the start. Both are refused and, as the last
  // check shows, leave the current page at 2.
  EXPECT_TRUE(send(shown, {{"op", "changePage"}, {"index", 3}}).contains("refused"));
  EXPECT_TRUE(send(shown, {{"op", "changePage"}, {"index", -1}}).contains("refused"));
  EXPECT_EQ(opened_->pageIndex(), 2u);
}

TEST_F(QrcodeResultPageTest, PrintPublishesTheHandOffAndAsksForTheSameWindowEachTime) {
  const auto shown = awaitIdle(
      open({"638", 1, {{{38, 3, 7, 30, 15, 22}, std::vector{4}, std::nullopt}}, false, std::nullopt, std::nullopt}));
  // Empty at first, so the comparison below says something only on the second press, when the
  // address must differ from the one before. The window id stays the same, which lets the view
  // reuse one window.
  std::string firstUrl;
  for (int press = 0; press < 2; ++press) {
    const auto printed = send(shown, {{"op", "print"}});
    ASSERT_EQ(printed["effects"].size(), 1u) << printed;
    const auto& window = printed["effects"][0];
    EXPECT_EQ(window["kind"], "openWindow");
    EXPECT_EQ(window["id"], opened_->printWindowId());
    EXPECT_EQ(window["title"], "彩瑤星列印威力彩");
    const auto url = window["url"].get<std::string>();
    EXPECT_NE(url, firstUrl) << "each press builds a new document";
    firstUrl = url;
    ASSERT_TRUE(published_.contains(url));
    EXPECT_EQ(published_[url].first, "text/html; charset=utf-8");
    // The document is rebuilt from the screen's payload, its sorted lines and the print address,
    // then compared as a whole, so a change in any of them shows up here.
    EXPECT_EQ(published_[url].second,
              buildPrintDocument("638", {opened_->qrcodePages()[0].qrcode}, opened_->draws(), kPrintUrl));
  }
  EXPECT_EQ(opened_->draws()[0].numbers, (std::vector{3, 7, 15, 22, 30, 38}));
}

TEST_F(QrcodeResultPageTest, ClosingWhileIssuingKeepsTheOrderOnlyWhenItsAnswerCame) {
  // The delay leaves time for the close to reach the screen before the answer does.
  standin_.misbehave(Fault::delay, std::chrono::milliseconds(200));
  const auto opened = open(unsortedOrder649(3));
  EXPECT_EQ(call(table_, "screen.close", {{"id", opened["id"]}}), Json(nullptr));
  // answers_ gets its entry whether the request ended with payloads or with an error, so this
  // waits for either outcome. Work posted by the answer still has to run before the journal is
  // read.
  ASSERT_TRUE(runUiUntil([this] { return !answers_.empty(); })) << "the request never settled";
  ui_.runPending();  // what the answer posted
  EXPECT_EQ(registry_->openCount(), 0u);
  // The close ends the request; where the transport cannot be interrupted (Wine's WinHTTP)
  // the answer comes all the same, and an answered order is kept.
  const auto days = (*journal_->journal())->days();
  ASSERT_TRUE(days) << days.error();
  EXPECT_EQ(days->size(), answers_.front() ? 1u : 0u) << "kept exactly when the service answered";
}

TEST_F(QrcodeResultPageTest, ClosingTheScreenEndsItsRequest) {
  if (runningUnderWine()) GTEST_SKIP() << "Wine's WinHTTP lets no other thread end a blocked call";
  // Limits far beyond the test's length: only the closing can end the request.
  service_.emplace(issuing_.client({.stall = std::chrono::hours(1), .total = std::chrono::hours(1)}), ui_);
  standin_.misbehave(Fault::neverAnswers);
  std::optional<ApiResult> settled;
  // This replaces the default issue_ to keep the result itself, so the test can tell a request
  // ended with an error from one that never ended. The result is copied before it moves on to the
  // screen's callback.
  issue_ = [this, &settled](QrCodeRequest request, std::stop_token cancel, QrCodeService::Done done) {
    service_->genQRCode(
        std::move(request),
        [&settled, done = std::move(done)](ApiResult result) mutable {
          settled = result;
          done(std::move(result));
        },
        std::move(cancel));
  };
  const auto opened = open(unsortedOrder649(3));
  ASSERT_TRUE(call(table_, "screen.close", {{"id", opened["id"]}}));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!settled && std::chrono::steady_clock::now() < deadline) {
    if (ui_.runPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(settled) << "the request still runs";
  // The outer optional shows that the request ended; this checks the result inside it, which must
  // be an error. With no payloads there is no issued order, so the journal stays empty.
  EXPECT_FALSE(*settled);
  EXPECT_EQ((*journal_->journal())->days()->size(), 0u);
}

TEST_F(QrcodeResultPageTest, AnAnswerInAfterTheScreenClosedIsKeptAndReopensFromTheJournal) {
  // The answer arrives as the operator closes the screen (關閉, or 取消 on the waiting
  // layer): the service has issued the order, so the journal keeps it.
  std::optional<QrCodeService::Done> held;
  // The stop token is ignored and the callback kept, so closing the screen cannot end this
  // request. The test can then deliver the answer after the screen is gone.
  issue_ = [&held](QrCodeRequest, std::stop_token, QrCodeService::Done done) { held = std::move(done); };
  const auto handedOver = orders_->handOver(TakenOrder{unsortedOrder649(12), nullptr, "聰明包牌", std::nullopt});
  const auto opened =
      call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", {{"order", handedOver["order"]}}}});
  ASSERT_TRUE(opened && held);
  ASSERT_TRUE(call(table_, "screen.close", {{"id", opened->at("id")}}));
  // Twelve lines fill one page of ten and one of two, so exactly two payloads are needed for the
  // answer to fit the groups.
  const Json payloads = Json::array({"QM73|649|1|10|first page", "QM73|649|1|2|second page"});
  (*held)(payloads);
  ui_.runPending();

  const auto list = call(table_, "screen.open", {{"screen", "order-journal"}, {"args", Json::object()}});
  ASSERT_TRUE(list);
  const auto& listed = list->at("view")["orders"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["method"], "聰明包牌");
  EXPECT_EQ(listed[0]["totals"], "12注 1期 共600元");
  const auto reopening = send(*list, {{"op", "reopen"}, {"id", listed[0]["id"]}});
  ASSERT_EQ(reopening["effects"].size(), 1u) << reopening;
  const auto reopened = call(table_, "screen.open",
                             {{"screen", "qrcode-result"}, {"args", {{"order", reopening["effects"][0]["order"]}}}});
  ASSERT_TRUE(reopened);
  awaitIdle(*reopened);
  // The reopened screen must show the very texts delivered above. No other source could supply
  // them, as the replaced issue_ only stores callbacks and never answers.
  EXPECT_EQ(payloadsOf(opened_->qrcodePages()), payloads.get<std::vector<std::string>>());
  EXPECT_EQ(opened_->qrcodePages()[0].draws[0].numbers, (std::vector{1, 2, 4, 6, 8, 10})) << "the sorted lines";
}

// The drawing workers hold the screen's address; the pictures they drew before the close
// stopped them reach the UI thread after the screen is gone, and must find nothing.
TEST_F(QrcodeResultPageTest, ClosingWhileThePicturesAreDrawnDropsTheLateOnes) {
  const auto opened = open(unsortedOrder649(200));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // This stops as soon as the pages exist instead of waiting until the screen is idle, because by
  // then the pictures would be finished. Two hundred lines make 20 pages, enough drawing for the
  // close to fall in the middle of it.
  while (opened_->qrcodePages().empty() && std::chrono::steady_clock::now() < deadline) {
    if (ui_.runPending() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(opened_->qrcodePages().size(), 20u) << "the answer is in and the pictures are being drawn";
  EXPECT_EQ(call(table_, "screen.close", {{"id", opened["id"]}}), Json(nullptr));
  ui_.runPending();
  EXPECT_EQ(registry_->openCount(), 0u);
}

TEST_F(QrcodeResultPageTest, RefusesAnOrderNotHandedOverOrTakenTwiceWithTheOperatorsText) {
  // Opening takes the order out of the store, so the same id works once. The loop then tries the
  // used id, an unknown id, an id given as a string and no id at all; each is a bad argument with
  // a text the operator can read. The one open screen is left from the first, accepted call.
  const auto order = orders_->handOver(unsortedOrder649(3))["order"];
  const auto openOn = [this](const Json& args) {
    return call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", args}});
  };
  ASSERT_TRUE(openOn({{"order", order}}));
  for (const Json& args : {Json{{"order", order}}, Json{{"order", 999}}, Json{{"order", "1"}}, Json::object()}) {
    const auto refused = openOn(args);
    ASSERT_FALSE(refused) << args;
    EXPECT_EQ(refused.error().code, error_code::kBadArguments);
    EXPECT_TRUE(refused.error().message.starts_with("無法產生QR Code: ")) << refused.error().message;
  }
  EXPECT_EQ(registry_->openCount(), 1u);
}

TEST_F(QrcodeResultPageTest, AnOrderTheCheckRefusesNeverReachesTheService) {
  auto order = unsortedOrder649(3);
  // 50 is one above the highest 649 number. Index 1 is the second line, hence 第2注 in the message.
  order.draws[1].numbers[0] = 50;
  const auto handedOver = orders_->handOver(std::move(order));
  const auto refused =
      call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", {{"order", handedOver["order"]}}}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().message, "無法產生QR Code: 第2注的號碼須在1到49之間");
  EXPECT_TRUE(standin_.received().empty());
}

TEST_F(QrcodeResultPageTest, ThePackageScreensOrderIsOpenUntilItsResultScreenClosesOrRefusesIt) {
  // The sender shares the fixture's store, so it can follow its order from the hand-over to the
  // end of the result screen that took it.
  OrderSender sender(orders_);
  const auto openOn = [this](const Json& handedOver) {
    return call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", {{"order", handedOver["order"]}}}});
  };
  const auto opened = openOn(sender.handOver(unsortedOrder649(3), "系統投注"));
  ASSERT_TRUE(opened) << opened.error().message;
  EXPECT_TRUE(sender.orderOpen()) << "while the result screen is open";
  ASSERT_TRUE(call(table_, "screen.close", {{"id", opened->at("id")}}));
  EXPECT_FALSE(sender.orderOpen()) << "once the result screen has closed";

  auto faulty = unsortedOrder649(3);
  // The check refuses this order while the screen is being opened, so no screen ever exists to
  // close. The sender must still see its order as finished, or the package screen would consider
  // it open for good.
  faulty.draws[0].numbers[0] = 50;
  ASSERT_FALSE(openOn(sender.handOver(std::move(faulty), "系統投注")));
  EXPECT_FALSE(sender.orderOpen()) << "once the result screen has refused it";
}

TEST_F(QrcodeResultPageTest, AnIssuedOrderIsKeptBeforeItsPagesShowAndReopensWithoutARequest) {
  const auto handedOver = orders_->handOver(TakenOrder{unsortedOrder649(25), nullptr, "隨意包牌", std::nullopt});
  const auto opened =
      call(table_, "screen.open", {{"screen", "qrcode-result"}, {"args", {{"order", handedOver["order"]}}}});
  ASSERT_TRUE(opened);
  // The opening answer is kept because its version is older than the update that stores the order.
  // Waiting from it later still finds that change.
  const auto issued = *opened;
  // The update that brings the answer keeps the order: the view learns of the pages only
  // after it.
  while (!opened_->journalId()) ui_.runPending();
  EXPECT_TRUE(opened_->loading()) << "kept before the first page shows";
  const auto shown = awaitIdle(issued);
  // Payloads and lines are copied here because the close below destroys the screen that opened_
  // points to, and the reopened one is compared with them.
  const auto issuedPayloads = payloadsOf(opened_->qrcodePages());
  const auto issuedDraws = opened_->draws();
  ASSERT_TRUE(send(shown, {{"op", "print"}}).contains("effects"));
  ASSERT_TRUE(call(table_, "screen.close", {{"id", shown["id"]}}));

  const auto list = call(table_, "screen.open", {{"screen", "order-journal"}, {"args", Json::object()}});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->at("view")["day"]["value"], testing::kLocalNoonDay) << "today on the journal's clock";
  const auto& listed = list->at("view")["orders"];
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]["method"], "隨意包牌");
  EXPECT_EQ(listed[0]["game"], "大樂透");
  EXPECT_EQ(listed[0]["totals"], "25注 1期 共1250元");
  EXPECT_EQ(listed[0]["printed"], "已列印");
  const auto reopening = send(*list, {{"op", "reopen"}, {"id", listed[0]["id"]}});
  ASSERT_EQ(reopening["effects"].size(), 1u) << reopening;
  ASSERT_EQ(reopening["effects"][0]["kind"], "openResult");
  // The first reopen has handed an order over that no result screen has taken yet. A second
  // request meanwhile gives no effects, so the same entry is not opened twice.
  EXPECT_EQ(send(*list, {{"op", "reopen"}, {"id", listed[0]["id"]}})["effects"], Json::array())
      << "one reopened order at a time";

  const auto reopened = call(table_, "screen.open",
                             {{"screen", "qrcode-result"}, {"args", {{"order", reopening["effects"][0]["order"]}}}});
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->at("effects"), Json::array());
  const auto again = awaitIdle(*reopened);
  EXPECT_EQ(payloadsOf(opened_->qrcodePages()), issuedPayloads);
  EXPECT_EQ(opened_->draws(), issuedDraws);
  EXPECT_EQ(again["view"]["heading"]["text"], "球號( 25注 1期 共1250元 )");
  EXPECT_EQ(standin_.received().size(), 1u) << "no new request";
  ASSERT_TRUE(send(again, {{"op", "print"}}).contains("effects"));
  const auto kept = (*journal_->journal())->entriesOn(list->at("view")["day"]["value"].get<std::string>());
  ASSERT_TRUE(kept && kept->size() == 1u);
  // One print came from the issuing screen and one from the reopened screen, and both count on the
  // same journal entry.
  EXPECT_EQ(kept->front().printCount, 2u) << "the reprint is counted";
}

TEST_F(QrcodeResultPageTest, AJournalThatIsNotKeptSaysSoOnceAndTheSaleGoesOn) {
  // The journal is replaced by one that failed to open, holding only the error text. It has to
  // happen before open, since each screen receives journal_ when it is created.
  journal_ = std::make_shared<JournalKeeping>(std::unexpected(std::string("無法開啟今日紀錄：磁碟已滿")));
  // The first change after opening is the issuing service's answer, with its effects.
  const auto first = awaitChange(open(unsortedOrder649(3)));
  EXPECT_EQ(first["effects"], Json::parse(R"([{"kind":"log","line":"無法開啟今日紀錄：磁碟已滿"},
      {"kind":"toast","message":"今日紀錄無法保存，訂單照常出票，但不會留下紀錄","duration":2000}])"));
  EXPECT_FALSE(awaitIdle(first)["view"]["loading"]) << "the pages show";
  EXPECT_FALSE(opened_->journalId());
  // The second screen shares the same journal object. The failure is logged for this order too,
  // but the operator is not told again, and printing works without a journal entry.
  const auto second = awaitChange(open(unsortedOrder649(3)));
  EXPECT_EQ(second["effects"], Json::parse(R"([{"kind":"log","line":"無法開啟今日紀錄：磁碟已滿"}])"))
      << "the toast comes once";
  EXPECT_EQ(send(awaitIdle(second), {{"op", "print"}})["effects"][0]["kind"], "openWindow");
}

}  // namespace
}  // namespace qm73
