/*
 * Turns the typed text of a number prompt into a finite double, or into no value when it spells
 * none.
 */
#include "screens/core/prompt_number.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace qm73 {

std::optional<double> readPromptNumber(const Json& value) {
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return 0.0;
  // For " 12 " first is 1 and the last non-blank is 2, giving a length of 2.
  const std::string_view digits(text.data() + first, text.find_last_not_of(kBlanks) + 1 - first);
  double number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The end check refuses "12a", which parses only up to the "a"; isfinite refuses "inf" and
  // "nan", which from_chars accepts.
  if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace qm73
