/*
 * Takes an order from hand-over to printable QR pages. start() sorts and groups the lines, then
 * either rebuilds the pages from kept payloads or sends the issuance request, whose answer returns
 * through receiveIssued. Both routes meet in showPages, which starts workers that claim pages from
 * a shared SymbolQueue and post each picture back to receiveSymbol. The phase moves from issuing
 * through drawing to pages, or to failed, and it decides what view(), busy(), changePage and
 * openPrintWindow allow. Page state is changed on the UI thread; the workers share only the queue.
 */
#include "screens/result/qrcode_result_page.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>

#include "issuance/print_document.h"
#include "qr/qrcode_image.h"

namespace qm73 {
namespace {

constexpr const char* kWarningHeader = "注意";
constexpr const char* kWarningText =
    "由於本APP無法取得台彩多期投注的期數參數，請在使用前自行確認最大投注期數，可使用台彩官方APP或投注機進行確認。"
    "若因使用多期投注功能而導致不可預期的錯誤，本APP概不負責。";
constexpr const char* kWarningButton = "我了解了";
constexpr const char* kProgressText = "請稍候...";
constexpr const char* kBrightnessHint = "為確保投注機正確掃描，建議將螢幕亮度調高";
constexpr const char* kPrintWindowError = "open print window error";
constexpr const char* kInternalFault = "程式內部錯誤，請關閉後重試";
// Drawing the pictures of the largest order takes a few hundred milliseconds on one core.
constexpr unsigned kMostDrawingWorkers = 4;

// Read once, in the constructor, so repeated prints from one screen send the same window id.
std::string millisecondsSinceEpoch() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

// The print window cannot open; the view only logs it.
Effects printWindowFailed(const std::string& why) {
  return Effects::array({effect::log(std::string(kPrintWindowError) + ": " + why)});
}

}  // namespace

std::expected<std::unique_ptr<Screen>, BridgeError> QrcodeResultPage::open(const Json& args, OrderHandOver& orders,
                                                                           QrcodeResultServices services,
                                                                           ScreenUpdater updater) {
  auto taken = orders.take(args);
  if (!taken) return std::unexpected(refused(taken.error()));
  return std::make_unique<QrcodeResultPage>(std::move(*taken), std::move(services), std::move(updater));
}

// Only a reopened order has kept set; its id and payloads then take the place of what an issuance
// answer would bring.
QrcodeResultPage::QrcodeResultPage(TakenOrder order, QrcodeResultServices services, ScreenUpdater updater)
    : order_(std::move(order.inputs)),
      hold_(std::move(order.hold)),
      packageMethod_(std::move(order.packageMethod)),
      services_(std::move(services)),
      updater_(std::move(updater)),
      printWindowId_(millisecondsSinceEpoch()) {
  if (order.kept) {
    journalId_ = order.kept->id;
    keptPayloads_ = std::move(order.kept->payloads);
  }
}

// Ends the issuance request only; the drawing workers are stopped when drawing_ is destroyed,
// ahead of the members declared before it.
QrcodeResultPage::~QrcodeResultPage() { request_.request_stop(); }

Effects QrcodeResultPage::start() {
  // Sorting comes first, so that the page groups, the request and the journal's copy all hold the
  // same numbers in the same order.
  sortDraws(order_.draws);
  auto chunks = makeDrawChunks(order_.draws);
  // A reopened order was issued and warned about before: its pages show at once.
  if (keptPayloads_) {
    // Kept payloads pass the same checks as a service's answer, so a count that does not match the
    // page groups ends in fail(). The exchange empties keptPayloads_, as the pages hold the texts
    // from here on.
    auto pages = buildQrcodePages(std::move(chunks), Json(*std::exchange(keptPayloads_, std::nullopt)));
    if (!pages) return fail(pages.error().message, pages.error().diagnostic);
    showPages(std::move(*pages));
    return Effects::array();
  }
  Effects effects = Effects::array();
  if (order_.multiperiod > 1) effects.push_back(effect::alert(kWarningHeader, kWarningText, kWarningButton));
  // A game without a play type sends -1 for both multiplier and subtype.
  QrCodeRequest request{.lottoType = order_.lottoType,
                        .multiperiod = order_.multiperiod,
                        .numberPerDraw = static_cast<int>(kLinesPerPage),
                        .multiplier = order_.multiplier.value_or(-1),
                        .subtype = order_.subtype.value_or(-1),
                        .draws = order_.draws};
  // The completion runs on the UI thread, but perhaps after this screen has closed: the
  // answer is kept in the journal from the completion's own copy of the order, and
  // reaches the screen only through the updater, which drops it then.
  services_.issue(std::move(request), request_.get_token(),
                  [updater = updater_, this, journal = services_.journal, chunks = std::move(chunks),
                   order = journalOrder()](ApiResult answer) mutable {
                    auto issued = keepAnswer(std::move(answer), std::move(chunks), std::move(order), *journal);
                    updater.post([this, issued = std::move(issued)]() mutable { return receiveIssued(issued); });
                  });
  return effects;
}

// The payloads stay empty because this is built before the answer exists; the bets and price are
// fixed as they stand when the request goes out.
JournalOrder QrcodeResultPage::journalOrder() const {
  return {.lottoType = order_.lottoType,
          .packageMethod = packageMethod_,
          .multiperiod = order_.multiperiod,
          .subtype = order_.subtype,
          .multiplier = order_.multiplier,
          .isSystem = order_.isSystem,
          .draws = order_.draws,
          .payloads = {},
          .bets = getExpandedDrawCount(),
          .price = getTotalCost()};
}

// The order is in the journal already; the pictures are drawn after this returns.
Effects QrcodeResultPage::receiveIssued(IssuedResult& issued) {
  if (!issued) return fail(issued.error().message, issued.error().diagnostic);
  journalId_ = issued->journalId;
  showPages(std::move(issued->pages));
  return services_.journal->takeNotices();
}

// images_ must have its new size before currentPagesDrawn() reads it. No picture is in yet, so the
// phase becomes drawing, except with no pages at all: the window is then empty and the phase goes
// straight to pages.
void QrcodeResultPage::showPages(std::vector<QrcodePage> pages) {
  qrcodePages_ = std::move(pages);
  images_.assign(qrcodePages_.size(), std::nullopt);
  undrawn_ = qrcodePages_.size();
  phase_ = currentPagesDrawn() ? Phase::pages : Phase::drawing;
  drawSymbols();
}

std::vector<std::string> QrcodeResultPage::payloads() const {
  std::vector<std::string> texts;
  for (const auto& page : qrcodePages_) texts.push_back(page.qrcode);
  return texts;
}

// Hands out page indexes to the workers. The mutex guards claimed_ and pageIndex_, which the
// workers and the UI thread both reach.
class QrcodeResultPage::SymbolQueue {
 public:
  // payloads_ is declared before claimed_, so it is already filled when its size is read here;
  // swapping the two declarations would break this.
  explicit SymbolQueue(std::vector<std::string> payloads)
      : payloads_(std::move(payloads)), claimed_(payloads_.size(), false) {}

