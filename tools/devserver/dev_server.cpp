#include "dev_server.h"

#include <httplib.h>

#include <algorithm>
#include <future>
#include <memory>

#include "bridge/bounded_json.h"
#include "origin_guard.h"
#include "store/interface_response.h"

namespace qm73 {
namespace {

constexpr const char* kJsonType = "application/json; charset=utf-8";
// Not the interface's title, so that a second start does not take this page for it.
constexpr const char* kUsedLaunchTitle = "啟動網址已用過";
constexpr const char* kUsedLaunchText = "這個啟動網址已經用過了，請重新開啟彩瑤星。";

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

// A page's own id, as www/src/bridge.js makes it: digits and dashes, short.
bool isPageId(std::string_view id) {
  return !id.empty() && id.size() <= 64 &&
         std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

void sendUsedLaunch(httplib::Response& res) {
  res.status = 403;
  res.set_content(std::string("<!DOCTYPE html><html lang=\"zh-Hant\"><meta charset=\"utf-8\"><title>") +
                      kUsedLaunchTitle + "</title><p>" + kUsedLaunchText + "</p></html>",
                  "text/html; charset=utf-8");
}

// The calls only the program's own pages may make: the bridge, and what a page says of
// itself.
bool needsToken(const httplib::Request& req) {
  return req.path.starts_with("/bridge/") || req.path.starts_with("/page/");
}

}  // namespace

DevServer::DevServer(const CommandTable& commands, UiDispatcher& ui, AssetStore store, TemporaryDocuments& documents,
                     std::optional<ProgramAccess> program)
    : commands_(commands),
      ui_(ui),
      store_(store),
      documents_(documents),
      program_(program),
      server_(nullptr, kMaxBridgeTextBytes) {
  routeRequests();
}

DevServer::~DevServer() { stop(); }

// Before the body is read: a request of another site or host, or a bridge or page call
// without the token, is worth not a byte more.
std::optional<Refusal> DevServer::refusal(const httplib::Request& req) const {
  const std::string host = req.get_header_value("Host");
  const std::string origin = req.get_header_value("Origin");
  const bool hasOrigin = req.has_header("Origin");
  if (!isOwnLoopbackRequest(host, hasOrigin ? std::optional<std::string_view>(origin) : std::nullopt, server_.port())) {
    return Refusal{403, "only this server's own pages may call it"};
  }
  if (needsToken(req) && !admitted(req)) return Refusal{403, "the call carries no valid token"};
  return std::nullopt;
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
    if (program_ && req.has_param("launch")) {
      const auto token = program_->access.redeem(req.get_param_value("launch"));
      if (token)
        res.set_redirect("/#bridge-token=" + *token, 303);
      else
        sendUsedLaunch(res);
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

  if (program_) routePagePresence();

  server_.routes().set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Only a response nothing answered, which carries not even a type: a file sent from a
    // provider has no body here, but has its type.
    if (res.body.empty() && !res.has_header("Content-Type")) {
      sendError(res, res.status, "http", "HTTP status " + std::to_string(res.status));
    }
  });
}

bool DevServer::admitted(const httplib::Request& req) const {
  return !program_ || program_->access.admits(req.get_header_value(kBridgeTokenHeader));
}

void DevServer::routePagePresence() {
  server_.routes().Post(R"(/page/(alive|gone))", [this](const httplib::Request& req, httplib::Response& res) {
    std::string page = req.get_header_value(kPageHeader);
    if (!isPageId(page)) {
      sendError(res, 403, "forbidden", "the page call carries no valid page id");
      return;
    }
    ui_.post([presence = &program_->presence, page = std::move(page), alive = req.matches[1] == "alive"] {
      if (alive)
        presence->heard(page, PagePresence::Clock::now());
      else
        presence->left(page, PagePresence::Clock::now());
    });
    res.status = 204;
  });
}

}  // namespace qm73
