#pragma once
// The process's one WebView2 environment (its browser processes and profile), and the
// COM apartment it lives in.

#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/webview2_com.h"
#include "host/webview2_loader.h"

namespace qm73 {

// COM's single-threaded apartment on the calling (UI) thread, for as long as this lives:
// WebView2's objects are made and called there alone, and their events arrive through
// the thread's messages.
class ComApartment {
 public:
  static std::expected<ComApartment, std::string> enter();
  ComApartment(ComApartment&& other) noexcept : entered_(std::exchange(other.entered_, false)) {}
  ComApartment& operator=(ComApartment&&) = delete;
  ~ComApartment();

 private:
  ComApartment() = default;
  bool entered_ = true;
};

// %LOCALAPPDATA%\<identifier>\WebView2, the profile's folder: what the interface stores
// there survives a restart, and the operator's own browsing never mixes with it.
std::expected<std::filesystem::path, std::string> webView2ProfileFolder(std::string_view identifier);

using EnvironmentMade = std::move_only_function<void(std::expected<ComRef<ICoreWebView2Environment>, std::string>)>;

// Starts making the environment whose profile is in profileFolder; made hears of it, or
// of why not, exactly once: through the thread's messages, or at once when it cannot
// start.
void makeEnvironment(const WebView2Loader& loader, const std::filesystem::path& profileFolder, EnvironmentMade made);

}  // namespace qm73
