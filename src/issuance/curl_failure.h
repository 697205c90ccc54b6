#pragma once
// How libcurl's end of an exchange reads as a failure of the transport (http_transport.h).
// Linux only.

#include <curl/curl.h>

#include <string>

#include "issuance/http_transport.h"

namespace qm73 {

// What the exchange came to, as the transport saw it.
struct CurlOutcome {
  CURLcode code = CURLE_OK;
  long osErrno = 0;         // CURLINFO_OS_ERRNO: the system's error behind a failed connection
  bool stalled = false;     // the transport's own stall watch ended it
  bool stopped = false;     // the owner asked it to stop
  bool connected = false;   // a connection was made before it ended
  std::string description;  // libcurl's error buffer, maybe empty
};

// The kind of failure, and libcurl's own words and code for the log.
HttpFailure curlFailure(const CurlOutcome& outcome);

}  // namespace qm73
