/*
 * Stores the text, then tells the attached control, if one is attached, on every assignment.
 */
#include "platform/forms/text_property.h"

#include <utility>

#include "platform/forms/control.h"

namespace velmora {

TextProperty& TextProperty::operator=(std::string text) {
  text_ = std::move(text);
  if (owner_) owner_->TextAssigned(*this);
  return *this;
}

}  // namespace velmora
