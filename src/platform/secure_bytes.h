#pragma once
// Bytes nobody can guess, and secrets wiped from memory in a way the compiler may not
// leave out, from the platform's own cryptographic library.

#include <cstddef>
#include <expected>
#include <span>
#include <string>

namespace qm73 {

std::expected<void, std::string> fillSecureRandom(std::span<unsigned char> out);

// byteCount secure random bytes as lowercase hexadecimal digits (two a byte): names and
// tokens nobody can guess.
std::expected<std::string, std::string> secureRandomHex(std::size_t byteCount);

void secureWipe(void* data, std::size_t size) noexcept;

}  // namespace qm73
