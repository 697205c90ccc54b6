// qm73-wheelgen: builds the wheel table the smart package ships, run by hand from the
// source directory. It gathers the best verified design of every entry from the seed files,
// the constructions and the table already shipped, optionally searches for smaller ones,
// pads entries to their count, and writes the table and its provenance. See README.md.

#include <charconv>
#include <iostream>
#include <set>
#include <string>

#include "constructions.h"
#include "model/combination_count.h"
#include "design_pool.h"
#include "exact_size_search.h"
#include "padding.h"
#include "provenance.h"
#include "table_files.h"

namespace qm73::wheelgen {
namespace {

struct Options {
  std::string table = "www/assets/smart-array.json";
  std::string provenance = "tools/wheelgen/provenance.tsv";
  std::string parts = "tools/wheelgen/parts.json";
  std::vector<std::string> seeds;
  SearchSettings search;          // steps 0 = no search
  std::set<std::string> entries;  // entries to search; empty = all over their count
  bool fresh = false;             // search at the count from the first lines, not the best design
};

std::expected<std::uint64_t, std::string> parseNumber(const std::string& flag, const std::string& value) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc{} || end != value.data() + value.size()) {
    return std::unexpected(flag + " needs a whole number, not \"" + value + "\"");
  }
  return number;
}

std::expected<Options, std::string> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--fresh") {
      options.fresh = true;
      continue;
    }
    if (i + 1 >= argc) return std::unexpected(flag + " needs a value");
    const std::string value = argv[++i];
    std::uint64_t* number = flag == "--steps"          ? &options.search.steps
                            : flag == "--sample-lines" ? &options.search.sampledLines
                            : flag == "--tenure"       ? &options.search.tabuTenure
                                                       : nullptr;
    if (number != nullptr) {
      auto parsed = parseNumber(flag, value);
      if (!parsed) return std::unexpected(parsed.error());
      *number = *parsed;
    } else if (flag == "--table") {
      options.table = value;
    } else if (flag == "--provenance") {
      options.provenance = value;
    } else if (flag == "--parts") {
      options.parts = value;
    } else if (flag == "--seeds") {
      options.seeds.push_back(value);
    } else if (flag == "--entry") {
      options.entries.insert(value);
    } else {
      return std::unexpected("unknown option " + flag);
    }
  }
  return options;
}

void reportRefusals(const std::vector<std::string>& refused) {
  for (const std::string& reason : refused) std::cerr << "refused " << reason << '\n';
}

struct Designs {
  DesignPool entries;
  DesignPool parts;
};

void offerUnions(Designs& designs) {
  for (auto& [entry, design] : unionDesigns(designs.entries, designs.parts)) {
    if (auto offered = designs.entries.offer(entry, std::move(design)); !offered) reportRefusals({offered.error()});
  }
}

std::expected<void, std::string> gatherDesigns(const Options& options, Designs& designs) {
  for (const std::string& path : options.seeds) {
    auto table = readTable(path);
    if (!table) return std::unexpected(table.error());
    const auto how = [&](const TargetEntry&) { return "seed " + path; };
    reportRefusals(designs.entries.offerTable(*table, targetEntries(), how));
    reportRefusals(designs.parts.offerTable(*table, partEntries(), how));
  }
  auto methods = readProvenance(options.provenance);
  if (!methods) return std::unexpected(methods.error());
  const auto recorded = [&](const TargetEntry& entry) {
    const auto how = methods->find(entryKey(entry));
    return how == methods->end() ? std::string("shipped table") : how->second;
  };
  if (auto parts = readTable(options.parts)) reportRefusals(designs.parts.offerTable(*parts, partEntries(), recorded));
  offerUnions(designs);
  if (auto shipped = readTable(options.table)) {
    reportRefusals(designs.entries.offerTable(*shipped, targetEntries(), recorded));
  }
  return {};
}

std::uint64_t searchSeed(const TargetEntry& entry, std::size_t size) {
  return ((static_cast<std::uint64_t>(entry.lineSize) * 100 + static_cast<std::uint64_t>(entry.poolSize)) * 100 +
          static_cast<std::uint64_t>(entry.guarantee.hit1 * 10 + entry.guarantee.hit2)) * 10000 + size;
}

std::string describe(const SearchSettings& settings) {
  return std::to_string(settings.steps) + " steps per size, " + std::to_string(settings.sampledLines) +
         " sampled lines, tenure " + std::to_string(settings.tabuTenure) + ", seed from key and size";
}

void offerFound(const TargetEntry& entry, DesignPool& pool, std::vector<WheelLine> lines, std::string how) {
  if (auto offered = pool.offer(entry, Design{std::move(lines), std::move(how)}); !offered) {
    std::cerr << "search result refused: " << offered.error() << '\n';
  }
}

// Searches at the count itself, starting from the first lines in ascending order.
void searchFresh(const TargetEntry& entry, DesignPool& pool, SearchSettings settings) {
  const auto count = static_cast<std::size_t>(entry.lineCount);
  settings.randomSeed = searchSeed(entry, count);
  auto found = searchExactSize(WheelShape{entry.lineSize, entry.poolSize, entry.guarantee}, {}, count, settings);
  std::cout << entryKey(entry) << ": " << count << " lines from the first lines " << (found ? "found" : "not found")
            << std::endl;
  if (found) offerFound(entry, pool, std::move(found->lines), "tabu search from the first lines (" + describe(settings) + ")");
}

