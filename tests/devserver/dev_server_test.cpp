/*
 * Runs a real DevServer on a loopback port and talks to it over HTTP, with an httplib client for
 * ordinary requests and a raw peer for requests whose announced body is never sent. Each fixture
 * registers the app commands, binds, serves on a thread of its own and then points the client at
 * the bound port. The first fixture covers stored files, temporary documents, bridge commands and
 * refusals. The second adds launch codes, the bridge token and page presence, which it reads
 * through the same task queue the server is given.
 */
#include "dev_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "../loopback/raw_peer.h"
#include "../store/brotli_fixture.h"
#include "app_commands.h"
#include "bridge/bounded_json.h"
#include "bridge/serial_task_queue.h"

namespace qm73 {
namespace {

class DevServerTest : public ::testing::Test {
 protected:
  // Binding to port 0 lets the system pick a free port. It comes before the thread and the client,
  // since both the client and ownOrigin() need the port that port() then reports.
  void SetUp() override {
    registerAppCommands(commands_, ui_, documents_, AssetStore(table_.entries()), kDevServerJournalFile);
    ASSERT_TRUE(server_.bind(0));
    serving_ = std::thread([this] { server_.serve(); });
    client_.emplace("127.0.0.1", server_.port());
    client_->set_connection_timeout(5);
  }
  void TearDown() override {
    // The stop must come first: join() waits until serve() has returned, and it is the stop that
    // makes it return.
    server_.stop();
    serving_.join();
  }
  std::string ownOrigin() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }

  testing::FixtureTable table_{{
      {"/assets/smart-array.json", "application/json", R"({"6,7":{}})"},
      {"/index.html", "text/html; charset=utf-8", "<!DOCTYPE html><title>entry</title>"},
  }};
  SerialTaskQueue ui_;
  CommandTable commands_;
  TemporaryDocuments documents_;
  // Declared after the commands, queue, table and documents it is built from, so it is constructed
  // after them and destroyed before them.
  DevServer server_{commands_, ui_, AssetStore(table_.entries()), documents_};
  std::thread serving_;
  std::optional<httplib::Client> client_;
};

TEST_F(DevServerTest, ServesTheStoreByTheLookupRule) {
  struct Case {
    const char* path;
    const char* body;
    const char* type;
  };
  // A path the table lacks gets the entry page with status 200, so /home and /package-system/649
  // both load the interface. The query is left out of the lookup: smart-array.json?v=1 still finds
  // the JSON file. The encoded dot segments lead to no file outside the table and end at the entry
  // page as well.
  const Case cases[] = {
      {"/", "<!DOCTYPE html><title>entry</title>", "text/html; charset=utf-8"},
      {"/home", "<!DOCTYPE html><title>entry</title>", "text/html; charset=utf-8"},
      {"/package-system/649", "<!DOCTYPE html><title>entry</title>", "text/html; charset=utf-8"},
      {"/assets/smart-array.json?v=1", R"({"6,7":{}})", "application/json"},
      {"/assets/%2e%2e/%2e%2e/etc/passwd", "<!DOCTYPE html><title>entry</title>", "text/html; charset=utf-8"},
  };
  for (const auto& c : cases) {
    // As a browser asks; on loopback the files go out as they are.
    const auto res = client_->Get(c.path, {{"Accept-Encoding", "gzip, deflate, br"}});
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, 200) << c.path;
    EXPECT_EQ(res->body, c.body) << c.path;
    EXPECT_EQ(res->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_FALSE(res->has_header("Content-Encoding")) << c.path;
    // The policy header is expected on the pages only; the JSON file must come without it.
    const bool isPage = std::string_view(c.type).starts_with("text/html");
    EXPECT_EQ(res->has_header("Content-Security-Policy"), isPage) << c.path;
  }
}

TEST_F(DevServerTest, ServesATemporaryDocumentOnceBeforeTheLookupRule) {
  const auto path = documents_.publish("text/html; charset=utf-8", "<form id=print></form>");
  ASSERT_TRUE(path.has_value());

  // This first read uses the document up, so every property of the answer is checked on this one
  // response.
  const auto first = client_->Get(*path);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->body, "<form id=print></form>");
  EXPECT_EQ(first->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_FALSE(first->has_header("Content-Security-Policy")) << "the hand-off page posts to the print service";
  EXPECT_EQ(first->get_header_value("Cache-Control"), "no-store");

  // Read once, then gone; unknown tokens are not the entry page either.
  for (const std::string& again : {*path, std::string("/temporary/0123456789abcdef0123456789abcdef")}) {
    const auto res = client_->Get(again);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404) << again;
    EXPECT_EQ(res->body, "no such temporary document (unknown, expired or already read)") << again;
  }
}

