#include "host/webview2_bridge.h"

#include <iostream>

#include "host/bridge_message.h"
#include "host/origin_policy.h"
#include "platform/windows_text.h"

namespace qm73 {
namespace {

// Runs before the page's own scripts, in the page's script world (WebView2 has no other)
// and in every frame, so it stands down anywhere but the interface's top frame. It
// carries the calls the page dispatches on its document to the host as the page's own
// JSON text, and dispatches each reply there: the page's events, as the WebKitGTK relay
// uses them. The document may have no root element yet when it runs; the page is marked
// once it has.
constexpr std::string_view kRelayScript = R"js(
(() => {
  if (window !== window.top || location.origin !== INTERFACE_ORIGIN) return;
  const webview = window.chrome.webview;
  const markPage = () => {
    document.documentElement.dataset.platform = "desktop-host";
  };
  if (document.documentElement) markPage();
  else
    new MutationObserver((_, watcher) => {
      if (!document.documentElement) return;
      watcher.disconnect();
      markPage();
    }).observe(document, { childList: true });
  document.addEventListener("qm73:bridge-call", (event) => webview.postMessage(String(event.detail)));
  webview.addEventListener("message", (event) => {
    document.dispatchEvent(new CustomEvent("qm73:bridge-reply", { detail: event.data }));
  });
})();
)js";

std::wstring relayScript(std::string_view origin) {
  std::string script(kRelayScript);
  constexpr std::string_view kPlaceholder = "INTERFACE_ORIGIN";
  script.replace(script.find(kPlaceholder), kPlaceholder.size(), Json(origin).dump());
  return widen(script);
}

Reply replyToPage(std::weak_ptr<ComRef<ICoreWebView2>> page, std::uint64_t id) {
  return Reply([page = std::move(page), id](CommandResult result) {
    const auto view = page.lock();
    if (view && *view) (*view)->PostWebMessageAsString(widen(replyText(id, result)).c_str());
  });
}

void answerCall(const CommandTable& commands, const std::weak_ptr<ComRef<ICoreWebView2>>& page, std::string_view text) {
  auto message = parseIdentifiedCall(text);
  if (!message) {
    std::cerr << "略過一則沒有呼叫編號的橋接訊息" << std::endl;
    return;
  }
  Reply reply = replyToPage(page, message->id);
  if (!message->call) {
    reply(std::unexpected(std::move(message->call.error())));
    return;
  }
  if (const auto line = readinessLine(*message->call)) std::cerr << *line << std::endl;
  commands.invoke(message->call->command, message->call->args, std::move(reply));
}

// Messages from the interface's page only, as the relay sends them: text.
void answerMessages(ICoreWebView2* view, const CommandTable& commands, std::string origin,
                    std::weak_ptr<ComRef<ICoreWebView2>> page) {
  const auto received = makeHandler<ICoreWebView2WebMessageReceivedEventHandler>(
      IID_ICoreWebView2WebMessageReceivedEventHandler,
      [&commands, origin = std::move(origin), page = std::move(page)](
          ICoreWebView2*, ICoreWebView2WebMessageReceivedEventArgs* args) -> HRESULT {
        LPWSTR source = nullptr;
        args->get_Source(&source);
        if (!isOnOrigin(origin, takeEngineText(source))) return S_OK;
        LPWSTR text = nullptr;
        if (SUCCEEDED(args->TryGetWebMessageAsString(&text))) answerCall(commands, page, takeEngineText(text));
        return S_OK;
      });
  EventRegistrationToken token;
  view->add_WebMessageReceived(received.get(), &token);
}

void addRelay(ICoreWebView2* view, std::string_view origin, RelayAdded relayAdded) {
  const SettleOnce<std::expected<void, std::string>> settle(std::move(relayAdded));
  const auto failed = [](HRESULT result) {
    return std::unexpected("無法加入介面的橋接程式（" + hresultText(result) + "）");
  };
  const auto added = makeHandler<ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(
      IID_ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
      [settle, failed](HRESULT result, LPCWSTR) -> HRESULT {
        if (FAILED(result)) {
          settle(failed(result));
        } else {
          settle({});
        }
        return S_OK;
      });
  const HRESULT started = view->AddScriptToExecuteOnDocumentCreated(relayScript(origin).c_str(), added.get());
  if (FAILED(started)) settle(failed(started));
}

}  // namespace

BridgePage attachBridge(ICoreWebView2* view, const CommandTable& commands, std::string origin, RelayAdded relayAdded) {
  auto page = std::make_shared<ComRef<ICoreWebView2>>(ComRef<ICoreWebView2>::share(view));
  addRelay(view, origin, std::move(relayAdded));
  answerMessages(view, commands, std::move(origin), page);
  return page;
}

}  // namespace qm73
