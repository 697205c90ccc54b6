// The desktop host on WebView2: the program's own top-level windows, each holding a view
// of the process's one environment, run by the UI thread's message loop. The windows
// show at once; their views come once the engine has started.

#include <iostream>
#include <map>
#include <optional>

#include "host/host.h"
#include "host/webview2_asset_scheme.h"
#include "host/webview2_bridge.h"
#include "host/webview2_environment.h"
#include "host/webview2_loader.h"
#include "host/webview2_view_policy.h"
#include "host/webview2_window.h"
#include "host/window_labels.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

class WebView2Host final : public Host {
 public:
  WebView2Host(ComApartment apartment, WebView2Loader loader, std::filesystem::path profileFolder,
               HostSettings settings, const CommandTable& commands, AssetStore store, TemporaryDocuments& documents)
      : apartment_(std::move(apartment)),
        loader_(std::move(loader)),
        profileFolder_(std::move(profileFolder)),
        settings_(std::move(settings)),
        commands_(commands),
        store_(store),
        documents_(documents) {}

  std::expected<void, std::string> openWindow(const WindowSpec& spec) override {
    if (!environment_) return std::unexpected(std::string("網頁引擎尚未啟動，無法開啟視窗"));
    auto window = openLabelled(spec);
    if (!window) return std::unexpected(window.error());
    (*window)->attachView(environment_.get(), [this, url = spec.url](auto view) {
      // A print window that cannot show its page stays empty until the operator closes it.
      if (!view) {
        std::cerr << "列印視窗無法顯示：" << view.error() << std::endl;
        return;
      }
      const ViewPolicy policy{.confinedTo = std::nullopt,
                              .webMessages = false,
                              .browserKeys = true,
                              .developerTools = settings_.developerTools,
                              .applicationTag = applicationTag()};
      if (auto prepared = prepareView(view->get(), policy); !prepared) {
        std::cerr << "列印視窗無法顯示：" << prepared.error() << std::endl;
        return;
      }
      (*view)->Navigate(widen(url).c_str());
    });
    return {};
  }

  // Ends the loop; run() reports once it has ended.
  void fail(std::string detail) override {
    if (failure_) return;
    failure_ = std::move(detail);
    PostQuitMessage(1);
  }

