#pragma once
// A number prompt's answer (effects.h: the "value" its answer event carries, the input's
// text as typed) read as a number, as every number prompt of the interface reads it.

#include <optional>

#include "bridge/json.h"

namespace qm73 {

// The number the text spells, surrounding blanks ignored; an empty input reads as 0.
// No value for text that is no finite number, or for anything but a text.
std::optional<double> readPromptNumber(const Json& value);

}  // namespace qm73
