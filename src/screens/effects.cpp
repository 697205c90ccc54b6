/*
 * Builds the JSON objects for what a view does besides redrawing, each marked by its "kind". The
 * functions keep no state and move their arguments into the result; collecting the objects into an
 * effects array is left to the caller.
 */
#include "screens/effects.h"

namespace qm73::effect {

Json toast(std::string message) {
  return {{"kind", "toast"}, {"message", std::move(message)}, {"duration", kToastMilliseconds}};
}

Json alert(std::string header, std::string message, std::string button) {
  return {{"kind", "alert"}, {"header", std::move(header)}, {"message", std::move(message)},
          {"button", std::move(button)}};
}

Json navigateForward(std::string path) {
  return {{"kind", "navigate"}, {"path", std::move(path)}, {"direction", "forward"}};
}

Json openWindow(std::string id, std::string url, std::string title) {
  return {{"kind", "openWindow"}, {"id", std::move(id)}, {"url", std::move(url)}, {"title", std::move(title)}};
}

// The inputs stay nested under their own key, so their fields cannot collide with "kind".
Json openResult(Json inputs) { return {{"kind", "openResult"}, {"inputs", std::move(inputs)}}; }

Json log(std::string line) { return {{"kind", "log"}, {"line", std::move(line)}}; }

}  // namespace qm73::effect
