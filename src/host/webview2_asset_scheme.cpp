/*
 * Answers a view's requests under the store's origin inside the process. serveStore registers an
 * address filter and a handler; for each matching request the handler cuts the path from the
 * address, has answerInterfaceRequest choose the answer and puts it on the event as an engine
 * response. When a step before that fails, the event is left without a response and the engine
 * handles the request in its usual way. The view raises the event only for addresses a filter
 * covers, so both registrations are needed.
 */
#include "host/webview2_asset_scheme.h"

#include <shlwapi.h>

#include "host/origin_policy.h"
#include "platform/windows_text.h"
#include "store/interface_response.h"

namespace qm73 {
namespace {

const wchar_t* reasonPhrase(int status) {
  switch (status) {
    case 200:
      return L"OK";
    case 404:
      return L"Not Found";
    // Any status but 200 and 404 gets this phrase; the number itself is passed on unchanged.
    default:
      return L"Internal Server Error";
  }
}

// One header a line, Content-Type among them: fetch() reports no type otherwise.
std::wstring headerLines(const InterfaceResponse& answer) {
  std::string lines = "Content-Type: " + answer.contentType;
  // The newline goes before each further header, so none trails: "Content-Type: text/css\nX-A: 1".
  for (const auto& [name, value] : answer.headers) lines += "\n" + name + ": " + value;
  return widen(lines);
}

// The answer as the engine takes it: a stream holding every byte (the engine reads it
// after the handler has returned), made by the view's own environment.
ComRef<ICoreWebView2WebResourceResponse> engineResponse(ICoreWebView2* view, const InterfaceResponse& answer) {
  const auto withEnvironment = queryInterface<ICoreWebView2_2>(view, IID_ICoreWebView2_2);
  ComRef<ICoreWebView2Environment> environment;
  if (!withEnvironment || FAILED(withEnvironment->get_Environment(environment.put()))) return {};
  // SHCreateMemStream copies the bytes, so answer may go once this function returns; it gives null
  // on failure, and response then stays empty.
  const auto stream = ComRef<IStream>::adopt(
      SHCreateMemStream(reinterpret_cast<const BYTE*>(answer.bytes.data()), static_cast<UINT>(answer.bytes.size())));
  ComRef<ICoreWebView2WebResourceResponse> response;
  if (stream) {
    environment->CreateWebResourceResponse(stream.get(), answer.status, reasonPhrase(answer.status),
                                           headerLines(answer).c_str(), response.put());
  }
  return response;
}

}  // namespace

std::expected<void, std::string> serveStore(ICoreWebView2* view, AssetStore store, TemporaryDocuments& documents) {
  const std::wstring filter = widen(std::string(kAssetOrigin) + "/*");
  if (const HRESULT added = view->AddWebResourceRequestedFilter(filter.c_str(), COREWEBVIEW2_WEB_RESOURCE_CONTEXT_ALL);
      FAILED(added)) {
    return std::unexpected("無法讓網頁檢視從程式取得介面（" + hresultText(added) + "）");
  }
  // The handler holds store by value but documents by reference, and can run for as long as view
  // raises requests.
  const auto requested = makeHandler<ICoreWebView2WebResourceRequestedEventHandler>(
      IID_ICoreWebView2WebResourceRequestedEventHandler,
      [store, &documents](ICoreWebView2* sender, ICoreWebView2WebResourceRequestedEventArgs* args) -> HRESULT {
        ComRef<ICoreWebView2WebResourceRequest> request;
        LPWSTR uri = nullptr;
        if (FAILED(args->get_Request(request.put())) || FAILED(request->get_Uri(&uri))) return S_OK;
        const std::string address = takeEngineText(uri);
        // path is a view into address, so address must stay alive until the answer is made.
        const auto path = requestPath(kAssetOrigin, address);
        if (!path) return S_OK;
        const auto response = engineResponse(sender, answerInterfaceRequest(*path, store, documents));
        return response ? args->put_Response(response.get()) : S_OK;
      });
  EventRegistrationToken token;
  const HRESULT attached = view->add_WebResourceRequested(requested.get(), &token);
  if (FAILED(attached)) return std::unexpected("無法讓網頁檢視從程式取得介面（" + hresultText(attached) + "）");
  return {};
}

}  // namespace qm73
