/*
 * Works out the terms the flop and turn decisions after a raised bet read, and the small helpers
 * their rules share. ReadRaisedBetTerms copies the shared postflop terms first and then derives
 * its own fields from them. ReadAfterRaiseTerms builds on it and adds the multi-way fields. The
 * habit helpers compare the user's profile counts in whole numbers. PassOverImpendingFold hands a
 * pending fold to the microbet checks through udtAIDecision and takes back whatever they leave.
 */
#include "ai/postflop/flop_after_raise/after_raise_terms.h"

#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/microbet_checks.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

// For example, odds of 350 hundredths with two callers of the last preflop raise give 150.
int64_t AfterRaiseTerms::OddsMarginHundredths() const {
  return potOddsHundredths - udtHand.lngPreflopRaiseCallers * 100LL;
}

bool AfterRaiseTerms::OutsOddsAbovePotOdds() const {
  // 47 / (outs + 1) > odds / 100, kept in whole numbers.
  return 4700 > potOddsHundredths * (outs + 1LL);
}

double AfterRaiseTerms::LyingRate() const {
  return HabitRatio(udtHumanProfile.lngHumanRaisesBelowTopPair,
                    udtHumanProfile.lngHumanBetsFacedBelowTopPair);
}

bool AfterRaiseTerms::LyingPercentReaches(int32_t roll) const {
  return HabitPercentReaches(udtHumanProfile.lngHumanRaisesBelowTopPair,
                             udtHumanProfile.lngHumanBetsFacedBelowTopPair, roll);
}

bool AfterRaiseTerms::LyingPercentAbove(int32_t roll) const {
  const HumanProfileRecord& h = udtHumanProfile;
  // The count of bets faced plus one stands in for the denominator. For example, 3 raises in 10
  // bets faced give 300 > roll x 11, which holds for rolls up to 27.
  return h.lngHumanRaisesBelowTopPair * 100LL > roll * (h.lngHumanBetsFacedBelowTopPair + 1LL);
}

double AfterRaiseTerms::HollowRaiseRate() const {
  return HabitRatio(udtHumanProfile.lngHumanFlopRaisesNoPair,
                    udtHumanProfile.lngHumanFlopBetsFaced);
}

bool AfterRaiseTerms::HollowPercentReaches(int32_t roll) const {
  return HabitPercentReaches(udtHumanProfile.lngHumanFlopRaisesNoPair,
                             udtHumanProfile.lngHumanFlopBetsFaced, roll);
}

bool AfterRaiseTerms::HoldsAceOf(int32_t suit) const {
  // Positions 1 and 2 of the seat's hole cards index udtCards; an index outside the records
  // throws.
  for (const size_t hole : {size_t{1}, size_t{2}}) {
    const CardRecord& card = udtCards.at(static_cast<size_t>(Seat().lngHoleCards.at(hole)));
    if (card.lngRank == 14 && card.lngSuit == suit) return true;
  }
  return false;
}

bool AfterRaiseTerms::HumanNotCommitted() const {
  // Seat 1 at table 1 is read as the user. For example, 300 put in against a stack of 1000 gives
  // 600 < 1000, so he is not committed.
  const int64_t human = udtTables.at(1).lngStacks.at(1);
  return udtSeats.at(1).lngHandTotalBet * 2LL < human;
}

AfterRaiseTerms ReadRaisedBetTerms(DrawReach reach) {
  AfterRaiseTerms t;
  // The base terms must be in place first, because pairRank is derived from ownHandValue below.
  static_cast<DecisionTerms&>(t) = ReadPostflopTerms();
  t.deep = StackBeyondPot();
  // For example, a value of 111.4 floors to 111 and gives pairRank 11.
  t.pairRank = static_cast<int32_t>(std::floor(t.ownHandValue)) - 100;
  t.humanRaisesBelowTopPair = udtHumanProfile.lngHumanRaisesBelowTopPair;
  t.draws = FindGoodDraws(reach);
  t.coversHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
  t.coversHumanInTournament = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  return t;
}

AfterRaiseTerms ReadAfterRaiseTerms() {
  AfterRaiseTerms t = ReadRaisedBetTerms(DrawReach::kMultiWay);
  t.others = udtHand.lngPlayersInHand - 1;
  // For example, 4 in the hand and 1 postflop raise caller leave 4 - (1 + 2) = 1.
  t.yetToAnswer = udtHand.lngPlayersInHand - (udtHand.lngPostflopRaiseCallers + 2);
  t.humanMadeLastPreflopRaise = HumanMadeLastPreflopRaise();
  t.wildHuman = HumanIsWild();
  t.dangerousPreflopRaises = DangerousPreflopRaises();
  return t;
}

void CancelPlanBelowTopPair(const AfterRaiseTerms& t, const char* note) {
  std::string& plan = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
  // For example, with a queen (12) on top of the board, a value of 110.5 floors to 110, which is
  // below 112, so the plan is cleared.
  if (IsCheckAndCallPlan(plan) && std::floor(t.ownHandValue) < 100 + t.boardRank[1]) {
    plan.clear();
    WriteNote(note);
  }
}

void WritePlanOfSeat(const char* plan) {
  udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan = plan;
}

void PassOverImpendingFold(const AfterRaiseTerms& t, DraftDecision& d) {
  if (d.word != "Fold") return;
  // The microbet checks of the postflop frame work on the pending action.
  udtAIDecision.strName = "Fold";
  udtAIDecision.lngAmount = 0;
  RunMicrobetChecks(t.stackBigBlinds, t.potOddsHundredths, t.toCall, t.humanHoldsLead);
  d.Set(udtAIDecision.strName, udtAIDecision.lngAmount);
}

}  // namespace velmora
