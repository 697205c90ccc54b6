/*
 * Drives the host's commands through a CommandTable, with a recording Host in place of real
 * windows. A window.open call turns its arguments into a WindowSpec, which reaches openWindow only
 * if they are valid, and the host's refusal comes back as the command's error. An app.fatal call
 * ends in Host::fail.
 */
#include "host/host_commands.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/origin_policy.h"
#include "host/window_labels.h"

namespace qm73 {
namespace {

// A host without windows: it keeps the labels and the requests it was given.
class RecordingHost final : public Host {
 public:
  std::expected<void, std::string> openWindow(const WindowSpec& spec) override {
    // The label is claimed before anything is recorded, so opened holds just the windows that were
    // granted and a duplicate returns the claim's own error.
    if (auto claimed = labels.claim(spec.label); !claimed) return claimed;
    opened.push_back(spec);
    return {};
  }
  int run() override { return 0; }
  void fail(std::string detail) override { failures.push_back(std::move(detail)); }

  WindowLabels labels;
  std::vector<WindowSpec> opened;
  std::vector<std::string> failures;
};

Json printWindowArgs(std::string_view id) { return {{"id", id}, {"url", "/temporary/00ff"}, {"title", "列印"}}; }

CommandResult call(const CommandTable& table, std::string_view name, const Json& args) {
  // Starts as a failure, so a command that never replies shows up as "not settled". The reply
  // writes to this local by reference, so it must run before invoke returns; a later one would
  // write to a dead variable.
  CommandResult result = failure("none", "not settled");
  table.invoke(name, args, Reply([&result](CommandResult r) { result = std::move(r); }));
  return result;
}

TEST(HostCommands, OpensAPrintWindowOncePerOpenLabel) {
  RecordingHost host;
  CommandTable table;
  registerHostCommands(table, host);

  const auto first = call(table, "window.open", printWindowArgs("3"));
  ASSERT_TRUE(first.has_value()) << first.error().message;
  EXPECT_EQ(*first, Json(nullptr));
  ASSERT_EQ(host.opened.size(), 1u);
  const WindowSpec& spec = host.opened.front();
  EXPECT_EQ(spec.label, "print_window_3");
  // The argument was only a path; the asset origin is put in front of it.
  EXPECT_EQ(spec.url, std::string(kAssetOrigin) + "/temporary/00ff");
  EXPECT_EQ(spec.title, "列印");
  EXPECT_EQ(spec.width, 800);
  EXPECT_EQ(spec.height, 600);
  EXPECT_FALSE(spec.resizable);

  const auto second = call(table, "window.open", printWindowArgs("3"));
  ASSERT_FALSE(second.has_value());
  EXPECT_EQ(second.error().code, error_code::kFailed);
  // The label in the message is the derived one, so id 3 is reported as print_window_3.
  EXPECT_NE(second.error().message.find("print_window_3"), std::string::npos);
  EXPECT_NE(second.error().message.find("already exists"), std::string::npos);
  EXPECT_EQ(host.opened.size(), 1u);

  // Releasing the label is all it takes for the same id to open again.
  host.labels.release("print_window_3");
  EXPECT_TRUE(call(table, "window.open", printWindowArgs("3")).has_value());
}

TEST(HostCommands, RefusesBadWindowSettings) {
  struct Case {
    const char* member;
    Json value;
  };
  const Case cases[] = {{"id", ""}, {"id", 3}, {"url", ""}, {"url", nullptr}, {"title", false}};
  // Each round spoils one member of otherwise valid arguments, so a refusal can be traced to that
  // member alone.
  for (const auto& c : cases) {
    Json args = printWindowArgs("1");
    args[c.member] = c.value;
    const auto spec = printWindowSpecFromArgs(args);
    EXPECT_FALSE(spec.has_value()) << c.member << " = " << c.value.dump();
  }
  Json missing = printWindowArgs("1");
  missing.erase("title");
  EXPECT_FALSE(printWindowSpecFromArgs(missing).has_value());
  EXPECT_FALSE(printWindowSpecFromArgs(Json::array()).has_value());

  RecordingHost host;
  CommandTable table;
  registerHostCommands(table, host);
  // The same check through the table: url and title are missing, the error is bad-arguments, and
  // the host is never asked for a window.
  const auto refused = call(table, "window.open", Json{{"id", "1"}});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error().code, error_code::kBadArguments);
  EXPECT_TRUE(host.opened.empty());
}

TEST(HostCommands, AFatalReportFromTheInterfaceEndsTheHost) {
  RecordingHost host;
  CommandTable table;
  registerHostCommands(table, host);
  // A detail that is not text is refused and must not end the host.
  EXPECT_FALSE(call(table, "app.fatal", {{"detail", 3}}));
  EXPECT_TRUE(host.failures.empty());
  EXPECT_EQ(call(table, "app.fatal", {{"detail", "screen.open home: not JSON"}}), Json(nullptr));
  // The host receives the page's detail behind a fixed prefix, and just once, since the refused
  // call added nothing.
  EXPECT_EQ(host.failures, std::vector<std::string>{"the interface cannot go on: screen.open home: not JSON"});
}

}  // namespace
}  // namespace qm73
