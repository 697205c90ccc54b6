#include "issuance/service_settings.h"

#include "bridge/json.h"
#include "issuance/atomic_file.h"
#include "issuance/build_settings.h"
#include "issuance/config_location.h"
#include "issuance/service_address.h"

namespace qm73 {
namespace {

std::string quoted(std::string_view name) { return "「" + std::string(name) + "」"; }

std::expected<Json, std::string> readSettingsFile(const std::filesystem::path& configDirectory) {
  const auto path = serviceSettingsFile(configDirectory);
  auto content = readWholeFile(path);
  if (!content) return std::unexpected(content.error());
  if (!*content) return Json::object();
  try {
    Json settings = Json::parse(**content);
    if (!settings.is_object()) return std::unexpected("設定檔 " + path.string() + " 不是 JSON 物件");
    return settings;
  } catch (const Json::exception& error) {
    return std::unexpected("設定檔 " + path.string() + " 無法解析：" + error.what());
  }
}

std::expected<void, std::string> writeSettingsFile(const std::filesystem::path& configDirectory, const Json& settings) {
  if (auto made = ensureConfigDirectory(configDirectory); !made) return made;
  return writeFileAtomically(serviceSettingsFile(configDirectory), settings.dump(2) + "\n", FileReaders::Everyone);
}

std::expected<void, std::string> requireAddressName(std::string_view name) {
  if (name == kApiUrlName || name == kPrintServiceUrlName) return {};
  return std::unexpected("沒有這個位址設定：" + std::string(name));
}

std::expected<std::string, std::string> addressFrom(const Json& settings, std::string_view name,
                                                    std::string buildDefault) {
  const auto member = settings.find(std::string(name));
  if (member == settings.end()) return buildDefault;
  if (!member->is_string()) return std::unexpected("設定 " + quoted(name) + " 必須是文字");
  return member->get<std::string>();
}

}  // namespace

ServiceSettings buildDefaultSettings() { return {build_settings::kApiUrl, build_settings::kPrintServiceUrl}; }

std::filesystem::path serviceSettingsFile(const std::filesystem::path& configDirectory) {
  return configDirectory / "settings.json";
}

std::expected<void, std::string> checkAddressSetting(std::string_view name, std::string_view url) {
  if (auto known = requireAddressName(name); !known) return known;
  if (auto allowed = checkServiceAddress(url); !allowed) {
    return std::unexpected("設定 " + quoted(name) + " 無效：" + allowed.error());
  }
  if (name == kApiUrlName && url.ends_with('/')) {
    return std::unexpected("設定 " + quoted(name) + " 無效：結尾不可有「/」");
  }
  return {};
}

std::expected<ServiceSettings, std::string> loadServiceSettings(const std::filesystem::path& configDirectory) {
  const auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  auto defaults = buildDefaultSettings();
  auto apiUrl = addressFrom(*settings, kApiUrlName, std::move(defaults.apiUrl));
  if (!apiUrl) return std::unexpected(apiUrl.error());
  auto printServiceUrl = addressFrom(*settings, kPrintServiceUrlName, std::move(defaults.printServiceUrl));
  if (!printServiceUrl) return std::unexpected(printServiceUrl.error());
  if (auto valid = checkAddressSetting(kApiUrlName, *apiUrl); !valid) return std::unexpected(valid.error());
  if (auto valid = checkAddressSetting(kPrintServiceUrlName, *printServiceUrl); !valid) {
    return std::unexpected(valid.error());
  }
  return ServiceSettings{std::move(*apiUrl), std::move(*printServiceUrl)};
}

std::expected<void, std::string> saveAddressSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                                    std::string_view url) {
  if (auto valid = checkAddressSetting(name, url); !valid) return valid;
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(name)] = std::string(url);
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<void, std::string> clearAddressSetting(const std::filesystem::path& configDirectory,
                                                     std::string_view name) {
  if (auto known = requireAddressName(name); !known) return known;
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  if (settings->erase(std::string(name)) == 0) return {};
  return writeSettingsFile(configDirectory, *settings);
}

}  // namespace qm73
