/*
 * Clears ECHO in the terminal's local flags for the object's lifetime; the destructor rereads the
 * settings and puts back those flags alone, keeping later changes to the other groups.
 */
#include <termios.h>
#include <unistd.h>

#include "echo_off.h"

namespace qm73 {

EchoOff::EchoOff() {
  termios mode{};
  active_ = ::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &mode) == 0;
  if (!active_) return;
  saved_ = mode.c_lflag;
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

EchoOff::~EchoOff() {
  termios mode{};
  if (!active_ || ::tcgetattr(STDIN_FILENO, &mode) != 0) return;
  mode.c_lflag = static_cast<tcflag_t>(saved_);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
}

}  // namespace qm73
