#include "platform/bcrypt_status.h"

#include <cstdio>

#include "platform/diagnostic_log.h"

namespace qm73 {

std::string bcryptFailure(std::string_view what, long status) {
  char code[32];
  std::snprintf(code, sizeof code, "0x%08lx", static_cast<unsigned long>(status));
  logDiagnostic(std::string(what) + ": BCrypt status " + code);
  return "加密失敗：" + std::string(what);
}

}  // namespace qm73
