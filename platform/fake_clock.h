// A clock for tests: Timer() reads it, the test moves it, and a headless wait with a deadline
// moves it straight to the deadline instead of sleeping. Installs itself while it lives.
#pragma once

#include <algorithm>

#include "platform/runtime.h"

namespace velmora {

class FakeClock {
 public:
  explicit FakeClock(double start = 0) : now_(start) {
    SetClock([this] { return now_; }, [this](double time) { now_ = std::max(now_, time); });
  }
  ~FakeClock() { SetClock(nullptr); }
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  double Now() const { return now_; }
  void Set(double time) { now_ = time; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace velmora
