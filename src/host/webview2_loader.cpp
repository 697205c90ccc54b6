#include "host/webview2_loader.h"

#include <windows.h>

#include "host/webview2_com.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

using GetRuntimeVersion = HRESULT(STDAPICALLTYPE*)(PCWSTR, LPWSTR*);

// An entry point of module as the function type it has. The cast goes through
// void (*)(), the one function type that stands for any.
template <typename Function>
Function entryPoint(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

std::string fileText(const std::filesystem::path& file) { return narrow(file.wstring()); }

}  // namespace

std::expected<WebView2Loader, std::string> WebView2Loader::open(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kWebView2LoaderFile;
  // Its own folder and System32 for what it needs in turn, never the current folder.
  const HMODULE module =
      LoadLibraryExW(file.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!module) {
    const DWORD error = GetLastError();
    return std::unexpected("無法載入 " + fileText(file) + "（錯誤 " + std::to_string(error) + "：" +
                           systemMessage(error) + "）");
  }
  const auto create = entryPoint<CreateEnvironment>(module, "CreateCoreWebView2EnvironmentWithOptions");
  const auto version = entryPoint<GetRuntimeVersion>(module, "GetAvailableCoreWebView2BrowserVersionString");
  if (!create || !version) return std::unexpected(fileText(file) + " 缺少 WebView2 的進入點");

  // The runtime is missing when the call fails, or finds none and gives no text.
  LPWSTR found = nullptr;
  const HRESULT result = version(nullptr, &found);
  std::string runtimeVersion = takeEngineText(found);
  constexpr std::string_view kNoRuntime = "這台電腦沒有安裝 WebView2 Runtime";
  if (FAILED(result)) return std::unexpected(std::string(kNoRuntime) + "（" + hresultText(result) + "）");
  if (runtimeVersion.empty()) return std::unexpected(std::string(kNoRuntime) + "（載入器找不到任何版本）");
  return WebView2Loader(create, std::move(runtimeVersion));
}

HRESULT WebView2Loader::createEnvironment(const std::filesystem::path& userDataFolder,
                                          ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler* done) const {
  // No options: their interface is implemented only with WRL, which mingw-w64 lacks.
  return create_(nullptr, userDataFolder.c_str(), nullptr, done);
}

std::filesystem::path programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return std::filesystem::path(path).parent_path();
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace qm73