  // Needs no lock, because payloads_ is const after construction.
  const std::string& payload(std::size_t index) const { return payloads_[index]; }

  // The next page a worker draws, nearest the page the operator is on.
  std::optional<std::size_t> claimNext() {
    // Finding and marking happen under one lock, so two workers cannot draw the same page.
    const std::scoped_lock lock(mutex_);
    const auto next = nextPageToDraw(pageIndex_, claimed_);
    if (next) claimed_[*next] = true;
    return next;
  }

  // Steers later claims only; a picture already being drawn is finished.
  void follow(std::size_t pageIndex) {
    const std::scoped_lock lock(mutex_);
    pageIndex_ = pageIndex;
  }

 private:
  const std::vector<std::string> payloads_;
  std::mutex mutex_;
  std::vector<bool> claimed_;
  // Agrees with the screen's own pageIndex_, which is still 0 when the queue is made because
  // changePage refuses while loading.
  std::size_t pageIndex_ = 0;
};

void QrcodeResultPage::drawSymbols() {
  // A few workers take the pages one at a time, each picture reaching the UI thread as
  // soon as it is drawn.
  symbolQueue_ = std::make_shared<SymbolQueue>(payloads());
  // hardware_concurrency() may return 0, hence the lower bound of 1. On 8 cores, 30 pages get 4
  // workers and 2 pages get 2.
  const auto workers = std::min<std::size_t>(qrcodePages_.size(),
                                             std::clamp(std::thread::hardware_concurrency(), 1u, kMostDrawingWorkers));
  for (std::size_t worker = 0; worker < workers; ++worker) {
    // Each worker holds its own share of the queue. The stop is noticed between pictures, so
    // closing the screen waits for the ones under way.
    drawing_.start([updater = updater_, this, queue = symbolQueue_](std::stop_token stop) {
      while (!stop.stop_requested()) {
        const auto index = queue->claimNext();
        if (!index) return;
        // The capture is evaluated here, so the drawing is done on the worker and the UI thread
        // only moves the finished text into place.
        updater.post([this, index = *index, image = qrcodeImageDataUrl(queue->payload(*index))]() mutable {
          return receiveSymbol(index, std::move(image));
        });
      }
    });
  }
}

// A page is claimed once, so undrawn_ drops once per page and reaches 0 with the last picture.
Effects QrcodeResultPage::receiveSymbol(std::size_t index, std::string image) {
  images_.at(index) = std::move(image);
  --undrawn_;
  // The test for drawing keeps a late picture from bringing a failed screen back to its pages.
  if (phase_ == Phase::drawing && currentPagesDrawn()) phase_ = Phase::pages;
  return Effects::array();
}

// For page 0 of 5 this waits for pages 0 and 1 only; the window is cut at both ends, so the
// images_ index stays in range.
bool QrcodeResultPage::currentPagesDrawn() const {
  const auto window = pageWindow(pageIndex_, images_.size());
  for (auto index = window.first; index < window.end; ++index) {
    if (!images_[index]) return false;
  }
  return true;
}

// The failed phase counts as loading, so the pages stay hidden and both printing and page changes
// are refused from then on.
Effects QrcodeResultPage::fail(const std::string& message, const std::optional<std::string>& diagnostic) {
  phase_ = Phase::failed;
  Effects effects = Effects::array();
  if (diagnostic) effects.push_back(effect::log(*diagnostic));
  effects.push_back(effect::alert("錯誤", "無法產生QR Code: " + message, "OK"));
  return effects;
}

Effects QrcodeResultPage::workLost(const std::string& reason) { return fail(kInternalFault, reason); }

// While loading, the screen is busy unless it has failed; once the pages show, it is busy until
// the remaining pictures are in.
bool QrcodeResultPage::busy() const { return loading() ? phase_ != Phase::failed : undrawn_ > 0; }

Json QrcodeResultPage::view() const {
  const auto heading = orderHeading(order_);
  Json pages = Json::array();
  if (!loading()) {
    const auto window = pageWindow(pageIndex_, qrcodePages_.size());
    for (std::size_t i = 0; i < qrcodePages_.size(); ++i) {
      Json page = {{"label", pageLabel(i)}};
      // Pages outside the window carry only their label, which keeps the view small for a long
      // order while the selector still lists them.
      if (window.contains(i)) {
        Json lines = Json::array();
        for (const auto& draw : qrcodePages_[i].draws) lines.push_back(lineRowText(draw));
        // The image can be null after a jump to a page whose picture is not in yet; its lines and
        // position show meanwhile.
        page["image"] = images_[i] ? Json(*images_[i]) : Json(nullptr);
        page["lines"] = std::move(lines);
        page["position"] = pagePositionText(i, qrcodePages_.size());
      }
      pages.push_back(std::move(page));
    }
  }
  // The game beside the title, so that an order for the wrong game cannot pass unnoticed.
  return {{"title", "QRCode · " + std::string(findGame(order_.lottoType)->name)},
          {"closeLabel", "關閉"},
          {"printLabel", "列印"},
          {"printEnabled", !loading()},
          {"loading", loading()},
          {"progress", loading() && busy() ? Json(kProgressText) : Json(nullptr)},
          {"stopWaitingLabel", "取消"},
          {"heading", {{"level", heading.level}, {"text", heading.text}}},
          {"hint", kBrightnessHint},
          {"pageIndex", pageIndex_},
          {"pages", std::move(pages)}};
}

EventResult QrcodeResultPage::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "changePage") {
    const auto index = event.find("index");
    if (index == event.end() || !index->is_number_integer())
      return std::unexpected(refused("index must be a whole number"));
    if (auto changed = changePage(index->get<long long>()); !changed) return std::unexpected(changed.error());
    return Effects::array();
  }
  if (op == "print") return openPrintWindow();
  return std::unexpected(unknownEvent(event));
}

