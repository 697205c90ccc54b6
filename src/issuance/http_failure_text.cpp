/*
 * Words the operator's messages for failed exchanges, quoting the limit that applied in seconds.
 */
#include "issuance/http_failure_text.h"

#include <cstdio>

namespace qm73 {
namespace {

std::string seconds(std::chrono::milliseconds limit) {
  char text[32];
  // %g drops trailing zeros: 15000 ms reads "15" and 1500 ms reads "1.5".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(limit.count()) / 1000.0);
  return text;
}

}  // namespace

std::string httpTimeoutText(HttpTimeout which, const HttpLimits& limits) {
  switch (which) {
    case HttpTimeout::Connect:
      return "連線逾時：" + seconds(limits.connect) + " 秒內無法連上伺服器";
    case HttpTimeout::Stall:
      return "連線逾時：伺服器已 " + seconds(limits.stall) + " 秒沒有回應";
    case HttpTimeout::Total:
      // Total leaves the switch for the return below, so every path returns a text.
      break;
  }
  return "連線逾時：伺服器未在 " + seconds(limits.total) + " 秒內回應完畢";
}

std::string httpFailureText(std::string_view description) { return "連線失敗：" + std::string(description); }

}  // namespace qm73
