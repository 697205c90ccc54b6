#pragma once
// WebView2Loader.dll, which finds the PC's WebView2 runtime and starts its browser
// processes. The program loads it at run time from its own folder rather than linking
// it: a PC without it (or without the runtime) still starts the program, which then
// says why and serves the interface on loopback; and the build needs none of the SDK's
// import libraries (the static one is MSVC's alone).

#include <WebView2.h>

#include <expected>
#include <filesystem>
#include <string>

namespace qm73 {

inline constexpr const wchar_t* kWebView2LoaderFile = L"WebView2Loader.dll";

class WebView2Loader {
 public:
  // The loader in folder, its entry points, and the installed runtime it finds. Why not,
  // for the log: the file and the system's error, or that the runtime is not installed.
  // The DLL stays loaded for the rest of the process.
  static std::expected<WebView2Loader, std::string> open(const std::filesystem::path& folder);

  // The installed runtime's version, for the log ("131.0.2903.112").
  const std::string& runtimeVersion() const noexcept { return runtimeVersion_; }

  // Starts making an environment whose profile is in userDataFolder; done hears of it
  // through this thread's messages. A failure to start is returned, done is not called.
  HRESULT createEnvironment(const std::filesystem::path& userDataFolder,
                            ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const;

 private:
  using CreateEnvironment = HRESULT(STDAPICALLTYPE*)(PCWSTR, PCWSTR, ICoreWebView2EnvironmentOptions*,
                                                     ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler*);
  WebView2Loader(CreateEnvironment create, std::string runtimeVersion)
      : create_(create), runtimeVersion_(std::move(runtimeVersion)) {}

  CreateEnvironment create_;
  std::string runtimeVersion_;
};

// The folder of the program's own file, where the loader ships beside it.
std::filesystem::path programFolder();

}  // namespace qm73
