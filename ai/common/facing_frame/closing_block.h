// The closing block of the procedures facing a bet or raises, and of the heads-up special
// checks: it turns the rule's word and amount into one the engine applies.
//
// A rule's amount is carried in 64 bits up to here, so a raise size that outgrows 32 bits is
// brought back to the stack instead of ending the decision as an error.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ai/common/decimal_compare.h"

namespace velmora {

// The word and chips a procedure's rules have decided so far ("All-in" and the empty word
// included); the closing block writes the final form into `udtAIDecision`.
struct DraftDecision {
  std::string word;
  int64_t amount = 0;

  void Set(std::string w, int64_t a) {
    word = std::move(w);
    amount = a;
  }
  bool Decided() const { return !word.empty(); }
};

// When "everybody else is all-in": every other player still in the hand, or, heads-up, the
// one opponent.
enum class OthersAllInTest { kPlayersInHandLessOne, kHeadsUp };

struct ClosingRule {
  Decimal allInShare;  // k: an amount of Int(k x stack) or more goes all-in
  OthersAllInTest othersAllIn;
};

// The three preflop procedures facing raises.
inline constexpr ClosingRule kPreflopFacingRaisesClosing{Dec("0.9"),
                                                         OthersAllInTest::kPlayersInHandLessOne};
// The heads-up turn and river facing a bet.
inline constexpr ClosingRule kHeadsUpFacingBetClosing{Dec("0.85"), OthersAllInTest::kHeadsUp};
// The multi-way flop and turn after the seat's bet was raised.
inline constexpr ClosingRule kAfterBetRaisedClosing{Dec("0.85"),
                                                    OthersAllInTest::kPlayersInHandLessOne};

// A procedure facing a bet or raises: "Fold" with 0; an empty word, a "Check", a "Bet" or an
// amount of 0 or less is invalid and also leaves "Fold" with 0; otherwise "Call" or "Raise"
// after the all-in threshold, the call of the others' all-ins and the cap at the stack.
void CloseFacingDecision(const DraftDecision& draft, const ClosingRule& rule);

// The heads-up special checks: "Check" or the empty word leave with 0, an amount of 0 or
// less leaves the empty word (nothing decided, the street procedure decides), otherwise
// "Bet", "Call" or "Raise" after the steps of the facing procedures with k = 0.85.
void CloseHeadsUpSpecialChecks(const DraftDecision& draft);

}  // namespace velmora
