// What the user's controls read of the hand: seat 1 of table 1 facing the current bet.
#pragma once

#include <cstdint>

namespace velmora {

struct UserSpot {
  int32_t round = 0;
  int32_t roundBet = 0;    // the user's chips in this round
  int32_t currentBet = 0;  // the round total to match
  int64_t toCall = 0;
  int32_t stack = 0;      // the user's chips behind
  int32_t ableToAct = 0;  // players in the hand who are not all-in
  int32_t pot = 0;
  int32_t lastRaiseSize = 0;
  int32_t bigBlind = 0;
  bool facing = false;          // the round bet is below the bet to match
  bool bigBlindOption = false;  // the user posted the big blind and it is still preflop
};

// Reads the spot of seat 1 at table 1; a missing table raises errSubscriptOutOfRange.
UserSpot ReadUserSpot();

// The smallest bet or raise total the slider offers: the call plus the last increment, or one
// big blind when nothing has been bet in the round.
int64_t MinimumBetOf(const UserSpot& spot);

}  // namespace velmora
