// A control array: elements of one kind under one name, addressed by Index. Elements made
// with the form's definition stay; Load adds a run-time element that starts as a hidden copy
// of the lowest element, Unload removes one again.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/runtime.h"

namespace velmora {

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form& form, std::string name) : ControlArrayBase(form, std::move(name)) {}
  // The definition's elements first..last.
  ControlArray(Form& form, std::string name, int32_t first, int32_t last)
      : ControlArrayBase(form, std::move(name)) {
    for (int32_t i = first; i <= last; ++i) Add(i);
  }

  // An element of the form's definition (visible, default properties).
  T& Add(int32_t index) {
    if (Exists(index)) throw RuntimeError(errObjectAlreadyLoaded, "Object already loaded");
    auto element = std::make_unique<T>(Owner(), Name());
    Adopt(*element, index);
    designTime_.insert(index);
    return *(elements_[index] = std::move(element));
  }
  // A run-time element: a copy of the lowest element, hidden.
  T& Load(int32_t index) {
    if (Exists(index)) throw RuntimeError(errObjectAlreadyLoaded, "Object already loaded");
    if (elements_.empty()) Missing(index);
    auto element = std::make_unique<T>(*elements_.begin()->second);
    Adopt(*element, index);
    element->Visible = false;
    return *(elements_[index] = std::move(element));
  }
  void Unload(int32_t index) {
    if (!Exists(index)) Missing(index);
    if (designTime_.count(index)) {
      throw RuntimeError(errCannotUnloadDesignTimeControl,
                         "Can't unload controls created at design time");
    }
    elements_.erase(index);
  }

  bool Exists(int32_t index) const { return elements_.count(index) != 0; }
  T& operator[](int32_t index) {
    auto found = elements_.find(index);
    if (found == elements_.end()) Missing(index);
    return *found->second;
  }
  const T& operator[](int32_t index) const {
    auto found = elements_.find(index);
    if (found == elements_.end()) Missing(index);
    return *found->second;
  }
  int32_t Count() const { return static_cast<int32_t>(elements_.size()); }
  int32_t UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
  // The elements in Index order.
  std::vector<T*> Elements() const {
    std::vector<T*> all;
    for (const auto& [index, element] : elements_) all.push_back(element.get());
    return all;
  }

 private:
  [[noreturn]] void Missing(int32_t index) const {
    throw RuntimeError(errControlArrayElementMissing,
                       "Control array element '" + std::to_string(index) + "' doesn't exist");
  }
  std::map<int32_t, std::unique_ptr<T>> elements_;
  std::set<int32_t> designTime_;
};

}  // namespace velmora
