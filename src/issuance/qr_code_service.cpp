/*
 * Sends an order's lines to the issuing service on a worker thread and posts the answer to the UI
 * thread. The body is built before the worker starts, while the client is opened on the worker.
 */
#include "issuance/qr_code_service.h"

#include "issuance/lotto_data.h"

namespace qm73 {

Json issuanceBody(const QrCodeRequest& request) {
  Json body = Json::object();
  body["version"] = request.version;
  body["game_type"] = request.lottoType;
  body["multiperiod"] = request.multiperiod;
  body["future_draw"] = request.futureDraws;
  body["number_per_draw"] = request.numberPerDraw;
  body["multiplier"] = request.multiplier;
  body["subtype"] = request.subtype;
  body["lotto_data"] = stringifyDraws(request.draws);
  return body;
}

QrCodeService::QrCodeService(ClientSource clients, UiDispatcher& ui) : clients_(std::move(clients)), ui_(ui) {}

QrCodeService::QrCodeService(std::shared_ptr<ApiClient> api, UiDispatcher& ui)
    : QrCodeService([api = std::move(api)]() -> std::expected<std::shared_ptr<ApiClient>, std::string> { return api; },
                    ui) {}

void QrCodeService::genQRCode(QrCodeRequest request, Done done, std::stop_token cancel) {
  workers_.start([clients = clients_, &ui = ui_, body = issuanceBody(request), done = std::move(done),
                  cancel = std::move(cancel)](std::stop_token closing) mutable {
    // The client's post takes one stop token, so this source joins the two reasons to stop. A
    // token already stopped fires its callback at once, so a request cancelled early starts out
    // stopped.
    std::stop_source ended;
    const std::stop_callback onClosing(closing, [&ended] { ended.request_stop(); });
    const std::stop_callback onCancel(cancel, [&ended] { ended.request_stop(); });
    const auto api = clients();
    ApiResult result = api ? (*api)->post(kGenQrCodePath, body, true, ended.get_token()) : std::unexpected(api.error());
    // This asks closing and not ended: a cancelled request must still settle, and only shutdown
    // drops the completion.
    if (closing.stop_requested()) return;
    ui.post([result = std::move(result), done = std::move(done)]() mutable { done(std::move(result)); });
  });
}

}  // namespace qm73