TEST_F(DevServerTest, AnswersBridgeCommandsAndTheirErrors) {
  // The server's own origin goes with each call, so the statuses below come from the command
  // handling and not from the origin check.
  const httplib::Headers own{{"Origin", ownOrigin()}};
  const auto games = client_->Post("/bridge/game.table", own, "{}", "application/json");
  ASSERT_TRUE(games);
  EXPECT_EQ(games->status, 200);
  EXPECT_EQ(Json::parse(games->body)[1]["name"], "威力彩");

  struct Case {
    const char* path;
    const char* body;
    int status;
    const char* code;
  };
  // Three different stages fail here: a name the table lacks gives 404, a body that is not JSON
  // gives 400 although the command exists, and an empty command name gives 404 under the code
  // "http" instead of the unknown-command code.
  const Case cases[] = {
      {"/bridge/no.such.command", "{}", 404, error_code::kUnknownCommand},
      {"/bridge/game.table", "{not json", 400, error_code::kBadArguments},
      {"/bridge/", "{}", 404, "http"},
  };
  for (const auto& c : cases) {
    const auto res = client_->Post(c.path, own, c.body, "application/json");
    ASSERT_TRUE(res) << c.path;
    EXPECT_EQ(res->status, c.status) << c.path;
    EXPECT_EQ(Json::parse(res->body)["code"], c.code) << c.path;
  }
}

// What a raw peer hears for a bridge call whose headers announce a body it never sends.
std::string answerToAnnouncedBody(int port, const std::string& headers) {
  // Only the headers go out, with a Content-Length of 150000000, so an answer can come only from a
  // server that decides before it waits for the body. The receive is given ten seconds.
  testing::RawPeer peer(port);
  EXPECT_TRUE(peer.connected());
  peer.send("POST /bridge/game.table HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n" + headers +
            "Content-Type: application/json\r\nContent-Length: 150000000\r\n\r\n");
  return peer.receiveUntilEnd(std::chrono::seconds(10));
}

// A hostile body ends neither the server nor its memory: the deepest is refused before a
// value is built, the longest before a byte of it is read; the server answers on.
TEST_F(DevServerTest, RefusesHostileBodiesAndAnswersOn) {
  const httplib::Headers own{{"Origin", ownOrigin()}};
  // The text is well-formed JSON, 120,000 arrays inside one another between two members, so its
  // depth is the only ground for refusing it. The expected 400, not 413, shows that it also stays
  // within the length limit.
  const std::string deep = R"({"x":)" + std::string(120'000, '[') + std::string(120'000, ']') + R"(,"y":0})";
  const auto deepAnswer = client_->Post("/bridge/game.table", own, deep, "application/json");
  ASSERT_TRUE(deepAnswer);
  EXPECT_EQ(deepAnswer->status, 400);
  EXPECT_EQ(Json::parse(deepAnswer->body)["code"], error_code::kBadArguments);

  const std::string huge = answerToAnnouncedBody(server_.port(), "Origin: " + ownOrigin() + "\r\n");
  EXPECT_TRUE(huge.starts_with("HTTP/1.1 413")) << huge;
  EXPECT_NE(huge.find(R"("code":"bad-arguments")"), std::string::npos) << huge;

  // This body really is sent and is one byte over the limit. It holds nothing but spaces, so the
  // 413 has to come from its length, not from parsing.
  const auto longest =
      client_->Post("/bridge/game.table", own, std::string(kMaxBridgeTextBytes + 1, ' '), "application/json");
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->status, 413);

  const auto games = client_->Post("/bridge/game.table", own, "{}", "application/json");
  ASSERT_TRUE(games);
  EXPECT_EQ(games->status, 200);
}

