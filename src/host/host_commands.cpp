/*
 * Checks the arguments of the desktop-only commands and passes them to the Host. window.open goes
 * through printWindowSpecFromArgs, so a window is requested only once its id, url and title have
 * all been accepted. Errors in the arguments settle as bad-arguments, while a refusal by the host
 * settles as failed.
 */
#include "host/host_commands.h"

#include "host/origin_policy.h"

namespace qm73 {
namespace {

// Every print window: its label names the screen's id, and its size is the print form's.
constexpr std::string_view kPrintWindowLabelPrefix = "print_window_";
constexpr int kPrintWindowWidth = 800;
constexpr int kPrintWindowHeight = 600;

std::expected<std::string, std::string> textMember(const Json& args, const char* name) {
  const auto member = args.find(name);
  if (member == args.end() || !member->is_string()) return std::unexpected(std::string(name) + " must be text");
  return member->get<std::string>();
}

}  // namespace

// Stops at the first fault, so the caller sees one message. An empty title is accepted, but an
// empty id or url is not.
std::expected<WindowSpec, std::string> printWindowSpecFromArgs(const Json& args) {
  if (!args.is_object()) return std::unexpected("the print window's settings must be an object");
  auto id = textMember(args, "id");
  if (!id) return std::unexpected(id.error());
  auto url = textMember(args, "url");
  if (!url) return std::unexpected(url.error());
  auto title = textMember(args, "title");
  if (!title) return std::unexpected(title.error());
  if (id->empty()) return std::unexpected("id must not be empty");
  if (url->empty()) return std::unexpected("url must not be empty");
  return WindowSpec{std::string(kPrintWindowLabelPrefix) + *id,
                    absoluteWindowUrl(*url),
                    std::move(*title),
                    kPrintWindowWidth,
                    kPrintWindowHeight,
                    false};
}

void registerHostCommands(CommandTable& table, Host& host) {
  // The handler keeps a reference to host, not a copy.
  table.add("window.open", [&host](const Json& args) -> CommandResult {
    const auto spec = printWindowSpecFromArgs(args);
    if (!spec) return failure(error_code::kBadArguments, spec.error());
    if (auto opened = host.openWindow(*spec); !opened) return failure(error_code::kFailed, opened.error());
    return Json(nullptr);
  });
  table.add("app.fatal", [&host](const Json& args) -> CommandResult {
    // find() on a value that is not an object returns end(), so args of the wrong shape are
    // refused here as well.
    const auto detail = args.find("detail");
    if (detail == args.end() || !detail->is_string()) {
      return failure(error_code::kBadArguments, "app.fatal says why in a text detail");
    }
    host.fail("the interface cannot go on: " + detail->get<std::string>());
    return Json(nullptr);
  });
}

}  // namespace qm73
