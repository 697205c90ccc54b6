// qm73-dealer-settings: the counter's addresses, cipher key and credential. See
// settings_tool.h for the commands. Typed secrets are not echoed.

#include <termios.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "settings_tool.h"

namespace {

// Turns terminal echo off while a secret may be typed, and back on afterwards.
class EchoOff {
 public:
  EchoOff() : active_(::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &saved_) == 0) {
    if (!active_) return;
    termios quiet = saved_;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  ~EchoOff() {
    if (active_) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
  bool active() const { return active_; }

 private:
  termios saved_{};
  bool active_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const EchoOff echoOff;
  return qm73::runSettingsTool(arguments, std::cin, std::cout, std::cerr, echoOff.active());
}
