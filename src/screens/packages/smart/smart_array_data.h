#pragma once
// The wheel table as the smart package screens share it (SMART_ARRAY_DATA). The first
// visit reads it from the interface files on a worker; once read and checked it is kept,
// read-only, for the life of the process and every later visit uses it at once. A read
// that fails keeps nothing, so the next visit reads again.

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/wheel_table.h"
#include "store/asset_store.h"

namespace qm73 {

// The table's document, or why it cannot be had. Called on a worker thread.
using SmartArraySource = std::function<std::expected<std::string, std::string>()>;

inline constexpr std::string_view kSmartArrayPath = "/assets/smart-array.json";

// The document as the interface files hold it. A store without it is an error: its
// lookup rule would answer with the entry page instead.
SmartArraySource smartArrayFromStore(AssetStore store);

// Reads and checks the table: a source that fails, a document that does not parse, and
// any entry whose lines break its invariants are errors naming what is wrong. Half a
// megabyte of JSON: run it off the UI thread.
std::expected<std::shared_ptr<const WheelTable>, std::string> loadSmartArrayData(const SmartArraySource& source);

// Where the loaded table is kept between visits. Used on the UI thread only.
class SmartArrayData {
 public:
  explicit SmartArrayData(SmartArraySource source) : source_(std::move(source)) {}

  const SmartArraySource& source() const noexcept { return source_; }
  // The table, or null until a visit has loaded it.
  std::shared_ptr<const WheelTable> loaded() const noexcept { return table_; }
  // Keeps the first table loaded; two visits loading at once agree on one.
  std::shared_ptr<const WheelTable> keep(std::shared_ptr<const WheelTable> table);

 private:
  SmartArraySource source_;
  std::shared_ptr<const WheelTable> table_;
};

}  // namespace qm73
