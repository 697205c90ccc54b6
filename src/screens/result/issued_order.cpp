/*
 * Builds the pages from the service's answer and then journals the order; both failures return
 * before the journal is touched, so neither leaves an entry.
 */
#include "screens/result/issued_order.h"

namespace qm73 {

IssuedResult keepAnswer(ApiResult answer, std::vector<std::vector<Draw>> chunks, JournalOrder order,
                        JournalKeeping& journal) {
  if (!answer) return std::unexpected(PagesFailure{std::move(answer.error()), std::nullopt});
  auto pages = buildQrcodePages(std::move(chunks), *answer);
  if (!pages) return std::unexpected(std::move(pages.error()));
  // Payloads the order arrived with are replaced by one per page, in page order.
  order.payloads.clear();
  for (const auto& page : *pages) order.payloads.push_back(page.qrcode);
  const auto journalId = journal.keep(order);
  return IssuedOrder{std::move(*pages), journalId};
}

}  // namespace qm73
