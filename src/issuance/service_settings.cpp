/*
 * Reads, checks and rewrites the counter's JSON settings file. Loading parses the file, lays its
 * members over the build's values and ends at the first error. Saving checks the name and value,
 * then reads the whole file, changes one member and writes everything back, which keeps members
 * this code does not know. One table of ranges serves both loading and saving of the numbers.
 * Nothing is cached, so a change to the file shows at the next call.
 */
#include "issuance/service_settings.h"

#include <algorithm>

#include "bridge/json.h"
#include "issuance/atomic_file.h"
#include "issuance/build_settings.h"
#include "issuance/config_location.h"
#include "issuance/service_address.h"

namespace qm73 {
namespace {

std::string quoted(std::string_view name) { return "「" + std::string(name) + "」"; }

// No content reads as an empty object, which leaves every setting at its default. Saving and
// clearing come through here too, so a file that cannot be parsed is reported and not overwritten.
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
  // The directory has to be there before the file can be written into it.
  if (auto made = ensureConfigDirectory(configDirectory); !made) return made;
  return writeFileAtomically(serviceSettingsFile(configDirectory), settings.dump(2) + "\n", FileReaders::Everyone);
}

std::expected<void, std::string> requireAddressName(std::string_view name) {
  if (name == kApiUrlName || name == kPrintServiceUrlName) return {};
  return std::unexpected("沒有這個位址設定：" + std::string(name));
}

// A setting that holds a whole number within a range.
struct NumberSetting {
  std::string_view name;
  std::uint64_t fewest;
  std::uint64_t most;
  std::uint64_t byDefault;
};

// loadServiceSettings uses the lookup of both names without a null check, so both rows must stay.
constexpr NumberSetting kNumberSettings[] = {
    {kLargeOrderAmountName, 0, kMostLargeOrderAmount, kDefaultLargeOrderAmount},
    {kJournalKeepDaysName, kFewestJournalKeepDays, kMostJournalKeepDays, kDefaultJournalKeepDays},
};

const NumberSetting* findNumberSetting(std::string_view name) {
  const auto found = std::ranges::find(kNumberSettings, name, &NumberSetting::name);
  return found == std::ranges::end(kNumberSettings) ? nullptr : &*found;
}

std::string outOfRange(const NumberSetting& setting) {
  return "設定 " + quoted(setting.name) + " 必須是" + std::to_string(setting.fewest) + "到" +
         std::to_string(setting.most) + "之間的整數";
}

std::expected<std::uint64_t, std::string> numberFrom(const Json& settings, const NumberSetting& setting) {
  const auto member = settings.find(std::string(setting.name));
  if (member == settings.end()) return setting.byDefault;
  // The parser gives the unsigned type to whole numbers without a minus sign, so 20000 passes
  // while -1, 20000.0 and "20000" in quotes are refused.
  if (!member->is_number_unsigned()) return std::unexpected(outOfRange(setting));
  const auto number = member->get<std::uint64_t>();
  if (number < setting.fewest || number > setting.most) return std::unexpected(outOfRange(setting));
  return number;
}

// A whole number as typed: digits only, within range.
std::expected<std::uint64_t, std::string> parseNumber(std::string_view typed, const NumberSetting& setting) {
  const auto wrong = std::unexpected(outOfRange(setting));
  // Nine digits are enough for the largest limit, 100000000, and keep the sum below far from
  // overflowing. Leading zeros count towards the nine.
  if (typed.empty() || typed.size() > 9) return wrong;
  std::uint64_t number = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') return wrong;
    // For "30" the value goes from 3 to 3 * 10 + 0 = 30, which then has to lie within the
    // setting's range.
    number = number * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (number < setting.fewest || number > setting.most) return wrong;
  return number;
}

// A member that is present but not text is an error, not a reason to use the default. Whether the
// address is allowed is left to checkAddressSetting.
std::expected<std::string, std::string> addressFrom(const Json& settings, std::string_view name,
                                                    std::string buildDefault) {
  const auto member = settings.find(std::string(name));
  if (member == settings.end()) return buildDefault;
  if (!member->is_string()) return std::unexpected("設定 " + quoted(name) + " 必須是文字");
  return member->get<std::string>();
}

}  // namespace

