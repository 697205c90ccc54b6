#pragma once
// Where screen models live: one thread. Work finished on a worker comes back through
// post(), so no screen object is ever touched from two threads.

#include <functional>

namespace qm73 {

class UiDispatcher {
 public:
  virtual ~UiDispatcher() = default;
  // Runs task later on the UI thread, in the order posted.
  virtual void post(std::move_only_function<void()> task) = 0;
};

}  // namespace qm73
