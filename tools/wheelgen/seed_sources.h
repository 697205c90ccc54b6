#pragma once
// What the designs of a seed file are and whom their lines are credited to, kept beside the
// seed file under its name with ".tsv" for ".json": columns entry, how, credit. An entry
// with no row, or a seed file with no such file beside it, is described by its path alone.

#include <expected>
#include <map>
#include <string>

#include "design_pool.h"
#include "target_counts.h"

namespace qm73::wheelgen {

class SeedSources {
 public:
  static std::expected<SeedSources, std::string> read(const std::string& seedPath);

  // "seed <path>", followed by what the row beside it says of the entry's design.
  Origin originOf(const TargetEntry& entry) const;

 private:
  SeedSources(std::string seedPath, std::map<std::string, Origin> described)
      : seedPath_(std::move(seedPath)), described_(std::move(described)) {}

  std::string seedPath_;
  std::map<std::string, Origin> described_;
};

}  // namespace qm73::wheelgen
