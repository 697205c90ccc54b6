#pragma once
// The counter's settings: the two service addresses, the amount above which an order asks
// before it is sent and how many days the order journal keeps; the build's defaults,
// overridden by the counter's configuration file (settings.json in the config directory)
// where it names them.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm73 {

inline constexpr std::string_view kApiUrlName = "apiUrl";
inline constexpr std::string_view kPrintServiceUrlName = "printServiceUrl";
inline constexpr std::string_view kLargeOrderAmountName = "largeOrderAmount";
inline constexpr std::string_view kJournalKeepDaysName = "journalKeepDays";

// An order above this many 元 asks first unless the counter sets another amount.
inline constexpr std::uint64_t kDefaultLargeOrderAmount = 20000;
// The largest amount a counter may set: more than any order costs.
inline constexpr std::uint64_t kMostLargeOrderAmount = 100'000'000;
// Orders older than this many days leave the journal at start-up, unless the counter sets
// another count; at least one day (today's orders always stay), at most ten years.
inline constexpr std::uint64_t kDefaultJournalKeepDays = 30;
inline constexpr std::uint64_t kFewestJournalKeepDays = 1;
inline constexpr std::uint64_t kMostJournalKeepDays = 3650;

struct ServiceSettings {
  std::string apiUrl;                                         // issuing service base address, no trailing "/"
  std::string printServiceUrl;                                // print service form handler
  std::uint64_t largeOrderAmount = kDefaultLargeOrderAmount;  // 元; 0: no order asks
  std::uint64_t journalKeepDays = kDefaultJournalKeepDays;
};

// The addresses the program was built with (CMake cache variables apiUrl and
// printServiceUrl). An empty one is not set: the counter's settings must give it.
ServiceSettings buildDefaultSettings();

// The settings file of a config directory.
std::filesystem::path serviceSettingsFile(const std::filesystem::path& configDirectory);

// Build defaults with the file's overrides; every address that is set is checked, so a
// bad one fails here, naming the setting, rather than at the first request. The file may
// be UTF-8 (with or without a byte-order mark) or UTF-16 with one. A file that is no JSON
// reads as damaged; the parser's words go to the diagnostic log.
std::expected<ServiceSettings, std::string> loadServiceSettings(const std::filesystem::path& configDirectory);

// The large-order amount of the counter's settings as they are now; the default where
// they cannot be read, so that a damaged file never lets a large order go unasked.
std::uint64_t configuredLargeOrderAmount();

// The journal's keeping days of the counter's settings; the default where they cannot be
// read, so that a damaged file never empties the journal.
std::uint64_t configuredJournalKeepDays();

// Whether the name is an address setting: apiUrl or printServiceUrl.
bool isAddressSetting(std::string_view name);
// Whether the name is a whole-number setting: largeOrderAmount or journalKeepDays.
bool isNumberSetting(std::string_view name);

// Checks an address for the named setting (apiUrl or printServiceUrl).
std::expected<void, std::string> checkAddressSetting(std::string_view name, std::string_view url);

// Saves one setting as typed, keeping the file's other members: an address as
// checkAddressSetting allows, or a whole number in digits only, within the setting's range
// (largeOrderAmount whole 元 from 0 to kMostLargeOrderAmount, journalKeepDays from
// kFewestJournalKeepDays to kMostJournalKeepDays).
std::expected<void, std::string> saveSetting(const std::filesystem::path& configDirectory, std::string_view name,
                                             std::string_view typed);
// Removes one override (an address or a number), keeping the file's other members: the
// setting is back to the build's default.
std::expected<void, std::string> clearSetting(const std::filesystem::path& configDirectory, std::string_view name);

// Starts the settings again from the build's defaults: the file is moved aside
// (setDamagedFileAside). Answers where it went, or none when there was no file.
std::expected<std::optional<std::filesystem::path>, std::string> setSettingsFileAside(
    const std::filesystem::path& configDirectory);

}  // namespace qm73
