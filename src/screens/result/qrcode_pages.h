#pragma once
// The pages of the QR result screen: ten lines each, numbered across the whole order,
// with the payload text the issuing service issued for exactly those lines.

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "bridge/json.h"
#include "issuance/lotto_data.h"
#include "model/draw.h"

namespace qm73 {

inline constexpr long long kLinesPerPage = kLinesPerSymbol;

struct QrcodePage {
  std::vector<Draw> draws;  // copies of the order's lines, drawNo set
  std::string qrcode;       // the payload text for them
};

// Copies of the lines with drawNo = position from 1, cut into consecutive groups of 10.
std::vector<std::vector<Draw>> makeDrawChunks(const std::vector<Draw>& draws);

struct PagesFailure {
  std::string message;                    // the text after "無法產生QR Code: "
  std::optional<std::string> diagnostic;  // a line for the diagnostic log, if any
};

// Group i with text i of the service's result. Fails when the result is not a list of
// texts, or with "無法產生QR Code" (and its diagnostic line) when the counts differ.
std::expected<std::vector<QrcodePage>, PagesFailure> buildQrcodePages(std::vector<std::vector<Draw>> chunks,
                                                                      const Json& result);

// padZero(drawNo, 4) + ": " + formatDraw: "0011: 03, 07, 15, 22, 30, 38 第二區: 04".
std::string lineRowText(const Draw& draw);

// The page selector's button: "第1頁".
std::string pageLabel(std::size_t index);

// Under the lines: "第1頁，共2頁".
std::string pagePositionText(std::size_t index, std::size_t pageCount);

}  // namespace qm73
