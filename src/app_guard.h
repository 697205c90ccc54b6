#pragma once
// The last word of both programs' start-up: whatever escapes it ends in the fatal report.

namespace qm73 {

// start's exit status; 1 after the fatal report when it throws.
int runReportingFailure(int (*start)()) noexcept;

}  // namespace qm73