TEST_F(DevServerTest, RefusesForeignHostsAndOrigins) {
  // A page from another site can send a request to loopback, but the browser names that site in
  // Origin, and this is what gets the call refused.
  const auto foreignOrigin =
      client_->Post("/bridge/game.table", {{"Origin", "http://evil.example"}}, "{}", "application/json");
  ASSERT_TRUE(foreignOrigin);
  EXPECT_EQ(foreignOrigin->status, 403);
  // The Host carries the right port under a foreign name, as when a foreign domain name is made to
  // resolve to 127.0.0.1. A plain GET is refused for it too, not just bridge calls.
  const auto rebound = client_->Get("/", {{"Host", "evil.example:" + std::to_string(server_.port())}});
  ASSERT_TRUE(rebound);
  EXPECT_EQ(rebound->status, 403);
}

// The Windows program's server: the same table, and bridge calls only with the bridge
// token in their header, which only a launch code hands out, once (the Host and Origin
// checks stay as above).
class DevServerWithTokenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAppCommands(commands_, ui_, documents_, AssetStore(table_.entries()), kDevServerJournalFile);
    ASSERT_TRUE(server_.bind(0));
    serving_ = std::thread([this] { server_.serve(); });
    client_.emplace("127.0.0.1", server_.port());
  }
  void TearDown() override {
    server_.stop();
    serving_.join();
  }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(server_.port()); }
  // Takes the headers by value, so adding the origin leaves the caller's set unchanged. With the
  // right origin always present, a 403 in these tests comes from the token or the page header.
  httplib::Result post(const std::string& path, httplib::Headers headers) {
    headers.emplace("Origin", origin());
    return client_->Post(path, headers, "{}", "application/json");
  }
  // When the interface closes, as the UI thread sees it once the calls made so far are in.
  PagePresence::Clock::time_point closesAt() {
    // presence_ is read in a task on ui_ and the result comes back through the promise, so this
    // thread does not touch it beside the queue's own tasks. Waiting on the future also keeps the
    // captured promise alive until the task has set it.
    std::promise<PagePresence::Clock::time_point> seen;
    ui_.post([this, &seen] { seen.set_value(presence_.closesAt()); });
    return seen.get_future().get();
  }

  const std::string token_ = std::string(32, 'a');
  int codesMade_ = 0;
  // Predictable codes in place of random ones; the counter is declared above because the callback
  // uses it.
  BridgeAccess access_{token_, [this]() -> std::expected<std::string, std::string> {
                         return "launch-code-" + std::to_string(++codesMade_);
                       }};
  const PagePresence::Clock::time_point start_ = PagePresence::Clock::now();
  PagePresence presence_{start_};
  testing::FixtureTable table_{{{"/index.html", "text/html; charset=utf-8", "<!DOCTYPE html><title>entry</title>"}}};
  SerialTaskQueue ui_;
  CommandTable commands_;
  TemporaryDocuments documents_;
  // The ProgramAccess argument is what sets this server apart from the first fixture's: with it,
  // bridge calls need the token. It is built from access_ and presence_, which are therefore
  // declared earlier.
  DevServer server_{commands_, ui_, AssetStore(table_.entries()), documents_, ProgramAccess{access_, presence_}};
  std::thread serving_;
  std::optional<httplib::Client> client_;
};

