// Where each seat of the user's table is drawn: the chair of every seat by table size.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

// The chairs of seats 1 to 10 at a table of `seats` seats (0 for seats the table lacks);
// outside 2 to 10 the chairs are 1 to 10. Element 0 is unused.
std::array<int32_t, 11> SeatChairsForTableSize(int32_t seats);

// Writes lngSeatChairs of udtEvent and moves each seat's controls of the freshly loaded table
// window to its chair, hiding those of the seats the table lacks.
void LayoutSeatsForTableSize();

}  // namespace velmora
