#pragma once
// A package screen before its method is built: only its header, the title ("系統投注-"
// followed by the game's name) and a back button to the home screen. Each package
// method replaces its kind with its own screen model.
//
// Inputs: {"lottoType": "649"}. View: {title, backHref}. No events.

#include <memory>
#include <string>
#include <string_view>

#include "screens/screen.h"

namespace qm73 {

class PackageHeaderPage final : public Screen {
 public:
  // Refused with bad-arguments when lottoType names no game.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open(std::string_view titlePrefix, const Json& args);

  explicit PackageHeaderPage(std::string title) : title_(std::move(title)) {}

  Json view() const override;
  EventResult handle(const Json& event) override { return std::unexpected(unknownEvent(event)); }

 private:
  std::string title_;
};

}  // namespace qm73
