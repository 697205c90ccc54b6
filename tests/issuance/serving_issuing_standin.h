#pragma once
// The stand-in issuing service serving on loopback for the length of one test, with the
// counter's key and credential in a temporary configuration, and clients that reach it.

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "issuance/api_client.h"
#include "issuance/file_secret_store.h"
#include "issuance/service_settings.h"
#include "issuing_standin.h"
#include "temp_directory.h"

namespace qm73::testing {

inline constexpr const char* kStandinKeyHex = "8f2a6c1e0b9d47f3a5c8e1d2b4f60718";
inline constexpr const char* kStandinToken = "counter-7-token";

class ServingIssuingStandin {
 public:
  ServingIssuingStandin() = default;
  ~ServingIssuingStandin() {
    if (!serving_.joinable()) return;
    standin_.stop();
    serving_.join();
  }
  ServingIssuingStandin(const ServingIssuingStandin&) = delete;
  ServingIssuingStandin& operator=(const ServingIssuingStandin&) = delete;

  // Stores the key and the credential and starts serving; false when a step fails.
  bool start() {
    if (!secrets_->write(kApiCipherKeyName, kStandinKeyHex) || !secrets_->write(kAccessTokenName, kStandinToken) ||
        !standin_.bind(0))
      return false;
    serving_ = std::thread([this] { standin_.serve(); });
    return true;
  }

  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(standin_.port()) + standin::kBasePath; }
  std::shared_ptr<ApiClient> client(HttpLimits limits = {}) const {
    return std::make_shared<ApiClient>(baseUrl(), secrets_, limits);
  }

  standin::IssuingStandin& standin() { return standin_; }
  const standin::IssuingStandin& standin() const { return standin_; }
  FileSecretStore& secrets() { return *secrets_; }
  const std::filesystem::path& configDirectory() const { return config_.path(); }

 private:
  TempDirectory config_;
  std::shared_ptr<FileSecretStore> secrets_ = std::make_shared<FileSecretStore>(config_.path());
  standin::IssuingStandin standin_{{*parseCipherKey(kStandinKeyHex), kStandinToken}};
  std::thread serving_;
};

}  // namespace qm73::testing
