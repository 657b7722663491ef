// Facts for one starting hand, as the advisors read them: a player in middle position
// (code 5) with 30 big blinds of 100 chips in an unopened, unraised pot at blind level 1.
// Tests change the fields a case is about.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/game_state.h"
#include "core/starting_hand_table.h"
#include "guide/guide_facts.h"

namespace velmora::testing {

inline int32_t RankOf(char c) {
  const std::string ranks = "23456789TJQKA";
  return static_cast<int32_t>(ranks.find(c)) + 2;
}

// "AKs" suited, "AKo" unsuited, "55" a pair. udtStartingHands must be filled.
inline GuideFacts HandFacts(const std::string& hand) {
  const bool suited = hand.size() == 3 && hand[2] == 's';
  GuideFacts f;
  f.high = RankOf(hand[0]);
  f.low = RankOf(hand[1]);
  const double value = f.high == f.low ? 100.0 + f.high : f.high + f.low / 100.0;
  f.code = f.high == f.low ? 10000 + 100 * f.high : 100 * f.high + f.low;
  f.handClass = FindStartingHandRow(value);
  const StartingHandRecord& row = udtStartingHands[static_cast<size_t>(f.handClass)];
  f.rowName = row.strHandName;
  f.rowPositions = suited ? row.lngSuitedPositions : row.lngOffsuitPositions;
  f.ratingH = std::llround((suited ? row.dblSuitedRating : row.dblOffsuitRating) * 100);
  f.strong = suited ? row.booSuitedStrong : row.booOffsuitStrong;
  f.premium = suited ? row.booSuitedPremium : row.booOffsuitPremium;
  f.speculative = row.booSpeculative;
  f.dominated = row.booDominated;
  f.marginal = row.booMarginal;
  f.bb = 100;
  f.stack = 3000;
  f.position = 5;
  f.level = 1;
  return f;
}

}  // namespace velmora::testing
