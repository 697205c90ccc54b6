/*
 * Serves the private scheme to WebKit. Registration stores the asset store and a reference to the
 * temporary documents with the context; each request then has its path looked up by
 * answerInterfaceRequest, and respond() turns the answer into a WebKit response with status, type
 * and headers. The body is handed over without a copy.
 */
#include "host/webkitgtk_asset_scheme.h"

#include <string>

#include "host/origin_policy.h"
#include "store/interface_response.h"

namespace qm73 {
namespace {

struct SchemeSources {
  AssetStore store;
  TemporaryDocuments& documents;
};

void respond(WebKitURISchemeRequest* request, InterfaceResponse answer) {
  // Read before the move below leaves answer.bytes unspecified.
  const auto length = static_cast<gint64>(answer.bytes.size());
  // The string moves to the heap because GBytes only borrows its buffer; the free function deletes
  // it when the last reference goes, which may be after respond() returns.
  auto* owned = new std::string(std::move(answer.bytes));
  GBytes* bytes = g_bytes_new_with_free_func(
      owned->data(), owned->size(), [](gpointer text) { delete static_cast<std::string*>(text); }, owned);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  // The stream holds its own reference to the bytes, as the response does to the stream below, so
  // the local ones are dropped.
  g_bytes_unref(bytes);

  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, length);
  g_object_unref(stream);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(answer.status), nullptr);
  webkit_uri_scheme_response_set_content_type(response, answer.contentType.c_str());
  // fetch() reports no type unless the header carries it as well.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", answer.contentType.c_str());
  for (const auto& [name, value] : answer.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  // This call takes ownership of headers, so they are not freed here.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
}

void answerRequest(WebKitURISchemeRequest* request, gpointer data) {
  auto& sources = *static_cast<SchemeSources*>(data);
  const char* rawPath = webkit_uri_scheme_request_get_path(request);
  // A missing path becomes empty text, since a string must not be built from a null pointer.
  respond(request, answerInterfaceRequest(rawPath ? rawPath : "", sources.store, sources.documents));
}

}  // namespace

void registerAssetScheme(WebKitWebContext* context, AssetStore store, TemporaryDocuments& documents) {
  const std::string scheme(kAssetScheme);
  // The context owns this SchemeSources and deletes it through the last argument; documents inside
  // it stays a reference.
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), answerRequest, new SchemeSources{store, documents},
                                         [](gpointer data) { delete static_cast<SchemeSources*>(data); });
  // Secure, so the page gets what secure contexts get (storage, crypto.subtle);
  // CORS-enabled, so module scripts and fetch() load from it.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace qm73
