/*
 * Builds an HTML page that posts the bet lines to the print service. The payload texts and the
 * lines travel in separate hidden fields, both grouped with ";", so their groups must come in the
 * same order and number. Each text value passes through an HTML escape on its way into the page.
 */
#include "issuance/print_document.h"

#include "issuance/html_text.h"
#include "issuance/lotto_data.h"
#include "model/list_ops.h"

namespace qm73 {
namespace {

// Second-zone numbers follow "--" here, whereas stringifyDraws puts a single "-":
// "030715223038--04".
std::string printLine(const Draw& draw) {
  std::string text = stringifyNumbers(draw.numbers);
  if (draw.zone2Numbers) text += "--" + stringifyNumbers(*draw.zone2Numbers);
  return text;
}

// Separators go only between items, so an empty list gives an empty text and a single item none.
template <typename Item, typename Format>
std::string join(const std::vector<Item>& items, std::string_view separator, Format format) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += separator;
    text += format(items[i]);
  }
  return text;
}

// Only value is escaped; name goes in as it is and must be free of markup characters.
std::string hiddenInput(std::string_view name, std::string_view value) {
  return "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + escapeHtmlAttribute(value) + "\">";
}

}  // namespace

// Twelve lines give ten joined by ",", then ";", then the remaining two.
std::string stringifyPrintDraws(const std::vector<Draw>& draws) {
  return join(chunk(draws, kLinesPerSymbol), ";",
              [](const std::vector<Draw>& page) { return join(page, ",", printLine); });
}

std::string printTitle(const GameSpec& game) { return "彩瑤星列印" + std::string(game.name); }

// The script submits the form as soon as the page loads, so opening the document is enough to send
// it. LOTTO_POT carries the number of lines, not of groups: 12 for twelve lines in two groups.
std::string buildPrintDocument(const LottoType& lottoType, const std::vector<std::string>& payloads,
                               const std::vector<Draw>& draws, std::string_view printServiceUrl) {
  const auto* game = findGame(lottoType);
  const std::string title = printTitle(game ? *game : GameSpec{});  // no name for a code that names no game
  const auto payloadText = join(payloads, ";", [](const std::string& payload) { return payload; });
  return "<!DOCTYPE html>\n"
         "<html lang=\"en\"><head><meta charset=\"UTF-8\">"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">"
         "<title>" +
         escapeHtmlText(title) +
         "</title></head>"
         "<body><form method=\"POST\" action=\"" +
         escapeHtmlAttribute(printServiceUrl) + "\">" + hiddenInput("LOTTO_TYPE", lottoType) +
         hiddenInput("LOTTO_STR", payloadText) + hiddenInput("LOTTO_NUM", stringifyPrintDraws(draws)) +
         hiddenInput("LOTTO_POT", std::to_string(draws.size())) +
         "</form><script>document.forms[0].submit();</script></body></html>\n";
}

}  // namespace qm73
