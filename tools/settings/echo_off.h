#pragma once
// Turns the terminal's echo off while a secret may be typed, and back on afterwards.

namespace qm73 {

class EchoOff {
 public:
  EchoOff();
  ~EchoOff();
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

  // False when input is not a terminal (a pipe, a file): then nothing was changed.
  bool active() const { return active_; }

 private:
  bool active_ = false;
  unsigned long saved_ = 0;  // the terminal's previous mode, in the platform's own terms
};

}  // namespace qm73
