/*
 * Builds the JSON objects that tell the view what to do besides redrawing. Each function returns
 * one object whose "kind" selects the action, and the caller puts it in the array that forms the
 * event's or update's effects. Nothing is shown or sent from here. The three dialogs that ask
 * something also carry the events the view sends back, so a reply comes in as a new event.
 */
#include "screens/core/effects.h"

namespace qm73::effect {

Json toast(std::string message) {
  return {{"kind", "toast"}, {"message", std::move(message)}, {"duration", kToastMilliseconds}};
}

Json alert(std::string header, std::string message, std::string button) {
  return {
      {"kind", "alert"}, {"header", std::move(header)}, {"message", std::move(message)}, {"button", std::move(button)}};
}

Json navigateForward(std::string path) {
  return {{"kind", "navigate"}, {"path", std::move(path)}, {"direction", "forward"}};
}

Json navigateBack(std::string path) { return {{"kind", "navigate"}, {"path", std::move(path)}, {"direction", "back"}}; }

Json openWindow(std::string id, std::string url, std::string title) {
  return {{"kind", "openWindow"}, {"id", std::move(id)}, {"url", std::move(url)}, {"title", std::move(title)}};
}

// Only the order's number travels, not its content. The alert texts go along in advance because
// "unanswered" is for the case where no answer arrives to take them from.
Json openResult(std::uint64_t order) {
  return {{"kind", "openResult"},
          {"order", order},
          {"refusedAlert",
           {{"header", "錯誤"}, {"button", "OK"}, {"unanswered", "無法產生QR Code: 程式沒有回應，請關閉後再試一次"}}}};
}

Json log(std::string line) { return {{"kind", "log"}, {"line", std::move(line)}}; }

// A null cancel is still written as a "cancel" key with the value null.
Json confirm(const Question& question, Json answer, Json cancel) {
  return {{"kind", "confirm"},           {"header", question.header},
          {"message", question.message}, {"cancelText", question.cancelText},
          {"okText", question.okText},   {"answer", std::move(answer)},
          {"cancel", std::move(cancel)}};
}

// Without an upper bound "max" is JSON null rather than left out; both branches are made Json so
// that the conditional has one type.
Json prompt(const NumberPrompt& prompt, Json answer, Json cancel) {
  return {{"kind", "prompt"},
          {"header", prompt.header},
          {"message", prompt.message},
          {"input",
           {{"name", prompt.inputName},
            {"placeholder", prompt.placeholder},
            {"min", prompt.min},
            {"max", prompt.max ? Json(*prompt.max) : Json(nullptr)}}},
          {"cancelText", prompt.cancelText},
          {"okText", prompt.okText},
          {"answer", std::move(answer)},
          {"cancel", std::move(cancel)}};
}

Json choiceDialogs(const std::vector<ChoiceDialog>& dialogs, Json answer, Json cancel) {
  // Starting from an explicit array makes an empty list of dialogs travel as [] and not as null.
  Json shown = Json::array();
  for (const auto& dialog : dialogs) {
    shown.push_back({{"title", dialog.title},
                     {"options", dialog.options},
                     {"value", dialog.value},
                     {"cancelText", dialog.cancelText},
                     {"okText", dialog.okText}});
  }
  return {{"kind", "choiceDialogs"},
          {"dialogs", std::move(shown)},
          {"answer", std::move(answer)},
          {"cancel", std::move(cancel)}};
}

}  // namespace qm73::effect
