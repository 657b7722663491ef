// What the evaluator learned about one seat's cards, handed on to the draw count.
#pragma once

#include <array>
#include <cstdint>

namespace velmora {

enum HandCategory : int32_t {
  kHighCard = 0,
  kOnePair = 1,
  kTwoPair = 2,
  kThreeOfAKind = 3,
  kStraight = 4,
  kFlush = 5,
  kFullHouse = 6,
  kFourOfAKind = 7,
  kStraightFlush = 8,
};

struct SeatWorkingValues {
  int32_t cardCount = 0;  // the highest slot holding a card: 2 before the flop, then 5 to 7
  HandCategory category = kHighCard;
  uint32_t ranks = 0;                   // rank set of the seat's cards
  std::array<int32_t, 5> suitCounts{};  // by suit 1 to 4
  int32_t longestRun = 0;               // 0 while fewer than five cards are held
  int32_t runTop = 0;
  int32_t firstRank = 0;  // the hole cards, lngHoleCards(1) and (2)
  int32_t firstSuit = 0;
  int32_t secondRank = 0;
  int32_t secondSuit = 0;
  int32_t boardTopRank = 0;
  uint32_t boardRanks = 0;  // rank set of the board cards shown
};

}  // namespace velmora
