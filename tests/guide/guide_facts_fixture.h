// Facts for one starting hand, as the advisors read them: a player in middle position
// (code 5) with 30 big blinds of 100 chips in an unopened, unraised pot at blind level 1.
// Tests change the fields a case is about.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/starting_hand_table.h"
#include "guide/advice_rows.h"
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

// One raise of `size` chips (big blind 100) from `position`, the raiser keeping chips.
inline void OneRaise(GuideFacts& f, int64_t size, int32_t position) {
  f.raises = 1;
  f.raiseSize = size;
  f.raiserPosition = position;
  f.raiserStack = 10000;
  f.raiseFromEarly = position >= 6 && position <= 8;
  f.toCall = 100 + size;
}

// A hand in a situation and the leaf its advisor must reach.
struct AdviceCase {
  const char* what;
  const char* hand;
  std::function<void(GuideFacts&)> setUp;
  Verdict verdict;
  int32_t first;
  int32_t last;
};

inline void ExpectAdvice(const std::vector<AdviceCase>& cases,
                         AdviceOutcome (*advise)(const GuideFacts&)) {
  ResetGameState();
  for (const AdviceCase& c : cases) {
    GuideFacts f = HandFacts(c.hand);
    c.setUp(f);
    const AdviceOutcome o = advise(f);
    EXPECT_EQ(o.kind, AdviceOutcome::Kind::Leaf) << c.what;
    EXPECT_EQ(o.verdict, c.verdict) << c.what;
    EXPECT_EQ(o.first, c.first) << c.what;
    EXPECT_EQ(o.last, c.last) << c.what;
  }
}

}  // namespace velmora::testing
