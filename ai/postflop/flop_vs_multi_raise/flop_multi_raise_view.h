// What the flop facing two or more raises reads of the hand besides the raised-pot frame.
#pragma once

#include <cstdint>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/game_state.h"

namespace velmora {

struct FlopMultiRaiseView {
  const RaisedPotFrame& f;
  const SeatRecord& seat;
  double own = 0.0;
  int32_t category = 0;
  int32_t pairRank = 0;  // the rank of the seat's pair in a one-pair hand
  int32_t kicker = 0;
  int32_t top = 0;  // board ranks, highest first
  int32_t second = 0;
  int32_t third = 0;
  double board = 0.0;  // the value of the board alone
  int32_t gene = 0;
  double committed = 0.0;  // share of the starting stack put in this hand
  int32_t ownRoundBet = 0;
  bool flushStraightDanger = false;
  bool boardDanger = false;
  double tolerance = 0.0;  // the call tolerance of the section being played, in big blinds

  bool Is(const char* personality) const { return f.personality == personality; }
  bool PotAtLeastBB(int64_t n) const { return udtHand.lngPot >= n * udtEvent.lngBigBlind; }
  bool PotAboveBB(int64_t n) const { return udtHand.lngPot > n * udtEvent.lngBigBlind; }
  bool OddsAbove(int64_t hundredths) const { return f.potOddsHundredths > hundredths; }
  bool OddsBelow(int64_t hundredths) const { return f.potOddsHundredths < hundredths; }
  // Pot odds less the callers of the preflop raise, in hundredths.
  int64_t AdjustedOdds() const {
    return f.potOddsHundredths - 100 * static_cast<int64_t>(udtHand.lngPreflopRaiseCallers);
  }
  // Most chips in, the user leads and a draw backs the push: a GOOD draw or a gutshot.
  bool CommittedAgainstLeadWithDraw() const {
    return committed > 0.8 && f.humanIsLastAggressor && (f.goodDraw || seat.booGutshotDraw);
  }
  bool OverTolerance() const { return f.raiseInBB > tolerance; }
  // Outs against the pot: 47 / (outs + 1) at most the pot odds, in hundredths.
  bool OutsPayTheOdds() const {
    return 4700 <= f.potOddsHundredths * (static_cast<int64_t>(seat.lngOuts) + 1);
  }
};

FlopMultiRaiseView ReadFlopMultiRaise(const RaisedPotFrame& frame);

}  // namespace velmora
