#include "host/webkitgtk_asset_scheme.h"

#include <string>

#include "host/origin_policy.h"
#include "store/content_security_policy.h"

namespace qm73 {
namespace {

struct SchemeSources {
  AssetStore store;
  TemporaryDocuments& documents;
};

struct Answer {
  guint status = 200;
  std::string contentType;
  std::string bytes;
  const char* policy = nullptr;       // Content-Security-Policy, for interface pages
  const char* cacheControl = nullptr;
};

void respond(WebKitURISchemeRequest* request, Answer answer) {
  const auto length = static_cast<gint64>(answer.bytes.size());
  auto* owned = new std::string(std::move(answer.bytes));
  GBytes* bytes = g_bytes_new_with_free_func(owned->data(), owned->size(),
                                             [](gpointer text) { delete static_cast<std::string*>(text); }, owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, answer.status, nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  // fetch() reports no type unless the header carries it as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
  if (answer.policy) soup_message_headers_append(headers, "Content-Security-Policy", answer.policy);
  if (answer.cacheControl) soup_message_headers_append(headers, "Cache-Control", answer.cacheControl);
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

Answer temporaryDocumentAnswer(TemporaryDocuments& documents, std::string_view path) {
  auto document = documents.take(path);
  if (!document) {
    return {404, "text/plain; charset=utf-8", "no such temporary document (unknown, expired or already read)",
            nullptr, "no-store"};
  }
  return {200, std::move(document->contentType), std::move(document->bytes), nullptr, "no-store"};
}

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto& sources = *static_cast<SchemeSources*>(data);
  const char* rawPath = webkit_uri_scheme_request_get_path(request);
  const std::string_view path = rawPath ? rawPath : "";
  if (TemporaryDocuments::owns(path)) {
    respond(request, temporaryDocumentAnswer(sources.documents, path));
    return;
  }
  auto asset = sources.store.load(path);
  if (!asset) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, asset.error().c_str());
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  const bool isPage = isInterfacePage(asset->contentType);
  respond(request, {200, std::move(asset->contentType), std::move(asset->bytes),
                    isPage ? kInterfaceContentSecurityPolicy.data() : nullptr, nullptr});
}

}  // namespace

void registerAssetScheme(WebKitWebContext* context, AssetStore store, TemporaryDocuments& documents) {
  const std::string scheme(kAssetScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerRequest,
                                         new SchemeSources{store, documents},
                                         [](gpointer data) { delete static_cast<SchemeSources*>(data); });
  // Secure, so the page gets what secure contexts get (storage, crypto.subtle);
  // CORS-enabled, so module scripts and fetch() load from it.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace qm73
