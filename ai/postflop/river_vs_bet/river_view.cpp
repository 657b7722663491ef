#include "ai/postflop/river_vs_bet/river_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"

namespace velmora::river {

namespace {

constexpr size_t kHumanSeat = 1;
constexpr size_t kFlop = 2;
constexpr size_t kTurn = 3;
constexpr size_t kRiverCard = 5;

}  // namespace

std::strong_ordering RiverView::CallVs(Decimal k) const {
  return CompareTimes(c.toCall, k, bigBlind);
}

bool RiverView::ChipsInAbove(int64_t k) const {
  return seat->lngHandTotalBet > k * bigBlind;
}

bool RiverView::FlopOrTurnBetReached(int64_t k) const {
  return seat->lngRoundBets.at(kTurn) >= k * bigBlind ||
         seat->lngRoundBets.at(kFlop) >= k * bigBlind;
}

bool RiverView::LooseBoard() const {
  return maxSuit == 3 || (longestRun == 3 && third > 6) || threeHigh;
}

bool RiverView::CalmBoard() const {
  return (board < 110 || board >= 300) && maxSuit < 3 && !(longestRun > 2 && third > 6) &&
         gutshot < 11;
}

RiverView ReadRiver(const PostflopContext& context) {
  RiverView v;
  v.c = context;
  const int32_t acting = udtHand.lngActingSeat;
  v.seat = &udtSeats.at(static_cast<size_t>(acting));
  v.own = v.seat->dblOwnHandValue;
  v.category = static_cast<int32_t>(Int(v.own / 100));
  v.pairRank = static_cast<int32_t>(Int(v.own - 100));
  v.kicker = v.seat->lngKickerRank;
  v.top = SortedBoardRank(1);
  v.second = SortedBoardRank(2);
  v.third = SortedBoardRank(3);
  v.fourth = SortedBoardRank(4);
  v.riverRank = CardRank(udtHand.lngBoardCards.at(kRiverCard));
  v.riverSuit = CardSuit(udtHand.lngBoardCards.at(kRiverCard));
  v.hole1 = CardRank(v.seat->lngHoleCards.at(1));
  v.hole2 = CardRank(v.seat->lngHoleCards.at(2));
  v.board = udtHand.dblBoardValue;
  v.maxSuit = udtHand.lngBoardMaxSuitCount;
  v.maxSuitOf = udtHand.lngBoardMaxSuit;
  v.longestRun = udtHand.lngBoardLongestRun;
  v.threeHigh = udtHand.booBoardThreeHighCards;
  v.gutshot = udtHand.lngBoardGutshotRank;
  v.betRatio = udtHand.dblFirstBetPotRatio;
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.gene = table.lngAggroGenes.at(static_cast<size_t>(acting));
  v.deadMoney = context.personality == "Dead Money";
  v.aggressive = context.personality == "Aggressive";
  v.atHumanTable = udtEvent.lngCurrentTable == 1;
  v.cash = udtEvent.strGameType == "Cash Game";
  v.dealtIn = udtHand.lngPlayersDealtIn;
  v.inHand = udtHand.lngPlayersInHand;
  v.entered = udtHand.lngPlayersEntered;
  v.allIn = udtHand.lngPlayersAllIn;
  v.preflopRaises = udtHand.lngPreflopRaises;
  v.postflopRaises = udtHand.lngPostflopRaises;
  v.flopChecked = udtHand.booFlopCheckedAround;
  v.turnChecked = udtHand.booTurnCheckedAround;
  v.myCode = v.seat->lngPositionCode;
  v.bettorCode = udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)).lngPositionCode;
  if (v.atHumanTable) {
    const SeatRecord& human = udtSeats.at(kHumanSeat);
    v.humanCode = human.lngPositionCode;
    v.humanChipsIn = human.lngHandTotalBet;
    v.humanStack = table.lngStacks.at(kHumanSeat);
  }
  v.skill = udtPreferences.lngHumanPlayerSkillLevel;
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  v.bigBlind = udtEvent.lngBigBlind;
  v.pot = udtHand.lngPot;
  return v;
}

Decimal Times(int64_t tolerance, Decimal k) {
  return Decimal{tolerance * k.units, k.scale};
}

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

Step Raise(const RiverView& v, const std::string& size) {
  SetRaise(v.c.toCall, size);
  return Step::kDecided;
}

Step RaiseWith(const RiverView& v, const std::string& size, const char* note) {
  SetRaise(v.c.toCall, size);
  WriteNote(note);
  return Step::kDecided;
}

Step AllIn(const RiverView& v) {
  SetAllIn(v.c.stack);
  return Step::kDecided;
}

}  // namespace velmora::river
