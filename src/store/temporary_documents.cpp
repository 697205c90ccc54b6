/*
 * Holds documents in a map keyed by their whole address, with one mutex around it. publish and
 * take both sweep out expired entries before they use the map, so no timer is needed; an expired
 * document stays in memory until the next such call.
 */
#include "store/temporary_documents.h"

#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

constexpr std::size_t kTokenBytes = 16;

}  // namespace

TemporaryDocuments::TemporaryDocuments(Clock::duration lifetime, std::function<Clock::time_point()> now)
    : lifetime_(lifetime), now_(std::move(now)) {}

std::expected<std::string, std::string> TemporaryDocuments::publish(std::string contentType, std::string bytes) {
  // Drawn before anything is stored, so a failing random source leaves the map as it was.
  auto token = secureRandomHex(kTokenBytes);
  if (!token) return std::unexpected(token.error());
  std::string path = std::string(kPathPrefix) + *token;
  const auto now = now_();
  std::lock_guard lock(mutex_);
  dropExpired(now);
  entries_.insert_or_assign(path, Entry{{std::move(contentType), std::move(bytes)}, now + lifetime_});
  return path;
}

std::optional<TemporaryDocument> TemporaryDocuments::take(std::string_view requestPath) {
  const auto now = now_();
  std::lock_guard lock(mutex_);
  dropExpired(now);
  const auto found = entries_.find(requestPath);
  if (found == entries_.end()) return std::nullopt;
  // Moved out first, because the erase destroys the entry that found points to.
  TemporaryDocument document = std::move(found->second.document);
  entries_.erase(found);
  return document;
}

bool TemporaryDocuments::owns(std::string_view requestPath) noexcept { return requestPath.starts_with(kPathPrefix); }

// Call with mutex_ held. An entry whose expiry equals now is already expired.
void TemporaryDocuments::dropExpired(Clock::time_point now) {
  std::erase_if(entries_, [now](const auto& entry) { return entry.second.expires <= now; });
}

}  // namespace qm73
