#include "host/host_commands.h"

#include "host/origin_policy.h"

namespace qm73 {
namespace {

// Far beyond any screen; keeps a bad size from reaching the toolkit.
constexpr int kLargestWindowSide = 16384;

std::expected<std::string, std::string> textMember(const Json& args, const char* name) {
  const auto member = args.find(name);
  if (member == args.end() || !member->is_string()) return std::unexpected(std::string(name) + " must be text");
  return member->get<std::string>();
}

std::expected<int, std::string> sideMember(const Json& args, const char* name) {
  const auto member = args.find(name);
  if (member == args.end() || !member->is_number_integer()) {
    return std::unexpected(std::string(name) + " must be a whole number");
  }
  const auto value = member->get<long long>();
  if (value < 1 || value > kLargestWindowSide) {
    return std::unexpected(std::string(name) + " must be from 1 to " + std::to_string(kLargestWindowSide));
  }
  return static_cast<int>(value);
}

}  // namespace

std::expected<WindowSpec, std::string> windowSpecFromArgs(const Json& args) {
  if (!args.is_object()) return std::unexpected("the window's settings must be an object");
  auto label = textMember(args, "label");
  if (!label) return std::unexpected(label.error());
  auto url = textMember(args, "url");
  if (!url) return std::unexpected(url.error());
  auto title = textMember(args, "title");
  if (!title) return std::unexpected(title.error());
  const auto width = sideMember(args, "width");
  if (!width) return std::unexpected(width.error());
  const auto height = sideMember(args, "height");
  if (!height) return std::unexpected(height.error());
  if (label->empty()) return std::unexpected("label must not be empty");
  if (url->empty()) return std::unexpected("url must not be empty");
  const auto resizable = args.find("resizable");
  if (resizable != args.end() && !resizable->is_boolean()) return std::unexpected("resizable must be true or false");
  return WindowSpec{std::move(*label), absoluteWindowUrl(*url), std::move(*title), *width, *height,
                    resizable != args.end() && resizable->get<bool>()};
}

void registerHostCommands(CommandTable& table, Host& host) {
  table.add("window.open", [&host](const Json& args) -> CommandResult {
    const auto spec = windowSpecFromArgs(args);
    if (!spec) return failure(error_code::kBadArguments, spec.error());
    if (auto opened = host.openWindow(*spec); !opened) return failure(error_code::kFailed, opened.error());
    return Json(nullptr);
  });
  table.add("app.fatal", [&host](const Json& args) -> CommandResult {
    const auto detail = args.find("detail");
    if (detail == args.end() || !detail->is_string()) {
      return failure(error_code::kBadArguments, "app.fatal says why in a text detail");
    }
    host.fail("the interface cannot go on: " + detail->get<std::string>());
    return Json(nullptr);
  });
}

}  // namespace qm73
