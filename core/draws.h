// The draws-and-outs count that closes each seat's evaluation.
#pragma once

#include "core/card_records.h"
#include "core/evaluator_working_values.h"

namespace velmora {

// Writes the seat's outs, straight and flush draws and overcards from the evaluation just
// made of its cards and from the board analysis of the same board.
void CountDrawsAndOuts(SeatRecord& seat, const SeatWorkingValues& working);

}  // namespace velmora
