// qm73-dealer-settings: the counter's addresses, cipher key and credential. See
// settings_tool.h for the commands. Typed secrets are not echoed.

#include <iostream>
#include <string_view>
#include <vector>

#include "echo_off.h"
#include "settings_tool.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const qm73::EchoOff echoOff;
  return qm73::runSettingsTool(arguments, std::cin, std::cout, std::cerr, echoOff.active());
}
