/*
 * Checks a package screen's opening arguments in turn and stops at the first bad one, so a page is
 * built only from a known game and an accepted width.
 */
#include "screens/packages/package_screen_inputs.h"

#include "screens/packages/number_grid.h"

namespace qm73 {
namespace {

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

}  // namespace

std::expected<PackageScreenInputs, BridgeError> readPackageScreenInputs(const Json& args) {
  if (!args.is_object()) return std::unexpected(refused("a package screen opens with its game"));
  const auto lottoType = args.find("lottoType");
  // A missing or non-string lottoType becomes an empty code and goes through the same lookup.
  const auto code = lottoType != args.end() && lottoType->is_string() ? lottoType->get<std::string>() : "";
  if (!findGame(code)) return std::unexpected(refused("no game has the code " + code));
  const auto width = args.find("windowWidth");
  // Only an absent width takes the default; one present but unreadable is refused.
  if (width == args.end()) return PackageScreenInputs{code, NumberGridComponent::kDefaultWindowWidth};
  const auto pixels = NumberGridComponent::readWindowWidth(*width);
  if (!pixels) return std::unexpected(refused("windowWidth must be a window width in pixels"));
  return PackageScreenInputs{code, *pixels};
}

}  // namespace qm73
