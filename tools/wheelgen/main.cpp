// qm73-wheelgen: builds the wheel table the smart package ships, run by hand from the
// source directory. It gathers the best verified design of every entry from the seed files,
// the constructions and the table already shipped, optionally searches for smaller ones,
// pads entries to their count, and writes the table and its provenance. See README.md.

#include <charconv>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>

#include "constructions.h"
#include "design_pool.h"
#include "entry_search.h"
#include "model/combination_count.h"
#include "padding.h"
#include "provenance.h"
#include "seed_sources.h"
#include "table_credits.h"
#include "table_files.h"

namespace qm73::wheelgen {
namespace {

// The defaults are relative paths, so they resolve against the directory the tool is started in.
// The table, provenance and parts paths are read by gatherDesigns and overwritten by writeTable,
// while the credits file is only written. Repeated --seeds and --entry add up; for another option
// given twice the last value stands.
struct Options {
  std::string table = "www/assets/smart-array.json";
  std::string provenance = "tools/wheelgen/provenance.tsv";
  std::string parts = "tools/wheelgen/parts.json";
  std::string credits = "www/wheel-table-credits.txt";
  std::vector<std::string> seeds;
  EntrySearch search;
  std::set<std::string> entries;  // entries to search; empty = all over their count
};

// The whole value has to parse: for "0.5x" from_chars stops at the x, `end` falls short of the
// last character and the value is refused. The test is !(number > 0) rather than number <= 0
// because a NaN fails both comparisons and would slip through the second form.
std::expected<double, std::string> parsePositive(const std::string& flag, const std::string& value) {
  double number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc{} || end != value.data() + value.size() || !(number > 0)) {
    return std::unexpected(flag + " needs a positive number, not \"" + value + "\"");
  }
  return number;
}

std::expected<LineSearch, std::string> parseMethod(const std::string& value) {
  if (value == "tabu") return LineSearch::tabu;
  if (value == "annealing") return LineSearch::annealing;
  if (value == "weighted") return LineSearch::weighted;
  return std::unexpected("--method is tabu, annealing or weighted, not \"" + value + "\"");
}

// Parsing into an unsigned type makes from_chars refuse a minus sign, and a value beyond 64 bits
// comes back as an error instead of wrapping. Zero passes here because it can have a meaning, as
// --steps 0 turns the search off; checkOptions refuses it for the options that need 1 or more.
std::expected<std::uint64_t, std::string> parseNumber(const std::string& flag, const std::string& value) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc{} || end != value.data() + value.size()) {
    return std::unexpected(flag + " needs a whole number, not \"" + value + "\"");
  }
  return number;
}

std::expected<Options, std::string> checkOptions(Options options) {
  const EntrySearch& search = options.search;
  // Each start counts 0 or 1, so --fresh with --extend sums to 2 and is refused. --restrict counts
  // only above 0, which lets --restrict 0 stand beside another start. The sum is taken once the
  // last argument is read, so the order of flags makes no difference.
  const int starts = int{search.fresh} + int{search.orbits} + int{search.extend} + int{search.restrictDeleting > 0};
  if (starts > 1) return std::unexpected("--fresh, --orbits, --extend and --restrict each choose the start: give one");
  if (search.tries.count == 0 || search.tries.threads == 0)
    return std::unexpected("--tries and --threads need 1 or more");
  if (search.settings.weightEvery == 0 || search.settings.weightReset == 0) {
    return std::unexpected("--weight-every and --weight-reset need 1 or more");
  }
  return options;
}

