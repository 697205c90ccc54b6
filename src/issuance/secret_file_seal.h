#pragma once
// How the secrets file holds its text at rest. Linux keeps the text as it is, in a file
// only the user can read (0600). Windows seals it with the user's own data protection key,
// so a copy of the file is no use under another account or on another machine.

#include <expected>
#include <string>
#include <string_view>

namespace qm73 {

std::expected<std::string, std::string> sealSecretFile(std::string_view text);
std::expected<std::string, std::string> unsealSecretFile(std::string_view stored);

}  // namespace qm73
