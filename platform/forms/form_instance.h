// The one instance of a window type, built from its definition on first use and built
// afresh on the first use after it was unloaded, as the classic runtime does. Hooks run on
// every build, which is where handlers are attached.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/forms/form.h"

namespace velmora {

template <class T>
class FormInstance {
 public:
  T& operator*() { return Get(); }
  T* operator->() { return &Get(); }
  T& Get() {
    if (current_ && current_->WasUnloaded()) {
      // A handler of the old form may still be running further up the stack, so the old
      // object is kept until the next build (or the end of the program).
      retired_ = std::move(current_);
    }
    if (!current_) {
      current_ = std::make_unique<T>();
      for (auto& hook : buildHooks_) hook(*current_);
    }
    return *current_;
  }
  bool Exists() const { return current_ && !current_->WasUnloaded(); }
  void AddBuildHook(std::function<void(T&)> hook) { buildHooks_.push_back(std::move(hook)); }
  // Drops the form without unloading it (tests start from the definition again).
  void Reset() {
    current_.reset();
    retired_.reset();
  }

 private:
  std::unique_ptr<T> current_;
  std::unique_ptr<T> retired_;
  std::vector<std::function<void(T&)>> buildHooks_;
};

}  // namespace velmora
