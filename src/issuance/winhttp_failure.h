#pragma once
// How a WinHTTP error code reads as a failure of the transport (http_transport.h).
// Windows only; the header names no Windows type.

#include "issuance/http_transport.h"

namespace qm73 {

// The kind of failure of a WinHTTP call that ended with error (GetLastError), and the
// system's words and the code for the log.
HttpFailure winHttpFailure(unsigned long error);

}  // namespace qm73
