// The lines of the action-review text that the deal and the betting rounds write at table 1.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Hand number, antes and blinds, one line per seat with its chips before the antes, and the
// button; written before the antes are taken.
void NarrateHandHeader();
// The round's header: "PREFLOP betting begins:" or the board so far.
void NarrateRoundHeader();
// The line of a seat whose turn comes while it is all-in.
void NarrateAllInSeat(int32_t seat);
// The line of an applied action, read from the state after it (stack, round bet, raise size).
void NarrateAction(const std::string& word, int32_t seat, int32_t amount);
void NarrateRefund(int32_t seat, int32_t refund);
// The pot after rounds 1 to 3.
void NarratePotAfterRound();
// The pot after the river, and the showdown heading.
void NarrateFinalPot();

}  // namespace velmora
