/*
 * Builds the turn terms by copying the shared after-raise terms, then adding the seat's flop and
 * turn chips.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/card_records.h"

namespace velmora {

TurnRaisedTerms ReadTurnRaisedTerms() {
  TurnRaisedTerms t;
  static_cast<AfterRaiseTerms&>(t) = ReadAfterRaiseTerms();
  const SeatRecord& seat = t.Seat();
  // Round bet slots 2 and 3 are read as the flop and the turn; at() throws if the seat records
  // fewer rounds.
  t.flopBets = seat.lngRoundBets.at(2);
  t.turnBets = seat.lngRoundBets.at(3);
  return t;
}

}  // namespace velmora
