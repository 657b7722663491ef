// The advisors' rule tables against the advice-text ranges: every leaf names a range the
// text table holds for that advisor, with its width and verdict, and a walk over every
// starting hand in a grid of situations always ends in such a leaf or a declared end.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/game_state.h"
#include "guide/advice_rows.h"
#include "guide/advisor_groups.h"
#include "guide/advisors.h"
#include "tests/guide/advice_text_ranges.h"
#include "tests/guide/guide_facts_fixture.h"

namespace velmora {
namespace {

using testing::AdvisorTextRange;
using testing::HandFacts;

// A leaf matches when the range starts at its first text, spans as many texts as first through
// last inclusive, and carries the same verdict; for example, a leaf from 10 to 12 needs width 3.
// An empty catalogue matches nothing.
bool InCatalogue(std::span<const AdvisorTextRange> catalogue, const AdviceOutcome& leaf) {
  for (const AdvisorTextRange& range : catalogue) {
    if (range.base == leaf.first && range.width == leaf.last - leaf.first + 1 &&
        range.verdict == leaf.verdict) {
      return true;
    }
  }
  return false;
}

// The declared leaf without a text: a big blind with something to call in an unopened pot.
bool GreenlightWithTextZero(const AdviceOutcome& leaf) {
  // Checking kind keeps any other outcome kind whose first and last happen to be 0 from counting.
  return leaf.kind == AdviceOutcome::Kind::Leaf && leaf.first == 0 && leaf.last == 0 &&
         leaf.verdict == Verdict::Greenlight;
}

// Flattens the group lists in order, keeping only rows whose outcome kind is Leaf.
std::vector<AdviceOutcome> Leaves(std::initializer_list<std::span<const AdviceGroup>> parts) {
  std::vector<AdviceOutcome> leaves;
  for (const auto part : parts) {
    for (const AdviceGroup& group : part) {
      for (const AdviceRow& row : group.rows) {
        if (row.outcome.kind == AdviceOutcome::Kind::Leaf) leaves.push_back(row.outcome);
      }
    }
  }
  return leaves;
}

TEST(AdviceTablesTest, EveryLeafNamesARangeOfItsAdvisorWithItsWidthAndVerdict) {
  for (const AdviceOutcome& leaf :
       Leaves({SuitedAdviceGroups(), SuitedAdviceGroupsFacingOneRaise()})) {
    // The declared leaf without a text has no range to find.
    if (GreenlightWithTextZero(leaf)) continue;
    EXPECT_TRUE(InCatalogue(testing::kSuitedAdvisorRanges, leaf)) << "suited " << leaf.first;
  }
  for (const AdviceOutcome& leaf :
       Leaves({OffsuitAdviceGroups(), OffsuitAdviceGroupsFacingOneRaise()})) {
    if (GreenlightWithTextZero(leaf)) continue;
    EXPECT_TRUE(InCatalogue(testing::kOffsuitAdvisorRanges, leaf)) << "offsuit " << leaf.first;
  }
}

// The text table holds 27 ranges (73 texts) that no rule of either advisor names.
TEST(AdviceTablesTest, TheRangesNoLeafNamesAreTheTwentySevenUnusedOnes) {
  // Holds every text index covered by any leaf of either advisor, with or without a raise.
  std::set<int32_t> named;
  for (const AdviceOutcome& leaf :
       Leaves({SuitedAdviceGroups(), SuitedAdviceGroupsFacingOneRaise(), OffsuitAdviceGroups(),
               OffsuitAdviceGroupsFacingOneRaise()})) {
    for (int32_t n = leaf.first; n <= leaf.last; ++n) named.insert(n);
  }
  int32_t ranges = 0;
  int32_t texts = 0;
  for (const auto& range : testing::kTextRanges) {
    // Only a range's base is tested, so a range counts as named when some leaf covers its first
    // text.
    if (named.count(range.base) == 0) {
      ++ranges;
      texts += range.width;
    }
  }
  EXPECT_EQ(ranges, 27);
  EXPECT_EQ(texts, 73);
}

// The situations of the walk, built from the betting as the guide entry would pass it on.
struct Seat {
  // Position code; the marker is BB or SB for the blinds and empty otherwise.
  int32_t position;
  const char* marker;
};
struct Betting {
  const char* name;
  int32_t raises;
  int64_t raiseSize;  // chips, big blind 100
  int32_t callers;
  int32_t limpers;
  int32_t earlyLimpers;
  int32_t raiserPosition;
  const char* raiserMarker;
  // raiserAllIn sets raiserStack to 0 instead of 5000.
  bool raiserAllIn;
  bool raiseFromEarly;
};

// Turns a hand, seat, stack and betting line into GuideFacts. Example: one raise of 510 with
// nobody else in, seen from the BB with 7 halves, gives stack 350, posted 100, current bet 610, to
// call 510 and pot 150 + 610 = 760. Since 510 exceeds 350, the odds use 760 − 160 = 600 against
// 510, and toCall is cut to 350.
GuideFacts Situation(const std::string& hand, const Seat& seat, int64_t stackBB, const Betting& b) {
  GuideFacts f = HandFacts(hand);
  f.stack = stackBB * 100 / 2;  // halves of a big blind: 7 is 3.5 BB
  f.position = seat.position;
  f.marker = seat.marker;
  f.raises = b.raises;
  // With no raise, the size is one big blind.
  f.raiseSize = b.raises == 0 ? 100 : b.raiseSize;
  f.raiseCallers = b.callers;
  f.limpers = b.limpers;
  f.entrants = b.limpers + b.callers;
  f.earlyLimpers = b.earlyLimpers;
  f.raiserPosition = b.raiserPosition;
  f.raiserMarker = b.raiserMarker;
  f.raiserStack = b.raiserAllIn ? 0 : 5000;
  f.raiseFromEarly = b.raiseFromEarly;
  // Only the blinds have chips in already: 100 for BB and 50 for SB.
  const int64_t posted = seat.marker == std::string("BB")   ? 100
                         : seat.marker == std::string("SB") ? 50
                                                            : 0;
  f.roundChips = posted;
  f.handTotal = posted;
  const int64_t currentBet = b.raises == 0 ? 100 : 100 + b.raiseSize * b.raises;
  int64_t toCall = currentBet - posted;
  // 150 covers both blinds; then 100 is added per limper, plus the current bet once for the bettor
  // and once per caller.
  const int64_t pot = 150 + 100 * b.limpers + currentBet * (1 + b.callers);
  // When the stack cannot cover the call, the part it cannot match is taken off the pot, and
  // toCall is capped at the stack.
  if (toCall > f.stack) {
    f.oddsH = Hundredths(pot - (toCall - f.stack), toCall);
    toCall = f.stack;
  } else if (toCall > 0) {
    f.oddsH = Hundredths(pot, toCall);
  }
  f.toCall = toCall;
  return f;
}

// 13 pairs plus 78 rank pairs in suited and offsuit forms make 169 hands, written as AA, AKs, AKo.
std::vector<std::string> AllStartingHands() {
  const std::string ranks = "AKQJT98765432";
  std::vector<std::string> hands;
  for (size_t i = 0; i < ranks.size(); ++i) {
    hands.push_back(std::string{ranks[i], ranks[i]});
    for (size_t j = i + 1; j < ranks.size(); ++j) {
      hands.push_back(std::string{ranks[i], ranks[j], 's'});
      hands.push_back(std::string{ranks[i], ranks[j], 'o'});
    }
  }
  return hands;
}

TEST(AdviceTablesTest, AWalkOverEveryHandAndSituationEndsInAKnownLeaf) {
  ResetGameState();
  const std::vector<std::string> hands = AllStartingHands();
  ASSERT_EQ(hands.size(), 169u);
  // Ten dealt in: the big blind holds position code 9, the small blind 10.
  const Seat seats[] = {{1, ""}, {2, ""}, {5, ""}, {7, ""}, {9, "BB"}, {10, "SB"}};
  const int64_t stackHalves[] = {3, 7, 9, 16, 21, 30, 120};  // 1.5 to 60 BB
  // Seven fixed lines; the loops below add the single-raise lines.
  std::vector<Betting> bettings = {
      {"unopened", 0, 0, 0, 0, 0, 0, "", false, false},
      {"one limper", 0, 0, 0, 1, 0, 0, "", false, false},
      {"three limpers, one early", 0, 0, 0, 3, 1, 0, "", false, false},
      {"five limpers", 0, 0, 0, 5, 2, 0, "", false, false},
      {"two raises", 2, 400, 0, 0, 0, 4, "", false, true},
      {"two raises, called", 2, 1600, 1, 1, 0, 2, "", false, false},
      {"three raises", 3, 800, 0, 0, 0, 3, "", false, false},
  };
  for (int64_t size : {190, 510, 1000, 1600}) {
    for (int32_t raiserPosition : {1, 2, 6, 10}) {
      for (int32_t limpers : {0, 2}) {
        for (int32_t callers : {0, 2}) {
          for (bool allIn : {false, true}) {
            // An all-in raise with callers is skipped, which leaves three combinations per size,
            // raiser and limper count. That gives 4 × 4 × 2 × 3 = 96 lines and 103 in all, so the
            // walk covers 169 × 6 × 7 × 103 = 731,094 situations.
            if (allIn && callers > 0) continue;
            // Any limpers include one early limper. A raiser at 10 is marked SB, and the raise
            // counts as early only for positions 6 to 8, which here means 6.
            bettings.push_back({"one raise", 1, size, callers, limpers, limpers > 0 ? 1 : 0,
                                raiserPosition, raiserPosition == 10 ? "SB" : "", allIn,
                                raiserPosition >= 6 && raiserPosition <= 8});
          }
        }
      }
    }
  }
  std::map<std::string, int64_t> counts;
  for (const std::string& hand : hands) {
    // Pairs have no suffix and go to the offsuit advisor.
    const bool suited = hand.size() == 3 && hand[2] == 's';
    for (const Seat& seat : seats) {
      for (int64_t halves : stackHalves) {
        for (const Betting& betting : bettings) {
          const GuideFacts f = Situation(hand, seat, halves, betting);
          AdviceOutcome leaf;
          try {
            leaf = suited ? SuitedAdvice(f) : OffsuitAdvice(f);
          } catch (const std::exception& error) {
            ADD_FAILURE() << hand << " " << betting.name << ": " << error.what();
            continue;
          }
          if (leaf.kind == AdviceOutcome::Kind::NoAdvice) {
            ++counts["no advice"];
          } else if (GreenlightWithTextZero(leaf)) {
            ++counts["Greenlight, text 0"];
          } else {
            const std::span<const AdvisorTextRange> catalogue =
                suited ? std::span<const AdvisorTextRange>(testing::kSuitedAdvisorRanges)
                       : std::span<const AdvisorTextRange>(testing::kOffsuitAdvisorRanges);
            EXPECT_TRUE(InCatalogue(catalogue, leaf)) << hand << " " << leaf.first;
            ++counts[leaf.verdict == Verdict::Greenlight ? "Greenlight"
                     : leaf.verdict == Verdict::Optional ? "Optional"
                                                         : "Redlight"];
          }
        }
      }
    }
  }
  // Counts print in key order for inspection, and the map holds only categories that were reached.
  for (const auto& [verdict, count] : counts) std::cout << verdict << ": " << count << '\n';
  // operator[] yields 0 for a verdict never reached, so each check fails instead of throwing.
  EXPECT_GT(counts["Greenlight"], 0);
  EXPECT_GT(counts["Optional"], 0);
  EXPECT_GT(counts["Redlight"], 0);
}

}  // namespace
}  // namespace velmora
