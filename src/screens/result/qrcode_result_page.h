#pragma once
// QrcodeResultPage: where every package method ends. It sorts the order's lines, issues
// them in one request on a worker, has the answered order kept in the journal (even once
// the screen has closed, issued_order.h), and shows one page per ten lines with its QR
// symbol, its numbered lines and the order's totals; "列印" hands everything to the print
// service and counts the print in the journal. An order reopened from the journal shows
// the payloads it was issued with, without a request. Closing the screen ends its request.
//
// Events:
//   {"op": "changePage", "index": n}   the page selector or a swipe of the slider
//   {"op": "print"}                    "列印", only while the pages are shown
//
// View: {title ("QRCode · " and the game's name), closeLabel, printLabel, printEnabled,
//        loading, progress (text or null), stopWaitingLabel (the waiting layer's button,
//        which closes the screen like "關閉": a service that does not answer need not hold
//        the counter; an answer already in is kept in the journal all the same),
//        heading {level, text}, hint, pageIndex,
//        pages: [{label, and for the pages drawn in full (pageWindow) also
//                 image (PNG data URL, null until drawn), lines: [text], position}]}
// The pages show as soon as the current page and its neighbours have their pictures; the
// rest are drawn in the background, nearest the current page first, and the screen stays
// busy until the last one is in.
// "關閉" is the view's own: it dismisses the dialog, which closes the model.

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "bridge/request_workers.h"
#include "issuance/qr_code_service.h"
#include "screens/core/screen.h"
#include "screens/result/issued_order.h"
#include "screens/result/journal_keeping.h"
#include "screens/result/order_hand_over.h"
#include "screens/result/qrcode_page_window.h"
#include "screens/result/qrcode_pages.h"
#include "screens/result/qrcode_result_order.h"

namespace qm73 {

// What the result screen reaches outside itself. issue runs a request and calls done on
// the UI thread, as QrCodeService::genQRCode does, ending it when the stop token (the
// screen's closing) asks. publishDocument makes a document (media type, bytes) readable
// by another window and returns its local address.
// printServiceUrl is asked at each print, so it follows the counter's settings. journal
// keeps the issued orders.
struct QrcodeResultServices {
  std::function<void(QrCodeRequest, std::stop_token, QrCodeService::Done)> issue;
  std::function<std::expected<std::string, std::string>(std::string, std::string)> publishDocument;
  std::function<std::expected<std::string, std::string>()> printServiceUrl;
  std::shared_ptr<JournalKeeping> journal;
};

class QrcodeResultPage final : public Screen {
 public:
  // Opens on the order handed over as {"order": n}; refused with the operator's text
  // when the hand-over refuses it (OrderHandOver::take).
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(const Json& args, OrderHandOver& orders,
                                                                  QrcodeResultServices services, ScreenUpdater updater);

  // The order's hold keeps it open for the screen that made it, until this screen closes.
  QrcodeResultPage(TakenOrder order, QrcodeResultServices services, ScreenUpdater updater);
  ~QrcodeResultPage() override;

  Json view() const override;
  // The opening sequence: the multi-period warning, sorting, the progress indicator and
  // the one issuance request; for an order reopened from the journal, its pages.
  Effects start() override;
  EventResult handle(const Json& event) override;
  bool busy() const override;
  // Ends like a failed request: the "錯誤" alert, and the fault in the diagnostic log.
  Effects workLost(const std::string& reason) override;

  // True from creation until the pages are shown, and for good after a failure.
  bool loading() const noexcept { return phase_ != Phase::pages; }
  const std::vector<QrcodePage>& qrcodePages() const noexcept { return qrcodePages_; }
  std::size_t pageIndex() const noexcept { return pageIndex_; }
  const std::string& printWindowId() const noexcept { return printWindowId_; }
  // The order's lines, sorted once the screen has started.
  const std::vector<Draw>& draws() const noexcept { return order_.draws; }
  // The order's id in the journal, once it is kept there.
  std::optional<JournalOrderId> journalId() const noexcept { return journalId_; }

  std::uint64_t getExpandedDrawCount() const { return qm73::getExpandedDrawCount(order_); }
  std::uint64_t getTotalCost() const { return qm73::getTotalCost(order_); }

  std::expected<void, BridgeError> changePage(long long index);
  // Publishes the print hand-off document and asks the view for the print window.
  EventResult openPrintWindow();

 private:
  // issuing: the request is out; drawing: the current page's pictures are being drawn.
  enum class Phase { issuing, drawing, pages, failed };

  // The order as the journal keeps it, but for the payloads.
  JournalOrder journalOrder() const;
  Effects receiveIssued(IssuedResult& issued);
  void showPages(std::vector<QrcodePage> pages);
  // The pages' payload texts, in order.
  std::vector<std::string> payloads() const;
  Effects fail(const std::string& message, const std::optional<std::string>& diagnostic);
  void drawSymbols();
  Effects receiveSymbol(std::size_t index, std::string image);
  bool currentPagesDrawn() const;

  // The pages still to draw, shared with the drawing workers.
  class SymbolQueue;

  Order order_;
  OrderHold hold_;
  std::string packageMethod_;
  std::optional<std::vector<std::string>> keptPayloads_;  // a reopened order's, until shown
  std::optional<JournalOrderId> journalId_;
  QrcodeResultServices services_;
  ScreenUpdater updater_;
  std::string printWindowId_;
  Phase phase_ = Phase::issuing;
  std::stop_source request_;  // stopped as the screen closes
  std::vector<QrcodePage> qrcodePages_;
  std::vector<std::optional<std::string>> images_;  // one PNG data URL per page, once drawn
  std::size_t undrawn_ = 0;
  std::shared_ptr<SymbolQueue> symbolQueue_;
  std::size_t pageIndex_ = 0;
  RequestWorkers drawing_;  // last: stopped and joined before the rest goes
};

}  // namespace qm73
