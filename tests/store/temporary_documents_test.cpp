/*
 * Exercises the store of documents that are published at a random address and can be read once:
 * the form of the address, reads that miss, expiry and use from several threads. Expiry is tested
 * with a clock moved by hand, so no test has to sleep.
 */
#include "store/temporary_documents.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

namespace qm73 {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct ManualClock {
  TemporaryDocuments::Clock::time_point now{};
  // The function refers to this very object, so the clock must outlive the documents that use it
  // and must stay where it is.
  std::function<TemporaryDocuments::Clock::time_point()> source() {
    return [this] { return now; };
  }
};

TEST(TemporaryDocuments, PublishesAtAnUnguessableAddressReadOnce) {
  TemporaryDocuments documents;
  const auto path = documents.publish("text/html; charset=utf-8", "<form></form>");
  ASSERT_TRUE(path.has_value()) << path.error();
  EXPECT_TRUE(std::regex_match(*path, std::regex("/temporary/[0-9a-f]{32}"))) << *path;
  EXPECT_TRUE(TemporaryDocuments::owns(*path));

  const auto first = documents.take(*path);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->contentType, "text/html; charset=utf-8");
  EXPECT_EQ(first->bytes, "<form></form>");
  EXPECT_FALSE(documents.take(*path).has_value()) << "a second read must find nothing";
}

TEST(TemporaryDocuments, AnswersNothingForAddressesItNeverGave) {
  TemporaryDocuments documents;
  const auto path = documents.publish("text/plain", "x");
  ASSERT_TRUE(path.has_value());
  // In turn: no name, a well-formed name that was not given out, one digit short, a trailing
  // slash, one digit too many, and the folder in capitals. The folder part is 11 characters long,
  // so substr(11) leaves the digits.
  const std::string misses[] = {"/temporary/",
                                "/temporary/00000000000000000000000000000000",
                                path->substr(0, path->size() - 1),
                                *path + "/",
                                *path + "0",
                                "/TEMPORARY/" + path->substr(11)};
  for (const auto& miss : misses) EXPECT_FALSE(documents.take(miss).has_value()) << miss;
  EXPECT_TRUE(documents.take(*path).has_value()) << "misses must not consume the document";
}

TEST(TemporaryDocuments, OwnsOnlyItsOwnFolder) {
  EXPECT_TRUE(TemporaryDocuments::owns("/temporary/abc"));
  EXPECT_TRUE(TemporaryDocuments::owns("/temporary/"));
  // The closing slash belongs to the prefix, which must stand at the very start of the path.
  EXPECT_FALSE(TemporaryDocuments::owns("/temporary"));
  EXPECT_FALSE(TemporaryDocuments::owns("/index.html"));
  EXPECT_FALSE(TemporaryDocuments::owns("/assets/temporary/abc"));
}

TEST(TemporaryDocuments, UnreadDocumentsExpire) {
  ManualClock clock;
  TemporaryDocuments documents(5min, clock.source());
  const auto early = documents.publish("text/plain", "early");
  clock.now += 3min;
  const auto late = documents.publish("text/plain", "late");
  ASSERT_TRUE(early && late);

  // The limit itself counts as expired. The second document, published at three minutes, is only
  // two minutes old and still readable.
  clock.now += 2min;  // early is now exactly five minutes old
  EXPECT_FALSE(documents.take(*early).has_value());
  EXPECT_TRUE(documents.take(*late).has_value());
}

TEST(TemporaryDocuments, AddressesDifferAndSurviveConcurrentUse) {
  TemporaryDocuments documents;
  constexpr int kThreads = 4;
  constexpr int kEach = 200;
  // Sized before the threads start, so each worker can keep a reference to its own list and no
  // lock is needed in the test.
  std::vector<std::vector<std::string>> paths(kThreads);
  {
    // The inner block ends the life of the workers, which joins them; the lists are read only
    // after that.
    std::vector<std::jthread> workers;
    for (int t = 0; t < kThreads; ++t) {
      workers.emplace_back([&documents, &mine = paths[static_cast<std::size_t>(t)], t] {
        for (int i = 0; i < kEach; ++i) {
          // Every text is unique: thread 2 at i = 5 publishes 405. The check below can therefore
          // tell if two documents were mixed up.
          auto path = documents.publish("text/plain", std::to_string(t * kEach + i));
          // Leaves only this worker's function on failure; the shorter list then also shows in the
          // final count.
          ASSERT_TRUE(path.has_value());
          mine.push_back(std::move(*path));
        }
      });
    }
  }
  std::set<std::string> distinct;
  for (std::size_t t = 0; t < paths.size(); ++t) {
    for (std::size_t i = 0; i < paths[t].size(); ++i) {
      distinct.insert(paths[t][i]);
      const auto document = documents.take(paths[t][i]);
      ASSERT_TRUE(document.has_value());
      EXPECT_EQ(document->bytes, std::to_string(t * kEach + i));
    }
  }
  // Four threads with 200 each must give 800 different addresses.
  EXPECT_EQ(distinct.size(), std::size_t{kThreads * kEach});
}

}  // namespace
}  // namespace qm73
