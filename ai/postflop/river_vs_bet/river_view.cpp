/*
 * Builds the RiverView the river-facing-a-bet rules read and supplies the actions that end them.
 * ReadRiver must run first: it fills the shared situation reading, then fields derived from it,
 * and the board and betting helpers only compare those fields with big-blind multiples. Each
 * action records one decision through a Set* call and answers kDecided, telling the caller to try
 * no further rule.
 */
#include "ai/postflop/river_vs_bet/river_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::river {

namespace {

// Seat 1 is read as the user's; slots 2 and 3 of lngRoundBets hold the flop and turn bets.
constexpr size_t kHumanSeat = 1;
constexpr size_t kFlop = 2;
constexpr size_t kTurn = 3;

}  // namespace

std::strong_ordering RiverView::CallVs(Decimal k) const {
  return CompareTimes(c.toCall, k, bigBlind);
}

bool RiverView::ChipsInAbove(int64_t k) const {
  return handTotal > k * bigBlind;
}

bool RiverView::FlopOrTurnBetReached(int64_t k) const {
  return Seat().lngRoundBets.at(kTurn) >= k * bigBlind ||
         Seat().lngRoundBets.at(kFlop) >= k * bigBlind;
}

bool RiverView::LooseBoard() const {
  return maxSuitCount == 3 || (longestRun == 3 && boardRank[3] > 6) || threeHigh;
}

bool RiverView::CalmBoard() const {
  return (boardValue < 110 || boardValue >= 300) && maxSuitCount < 3 &&
         !(longestRun > 2 && boardRank[3] > 6) && gutshotRank < 11;
}

RiverView ReadRiver(const PostflopContext& context) {
  RiverView v;
  // Assigns only the SituationReading part of v, so category and pairRank below must follow it:
  // ownHandValue 112 gives category 1 and pairRank 12.
  static_cast<SituationReading&>(v) = ReadSituation();
  v.c = context;
  v.category = static_cast<int32_t>(Int(v.ownHandValue / 100));
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.deadMoney = v.personality == "Dead Money";
  v.aggressive = v.personality == "Aggressive";
  v.myCode = v.Seat().lngPositionCode;
  v.bettorCode = udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)).lngPositionCode;
  // Away from table 1 the user's code, chips in and stack stay 0.
  if (v.table1) {
    const SeatRecord& human = udtSeats.at(kHumanSeat);
    v.humanCode = human.lngPositionCode;
    v.humanChipsIn = human.lngHandTotalBet;
    v.humanStack = table.lngStacks.at(kHumanSeat);
  }
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  return v;
}

Decimal Times(int64_t tolerance, Decimal k) {
  return Decimal{tolerance * k.units, k.scale};
}

// Over divides where Times multiplies: tolerance 20 with k = 1.5 gives 30 from Times and about
// 13.3 from Over.
Decimal Over(int64_t tolerance, Decimal k) {
  return Decimal{tolerance * k.scale, k.units};
}

double LimpRate() {
  return HabitRatio(udtHumanProfile.lngHumanLimps, udtHumanProfile.lngHumanLimpChances);
}

bool LooseUserCall(const RiverView& v) {
  if (!(v.c.humanHoldsLead && v.postflopRaises <= 1 && v.humanPostflopCalls >= 1 &&
        PlayRatio() > 0.35 && LimpRate() > 0.35 && FlopCallRatio() > 0.12 && v.betRatio <= 1.05)) {
    return false;
  }
  // The call is set here, before returning true, so callers only return kDecided.
  SetCall(v.c.toCall);
  WriteNote(
      ": Human lead, plays alot of hands, limps often, and smooth calls often with nothing, "
      "calling here with overpair or better (3273).");
  return true;
}

Step Fold() {
  SetFold();
  return Step::kDecided;
}

Step FoldWith(const char* note) {
  SetFold();
  WriteNote(note);
  return Step::kDecided;
}

Step Call(const RiverView& v) {
  SetCall(v.c.toCall);
  return Step::kDecided;
}

Step CallWith(const RiverView& v, const char* note) {
  SetCall(v.c.toCall);
  WriteNote(note);
  return Step::kDecided;
}

Step Raise(const RiverView& v, SizeWord size) {
  SetRaise(v.c.toCall, size);
  return Step::kDecided;
}

Step RaiseWith(const RiverView& v, SizeWord size, const char* note) {
  SetRaise(v.c.toCall, size);
  WriteNote(note);
  return Step::kDecided;
}

Step AllIn(const RiverView& v) {
  // All-in sizes from the seat's stack rather than the chips to call.
  SetAllIn(v.stack);
  return Step::kDecided;
}

}  // namespace velmora::river
