// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

#include <climits>

#include "platform/secure_bytes.h"

namespace qm73 {

std::expected<void, std::string> fillSecureRandom(std::span<unsigned char> out) {
  // The length is tested first, so the cast to ULONG loses nothing. The null algorithm handle goes
  // with the flag, which selects the system's preferred generator.
  if (out.size() > ULONG_MAX ||
      BCryptGenRandom(nullptr, out.data(), static_cast<ULONG>(out.size()), BCRYPT_USE_SYSTEM_PREFERRED_RNG) < 0) {
    return std::unexpected(std::string("無法產生安全亂數"));
  }
  return {};
}

void secureWipe(void* data, std::size_t size) noexcept { SecureZeroMemory(data, size); }

}  // namespace qm73
