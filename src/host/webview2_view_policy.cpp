#include "host/webview2_view_policy.h"

#include "host/origin_policy.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

std::expected<void, std::string> applySettings(ICoreWebView2* view, const ViewPolicy& policy) {
  ComRef<ICoreWebView2Settings> settings;
  if (const HRESULT got = view->get_Settings(settings.put()); FAILED(got) || !settings) {
    return std::unexpected("無法讀取網頁檢視的設定（" + hresultText(got) + "）");
  }
  settings->put_AreDevToolsEnabled(policy.developerTools);
  settings->put_AreDefaultContextMenusEnabled(policy.developerTools);
  settings->put_IsStatusBarEnabled(FALSE);
  settings->put_IsZoomControlEnabled(FALSE);
  settings->put_IsWebMessageEnabled(policy.webMessages);
  settings->put_AreHostObjectsAllowed(FALSE);
  // Settings of later runtimes: a runtime without them has only the engine's defaults.
  if (const auto keys = queryInterface<ICoreWebView2Settings3>(settings.get(), IID_ICoreWebView2Settings3)) {
    keys->put_AreBrowserAcceleratorKeysEnabled(policy.browserKeys);
  }
  if (const auto agent = queryInterface<ICoreWebView2Settings2>(settings.get(), IID_ICoreWebView2Settings2)) {
    LPWSTR engineAgent = nullptr;
    if (SUCCEEDED(agent->get_UserAgent(&engineAgent))) {
      agent->put_UserAgent(widen(takeEngineText(engineAgent) + " " + policy.applicationTag).c_str());
    }
  }
  if (const auto touch = queryInterface<ICoreWebView2Settings5>(settings.get(), IID_ICoreWebView2Settings5)) {
    touch->put_IsPinchZoomEnabled(FALSE);
  }
  return {};
}

void refuseNewWindows(ICoreWebView2* view) {
  // Handled, with no window given: nothing opens, and the page's window.open is null.
  const auto requested = makeHandler<ICoreWebView2NewWindowRequestedEventHandler>(
      IID_ICoreWebView2NewWindowRequestedEventHandler,
      [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* args) { return args->put_Handled(TRUE); });
  EventRegistrationToken token;
  view->add_NewWindowRequested(requested.get(), &token);
}

void confineTo(ICoreWebView2* view, std::string origin) {
  const auto starting = makeHandler<ICoreWebView2NavigationStartingEventHandler>(
      IID_ICoreWebView2NavigationStartingEventHandler,
      [origin = std::move(origin)](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* args) -> HRESULT {
        LPWSTR uri = nullptr;
        args->get_Uri(&uri);
        if (!isOnOrigin(origin, takeEngineText(uri))) args->put_Cancel(TRUE);
        return S_OK;
      });
  EventRegistrationToken token;
  view->add_NavigationStarting(starting.get(), &token);
}

}  // namespace

std::expected<void, std::string> applyViewPolicy(ICoreWebView2* view, const ViewPolicy& policy) {
  if (auto applied = applySettings(view, policy); !applied) return applied;
  refuseNewWindows(view);
  if (policy.confinedTo) confineTo(view, *policy.confinedTo);
  return {};
}

}  // namespace qm73
