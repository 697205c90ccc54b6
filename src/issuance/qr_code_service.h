#pragma once
// Turns the lines of one result screen into one issuance request and hands back the
// QR payload texts the issuing service issues for them, one per group of
// numberPerDraw lines.
//
// Asynchronous shape: genQRCode is called on the UI thread and returns at once. The
// request runs on a worker thread of its own with its own copy of the lines; the
// completion is posted back through the UiDispatcher, so `done` runs on the UI thread.
// A request whose caller cancels it ends at once, its worker freed; it still settles,
// with the transport's failure, or with the answer when that was complete already. When
// the service is destroyed, requests still in flight are stopped and their completions
// dropped.

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "bridge/json.h"
#include "bridge/request_workers.h"
#include "bridge/ui_dispatcher.h"
#include "issuance/api_client.h"
#include "model/draw.h"
#include "model/game_table.h"

namespace qm73 {

inline constexpr const char* kGenQrCodePath = "/v2/genqrcode";

// One issuance request. The defaults are those of a parameter left out; a value that is
// given is sent unchanged.
struct QrCodeRequest {
  std::string version = "3";
  LottoType lottoType;
  int multiperiod = 1;
  int futureDraws = 0;
  int numberPerDraw = 0;  // required; the result screen passes 10
  int multiplier = -1;    // 倍 count for "6492" and "5392"; -1 elsewhere
  int subtype = -1;       // play type 2, 3 or 4 for "6492" and "5392"; -1 elsewhere
  std::vector<Draw> draws;
};

// The wire body: members in the service's order, lotto_data as stringifyDraws.
Json issuanceBody(const QrCodeRequest& request);

class QrCodeService {
 public:
  // The envelope's result (the list of payload texts, passed on unexamined) or the
  // client's error text, unchanged.
  using Done = std::move_only_function<void(ApiResult)>;
  // Opens the client of one request, on its worker: the program reads the counter's
  // configuration afresh for every order, so a corrected address needs no restart.
  using ClientSource = std::function<std::expected<std::shared_ptr<ApiClient>, std::string>()>;

  QrCodeService(ClientSource clients, UiDispatcher& ui);
  // Every request through the one client.
  QrCodeService(std::shared_ptr<ApiClient> api, UiDispatcher& ui);

  // POSTs the enciphered body to apiUrl + "/v2/genqrcode"; done runs on the UI thread,
  // with the client source's error when there is no client. A stop of cancel ends the
  // request.
  void genQRCode(QrCodeRequest request, Done done, std::stop_token cancel = {});

 private:
  ClientSource clients_;
  UiDispatcher& ui_;
  RequestWorkers workers_;  // last: stopped and joined before the rest goes
};

}  // namespace qm73
