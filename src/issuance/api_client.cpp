/*
 * Turns each get or post into one HTTP request, and its answer into a JSON result or a text for
 * the operator. Both end in exchange, which reads the credential, sends the request and hands a
 * response to unwrapEnvelope. An enciphered post first passes through encryptData, which takes its
 * key from getCryptoKey. The cached key is the only member that changes after construction, apart
 * from the mutex guarding it; requests are sent without that lock, so a slow one holds up no
 * other.
 */
#include "issuance/api_client.h"

#include "issuance/http_failure_text.h"
#include "platform/diagnostic_log.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

// The service's answer as it reads: its result, or its message on a status outside 2xx.
// An answer that is not JSON reads as none; the parser's words go to the log.
ApiResult unwrapEnvelope(const HttpResponse& response, std::string_view address) {
  Json envelope;
  try {
    // Parsing comes before the status check, so a 502 carrying an HTML page ends as an
    // unrecognised answer, and so does a 204 with an empty body.
    envelope = Json::parse(response.body);
  } catch (const Json::parse_error& error) {
    logDiagnostic(std::string(kIssuingServiceName) + " " + std::string(address) + " answered with HTTP status " +
                  std::to_string(response.status) + " and no JSON: " + error.what());
    return std::unexpected(std::string(kIssuingServiceName) + "的回應無法辨識");
  }
  const bool isObject = envelope.is_object();
  if (response.status < 200 || response.status > 299) {
    const auto message = isObject ? envelope.find("message") : envelope.end();
    if (isObject && message != envelope.end() && message->is_string()) {
      return std::unexpected(message->get<std::string>());
    }
    logDiagnostic(std::string(kIssuingServiceName) + " " + std::string(address) + " answered with HTTP status " +
                  std::to_string(response.status) + " and no message");
    // The error text is empty here, so a caller must test whether there is a value, not whether
    // there is a message.
    return std::unexpected(std::string());
  }
  // A 2xx answer counts as success even without a result: {} and a bare array both give null.
  if (!isObject || !envelope.contains("result")) return Json();
  return std::move(envelope["result"]);
}

std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::expected<std::string, std::string> compactJsonText(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::type_error& error) {
    logDiagnostic(std::string("request body not written: ") + error.what());
    return std::unexpected(std::string("訂單內容有無法送出的文字"));
  }
}

ApiClient::ApiClient(std::string apiUrl, std::shared_ptr<const SecretStore> secrets, HttpLimits limits)
    : apiUrl_(std::move(apiUrl)), secrets_(std::move(secrets)), limits_(limits) {}

ApiResult ApiClient::get(std::string_view path, std::stop_token stop) const {
  return exchange(path, {}, std::nullopt, stop);
}

ApiResult ApiClient::post(std::string_view path, const Json& body, bool encrypt, std::stop_token stop) {
  // The text is made first, so a body that cannot be written costs neither a key lookup nor a
  // request.
  const auto text = compactJsonText(body);
  if (!text) return std::unexpected(text.error());
  if (!encrypt) return exchange(path, {"Content-Type: application/json"}, *text, stop);
  const auto enciphered = encryptData(*text);
  if (!enciphered) return std::unexpected(enciphered.error());
  return exchange(path, {"Content-Type: application/octet-stream"}, asText(*enciphered), stop);
}

std::expected<Bytes, std::string> ApiClient::encryptData(std::string_view text) {
  const auto key = getCryptoKey();
  if (!key) return std::unexpected(key.error());
  // A new IV for each call makes equal texts encipher differently under the same key.
  const auto iv = freshInitVector();
  if (!iv) return std::unexpected(iv.error());
  const auto cipher = (*key)->encrypt(*iv, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
  if (!cipher) return std::unexpected(cipher.error());
  // The IV travels in front because deciphering needs it. For 20 bytes of text the padding fills
  // two blocks, 32 bytes, so the body is 48 bytes long.
  Bytes body(iv->begin(), iv->end());
  body.insert(body.end(), cipher->begin(), cipher->end());
  return body;
}

std::expected<std::shared_ptr<const CipherKey>, std::string> ApiClient::getCryptoKey() {
  // Held through reading and preparing, so threads arriving together do not prepare the key twice:
  // the later one finds key_ set.
  std::lock_guard lock(keyMutex_);
  if (key_) return key_;
  auto hexDigits = secrets_->read(kApiCipherKeyName);
  if (!hexDigits) return std::unexpected(hexDigits.error());
  if (!*hexDigits) return std::unexpected(std::string("尚未設定加密金鑰，請到「設定」輸入"));
  auto bytes = parseCipherKey(**hexDigits);
  // The digits are wiped before the parse result is looked at, so a refused key is cleared from
  // this buffer too.
  secureWipe((*hexDigits)->data(), (*hexDigits)->size());
  if (!bytes) return std::unexpected(std::string("已設定的加密金鑰無效，請到「設定」重新輸入"));
  auto prepared = CipherKey::prepare(*bytes);
  secureWipe(bytes->data(), bytes->size());
  if (!prepared) return std::unexpected(prepared.error());
  // Callers share ownership of a const key, so they can go on using it after the lock is released.
  key_ = std::make_shared<const CipherKey>(std::move(*prepared));
  return key_;
}

std::expected<std::string, std::string> ApiClient::authorization() const {
  const auto token = secrets_->read(kAccessTokenName);
  if (!token) return std::unexpected(token.error());
  // With no token stored the header reads "Bearer null" and the request is still sent; only a
  // failed read of the store stops it.
  return "Authorization: Bearer " + token->value_or("null");
}

ApiResult ApiClient::exchange(std::string_view path, std::vector<std::string> headers, std::optional<std::string> body,
                              std::stop_token stop) const {
  const auto credential = authorization();
  if (!credential) return std::unexpected(credential.error());
  headers.insert(headers.begin(), *credential);
  const HttpRequest request{apiUrl_ + std::string(path), std::move(headers), std::move(body), limits_};
  const auto response = sendHttpRequest(request, stop);
  if (!response) {
    logDiagnostic(std::string(kIssuingServiceName) + " " + apiUrl_ + ": " + response.error().detail);
    return std::unexpected(httpFailureText(response.error(), kIssuingServiceName, apiUrl_, limits_));
  }
  return unwrapEnvelope(*response, apiUrl_);
}

}  // namespace qm73
