#include "issuance/html_text.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qm73 {
namespace {

// Replaces each character that has a reference in references; every other byte is copied,
// NUL included, so a value is never cut short.
template <std::size_t Count>
std::string escapeWith(std::string_view text, const std::pair<char, std::string_view> (&references)[Count]) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto* found = std::find_if(std::begin(references), std::end(references),
                                     [c](const auto& reference) { return reference.first == c; });
    if (found == std::end(references))
      escaped += c;
    else
      escaped += found->second;
  }
  return escaped;
}

constexpr std::pair<char, std::string_view> kAttributeReferences[] = {{'&', "&amp;"}, {'"', "&quot;"}};
constexpr std::pair<char, std::string_view> kTextReferences[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}};

}  // namespace

std::string escapeHtmlAttribute(std::string_view text) { return escapeWith(text, kAttributeReferences); }

std::string escapeHtmlText(std::string_view text) { return escapeWith(text, kTextReferences); }

}  // namespace qm73
