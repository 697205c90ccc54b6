#pragma once
// What the diagnostic log (standard error) receives while one of these lives.

#include <iostream>
#include <sstream>
#include <string>

namespace qm73::testing {

class CapturedLog {
 public:
  CapturedLog() : saved_(std::cerr.rdbuf(text_.rdbuf())) {}
  ~CapturedLog() { std::cerr.rdbuf(saved_); }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::string text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  std::streambuf* saved_;
};

}  // namespace qm73::testing
