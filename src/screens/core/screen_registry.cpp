#include "screens/core/screen_registry.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace qm73 {
namespace {

BridgeError noSuchScreen(ScreenId id) {
  return {error_code::kNoScreen, "no open screen has id " + std::to_string(id) +
                                     " (it was closed, put away for newer screens, or never opened)"};
}

bool isEvent(const Json& event) { return event.is_object() && event.contains("op") && event["op"].is_string(); }

}  // namespace

// The open screens by id. Shared with every ScreenUpdater as a weak Sink, so work that
// finishes after its screen (or the whole registry) is gone finds nothing and stops.
class ScreenRegistry::Screens final : public ScreenUpdater::Sink,
                                      public std::enable_shared_from_this<ScreenRegistry::Screens> {
 public:
  Screens(UiDispatcher& ui, std::size_t maxOpen) : ui_(ui), maxOpen_(maxOpen) {}

  std::map<std::string, ScreenFactory, std::less<>> kinds;

  CommandResult open(std::string_view kind, const Json& args) {
    const auto factory = kinds.find(kind);
    if (factory == kinds.end()) {
      return failure(error_code::kBadArguments, "no screen is called " + std::string(kind));
    }
    const ScreenId id = nextId_++;
    auto built = factory->second(args, ScreenUpdater(weak_from_this(), id, ui_));
    if (!built) return std::unexpected(std::move(built.error()));
    if (!open_.empty() && open_.size() >= maxOpen_) putAwayOne();
    Entry& entry = open_[id];
    entry.screen = std::move(*built);
    entry.lastUse = ++uses_;
    Json answer = {{"id", id}};
    answer.update(snapshot(entry, entry.screen->start()));
    return answer;
  }

  CommandResult send(ScreenId id, const Json& event) {
    Entry* entry = use(id);
    if (!entry) return std::unexpected(noSuchScreen(id));
    if (!isEvent(event)) return failure(error_code::kBadArguments, "an event is an object with a text op");
    auto effects = entry->screen->handle(event);
    if (!effects) return std::unexpected(std::move(effects.error()));
    ++entry->version;
    return snapshot(*entry, std::move(*effects));
  }

  void awaitChange(ScreenId id, std::uint64_t after, Reply reply) {
    Entry* entry = use(id);
    if (!entry) {
      reply(std::unexpected(noSuchScreen(id)));
      return;
    }
    const bool nothingToWaitFor = entry->version > after || !entry->undelivered.empty() || !busy(*entry);
    if (nothingToWaitFor) {
      reply(snapshot(*entry, std::exchange(entry->undelivered, Effects::array())));
      return;
    }
    // One wait per screen: its view waits once at a time, so an older wait is one whose
    // caller has gone (or another page's). It hears the view as it stands, and a caller
    // still there waits again.
    if (entry->waiting) (*entry->waiting)(snapshot(*entry, Effects::array()));
    entry->waiting = std::move(reply);
  }

  CommandResult close(ScreenId id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return std::unexpected(noSuchScreen(id));
    closeEntry(found, BridgeError{error_code::kFailed, "the screen " + std::to_string(id) + " was closed"});
    return Json(nullptr);
  }

  std::size_t openCount() const { return open_.size(); }

  void apply(ScreenId id, ScreenUpdater::Update update) override {
    const auto found = open_.find(id);
    if (found == open_.end() || found->second.workLost) return;
    Entry& entry = found->second;
    Effects effects;
    try {
      effects = update();
    } catch (const std::exception& e) {
      // A fault of ours: the screen settles and says so, and the waiting view is answered
      // instead of hanging.
      entry.workLost = true;
      effects = entry.screen->workLost(e.what());
    }
    ++entry.version;
    for (auto& one : effects) entry.undelivered.push_back(std::move(one));
    if (!entry.waiting) return;
    auto waiting = std::move(*entry.waiting);
    entry.waiting.reset();
    waiting(snapshot(entry, std::exchange(entry.undelivered, Effects::array())));
  }

 private:
  struct Entry {
    std::unique_ptr<Screen> screen;
    std::uint64_t version = 1;
    Effects undelivered = Effects::array();  // effects of updates no wait has carried yet
    std::optional<Reply> waiting;
    bool workLost = false;      // an update threw: nothing in flight will change the view
    std::uint64_t lastUse = 0;  // when a view last opened it, sent to it or waited on it
  };
  using Open = std::map<ScreenId, Entry>;

  // The screen of id, now counted as the most recently used.
  Entry* use(ScreenId id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return nullptr;
    found->second.lastUse = ++uses_;
    return &found->second;
  }

  // Closes the screen used longest ago, passing over those a view is waiting on while
  // any other is open. Its view, should it still be there, hears no-screen and opens it
  // anew.
  void putAwayOne() {
    const auto olderOrIdle = [](const Open::value_type& a, const Open::value_type& b) {
      const bool aWaited = a.second.waiting.has_value();
      const bool bWaited = b.second.waiting.has_value();
      return aWaited != bWaited ? bWaited : a.second.lastUse < b.second.lastUse;
    };
    const auto oldest = std::ranges::min_element(open_, olderOrIdle);
    closeEntry(oldest, noSuchScreen(oldest->first));
  }

  void closeEntry(Open::iterator entry, BridgeError why) {
    auto waiting = std::move(entry->second.waiting);
    open_.erase(entry);
    if (waiting) (*waiting)(std::unexpected(std::move(why)));
  }

  static bool busy(const Entry& entry) { return !entry.workLost && entry.screen->busy(); }

  static Json snapshot(const Entry& entry, Effects effects) {
    return {{"version", entry.version},
            {"busy", busy(entry)},
            {"view", entry.screen->view()},
            {"effects", std::move(effects)}};
  }

  UiDispatcher& ui_;
  const std::size_t maxOpen_;
  Open open_;
  ScreenId nextId_ = 1;
  std::uint64_t uses_ = 0;
};

ScreenRegistry::ScreenRegistry(UiDispatcher& ui, std::size_t maxOpen)
    : screens_(std::make_shared<Screens>(ui, maxOpen)) {}
ScreenRegistry::~ScreenRegistry() = default;

void ScreenRegistry::addKind(std::string kind, ScreenFactory factory) {
  if (!screens_->kinds.emplace(kind, std::move(factory)).second) {
    throw std::logic_error("screen kind registered twice: " + kind);
  }
}

CommandResult ScreenRegistry::open(std::string_view kind, const Json& args) { return screens_->open(kind, args); }
CommandResult ScreenRegistry::send(ScreenId id, const Json& event) { return screens_->send(id, event); }
void ScreenRegistry::awaitChange(ScreenId id, std::uint64_t after, Reply reply) {
  screens_->awaitChange(id, after, std::move(reply));
}
CommandResult ScreenRegistry::close(ScreenId id) { return screens_->close(id); }
std::size_t ScreenRegistry::openCount() const { return screens_->openCount(); }

}  // namespace qm73
