/*
 * Checks the HTML page that posts an order to the print service, and the text form of the order's
 * lines inside it. The pages are built from small orders and most are read back through a real
 * HTML parser run as a separate process, so the tests see the fields as a browser would and not
 * the markup. The parser's answer comes as JSON and is unpacked into a struct that the tests
 * compare. Running them needs the Python interpreter and the script named in the build.
 */
#include "issuance/print_document.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bridge/json.h"
#include "temp_directory.h"

namespace qm73 {
namespace {

Draw line(std::vector<int> numbers, std::optional<std::vector<int>> zone2 = std::nullopt) {
  return Draw{std::move(numbers), std::move(zone2), std::nullopt};
}

// Only the last number changes, from 5 upwards, so each line can be recognised in the joined text
// and a wrong order or a lost line shows.
std::vector<Draw> lines539(int count) {
  std::vector<Draw> draws;
  for (int i = 0; i < count; ++i) draws.push_back(line({1, 2, 3, 4, 5 + i}));
  return draws;
}

TEST(PrintDocument, StringifyPrintDraws) {
  struct Case {
    const char* name;
    std::vector<Draw> draws;
    std::string expected;
  };
  std::vector<int> sixteen;
  for (int n = 1; n <= 16; ++n) sixteen.push_back(n * 3);
  // Numbers are written with two digits and no separator. Lines are joined with "," inside a group
  // of ten and with ";" between groups, so the eleventh line is the first to follow a ";".
  const Case cases[] = {
      {"two 649 lines", {line({1, 5, 12, 23, 34, 49}), line({2, 8, 11, 19, 27, 40})}, "010512233449,020811192740"},
      {"638 with its second zone after two hyphens",
       {line({3, 7, 15, 22, 30, 38}, std::vector{4})},
       "030715223038--04"},
      {"11 lines: ten, then the eleventh after \";\"", lines539(11),
       "0102030405,0102030406,0102030407,0102030408,0102030409,0102030410,0102030411,0102030412,"
       "0102030413,0102030414;0102030415"},
      {"a 16-number system entry is one 32-digit text", {line(sixteen)}, "03060912151821242730333639424548"},
      {"no lines", {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(stringifyPrintDraws(c.draws), c.expected) << c.name;
}

// The document as a browser reads it: parsed by a parser that follows the HTML standard's
// rules, character references included (parse_html.py).
struct ParsedDocument {
  // The members are filled by position from the parser's answer in parse(), so their order must
  // match the list there.
  std::string lang, charset, title, method, action, script;
  std::vector<std::pair<std::string, std::string>> hiddenInputs;  // name, value
  int scripts = 0;
};

// A deleter of its own: the C library may declare pclose with attributes a function
// pointer type would drop.
struct PipeCloser {
  // std::unique_ptr does not call its deleter for a null pointer, so a pipe that failed to open is
  // not passed to pclose.
  void operator()(FILE* pipe) const { pclose(pipe); }
};

// Writes the page to a temporary file, has the script parse it and reads the JSON it prints. The
// directory is declared before the pipe, so the pipe is closed, and the script waited for, before
// the file is removed.
ParsedDocument parse(const std::string& html) {
  const testing::TempDirectory files;
  const auto document = files.path() / "document.html";
  // The stream is a temporary, closed at the end of this statement; the page is therefore complete
  // on disk before the script opens it.
  std::ofstream(document, std::ios::binary) << html;
  // The distribution's interpreter, which has the distribution's html5lib.
  const std::string command = "/usr/bin/python3 '" QM73_PARSE_HTML "' '" + document.string() + "'";
  const std::unique_ptr<FILE, PipeCloser> reader(popen(command.c_str(), "r"));
  std::string output;
  char buffer[4096];
  while (reader && std::fgets(buffer, sizeof buffer, reader.get())) output += buffer;
  // Without exceptions a bad or empty output becomes a discarded value, which is not an object. A
  // script that did not start therefore ends as a test failure that quotes its output, not as an
  // exception.
  const Json parsed = Json::parse(output, nullptr, /*allow_exceptions=*/false);
  if (!parsed.is_object()) {
    ADD_FAILURE() << "the parser gave no answer: " << output;
    return {};
  }
  return {parsed["lang"],
          parsed["charset"],
          parsed["title"],
          parsed["method"],
          parsed["action"],
          parsed["script"],
          parsed["hiddenInputs"].get<std::vector<std::pair<std::string, std::string>>>(),
          parsed["scripts"]};
}

constexpr const char* kPrintServiceUrl = "https://print.example/wp-content/plugins/qm73-lottoQRCode/getQRCode_V4.php";

TEST(PrintDocument, FormCarriesTheFourFieldsInOrder) {
  const std::vector<std::string> payloads{"QM73-PAGE-1", "QM73-PAGE-2"};
  auto draws = lines539(11);
  const auto html = buildPrintDocument("539", payloads, draws, kPrintServiceUrl);

  EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n"));
  const auto parsed = parse(html);
  EXPECT_EQ(parsed.lang, "en");
  EXPECT_EQ(parsed.charset, "UTF-8");
  EXPECT_EQ(parsed.title, "彩瑤星列印今彩539");
  EXPECT_EQ(parsed.method, "POST");
  EXPECT_EQ(parsed.action, kPrintServiceUrl);
  EXPECT_EQ(parsed.script, "document.forms[0].submit();");
  // Compared as a list, so the order of the fields counts as well as their values. The payloads
  // are joined with ";", and LOTTO_POT is 11 because it counts the lines and not the two payloads.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"LOTTO_TYPE", "539"},
      {"LOTTO_STR", "QM73-PAGE-1;QM73-PAGE-2"},
      {"LOTTO_NUM", stringifyPrintDraws(draws)},
      {"LOTTO_POT", "11"},
  };
  EXPECT_EQ(parsed.hiddenInputs, expected);
}

TEST(PrintDocument, CountsLinesNotBetsAndCarriesNoPlayType) {
  // Sixteen numbers contain 8008 choices of six, yet they are one line, and the count in the form
  // must be 1.
  std::vector<int> sixteen;
  for (int n = 1; n <= 16; ++n) sixteen.push_back(n);
  const auto system = parse(buildPrintDocument("649", {"P"}, {line(sixteen)}, kPrintServiceUrl));
  ASSERT_EQ(system.hiddenInputs.size(), 4u);
  EXPECT_EQ(system.hiddenInputs[3].second, "1");
  EXPECT_EQ(system.title, "彩瑤星列印大樂透");

  // 三合 and 3倍 of a "6492" order never reach the form: only the game code does.
  const auto playType = parse(buildPrintDocument("6492", {"P"}, {line({1, 2, 3})}, kPrintServiceUrl));
  ASSERT_EQ(playType.hiddenInputs.size(), 4u);
  EXPECT_EQ(playType.hiddenInputs[0], (std::pair<std::string, std::string>{"LOTTO_TYPE", "6492"}));
}

TEST(PrintDocument, ValuesFromOutsideCannotBreakOutOfTheirAttributes) {
  // A payload that would close the attribute and the form and start a script of its own.
  const std::string hostile = R"x(A"B&C<D>'E" onfocus="alert(1)"><script>alert(2)</script>)x";
  const std::string hostileUrl = R"x(https://print.example/a?x=1&y="2")x";
  // The second payload already looks like a character reference. It must arrive as those five
  // characters, which works if its ampersand is escaped again.
  const auto html =
      buildPrintDocument("638", {hostile, "&amp;"}, {line({3, 7, 15, 22, 30, 38}, std::vector{4})}, hostileUrl);
  const auto parsed = parse(html);
  EXPECT_EQ(parsed.action, hostileUrl);
  ASSERT_EQ(parsed.hiddenInputs.size(), 4u) << html;
  EXPECT_EQ(parsed.hiddenInputs[1].second, hostile + ";&amp;");
  EXPECT_EQ(parsed.hiddenInputs[2].second, "030715223038--04");
  EXPECT_EQ(parsed.script, "document.forms[0].submit();");
  // The page has one script of its own. A count of two would mean that the text in the payload had
  // become an element.
  EXPECT_EQ(parsed.scripts, 1);
}

TEST(PrintDocument, ValuesArriveExactlyAsTheyWere) {
  // Controls, C1 characters (which a reference like &#x80; would turn into "€"), other
  // non-ASCII text and markup characters: the form must hand every one on unchanged.
  const std::string payload = "QM73|\x01\t\x1f\x7f|\u0080\u0085\u009f|彩€\u00a0|<&>\"'|&amp;&#x80;";
  const auto parsed = parse(buildPrintDocument("649", {payload}, {line({1, 2, 3, 4, 5, 6})}, kPrintServiceUrl));
  ASSERT_EQ(parsed.hiddenInputs.size(), 4u);
  EXPECT_EQ(parsed.hiddenInputs[1].second, payload);
}

TEST(PrintDocument, AValueIsNotCutAtAnEmbeddedNul) {
  // The length is given because a string made from the bare literal would end at the NUL, after
  // six of the ten characters.
  const std::string payload("QM73|A\0B|C", 10);
  const auto html = buildPrintDocument("649", {payload}, {line({1, 2, 3, 4, 5, 6})}, kPrintServiceUrl);
  // Looked for in the page itself and not through the parser, since an HTML parser replaces a NUL
  // in an attribute value and could not show that it was there.
  EXPECT_NE(html.find(payload), std::string::npos);
}

}  // namespace
}  // namespace qm73
