/*
 * Collects what a counter's configuration lacks into a CounterSetup and words it as one line.
 * readCounterSetup looks at the settings first and then at the secrets, going on to the secrets
 * even when the settings cannot be used. setupLine then picks what to say from the filled record,
 * and configuredSetupLine joins the two for the current configuration.
 */
#include "issuance/counter_setup.h"

#include "issuance/secret_values.h"
#include "issuance/service_settings.h"
#include "issuance/setting_labels.h"
#include "platform/secure_bytes.h"

namespace qm73 {
namespace {

// The secret's state: missing, unusable, or fine; the first failure to read it otherwise.
std::optional<std::string> checkSecret(const SecretStore& secrets, std::string_view name, CounterSetup& setup) {
  auto value = secrets.read(name);
  if (!value) return value.error();
  // A successful read without a value means the secret was never set, which is a finding and not a
  // failure.
  if (!*value) {
    setup.missing.push_back(name);
    return std::nullopt;
  }
  // Only whether the value passes matters here; the normalised form is not kept.
  if (!normaliseSecret(name, **value)) setup.unusable.push_back(name);
  secureWipe((*value)->data(), (*value)->size());
  return std::nullopt;
}

std::string labels(const std::vector<std::string_view>& names) {
  std::string text;
  for (const auto name : names) text += (text.empty() ? "" : "、") + std::string(settingLabel(name));
  return text;
}

}  // namespace

CounterSetup readCounterSetup(const std::filesystem::path& configDirectory, const SecretStore& secrets) {
  CounterSetup setup;
  const auto settings = loadServiceSettings(configDirectory);
  if (!settings) {
    setup.settingsProblem = settings.error();
  } else {
    if (settings->apiUrl.empty()) setup.missing.push_back(kApiUrlName);
    if (settings->printServiceUrl.empty()) setup.missing.push_back(kPrintServiceUrlName);
  }
  for (const auto name : {kApiCipherKeyName, kAccessTokenName}) {
    if (auto failed = checkSecret(secrets, name, setup)) {
      setup.secretsProblem = std::move(failed);
      // After a failed read the remaining secret is not tried, so it appears in neither list.
      break;
    }
  }
  return setup;
}

std::optional<std::string> setupLine(const CounterSetup& setup) {
  if (setup.settingsProblem) return *setup.settingsProblem + "，出票前請到「設定」從預設值重新開始";
  if (setup.secretsProblem) return *setup.secretsProblem + "，出票前請到「設定」重新開始，再輸入加密金鑰與存取憑證";
  std::string wrong;
  if (!setup.missing.empty()) wrong = "尚未設定" + labels(setup.missing);
  // Both kinds can share the line: with one name missing and another refused it reads 尚未設定, the
  // first label, ；, the second label, 無效.
  if (!setup.unusable.empty()) wrong += (wrong.empty() ? "" : "；") + labels(setup.unusable) + "無效";
  if (wrong.empty()) return std::nullopt;
  return wrong + "，出票前請到「設定」輸入";
}

std::optional<std::string> configuredSetupLine() {
  const auto location = userConfigLocation();
  // Without a location there is nothing to read, so the reason itself becomes the line.
  if (!location) return location.error();
  return setupLine(readCounterSetup(location->directory, *openSecretStore(*location)));
}

}  // namespace qm73
