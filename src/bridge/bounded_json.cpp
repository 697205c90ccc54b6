#include "bridge/bounded_json.h"

#include <string>

namespace qm73 {
namespace {

// A pass over the text that builds nothing and stops at the first level too deep, so a
// body of a hundred thousand brackets costs a scan and not a stack.
class DepthCheck final : public nlohmann::json_sax<Json> {
 public:
  bool tooDeep = false;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  bool enter() {
    tooDeep = ++depth_ > kMaxBridgeTextDepth;
    return !tooDeep;
  }
  bool leave() {
    --depth_;
    return true;
  }
  std::size_t depth_ = 0;
};

BridgeError badArguments(std::string message) { return {error_code::kBadArguments, std::move(message)}; }

}  // namespace

std::expected<Json, BridgeError> parseBoundedJson(std::string_view text) {
  if (text.size() > kMaxBridgeTextBytes) {
    return std::unexpected(badArguments("the call's JSON text is longer than " + std::to_string(kMaxBridgeTextBytes) +
                                        " bytes (" + std::to_string(text.size()) + ")"));
  }
  DepthCheck depth;
  if (!Json::sax_parse(text, &depth)) {
    if (depth.tooDeep) {
      return std::unexpected(
          badArguments("the call's JSON text nests deeper than " + std::to_string(kMaxBridgeTextDepth) + " levels"));
    }
    return std::unexpected(badArguments("the call's text is not valid JSON"));
  }
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::unexpected(badArguments("the call's text is not valid JSON"));
  return value;
}

}  // namespace qm73
