// The starting-hand table of the guide and the lookup of a hand's row.
#pragma once

#include <cstdint>

namespace velmora {

// Writes rows 0 to 53 of udtStartingHands.
void FillStartingHandTable();

// The row of udtStartingHands for a preflop hand value: the last row 1 to 53 whose code
// equals the value in hundredths; otherwise row 7 "Ax" for an ace with a kicker of 2 to 7,
// row 12 "Kx" for a king with a small kicker, else row 0 "Garbage".
int32_t FindStartingHandRow(double dblHandValue);

}  // namespace velmora
