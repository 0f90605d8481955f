// A request to give up a long walk, made from another thread and read
// between steps. A plain atomic flag rather than std::stop_token, which the
// browser edition's standard library lacks.
#pragma once

#include <atomic>

namespace morvanta::formula {

class StopRequest {
 public:
  // Never asks to stop.
  StopRequest() = default;
  // Asks to stop once `flag` is set; the flag outlives the walks that read it.
  explicit StopRequest(const std::atomic<bool>& flag) : flag_(&flag) {}

  // Only the request itself is read here: what the walk computed reaches
  // the other thread when it has been waited for.
  bool Requested() const { return flag_ && flag_->load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>* flag_ = nullptr;
};

}  // namespace morvanta::formula
