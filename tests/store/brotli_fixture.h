#pragma once
// A small asset table built at test time, in the same form as the generated one.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "store/asset_table.h"

namespace qm73::testing {

class FixtureTable {
 public:
  struct File {
    std::string path, contentType, bytes;
  };
  // files must be given sorted by path, as the generator sorts them.
  explicit FixtureTable(std::vector<File> files);
  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  std::vector<File> files_;
  std::deque<std::vector<unsigned char>> compressed_;
  std::vector<AssetEntry> entries_;
};

}  // namespace qm73::testing
