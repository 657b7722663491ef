#include "ai/headsup/postflop_frame/postflop_terms.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr int32_t kRiver = 4;
constexpr size_t kHumanSeat = 1;

bool Forms(HeadsUpPostflopProcedure p, bool flop, bool turn, bool river, bool vsBet) {
  switch (p) {
    case HeadsUpPostflopProcedure::kFlopFirstAction:
      return flop;
    case HeadsUpPostflopProcedure::kTurnFirstAction:
      return turn;
    case HeadsUpPostflopProcedure::kRiverFirstAction:
      return river;
    case HeadsUpPostflopProcedure::kFlopVsBet:
      return vsBet;
  }
  return false;
}

}  // namespace

bool HeadsUpPostflopTerms::HoldsLead() const {
  return udtHand.lngLastAggressorSeat == actingSeat;
}

bool HeadsUpPostflopTerms::PotAtLeastBigBlinds(int64_t k) const {
  return udtHand.lngPot >= k * udtEvent.lngBigBlind;
}

int64_t HumanStack() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(kHumanSeat);
}

bool HumanNotPotCommitted() {
  return 2 * static_cast<int64_t>(udtSeats.at(kHumanSeat).lngHandTotalBet) < HumanStack();
}

bool ActsBeforeHuman(const HeadsUpPostflopTerms& t) {
  return t.seat->lngPositionCode > udtSeats.at(kHumanSeat).lngPositionCode;
}

bool ActsAfterHuman(const HeadsUpPostflopTerms& t) {
  return t.seat->lngPositionCode < udtSeats.at(kHumanSeat).lngPositionCode;
}

int32_t HoleRank(const HeadsUpPostflopTerms& t, int32_t card) {
  return udtCards.at(static_cast<size_t>(t.seat->lngHoleCards.at(static_cast<size_t>(card))))
      .lngRank;
}

bool DrawOrGutshot(const HeadsUpPostflopTerms& t) {
  const bool gutshot = t.seat->booGutshotDraw;
  return (t.own > 100 && gutshot) || t.draws.Any() || (t.seat->lngOvercards > 0 && gutshot);
}

bool ThreeCardDanger(const HeadsUpPostflopTerms& t) {
  return (udtHand.lngBoardMaxSuitCount == 3 && !t.draws.flush) ||
         (udtHand.lngBoardLongestRun == 3 && !t.draws.straight) || udtHand.booBoardThreeHighCards;
}

HeadsUpPostflopTerms ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure procedure) {
  using P = HeadsUpPostflopProcedure;
  const bool facing = procedure == P::kFlopVsBet;
  HeadsUpPostflopTerms t;
  t.actingSeat = udtHand.lngActingSeat;
  t.seat = &udtSeats.at(static_cast<size_t>(t.actingSeat));
  t.stack = ActingStack();
  if (facing) t.toCall = ToCallCappedAtStack();
  t.stackInBigBlinds = StackInBigBlinds(t.stack, udtEvent.lngBigBlind);
  if (!facing) {
    t.stackAbovePot = t.stack > udtHand.lngPot;
    t.button = t.seat->lngPositionCode == 1;
  }
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  t.personality = table.strPersonalities.at(static_cast<size_t>(t.actingSeat));
  t.gene = table.lngAggroGenes.at(static_cast<size_t>(t.actingSeat));
  t.own = t.seat->dblOwnHandValue;
  t.category = static_cast<int32_t>(Int(t.own / 100));
  t.top = SortedBoardRank(1);
  if (Forms(procedure, true, true, false, true) && udtHand.lngBettingRound < kRiver) {
    t.draws = FindGoodDraws(DrawReach::kHeadsUp);
  }
  t.humanInHand = HumanInHand();
  if (Forms(procedure, false, true, true, true)) t.humanLastAggressor = HumanHoldsTheLead();
  if (Forms(procedure, true, true, false, true)) {
    t.coversHuman = CoversTheHuman(facing ? CoverStack::kAfterCall : CoverStack::kWholeStack,
                                   CoverGames::kTournamentLike);
    t.humanMultiRaisedPreflop = udtHand.lngPreflopRaises > 2 &&
                                udtHand.lngPreflopRaiserPosition != t.seat->lngPositionCode &&
                                t.own < 110;
  }
  return t;
}

bool CheckAndCallStep(const HeadsUpPostflopTerms& t, const CheckAndCallNotes& notes) {
  if (!IsCheckAndCallPlan(t.seat->strAIPlan)) return false;
  if (Int(t.own) < 100 + t.top) {
    WritePlan("");
    WriteNote(notes.cancel);
    return false;
  }
  if (t.own >= 300) return false;
  SetCheck();
  WriteNote(notes.keep);
  return true;
}

}  // namespace velmora
