#pragma once
// What a view must do beyond redrawing, after an event or an update. Effects travel as a
// JSON array of objects, each with a "kind"; the view carries them out in order
// (www/src/effects.js). A new kind is added here and there together.
//
//   toast       {message, duration}         a short notice; duration in milliseconds
//   alert       {header, message, button}   a modal alert with one button
//   navigate    {path, direction}           move to a route: "forward" pushes a screen,
//                                           "back" returns to the one beneath
//   openWindow  {id, url, title}            a print window (a new tab in a browser)
//   openResult  {inputs}                    the QR result screen, as a modal dialog
//   log         {line}                      a line for the diagnostic log, never shown
//
// Dialogs that ask the operator something (prompt, choiceDialogs) carry the event the
// view sends back with the answer, {"answer": {"op": ...}}; the view adds the chosen
// value as "value" and sends nothing when the operator cancels. openResult carries the
// inputs the view opens the result screen with, as a modal over the current screen.

#include <string>

#include "bridge/json.h"

namespace qm73 {

using Effects = Json;  // always an array

namespace effect {

// Toasts stay for two seconds everywhere in the interface.
inline constexpr int kToastMilliseconds = 2000;

Json toast(std::string message);
Json alert(std::string header, std::string message, std::string button);
Json navigateForward(std::string path);
Json openWindow(std::string id, std::string url, std::string title);
Json openResult(Json inputs);
Json log(std::string line);

}  // namespace effect
}  // namespace qm73
