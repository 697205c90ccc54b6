/*
 * Connects the QR result screen to the journal, the configured print address, the document store
 * and the issuing service.
 */
#include "screens/result/qrcode_result_services.h"

#include "issuance/config_location.h"
#include "issuance/open_api_client.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

// The print service address of the counter's settings as they are now.
std::expected<std::string, std::string> configuredPrintServiceUrl() {
  // Location and settings are looked up at each call, so a changed address applies to the next
  // print; either failure passes on its own text.
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(location.error());
  auto settings = loadServiceSettings(location->directory);
  if (!settings) return std::unexpected(settings.error());
  return std::move(settings->printServiceUrl);
}

}  // namespace

QrcodeResultServices openQrcodeResultServices(UiDispatcher& ui, TemporaryDocuments& documents,
                                              std::shared_ptr<JournalKeeping> journal) {
  QrcodeResultServices services;
  services.journal = std::move(journal);
  services.printServiceUrl = configuredPrintServiceUrl;
  // documents is captured by reference and must outlive the returned services.
  services.publishDocument = [&documents](std::string contentType, std::string bytes) {
    return documents.publish(std::move(contentType), std::move(bytes));
  };
  // Shared ownership lets copies of the issue function use one service and keeps it alive as long
  // as they exist.
  auto service = std::make_shared<QrCodeService>(openApiClient, ui);
  services.issue = [service](QrCodeRequest request, std::stop_token cancel, QrCodeService::Done done) {
    // genQRCode takes the stop token last, issue takes it second.
    service->genQRCode(std::move(request), std::move(done), std::move(cancel));
  };
  return services;
}

}  // namespace qm73
