#pragma once
// How the operator's texts name each setting and secret, and what 設定 says of each; the
// settings tool's messages use the same words.

#include <string_view>

namespace qm73 {

// "發行服務網址" for apiUrl; an unknown name as it is.
std::string_view settingLabel(std::string_view name);

// What the setting is for and what it takes, in a line under its field.
std::string_view settingHint(std::string_view name);

}  // namespace qm73
