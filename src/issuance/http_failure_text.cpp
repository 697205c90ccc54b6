/*
 * Chooses the operator's sentence by the kind of failure alone and fills in the service's name,
 * the address or the limit that ran out, as the sentence needs. The timeouts quote limits, so the
 * caller has to pass the same ones the request was sent with.
 */
#include "issuance/http_failure_text.h"

#include <cstdio>

namespace qm73 {
namespace {

std::string seconds(std::chrono::milliseconds limit) {
  char text[32];
  // "%g" drops trailing zeros: 15,000 ms reads "15" and 1,500 ms reads "1.5".
  std::snprintf(text, sizeof text, "%g", static_cast<double>(limit.count()) / 1000.0);
  return text;
}

}  // namespace

std::string httpFailureText(const HttpFailure& failure, std::string_view service, std::string_view address,
                            const HttpLimits& limits) {
  const std::string name(service);
  const std::string at = "（" + std::string(address) + "）";
  // Without a default label, a compiler that warns about unhandled enumerators can point out a new
  // kind that has no sentence yet. other leaves the switch for the general sentence at the end.
  switch (failure.kind) {
    case HttpFailureKind::addressNotFound:
      return "找不到" + name + "的位址" + at + "，請檢查「設定」中的網址";
    case HttpFailureKind::refused:
      return name + "的位址" + at + "拒絕連線，請確認網址與埠號正確、服務已開啟";
    case HttpFailureKind::unreachable:
      return "連不上" + name + at + "，請檢查網路連線";
    case HttpFailureKind::cannotConnect:
      return "連不上" + name + at + "：位址拒絕連線或網路不通，請檢查「設定」中的網址與網路連線";
    case HttpFailureKind::certificateRefused:
      return name + "的憑證未通過驗證，已拒絕連線" + at;
    case HttpFailureKind::secureChannel:
      return "無法與" + name + "建立安全連線" + at;
    case HttpFailureKind::connectTimeout:
      return name + "沒有回應：" + seconds(limits.connect) + " 秒內無法連上" + at;
    case HttpFailureKind::stallTimeout:
      return name + "已 " + seconds(limits.stall) + " 秒沒有回應";
    case HttpFailureKind::totalTimeout:
      return name + "未在 " + seconds(limits.total) + " 秒內回應完畢";
    case HttpFailureKind::dropped:
      return "與" + name + "的連線中斷";
    case HttpFailureKind::badAnswer:
      return name + "的回應無法辨識";
    case HttpFailureKind::badAddress:
      return name + "的網址無法使用" + at + "，請檢查「設定」中的網址";
    case HttpFailureKind::cancelled:
      return "已取消";
    case HttpFailureKind::other:
      break;
  }
  return "無法與" + name + "連線" + at;
}

}  // namespace qm73
