/*
 * Sends calls to the issuing service and turns each answer into a JSON result or an error text.
 * get and post both end in exchange, which reads the access token, sends the request and passes
 * the response to unwrapEnvelope; post first writes the body as text and, when asked, has
 * encryptData encipher it. The prepared key is the state that calls share and change, guarded by
 * keyMutex_.
 */
#include "issuance/api_client.h"

#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

ApiResult unwrapEnvelope(const HttpResponse& response) {
  Json envelope;
  try {
    envelope = Json::parse(response.body);
  } catch (const Json::parse_error& error) {
    // Parsing comes before the status check, so a 502 with an HTML body reports this error, not
    // its status.
    return std::unexpected("回應不是 JSON：" + std::string(error.what()));
  }
  const bool isObject = envelope.is_object();
  if (response.status < 200 || response.status > 299) {
    const auto message = isObject ? envelope.find("message") : envelope.end();
    if (isObject && message != envelope.end() && message->is_string()) {
      return std::unexpected(message->get<std::string>());
    }
    // An error status without a message string gives an empty error text, so callers must test the
    // result itself, not the text.
    return std::unexpected(std::string());
  }
  // A success such as [] or {"ok":true} yields null, not an error.
  if (!isObject || !envelope.contains("result")) return Json();
  return std::move(envelope["result"]);
}

std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

std::expected<std::string, std::string> compactJsonText(const Json& value) {
  try {
    return value.dump();
  } catch (const Json::type_error& error) {
    return std::unexpected("無法寫出請求內容：" + std::string(error.what()));
  }
}

ApiClient::ApiClient(std::string apiUrl, std::shared_ptr<const SecretStore> secrets, HttpLimits limits)
    : apiUrl_(std::move(apiUrl)), secrets_(std::move(secrets)), limits_(limits) {}

ApiResult ApiClient::get(std::string_view path, std::stop_token stop) const {
  return exchange(path, {}, std::nullopt, stop);
}

ApiResult ApiClient::post(std::string_view path, const Json& body, bool encrypt, std::stop_token stop) {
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
  const auto iv = freshInitVector();
  if (!iv) return std::unexpected(iv.error());
  const auto cipher = (*key)->encrypt(*iv, {reinterpret_cast<const unsigned char*>(text.data()), text.size()});
  if (!cipher) return std::unexpected(cipher.error());
  // The IV goes first, unenciphered, because deciphering needs it: 5 bytes of text pad to one
  // 16-byte block, making a 32-byte body.
  Bytes body(iv->begin(), iv->end());
  body.insert(body.end(), cipher->begin(), cipher->end());
  return body;
}

std::expected<std::shared_ptr<const CipherKey>, std::string> ApiClient::getCryptoKey() {
  // Held through reading and preparing, so simultaneous first calls prepare the key once and the
  // rest receive the finished one.
  std::lock_guard lock(keyMutex_);
  if (key_) return key_;
  auto hexDigits = secrets_->read(kApiCipherKeyName);
  if (!hexDigits) return std::unexpected(hexDigits.error());
  if (!*hexDigits) {
    return std::unexpected(
        std::string("尚未設定加密金鑰 apiCipherKey，請以 qm73-dealer-settings set apiCipherKey 設定"));
  }
  auto bytes = parseCipherKey(**hexDigits);
  // Wiped before the result is checked, so the digits are cleared even when they do not parse; the
  // raw bytes below are treated the same way.
  secureWipe((*hexDigits)->data(), (*hexDigits)->size());
  if (!bytes) return std::unexpected(bytes.error());
  auto prepared = CipherKey::prepare(*bytes);
  secureWipe(bytes->data(), bytes->size());
  if (!prepared) return std::unexpected(prepared.error());
  key_ = std::make_shared<const CipherKey>(std::move(*prepared));
  return key_;
}

std::expected<std::string, std::string> ApiClient::authorization() const {
  const auto token = secrets_->read(kAccessTokenName);
  if (!token) return std::unexpected(token.error());
  // With no token stored the request still goes out, carrying "Bearer null"; only a failed read
  // stops it.
  return "Authorization: Bearer " + token->value_or("null");
}

ApiResult ApiClient::exchange(std::string_view path, std::vector<std::string> headers, std::optional<std::string> body,
                              std::stop_token stop) const {
  const auto credential = authorization();
  if (!credential) return std::unexpected(credential.error());
  headers.insert(headers.begin(), *credential);
  // Address and path are joined as they stand, so path must bring its own leading slash.
  const HttpRequest request{apiUrl_ + std::string(path), std::move(headers), std::move(body), limits_};
  const auto response = sendHttpRequest(request, stop);
  if (!response) return std::unexpected(response.error());
  return unwrapEnvelope(*response);
}

}  // namespace qm73