std::expected<Options, std::string> parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--fresh" || flag == "--orbits" || flag == "--extend") {
      (flag == "--fresh"    ? options.search.fresh
       : flag == "--orbits" ? options.search.orbits
                            : options.search.extend) = true;
      continue;
    }
    // Past the three switches a flag takes the next argument as its value, whatever that looks
    // like, and the ++i below keeps the loop from reading it as a flag. This check comes before
    // the name is looked up, so an unknown flag at the very end is reported as lacking a value.
    if (i + 1 >= argc) return std::unexpected(flag + " needs a value");
    const std::string value = argv[++i];
    SearchSettings& settings = options.search.settings;
    // The chain picks the field to fill; null means the flag belongs to a branch further down or
    // is unknown. A field added here has to be a std::uint64_t, since a pointer to another type
    // would not compile.
    std::uint64_t* number = flag == "--steps"          ? &settings.steps
                            : flag == "--sample-lines" ? &settings.sampledLines
                            : flag == "--tenure"       ? &settings.tabuTenure
                            : flag == "--most-fixed"   ? &options.search.mostFixed
                            : flag == "--restarts"     ? &options.search.restarts
                            : flag == "--orbit-steps"  ? &options.search.orbitSteps
                            : flag == "--restrict"     ? &options.search.restrictDeleting
                            : flag == "--weight-every" ? &settings.weightEvery
                            : flag == "--weight-while" ? &settings.mostUnmatched
                            : flag == "--weight-reset" ? &settings.weightReset
                            : flag == "--tries"        ? &options.search.tries.count
                            : flag == "--threads"      ? &options.search.tries.threads
                                                       : nullptr;
    if (number != nullptr) {
      auto parsed = parseNumber(flag, value);
      if (!parsed) return std::unexpected(parsed.error());
      *number = *parsed;
    } else if (flag == "--method") {
      auto method = parseMethod(value);
      if (!method) return std::unexpected(method.error());
      settings.method = *method;
    } else if (flag == "--temperature" || flag == "--orbit-temperature" || flag == "--integer-seconds" ||
               flag == "--repair-within") {
      auto positive = parsePositive(flag, value);
      if (!positive) return std::unexpected(positive.error());
      (flag == "--orbit-temperature" ? options.search.orbitTemperature
       : flag == "--temperature"     ? settings.temperature
       : flag == "--repair-within"   ? options.search.repairWithin
                                     : options.search.integerSeconds) = *positive;
    } else if (flag == "--table") {
      options.table = value;
    } else if (flag == "--provenance") {
      options.provenance = value;
    } else if (flag == "--parts") {
      options.parts = value;
    } else if (flag == "--credits") {
      options.credits = value;
    } else if (flag == "--seeds") {
      options.seeds.push_back(value);
    } else if (flag == "--groups-named") {
      options.search.groupsNamed = value;
    } else if (flag == "--entry") {
      options.entries.insert(value);
    } else {
      return std::unexpected("unknown option " + flag);
    }
  }
  return checkOptions(std::move(options));
}

void reportRefusals(const std::vector<std::string>& refused) {
  for (const std::string& reason : refused) std::cerr << "refused " << reason << '\n';
}

struct Designs {
  DesignPool entries;
  DesignPool parts;
};

// `built` is complete before the first offer, so the offers can change the pool it was made from
// without disturbing the loop.
void offerBuilt(DesignPool& pool, std::vector<std::pair<TargetEntry, Design>> built) {
  for (auto& [entry, design] : built) {
    if (auto offered = pool.offer(entry, std::move(design)); !offered) reportRefusals({offered.error()});
  }
}

void offerUnions(Designs& designs) { offerBuilt(designs.entries, unionDesigns(designs.entries, designs.parts)); }

// Only once every other design is in: an extension is offered when it has fewer lines than
// the best held, so a run without search leaves the table as it was.
void offerExtensions(Designs& designs) { offerBuilt(designs.entries, extensionDesigns(designs.entries)); }

// The parts have to be in their pool before offerUnions reads it, and the extensions come last
// because they are measured against the best design held. An error from a seed file or the
// provenance ends the run, whereas a parts file or table that cannot be read is passed over, so a
// run can begin without either.
std::expected<void, std::string> gatherDesigns(const Options& options, Designs& designs) {
  for (const std::string& path : options.seeds) {
    auto table = readTable(path);
    if (!table) return std::unexpected(table.error());
    auto sources = SeedSources::read(path);
    if (!sources) return std::unexpected(sources.error());
    const auto origin = [&](const TargetEntry& entry) { return sources->originOf(entry); };
    reportRefusals(designs.entries.offerTable(*table, targetEntries(), origin));
    reportRefusals(designs.parts.offerTable(*table, partEntries(), origin));
  }
  auto origins = readProvenance(options.provenance);
  if (!origins) return std::unexpected(origins.error());
  const auto recorded = [&](const TargetEntry& entry) {
    const auto origin = origins->find(entryKey(entry));
    return origin == origins->end() ? Origin{"shipped table", ""} : origin->second;
  };
  if (auto parts = readTable(options.parts)) reportRefusals(designs.parts.offerTable(*parts, partEntries(), recorded));
  offerUnions(designs);
  if (auto shipped = readTable(options.table)) {
    reportRefusals(designs.entries.offerTable(*shipped, targetEntries(), recorded));
  }
  offerExtensions(designs);
  return {};
}

