#include <cstdio>

#include "platform/runtime.h"

namespace velmora {

// The short forms are fixed to the US order whatever the system's region, so texts and tests
// read the same everywhere.
std::string Format(const DateValue& date, std::string_view pattern) {
  char text[48];
  if (pattern == "Short Date") {
    std::snprintf(text, sizeof text, "%d/%d/%04d", date.month, date.day, date.year);
  } else if (pattern == "Short Time") {
    std::snprintf(text, sizeof text, "%02d:%02d", date.hour, date.minute);
  } else {
    throw RuntimeError(errInvalidProcedureCall,
                       "Unknown date format \"" + std::string(pattern) + "\".");
  }
  return text;
}

}  // namespace velmora
