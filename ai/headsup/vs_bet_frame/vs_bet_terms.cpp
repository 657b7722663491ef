#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

#include "ai/common/computer_player_frame.h"
#include "core/bet_sizing.h"
#include "core/game_state.h"

namespace velmora {

namespace {

constexpr int32_t kHumanSeat = 1;

}  // namespace

bool VsBetTerms::OddsAtLeast(Decimal d) const {
  return potOddsHundredths >= d.units * (100 / d.scale);
}

bool VsBetTerms::ToCallAbove(Decimal bigBlinds) const {
  return CompareTimes(toCall, bigBlinds, bigBlind) > 0;
}

bool VsBetTerms::OwnAbove(double v) const {
  return ValueDigits(ownHandValue) > ValueDigits(v);
}

bool VsBetTerms::OwnAtLeast(double v) const {
  return ValueDigits(ownHandValue) >= ValueDigits(v);
}

bool VsBetTerms::BoardAbove(double v) const {
  return ValueDigits(board) > ValueDigits(v);
}

bool VsBetTerms::BoardAtLeast(double v) const {
  return ValueDigits(board) >= ValueDigits(v);
}

int32_t VsBetTerms::OwnWhole() const {
  return static_cast<int32_t>(ValueDigits(ownHandValue) / 100000000);
}

int32_t VsBetTerms::BoardWhole() const {
  return static_cast<int32_t>(ValueDigits(board) / 100000000);
}

bool VsBetTerms::HoldsAceOfBoardSuit() const {
  return (hole1Rank == 14 && hole1Suit == maxSuit) || (hole2Rank == 14 && hole2Suit == maxSuit);
}

bool VsBetTerms::OddsFail(int32_t outsConstant) const {
  return outsConstant * 100LL > potOddsHundredths * (seat->lngOuts + 1LL);
}

VsBetTerms ReadVsBetTerms(int32_t street) {
  VsBetTerms t;
  static_cast<DecisionTerms&>(t) = ReadPostflopTerms();
  t.seat = &udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  t.bigBlind = udtEvent.lngBigBlind;
  t.pot = udtHand.lngPot;
  t.betRatio = udtHand.dblFirstBetPotRatio;
  t.table1 = udtEvent.lngCurrentTable == 1;
  t.deadMoney = t.personality == "Dead Money";
  t.aggressive = t.personality == "Aggressive";
  t.deep = StackBeyondPot();
  t.coversHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
  t.humanCovered = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  t.bully = HumanBullies();
  t.preflopRaises = udtHand.lngPreflopRaises;
  t.multiRaisedPreflop = t.preflopRaises > 2 &&
                         udtHand.lngPreflopRaiserPosition != t.seat->lngPositionCode &&
                         t.OwnBelow(110);
  t.profilingOn = !booDeactivateHumanProfiling;
  t.skill = udtPreferences.lngHumanPlayerSkillLevel;
  t.raises = udtHand.lngPostflopRaises;
  t.flopChecked = udtHand.booFlopCheckedAround;
  t.turnChecked = udtHand.booTurnCheckedAround;
  t.board = udtHand.dblBoardValue;
  for (int32_t k = 1; k <= street + 1; ++k) t.s.at(static_cast<size_t>(k)) = SortedBoardRank(k);
  const int32_t streetCard = udtHand.lngBoardCards.at(static_cast<size_t>(street + 1));
  t.streetCardRank = CardRank(streetCard);
  t.streetCardSuit = CardSuit(streetCard);
  t.hole1Rank = CardRank(t.seat->lngHoleCards.at(1));
  t.hole1Suit = CardSuit(t.seat->lngHoleCards.at(1));
  t.hole2Rank = CardRank(t.seat->lngHoleCards.at(2));
  t.hole2Suit = CardSuit(t.seat->lngHoleCards.at(2));
  t.maxSuitCount = udtHand.lngBoardMaxSuitCount;
  t.maxSuit = udtHand.lngBoardMaxSuit;
  t.longestRun = udtHand.lngBoardLongestRun;
  t.gutshotRank = udtHand.lngBoardGutshotRank;
  t.twoHigh = udtHand.booBoardTwoHighCards;
  t.threeHigh = udtHand.booBoardThreeHighCards;
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  t.humanStack = table.lngStacks.at(kHumanSeat);
  t.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
  t.humanPosition = udtSeats.at(kHumanSeat).lngPositionCode;
  return t;
}

bool StabReadRoll() {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             PercentRoll());
}

bool RollWithinGene(int32_t roll, const VsBetTerms& t, int32_t num, int32_t den) {
  return static_cast<int64_t>(roll) * den <= static_cast<int64_t>(t.gene) * num;
}

}  // namespace velmora
