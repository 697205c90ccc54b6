/*
 * Assembles what a result screen needs to publish documents, reach the print service and request
 * QR codes. A client that cannot be opened does not stop the assembly: its error is kept and
 * becomes the answer to each later request.
 */
#include "screens/qrcode_result_services.h"

#include "issuance/config_location.h"
#include "issuance/open_api_client.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

// When the settings cannot be read, issuance fails with their message before anything
// could be printed; the build's address only fills the gap.
std::string configuredPrintServiceUrl() {
  const auto location = userConfigLocation();
  if (!location) return buildDefaultSettings().printServiceUrl;
  const auto settings = loadServiceSettings(location->directory);
  return settings ? settings->printServiceUrl : buildDefaultSettings().printServiceUrl;
}

}  // namespace

QrcodeResultServices openQrcodeResultServices(UiDispatcher& ui, TemporaryDocuments& documents) {
  QrcodeResultServices services;
  services.printServiceUrl = configuredPrintServiceUrl();
  // documents is captured by reference, so it must outlive the returned services.
  services.publishDocument = [&documents](std::string contentType, std::string bytes) {
    return documents.publish(std::move(contentType), std::move(bytes));
  };
  auto client = openApiClient();
  if (!client) {
    // Here done runs before issue returns, so a caller must be ready for the answer when it makes
    // the request.
    services.issue = [reason = client.error()](QrCodeRequest, QrCodeService::Done done) {
      done(std::unexpected(reason));
    };
    return services;
  }
  // The pointer held by the callback keeps the service alive for as long as the callback exists.
  auto service = std::make_shared<QrCodeService>(std::move(*client), ui);
  services.issue = [service](QrCodeRequest request, QrCodeService::Done done) {
    service->genQRCode(std::move(request), std::move(done));
  };
  return services;
}

}  // namespace qm73
