#pragma once
// The store's private scheme: every request under the interface's origin is answered
// from temporary documents first, then from the compiled-in store by the lookup rule.

#include <webkit2/webkit2.h>

#include "store/asset_store.h"
#include "store/temporary_documents.h"

namespace qm73 {

// documents must outlive context.
void registerAssetScheme(WebKitWebContext* context, AssetStore store, TemporaryDocuments& documents);

}  // namespace qm73
