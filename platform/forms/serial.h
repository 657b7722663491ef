// Serial numbers for forms and controls, unique for the run of the program.
#pragma once

#include <cstdint>

namespace velmora {

uint64_t NextObjectSerial();

}  // namespace velmora
