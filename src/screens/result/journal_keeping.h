#pragma once
// The program's order journal, or why it is not kept. A sale never waits on it: an order
// the journal cannot keep still shows and prints, and the operator is told once, with the
// first such order, that the journal is not being kept. A journal file deleted or cut
// short meanwhile is noticed at the next write: that order goes into a new journal, and
// the operator is told that the orders before it are gone.
//
// What the operator is to be told waits here until a screen takes it (takeNotices), so an
// order kept after its result screen closed tells it with the next screen that asks.
// Used on the UI thread only.

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "journal/order_journal.h"
#include "screens/core/effects.h"

namespace qm73 {

class JournalKeeping {
 public:
  using Opener = std::move_only_function<std::expected<OrderJournal, std::string>()>;

  // The journal open already, or why it could not be opened. log gets the diagnostic
  // lines (standard error unless given).
  explicit JournalKeeping(std::expected<OrderJournal, std::string> journal, OrderJournal::Log log = nullptr);
  // The journal opener opens the first time it is needed, or at open(), whichever comes
  // first; opener is called once.
  explicit JournalKeeping(Opener opener, OrderJournal::Log log = nullptr);

  // Opens the journal now unless that has been done: the program calls it once its window
  // is up, so the window does not wait for the journal and start-up's removal of old days
  // still happens at start-up.
  void open();

  // Keeps an issued order; its id, or none when the journal could not keep it.
  std::optional<JournalOrderId> keep(const JournalOrder& order);
  // One more print of a kept order; a failure is only logged.
  void countPrint(JournalOrderId id);
  // What the operator is to be told since it was last taken: the toasts, and the log
  // lines for the view's diagnostic log.
  Effects takeNotices();

  // The journal, or why it could not be opened.
  std::expected<OrderJournal*, std::string> journal();

 private:
  // The journal for a write: opened, and started afresh when its file was lost meanwhile;
  // null when there is none.
  OrderJournal* writable();
  void notKept(const std::string& reason);

  Opener opener_;  // empty once called
  OrderJournal::Log log_;
  std::unique_ptr<OrderJournal> journal_;
  std::string failure_;  // why journal_ is null
  bool toldNotKept_ = false;
  Effects notices_ = Effects::array();
};

// The journal file (fileName in the config directory) of the program, opened when first
// needed (JournalKeeping::open), with the orders of the days beyond the counter's
// journalKeepDays removed then. Nothing fails here: what goes wrong is written to the
// diagnostic log (standard error) and the journal is then not kept.
std::shared_ptr<JournalKeeping> openJournalKeeping(std::string_view fileName);

}  // namespace qm73
