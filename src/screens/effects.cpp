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

}  // namespace qm73::effect
