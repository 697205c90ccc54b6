#pragma once
// The issuing service's answer to a result screen's request, taken in on the UI thread
// from a copy of the order, not by the screen: an order the service answered is kept in
// the journal whether or not the screen that asked is still open (closed with 關閉 or
// 取消 while the service was slow), so 今日紀錄 lists it for reopening.

#include <expected>
#include <optional>
#include <vector>

#include "issuance/api_client.h"
#include "journal/order_journal.h"
#include "screens/result/journal_keeping.h"
#include "screens/result/qrcode_pages.h"

namespace qm73 {

struct IssuedOrder {
  std::vector<QrcodePage> pages;
  std::optional<JournalOrderId> journalId;  // none when the journal could not keep it
};

using IssuedResult = std::expected<IssuedOrder, PagesFailure>;

// The answer's pages for the order's chunks (buildQrcodePages), with the order and the
// pages' payloads kept in journal before any page can show. A failed request, or an
// answer that makes no pages, is kept nowhere and comes back as the failure to show.
IssuedResult keepAnswer(ApiResult answer, std::vector<std::vector<Draw>> chunks, JournalOrder order,
                        JournalKeeping& journal);

}  // namespace qm73
