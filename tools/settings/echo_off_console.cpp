/*
 * Clears the echo bit of the console's input mode on construction and restores the saved mode on
 * destruction, leaving redirected input alone.
 */
#include <windows.h>

#include "echo_off.h"

namespace qm73 {

EchoOff::EchoOff() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  active_ = input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode);
  if (!active_) return;
  saved_ = mode;
  SetConsoleMode(input, mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
}

EchoOff::~EchoOff() {
  if (active_) SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), static_cast<DWORD>(saved_));
}

}  // namespace qm73
