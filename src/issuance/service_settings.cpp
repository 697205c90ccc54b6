/*
 * Loads, checks and saves the counter's settings, kept as one JSON object. loadServiceSettings
 * reads the object and takes each setting from it or falls back to the built-in value. Saving goes
 * the other way: the typed text is checked, then saveMember reads the object, sets one member and
 * writes the object back whole. Both directions share checkAddressSetting and the ranges in
 * kNumberSettings, so a value that saveSetting accepts also loads. Nothing is cached here, so each
 * load sees the file as it then stands.
 */
#include "issuance/service_settings.h"

#include <algorithm>

#include "bridge/json.h"
#include "issuance/atomic_file.h"
#include "issuance/build_settings.h"
#include "issuance/config_location.h"
#include "issuance/damaged_file.h"
#include "issuance/json_file_text.h"
#include "issuance/service_address.h"
#include "issuance/setting_labels.h"
#include "platform/diagnostic_log.h"

namespace qm73 {
namespace {

constexpr const char* kDamaged = "設定檔已損壞";
constexpr const char* kInFile = "設定檔中的";

std::string label(std::string_view name) { return std::string(settingLabel(name)); }

// A missing file counts as an empty object, so a counter that has set nothing runs on the
// defaults. For text that does not parse, the caller gets the short message and the parser's
// detail goes to the log.
std::expected<Json, std::string> readSettingsFile(const std::filesystem::path& configDirectory) {
  const auto path = serviceSettingsFile(configDirectory);
  auto content = readWholeFile(path);
  if (!content) return std::unexpected(content.error());
  if (!*content) return Json::object();
  auto settings = parseJsonFileText(**content);
  if (!settings) {
    logDiagnostic(utf8Path(path) + ": " + settings.error());
    return std::unexpected(std::string(kDamaged));
  }
  // Valid JSON such as [] or 5 is refused too, because the callers look members up by name.
  if (!settings->is_object()) {
    logDiagnostic(utf8Path(path) + ": not a JSON object");
    return std::unexpected(std::string(kDamaged));
  }
  return settings;
}

std::expected<void, std::string> writeSettingsFile(const std::filesystem::path& configDirectory, const Json& settings) {
  if (auto made = ensureConfigDirectory(configDirectory); !made) return made;
  return writeFileAtomically(serviceSettingsFile(configDirectory), settings.dump(2) + "\n", FileReaders::Everyone);
}

// A setting that holds a whole number within a range.
struct NumberSetting {
  std::string_view name;
  std::uint64_t fewest;
  std::uint64_t most;
  std::uint64_t byDefault;
};

// A new row makes saveSetting and clearSetting accept its name, but loadServiceSettings picks its
// rows by name, so it needs a read of its own and a ServiceSettings field.
constexpr NumberSetting kNumberSettings[] = {
    {kLargeOrderAmountName, 0, kMostLargeOrderAmount, kDefaultLargeOrderAmount},
    {kJournalKeepDaysName, kFewestJournalKeepDays, kMostJournalKeepDays, kDefaultJournalKeepDays},
};

const NumberSetting* findNumberSetting(std::string_view name) {
  const auto found = std::ranges::find(kNumberSettings, name, &NumberSetting::name);
  return found == std::ranges::end(kNumberSettings) ? nullptr : &*found;
}

std::string outOfRange(const NumberSetting& setting) {
  return label(setting.name) + "必須是" + std::to_string(setting.fewest) + "到" + std::to_string(setting.most) +
         "之間的整數";
}

// An absent member gives the default, while a present one must be a non-negative JSON integer in
// range: -5, 2.5 and a quoted "30" are refused, not replaced by the default.
std::expected<std::uint64_t, std::string> numberFrom(const Json& settings, const NumberSetting& setting) {
  const auto member = settings.find(std::string(setting.name));
  if (member == settings.end()) return setting.byDefault;
  const auto wrong = std::unexpected(kInFile + outOfRange(setting));
  if (!member->is_number_unsigned()) return wrong;
  const auto number = member->get<std::uint64_t>();
  if (number < setting.fewest || number > setting.most) return wrong;
  return number;
}

// A whole number as typed: digits only, within range.
std::expected<std::uint64_t, std::string> parseNumber(std::string_view typed, const NumberSetting& setting) {
  const auto wrong = std::unexpected(outOfRange(setting));
  // Nine digits are enough for the largest limit, 100000000, and keep the sum far below overflow.
  // Leading zeros count, so 0000000030 is refused for its ten characters.
  if (typed.empty() || typed.size() > 9) return wrong;
  std::uint64_t number = 0;
  for (const char digit : typed) {
    if (digit < '0' || digit > '9') return wrong;
    number = number * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (number < setting.fewest || number > setting.most) return wrong;
  return number;
}

// The address the file sets, else the build's; one that is set is checked.
std::expected<std::string, std::string> addressFrom(const Json& settings, std::string_view name,
                                                    std::string buildDefault) {
  const auto member = settings.find(std::string(name));
  if (member != settings.end() && !member->is_string()) return std::unexpected(kInFile + label(name) + "必須是文字");
  auto address = member == settings.end() ? std::move(buildDefault) : member->get<std::string>();
  // An empty address means not set and skips the check. An empty string in the file still replaces
  // the build's address, since only an absent member falls back.
  if (address.empty()) return address;
  if (auto valid = checkAddressSetting(name, address); !valid) return std::unexpected(kInFile + valid.error());
  return address;
}

std::expected<void, std::string> saveMember(const std::filesystem::path& configDirectory, std::string_view name,
                                            Json value) {
  // A file that cannot be read or parsed ends the save here, so it is not overwritten with a
  // single member.
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  (*settings)[std::string(name)] = std::move(value);
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<void, std::string> noSuchSetting(std::string_view name) {
  return std::unexpected("沒有這個設定：" + std::string(name));
}

}  // namespace

// Only the two addresses are given; the numbers keep the defaults of their member initialisers.
ServiceSettings buildDefaultSettings() { return {build_settings::kApiUrl, build_settings::kPrintServiceUrl}; }

std::filesystem::path serviceSettingsFile(const std::filesystem::path& configDirectory) {
  return configDirectory / "settings.json";
}

bool isAddressSetting(std::string_view name) { return name == kApiUrlName || name == kPrintServiceUrlName; }

bool isNumberSetting(std::string_view name) { return findNumberSetting(name) != nullptr; }

std::expected<void, std::string> checkAddressSetting(std::string_view name, std::string_view url) {
  if (!isAddressSetting(name)) return noSuchSetting(name);
  if (auto allowed = checkServiceAddress(url); !allowed)
    return std::unexpected(label(name) + "無效：" + allowed.error());
  // A request path such as /v2/genqrcode is added to this address and brings its own slash, so a
  // trailing one would double it. The print address may end in a slash.
  if (name == kApiUrlName && url.ends_with('/')) return std::unexpected(label(name) + "無效：結尾不可有「/」");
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
  // The lookup cannot yield null here, as both number names have a row in kNumberSettings.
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
  // The settings load as a whole or not at all, so a refused address also brings the default
  // number, even where the file holds a good one.
  const ServiceSettings defaults;
  const auto location = userConfigLocation();
  if (!location) return defaults.*member;
  const auto settings = loadServiceSettings(location->directory);
  return settings ? (*settings).*member : defaults.*member;
}

}  // namespace

std::uint64_t configuredLargeOrderAmount() { return configuredSetting(&ServiceSettings::largeOrderAmount); }

std::uint64_t configuredJournalKeepDays() { return configuredSetting(&ServiceSettings::journalKeepDays); }

std::expected<void, std::string> saveSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                             std::string_view typed) {
  if (const auto* setting = findNumberSetting(name)) {
    // The number is saved as a JSON number and not as the typed text, because numberFrom refuses a
    // string.
    const auto number = parseNumber(typed, *setting);
    if (!number) return std::unexpected(number.error());
    return saveMember(configDirectory, name, *number);
  }
  // An unknown name is refused here as well. So is an empty address: going back to the build's
  // address takes clearSetting.
  if (auto valid = checkAddressSetting(name, typed); !valid) return valid;
  return saveMember(configDirectory, name, std::string(typed));
}

std::expected<void, std::string> clearSetting(const std::filesystem::path& configDirectory, std::string_view name) {
  if (!isNumberSetting(name) && !isAddressSetting(name)) return noSuchSetting(name);
  auto settings = readSettingsFile(configDirectory);
  if (!settings) return std::unexpected(settings.error());
  // Nothing was set, so the call succeeds without writing, and no file is made where there was
  // none.
  if (settings->erase(std::string(name)) == 0) return {};
  return writeSettingsFile(configDirectory, *settings);
}

std::expected<std::optional<std::filesystem::path>, std::string> setSettingsFileAside(
    const std::filesystem::path& configDirectory) {
  return setDamagedFileAside(serviceSettingsFile(configDirectory));
}

}  // namespace qm73
