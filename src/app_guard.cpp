/*
 * Runs a program's start function and turns any escaping exception into a fatal report and status
 * 1.
 */
#include "app_guard.h"

#include <exception>

#include "host/host.h"

namespace qm73 {

int runReportingFailure(int (*start)()) noexcept {
  try {
    return start();
  } catch (const std::exception& e) {
    reportFatalError(e.what());
  } catch (...) {
    reportFatalError("an unknown exception");
  }
  return 1;
}

}  // namespace qm73