// Names only the addresses; the two numbers keep the defaults of the struct itself.
ServiceSettings buildDefaultSettings() { return {build_settings::kApiUrl, build_settings::kPrintServiceUrl}; }

std::filesystem::path serviceSettingsFile(const std::filesystem::path& configDirectory) {
  return configDirectory / "settings.json";
}

std::expected<void, std::string> checkAddressSetting(std::string_view name, std::string_view url) {
  if (auto known = requireAddressName(name); !known) return known;
  if (auto allowed = checkServiceAddress(url); !allowed) {
    return std::unexpected("設定 " + quoted(name) + " 無效：" + allowed.error());
  }
  // Request paths that begin with "/" are appended to this address, so a trailing slash would
  // double: "/" and "/v2/genqrcode" would give "//v2/genqrcode". The print service's address is
  // not held to this.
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
  // The check runs on the merged value, so an address that came from the build must pass it as
  // well as one from the file.
  if (auto valid = checkAddressSetting(kApiUrlName, *apiUrl); !valid) return std::unexpected(valid.error());
  if (auto valid = checkAddressSetting(kPrintServiceUrlName, *printServiceUrl); !valid) {
    return std::unexpected(valid.error());
  }
  const auto amount = numberFrom(*settings, *findNumberSetting(kLargeOrderAmountName));
  if (!amount) return std::unexpected(amount.error());
  const auto keepDays = numberFrom(*settings, *findNumberSetting(kJournalKeepDaysName));
  if (!keepDays) return std::unexpected(keepDays.error());
  return ServiceSettings{std::move(*apiUrl), std::move(*printServiceUrl), *amount, *keepDays};
}

namespace {

// One setting of the counter's settings as they are now; the build's value where they
// cannot be read.
std::uint64_t configuredSetting(std::uint64_t ServiceSettings::*member) {
  // Carries the numbers' defaults without reading a file. Any failure to load falls back to them,
  // even one in another setting: with a largeOrderAmount of 500 beside an address that is refused,
  // the answer is 20000.
  const ServiceSettings defaults;
  const auto location = userConfigLocation();
  if (!location) return defaults.*member;
  const auto settings = loadServiceSettings(location->directory);
  return settings ? (*settings).*member : defaults.*member;
}

}  // namespace

std::uint64_t configuredLargeOrderAmount() { return configuredSetting(&ServiceSettings::largeOrderAmount); }

std::uint64_t configuredJournalKeepDays() { return configuredSetting(&ServiceSettings::journalKeepDays); }

std::expected<void, std::string> saveAddressSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                                    std::string_view url) {
  // Runs before the file is read or written, so a refused address leaves the file as it was.
  if (auto valid = checkAddressSetting(name, url); !valid) return valid;
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(name)] = std::string(url);
  return writeSettingsFile(configDirectory, *settings);
}

bool isNumberSetting(std::string_view name) { return findNumberSetting(name) != nullptr; }

std::expected<void, std::string> saveNumberSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                                   std::string_view typed) {
  const auto* setting = findNumberSetting(name);
  if (!setting) return std::unexpected("沒有這個數字設定：" + std::string(name));
  // The typed text becomes a number before it is stored, because numberFrom refuses a member held
  // as text.
  const auto number = parseNumber(typed, *setting);
  if (!number) return std::unexpected(number.error());
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(name)] = *number;
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<void, std::string> clearSetting(const std::filesystem::path& configDirectory, std::string_view name) {
  // A name that is neither a number setting nor an address is refused, so unknown members of the
  // file cannot be removed here.
  if (!isNumberSetting(name)) {
    if (auto known = requireAddressName(name); !known) return known;
  }
  // The members' values are not checked at this point, so an override that makes loading fail can
  // still be cleared.
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  // The setting was not in the file, so there is nothing to write and no file is created.
  if (settings->erase(std::string(name)) == 0) return {};
  return writeSettingsFile(configDirectory, *settings);
}

}  // namespace qm73
