// The good-draw semi-bluffs against the user's raise that the flop and the turn after the seat's
// raised bet share; the streets differ in their gate, sizes of pot and notes.
#pragma once

#include <cstdint>

#include "ai/postflop/flop_after_raise/after_raise_terms.h"

namespace velmora {

struct GoodDrawPlay {
  bool streetGate;        // what the street adds to the common gate
  int64_t potAtLeast;     // big blinds the pot must hold for the play at all
  int64_t coverPush;      // big blinds for the push with the user covered
  const char* coverNote;  // the push with the user covered
  const char* pieceNote;  // the push with a piece of the board or two overcards
  const char* callPlan;   // the plan of the call with a piece of the board
  const char* pieceCallNote;
  const char* lyingNote;  // the push against a light raiser
  Decimal lastCallOdds;   // the pot odds of the last call
  const char* lastCallNote;
};

// Tried only when the seat is not Dead Money, at table 1, with a good draw and a deep stack,
// not a passive seat with no pair at poor odds, below two pair of fourteens, before the user is
// committed and with the user holding the lead.
bool PlayGoodDrawAgainstHuman(const AfterRaiseTerms& t, const GoodDrawPlay& play, DraftDecision& d);

}  // namespace velmora
