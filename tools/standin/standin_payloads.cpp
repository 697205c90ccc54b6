/*
 * Turns a request into a JSON array of texts, one for each group of lines. The fields are checked
 * first, then the comma-separated lines are split and cut into groups, and each group is written
 * out with its place counted from 1. The text builder reads the request without checks of its own,
 * so the field check must come before it.
 */
#include "standin_payloads.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace qm73::standin {
namespace {

// The pieces are views, so the text passed in must outlive them. A trailing comma adds no piece
// but a doubled one does: "a,,b," gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view lottoData) {
  std::vector<std::string_view> lines;
  while (!lottoData.empty()) {
    const auto comma = lottoData.find(',');
    lines.push_back(lottoData.substr(0, comma));
    if (comma == std::string_view::npos) break;
    lottoData.remove_prefix(comma + 1);
  }
  return lines;
}

std::string payloadText(const Json& request, std::size_t group, std::span<const std::string_view> lines) {
  std::string text = "QM73|" + request["game_type"].get<std::string>() + "|" +
                     std::to_string(request["multiperiod"].get<long long>()) + "|" + std::to_string(group + 1) + "|";
  for (const auto& line : lines) {
    // Compares addresses, not text, so a later line equal to the first still gets its comma.
    if (&line != &lines.front()) text += ',';
    text += line;
  }
  return text;
}

}  // namespace

std::expected<Json, std::string> payloadsFor(const Json& request) {
  // A missing key reads as null and so fails its type test.
  const bool wellFormed = request.is_object() && request.value("game_type", Json()).is_string() &&
                          request.value("multiperiod", Json()).is_number_integer() &&
                          request.value("number_per_draw", Json()).is_number_integer() &&
                          request.value("lotto_data", Json()).is_string();
  if (!wellFormed) return std::unexpected(std::string("請求欄位不完整"));
  const long long perGroup = request["number_per_draw"].get<long long>();
  if (perGroup < 1) return std::unexpected(std::string("number_per_draw 必須大於 0"));
  const std::string lottoData = request["lotto_data"].get<std::string>();
  const auto lines = splitLines(lottoData);
  const auto groupSize = static_cast<std::size_t>(perGroup);
  Json payloads = Json::array();
  // Five lines with number_per_draw 2 start at 0, 2 and 4, and the last group holds one line.
  // Empty lotto_data gives an empty array.
  for (std::size_t start = 0; start < lines.size(); start += groupSize) {
    const std::size_t count = std::min(groupSize, lines.size() - start);
    payloads.push_back(payloadText(request, start / groupSize, std::span(lines).subspan(start, count)));
  }
  return payloads;
}

}  // namespace qm73::standin
