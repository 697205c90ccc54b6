/*
 * Turns the name of a setting or secret into the label and hint the operator reads, both taken
 * through one lookup in a constant table.
 */
#include "issuance/setting_labels.h"

#include <algorithm>

#include "issuance/secret_store.h"
#include "issuance/service_settings.h"

namespace qm73 {
namespace {

struct SettingWords {
  std::string_view name;
  std::string_view label;
  std::string_view hint;
};

constexpr SettingWords kSettingWords[] = {
    {kApiUrlName, "發行服務網址", "發行服務的網址，須為 HTTPS（本機測試可用 HTTP），結尾不加「/」"},
    {kPrintServiceUrlName, "列印服務網址", "列印服務的網址，須為 HTTPS（本機測試可用 HTTP）"},
    {kLargeOrderAmountName, "大額訂單金額", "超過此金額（元）的訂單先詢問再送出；0 為不詢問"},
    {kJournalKeepDaysName, "紀錄保留天數", "今日紀錄保留的天數，1 到 3650 天；較舊的訂單在程式啟動時移除"},
    {kApiCipherKeyName, "加密金鑰", "與發行服務約定的 32 個十六進位數字"},
    {kAccessTokenName, "存取憑證", "發行服務發給本櫃台的憑證"},
};

const SettingWords* wordsOf(std::string_view name) {
  // The match is exact and case-sensitive; a name spelled otherwise ends as nullptr, which each
  // caller answers in its own way.
  const auto found = std::ranges::find(kSettingWords, name, &SettingWords::name);
  return found == std::ranges::end(kSettingWords) ? nullptr : &*found;
}

}  // namespace

std::string_view settingLabel(std::string_view name) {
  const auto* words = wordsOf(name);
  // An unknown name comes back as the caller's own view, so that result is valid only as long as
  // the text passed in.
  return words ? words->label : name;
}

std::string_view settingHint(std::string_view name) {
  const auto* words = wordsOf(name);
  return words ? words->hint : std::string_view();
}

}  // namespace qm73
