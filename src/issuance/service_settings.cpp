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

std::string amountRange() { return "0到" + std::to_string(kMostLargeOrderAmount) + "之間的整數"; }

std::expected<std::uint64_t, std::string> amountFrom(const Json& settings) {
  const auto member = settings.find(std::string(kLargeOrderAmountName));
  if (member == settings.end()) return kDefaultLargeOrderAmount;
  if (!member->is_number_unsigned() || member->get<std::uint64_t>() > kMostLargeOrderAmount) {
    return std::unexpected("設定 " + quoted(kLargeOrderAmountName) + " 必須是" + amountRange());
  }
  return member->get<std::uint64_t>();
}

// Whole 元 as typed: digits only, within range.
std::expected<std::uint64_t, std::string> parseAmount(std::string_view typed) {
  const auto wrong = std::unexpected("設定 " + quoted(kLargeOrderAmountName) + " 必須是" + amountRange());
  if (typed.empty() || typed.size() > 9) return wrong;
  std::uint64_t amount = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') return wrong;
    amount = amount * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (amount > kMostLargeOrderAmount) return wrong;
  return amount;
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
  const auto amount = amountFrom(*settings);
  if (!amount) return std::unexpected(amount.error());
  return ServiceSettings{std::move(*apiUrl), std::move(*printServiceUrl), *amount};
}

std::uint64_t configuredLargeOrderAmount() {
  const auto location = userConfigLocation();
  if (!location) return kDefaultLargeOrderAmount;
  const auto settings = loadServiceSettings(location->directory);
  return settings ? settings->largeOrderAmount : kDefaultLargeOrderAmount;
}

std::expected<void, std::string> saveAddressSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                                    std::string_view url) {
  if (auto valid = checkAddressSetting(name, url); !valid) return valid;
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(name)] = std::string(url);
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<void, std::string> saveLargeOrderAmount(const std::filesystem::path& configDirectory,
                                                      std::string_view typed) {
  const auto amount = parseAmount(typed);
  if (!amount) return std::unexpected(amount.error());
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(kLargeOrderAmountName)] = *amount;
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<void, std::string> clearSetting(const std::filesystem::path& configDirectory, std::string_view name) {
  if (name != kLargeOrderAmountName) {
    if (auto known = requireAddressName(name); !known) return known;
  }
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  if (settings->erase(std::string(name)) == 0) return {};
  return writeSettingsFile(configDirectory, *settings);
}

}  // namespace qm73
