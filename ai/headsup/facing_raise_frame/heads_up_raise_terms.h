// The frame of the heads-up decisions after the flop once the round holds a raise: the seat's
// opening bet raised (one raise), or its own raise re-raised (two or more). Each procedure
// reads these terms, runs its own rules in order and closes the decision here.
#pragma once

#include <cstdint>

#include "ai/common/facing_frame/closing_block.h"
#include "ai/postflop/flop_after_raise/after_raise_terms.h"

namespace velmora {

enum class RaisesFaced { kOne, kTwoOrMore };

// The after-raise terms, read for a hand dealt to two: the heads-up GOOD draws (flop and turn),
// the cover of the user, the user's habits and the board's ranks; the multi-way fields (the
// players yet to answer, the dangerous preflop raises, the wild user) are left unread.
struct HeadsUpRaiseTerms : AfterRaiseTerms {
  // One raise: the seat acts after the raiser (the button facing the big blind's raise).
  bool inPositionOnRaiser = false;
  // Two or more raises: the last raise in big blinds; when the stack does not cover the call,
  // the smaller of the stack and that raise. 0 with nothing to call.
  double raiseBigBlinds = 0;
  // A user who bullies (table 1 only): aggressive, stabbing, raising flop bets with no pair and
  // bets with less than top pair, each above its threshold.
  bool trickyHuman = false;
  // More than two raises preflop, the last not the seat's, and less than a pair of tens.
  bool preflopReraisedByOpponent = false;
};

HeadsUpRaiseTerms ReadHeadsUpRaiseTerms(RaisesFaced raises);

// A procedure's rules: they leave the word and chips of the first rule that decided; a body
// that decides nothing, or selects a made hand it does not list, leaves "Fold".
using HeadsUpRaiseRules = void (*)(const HeadsUpRaiseTerms&, DraftDecision&);

// Reads the terms, runs the rules and closes the decision: "Fold" 0, or "Call"/"Raise" after
// 85 % of the stack goes all-in, the call of an all-in opponent and the cap at the stack.
void RunHeadsUpRaiseDecision(RaisesFaced raises, HeadsUpRaiseRules rules);

}  // namespace velmora
