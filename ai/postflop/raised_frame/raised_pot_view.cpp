#include "ai/postflop/raised_frame/raised_pot_view.h"

#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr size_t kHumanSeat = 1;
constexpr size_t kFlop = 2;
constexpr size_t kTurn = 3;
constexpr size_t kRiverCard = 5;

}  // namespace

int64_t RaisedPotView::FlopBet() const {
  return seat->lngRoundBets.at(kFlop);
}

int64_t RaisedPotView::TurnBet() const {
  return seat->lngRoundBets.at(kTurn);
}

int64_t RaisedPotView::AdjustedPotOdds() const {
  return f.potOddsHundredths - 100 * static_cast<int64_t>(udtHand.lngPreflopRaiseCallers);
}

std::strong_ordering RaisedPotView::RaiseVsOver(int64_t tolerance, Decimal k) const {
  return raiseChips * k.units <=> tolerance * k.scale * bigBlind;
}

double RaisedPotView::TopPairTolerance(int32_t lowBoardPairBonus) const {
  double t = udtTolerances.lngToleranceTopPair;
  if (pairRank > 10) t += pairRank - 10;
  if (kicker > 10) {
    t += kicker - 10;
  } else if (pairRank >= 10 && kicker < 10) {
    t += 10 - kicker;
  }
  if (board > 100 && board < 110 && Int(board) < pairRank + 100) t += lowBoardPairBonus;
  return t;
}

RaisedPotView ReadRaisedPot(const RaisedPotFrame& frame) {
  RaisedPotView v{.f = frame};
  const int32_t acting = udtHand.lngActingSeat;
  v.seat = &udtSeats.at(static_cast<size_t>(acting));
  v.own = v.seat->dblOwnHandValue;
  v.category = static_cast<int32_t>(Int(v.own / 100));
  v.pairRank = static_cast<int32_t>(Int(v.own - 100));
  v.kicker = v.seat->lngKickerRank;
  const auto shown = BoardCardsOfStreet();
  for (size_t k = 0; k < shown.size() && k + 1 < v.rank.size(); ++k)
    v.rank.at(k + 1) = CardRank(shown[k]);
  v.top = v.rank[1];
  if (udtHand.lngBettingRound >= 4) {
    v.riverRank = CardRank(udtHand.lngBoardCards.at(kRiverCard));
    v.riverSuit = CardSuit(udtHand.lngBoardCards.at(kRiverCard));
  }
  v.hole1 = CardRank(v.seat->lngHoleCards.at(1));
  v.hole2 = CardRank(v.seat->lngHoleCards.at(2));
  v.holeSuit1 = CardSuit(v.seat->lngHoleCards.at(1));
  v.holeSuit2 = CardSuit(v.seat->lngHoleCards.at(2));
  v.board = udtHand.dblBoardValue;
  v.maxSuit = udtHand.lngBoardMaxSuitCount;
  v.maxSuitOf = udtHand.lngBoardMaxSuit;
  v.run = udtHand.lngBoardLongestRun;
  v.gutshot = udtHand.lngBoardGutshotRank;
  v.threeHigh = udtHand.booBoardThreeHighCards;
  v.betRatioHundredths = RatioHundredths(udtHand.dblFirstBetPotRatio);
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.gene = table.lngAggroGenes.at(static_cast<size_t>(acting));
  v.deadMoney = frame.personality == "Dead Money";
  v.aggressive = frame.personality == "Aggressive";
  v.tableOne = udtEvent.lngCurrentTable == 1;
  v.cash = udtEvent.strGameType == "Cash Game";
  v.dealtIn = udtHand.lngPlayersDealtIn;
  v.inHand = udtHand.lngPlayersInHand;
  v.entered = udtHand.lngPlayersEntered;
  v.preflopRaises = udtHand.lngPreflopRaises;
  v.raises = udtHand.lngPostflopRaises;
  v.callers = udtHand.lngPostflopRaiseCallers;
  v.flopCA = udtHand.booFlopCheckedAround;
  v.turnCA = udtHand.booTurnCheckedAround;
  v.skill = udtPreferences.lngHumanPlayerSkillLevel;
  v.humanPostflopCalls = udtHand.lngHumanPostflopCalls;
  if (v.tableOne) {
    v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
    v.humanStack = table.lngStacks.at(kHumanSeat);
  }
  v.bigBlind = udtEvent.lngBigBlind;
  v.pot = udtHand.lngPot;
  v.raise = frame.raiseInBB;
  // The frame keeps the raise as a quotient by the big blind; its chips come back exactly.
  v.raiseChips = std::llround(frame.raiseInBB * static_cast<double>(v.bigBlind));
  return v;
}

bool RunLadder(std::span<const RuleRow<RaisedPotView>> rows, const RaisedPotView& v,
               double tolerance, RaisedPotDecision& decision) {
  RaisedPotView at = v;
  at.tolerance = tolerance;
  return RunRuleRows(rows, at, decision);
}

bool UserOpened(const RaisedPotView& v) {
  return v.tableOne && udtSeats.at(kHumanSeat).booOpenedBetting;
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
