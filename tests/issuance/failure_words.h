#pragma once
// What every transport failure must read as: words for the operator, the service and its
// address named, and no client text or code among them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "issuance/http_failure_text.h"

namespace qm73::testing {

inline constexpr const char* kFailingAddress = "https://issuer.example.com/qrcodeapi";

inline bool isTimeout(HttpFailureKind kind) {
  return kind == HttpFailureKind::connectTimeout || kind == HttpFailureKind::stallTimeout ||
         kind == HttpFailureKind::totalTimeout;
}

// The failure's words, checked: Chinese, with no Latin letter and, beside a timeout's
// seconds, no digit outside the address; the code, where there is one, only in the detail.
inline void expectWordsOnly(const HttpFailure& failure, const std::string& context) {
  std::string words = httpFailureText(failure, "發行服務", kFailingAddress, HttpLimits{});
  SCOPED_TRACE(context + ": " + words + " / " + failure.detail);
  EXPECT_FALSE(failure.detail.empty());
  if (failure.kind != HttpFailureKind::cancelled) {
    EXPECT_NE(words.find("發行服務"), std::string::npos);
  }
  if (const auto at = words.find(kFailingAddress); at != std::string::npos) {
    words.erase(at, std::string(kFailingAddress).size());
  }
  EXPECT_TRUE(std::ranges::none_of(words, [](unsigned char c) { return std::isalpha(c) != 0; }));
  if (!isTimeout(failure.kind)) {
    EXPECT_TRUE(std::ranges::none_of(words, [](unsigned char c) { return std::isdigit(c) != 0; }));
  }
}

}  // namespace qm73::testing
