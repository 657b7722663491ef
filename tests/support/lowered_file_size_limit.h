// The process's file-size limit (RLIMIT_FSIZE) lowered for a test, as `ulimit -f` or prlimit
// would: while the object lives, no file may be written past `bytes`. Only the soft limit is
// lowered, so the limit found is put back when it goes.
#pragma once

#include <sys/resource.h>

#include <cstdint>

namespace velmora {

class LoweredFileSizeLimit {
 public:
  explicit LoweredFileSizeLimit(uintmax_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit lowered{static_cast<rlim_t>(bytes), before_.rlim_max};
    set_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  ~LoweredFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }
  LoweredFileSizeLimit(const LoweredFileSizeLimit&) = delete;
  LoweredFileSizeLimit& operator=(const LoweredFileSizeLimit&) = delete;
  bool Set() const { return set_; }

 private:
  rlimit before_{};
  bool set_ = false;
};

}  // namespace velmora
