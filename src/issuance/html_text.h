#pragma once
// Text placed into HTML that we write ourselves, escaped as the HTML standard's
// serialisation escapes it: only what the parser would otherwise read as markup, so every
// other character (controls, C1 characters, any non-ASCII) arrives exactly as it was.
// Character references for anything else would be read back as other characters (the
// parser maps &#x80; to "€").

#include <string>
#include <string_view>

namespace qm73 {

// text inside a double-quoted attribute value: "&" and '"' become references.
std::string escapeHtmlAttribute(std::string_view text);

// text as element content: "&", "<" and ">" become references.
std::string escapeHtmlText(std::string_view text);

}  // namespace qm73
