#include "screens/core/screen_registry.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace qm73 {
namespace {

BridgeError noSuchScreen(ScreenId id) {
  return {error_code::kBadArguments,
          "no open screen has id " + std::to_string(id) + " (it was closed or never opened)"};
}

bool isEvent(const Json& event) { return event.is_object() && event.contains("op") && event["op"].is_string(); }

}  // namespace

// The open screens by id. Shared with every ScreenUpdater as a weak Sink, so work that
// finishes after its screen (or the whole registry) is gone finds nothing and stops.
class ScreenRegistry::Screens final : public ScreenUpdater::Sink,
                                      public std::enable_shared_from_this<ScreenRegistry::Screens> {
 public:
  explicit Screens(UiDispatcher& ui) : ui_(ui) {}

  std::map<std::string, ScreenFactory, std::less<>> kinds;

  CommandResult open(std::string_view kind, const Json& args) {
    const auto factory = kinds.find(kind);
    if (factory == kinds.end()) {
      return failure(error_code::kBadArguments, "no screen is called " + std::string(kind));
    }
    const ScreenId id = nextId_++;
    auto built = factory->second(args, ScreenUpdater(weak_from_this(), id, ui_));
    if (!built) return std::unexpected(std::move(built.error()));
    Entry& entry = open_[id];
    entry.screen = std::move(*built);
    Json answer = {{"id", id}};
    answer.update(snapshot(entry, entry.screen->start()));
    return answer;
  }

  CommandResult send(ScreenId id, const Json& event) {
    Entry* entry = find(id);
    if (!entry) return std::unexpected(noSuchScreen(id));
    if (!isEvent(event)) return failure(error_code::kBadArguments, "an event is an object with a text op");
    auto effects = entry->screen->handle(event);
    if (!effects) return std::unexpected(std::move(effects.error()));
    ++entry->version;
    return snapshot(*entry, std::move(*effects));
  }

  void awaitChange(ScreenId id, std::uint64_t after, Reply reply) {
    Entry* entry = find(id);
    if (!entry) {
      reply(std::unexpected(noSuchScreen(id)));
      return;
    }
    const bool nothingToWaitFor = entry->version > after || !entry->undelivered.empty() || !busy(*entry);
    if (nothingToWaitFor) {
      reply(snapshot(*entry, std::exchange(entry->undelivered, Effects::array())));
    } else {
      entry->waiting.push_back(std::move(reply));
    }
  }

  CommandResult close(ScreenId id) {
    const auto found = open_.find(id);
    if (found == open_.end()) return std::unexpected(noSuchScreen(id));
    auto waiting = std::move(found->second.waiting);
    open_.erase(found);
    for (auto& reply : waiting) {
      reply(failure(error_code::kFailed, "the screen " + std::to_string(id) + " was closed"));
    }
    return Json(nullptr);
  }

  std::size_t openCount() const { return open_.size(); }

  void apply(ScreenId id, ScreenUpdater::Update update) override {
    Entry* entry = find(id);
    if (!entry || entry->workLost) return;
    Effects effects;
    try {
      effects = update();
    } catch (const std::exception& e) {
      // A fault of ours: the screen settles and says so, and the waiting view is answered
      // instead of hanging.
      entry->workLost = true;
      effects = entry->screen->workLost(e.what());
    }
    ++entry->version;
    for (auto& one : effects) entry->undelivered.push_back(std::move(one));
    if (entry->waiting.empty()) return;
    const Json answer = snapshot(*entry, std::exchange(entry->undelivered, Effects::array()));
    for (auto& reply : std::exchange(entry->waiting, {})) reply(answer);
  }

 private:
  struct Entry {
    std::unique_ptr<Screen> screen;
    std::uint64_t version = 1;
    Effects undelivered = Effects::array();  // effects of updates no wait has carried yet
    std::vector<Reply> waiting;
    bool workLost = false;  // an update threw: nothing in flight will change the view
  };

  Entry* find(ScreenId id) {
    const auto found = open_.find(id);
    return found == open_.end() ? nullptr : &found->second;
  }

  static bool busy(const Entry& entry) { return !entry.workLost && entry.screen->busy(); }

  static Json snapshot(const Entry& entry, Effects effects) {
    return {{"version", entry.version},
            {"busy", busy(entry)},
            {"view", entry.screen->view()},
            {"effects", std::move(effects)}};
  }

  UiDispatcher& ui_;
  std::map<ScreenId, Entry> open_;
  ScreenId nextId_ = 1;
};

ScreenRegistry::ScreenRegistry(UiDispatcher& ui) : screens_(std::make_shared<Screens>(ui)) {}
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
