#include "ai/postflop/turn_vs_bet/turn_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/game_state.h"

namespace velmora::turn_vs_bet {

namespace {

constexpr size_t kFlop = 2;
constexpr size_t kTurnCard = 4;

int32_t BoardRank(size_t index) {
  return udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards.at(index))).lngRank;
}

}  // namespace

bool TurnView::PotOddsMeetOuts(int64_t k) const {
  return c.potOddsHundredths * (seat->lngOuts + 1) >= k * 100;
}

TurnView ReadTurn(const PostflopContext& context) {
  TurnView v;
  v.c = context;
  v.actingSeat = udtHand.lngActingSeat;
  v.seat = &udtSeats.at(static_cast<size_t>(v.actingSeat));
  v.own = v.seat->dblOwnHandValue;
  v.category = static_cast<int32_t>(Int(v.own / 100));
  v.pairRank = static_cast<int32_t>(Int(v.own)) - 100;
  v.kicker = v.seat->lngKickerRank;
  v.top = BoardRank(1);
  v.second = BoardRank(2);
  v.third = BoardRank(3);
  v.fourth = BoardRank(4);
  const CardRecord& turnCard =
      udtCards.at(static_cast<size_t>(udtHand.lngBoardCards.at(kTurnCard)));
  v.turnRank = turnCard.lngRank;
  v.turnSuit = turnCard.lngSuit;
  v.board = udtHand.dblBoardValue;
  v.suitCount = udtHand.lngBoardMaxSuitCount;
  v.boardSuit = udtHand.lngBoardMaxSuit;
  v.run = udtHand.lngBoardLongestRun;
  v.gutshot = udtHand.lngBoardGutshotRank;
  v.twoHigh = udtHand.booBoardTwoHighCards;
  v.threeHigh = udtHand.booBoardThreeHighCards;
  v.twoSuitedPairs = udtHand.booBoardTwoSuitedPairs;
  v.wheelRun = v.board < 100 && v.top == 5 && v.run == 4;
  v.betRatio = udtHand.dblFirstBetPotRatio;
  v.stab = StabRate();
  v.flopCheckedAround = udtHand.booFlopCheckedAround;
  v.flopChips = v.seat->lngRoundBets.at(kFlop);
  v.chipsInHand = v.seat->lngHandTotalBet;
  v.skill = udtPreferences.lngHumanPlayerSkillLevel;
  v.postflopRaises = udtHand.lngPostflopRaises;
  v.preflopRaises = udtHand.lngPreflopRaises;
  v.inHand = udtHand.lngPlayersInHand;
  v.entered = udtHand.lngPlayersEntered;
  v.dealtIn = udtHand.lngPlayersDealtIn;
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.gene = table.lngAggroGenes.at(static_cast<size_t>(v.actingSeat));
  v.deadMoney = context.personality == "Dead Money";
  v.aggressive = context.personality == "Aggressive";
  v.tough = context.personality == "Tough";
  v.atHumanTable = udtEvent.lngCurrentTable == 1;
  v.cash = udtEvent.strGameType == "Cash Game";
  v.bettor = udtHand.lngLastAggressorSeat;
  // The bettor's personality is read at the table being played (the same as table 1's, since
  // the readers that need it play only there).
  v.bettorDeadMoney = table.strPersonalities.at(static_cast<size_t>(v.bettor)) == "Dead Money";
  v.pot = udtHand.lngPot;
  v.bigBlind = udtEvent.lngBigBlind;
  return v;
}

bool GeneRoll(const TurnView& v) {
  return PercentRoll() <= v.gene;
}

void Note(const std::string& text) {
  WriteColonNote(text);
}

bool Fold(const char* note) {
  SetFold();
  if (note != nullptr) Note(note);
  return true;
}

bool Call(const TurnView& v, const char* note) {
  SetCall(v.c.toCall);
  if (note != nullptr) Note(note);
  return true;
}

bool Raise(const TurnView& v, const char* size, const char* note) {
  SetRaise(v.c.toCall, size);
  if (note != nullptr) Note(note);
  return true;
}

bool AllIn(const TurnView& v, const char* note) {
  SetAllIn(v.c.stack);
  if (note != nullptr) Note(note);
  return true;
}

}  // namespace velmora::turn_vs_bet
