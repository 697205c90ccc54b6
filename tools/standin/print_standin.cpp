/*
 * Turns a posted print form into an HTML page of numbered lines and QR codes. handle reads the
 * four fields, printablePage cuts them into pages, and pageSection and lineRow render each page.
 * Payloads and line groups belong together by position alone, so splitting must keep empty parts.
 * Handlers run on server threads, and mutex_ guards the list of received forms. Call bind before
 * serve.
 */
#include "print_standin.h"

#include <httplib.h>

#include <algorithm>
#include <optional>

#include "issuance/html_text.h"
#include "model/formatting.h"
#include "model/game_table.h"
#include "qr/qrcode_image.h"

namespace qm73::standin {
namespace {

constexpr const char* kHtmlType = "text/html; charset=UTF-8";

// Keeps empty parts so that positions hold: "a;;b" gives three parts and "a;" two. Empty text
// gives no part at all, so an empty group has no lines.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// Reads "010512" as 1, 5, 12. The even length checked first keeps digits[i + 1] inside the text.
// Values are not checked against a range: 00 and 99 pass.
std::optional<std::vector<int>> twoDigitNumbers(const std::string& digits) {
  if (digits.empty() || digits.size() % 2 != 0) return std::nullopt;
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  std::vector<int> numbers;
  for (std::size_t i = 0; i < digits.size(); i += 2) numbers.push_back((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
  return numbers;
}

// "010512233449--04" back to its line; none for a text of another shape.
std::optional<Draw> parseLine(const std::string& text) {
  // Without a separator this is npos, and substr(0, npos) takes the whole text, so the first zone
  // is read alike in both cases.
  const auto separator = text.find("--");
  const auto numbers = twoDigitNumbers(text.substr(0, separator));
  if (!numbers) return std::nullopt;
  if (separator == std::string::npos) return Draw{*numbers, std::nullopt, std::nullopt};
  const auto zone2 = twoDigitNumbers(text.substr(separator + 2));
  // An empty second zone, as in "010512--", makes the whole text unreadable rather than a line
  // with one zone.
  if (!zone2) return std::nullopt;
  return Draw{*numbers, *zone2, std::nullopt};
}

// A text that parseLine cannot read is shown as it came, so no line drops out and the numbering
// still fits the form.
std::string lineRow(long long number, const std::string& text) {
  const auto draw = parseLine(text);
  return "<li>" + escapeHtmlText(padZero(number, 4) + ": " + (draw ? formatDraw(*draw) : text)) + "</li>";
}

// index counts from 0 and the heading from 1. payload is null on a page that has lines but no
// payload; its image is then left out.
std::string pageSection(std::size_t index, std::size_t pageCount, const std::string* payload,
                        const std::vector<std::string>& lines, long long firstNumber) {
  std::string html =
      "<section class=\"page\"><h2>第" + std::to_string(index + 1) + "頁，共" + std::to_string(pageCount) + "頁</h2>";
  if (payload)
    html += "<img alt=\"QR Code\" width=\"275\" height=\"275\" src=\"" + qrcodeImageDataUrl(*payload) + "\">";
  html += "<ol>";
  for (std::size_t i = 0; i < lines.size(); ++i) html += lineRow(firstNumber + static_cast<long long>(i), lines[i]);
  return html + "</ol></section>";
}

// break-inside keeps a section on one printed sheet where it fits, and the print rule leaves the
// button off the paper.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:16px}header{display:flex;gap:16px;align-items:center}"
    ".page{break-inside:avoid;display:flex;gap:24px;align-items:flex-start;margin:16px 0}"
    "ol{list-style:none;padding:0;font-family:monospace}@media print{button{display:none}}";

// Puts the first absent field, in the order listed, into missing. A field that is present but
// empty is accepted.
std::optional<PrintForm> readForm(const httplib::Request& request, std::string& missing) {
  const char* names[] = {"LOTTO_TYPE", "LOTTO_STR", "LOTTO_NUM", "LOTTO_POT"};
  for (const char* name : names)
    if (!request.has_param(name)) {
      missing = name;
      return std::nullopt;
    }
  return PrintForm{request.get_param_value("LOTTO_TYPE"), request.get_param_value("LOTTO_STR"),
                   request.get_param_value("LOTTO_NUM"), request.get_param_value("LOTTO_POT")};
}

}  // namespace

std::string printablePage(const PrintForm& form) {
  const auto* game = findGame(form.lottoType);
  // An unknown game type still gets a page, with the raw type in its title.
  const std::string title = "彩瑤星列印" + std::string(game ? game->name : form.lottoType);
  const auto payloads = split(form.lottoStr, ';');
  const auto groups = split(form.lottoNum, ';');
  // The larger count, so that a surplus on either side stays visible: two payloads and three
  // groups give three pages, the last without an image.
  const std::size_t pageCount = std::max(payloads.size(), groups.size());

  std::string html = "<!DOCTYPE html>\n<html lang=\"zh-Hant\"><head><meta charset=\"UTF-8\"><title>" +
                     escapeHtmlText(title) + "</title><style>" + kStyle + "</style></head><body><header><h1>" +
                     escapeHtmlText(title) + "</h1><p>共 " + escapeHtmlText(form.lottoPot) +
                     " 注</p><button onclick=\"window.print()\">列印</button></header>";
  // Runs on across pages: after groups of 5 and 3 lines the second page starts at 6 and a third
  // would start at 9.
  long long nextNumber = 1;
  for (std::size_t i = 0; i < pageCount; ++i) {
    const auto lines = i < groups.size() ? split(groups[i], ',') : std::vector<std::string>{};
    html += pageSection(i, pageCount, i < payloads.size() ? &payloads[i] : nullptr, lines, nextNumber);
    nextNumber += static_cast<long long>(lines.size());
  }
  return html + "</body></html>\n";
}

PrintStandin::PrintStandin() {
  // Only a POST to this path reaches handle; anything else is answered by the library and not
  // recorded.
  server_.routes().Post(
      kPrintPath, [this](const httplib::Request& request, httplib::Response& response) { handle(request, response); });
}

PrintStandin::~PrintStandin() = default;

bool PrintStandin::bind(int port) { return server_.bind(port); }

void PrintStandin::serve() { server_.serve(); }

void PrintStandin::stop() { server_.stop(); }

// Gives a copy made under the lock, so the caller can read it while handlers add more.
std::vector<PrintForm> PrintStandin::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

void PrintStandin::handle(const httplib::Request& request, httplib::Response& response) {
  std::string missing;
  const auto form = readForm(request, missing);
  // An incomplete form ends here, so neither the observer nor received() sees it.
  if (!form) {
    response.status = 400;
    response.set_content("<!DOCTYPE html>\n<p>列印資料不完整: 缺少 " + escapeHtmlText(missing) + "</p>\n", kHtmlType);
    return;
  }
  response.set_content(printablePage(*form), kHtmlType);
  // Taken after the page is built, so rendering does not hold up other requests. The observer runs
  // under it and must not call received().
  std::lock_guard lock(mutex_);
  if (observer_) observer_(*form);
  received_.push_back(*form);
}

}  // namespace qm73::standin
