#pragma once
// One screen of the interface as a C++ model. The view draws what view() says and sends
// back each operator action as an event; every rule, text and flag lives here.
//
// How a screen is driven (screen_registry.h holds the commands that do it):
//   open   the view opens the screen by its kind with its inputs, e.g. "package-system"
//          with {"lottoType": "649"}; the registry builds it and calls start() once.
//   handle each operator action is one event, {"op": ..., more fields}; the answer is the
//          list of effects, and the view redraws from view() afterwards.
//   busy   while work in flight (a worker thread) will change the view by itself, the
//          screen says busy(); the view then waits for that change (screen.await).
//   close  the view leaves for good; the model is destroyed.
//
// To add a screen: derive from Screen, keep the state in members named as the system
// names them, build view() from that state alone, answer unknown ops with
// unknownEvent(), and register a factory under the screen's kind (screen_kinds.cpp).
// Its view is a ScreenView subclass (www/src/screen/screen_view.js) in www/src/views/
// with the same kind, reached by a route in www/src/shell/routes.js.

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <string>

#include "bridge/json.h"
#include "bridge/reply.h"
#include "bridge/ui_dispatcher.h"
#include "screens/core/effects.h"

namespace qm73 {

// The effects of one event (a JSON array, see effects.h), or why the event was refused.
using EventResult = std::expected<Effects, BridgeError>;

class Screen {
 public:
  virtual ~Screen() = default;

  // Everything the screen shows: texts, flags, cells. Plain JSON the view renders as is.
  virtual Json view() const = 0;

  // What the screen does as it appears (start slow work, show a first dialog). Runs once,
  // right after the screen was built and registered.
  virtual Effects start() { return Effects::array(); }

  // One operator action. An event the screen does not know, or one that names something
  // not shown (a hidden tile), is refused with bad-arguments and changes nothing.
  virtual EventResult handle(const Json& event) = 0;

  // True while work in flight will change the view without an event.
  virtual bool busy() const { return false; }

  // An update posted by the screen's own work threw: that work is lost, the registry
  // drops the updates that follow and counts the screen as busy no more. The answer is what the view shows of the
  // fault; by default only a diagnostic line.
  virtual Effects workLost(const std::string& reason);
};

// The refusal of an event whose op the screen does not know. The registry hands screens
// only objects with a text "op".
BridgeError unknownEvent(const Json& event);

// The answer to an event that only changes what the screen shows: no effects, or the
// refusal.
EventResult withoutEffects(const std::expected<void, BridgeError>& done);

using ScreenId = std::uint64_t;

// Given to a screen when it opens: how work finished elsewhere reaches it. A plain value,
// safe to copy into a worker and to use from any thread, also after the screen closed
// (the UI dispatcher lives as long as the process).
class ScreenUpdater {
 public:
  using Update = std::move_only_function<Effects()>;
  // Where updates land (the registry); runs on the UI thread.
  class Sink {
   public:
    virtual ~Sink() = default;
    virtual void apply(ScreenId id, Update update) = 0;
  };

  ScreenUpdater(std::weak_ptr<Sink> sink, ScreenId id, UiDispatcher& ui) : sink_(std::move(sink)), id_(id), ui_(&ui) {}

  // Runs update later on the UI thread, only if the screen is still open, then hands the
  // new view and update's effects to the view waiting in screen.await. A worker calls this
  // with its result; the update stores that result in the screen and may touch it freely.
  void post(Update update) const;

 private:
  std::weak_ptr<Sink> sink_;
  ScreenId id_;
  UiDispatcher* ui_;
};

// Builds a screen of one kind from the view's inputs; bad inputs are refused with
// bad-arguments (e.g. a game code that names no game).
using ScreenFactory =
    std::function<std::expected<std::unique_ptr<Screen>, BridgeError>(const Json& args, ScreenUpdater updater)>;

}  // namespace qm73