  int run() override {
    if (auto opened = openLabelled(settings_.mainWindow); !opened) {
      fail(opened.error());
    } else {
      makeEnvironment(loader_, profileFolder_, [this](auto environment) {
        if (!environment) return fail(environment.error());
        environment_ = std::move(*environment);
        showMainPage();
      });
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    // The windows show nothing useful any more; the report stands alone.
    closeEverything();
    if (failure_) {
      reportFatalError(*failure_);
      return 1;
    }
    return 0;
  }

 private:
  // A window under spec's label, which it holds until it closes.
  std::expected<WebView2Window*, std::string> openLabelled(const WindowSpec& spec) {
    if (auto claimed = labels_.claim(spec.label); !claimed) return std::unexpected(claimed.error());
    auto window = WebView2Window::open(spec, [this, label = spec.label] { windowClosed(label); });
    if (!window) {
      labels_.release(spec.label);
      return std::unexpected(window.error());
    }
    WebView2Window* opened = window->get();
    windows_.insert_or_assign(spec.label, std::move(*window));
    return opened;
  }

  // Called from the closed window's last message: it is destroyed here.
  void windowClosed(const std::string& label) {
    labels_.release(label);
    if (label == settings_.mainWindow.label) bridgePage_.reset();
    windows_.erase(label);
    if (windows_.empty()) PostQuitMessage(0);
  }

  void showMainPage() {
    const auto main = windows_.find(settings_.mainWindow.label);
    if (main == windows_.end()) return;  // closed before the engine had started
    main->second->attachView(environment_.get(), [this](auto view) {
      if (!view) return fail(view.error());
      const ViewPolicy policy{.confinedTo = settings_.interfaceOrigin,
                              .webMessages = true,
                              .browserKeys = settings_.developerTools,
                              .developerTools = settings_.developerTools,
                              .applicationTag = applicationTag()};
      if (auto prepared = prepareView(view->get(), policy); !prepared) return fail(prepared.error());
      watchMainPage(view->get());
      // The page loads once its relay is in place, so its first script finds the bridge.
      bridgePage_ = attachBridge(view->get(), commands_, settings_.interfaceOrigin, [this](auto added) {
        if (!added) return fail(added.error());
        if (bridgePage_ && *bridgePage_) (*bridgePage_)->Navigate(widen(settings_.mainWindow.url).c_str());
      });
    });
  }

  std::string applicationTag() const { return settings_.applicationName + "/" + settings_.applicationVersion; }

  // Every view answers the store's origin, so print windows show temporary documents.
  std::expected<void, std::string> prepareView(ICoreWebView2* view, const ViewPolicy& policy) {
    if (auto applied = applyViewPolicy(view, policy); !applied) return applied;
    return serveStore(view, store_, documents_);
  }

  // The interface cannot go on when its page did not load at all, or its engine died.
  void watchMainPage(ICoreWebView2* view) {
    const auto completed = makeHandler<ICoreWebView2NavigationCompletedEventHandler>(
        IID_ICoreWebView2NavigationCompletedEventHandler,
        [this](ICoreWebView2*, ICoreWebView2NavigationCompletedEventArgs* args) -> HRESULT {
          BOOL succeeded = FALSE;
          args->get_IsSuccess(&succeeded);
          // Later, a refused navigation leaves the page as it was.
          if (succeeded || mainPageLoaded_) {
            mainPageLoaded_ = true;
            return S_OK;
          }
          COREWEBVIEW2_WEB_ERROR_STATUS status = COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN;
          args->get_WebErrorStatus(&status);
          fail("介面 " + settings_.mainWindow.url + " 無法載入（WebView2 網頁錯誤 " +
               std::to_string(static_cast<int>(status)) + "）");
          return S_OK;
        });
    const auto processFailed = makeHandler<ICoreWebView2ProcessFailedEventHandler>(
        IID_ICoreWebView2ProcessFailedEventHandler,
        [this](ICoreWebView2*, ICoreWebView2ProcessFailedEventArgs* args) -> HRESULT {
          COREWEBVIEW2_PROCESS_FAILED_KIND kind{};
          args->get_ProcessFailedKind(&kind);
          // The engine starts its helpers (GPU, utilities) again itself.
          if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_BROWSER_PROCESS_EXITED) {
            fail("WebView2 的瀏覽器程序意外結束");
          } else if (kind == COREWEBVIEW2_PROCESS_FAILED_KIND_RENDER_PROCESS_EXITED) {
            fail("WebView2 的網頁程序意外結束");
          }
          return S_OK;
        });
    EventRegistrationToken token;
    view->add_NavigationCompleted(completed.get(), &token);
    view->add_ProcessFailed(processFailed.get(), &token);
  }

  void closeEverything() {
    bridgePage_.reset();
    windows_.clear();
    environment_.reset();
  }

  ComApartment apartment_;  // first in, last out: every COM object below is released inside it
  WebView2Loader loader_;
  std::filesystem::path profileFolder_;
  HostSettings settings_;
  const CommandTable& commands_;
  AssetStore store_;
  TemporaryDocuments& documents_;
  ComRef<ICoreWebView2Environment> environment_;
  WindowLabels labels_;
  std::map<std::string, std::unique_ptr<WebView2Window>, std::less<>> windows_;
  BridgePage bridgePage_;
  bool mainPageLoaded_ = false;
  std::optional<std::string> failure_;
};

}  // namespace

std::expected<std::unique_ptr<Host>, std::string> createHost(HostSettings settings, const CommandTable& commands,
                                                             AssetStore store, TemporaryDocuments& documents) {
  auto apartment = ComApartment::enter();
  if (!apartment) return std::unexpected(apartment.error());
  auto loader = WebView2Loader::open(programFolder());
  if (!loader) return std::unexpected(loader.error());
  auto profileFolder = webView2ProfileFolder(settings.identifier);
  if (!profileFolder) return std::unexpected(profileFolder.error());
  return std::make_unique<WebView2Host>(std::move(*apartment), std::move(*loader), std::move(*profileFolder),
                                        std::move(settings), commands, store, documents);
}

}  // namespace qm73
