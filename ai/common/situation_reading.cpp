/*
 * Fills a SituationReading by copying fields of the acting seat, its table, the hand and the event
 * in one pass, and asks seat_reading for the stack and the user flags. Nothing is rolled or
 * written, so calling it any number of times changes no later decision. The board fields are
 * filled only from the flop on and stay zero preflop.
 */
#include "ai/common/situation_reading.h"

#include "ai/common/board_reading.h"
#include "ai/common/seat_reading.h"
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kPreflop = 1;

}  // namespace

const SeatRecord& SituationReading::Seat() const {
  // Looks the seat up again on each call, so it reads whichever seat is acting when it is called.
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

SituationReading ReadSituation() {
  SituationReading r;
  const auto acting = static_cast<size_t>(udtHand.lngActingSeat);
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  const SeatRecord& seat = udtSeats.at(acting);
  r.stack = ActingStack();
  r.personality = table.strPersonalities.at(acting);
  r.gene = table.lngAggroGenes.at(acting);
  r.handTotal = seat.lngHandTotalBet;

  r.handValue = seat.dblHandValue;
  r.ownHandValue = seat.dblOwnHandValue;
  // Hole cards are stored at indices 1 and 2; index 0 is not read.
  r.hole1Rank = CardRank(seat.lngHoleCards.at(1));
  r.hole1Suit = CardSuit(seat.lngHoleCards.at(1));
  r.hole2Rank = CardRank(seat.lngHoleCards.at(2));
  r.hole2Suit = CardSuit(seat.lngHoleCards.at(2));
  r.suited = seat.booSuited;
  r.kicker = seat.lngKickerRank;
  r.outs = seat.lngOuts;
  r.overcards = seat.lngOvercards;
  r.gutshotDraw = seat.booGutshotDraw;
  r.holeCardsUsed = seat.lngHoleCardsUsed;
  r.straightTop = seat.lngTopRank;
  r.flushDrawRank = seat.lngFlushDrawRank;

  const int32_t round = udtHand.lngBettingRound;
  // Round 1 is preflop, so the flop is round 2 with three board cards.
  if (round > kPreflop) {
    r.boardValue = udtHand.dblBoardValue;
    // Reads round + 1 ranks: the flop gives 3, the turn 4 and the river 5, leaving boardRank[0] at
    // 0.
    for (int32_t k = 1; k <= round + 1; ++k) {
      r.boardRank.at(static_cast<size_t>(k)) = SortedBoardRank(k);
    }
    // Board card round + 1 is the card this street dealt: the third on the flop, the fourth on the
    // turn, the fifth on the river.
    const int32_t streetCard = udtHand.lngBoardCards.at(static_cast<size_t>(round + 1));
    r.streetCardRank = CardRank(streetCard);
    r.streetCardSuit = CardSuit(streetCard);
    r.maxSuitCount = udtHand.lngBoardMaxSuitCount;
    r.maxSuit = udtHand.lngBoardMaxSuit;
    r.longestRun = udtHand.lngBoardLongestRun;
    r.gutshotRank = udtHand.lngBoardGutshotRank;
    r.twoHigh = udtHand.booBoardTwoHighCards;
    r.threeHigh = udtHand.booBoardThreeHighCards;
  }

  r.table1 = udtEvent.lngCurrentTable == 1;
  // Only the exact string "Cash Game" counts as cash; cashGame is set as the opposite of
  // tournamentLike.
  r.tournamentLike = udtEvent.strGameType != "Cash Game";
  r.cashGame = !r.tournamentLike;
  r.bigBlind = udtEvent.lngBigBlind;
  r.blindLevel = udtEvent.lngBlindLevel;
  r.handsDealt = udtEvent.lngHandsDealt;
  r.dealtIn = udtHand.lngPlayersDealtIn;
  r.inHand = udtHand.lngPlayersInHand;
  r.entered = udtHand.lngPlayersEntered;
  r.allIn = udtHand.lngPlayersAllIn;

  r.pot = udtHand.lngPot;
  r.preflopRaises = udtHand.lngPreflopRaises;
  r.postflopRaises = udtHand.lngPostflopRaises;
  r.preflopCallers = udtHand.lngPreflopRaiseCallers;
  r.raiseCallers = udtHand.lngPostflopRaiseCallers;
  r.betRatio = udtHand.dblFirstBetPotRatio;
  r.flopChecked = udtHand.booFlopCheckedAround;
  r.turnChecked = udtHand.booTurnCheckedAround;

  r.humanInHand = HumanInHand();
  r.humanHoldsLead = HumanHoldsTheLead();
  // Stored inverted, because the developer flag turns profiling off.
  r.profilingOn = !booDeactivateHumanProfiling;
  r.skill = udtPreferences.lngHumanPlayerSkillLevel;
  return r;
}

}  // namespace velmora
