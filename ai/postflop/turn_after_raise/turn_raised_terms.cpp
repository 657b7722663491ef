#include "ai/common/computer_player_frame.h"
#include "ai/postflop/turn_after_raise/turn_sections.h"
#include "core/game_state.h"

namespace velmora {

TurnRaisedTerms ReadTurnRaisedTerms() {
  TurnRaisedTerms t;
  static_cast<AfterRaiseTerms&>(t) = ReadAfterRaiseTerms();
  const SeatRecord& seat = t.Seat();
  t.fourthRank = udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards.at(4))).lngRank;
  const CardRecord& turn = udtCards.at(static_cast<size_t>(udtHand.lngBoardCards.at(4)));
  t.turnRank = turn.lngRank;
  t.turnSuit = turn.lngSuit;
  t.raises = udtHand.lngPostflopRaises;
  t.handTotal = seat.lngHandTotalBet;
  t.flopBets = seat.lngRoundBets.at(2);
  t.turnBets = seat.lngRoundBets.at(3);
  t.betPotRatio = udtHand.dblFirstBetPotRatio;
  t.suitCount = udtHand.lngBoardMaxSuitCount;
  t.longestRun = udtHand.lngBoardLongestRun;
  t.gutshotRank = udtHand.lngBoardGutshotRank;
  t.threeHigh = udtHand.booBoardThreeHighCards;
  t.flopCheckedAround = udtHand.booFlopCheckedAround;
  t.skill = udtPreferences.lngHumanPlayerSkillLevel;
  return t;
}

}  // namespace velmora
