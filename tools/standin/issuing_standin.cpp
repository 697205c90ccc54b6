/*
 * Answers enciphered issuing requests over HTTP and can fail in a chosen way on demand. A server
 * thread enters through handle; issue checks the request and deciphers its body, and answer builds
 * the payloads and applies the fault. handle then records the request, whatever the outcome.
 * mutex_ guards the fault, its delay, the records and the stop flag, and is not held during a
 * delay. Call bind before serve; stop also frees the requests waiting in waitUntilStopped.
 */
#include "issuing_standin.h"

#include <httplib.h>

#include <stdexcept>
#include <thread>

#include "cbc_decipher.h"
#include "standin_payloads.h"

namespace qm73::standin {
namespace {

constexpr const char* kJsonType = "application/json";

void reply(httplib::Response& response, int status, const Json& envelope) {
  response.status = status;
  response.set_content(envelope.dump(), kJsonType);
}

void refuse(httplib::Response& response, int status, const std::string& message) {
  reply(response, status, Json{{"message", message}});
}

// Keeps an absent header apart from an empty one; get_header_value gives an empty string for both.
std::optional<std::string> headerOf(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

std::unique_ptr<httplib::Server> makeServer(const std::optional<TlsFiles>& tls) {
  if (!tls) return nullptr;  // a plain server of the loopback tools
#ifdef CPPHTTPLIB_OPENSSL_SUPPORT
  return std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->privateKey.c_str());
#else
  // The Windows build has no TLS library of its own to serve with.
  throw std::runtime_error("this build of the stand-in serves plain HTTP only");
#endif
}

// Headers promise a body that never comes: the client sees the connection drop.
void dropConnection(httplib::Response& response) {
  // The provider reports failure without writing any of the 64 bytes announced, so the library
  // gives the response up and closes the connection.
  response.set_content_provider(64, kJsonType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

IssuingStandin::IssuingStandin(Credentials credentials, std::optional<TlsFiles> tls)
    : credentials_(std::move(credentials)), server_(makeServer(tls)) {
  const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    handle(request, response);
  };
  // Both routes match every path, so a GET or a wrong path is refused by issue and recorded too,
  // instead of getting the library's own 404.
  server_.routes().Get(".*", handler);
  server_.routes().Post(".*", handler);
}

IssuingStandin::~IssuingStandin() = default;

bool IssuingStandin::bind(int port) { return server_.bind(port); }

void IssuingStandin::serve() { server_.serve(); }

void IssuingStandin::stop() {
  {
    // Set under the mutex so that a waiter between testing the flag and falling asleep cannot miss
    // the notification. The waiters are released before the server is stopped, so no handler stays
    // blocked.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stoppingChanged_.notify_all();
  server_.stop();
}

void IssuingStandin::waitUntilStopped() {
  std::unique_lock lock(mutex_);
  stoppingChanged_.wait(lock, [this] { return stopping_; });
}

// Fault and delay change together and are copied together in answer, so no request pairs a new
// fault with an old delay. They hold until the next call.
void IssuingStandin::misbehave(Fault fault, std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  fault_ = fault;
  delay_ = delay;
}

std::vector<ReceivedRequest> IssuingStandin::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void IssuingStandin::handle(const httplib::Request& request, httplib::Response& response) {
  ReceivedRequest record{
      request.method, request.path, headerOf(request, "Authorization"), headerOf(request, "Content-Type"),
      request.body,   std::nullopt};
  // Recording comes after this, yet before the library sends the response: a client that has its
  // answer finds the request in received(), while a delayed one is not listed yet.
  issue(request, response, record);
  std::lock_guard lock(mutex_);
  // Runs with the mutex held, so an observer must not call received(), misbehave() or stop(),
  // which lock it again.
  if (observer_) observer_(record);
  received_.push_back(std::move(record));
}

void IssuingStandin::issue(const httplib::Request& request, httplib::Response& response, ReceivedRequest& record) {
  if (request.method != "POST" || request.path != std::string(kBasePath) + "/v2/genqrcode") {
    return refuse(response, 404, "找不到這項服務");
  }
  // An absent header compares unequal to any text, so it is refused even when "Bearer null" is
  // expected.
  if (record.authorization != "Bearer " + credentials_.accessToken.value_or("null")) {
    return refuse(response, 401, "授權失敗，請重新登入");
  }
  if (record.contentType != "application/octet-stream") return refuse(response, 415, "內容格式不符");
  auto deciphered = decipherBody(credentials_.key, request.body);
  if (!deciphered) return refuse(response, 400, "無法解密請求");
  // Stored before answering, so the record keeps the text even if the payloads are refused or a
  // fault follows.
  record.jsonText = *deciphered;
  answer(*deciphered, response);
}

void IssuingStandin::answer(const std::string& jsonText, httplib::Response& response) {
  // With exceptions off, broken JSON becomes a discarded value that goes on to payloadsFor.
  const Json request = Json::parse(jsonText, nullptr, false);
  auto payloads = payloadsFor(request);
  if (!payloads) return refuse(response, 400, payloads.error());
  Fault fault;
  std::chrono::milliseconds delay;
  {
    // Copied out because waitUntilStopped locks the same mutex and a delay would hold up other
    // requests.
    std::lock_guard lock(mutex_);
    fault = fault_;
    delay = delay_;
  }
  // Cases that break share the 200 reply at the end, with the payloads possibly altered; cases
  // that return skip it.
  switch (fault) {
    case Fault::statusWithMessage:
      return refuse(response, 503, kFaultMessage);
    case Fault::statusWithoutMessage:
      return reply(response, 500, Json{{"code", 500}});
    case Fault::htmlErrorPage:
      response.status = 500;
      return response.set_content("<html><body><h1>500 Internal Server Error</h1></body></html>", "text/html");
    case Fault::emptyBody:
      return response.set_content("", kJsonType);
    case Fault::oneTextTooFew:
      // An empty list has no last element to erase. Three texts become two.
      if (!payloads->empty()) payloads->erase(payloads->end() - 1);
      break;
    case Fault::nonListResult:
      *payloads = "QM73|not-a-list";
      break;
    case Fault::noResult:
      return reply(response, 200, Json{{"message", kFaultMessage}});
    case Fault::droppedConnection:
      return dropConnection(response);
    case Fault::delay:
      std::this_thread::sleep_for(delay);
      break;
    case Fault::neverAnswers:
      return waitUntilStopped();
    case Fault::none:
      break;
  }
  reply(response, 200, Json{{"result", std::move(*payloads)}});
}

}  // namespace qm73::standin
