/*
 * Runs one settings command per call. The first argument picks show, set or clear, and the
 * setting's name then decides where its value lives: the two secrets go through the secret store,
 * other names through the settings functions on the config directory. Those calls hand back either
 * a result or an error text, which is printed to err and turned into exit status 1, while a
 * malformed command prints the usage text and gives 2.
 */
#include "settings_tool.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "issuance/cipher_key.h"
#include "issuance/config_location.h"
#include "issuance/secret_store.h"
#include "issuance/service_settings.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

constexpr const char* kUsage =
    "用法：qm73-dealer-settings show\n"
    "      qm73-dealer-settings set apiUrl|printServiceUrl URL\n"
    "      qm73-dealer-settings set largeOrderAmount 元   （超過此金額的訂單先詢問；0 為不詢問）\n"
    "      qm73-dealer-settings set journalKeepDays 天數   （今日紀錄保留的天數，預設 30）\n"
    "      qm73-dealer-settings set apiCipherKey|access_token   （由標準輸入讀取）\n"
    "      qm73-dealer-settings clear NAME\n";

bool isSecretName(std::string_view name) { return name == kApiCipherKeyName || name == kAccessTokenName; }

// Keeps a secret's text out of freed memory once the tool is done with it.
struct SecretText {
  std::string text;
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

// Takes the secret by reference because an accepted cipher key is rewritten in place; a token is
// checked but left as typed.
std::expected<void, std::string> checkSecret(std::string_view name, SecretText& secret) {
  if (name == kApiCipherKeyName) {
    auto key = parseCipherKey(secret.text);
    if (!key) return std::unexpected(key.error());
    // Only the verdict of the parse is wanted here, so the parsed copy of the key is wiped at
    // once.
    secureWipe(key->data(), key->size());
    // The key is stored in lower case, so digits typed as AB and as ab end up the same.
    std::ranges::transform(secret.text, secret.text.begin(), [](unsigned char c) { return std::tolower(c); });
    return {};
  }
  if (secret.text.empty()) return std::unexpected(std::string("access_token 不可為空白"));
  // It travels in a request header: a control character could forge another header.
  const bool printable = std::ranges::none_of(secret.text, [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  // Bytes from 0x80 up, as in UTF-8 text, pass: the lambda takes them as unsigned char, where
  // signed values would be negative and fall below 0x20.
  if (!printable) return std::unexpected(std::string("access_token 含有控制字元"));
  return {};
}

// Reads one line as the secret and writes it only after the check, so a refused value leaves the
// stored one as it was.
int setSecret(SecretStore& secrets, std::string_view name, std::istream& in, std::ostream& err, bool interactive) {
  if (interactive) err << "請輸入 " << name << "：" << std::flush;
  SecretText secret;
  std::getline(in, secret.text);
  // With echo off the user's own Enter does not show, so the prompt's line is ended here.
  if (interactive) err << "\n";
  // getline drops the \n but keeps the \r of a CRLF line, which would fail the token's control
  // character check.
  if (!secret.text.empty() && secret.text.back() == '\r') secret.text.pop_back();
  if (auto valid = checkSecret(name, secret); !valid) return fail(err, valid.error());
  if (auto stored = secrets.write(name, secret.text); !stored) return fail(err, stored.error());
  err << name << " 已設定（" << secrets.describe() << "）\n";
  return 0;
}

int show(const ConfigLocation& location, SecretStore& secrets, std::ostream& out, std::ostream& err) {
  const auto settings = loadServiceSettings(location.directory);
  if (!settings) return fail(err, settings.error());
  out << "設定目錄：" << location.directory.string() << "\n"
      << kApiUrlName << "：" << settings->apiUrl << "\n"
      << kPrintServiceUrlName << "：" << settings->printServiceUrl << "\n"
      << kLargeOrderAmountName << "：" << settings->largeOrderAmount << "\n"
      << kJournalKeepDaysName << "：" << settings->journalKeepDays << "\n";
  // The value has two layers: the outer one fails when the store cannot be read, the inner one is
  // empty when the secret is not set. Only its presence is printed.
  for (const auto name : {kApiCipherKeyName, kAccessTokenName}) {
    const auto value = secrets.read(name);
    if (!value) return fail(err, value.error());
    out << name << "：" << (*value ? "已設定" : "未設定") << "\n";
  }
  out << "密鑰存放：" << secrets.describe() << "\n";
  return 0;
}

int set(const ConfigLocation& location, SecretStore& secrets, std::span<const std::string_view> rest, std::istream& in,
        std::ostream& err, bool interactive) {
  if (rest.empty()) return usage(err);
  const std::string_view name = rest[0];
  if (isSecretName(name)) {
    // A value among the arguments would stay in the shell's history and show in process lists, so
    // it is refused even though it was given.
    if (rest.size() != 1) return fail(err, std::string(name) + " 只能由標準輸入讀取，不可寫在命令列上");
    return setSecret(secrets, name, in, err, interactive);
  }
  if (rest.size() != 2) return usage(err);
  // A name that is no number setting, an unknown one included, goes to saveAddressSetting.
  const auto saved = isNumberSetting(name) ? saveNumberSetting(location.directory, name, rest[1])
                                           : saveAddressSetting(location.directory, name, rest[1]);
  if (!saved) return fail(err, saved.error());
  return 0;
}

int clear(const ConfigLocation& location, SecretStore& secrets, std::span<const std::string_view> rest,
          std::ostream& err) {
  if (rest.size() != 1) return usage(err);
  const auto cleared = isSecretName(rest[0]) ? secrets.clear(rest[0]) : clearSetting(location.directory, rest[0]);
  if (!cleared) return fail(err, cleared.error());
  return 0;
}

}  // namespace

int runSettingsTool(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
                    bool interactive) {
  if (arguments.empty()) return usage(err);
  const auto location = userConfigLocation();
  if (!location) return fail(err, location.error());
  const auto secrets = openSecretStore(*location);
  const std::string_view command = arguments[0];
  const auto rest = arguments.subspan(1);
  // show with extra arguments matches none of the three commands and ends at the usage text.
  if (command == "show" && rest.empty()) return show(*location, *secrets, out, err);
  if (command == "set") return set(*location, *secrets, rest, in, err, interactive);
  if (command == "clear") return clear(*location, *secrets, rest, err);
  return usage(err);
}

}  // namespace qm73
