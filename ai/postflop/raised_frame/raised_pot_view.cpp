/*
 * Builds the raised-pot procedures' own view of the hand: `ReadRaisedPot` takes the shared
 * situation reading and the frame, then derives the hand's category and pair ranks, the user's
 * chips at table 1, and the raise back in chips. `RunLadder` copies a view, sets the section's
 * tolerance and runs its rule rows in order. The remaining helpers read the acting seat's round
 * bets, the pot odds adjusted for preflop callers, and the user's light-raise habit, one with a
 * fresh percent roll each call.
 */
#include "ai/postflop/raised_frame/raised_pot_view.h"

#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr size_t kHumanSeat = 1;
// These index `lngRoundBets` by betting round: 2 is the flop and 3 the turn.
constexpr size_t kFlop = 2;
constexpr size_t kTurn = 3;

}  // namespace

int64_t RaisedPotView::FlopBet() const {
  return Seat().lngRoundBets.at(kFlop);
}

int64_t RaisedPotView::TurnBet() const {
  return Seat().lngRoundBets.at(kTurn);
}

int64_t RaisedPotView::AdjustedPotOdds() const {
  // Takes one whole unit (100 hundredths) per preflop caller, so 12.50 with two callers becomes
  // 10.50.
  return f.potOddsHundredths - 100 * static_cast<int64_t>(preflopCallers);
}

std::strong_ordering RaisedPotView::RaiseVsOver(int64_t tolerance, Decimal k) const {
  // Cross-multiplies instead of dividing, so the comparison with a decimal divisor stays in
  // integers.
  return raiseChips * k.units <=> tolerance * k.scale * bigBlind;
}

double RaisedPotView::TopPairTolerance(int32_t lowBoardPairBonus) const {
  double t = udtTolerances.lngToleranceTopPair;
  // Example: pair 12 with kicker 8 adds 2 for the pair and 2 for the weak kicker, giving the base
  // tolerance plus 4.
  if (pairRank > 10) t += pairRank - 10;
  if (kicker > 10) {
    t += kicker - 10;
  } else if (pairRank >= 10 && kicker < 10) {
    t += 10 - kicker;
  }
  if (boardValue > 100 && boardValue < 110 && Int(boardValue) < pairRank + 100)
    t += lowBoardPairBonus;
  return t;
}

RaisedPotView ReadRaisedPot(const RaisedPotFrame& frame) {
  RaisedPotView v{ReadSituation(), frame};
  // Read from the hand value's digits: own 112.4 gives category 1 and pair rank 12.
  v.category = static_cast<int32_t>(Int(v.ownHandValue / 100));
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
  v.highPair = static_cast<int32_t>(Int(v.handValue) - 200);
  v.betRatioHundredths = RatioHundredths(v.betRatio);
  v.deadMoney = frame.personality == "Dead Money";
  v.aggressive = frame.personality == "Aggressive";
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  if (v.table1) {
    v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
    v.humanStack =
        udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(kHumanSeat);
  }
  v.raise = frame.raiseInBB;
  // The frame keeps the raise as a quotient by the big blind; its chips come back exactly.
  v.raiseChips = std::llround(frame.raiseInBB * static_cast<double>(v.bigBlind));
  return v;
}

bool RunLadder(std::span<const RuleRow<RaisedPotView>> rows, const RaisedPotView& v,
               double tolerance, RaisedPotDecision& decision) {
  // A copy is changed, so the caller's view keeps its tolerance; the copy still refers to the same
  // frame.
  RaisedPotView at = v;
  at.tolerance = tolerance;
  return RunRuleRows(rows, at, decision);
}

bool UserOpened(const RaisedPotView& v) {
  return v.table1 && udtSeats.at(kHumanSeat).booOpenedBetting;
}

double HumanLightRaiseRate() {
  return HabitRatio(udtHumanProfile.lngHumanRaisesBelowTopPair,
                    udtHumanProfile.lngHumanBetsFacedBelowTopPair);
}

bool LightRaisesMissRoll() {
  const int32_t roll = PercentRoll();
  return !HabitPercentReaches(udtHumanProfile.lngHumanRaisesBelowTopPair,
                              udtHumanProfile.lngHumanBetsFacedBelowTopPair, roll);
}

}  // namespace velmora
