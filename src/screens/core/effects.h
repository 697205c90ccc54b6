#pragma once
// What a view must do beyond redrawing, after an event or an update. Effects travel as a
// JSON array of objects, each with a "kind"; the view carries them out in order
// (www/src/screen/effects.js). A new kind is added here and there together.
//
//   toast       {message, duration}         a short notice; duration in milliseconds
//   alert       {header, message, button}   a modal alert with one button
//   navigate    {path, direction}           move to a route: "forward" pushes a screen,
//                                           "back" returns to the one beneath
//   openWindow  {id, url, title}            a print window (a new tab in a browser)
//   openResult  {order, refusedAlert}       the QR result screen for a handed-over order
//                                           (order_hand_over.h), as a modal dialog; when
//                                           the screen cannot open, the dialog closes and
//                                           shows the alert {header, button} with the
//                                           refusal's message, or with unanswered when
//                                           the call never had the model's answer
//   log         {line}                      a line for the diagnostic log, never shown
//   prompt      {header, message, input {name, placeholder, min, max or null}, cancelText,
//                okText, answer, cancel}    a modal asking for one number
//   confirm     {header, message, cancelText, okText, answer, cancel}
//                                           a modal asking yes or no
//   choiceDialogs {dialogs: [{title, options [{value, label}], value, cancelText,
//                okText}], answer, cancel}  modal single-choice dialogs, one after another
//
// Dialogs that ask the operator something carry the event the view sends back with the
// answer, "answer": {"op": ...}. A confirm's answer is sent as it is on okText. A
// prompt's answer gets the input's text as "value" (as typed: the model reads it). A
// confirm's or a prompt's "cancel" event, when not null, is sent when the operator
// closes it any other way. choiceDialogs' answer gets "values", the chosen
// option's value of every dialog in order, once the last one is confirmed; any other
// close of any dialog ends them all and sends their "cancel" event, when not null.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/json.h"

namespace qm73 {

using Effects = Json;  // always an array

namespace effect {

// Toasts stay for two seconds everywhere in the interface.
inline constexpr int kToastMilliseconds = 2000;

Json toast(std::string message);
Json alert(std::string header, std::string message, std::string button);
Json navigateForward(std::string path);
Json navigateBack(std::string path);
Json openWindow(std::string id, std::string url, std::string title);
Json openResult(std::uint64_t order);
Json log(std::string line);

struct NumberPrompt {
  std::string header;
  std::string message;
  std::string inputName;
  std::string placeholder;
  long long min;
  std::optional<long long> max;  // none: no upper bound
  std::string cancelText = "取消";
  std::string okText = "確定";
};
struct Question {
  std::string header;
  std::string message;
  std::string cancelText;
  std::string okText;
};
// answer: sent on okText; cancel: the event for any other close, null sends nothing.
Json confirm(const Question& question, Json answer, Json cancel = nullptr);

// cancel: the event for a close other than okText; null sends nothing.
Json prompt(const NumberPrompt& prompt, Json answer, Json cancel = nullptr);

struct ChoiceDialog {
  std::string title;
  Json options;  // [{value, label}]
  Json value;    // the option chosen when the dialog opens
  std::string cancelText = "取消";
  std::string okText = "確定";
};
// cancel: the event for a close other than okText; null sends nothing.
Json choiceDialogs(const std::vector<ChoiceDialog>& dialogs, Json answer, Json cancel = nullptr);

}  // namespace effect
}  // namespace qm73
