#include "platform/diagnostic_log.h"

#include <iostream>
#include <mutex>

namespace qm73 {

void logDiagnostic(std::string_view line) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  std::cerr << line << std::endl;
}

}  // namespace qm73
