#pragma once
// The hand-off to the print service: the lines as the print form carries them, and the
// small document that, loaded in the print window, posts the form to the print service.

#include <string>
#include <string_view>
#include <vector>

#include "model/draw.h"
#include "model/game_table.h"

namespace qm73 {

// LOTTO_NUM: each line as its numbers in two digits each, then "--" and its second-zone
// numbers the same way when it has them; ten lines to a group joined by ",", the groups
// (the result screen's pages) joined by ";".
std::string stringifyPrintDraws(const std::vector<Draw>& draws);

// "彩瑤星列印" followed by the game's name; the print window's title and the document's.
std::string printTitle(const GameSpec& game);

// The HTML document that submits LOTTO_TYPE, LOTTO_STR (payloads joined by ";"),
// LOTTO_NUM and LOTTO_POT (the number of lines) to printServiceUrl as soon as it loads.
// Every value is escaped for its attribute: the payload texts come from the issuing
// service and are never trusted to be plain.
std::string buildPrintDocument(const LottoType& lottoType, const std::vector<std::string>& payloads,
                               const std::vector<Draw>& draws, std::string_view printServiceUrl);

}  // namespace qm73
