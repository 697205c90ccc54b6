#pragma once
// Start-up of the desktop program: builds the host with the application's identity and
// main window, registers every command, and runs until the last window closes.

namespace qm73 {

// The process's exit status; a host that cannot start ends with the fatal report.
int runApp() noexcept;

}  // namespace qm73
