#pragma once
// The open screens and the four commands that drive them. All calls come on the UI thread.
//
//   screen.open  {screen, args}  -> {id, version, busy, view, effects}
//   screen.send  {id, event}     -> {version, busy, view, effects}
//   screen.await {id, after}     -> {version, busy, view, effects}, settled later
//   screen.close {id}            -> null
//
// version counts the changes of one screen's view: 1 when it opens, one more for every
// event and every update posted back by its work. busy says that work in flight will
// change the view by itself: the view then calls screen.await with the version it drew,
// and the call settles once the screen has changed past it (with the new view and the
// effects of the update, e.g. the alert of a failed request), or at once when there is
// nothing to wait for (a newer version, undelivered effects, or no work in flight).
// Each screen has one wait at a time: a newer one answers the older at once with the
// view as it stands (its view only waits once at a time, so the older caller has gone).
//
// At most maxOpen screens are open: a page that is reloaded or lost never closes its
// screens, so opening one more closes the one used longest ago (opened, sent to or waited
// on), passing over those a view is waiting on. A screen that was closed, put away so or
// never opened answers no-screen naming its id (its view, if still there, opens it anew);
// a wait that is cut short by the screen's closing fails with "failed".
// An update that throws settles the screen instead: it is busy no more, and the wait is
// answered with the effects of Screen::workLost.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/command_table.h"
#include "bridge/ui_dispatcher.h"
#include "screens/core/screen.h"

namespace qm73 {

// Plenty for one counter's interface, which shows a few screens at a time.
inline constexpr std::size_t kMaxOpenScreens = 32;

class ScreenRegistry {
 public:
  explicit ScreenRegistry(UiDispatcher& ui, std::size_t maxOpen = kMaxOpenScreens);
  ~ScreenRegistry();
  ScreenRegistry(const ScreenRegistry&) = delete;
  ScreenRegistry& operator=(const ScreenRegistry&) = delete;

  // Throws std::logic_error when the kind is taken.
  void addKind(std::string kind, ScreenFactory factory);

  CommandResult open(std::string_view kind, const Json& args);
  CommandResult send(ScreenId id, const Json& event);
  void awaitChange(ScreenId id, std::uint64_t after, Reply reply);
  CommandResult close(ScreenId id);

  std::size_t openCount() const;

 private:
  class Screens;
  std::shared_ptr<Screens> screens_;
};

// Registers screen.open, screen.send, screen.await and screen.close on the table; the
// commands share the registry.
void registerScreenCommands(CommandTable& table, std::shared_ptr<ScreenRegistry> registry);

}  // namespace qm73
