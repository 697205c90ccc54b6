#pragma once
// The store's origin (https://app.localhost) in a view: every request under it is
// answered from temporary documents first, then from the compiled-in store by the lookup
// rule, as the WebKitGTK host's scheme answers, so none of it ever reaches the network.

#include <expected>
#include <string>

#include "host/webview2_com.h"
#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

// Before the view's first navigation. documents must outlive view.
std::expected<void, std::string> serveStore(ICoreWebView2* view, AssetStore store, TemporaryDocuments& documents);

}  // namespace qm73
