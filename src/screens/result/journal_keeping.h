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

// The clock orders are kept by, and whose day is "today": the system's, unless a test
// hands in one of its own.
using JournalNow = std::function<JournalClock::time_point()>;
inline JournalClock::time_point systemNow() { return JournalClock::now(); }

class JournalKeeping {
 public:
  using Opener = std::move_only_function<std::expected<OrderJournal, std::string>()>;

  // The journal open already, or why it could not be opened. Orders are kept by now;
  // log gets the diagnostic lines (standard error unless given).
  explicit JournalKeeping(std::expected<OrderJournal, std::string> journal, JournalNow now = systemNow,
                          OrderJournal::Log log = nullptr);
  // The journal opener opens the first time it is needed, or at open(), whichever comes
  // first; opener is called once.
  explicit JournalKeeping(Opener opener, JournalNow now = systemNow, OrderJournal::Log log = nullptr);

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
  // The moment on the clock orders are kept by.
  JournalClock::time_point now() const { return now_(); }

 private:
  // The journal for a write: opened, and started afresh when its file was lost meanwhile;
  // null when there is none.
  OrderJournal* writable();
  void notKept(const std::string& reason);

  JournalNow now_;
  Opener opener_;  // empty once called
  OrderJournal::Log log_;
  std::unique_ptr<OrderJournal> journal_;
  std::string failure_;  // why journal_ is null
  bool toldNotKept_ = false;
  Effects notices_ = Effects::array();
};

// The journal file (fileName in the config directory) of the program, opened when first
// needed (JournalKeeping::open), with the orders of the days beyond the counter's
// journalKeepDays before now's day removed then. Nothing fails here: what goes wrong is
// written to the diagnostic log (standard error) and the journal is then not kept.
std::shared_ptr<JournalKeeping> openJournalKeeping(std::string_view fileName, JournalNow now = systemNow);

}  // namespace qm73