// An entry without a design ends the call before the first file is written, so the files on disk
// stay as they were. After that the files are written in turn, and the first failure skips the
// rest.
std::expected<void, std::string> writeTable(const Designs& designs, const Options& options) {
  const DesignPool& pool = designs.entries;
  std::vector<WheelPool> pools;
  std::vector<ProvenanceRow> rows;
  for (const TargetEntry& entry : targetEntries()) {
    const Design* design = pool.best(entry);
    if (design == nullptr) return std::unexpected("no verified design for " + entryKey(entry));
    const auto count = static_cast<std::size_t>(entry.lineCount);
    auto lines = padToCount(design->lines, entry.lineSize, entry.poolSize, count);
    // The subtraction is unsigned, so padToCount must not return fewer lines than it was given. If
    // it fills 18 lines up to 20, this is 2 and the provenance text ends in "; padded with 2
    // lines".
    const std::size_t padded = lines.size() - design->lines.size();
    // A copy, so the note on padding stays out of the pool's own text; writeTable can run many
    // times over the same pool, and the notes would otherwise pile up.
    std::string how = design->how;
    if (padded > 0) how += "; padded with " + std::to_string(padded) + " lines";
    // The row is made before the next line moves `lines` away, while its size can still be read.
    rows.push_back({entryKey(entry), entry.lineCount, static_cast<int>(lines.size()), how, design->credit});
    appendEntry(pools, entry, std::move(lines));
  }
  // Written at this point because `rows` still holds the target entries alone; the rows of parts
  // appended below reach the provenance file but not the credits.
  if (auto written = writeCredits(options.credits, rows); !written) return written;
  std::vector<WheelPool> partPools;
  for (const TargetEntry& part : partEntries()) {
    const Design* design = designs.parts.best(part);
    if (design == nullptr) continue;
    rows.push_back(
        {entryKey(part), part.lineCount, static_cast<int>(design->lines.size()), design->how, design->credit});
    appendEntry(partPools, part, design->lines);
  }
  if (auto written = writeDocument(options.table, WheelTable(std::move(pools))); !written) return written;
  if (auto written = writeDocument(options.parts, WheelTable(std::move(partPools))); !written) return written;
  return writeProvenance(options.provenance, rows);
}

// best() is dereferenced unchecked, which rests on writeTable having succeeded just before: it
// fails when a target entry has no design. The sizes are those before padding, so for a count of
// 20 a design of 18 lines is padded, one of 20 exact and one of 23 over by 3.
void printSummary(const DesignPool& pool) {
  int exact = 0, padded = 0, over = 0;
  std::size_t excess = 0;
  for (const TargetEntry& entry : targetEntries()) {
    const auto size = pool.best(entry)->lines.size();
    const auto count = static_cast<std::size_t>(entry.lineCount);
    if (size == count) ++exact;
    if (size < count) ++padded;
    if (size > count)
      ++over, excess += size - count, std::cout << "over " << entryKey(entry) << " +" << size - count << '\n';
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
  // The null test has to precede best->lines, as a part may have no design yet. A design at or
  // under its count is not searched even when named. As for size, hit1 = 6 gives 3,838,380 sets on
  // 40 numbers, which passes, and 13,983,816 on 49, which does not.
  return options.search.settings.steps > 0 && chosen && best != nullptr &&
         best->lines.size() > static_cast<std::size_t>(entry.lineCount) &&
         binomial(entry.poolSize, entry.guarantee.hit1) <= kMostSearchableSets;
}

int run(int argc, char** argv) {
  auto options = parseOptions(argc, argv);
  if (!options) return std::cerr << options.error() << '\n', 2;
  Designs designs;
  if (auto gathered = gatherDesigns(*options, designs); !gathered) return std::cerr << gathered.error() << '\n', 1;
  // Checked before a search starts, since writeTable needs a design for every target entry and
  // would otherwise fail only after the long work.
  for (const TargetEntry& entry : targetEntries()) {
    if (designs.entries.best(entry) == nullptr) {
      return std::cerr << "no verified design for " << entryKey(entry) << '\n', 1;
    }
  }
  // Every design a search finds is written at once, so a run can be stopped at any time.
  const auto keep = [&] {
    // Unions go first, so that an extension can build on a union just found. A failed write is
    // reported here without stopping the search; the write at the end of the run tries again.
    offerUnions(designs);
    offerExtensions(designs);
    if (auto written = writeTable(designs, *options); !written) std::cerr << written.error() << '\n';
  };
  // Parts are searched only when named: they are long searches of their own.
  for (const TargetEntry& part : partEntries()) {
    // Parts go before entries: a smaller part reaches the entries through the unions in `keep`,
    // and an entry brought down to its count that way no longer passes wantsSearch below.
    if (wantsSearch(*options, part, designs.parts, true)) searchEntry(part, designs.parts, options->search, keep);
  }
  for (const TargetEntry& entry : targetEntries()) {
    if (wantsSearch(*options, entry, designs.entries, false))
      searchEntry(entry, designs.entries, options->search, keep);
  }
  if (auto written = writeTable(designs, *options); !written) return std::cerr << written.error() << '\n', 1;
  printSummary(designs.entries);
  return 0;
}

}  // namespace
}  // namespace qm73::wheelgen

int main(int argc, char** argv) { return qm73::wheelgen::run(argc, argv); }
