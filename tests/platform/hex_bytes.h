#pragma once
// Bytes written as hexadecimal digits, the way published test vectors print them.

#include <string>
#include <string_view>

#include "platform/aes_cbc.h"

namespace qm73::testing {

inline Bytes fromHex(std::string_view hex) {
  Bytes bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    bytes.push_back(static_cast<unsigned char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

}  // namespace qm73::testing
