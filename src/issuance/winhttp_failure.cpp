// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include "issuance/winhttp_failure.h"

#include "platform/windows_text.h"

namespace qm73 {
namespace {

// Only the kind is coarse: winHttpFailure() keeps the exact number in its text, so codes grouped
// here can still be told apart in the log.
HttpFailureKind failureKind(DWORD error) {
  switch (error) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
      return HttpFailureKind::addressNotFound;
    // WinHTTP says the same of a port nothing listens on and of a host out of reach.
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return HttpFailureKind::cannotConnect;
    // sendHttpRequest() handles this code itself once a request is under way, choosing by whether
    // the server was reached; this case serves failures before that.
    case ERROR_WINHTTP_TIMEOUT:
      return HttpFailureKind::connectTimeout;
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
      return HttpFailureKind::certificateRefused;
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED:
    case ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED_PROXY:
    case ERROR_WINHTTP_SECURE_FAILURE_PROXY:
      return HttpFailureKind::secureChannel;
    // readBody() also returns this code for a body shorter than announced, so both read as
    // dropped.
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return HttpFailureKind::dropped;
    case ERROR_WINHTTP_INVALID_SERVER_RESPONSE:
    case ERROR_WINHTTP_HEADER_NOT_FOUND:
    case ERROR_WINHTTP_REDIRECT_FAILED:
      return HttpFailureKind::badAnswer;
    case ERROR_WINHTTP_INVALID_URL:
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
      return HttpFailureKind::badAddress;
    case ERROR_WINHTTP_OPERATION_CANCELLED:
      return HttpFailureKind::cancelled;
    default:
      return HttpFailureKind::other;
  }
}

}  // namespace

// WinHTTP's messages live in winhttp.dll's own message table, hence the module name. Error 12002,
// for example, gives connectTimeout and a text starting "WinHTTP 12002: ".
HttpFailure winHttpFailure(unsigned long error) {
  return {failureKind(error), "WinHTTP " + std::to_string(error) + ": " + systemMessage(error, L"winhttp.dll")};
}

}  // namespace qm73
