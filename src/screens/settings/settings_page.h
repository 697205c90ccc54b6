#pragma once
// SettingsPage (設定): the counter's configuration, with the rules and the words the
// settings tool uses (issuance/service_settings.h, issuance/secret_values.h). The two
// service addresses, the large-order amount and the journal's keeping days are shown and
// changed; the cipher key and the credential are write-only: shown only as 已設定 or
// 未設定, replaced by typing a new one, or cleared. No secret is ever put into the view,
// an effect, a refusal or the log; a typed one is wiped once it is stored.
//
// A settings file or a secret store that cannot be read is said at the top, with the way
// out, 從預設值重新開始 or 重新開始: the file is moved aside (as the journal does with a
// damaged one) and the counter starts from the defaults, or with no secret set.
//
// Events:
//   {"op": "save", "name": n, "value": text}         a setting or a secret as typed
//   {"op": "clear", "name": n}                       a setting back to the build's default;
//                                                    a secret asks first, and is cleared
//                                                    by the answer, "confirmed": true
//   {"op": "startAgain", "what": "settings" | "secrets"}   the way out, where offered
// A change that the rules refuse is no refusal of the event: its field says why.
//
// View: {title, backHref,
//        problems: [{text, hint, action: {label, what}}],
//        settings: [{name, label, hint, value, placeholder, inputMode, error, saveLabel,
//                    clearLabel}] (none while the settings cannot be used),
//        secrets: [{name, label, hint, state, isSet, placeholder, error, saveLabel,
//                   clearLabel}] (none while they cannot be read),
//        secretStore (where the secrets are kept)}

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "issuance/secret_store.h"
#include "issuance/service_settings.h"
#include "screens/core/screen.h"

namespace qm73 {

class SettingsPage final : public Screen {
 public:
  // Opens on the counter's config directory and its secret store.
  static std::expected<std::unique_ptr<Screen>, BridgeError> open();

  SettingsPage(std::filesystem::path configDirectory, std::shared_ptr<SecretStore> secrets);

  Json view() const override;
  EventResult handle(const Json& event) override;

  // Saves one setting or secret as typed; the secret's text is wiped in any case.
  Effects save(std::string_view name, std::string typed);
  // A setting back to its default; a secret once confirmed, else the question.
  Effects clear(std::string_view name, bool confirmed);
  // Moves the settings file (what is "settings") or the secrets aside.
  Effects startAgain(std::string_view what);

 private:
  // Reads the settings and whether each secret is set, afresh.
  void refresh();
  Effects saveSecret(std::string_view name, std::string& typed);
  Json settingsView() const;
  Json secretsView() const;
  Json problemsView() const;
  std::optional<std::string> errorOf(std::string_view name) const;

  std::filesystem::path configDirectory_;
  std::shared_ptr<SecretStore> secrets_;
  std::expected<ServiceSettings, std::string> settings_;
  std::optional<std::string> secretsProblem_;
  std::map<std::string, bool, std::less<>> secretIsSet_;
  std::map<std::string, std::string, std::less<>> errors_;  // the last refusal of each field
};

}  // namespace qm73
