/*
 * Pairs a seed file's designs with the descriptions in a table beside it, loaded once and then
 * looked up by entry.
 */
#include "seed_sources.h"

#include <filesystem>

#include "tsv_file.h"

namespace qm73::wheelgen {

std::expected<SeedSources, std::string> SeedSources::read(const std::string& seedPath) {
  // Only the last extension is replaced: a.b.json gives a.b.tsv.
  const std::string path = std::filesystem::path(seedPath).replace_extension(".tsv").string();
  auto rows = readTsv(path, "entry\thow\tcredit");
  if (!rows) return std::unexpected(rows.error());
  std::map<std::string, Origin> described;
  for (TsvRow& row : *rows) described[row[0]] = Origin{std::move(row[1]), std::move(row[2])};
  return SeedSources(seedPath, std::move(described));
}

Origin SeedSources::originOf(const TargetEntry& entry) const {
  const std::string seed = "seed " + seedPath_;
  // A row is found only if its first column is spelled exactly as entryKey spells the entry.
  const auto row = described_.find(entryKey(entry));
  if (row == described_.end()) return Origin{seed, ""};
  return Origin{seed + ": " + row->second.how, row->second.credit};
}

}  // namespace qm73::wheelgen
