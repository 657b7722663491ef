#include "core/database_messages.h"

#include "platform/runtime.h"

namespace velmora {

void ShowCorruptedData(std::string_view text) {
  MsgBox(std::string(text), vbOKOnly, "Corrupted Data");
}

}  // namespace velmora
