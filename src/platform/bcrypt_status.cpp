/*
 * Words a failed Windows cryptography call as one message, with its status in eight hexadecimal
 * digits.
 */
#include "platform/bcrypt_status.h"

#include <cstdio>

namespace qm73 {

std::string bcryptFailure(std::string_view what, long status) {
  char code[32];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(status));
  return "加密失敗：" + std::string(what) + "（狀態碼 " + code + "）";
}

}  // namespace qm73