std::expected<void, BridgeError> QrcodeResultPage::changePage(long long index) {
  // The page count is cast to signed, so that a negative index is not turned into a huge unsigned
  // one by the comparison.
  if (loading() || index < 0 || index >= static_cast<long long>(qrcodePages_.size()))
    return std::unexpected(refused("no page " + std::to_string(index) + " is shown"));
  pageIndex_ = static_cast<std::size_t>(index);
  // The queue exists here: the phase becomes pages only by way of showPages, which creates it.
  symbolQueue_->follow(pageIndex_);
  return {};
}

// The steps run so that a print is counted only after its document has been published. A missing
// service address or a failed publication returns a log effect instead of an error, so the event
// itself still succeeds.
EventResult QrcodeResultPage::openPrintWindow() {
  if (loading()) return std::unexpected(refused("列印 is disabled until the pages are shown"));
  const auto printServiceUrl = services_.printServiceUrl();
  if (!printServiceUrl) return printWindowFailed(printServiceUrl.error());
  auto document = buildPrintDocument(order_.lottoType, payloads(), order_.draws, *printServiceUrl);
  const auto address = services_.publishDocument("text/html; charset=utf-8", std::move(document));
  if (!address) return printWindowFailed(address.error());
  if (journalId_) services_.journal->countPrint(*journalId_);
  // Notices are taken after countPrint, and the window effect is added behind them.
  Effects effects = services_.journal->takeNotices();
  effects.push_back(effect::openWindow(printWindowId_, *address, printTitle(*findGame(order_.lottoType))));
  return effects;
}

}  // namespace qm73
