/*
 * Implements the board-danger tests of FlopRaisedTerms from the hand record udtHand and the terms'
 * own fields. It also builds the flop terms by filling their base part from ReadAfterRaiseTerms.
 * Each test excuses a threat when the seat's own draw covers it.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_after_raise/flop_sections.h"
#include "core/event_state.h"

namespace velmora {

bool FlopRaisedTerms::FlushDanger() const {
  return udtHand.lngBoardMaxSuitCount == 3 && !draws.flush;
}

bool FlopRaisedTerms::StraightDanger() const {
  // A run of three counts only when the third board rank is above 6 and the seat holds no straight
  // draw.
  return udtHand.lngBoardLongestRun == 3 && boardRank[3] > 6 && !draws.straight;
}

bool FlopRaisedTerms::DangerousFlop() const {
  return FlushDanger() || StraightDanger() || udtHand.booBoardThreeHighCards;
}

bool FlopRaisedTerms::HumanPreflopRaise() const {
  return humanHoldsLead && udtHand.lngPreflopRaises > 1 && humanMadeLastPreflopRaise;
}

bool FlopRaisedTerms::QuietBoard(double highestBoardValue) const {
  // Trips on board (value 300 or more) count as quiet, as do board values up to highestBoardValue.
  // A pot not raised preflop is never quiet.
  return (boardValue <= highestBoardValue || boardValue >= 300) &&
         udtHand.lngBoardMaxSuitCount != 3 && !udtHand.booBoardThreeHighCards &&
         udtHand.lngPreflopRaises != 0;
}

bool FlopRaisedTerms::SafeBoard() const {
  return (boardValue < 110 || boardValue >= 200) &&
         (udtHand.lngBoardMaxSuitCount != 3 || draws.flush) &&
         (udtHand.lngBoardLongestRun != 3 || boardRank[3] < 7 || draws.straight) &&
         (!udtHand.booBoardThreeHighCards || toCallBigBlinds <= 14.5);
}

bool FlopRaisedTerms::SecondPair() const {
  return (boardValue < 100 && pairRank >= boardRank[2]) ||
         (boardValue > 100 && boardValue < 200 && pairRank >= boardRank[3]);
}

FlopRaisedTerms ReadFlopRaisedTerms() {
  FlopRaisedTerms t;
  // Only the AfterRaiseTerms part is assigned. The shown FlopRaisedTerms declares only methods, so
  // this copy fills its fields.
  static_cast<AfterRaiseTerms&>(t) = ReadAfterRaiseTerms();
  return t;
}

}  // namespace velmora
