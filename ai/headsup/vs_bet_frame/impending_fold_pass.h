// The heads-up flop's and turn's last look at a pending "Fold": a minimal bet with outs, outs
// that meet the pot odds, very high odds, and an all-in user's small bet are called or raised.
// Each step that applies overwrites the one before and writes its note.
#pragma once

#include <cstdint>

#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

namespace velmora {

// What differs by street: the roll per out that still calls a minimal bet, the outs constant of
// the odds test, and the notes.
struct ImpendingFoldPass {
  int32_t rollPerOut;    // a roll above rollPerOut x outs calls the minimal bet, else raises
  int32_t outsConstant;  // outsConstant / (outs + 1) at most the pot odds calls
  const char* minimalBetCall;
  const char* minimalBetRaise;
  const char* outsCall;
  const char* highOddsRaise;
  const char* highOddsDeadMoneyCall;
};

// The steps, once the street's own gate let the pending "Fold" through. The minimal-bet step
// needs the user to hold the lead.
void PassOverImpendingFold(const VsBetTerms& t, const ImpendingFoldPass& pass, DraftDecision& d);

}  // namespace velmora
