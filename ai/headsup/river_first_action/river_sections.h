// The heads-up first action on the river: what its rules work out of the final board, and its
// sections in order.
#pragma once

#include <cstdint>

#include "ai/headsup/postflop_frame/postflop_terms.h"

namespace velmora {

// The terms plus what the river's rules work out of the final board once.
struct HeadsUpRiverView {
  HeadsUpPostflopTerms t;
  bool boardUnpaired = false;
  bool boardOnePair = false;
  bool boardTwoPair = false;
  bool riverMakesSuit = false;  // the river card is of the board's most common suit
  bool fourFlush = false;
  bool fourStraight = false;
  bool gutshotBoard = false;
  bool first = false;  // the big blind, acting before the other player
  bool humanActsAfter = false;
  bool lead = false;

  // Four to a flush or a straight, or a one-gap straight on the board.
  bool DrawCompleting() const { return fourFlush || fourStraight || gutshotBoard; }
  // No pair on the board beyond one, no three of a suit or run of three, no three high.
  bool Safe() const {
    return !boardTwoPair && t.maxSuitCount != 3 && t.longestRun != 3 && !t.threeHigh;
  }
  // The user, acting after the seat, has called twice after the flop on streets that were bet.
  bool HumanKeepsCalling() const;
  bool PotAtLeastBigBlinds(int64_t k) const { return t.PotAtLeastBigBlinds(k); }
};

// The made-hand grid's sections for a Tough, Aggressive or Dead Money seat, each deciding.
// One pair, by its rank against the board's top card, and two pair:
void RiverPairAboveOrOnTop(const HeadsUpRiverView& v);
void RiverPairBelowTop(const HeadsUpRiverView& v);
void RiverTwoPair(const HeadsUpRiverView& v);
// Three of a kind and better: mostly bets, with checks on the textures and raise counts that
// may beat them and where the board alone makes the hand.
void RiverTrips(const HeadsUpRiverView& v);
void RiverStraight(const HeadsUpRiverView& v);
void RiverFlush(const HeadsUpRiverView& v);
void RiverFullHouse(const HeadsUpRiverView& v);
void RiverQuads(const HeadsUpRiverView& v);
void RiverStraightFlush(const HeadsUpRiverView& v);

}  // namespace velmora
