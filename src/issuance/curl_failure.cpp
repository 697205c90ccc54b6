/*
 * Turns the end of a libcurl exchange into a kind of failure and a text for the log. The kind
 * follows from the curl code and, where one code covers several causes, from the flags in
 * CurlOutcome or the system's errno. The text keeps the codes as numbers beside their
 * descriptions, so what the kind leaves out can still be read there.
 */
#include "issuance/curl_failure.h"

#include <cerrno>
#include <cstring>

namespace qm73 {
namespace {

HttpFailureKind connectionFailureKind(long osErrno) {
  switch (osErrno) {
    case ECONNREFUSED:
      return HttpFailureKind::refused;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ENETDOWN:
    case EHOSTDOWN:
      return HttpFailureKind::unreachable;
    case ETIMEDOUT:
      return HttpFailureKind::connectTimeout;
    // An errno of 0, where the system gave no reason, also ends here.
    default:
      return HttpFailureKind::cannotConnect;
  }
}

HttpFailureKind failureKind(const CurlOutcome& outcome) {
  switch (outcome.code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return HttpFailureKind::addressNotFound;
    case CURLE_COULDNT_CONNECT:
      return connectionFailureKind(outcome.osErrno);
    case CURLE_OPERATION_TIMEDOUT:
      // libcurl has one code for both time limits; whether a connection was made tells them apart.
      return outcome.connected ? HttpFailureKind::totalTimeout : HttpFailureKind::connectTimeout;
    case CURLE_ABORTED_BY_CALLBACK:
      // A stall and a stop both end the exchange through the progress callback and so share this
      // code. The stall is asked first, so it wins when a stop request arrives after the watch has
      // fired.
      if (outcome.stalled) return HttpFailureKind::stallTimeout;
      return outcome.stopped ? HttpFailureKind::cancelled : HttpFailureKind::other;
    // Only codes about the service's certificate belong here; a bad local certificate or CA file
    // falls in the next group.
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return HttpFailureKind::certificateRefused;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return HttpFailureKind::secureChannel;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_HTTP2_STREAM:
      return HttpFailureKind::dropped;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_CHUNK_FAILED:
      return HttpFailureKind::badAnswer;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return HttpFailureKind::badAddress;
    default:
      return HttpFailureKind::other;
  }
}

std::string detailOf(const CurlOutcome& outcome) {
  // Code 7 with errno 111 on Linux and no description gives "libcurl 7 (...); errno 111
  // (Connection refused)".
  std::string detail =
      "libcurl " + std::to_string(static_cast<int>(outcome.code)) + " (" + curl_easy_strerror(outcome.code) + ")";
  if (!outcome.description.empty()) detail += ": " + outcome.description;
  if (outcome.osErrno != 0) {
    detail +=
        "; errno " + std::to_string(outcome.osErrno) + " (" + std::strerror(static_cast<int>(outcome.osErrno)) + ")";
  }
  return detail;
}

}  // namespace

HttpFailure curlFailure(const CurlOutcome& outcome) { return {failureKind(outcome), detailOf(outcome)}; }

}  // namespace qm73
