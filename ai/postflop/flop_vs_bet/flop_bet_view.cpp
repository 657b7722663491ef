#include "ai/postflop/flop_vs_bet/flop_bet_view.h"

#include "ai/common/computer_player_frame.h"
#include "core/game_state.h"

namespace velmora::flop_vs_bet {

namespace {

constexpr int32_t kHumanSeat = 1;

}  // namespace

bool FlopBetView::OutsPriceMet(int32_t numerator) const {
  return c.potOddsHundredths * (Outs() + 1) >= int64_t{numerator} * 100;
}

bool FlopBetView::CallAboveShare(int64_t bigBlinds, int64_t n, int64_t d) const {
  return c.toCall * d > bigBlinds * bigBlind * n;
}

bool FlopBetView::CallAtLeastShare(int64_t bigBlinds, int64_t n, int64_t d) const {
  return c.toCall * d >= bigBlinds * bigBlind * n;
}

bool FlopBetView::StabPercentReaches(int32_t roll) const {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             roll);
}

bool FlopBetView::StabPercentAbove(int32_t roll) const {
  return int64_t{udtHumanProfile.lngHumanStabs} * 100 >
         int64_t{roll} * (int64_t{udtHumanProfile.lngHumanStabChances} + 1);
}

FlopBetView ReadFlopFacingBet(const PostflopContext& context) {
  FlopBetView v;
  v.c = context;
  v.seat = &udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  v.actingSeat = udtHand.lngActingSeat;
  v.own = v.seat->dblOwnHandValue;
  v.ownWhole = static_cast<int32_t>(Int(v.own));
  v.category = static_cast<int32_t>(Int(v.own / 100));
  v.pairRank = static_cast<int32_t>(Int(v.own - 100));
  v.kicker = v.seat->lngKickerRank;
  v.top = SortedBoardRank(1);
  v.second = SortedBoardRank(2);
  v.third = SortedBoardRank(3);
  v.board = udtHand.dblBoardValue;
  v.suitCount = udtHand.lngBoardMaxSuitCount;
  v.run = udtHand.lngBoardLongestRun;
  v.twoHigh = udtHand.booBoardTwoHighCards;
  v.threeHigh = udtHand.booBoardThreeHighCards;
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.gene = table.lngAggroGenes.at(static_cast<size_t>(v.actingSeat));
  v.deadMoney = context.personality == "Dead Money";
  v.aggressive = context.personality == "Aggressive";
  v.bettorDeadMoney =
      table.strPersonalities.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)) == "Dead Money";
  v.atHumanTable = udtEvent.lngCurrentTable == 1;
  v.cash = udtEvent.strGameType == "Cash Game";
  v.dealtIn = udtHand.lngPlayersDealtIn;
  v.inHand = udtHand.lngPlayersInHand;
  v.entered = udtHand.lngPlayersEntered;
  v.allIn = udtHand.lngPlayersAllIn;
  v.preflopRaises = udtHand.lngPreflopRaises;
  v.postflopRaises = udtHand.lngPostflopRaises;
  v.blindLevel = udtEvent.lngBlindLevel;
  v.betRatio = RatioHundredths(udtHand.dblFirstBetPotRatio);
  v.stab = StabRate();
  v.profiling = !booDeactivateHumanProfiling;
  v.skill = udtPreferences.lngHumanPlayerSkillLevel;
  v.humanStack = table.lngStacks.at(kHumanSeat);
  v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
  if (v.atHumanTable) {
    v.humanCode = udtSeats.at(kHumanSeat).lngPositionCode;
    v.humanAllIn = udtHand.booHumanAllIn;
    v.humanOnButton = v.humanCode == 1;
  }
  v.pot = udtHand.lngPot;
  v.bigBlind = udtEvent.lngBigBlind;
  return v;
}

int32_t Roll() {
  return PercentRoll();
}

bool GeneRoll(const FlopBetView& v) {
  return v.gene >= PercentRoll();
}

int32_t HalfEvenQuotient(int32_t numerator, int32_t denominator) {
  const int32_t quotient = numerator / denominator;
  const int32_t twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1)) {
    return quotient + 1;
  }
  return quotient;
}

bool Fold(std::string_view note) {
  SetFold();
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool Call(const FlopBetView& v, std::string_view note) {
  SetCall(v.c.toCall);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool Raise(const FlopBetView& v, const char* size, std::string_view note) {
  SetRaise(v.c.toCall, size);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool AllIn(const FlopBetView& v, std::string_view note) {
  SetAllIn(v.c.stack);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

}  // namespace velmora::flop_vs_bet
