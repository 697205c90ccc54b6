#pragma once
// The Windows program's window where the PC has no WebView2 runtime: Microsoft Edge in
// app mode (no tabs, no address bar) at the interface's address, with a profile folder of
// the program's own, so what the interface stores survives a restart and the operator's
// own browsing never mixes with it.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace qm73 {

// The browser the window lives in: waited for, then closed with it.
class BrowserProcess {
 public:
  explicit BrowserProcess(void* process) : process_(process) {}
  ~BrowserProcess();
  BrowserProcess(BrowserProcess&& other) noexcept : process_(std::exchange(other.process_, nullptr)) {}
  BrowserProcess& operator=(BrowserProcess&&) = delete;
  BrowserProcess(const BrowserProcess&) = delete;

  // None when the page went to a browser that was already running (the default browser),
  // whose end the program cannot see.
  void* handle() const { return process_; }

 private:
  void* process_;  // HANDLE
};

// Edge's app window at address, width x height, its profile in profileFolder. Where Edge
// is not installed, the default browser opens the address instead.
std::expected<BrowserProcess, std::string> openAppWindow(std::string_view address, int width, int height,
                                                         const std::filesystem::path& profileFolder);

}  // namespace qm73
