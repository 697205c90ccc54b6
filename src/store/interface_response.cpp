#include "store/interface_response.h"

#include "store/content_security_policy.h"

namespace qm73 {
namespace {

constexpr const char* kPlainText = "text/plain; charset=utf-8";

InterfaceResponse response(int status, std::string contentType, std::string bytes) {
  return {status, std::move(contentType), std::move(bytes), {{"Cache-Control", "no-store"}}};
}

// The store's pages carry the policy. A temporary document is not ours to confine: the
// print hand-off posts its form to the print service from an inline script.
InterfaceResponse storeFile(Asset asset) {
  auto answer = response(200, std::move(asset.contentType), std::move(asset.bytes));
  if (isInterfacePage(answer.contentType)) {
    answer.headers.emplace_back("Content-Security-Policy", std::string(kInterfaceContentSecurityPolicy));
  }
  return answer;
}

}  // namespace

InterfaceResponse answerInterfaceRequest(std::string_view rawPath, const AssetStore& store,
                                         TemporaryDocuments& documents) {
  if (TemporaryDocuments::owns(rawPath)) {
    auto document = documents.take(rawPath);
    if (!document) {
      return response(404, kPlainText, "no such temporary document (unknown, expired or already read)");
    }
    return response(200, std::move(document->contentType), std::move(document->bytes));
  }
  auto asset = store.load(rawPath);
  if (!asset) return response(500, kPlainText, std::move(asset.error()));
  return storeFile(std::move(*asset));
}

}  // namespace qm73
