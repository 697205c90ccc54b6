/*
 * Gets the wheel table in steps: a source reads the document, loadSmartArrayData parses it, and
 * SmartArrayData keeps the first result; a failed step passes its message up.
 */
#include "screens/packages/smart/smart_array_data.h"

namespace qm73 {

SmartArraySource smartArrayFromStore(AssetStore store) {
  // The store is captured by value, so the source can outlive this call.
  return [store]() -> std::expected<std::string, std::string> {
    auto asset = store.load(kSmartArrayPath);
    if (!asset) return std::unexpected(asset.error());
    if (asset->path != kSmartArrayPath) {
      return std::unexpected("the interface files hold no " + std::string(kSmartArrayPath));
    }
    return std::move(asset->bytes);
  };
}

std::expected<std::shared_ptr<const WheelTable>, std::string> loadSmartArrayData(const SmartArraySource& source) {
  const auto document = source();
  if (!document) return std::unexpected(document.error());
  auto table = parseWheelTable(*document);
  if (!table) return std::unexpected(table.error());
  return std::make_shared<const WheelTable>(std::move(*table));
}

std::shared_ptr<const WheelTable> SmartArrayData::keep(std::shared_ptr<const WheelTable> table) {
  // A later table is dropped and its caller gets the earlier one.
  if (!table_) table_ = std::move(table);
  return table_;
}

}  // namespace qm73
