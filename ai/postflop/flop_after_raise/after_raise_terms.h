// What the flop and turn decisions after the seat's own bet was raised read before their first
// rule, and how their rules write a decision. The turn reads the same terms.
#pragma once

#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"
#include "ai/common/good_draws.h"

namespace velmora {

struct SeatRecord;

// The procedures facing a raised bet read the shared situation and these terms.
struct AfterRaiseTerms : DecisionTerms {
  bool deep = false;        // the stack is more than the pot and the whole to-call
  GoodDraws draws;          // the procedure's good flush and straight draws
  int32_t others = 0;       // other players in the hand
  int32_t yetToAnswer = 0;  // players yet to answer the raise
  bool coversHuman = false;
  bool coversHumanInTournament = false;
  bool humanMadeLastPreflopRaise = false;
  bool wildHuman = false;
  bool dangerousPreflopRaises = false;
  int32_t pairRank = 0;  // Int(own value) - 100, meaningful for one pair
  int32_t humanRaisesBelowTopPair = 0;

  bool PotAtLeast(int64_t bigBlinds) const { return pot >= bigBlinds * bigBlind; }
  bool PotAbove(int64_t bigBlinds) const { return pot > bigBlinds * bigBlind; }
  bool OddsAtLeast(int64_t hundredths) const { return potOddsHundredths >= hundredths; }
  bool OddsAbove(int64_t hundredths) const { return potOddsHundredths > hundredths; }
  bool Is(const char* name) const { return personality == name; }
  bool ToughOrAggressive() const { return Is("Tough") || Is("Aggressive"); }
  // Pot odds less the callers of the last preflop raise, in hundredths.
  int64_t OddsMarginHundredths() const;
  // The outs odds 47 / (outs + 1) are above the pot odds: the draw is too dear.
  bool OutsOddsAbovePotOdds() const;
  // How often the user raises a bet with less than top pair, and raises a flop bet with no pair.
  double LyingRate() const;
  bool LyingPercentReaches(int32_t roll) const;  // lying rate x 100 >= roll
  bool LyingPercentAbove(int32_t roll) const;    // lying rate x 100 > roll
  double HollowRaiseRate() const;
  bool HollowPercentReaches(int32_t roll) const;
  // A hole card is the ace of `suit`.
  bool HoldsAceOf(int32_t suit) const;
  // The user has put in less than half of what he has behind.
  bool HumanNotCommitted() const;
};

// The terms every decision facing a raised bet reads alike, its good draws found for `reach`
// (their notes written), the multi-way fields left unread.
AfterRaiseTerms ReadRaisedBetTerms(DrawReach reach);
// The terms in the order the decision works them out; the good-draw notes are written and the
// dangerous-preflop-raises roll drawn here.
AfterRaiseTerms ReadAfterRaiseTerms();

// A check-and-call plan of a seat that has fallen below top pair is cleared with `note`; the
// rules go on.
void CancelPlanBelowTopPair(const AfterRaiseTerms& t, const char* note);
void WritePlanOfSeat(const char* plan);

// A pending "Fold" facing a small bet into a large pot may still become a call or a raise.
void PassOverImpendingFold(const AfterRaiseTerms& t, DraftDecision& d);

}  // namespace velmora
