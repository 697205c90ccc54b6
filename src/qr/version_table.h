#pragma once
// A table with one entry per symbol version, each built the first time it is asked for
// and then kept. Safe to use from several threads.

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

namespace qm73 {

inline constexpr int kLargestVersion = 40;

template <typename Entry, std::size_t EntriesPerVersion = 1>
class VersionTable {
 public:
  // The entry of version 1..40 and index 0..EntriesPerVersion-1; build(version, index)
  // makes it on first use.
  template <typename Build>
  const Entry& get(int version, int index, Build build) {
    const auto slot = static_cast<std::size_t>(version - 1) * EntriesPerVersion + static_cast<std::size_t>(index);
    std::call_once(built_[slot], [&] { entries_[slot] = std::make_unique<Entry>(build(version, index)); });
    return *entries_[slot];
  }

 private:
  static constexpr std::size_t kSlots = kLargestVersion * EntriesPerVersion;
  std::array<std::once_flag, kSlots> built_;
  std::array<std::unique_ptr<Entry>, kSlots> entries_;
};

}  // namespace qm73
