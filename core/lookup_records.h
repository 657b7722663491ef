// Records of the fixed tables built at start-up: call tolerances, the nickname roster and
// the starting-hand table.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Big blinds a computer player will call after the flop, by made-hand class.
struct ToleranceRecord {
  int32_t lngToleranceBelowTopPair = 0;
  int32_t lngToleranceOverpair = 0;
  int32_t lngToleranceTopPair = 0;
  int32_t lngToleranceTwoPairWithTopPair = 0;
  int32_t lngToleranceTwoPair = 0;
  int32_t lngToleranceSet = 0;
  int32_t lngToleranceStraight = 0;
  int32_t lngToleranceFlush = 0;
  int32_t lngToleranceFullHouse = 0;
  int32_t lngToleranceQuads = 0;
  int32_t lngToleranceStraightFlush = 0;
};

// One computer-player name of the roster.
struct NicknameRecord {
  std::string strNickname;
  std::string strPersonality;  // empty = suits any seat
  bool booInUse = false;
};

// One row of the starting-hand table: a suited and an offsuit form of the hand, and the
// two-card code on the preflop hand-value scale by which the row is found.
struct StartingHandRecord {
  std::string strHandName;
  int32_t lngSuitedPositions = 0;
  bool booSuitedStrong = false;
  bool booSuitedPremium = false;
  double dblSuitedRating = 0.0;
  int32_t lngOffsuitPositions = 0;
  bool booOffsuitStrong = false;
  bool booOffsuitPremium = false;
  double dblOffsuitRating = 0.0;
  bool booSpeculative = false;
  bool booDominated = false;
  bool booMarginal = false;
  double dblHandCode = 0.0;
};

}  // namespace velmora
