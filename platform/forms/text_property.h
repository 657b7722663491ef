// A text property whose assignment its control follows, as the classic runtime resizes an
// image to a new picture or an autosized label to a new caption. It reads as a std::string
// (conversion, comparison, concatenation, printing), so form code keeps plain assignments.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace velmora {

class Control;

class TextProperty {
 public:
  TextProperty() = default;
  // A copy holds the text only; the control that owns the copy attaches itself.
  TextProperty(const TextProperty& other) : text_(other.text_) {}
  TextProperty& operator=(const TextProperty& other) { return *this = other.text_; }
  // Tells the owning control, every time (assigning the same text again resizes again).
  TextProperty& operator=(std::string text);
  void Attach(Control& owner) { owner_ = &owner; }

  operator const std::string&() const { return text_; }
  const std::string& str() const { return text_; }
  bool empty() const { return text_.empty(); }
  size_t size() const { return text_.size(); }
  void clear() { *this = std::string(); }

  friend bool operator==(const TextProperty& a, const TextProperty& b) {
    return a.text_ == b.text_;
  }
  friend bool operator==(const TextProperty& a, std::string_view b) { return a.text_ == b; }
  friend std::string operator+(const TextProperty& a, std::string_view b) {
    return a.text_ + std::string(b);
  }
  friend std::string operator+(std::string_view a, const TextProperty& b) {
    return std::string(a) + b.text_;
  }
  friend std::ostream& operator<<(std::ostream& out, const TextProperty& p) {
    return out << p.text_;
  }

 private:
  std::string text_;
  Control* owner_ = nullptr;
};

}  // namespace velmora
