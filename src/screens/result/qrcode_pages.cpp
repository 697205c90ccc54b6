/*
 * Numbers an order's lines, cuts them into page groups, pairs the groups with their payload texts
 * and words the labels.
 */
#include "screens/result/qrcode_pages.h"

#include <algorithm>

#include "model/formatting.h"
#include "model/list_ops.h"

namespace qm73 {

std::vector<std::vector<Draw>> makeDrawChunks(const std::vector<Draw>& draws) {
  // The numbers go on a copy, before the cut, so they run on across pages: 23 lines make groups of
  // 10, 10 and 3, the second starting at 11.
  std::vector<Draw> numbered = draws;
  for (std::size_t i = 0; i < numbered.size(); ++i) numbered[i].drawNo = static_cast<int>(i + 1);
  return chunk(numbered, kLinesPerPage);
}

std::expected<std::vector<QrcodePage>, PagesFailure> buildQrcodePages(std::vector<std::vector<Draw>> chunks,
                                                                      const Json& result) {
  const bool listOfTexts =
      result.is_array() && std::ranges::all_of(result, [](const Json& item) { return item.is_string(); });
  if (!listOfTexts) return std::unexpected(PagesFailure{"發行服務回覆的內容不是QR Code資料", std::nullopt});
  if (chunks.size() != result.size())
    return std::unexpected(PagesFailure{"無法產生QR Code", "drawChunks.length !== qrcodeStrings.length"});
  std::vector<QrcodePage> pages;
  pages.reserve(chunks.size());
  // The count check above keeps result[i] in range; each group is moved out of chunks, which is
  // this function's own.
  for (std::size_t i = 0; i < chunks.size(); ++i) pages.push_back({std::move(chunks[i]), result[i].get<std::string>()});
  return pages;
}

// A line that carries no drawNo is worded with number 0.
std::string lineRowText(const Draw& draw) { return padZero(draw.drawNo.value_or(0), 4) + ": " + formatDraw(draw); }

std::string pageLabel(std::size_t index) { return "第" + std::to_string(index + 1) + "頁"; }

std::string pagePositionText(std::size_t index, std::size_t pageCount) {
  return "第" + std::to_string(index + 1) + "頁，共" + std::to_string(pageCount) + "頁";
}

}  // namespace qm73
