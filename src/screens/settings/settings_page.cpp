#include "screens/settings/settings_page.h"

#include "issuance/config_location.h"
#include "issuance/secret_values.h"
#include "issuance/setting_labels.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

constexpr std::string_view kSettingNames[] = {kApiUrlName, kPrintServiceUrlName, kLargeOrderAmountName,
                                              kJournalKeepDaysName};
constexpr std::string_view kSecretNames[] = {kApiCipherKeyName, kAccessTokenName};

BridgeError refused(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

bool isSettingName(std::string_view name) { return isAddressSetting(name) || isNumberSetting(name); }

std::string label(std::string_view name) { return std::string(settingLabel(name)); }

// Keeps a typed secret out of freed memory, whatever way its handling ends.
struct WipedText {
  std::string& text;
  ~WipedText() { secureWipe(text.data(), text.size()); }
};

std::string settingValue(const ServiceSettings& settings, std::string_view name) {
  if (name == kApiUrlName) return settings.apiUrl;
  if (name == kPrintServiceUrlName) return settings.printServiceUrl;
  if (name == kLargeOrderAmountName) return std::to_string(settings.largeOrderAmount);
  return std::to_string(settings.journalKeepDays);
}

std::string movedAsideText(const std::optional<std::filesystem::path>& aside, const std::string& then) {
  return (aside ? "原來的檔案已移到 " + utf8Path(*aside) + "。" : std::string()) + then;
}

}  // namespace

std::expected<std::unique_ptr<Screen>, BridgeError> SettingsPage::open() {
  const auto location = userConfigLocation();
  if (!location) return std::unexpected(BridgeError{error_code::kFailed, location.error()});
  return std::make_unique<SettingsPage>(location->directory, openSecretStore(*location));
}

SettingsPage::SettingsPage(std::filesystem::path configDirectory, std::shared_ptr<SecretStore> secrets)
    : configDirectory_(std::move(configDirectory)), secrets_(std::move(secrets)), settings_(ServiceSettings{}) {
  refresh();
}

void SettingsPage::refresh() {
  settings_ = loadServiceSettings(configDirectory_);
  secretsProblem_.reset();
  for (const auto name : kSecretNames) {
    auto value = secrets_->read(name);
    if (!value) {
      secretsProblem_ = value.error();
      return;
    }
    secretIsSet_[std::string(name)] = value->has_value();
    if (*value) secureWipe((*value)->data(), (*value)->size());
  }
}

std::optional<std::string> SettingsPage::errorOf(std::string_view name) const {
  const auto found = errors_.find(name);
  if (found == errors_.end()) return std::nullopt;
  return found->second;
}

Effects SettingsPage::save(std::string_view name, std::string typed) {
  const WipedText wiped{typed};
  if (isSecretName(name)) return saveSecret(name, typed);
  errors_.erase(std::string(name));
  if (auto saved = saveSetting(configDirectory_, name, typed); !saved) {
    errors_[std::string(name)] = saved.error();
    return Effects::array();
  }
  refresh();
  return Effects::array({effect::toast(label(name) + "已儲存")});
}

Effects SettingsPage::saveSecret(std::string_view name, std::string& typed) {
  errors_.erase(std::string(name));
  auto stored = normaliseSecret(name, typed);
  if (stored) stored = secrets_->write(name, typed);
  if (!stored) {
    errors_[std::string(name)] = stored.error();
    return Effects::array();
  }
  refresh();
  return Effects::array({effect::toast(label(name) + "已設定")});
}

Effects SettingsPage::clear(std::string_view name, bool confirmed) {
  errors_.erase(std::string(name));
  if (isSecretName(name) && !confirmed) {
    return Effects::array({effect::confirm(
        {.header = "清除" + label(name), .message = "清除後須重新輸入才能出票", .cancelText = "取消", .okText = "清除"},
        {{"op", "clear"}, {"name", name}, {"confirmed", true}})});
  }
  const auto cleared = isSecretName(name) ? secrets_->clear(name) : clearSetting(configDirectory_, name);
  if (!cleared) {
    errors_[std::string(name)] = cleared.error();
    return Effects::array();
  }
  refresh();
  return Effects::array({effect::toast(label(name) + (isSecretName(name) ? "已清除" : "已恢復預設值"))});
}

