#pragma once
// The settlement of one bridge call: a JSON value, or an error with a code and a message.

#include <expected>
#include <functional>
#include <string>
#include <utility>

#include "bridge/json.h"

namespace qm73 {

struct BridgeError {
  std::string code;     // one of the kinds below, for the caller's code to branch on
  std::string message;  // what went wrong, for the diagnostic log or the operator
};

namespace error_code {
inline constexpr const char* kUnknownCommand = "unknown-command";
inline constexpr const char* kBadArguments = "bad-arguments";
inline constexpr const char* kNoScreen = "no-screen";   // no screen is open under the id given
inline constexpr const char* kFailed = "failed";        // the command ran and said no
inline constexpr const char* kInternal = "internal";    // a fault of ours
inline constexpr const char* kUnsettled = "unsettled";  // the handler dropped the call
}  // namespace error_code

using CommandResult = std::expected<Json, BridgeError>;

inline CommandResult failure(std::string code, std::string message) {
  return std::unexpected(BridgeError{std::move(code), std::move(message)});
}

// Settles a call exactly once. A reply dropped without being settled settles itself as
// an error, so no caller ever waits forever; a second settlement is ignored.
class Reply {
 public:
  using Settle = std::move_only_function<void(CommandResult)>;

  explicit Reply(Settle settle) : settle_(std::move(settle)) {}
  Reply(Reply&& other) noexcept : settle_(std::exchange(other.settle_, nullptr)) {}
  Reply& operator=(Reply&& other) noexcept {
    if (this != &other) {
      dropUnsettled();
      settle_ = std::exchange(other.settle_, nullptr);
    }
    return *this;
  }
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply() { dropUnsettled(); }

  void operator()(CommandResult result) {
    if (!settle_) return;
    auto settle = std::move(settle_);
    settle_ = nullptr;
    settle(std::move(result));
  }
  bool settled() const noexcept { return !settle_; }

 private:
  void dropUnsettled() noexcept {
    if (settle_) (*this)(failure(error_code::kUnsettled, "the command ended without an answer"));
  }
  Settle settle_;
};

}  // namespace qm73
