#pragma once
// The smallest order the journal keeps: one 539 line, issued as one payload.

#include "journal/order_journal.h"

namespace qm73::testing {

inline JournalOrder oneLineOrder() {
  return {.lottoType = "539",
          .packageMethod = "系統投注",
          .multiperiod = 1,
          .subtype = std::nullopt,
          .multiplier = std::nullopt,
          .isSystem = false,
          .draws = {{{1, 2, 3, 4, 5}, std::nullopt, std::nullopt}},
          .payloads = {"QM73|539|1|1|0102030405"},
          .bets = 1,
          .price = 50};
}

}  // namespace qm73::testing
