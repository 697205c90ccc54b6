/*
 * Asks for a page, a script and a published document through one function, and compares status,
 * bytes and the complete headers. The cases share one set of temporary documents and depend on
 * their order, since reading a document uses it up.
 */
#include "store/interface_response.h"

#include <gtest/gtest.h>

#include <map>

#include "brotli_fixture.h"
#include "store/content_security_policy.h"

namespace qm73 {
namespace {

// As a map, so that the order in which headers were added does not matter.
std::map<std::string, std::string> headersOf(const InterfaceResponse& answer) {
  return {answer.headers.begin(), answer.headers.end()};
}

// What both transports send: every answer uncached, and the policy on the store's pages
// only (the print hand-off document posts its form from an inline script).
TEST(InterfaceResponse, AnswersEveryAddressWithTheSameHeaders) {
  static const testing::FixtureTable table({
      {"/index.html", "text/html", "<!DOCTYPE html><app-root></app-root>"},
      {"/main.0123456789abcdef.js", "text/javascript", "console.log(1)"},
  });
  TemporaryDocuments documents;
  const auto handOff = documents.publish("text/html; charset=utf-8", "<form></form>");
  ASSERT_TRUE(handOff);
  struct Case {
    std::string path;
    int status;
    std::string bytes;
    bool policy;
  };
  // /home has no entry and gets the index page with status 200. The hand-off address is listed
  // twice on purpose: the first read takes the document, the second finds it gone.
  const Case cases[] = {
      {"/home", 200, "<!DOCTYPE html><app-root></app-root>", true},
      {"/main.0123456789abcdef.js", 200, "console.log(1)", false},
      {*handOff, 200, "<form></form>", false},
      {*handOff, 404, "no such temporary document (unknown, expired or already read)", false},
  };
  for (const auto& c : cases) {
    const auto answer = answerInterfaceRequest(c.path, AssetStore(table.entries()), documents);
    EXPECT_EQ(answer.status, c.status) << c.path;
    EXPECT_EQ(answer.bytes, c.bytes) << c.path;
    // The whole map is compared, so an unexpected header fails a case just as a missing one does.
    auto expected = std::map<std::string, std::string>{{"Cache-Control", "no-store"}};
    if (c.policy) expected.emplace("Content-Security-Policy", kInterfaceContentSecurityPolicy);
    EXPECT_EQ(headersOf(answer), expected) << c.path;
  }
}

}  // namespace
}  // namespace qm73
