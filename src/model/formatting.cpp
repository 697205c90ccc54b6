/*
 * Turns numbers and bet lines into display text; formatDraw sends both zones through the same
 * padded join.
 */
#include "model/formatting.h"

#include <array>
#include <string_view>

namespace qm73 {
namespace {

std::string joinPadded(const std::vector<int>& numbers) {
  std::string text;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) text += ", ";
    text += padZero(numbers[i], 2);
  }
  return text;
}

}  // namespace

std::string padZero(long long value, int width) {
  std::string digits = std::to_string(value);
  // A negative width counts as 0; cast directly, it would become a huge size.
  const auto wanted = static_cast<std::size_t>(width > 0 ? width : 0);
  // Leaving here keeps the subtraction below from wrapping. For 7 and width 2, one zero goes in
  // front: "07".
  if (digits.size() >= wanted) return digits;
  return std::string(wanted - digits.size(), '0') + digits;
}

std::string formatDraw(const Draw& draw) {
  std::string text = joinPadded(draw.numbers);
  if (draw.zone2Numbers) text += " 第二區: " + joinPadded(*draw.zone2Numbers);
  return text;
}

std::string chineseNumber(long long n) {
  static constexpr std::array<std::string_view, 11> kNumerals{"零", "一", "二", "三", "四", "五",
                                                              "六", "七", "八", "九", "十"};
  if (n < 0 || n > 10) return {};
  return std::string(kNumerals[static_cast<std::size_t>(n)]);
}

}  // namespace qm73
