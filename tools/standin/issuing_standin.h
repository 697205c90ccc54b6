#pragma once
// A stand-in for the remote issuing service, on this machine's loopback, speaking the
// real protocol: POST <base>/v2/genqrcode with the bearer credential and an enciphered
// JSON body, answered with one payload text per group of number_per_draw lines.
// Tests can make it misbehave and read back exactly what it received. It logs nothing.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "issuance/cipher_key.h"
#include "loopback_server.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace qm73::standin {

inline constexpr const char* kBasePath = "/qrcodeapi";
// The message of the failure with a message, as the operator would see it.
inline constexpr const char* kFaultMessage = "發行服務暫時無法使用，請稍後再試";

enum class Fault {
  none,
  statusWithMessage,     // 503 with kFaultMessage
  statusWithoutMessage,  // 500 with an envelope that has no message
  htmlErrorPage,         // 500 with an HTML page
  emptyBody,             // 200 with nothing
  oneTextTooFew,         // 200, the last payload text left out
  nonListResult,         // 200, result is a text instead of a list
  noResult,              // 200 with an envelope that has a message but no result
  droppedConnection,     // the connection closes in the middle of the answer
  delay,                 // the right answer, after the set delay
  neverAnswers,          // reads the request, then says nothing until the stand-in stops
};

struct Credentials {
  CipherKeyBytes key{};
  // The operator credential it accepts; none means it expects "Bearer null".
  std::optional<std::string> accessToken;
};

struct TlsFiles {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
};

// One request as it arrived.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::optional<std::string> authorization;
  std::optional<std::string> contentType;
  std::string body;
  std::optional<std::string> jsonText;  // the deciphered body, when it deciphered
};

class IssuingStandin {
 public:
  // With tls, it serves HTTPS with that certificate.
  explicit IssuingStandin(Credentials credentials, std::optional<TlsFiles> tls = std::nullopt);
  ~IssuingStandin();
  IssuingStandin(const IssuingStandin&) = delete;
  IssuingStandin& operator=(const IssuingStandin&) = delete;

  // Port 0 takes any free port. Listens on 127.0.0.1 only.
  bool bind(int port);
  int port() const { return server_.port(); }
  void serve();  // blocks until stop()
  // Also releases the requests held by Fault::neverAnswers.
  void stop();

  void misbehave(Fault fault, std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  std::vector<ReceivedRequest> received() const;
  // Called with each request once it is answered, one at a time, on a server thread; set
  // it before serve().
  void observe(std::function<void(const ReceivedRequest&)> observer) { observer_ = std::move(observer); }

 private:
  void handle(const httplib::Request& request, httplib::Response& response);
  void issue(const httplib::Request& request, httplib::Response& response, ReceivedRequest& record);
  void answer(const std::string& jsonText, httplib::Response& response);
  void waitUntilStopped();

  Credentials credentials_;
  LoopbackServer server_;
  mutable std::mutex mutex_;
  Fault fault_ = Fault::none;
  std::chrono::milliseconds delay_{0};
  std::vector<ReceivedRequest> received_;
  std::function<void(const ReceivedRequest&)> observer_;
  bool stopping_ = false;
  std::condition_variable stoppingChanged_;
};

}  // namespace qm73::standin
