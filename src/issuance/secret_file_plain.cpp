/*
 * Passes the text through unchanged in both directions, so neither call returns an error.
 */
#include "issuance/secret_file_seal.h"

namespace qm73 {

std::expected<std::string, std::string> sealSecretFile(std::string_view text) { return std::string(text); }

std::expected<std::string, std::string> unsealSecretFile(std::string_view stored) { return std::string(stored); }

}  // namespace qm73
