// A computer player taking an empty chair between hands, and how table 1 shows the newcomer.
#pragma once

#include <cstdint>
#include <string>

#include "core/card_records.h"

namespace velmora {

// "Dead Money" when the event's dead-money share x 100 reaches a percentage roll, else a
// second roll: above 10 "Tough", 10 or less "Aggressive".
std::string DrawNewcomerPersonality();

// Rnd x 100 in single precision, rounded halves to even: 0 to 100.
int32_t DrawAggroGene();

// Seats a newcomer with `stack` chips: personality, a free roster name, the stack, the unused
// seat value 0 and an aggro gene, in that order of draws.
void SeatNewcomer(TableRecord& table, int32_t seat, int32_t stack);

// Table 1's labels for the player just seated at `seat`, the stack shown in `stackPattern`.
void ShowNewcomerLabels(int32_t seat, const char* stackPattern);

}  // namespace velmora
