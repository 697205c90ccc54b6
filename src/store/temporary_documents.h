#pragma once
// Documents the interface hands to another window, such as the print hand-off page: each
// lives at an unguessable local address until its first read, and is dropped unread after
// a few minutes. The desktop host and the development server both answer those addresses
// from here before the asset lookup rule.

#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

struct TemporaryDocument {
  std::string contentType;
  std::string bytes;
};

class TemporaryDocuments {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::string_view kPathPrefix = "/temporary/";
  static constexpr Clock::duration kDefaultLifetime = std::chrono::minutes(5);

  // now is the clock expiry is measured by; tests pass their own.
  explicit TemporaryDocuments(Clock::duration lifetime = kDefaultLifetime,
                              std::function<Clock::time_point()> now = Clock::now);

  // Keeps the document and returns its address, "/temporary/" and 32 lowercase hex digits
  // from a secure random source; an error only when that source fails.
  std::expected<std::string, std::string> publish(std::string contentType, std::string bytes);

  // The document at requestPath, removed by this read; nothing for an unknown, expired or
  // already-read address.
  std::optional<TemporaryDocument> take(std::string_view requestPath);

  // Whether requestPath belongs to this table (answered from here, found or not) rather
  // than to the asset store.
  static bool owns(std::string_view requestPath) noexcept;

 private:
  struct Entry {
    TemporaryDocument document;
    Clock::time_point expires;
  };
  void dropExpired(Clock::time_point now);

  Clock::duration lifetime_;
  std::function<Clock::time_point()> now_;
  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace qm73
