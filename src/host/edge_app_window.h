#pragma once
// The Windows program's window where the PC has no WebView2 runtime: Microsoft Edge in
// app mode (no tabs, no address bar) at the interface's address, with a profile folder of
// the program's own, so what the interface stores survives a restart and the operator's
// own browsing never mixes with it. The program does not wait for the browser process:
// Edge hands an address to an Edge already running on the profile and ends at once; the
// interface's pages say how long it is open (PagePresence).

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace qm73 {

// Edge's app window at address, width x height, its profile in profileFolder. Where Edge
// is not installed, the default browser opens the address instead.
std::expected<void, std::string> openAppWindow(std::string_view address, int width, int height,
                                               const std::filesystem::path& profileFolder);

}  // namespace qm73
