#pragma once
// The JSON document a configuration file holds, in the encodings a counter's editor may
// save it in: UTF-8, with or without a byte-order mark, or UTF-16 with one (what Notepad
// calls "Unicode").

#include <expected>
#include <string>
#include <string_view>

#include "bridge/json.h"

namespace qm73 {

// The document, or the parser's own description of why it is none (for the diagnostic
// log: it may quote the file's bytes).
std::expected<Json, std::string> parseJsonFileText(std::string_view bytes);

}  // namespace qm73
