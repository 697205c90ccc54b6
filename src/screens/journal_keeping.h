#pragma once
// The program's order journal, or why it is not kept. A sale never waits on it: an order
// the journal cannot keep still shows and prints, and the operator is told once, with the
// first such order, that the journal is not being kept.

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "journal/order_journal.h"
#include "screens/effects.h"

namespace qm73 {

class JournalKeeping {
 public:
  // The journal, or why it could not be opened.
  explicit JournalKeeping(std::expected<OrderJournal, std::string> journal);

  struct Kept {
    std::optional<JournalOrderId> id;  // none when the order could not be kept
    Effects effects;                   // the toast (the first time) and the log line then
  };
  Kept keep(const JournalOrder& order);
  // One more print of a kept order; a failure is only logged.
  Effects countPrint(JournalOrderId id);

  // The journal, or why it could not be opened.
  std::expected<OrderJournal*, std::string> journal();

 private:
  Effects notKept(const std::string& reason);

  std::unique_ptr<OrderJournal> journal_;
  std::string failure_;  // why journal_ is null
  bool told_ = false;
};

// The journal file (fileName in the config directory) opened for the program, with the
// orders of the days beyond the counter's journalKeepDays removed. Nothing fails here:
// what goes wrong is written to the diagnostic log (standard error) and the journal is
// then not kept.
std::shared_ptr<JournalKeeping> openJournalKeeping(std::string_view fileName);

}  // namespace qm73
