// Every error WinHTTP can end an exchange with reads as the operator's words, and the
// common ones as the failure they are.

#include "issuance/winhttp_failure.h"

#include <gtest/gtest.h>
// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include "failure_words.h"

namespace qm73 {
namespace {

// The codes are the three general Windows errors plus the 201 from WINHTTP_ERROR_BASE to 200 above
// it, both ends included. Some of those numbers have no named error, and they too must give words,
// with the code itself found in detail.
TEST(WinHttpFailure, EveryErrorReadsAsWordsWithItsCodeInTheLogOnly) {
  std::vector<unsigned long> errors{ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_PARAMETER, ERROR_INVALID_HANDLE};
  for (unsigned long error = WINHTTP_ERROR_BASE; error <= WINHTTP_ERROR_BASE + 200; ++error) errors.push_back(error);
  for (const auto error : errors) {
    const auto failure = winHttpFailure(error);
    testing::expectWordsOnly(failure, "WinHTTP error " + std::to_string(error));
    EXPECT_NE(failure.detail.find(std::to_string(error)), std::string::npos) << failure.detail;
  }
}

// The two certificate errors are told apart from ERROR_WINHTTP_SECURE_FAILURE, which counts as a
// fault of the secure channel and not of the certificate. ERROR_NOT_ENOUGH_MEMORY lies outside
// WinHTTP's own range and stands for what falls through to other.
TEST(WinHttpFailure, SaysWhatFailed) {
  struct Case {
    unsigned long error;
    HttpFailureKind kind;
  };
  const Case cases[] = {
      {ERROR_WINHTTP_NAME_NOT_RESOLVED, HttpFailureKind::addressNotFound},
      {ERROR_WINHTTP_CANNOT_CONNECT, HttpFailureKind::cannotConnect},
      {ERROR_WINHTTP_SECURE_INVALID_CA, HttpFailureKind::certificateRefused},
      {ERROR_WINHTTP_SECURE_CERT_CN_INVALID, HttpFailureKind::certificateRefused},
      {ERROR_WINHTTP_SECURE_FAILURE, HttpFailureKind::secureChannel},
      {ERROR_WINHTTP_TIMEOUT, HttpFailureKind::connectTimeout},
      {ERROR_WINHTTP_CONNECTION_ERROR, HttpFailureKind::dropped},
      {ERROR_WINHTTP_INVALID_SERVER_RESPONSE, HttpFailureKind::badAnswer},
      {ERROR_WINHTTP_UNRECOGNIZED_SCHEME, HttpFailureKind::badAddress},
      {ERROR_WINHTTP_OPERATION_CANCELLED, HttpFailureKind::cancelled},
      {ERROR_NOT_ENOUGH_MEMORY, HttpFailureKind::other},
  };
  // The code is printed on failure because the table's rows have no names.
  for (const auto& c : cases) EXPECT_EQ(winHttpFailure(c.error).kind, c.kind) << c.error;
}

}  // namespace
}  // namespace qm73
