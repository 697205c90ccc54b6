// The generator's own files: the provenance it rewrites and reads back, the sources kept
// beside a seed file, and the credits the table's lines carry into the licence list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "../issuance/temp_directory.h"
#include "provenance.h"
#include "seed_sources.h"
#include "table_credits.h"

namespace qm73::wheelgen {
namespace {

using ::testing::HasSubstr;

// Must equal the credit text written out in the seed sources test, which compares the parsed field
// with it.
constexpr const char* kRepository = "Designs of a repository, CC BY 4.0";

// The temporary stream is destroyed at the end of the statement, which flushes and closes the file
// before the caller goes on to read it.
void writeFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(WheelgenFiles, ProvenanceReadsBackWhatItWrote) {
  const testing::TempDirectory dir;
  const std::string path = (dir.path() / "provenance.tsv").string();
  const std::vector<ProvenanceRow> rows = {
      {"6,19/3,3", 60, 60, "seed a.json: published", kRepository},
      {"6,20/3,3", 71, 71, "orbits; padded with 1 lines", ""},  // ends in an empty field
  };
  ASSERT_TRUE(writeProvenance(path, rows).has_value());
  const auto origins = readProvenance(path);
  ASSERT_TRUE(origins.has_value()) << origins.error();
  EXPECT_EQ(origins->size(), 2u);
  EXPECT_EQ(origins->at("6,19/3,3").how, "seed a.json: published");
  EXPECT_EQ(origins->at("6,19/3,3").credit, kRepository);
  EXPECT_EQ(origins->at("6,20/3,3").how, "orbits; padded with 1 lines");
  EXPECT_EQ(origins->at("6,20/3,3").credit, "");
  // A file that does not exist reads as no rows, not as an error.
  EXPECT_TRUE(readProvenance((dir.path() / "absent.tsv").string())->empty());
}

TEST(WheelgenFiles, SeedSourcesDescribeTheEntriesTheyName) {
  const testing::TempDirectory dir;
  const std::string seed = (dir.path() / "published.json").string();
  writeFile(dir.path() / "published.tsv",
            "entry\thow\tcredit\n5,15/3,3\tpublished design\tDesigns of a repository, CC BY 4.0\n6,20/3,3\torbits\t\n");
  // read takes the path of the seed file and looks for a .tsv of the same name beside it. The seed
  // itself need not exist, as none is written here.
  const auto sources = SeedSources::read(seed);
  ASSERT_TRUE(sources.has_value()) << sources.error();
  const Origin published = sources->originOf({5, 15, {3, 3}, 55});
  EXPECT_EQ(published.how, "seed " + seed + ": published design");
  EXPECT_EQ(published.credit, kRepository);
  EXPECT_EQ(sources->originOf({6, 20, {3, 3}, 71}).credit, "");
  // An entry the sources do not name still gets an origin: the seed's path alone, with no credit.
  const Origin unnamed = sources->originOf({5, 16, {3, 3}, 65});
  EXPECT_EQ(unnamed.how, "seed " + seed);
  EXPECT_EQ(unnamed.credit, "");
  // With no .tsv beside the seed, reading still succeeds and the origin is the path alone.
  const auto alone = SeedSources::read((dir.path() / "own.json").string());
  ASSERT_TRUE(alone.has_value());
  EXPECT_EQ(alone->originOf({5, 15, {3, 3}, 55}).how, "seed " + (dir.path() / "own.json").string());
}

TEST(WheelgenFiles, MalformedSourcesAreRefusedWithTheirPlace) {
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {"entry\thow\n5,15/3,3\tpublished\n", "published.tsv:1: expected the header entry\thow\tcredit"},
      {"entry\thow\tcredit\n5,15/3,3\tpublished\t\n5,16/3,3\tpublished\n", "published.tsv:3: expected 3 fields"},
      {"entry\thow\tcredit\n5,15/3,3\tpub\tlished\tcredit\n", "published.tsv:2: expected 3 fields"},
  };
  for (const Case& c : cases) {
    const testing::TempDirectory dir;
    writeFile(dir.path() / "published.tsv", c.text);
    const auto sources = SeedSources::read((dir.path() / "published.json").string());
    ASSERT_FALSE(sources.has_value()) << c.text;
    EXPECT_THAT(sources.error(), HasSubstr(c.error));
  }
}

TEST(WheelgenFiles, CreditsNameTheEntriesOfEachCreditOnce) {
  // The two rows with the same credit are not adjacent, yet must end up under one heading in row
  // order.
  const std::vector<ProvenanceRow> rows = {
      {"6,19/3,3", 60, 60, "seed", kRepository},
      {"6,20/3,3", 71, 71, "orbits", ""},
      {"5,15/3,3", 55, 55, "seed", kRepository},
      {"5,16/4,4", 405, 416, "seed", "Another source, CC BY 4.0"},
  };
  const std::string text = creditsText(rows);
  EXPECT_THAT(text, HasSubstr("assets/smart-array.json"));
  EXPECT_THAT(text, HasSubstr(std::string(kRepository) + "\nFor the entries (numbers per line,pool size / drawn in the "
                                                         "pool,matched): 6,19/3,3, 5,15/3,3\n"));
  EXPECT_THAT(text, HasSubstr("Another source, CC BY 4.0\nFor the entries (numbers per line,pool size / drawn in the "
                              "pool,matched): 5,16/4,4\n"));
  EXPECT_THAT(text, ::testing::Not(HasSubstr("6,20/3,3")));
  // With no credit to give, the result is empty, without even the mention of the table file.
  EXPECT_EQ(creditsText({rows[1]}), "");
}

}  // namespace
}  // namespace qm73::wheelgen
