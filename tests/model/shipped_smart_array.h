#pragma once
// The wheel table the interface ships, read once per test program (tests run in the
// source folder).

#include <fstream>
#include <sstream>
#include <string>

#include "model/wheel_table.h"

namespace qm73::testing {

inline const std::string& shippedSmartArrayDocument() {
  static const std::string document = [] {
    std::ifstream file("www/assets/smart-array.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }();
  return document;
}

inline const WheelTable& shippedWheelTable() {
  static const WheelTable table = parseWheelTable(shippedSmartArrayDocument()).value();
  return table;
}

}  // namespace qm73::testing