TEST_F(DevServerWithTokenTest, ALaunchAddressHandsTheTokenToOnePageOnceAndSetsNoCookie) {
  const auto code = access_.newLaunchCode().value();
  const auto launch = client_->Get("/?launch=" + code);
  ASSERT_TRUE(launch);
  EXPECT_EQ(launch->status, 303);
  EXPECT_EQ(launch->get_header_value("Location"), "/#bridge-token=" + token_) << "in a fragment, which no server gets";
  EXPECT_FALSE(launch->has_header("Set-Cookie"));
  // A spent code, an invented one and the token itself used as a code are all refused alike.
  for (const std::string& used : {code, std::string("made-up"), token_}) {
    const auto again = client_->Get("/?launch=" + used);
    ASSERT_TRUE(again) << used;
    EXPECT_EQ(again->status, 403) << used;
    // The refusal must not show the token, not even in the third round, where the request itself
    // contained it and an echo of the address would reveal it.
    EXPECT_EQ(again->body.find(token_), std::string::npos) << used;
    EXPECT_NE(again->body.find("這個啟動網址已經用過了"), std::string::npos) << used;
  }
  // The page needs neither code nor token, so a reload works after the code is spent; the token
  // guards the bridge calls.
  const auto page = client_->Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200) << "a reload of the page is served";
}

TEST_F(DevServerWithTokenTest, AnswersOnlyBridgeCallsThatCarryTheTokenInTheirHeader) {
  struct Case {
    const char* what;
    httplib::Headers headers;
    int status;
  };
  // A browser attaches cookies to requests by itself, so the right token in a cookie must not
  // count. The last row sends 31 of the 32 characters, which shows that the whole value is
  // compared.
  const Case cases[] = {
      {"the token", {{kBridgeTokenHeader, token_}}, 200},
      {"no token", {}, 403},
      {"the token as a cookie", {{"Cookie", "qm73-bridge-token=" + token_}}, 403},
      {"another token", {{kBridgeTokenHeader, std::string(32, 'b')}}, 403},
      {"a prefix of it", {{kBridgeTokenHeader, token_.substr(0, 31)}}, 403},
  };
  for (const auto& c : cases) {
    const auto res = post("/bridge/game.table", c.headers);
    ASSERT_TRUE(res) << c.what;
    EXPECT_EQ(res->status, c.status) << c.what << ": " << res->body;
  }
  // Refused before its body: not a byte of the announced body is sent or read.
  const std::string unsent = answerToAnnouncedBody(server_.port(), "");
  EXPECT_TRUE(unsent.starts_with("HTTP/1.1 403")) << unsent;
}

TEST_F(DevServerWithTokenTest, PagesSayTheyAreOpenAndGoingWithTheToken) {
  EXPECT_EQ(closesAt(), start_ + PagePresence::kSilentLimit) << "no page yet";
  // The first set has a valid page id but no token, the second the token but an id of characters
  // that are not accepted.
  for (const auto& refused : {httplib::Headers{{kPageHeader, "1-2"}},
                              httplib::Headers{{kBridgeTokenHeader, token_}, {kPageHeader, "<script>"}}}) {
    const auto res = post("/page/alive", refused);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 403);
  }
  EXPECT_EQ(closesAt(), start_ + PagePresence::kSilentLimit) << "the refused calls changed nothing";

  const httplib::Headers page{{kBridgeTokenHeader, token_}, {kPageHeader, "1-2"}};
  // The time is taken before the request, so the server's own reading cannot be earlier and the
  // lower bound holds however long the call takes.
  const auto beforeAlive = PagePresence::Clock::now();
  ASSERT_EQ(post("/page/alive", page)->status, 204);
  EXPECT_GE(closesAt(), beforeAlive + PagePresence::kSilentLimit);
  const auto beforeGone = PagePresence::Clock::now();
  ASSERT_EQ(post("/page/gone", page)->status, 204);
  const auto closes = closesAt();
  EXPECT_GE(closes, beforeGone + PagePresence::kReturnGrace);
  // The upper bound tells the short grace from a full silent limit, which a page still counted as
  // open would give.
  EXPECT_LT(closes, beforeGone + PagePresence::kSilentLimit) << "gone: only a reload's grace is left";
}

}  // namespace
}  // namespace qm73
