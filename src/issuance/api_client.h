#pragma once
// The single channel to the issuing service: one HTTPS request per call, the operator's
// credential attached, the body as JSON text or enciphered, the answer's envelope
// unwrapped into the operation's result or the service's message.
//
// Calls block until the whole response is in, so they run on a worker thread
// (QrCodeService does that); several may run at once. A failure comes back in the
// operator's words; what a library said of it goes to the diagnostic log, and no request,
// answer or secret ever does.

#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/json.h"
#include "issuance/cipher_key.h"
#include "issuance/http_transport.h"
#include "issuance/secret_store.h"

namespace qm73 {

// The envelope's result (null when the envelope has none), or the error text the
// operator sees after "無法產生QR Code: ".
using ApiResult = std::expected<Json, std::string>;

// The issuing service as the operator's texts name it.
inline constexpr std::string_view kIssuingServiceName = "發行服務";

class ApiClient {
 public:
  // apiUrl: a checked base address without a trailing "/". The secrets are read on use:
  // the credential afresh for every request, the key once, when it is first prepared.
  // Every request is held to limits.
  ApiClient(std::string apiUrl, std::shared_ptr<const SecretStore> secrets, HttpLimits limits = {});

  // GET apiUrl + path, with no body and no content type.
  ApiResult get(std::string_view path, std::stop_token stop = {}) const;
  // POST apiUrl + path with body's compact JSON text, or with encryptData of it.
  ApiResult post(std::string_view path, const Json& body, bool encrypt = false, std::stop_token stop = {});

  // A fresh 16-byte IV followed by the AES-128-CBC/PKCS#7 ciphertext of text.
  std::expected<Bytes, std::string> encryptData(std::string_view text);
  // The prepared key, made from apiCipherKey on the first successful call and then kept.
  // A missing or invalid key is reported each time and never remembered, so setting it
  // with the settings tool takes effect without a restart.
  std::expected<std::shared_ptr<const CipherKey>, std::string> getCryptoKey();

 private:
  std::expected<std::string, std::string> authorization() const;
  ApiResult exchange(std::string_view path, std::vector<std::string> headers, std::optional<std::string> body,
                     std::stop_token stop) const;

  std::string apiUrl_;
  std::shared_ptr<const SecretStore> secrets_;
  HttpLimits limits_;
  std::mutex keyMutex_;
  std::shared_ptr<const CipherKey> key_;
};

// The JSON text the wire carries: compact, members in the record's order, non-ASCII
// as UTF-8. Fails on text that is not valid UTF-8.
std::expected<std::string, std::string> compactJsonText(const Json& value);

}  // namespace qm73
