// Every outcome libcurl can end an exchange with reads as the operator's words, and the
// common ones as the failure they are.

#include "issuance/curl_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "failure_words.h"

namespace qm73 {
namespace {

TEST(CurlFailure, EveryCodeReadsAsWordsWithItsCodeInTheLogOnly) {
  // CURL_LAST is libcurl's end marker and not an outcome, so the loop stops before it; codes added
  // to the header later are taken in without a change here.
  for (int code = CURLE_OK + 1; code < CURL_LAST; ++code) {
    for (const long osErrno : {0L, long{ECONNREFUSED}, long{ENETUNREACH}, long{ETIMEDOUT}}) {
      for (const bool flag : {false, true}) {
        // The flags move together: one pass has stalled and connected set, the other stopped
        // alone, so each code is tried with eight outcomes (four errno values by two). The
        // description holds Latin letters and digits on purpose, so the check on the words fails
        // if it reaches the operator's text.
        const CurlOutcome outcome{.code = static_cast<CURLcode>(code),
                                  .osErrno = osErrno,
                                  .stalled = flag,
                                  .stopped = !flag,
                                  .connected = flag,
                                  .description = "Failed to connect to issuer.example.com port 443"};
        const auto failure = curlFailure(outcome);
        testing::expectWordsOnly(failure, "CURLcode " + std::to_string(code));
        EXPECT_NE(failure.detail.find("libcurl " + std::to_string(code)), std::string::npos) << failure.detail;
      }
    }
  }
}

TEST(CurlFailure, SaysWhatFailed) {
  struct Case {
    CURLcode code;
    long osErrno;
    bool stalled, stopped, connected;
    HttpFailureKind kind;
  };
  // The code alone does not settle the kind. CURLE_COULDNT_CONNECT is split by the errno,
  // CURLE_OPERATION_TIMEDOUT by whether the connection stood, and CURLE_ABORTED_BY_CALLBACK by
  // which flag says why the callback gave up.
  const Case cases[] = {
      {CURLE_COULDNT_RESOLVE_HOST, 0, false, false, false, HttpFailureKind::addressNotFound},
      {CURLE_COULDNT_CONNECT, ECONNREFUSED, false, false, false, HttpFailureKind::refused},
      {CURLE_COULDNT_CONNECT, EHOSTUNREACH, false, false, false, HttpFailureKind::unreachable},
      {CURLE_COULDNT_CONNECT, 0, false, false, false, HttpFailureKind::cannotConnect},
      {CURLE_PEER_FAILED_VERIFICATION, 0, false, false, true, HttpFailureKind::certificateRefused},
      {CURLE_SSL_CONNECT_ERROR, 0, false, false, true, HttpFailureKind::secureChannel},
      {CURLE_OPERATION_TIMEDOUT, 0, false, false, false, HttpFailureKind::connectTimeout},
      {CURLE_OPERATION_TIMEDOUT, 0, false, false, true, HttpFailureKind::totalTimeout},
      {CURLE_ABORTED_BY_CALLBACK, 0, true, false, true, HttpFailureKind::stallTimeout},
      {CURLE_ABORTED_BY_CALLBACK, 0, false, true, true, HttpFailureKind::cancelled},
      {CURLE_GOT_NOTHING, 0, false, false, true, HttpFailureKind::dropped},
      {CURLE_WEIRD_SERVER_REPLY, 0, false, false, true, HttpFailureKind::badAnswer},
      {CURLE_URL_MALFORMAT, 0, false, false, false, HttpFailureKind::badAddress},
      {CURLE_OUT_OF_MEMORY, 0, false, false, false, HttpFailureKind::other},
  };
  for (const auto& c : cases) {
    // Filled by position, so the order must stay that of CurlOutcome's members. The empty
    // description shows that the kind is found without libcurl's text.
    const CurlOutcome outcome{c.code, c.osErrno, c.stalled, c.stopped, c.connected, ""};
    EXPECT_EQ(curlFailure(outcome).kind, c.kind) << c.code;
  }
}

}  // namespace
}  // namespace qm73
