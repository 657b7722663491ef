#include "ai/postflop/frame/first_action_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr int32_t kHumanSeat = 1;

int32_t BoardRank(size_t index) {
  return udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards.at(index))).lngRank;
}

SeatRecord& ActingSeatRecord() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

}  // namespace

bool FirstActionView::PotAtLeastBigBlinds(int64_t k) const {
  return udtHand.lngPot >= k * bigBlind;
}

FirstActionView ReadFirstAction(const PostflopContext& context) {
  FirstActionView v;
  v.c = context;
  v.seat = &ActingSeatRecord();
  v.actingSeat = udtHand.lngActingSeat;
  v.own = v.seat->dblOwnHandValue;
  v.category = static_cast<int32_t>(Int(v.own / 100));
  v.top = BoardRank(1);
  v.second = BoardRank(2);
  v.third = BoardRank(3);
  if (udtHand.lngBettingRound >= 3) {
    v.fourth = BoardRank(4);
    const CardRecord& turn = udtCards.at(static_cast<size_t>(udtHand.lngBoardCards.at(4)));
    v.turnRank = turn.lngRank;
    v.turnSuit = turn.lngSuit;
  }
  v.board = udtHand.dblBoardValue;
  v.maxSuit = udtHand.lngBoardMaxSuitCount;
  v.longestRun = udtHand.lngBoardLongestRun;
  v.twoHigh = udtHand.booBoardTwoHighCards;
  v.threeHigh = udtHand.booBoardThreeHighCards;
  v.danger = (v.maxSuit == 3 && !context.draws.flush) ||
             (v.longestRun == 3 && v.third >= 7 && !context.draws.straight);
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.gene = table.lngAggroGenes.at(static_cast<size_t>(v.actingSeat));
  v.deadMoney = context.personality == "Dead Money";
  v.aggressive = context.personality == "Aggressive";
  v.atHumanTable = udtEvent.lngCurrentTable == 1;
  v.cash = udtEvent.strGameType == "Cash Game";
  v.playersInHand = udtHand.lngPlayersInHand;
  v.preflopRaises = udtHand.lngPreflopRaises;
  v.holdsLead = udtHand.lngLastAggressorSeat == v.actingSeat;
  v.anotherHoldsLead = udtHand.lngLastAggressorSeat != 0 && !v.holdsLead;
  if (context.humanInHand) {
    const int32_t humanCode = udtSeats.at(kHumanSeat).lngPositionCode;
    v.humanActsAfter = humanCode < v.seat->lngPositionCode;
    v.humanCheckedToMe = humanCode > v.seat->lngPositionCode;
    v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
    v.humanStack = table.lngStacks.at(kHumanSeat);
  }
  v.bigBlind = udtEvent.lngBigBlind;
  return v;
}

int32_t Roll() {
  return PercentRoll();
}

bool GeneRoll(const FirstActionView& v) {
  return v.gene >= PercentRoll();
}

}  // namespace velmora
