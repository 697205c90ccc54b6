#pragma once
// The development server's port, one rule for the server and for the desktop development
// build that shows its views: QM73_DEVSERVER_PORT, else 8100.

#include <expected>
#include <string>

namespace qm73 {

inline constexpr int kDefaultDevServerPort = 8100;

// The port QM73_DEVSERVER_PORT names (unset or empty: the default), or why it names none
// (anything but a whole number from 1 to 65535).
std::expected<int, std::string> devServerPort();

}  // namespace qm73
