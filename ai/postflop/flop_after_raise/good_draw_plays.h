// The draw plays and bluffs that the flop and the turn after the seat's raised bet share; the
// streets differ in their gates, sizes of pot and notes.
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

// Dead Money at table 1 with a good draw and less than two pair, when it has a piece of the
// board, the user leads or it holds an overcard, and `streetGate` holds: all-in when `push`,
// else a call at pot odds of 2.4.
bool PlayDeadMoneyDraw(const AfterRaiseTerms& t, bool streetGate, bool push, const char* pushNote,
                       const char* callNote, DraftDecision& d);

// The ace of the board's three-flush against a skilled user the seat covers in a tournament,
// with no other raise since the flop and less than two pair; `streetGate` adds the street's own.
bool PlayAceFlushBluff(const AfterRaiseTerms& t, bool streetGate, const char* note,
                       DraftDecision& d);

}  // namespace velmora
