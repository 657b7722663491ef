// What the turn first action's rules read beyond the view every first action shares.
#pragma once

#include <cstdint>

#include "ai/postflop/frame/first_action_view.h"

namespace velmora::turn {

// The shared first-action view and what only the turn reads.
struct TurnView : FirstActionView {
  int64_t flopChips = 0;  // chips this seat put in on the flop
  bool tough = false;
  bool twoSuitedPairs = false;
  // The roll drawn last before the made-hand grid: the bluffing-the-call roll of 200 when it
  // was drawn, else the reraised-pot roll, else 0. The flush reads it without a new draw.
  int32_t lastRoll = 0;

  bool FlopChipsAtLeast(int64_t bigBlinds) const { return flopChips >= bigBlinds * bigBlind; }
  bool NoneActAfter() const { return c.playersActingAfter == 0; }
  // Four of a suit, a run of four from seven up, or a board gutshot above ten.
  bool FourFlushOrLongRun() const {
    return maxSuitCount == 4 || (longestRun == 4 && boardRank[3] > 6) || gutshotRank > 10;
  }
  // The very scary board: a two-pair board above `limit` (below trips) or the shapes above.
  bool VeryScary(double limit) const {
    return (boardValue > limit && boardValue < 300) || FourFlushOrLongRun();
  }
  // Three of a suit without a GOOD flush draw, or a run of three from seven up without a GOOD
  // straight draw.
  bool DrawShaped() const {
    return (maxSuitCount >= 3 && !c.draws.flush) ||
           (longestRun >= 3 && boardRank[3] > 6 && !c.draws.straight);
  }
};

TurnView ReadTurn();

// The user's habits as count / (chances + 1).
double StealRatio();

// "Bet (a + k n)-(b + k n)" with n the other players in the hand; a grid answers it.
GridResult BetPerPlayer(const TurnView& v, int32_t a, int32_t b, int32_t k);
// The rule actions; the turn's grid keeps the plain names, so the silent ones are renamed.
using first_action_rule::BetWithNote;
using first_action_rule::CheckWithNote;
inline constexpr auto& BetSilently = first_action_rule::Bet;
inline constexpr auto& CheckSilently = first_action_rule::Check;
// The same for a made-hand grid.
GridResult GridBetWithNote(int32_t p1, int32_t p2, const char* note);
GridResult GridCheckWithNote(const char* note);

}  // namespace velmora::turn