// Walks down one line at a time from the best design towards the count.
void improve(const TargetEntry& entry, DesignPool& pool, SearchSettings settings) {
  const Design* start = pool.best(entry);
  std::vector<WheelLine> lines = start->lines;
  const std::size_t from = lines.size();
  const WheelShape shape{entry.lineSize, entry.poolSize, entry.guarantee};
  for (std::size_t size = from - 1; size >= static_cast<std::size_t>(entry.lineCount); --size) {
    settings.randomSeed = searchSeed(entry, size);
    auto found = searchExactSize(shape, lines, size, settings);
    std::cout << entryKey(entry) << ": " << size << " lines " << (found ? "found" : "not found") << std::endl;
    if (!found) break;
    lines = std::move(found->lines);
  }
  if (lines.size() == from) return;
  const std::string how = start->how + "; tabu search " + std::to_string(from) + " -> " +
                          std::to_string(lines.size()) + " lines (" + describe(settings) + ")";
  offerFound(entry, pool, std::move(lines), how);
}

std::expected<void, std::string> writeTable(const Designs& designs, const Options& options) {
  const DesignPool& pool = designs.entries;
  std::vector<WheelPool> pools;
  std::vector<ProvenanceRow> rows;
  for (const TargetEntry& entry : targetEntries()) {
    const Design* design = pool.best(entry);
    if (design == nullptr) return std::unexpected("no verified design for " + entryKey(entry));
    const auto count = static_cast<std::size_t>(entry.lineCount);
    auto lines = padToCount(design->lines, entry.lineSize, entry.poolSize, count);
    const std::size_t padded = lines.size() - design->lines.size();
    std::string how = design->how;
    if (padded > 0) how += "; padded with " + std::to_string(padded) + " lines";
    rows.push_back({entryKey(entry), entry.lineCount, static_cast<int>(lines.size()), how});
    appendEntry(pools, entry, std::move(lines));
  }
  std::vector<WheelPool> partPools;
  for (const TargetEntry& part : partEntries()) {
    const Design* design = designs.parts.best(part);
    if (design == nullptr) continue;
    rows.push_back({entryKey(part), part.lineCount, static_cast<int>(design->lines.size()), design->how});
    appendEntry(partPools, part, design->lines);
  }
  if (auto written = writeDocument(options.table, WheelTable(std::move(pools))); !written) return written;
  if (auto written = writeDocument(options.parts, WheelTable(std::move(partPools))); !written) return written;
  return writeProvenance(options.provenance, rows);
}

void printSummary(const DesignPool& pool) {
  int exact = 0, padded = 0, over = 0;
  std::size_t excess = 0;
  for (const TargetEntry& entry : targetEntries()) {
    const auto size = pool.best(entry)->lines.size();
    const auto count = static_cast<std::size_t>(entry.lineCount);
    if (size == count) ++exact;
    if (size < count) ++padded;
    if (size > count) ++over, excess += size - count, std::cout << "over " << entryKey(entry) << " +" << size - count << '\n';
  }
  std::cout << exact << " exact, " << padded << " padded, " << over << " over by " << excess << " lines\n";
}

// The search keeps a counter per set of drawn numbers; past a few million sets (the
// 49-number range) an entry is built as a union of searched parts instead.
constexpr std::uint64_t kMostSearchableSets = 4'000'000;

bool wantsSearch(const Options& options, const TargetEntry& entry, const DesignPool& pool, bool onlyWhenNamed) {
  const bool named = options.entries.contains(entryKey(entry));
  const bool chosen = named || (!onlyWhenNamed && options.entries.empty());
  const Design* best = pool.best(entry);
  return options.search.steps > 0 && chosen && best != nullptr &&
         best->lines.size() > static_cast<std::size_t>(entry.lineCount) &&
         binomial(entry.poolSize, entry.guarantee.hit1) <= kMostSearchableSets;
}

int run(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options) return std::cerr << options.error() << '\n', 2;
  Designs designs;
  if (auto gathered = gatherDesigns(*options, designs); !gathered) return std::cerr << gathered.error() << '\n', 1;
  for (const TargetEntry& entry : targetEntries()) {
    if (designs.entries.best(entry) == nullptr) {
      return std::cerr << "no verified design for " << entryKey(entry) << '\n', 1;
    }
  }
  // Parts are searched only when named: they are long searches of their own.
  for (const TargetEntry& part : partEntries()) {
    if (!wantsSearch(*options, part, designs.parts, true)) continue;
    (options->fresh ? searchFresh : improve)(part, designs.parts, options->search);
    offerUnions(designs);
    if (auto written = writeTable(designs, *options); !written) return std::cerr << written.error() << '\n', 1;
  }
  for (const TargetEntry& entry : targetEntries()) {
    if (!wantsSearch(*options, entry, designs.entries, false)) continue;
    (options->fresh ? searchFresh : improve)(entry, designs.entries, options->search);
    if (auto written = writeTable(designs, *options); !written) return std::cerr << written.error() << '\n', 1;
  }
  if (auto written = writeTable(designs, *options); !written) return std::cerr << written.error() << '\n', 1;
  printSummary(designs.entries);
  return 0;
}

}  // namespace
}  // namespace qm73::wheelgen

int main(int argc, char** argv) { return qm73::wheelgen::run(argc, argv); }
