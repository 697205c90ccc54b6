#pragma once
// Who may call the bridge of the Windows program's loopback server: the page that was
// handed its token. Any account on the PC can reach 127.0.0.1, and a browser sends a
// cookie to every server there whatever its port, so the token is no cookie: a launch
// code hands it to one page, once, and the page sends it back as the kBridgeTokenHeader
// header of each of its bridge calls. The launch code stands on the browser's command
// line, where any process of the user can read it; by then it has been used, or it is
// used up at its first use, whoever makes it.
//
// Safe to use from any thread.

#include <cstddef>
#include <deque>
#include <expected>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

inline constexpr const char* kBridgeTokenHeader = "QM73-Bridge-Token";

class BridgeAccess {
 public:
  // Draws a token or a launch code: random text, hard to guess.
  using RandomText = std::function<std::expected<std::string, std::string>()>;

  // Unused launch codes beyond this many are dropped, oldest first.
  static constexpr std::size_t kMostLaunchCodes = 4;

  // The token of the whole run, and where its launch codes come from.
  BridgeAccess(std::string token, RandomText random) : token_(std::move(token)), random_(std::move(random)) {}

  // A launch code that works once; the random source's failure otherwise.
  std::expected<std::string, std::string> newLaunchCode();
  // The token, for a launch code that was made and is not used yet; that code is used up.
  std::optional<std::string> redeem(std::string_view code);
  // Whether a bridge call's header carries the token.
  bool admits(std::string_view given) const;

 private:
  const std::string token_;
  RandomText random_;
  std::mutex mutex_;
  std::deque<std::string> launchCodes_;  // unused, oldest first
};

// Compares every byte whatever the first difference, so the time taken says nothing about
// how much of a guess was right.
bool sameSecret(std::string_view given, std::string_view expected);

}  // namespace qm73
