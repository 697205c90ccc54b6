#pragma once
// The answer to a request for an interface address, the same for both transports (the
// desktop host's scheme handler and the development server): temporary documents first,
// then the asset lookup rule, with the same headers everywhere.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

struct InterfaceResponse {
  int status = 200;
  std::string contentType;
  std::string bytes;
  // Besides Content-Type: Cache-Control always (nothing is kept: the store and the
  // documents answer at once, and a development build's views change under the same
  // address), and the Content-Security-Policy on the store's pages.
  std::vector<std::pair<std::string, std::string>> headers;
};

// rawPath is the request's path as sent, percent-encoded, without query or fragment.
// A temporary document is read once (404 afterwards); a damaged store answers 500 with
// its message as plain text.
InterfaceResponse answerInterfaceRequest(std::string_view rawPath, const AssetStore& store,
                                         TemporaryDocuments& documents);

}  // namespace qm73
