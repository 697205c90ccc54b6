#include "dev_server.h"

#include <httplib.h>

#include <future>
#include <memory>

#include "bridge/bounded_json.h"
#include "origin_guard.h"
#include "store/interface_response.h"

namespace qm73 {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
constexpr std::string_view kBridgeCookie = "qm73-bridge-token";

std::string dumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

int statusFor(const BridgeError& error) {
  if (error.code == error_code::kUnknownCommand) return 404;
  if (error.code == error_code::kBadArguments) return 400;
  if (error.code == error_code::kNoScreen) return 410;
  if (error.code == error_code::kFailed) return 422;
  return 500;
}

// The library compresses a plain body on the fly for a browser that accepts it, at
// brotli's best quality: some 300 ms for the largest script, far more than a loopback
// page gains. A body of known size, given as a provider, goes out as it is.
void sendUncompressed(httplib::Response& res, std::string bytes, const std::string& contentType) {
  if (bytes.empty()) {
    res.set_content(std::string(), contentType);
    return;
  }
  auto body = std::make_shared<const std::string>(std::move(bytes));
  res.set_content_provider(body->size(), contentType,
                           [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                             return sink.write(body->data() + offset, length);
                           });
}

void sendError(httplib::Response& res, int status, const std::string& code, const std::string& message) {
  res.status = status;
  res.set_content(dumpJson({{"code", code}, {"message", message}}), kJsonType);
}

// The raw request path: what the lookup rule decodes itself, without query or fragment.
std::string_view rawPath(const std::string& target) {
  std::string_view path = target;
  return path.substr(0, path.find_first_of("?#"));
}

// Compares every byte whatever the first difference, so the time taken says nothing about
// how much of a guess was right.
bool sameToken(std::string_view given, std::string_view expected) {
  if (given.size() != expected.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return difference == 0;
}

// The value of the named cookie in a Cookie header ("a=1; b=2"); empty when absent.
std::string_view cookieValue(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    const std::size_t end = header.find(';');
    std::string_view pair = header.substr(0, end);
    while (pair.starts_with(' ')) pair.remove_prefix(1);
    if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=') {
      return pair.substr(name.size() + 1);
    }
    if (end == std::string_view::npos) break;
    header.remove_prefix(end + 1);
  }
  return {};
}

bool isBridgeCall(const httplib::Request& req) { return req.path.starts_with("/bridge/"); }

}  // namespace

DevServer::DevServer(const CommandTable& commands, UiDispatcher& ui, AssetStore store, TemporaryDocuments& documents,
                     std::string bridgeToken)
    : commands_(commands),
      ui_(ui),
      store_(store),
      documents_(documents),
      bridgeToken_(std::move(bridgeToken)),
      server_(nullptr, kMaxBridgeTextBytes) {
  routeRequests();
}

DevServer::~DevServer() { stop(); }

// Before the body is read: a request of another site or host, or a bridge call without
// the token, is worth not a byte more.
std::optional<Refusal> DevServer::refusal(const httplib::Request& req) const {
  const std::string host = req.get_header_value("Host");
  const std::string origin = req.get_header_value("Origin");
  const bool hasOrigin = req.has_header("Origin");
  if (!isOwnLoopbackRequest(host, hasOrigin ? std::optional<std::string_view>(origin) : std::nullopt, server_.port())) {
    return Refusal{403, "only this server's own pages may call it"};
  }
  if (isBridgeCall(req) && !carriesBridgeToken(req)) return Refusal{403, "the bridge call carries no valid token"};
  return std::nullopt;
}

bool DevServer::carriesBridgeToken(const httplib::Request& req) const {
  return bridgeToken_.empty() || sameToken(cookieValue(req.get_header_value("Cookie"), kBridgeCookie), bridgeToken_);
}

bool DevServer::bind(int port) { return server_.bind(port); }

void DevServer::serve() { server_.serve(); }

void DevServer::stop() { server_.stop(); }

void DevServer::routeRequests() {
  server_.guard([this](const httplib::Request& req) { return refusal(req); },
                [](httplib::Response& res, const Refusal& refusal) {
                  // A body out of bounds is a bridge call's arguments out of bounds.
                  sendError(res, refusal.status, refusal.status == 403 ? "forbidden" : error_code::kBadArguments,
                            refusal.message);
                });

  server_.routes().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    if (!bridgeToken_.empty() && req.has_param("launch") && sameToken(req.get_param_value("launch"), bridgeToken_)) {
      res.set_header("Set-Cookie",
                     std::string(kBridgeCookie) + "=" + bridgeToken_ + "; Path=/; HttpOnly; SameSite=Strict");
      res.set_redirect("/", 303);
      return;
    }
    auto answer = answerInterfaceRequest(rawPath(req.target), store_, documents_);
    res.status = answer.status;
    for (const auto& [name, value] : answer.headers) res.set_header(name, value);
    sendUncompressed(res, std::move(answer.bytes), answer.contentType);
  });

  server_.routes().Post(R"(/bridge/([A-Za-z0-9_.\-]+))", [this](const httplib::Request& req, httplib::Response& res) {
    std::promise<CommandResult> settled;
    auto result = settled.get_future();
    ui_.post([this, name = req.matches[1].str(), body = req.body, &settled] {
      commands_.invokeText(name, body, Reply([&settled](CommandResult r) { settled.set_value(std::move(r)); }));
    });
    const CommandResult outcome = result.get();
    if (outcome) {
      res.set_content(dumpJson(*outcome), kJsonType);
    } else {
      sendError(res, statusFor(outcome.error()), outcome.error().code, outcome.error().message);
    }
  });

  server_.routes().set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Only a response nothing answered, which carries not even a type: a file sent from a
    // provider has no body here, but has its type.
    if (res.body.empty() && !res.has_header("Content-Type")) {
      sendError(res, res.status, "http", "HTTP status " + std::to_string(res.status));
    }
  });
}

}  // namespace qm73
