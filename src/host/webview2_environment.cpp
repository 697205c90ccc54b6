#include "host/webview2_environment.h"

#include <system_error>

#include "platform/environment.h"
#include "platform/windows_text.h"

namespace qm73 {

std::expected<ComApartment, std::string> ComApartment::enter() {
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(result)) return std::unexpected("無法在介面執行緒上啟用 COM（" + hresultText(result) + "）");
  return ComApartment();
}

ComApartment::~ComApartment() {
  if (entered_) CoUninitialize();
}

std::expected<std::filesystem::path, std::string> webView2ProfileFolder(std::string_view identifier) {
  const auto local = environmentPath("LOCALAPPDATA");
  if (!local) return std::unexpected(std::string("找不到 LOCALAPPDATA，無法放置 WebView2 的設定檔"));
  return *local / widen(identifier) / "WebView2";
}

void makeEnvironment(const WebView2Loader& loader, const std::filesystem::path& profileFolder, EnvironmentMade made) {
  std::error_code ignored;  // the engine makes the folder itself; this only spares it the parents
  std::filesystem::create_directories(profileFolder, ignored);
  const SettleOnce<std::expected<ComRef<ICoreWebView2Environment>, std::string>> settle(std::move(made));
  const auto handler = makeHandler<ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler>(
      IID_ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
      [settle](HRESULT result, ICoreWebView2Environment* environment) -> HRESULT {
        if (FAILED(result) || !environment) {
          settle(std::unexpected("無法建立 WebView2 環境（" + hresultText(result) + "）"));
        } else {
          settle(ComRef<ICoreWebView2Environment>::share(environment));
        }
        return S_OK;
      });
  const HRESULT started = loader.createEnvironment(profileFolder, handler.get());
  if (FAILED(started)) settle(std::unexpected("無法啟動 WebView2（" + hresultText(started) + "）"));
}

}  // namespace qm73
