/*
 * Runs one command of the settings program and turns its outcome into an exit status.
 * runSettingsTool finds the config directory, opens the secret store and hands both to the
 * command's function, with the remaining arguments as rest. The name then decides the path: secret
 * names go to the store, other names to the settings file. A failed step carries its own message,
 * which fail prints before returning 1; usage returns 2. Only show writes to out, so a redirected
 * listing holds no prompts or confirmations.
 */
#include "settings_tool.h"

#include <string>

#include "issuance/config_location.h"
#include "issuance/secret_store.h"
#include "issuance/secret_values.h"
#include "issuance/service_settings.h"
#include "issuance/setting_labels.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

constexpr const char* kUsage =
    "用法：qm73-dealer-settings show\n"
    "      qm73-dealer-settings set apiUrl|printServiceUrl URL\n"
    "      qm73-dealer-settings set largeOrderAmount 元   （超過此金額的訂單先詢問；0 為不詢問）\n"
    "      qm73-dealer-settings set journalKeepDays 天數   （今日紀錄保留的天數，預設 30）\n"
    "      qm73-dealer-settings set apiCipherKey|access_token   （由標準輸入讀取）\n"
    "      qm73-dealer-settings clear NAME\n"
    "      qm73-dealer-settings reset settings|secrets   （損壞的檔案移到一旁，從預設值重新開始）\n";

// How the tool offers the way out of a file that cannot be used.
constexpr const char* kResetSettings = "（以 qm73-dealer-settings reset settings 從預設值重新開始）";
// Follows the store's own message when a secret cannot be read or written; clear and reset print
// their errors without it.
constexpr const char* kResetSecrets = "（以 qm73-dealer-settings reset secrets 重新開始）";

// Keeps a secret's text out of freed memory once the tool is done with it.
struct SecretText {
  std::string text;
  // Runs on every return from setSecret, the failing ones too, and before the string gives up its
  // buffer.
  ~SecretText() { secureWipe(text.data(), text.size()); }
};

int fail(std::ostream& err, const std::string& message) {
  err << message << "\n";
  return 1;
}

int usage(std::ostream& err) {
  err << kUsage;
  return 2;
}

std::string named(std::string_view name) { return std::string(name) + "（" + std::string(settingLabel(name)) + "）"; }

// Takes one line as the secret, so a piped file counts only up to its first line end. The value is
// checked before the write, so a refused one never reaches the store.
int setSecret(SecretStore& secrets, std::string_view name, std::istream& in, std::ostream& err, bool interactive) {
  if (interactive) err << "請輸入 " << named(name) << "：" << std::flush;
  SecretText secret;
  // With no input at all the text stays empty and meets the same check as a typed one.
  std::getline(in, secret.text);
  // With echo off the typed Enter does not show either, so this ends the prompt's line.
  if (interactive) err << "\n";
  if (auto valid = normaliseSecret(name, secret.text); !valid) return fail(err, valid.error());
  if (auto stored = secrets.write(name, secret.text); !stored) return fail(err, stored.error() + kResetSecrets);
  err << named(name) << " 已設定（" << secrets.describe() << "）\n";
  return 0;
}

// The settings load before anything is printed, but a secret that cannot be read fails only after
// the addresses have gone to out.
int show(const ConfigLocation& location, SecretStore& secrets, std::ostream& out, std::ostream& err) {
  const auto settings = loadServiceSettings(location.directory);
  if (!settings) return fail(err, settings.error() + kResetSettings);
  out << "設定目錄：" << utf8Path(location.directory) << "\n"
      << named(kApiUrlName) << "：" << settings->apiUrl << "\n"
      << named(kPrintServiceUrlName) << "：" << settings->printServiceUrl << "\n"
      << named(kLargeOrderAmountName) << "：" << settings->largeOrderAmount << "\n"
      << named(kJournalKeepDaysName) << "：" << settings->journalKeepDays << "\n";
  for (const auto name : {kApiCipherKeyName, kAccessTokenName}) {
    // Two levels: the outer result says whether the read worked, the inner one whether a secret is
    // set.
    const auto value = secrets.read(name);
    if (!value) return fail(err, value.error() + kResetSecrets);
    out << named(name) << "：" << (*value ? "已設定" : "未設定") << "\n";
  }
  out << "密鑰存放：" << secrets.describe() << "\n";
  return 0;
}

int set(const ConfigLocation& location, SecretStore& secrets, std::span<const std::string_view> rest, std::istream& in,
        std::ostream& err, bool interactive) {
  if (rest.empty()) return usage(err);
  const std::string_view name = rest[0];
  // Tested before the count, so a secret given on the command line, where shell history and
  // process lists can show it, gets the explanation and status 1 instead of the usage text.
  if (isSecretName(name)) {
    if (rest.size() != 1) return fail(err, std::string(name) + " 只能由標準輸入讀取，不可寫在命令列上");
    return setSecret(secrets, name, in, err, interactive);
  }
  if (rest.size() != 2) return usage(err);
  if (auto saved = saveSetting(location.directory, name, rest[1]); !saved) return fail(err, saved.error());
  return 0;
}

int clear(const ConfigLocation& location, SecretStore& secrets, std::span<const std::string_view> rest,
          std::ostream& err) {
  if (rest.size() != 1) return usage(err);
  const auto cleared = isSecretName(rest[0]) ? secrets.clear(rest[0]) : clearSetting(location.directory, rest[0]);
  if (!cleared) return fail(err, cleared.error());
  return 0;
}

int reset(const ConfigLocation& location, SecretStore& secrets, std::span<const std::string_view> rest,
          std::ostream& err) {
  if (rest.size() != 1 || (rest[0] != "settings" && rest[0] != "secrets")) return usage(err);
  // The check above left just two words, so anything but settings means secrets here.
  const bool settings = rest[0] == "settings";
  const auto aside = settings ? setSettingsFileAside(location.directory) : secrets.startAgain();
  if (!aside) return fail(err, aside.error());
  // Success can come without a path; then only the restart is reported.
  if (*aside) err << "原來的檔案已移到 " << utf8Path(**aside) << "\n";
  err << (settings ? "設定已從預設值重新開始\n" : "密鑰已清除，請重新設定 apiCipherKey 與 access_token\n");
  return 0;
}

}  // namespace

int runSettingsTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    bool interactive) {
  // Must come first: arguments[0] and subspan(1) need at least one element.
  if (arguments.empty()) return usage(err);
  const auto location = userConfigLocation();
  if (!location) return fail(err, location.error());
  const auto secrets = openSecretStore(*location);
  const std::string_view command = arguments[0];
  const auto rest = arguments.subspan(1);
  // An extra word after show falls through to usage and status 2; the other commands check rest
  // themselves.
  if (command == "show" && rest.empty()) return show(*location, *secrets, out, err);
  if (command == "set") return set(*location, *secrets, rest, in, err, interactive);
  if (command == "clear") return clear(*location, *secrets, rest, err);
  if (command == "reset") return reset(*location, *secrets, rest, err);
  return usage(err);
}

}  // namespace qm73