Effects SettingsPage::startAgain(std::string_view what) {
  const bool settings = what == "settings";
  const auto aside = settings ? setSettingsFileAside(configDirectory_) : secrets_->startAgain();
  if (!aside) return Effects::array({effect::alert("設定", aside.error(), "確定")});
  errors_.clear();
  refresh();
  const auto then = settings ? "設定已從預設值重新開始。" : "請重新輸入加密金鑰與存取憑證。";
  return Effects::array({effect::alert("設定", movedAsideText(*aside, then), "確定")});
}

Json SettingsPage::problemsView() const {
  Json problems = Json::array();
  if (!settings_) {
    problems.push_back({{"text", settings_.error() + "（" + utf8Path(serviceSettingsFile(configDirectory_)) + "）"},
                        {"hint", "從預設值重新開始後，原來的檔案移到一旁保留，不會刪除"},
                        {"action", {{"label", "從預設值重新開始"}, {"what", "settings"}}}});
  }
  if (secretsProblem_) {
    problems.push_back({{"text", *secretsProblem_ + "（" + secrets_->describe() + "）"},
                        {"hint", "重新開始後須再輸入加密金鑰與存取憑證；原來的檔案移到一旁保留"},
                        {"action", {{"label", "重新開始"}, {"what", "secrets"}}}});
  }
  return problems;
}

Json SettingsPage::settingsView() const {
  Json fields = Json::array();
  if (!settings_) return fields;
  for (const auto name : kSettingNames) {
    const auto error = errorOf(name);
    const bool address = isAddressSetting(name);
    fields.push_back({{"name", name},
                      {"label", label(name)},
                      {"hint", settingHint(name)},
                      {"value", settingValue(*settings_, name)},
                      {"placeholder", address ? "https://" : ""},
                      {"inputMode", address ? "url" : "numeric"},
                      {"error", error ? Json(*error) : Json(nullptr)},
                      {"saveLabel", "儲存"},
                      {"clearLabel", "恢復預設"}});
  }
  return fields;
}

Json SettingsPage::secretsView() const {
  Json fields = Json::array();
  if (secretsProblem_) return fields;
  for (const auto name : kSecretNames) {
    const bool isSet = secretIsSet_.at(std::string(name));
    const auto error = errorOf(name);
    fields.push_back({{"name", name},
                      {"label", label(name)},
                      {"hint", settingHint(name)},
                      {"state", isSet ? "已設定" : "未設定"},
                      {"isSet", isSet},
                      {"placeholder", isSet ? "輸入新的" + label(name) + "以取代" : "輸入" + label(name)},
                      {"error", error ? Json(*error) : Json(nullptr)},
                      {"saveLabel", "儲存"},
                      {"clearLabel", "清除"}});
  }
  return fields;
}

Json SettingsPage::view() const {
  return {{"title", "設定"},
          {"backHref", "/home"},
          {"problems", problemsView()},
          {"settings", settingsView()},
          {"secrets", secretsView()},
          {"secretStore", "密鑰存放：" + secrets_->describe()}};
}

EventResult SettingsPage::handle(const Json& event) {
  const auto op = event.at("op").get<std::string>();
  if (op == "startAgain") {
    const auto what = event.find("what");
    if (what == event.end() || !what->is_string() || (*what != "settings" && *what != "secrets")) {
      return std::unexpected(refused("startAgain names settings or secrets"));
    }
    return startAgain(what->get<std::string>());
  }
  if (op != "save" && op != "clear") return std::unexpected(unknownEvent(event));
  const auto named = event.find("name");
  const auto name = named != event.end() && named->is_string() ? named->get<std::string>() : std::string();
  if (!isSettingName(name) && !isSecretName(name)) return std::unexpected(refused(op + " names a setting or a secret"));
  if (op == "clear") return clear(name, event.value("confirmed", false));
  const auto value = event.find("value");
  if (value == event.end() || !value->is_string()) return std::unexpected(refused("save carries the typed text"));
  return save(name, value->get<std::string>());
}

}  // namespace qm73
