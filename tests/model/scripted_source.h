#pragma once
// A random source that returns the given values in turn, so a test can say exactly
// which draws an operation makes.

#include <stdexcept>
#include <vector>

#include "model/random_source.h"

namespace qm73::testing {

class ScriptedSource final : public RandomSource {
 public:
  explicit ScriptedSource(std::vector<double> values) : values_(std::move(values)) {}
  double nextUnit() override {
    if (next_ >= values_.size()) throw std::logic_error("the scripted source ran dry");
    return values_[next_++];
  }
  std::size_t drawn() const { return next_; }

 private:
  std::vector<double> values_;
  std::size_t next_ = 0;
};

}  // namespace qm73::testing
