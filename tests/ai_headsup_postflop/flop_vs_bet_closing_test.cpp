#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetClosingTest = HeadsUpVsBetTest;

const char* const kToughRaise =
    ": Impending fold made into a random 'Raise' by a Tough player due to minimal bet to call in "
    "one on one play. It doesn't matter what hand I have here, high card even (HU:211).";
const char* const kOutsCall =
    ": Impending fold made into a 'call' due to my outs allowing me to meet the high pot odds "
    "(even if I have nothing) ... (HU:7610).";

// The pending fold against the user's bet: each step that applies overwrites the one before and
// writes its note.
TEST_F(FlopVsBetClosingTest, PendingFoldPass) {
  // A lower pair of sixes against a user who hardly ever stabs is laid down first.
  const HeadsUpSpot sixes{
      .cards = "6c 5d", .board = "Kh 6s 2c", .bet = 200, .more = AndThen(NoOuts, Pot(2000))};
  HeadsUpSpot deadMoney{.cards = "9c 4d",
                        .board = "Kh 9h 2h",
                        .bet = 1200,
                        .personality = "Dead Money",
                        .more = AndThen(NoOuts, Pot(12000))};
  // High card folds to a user who stabs a quarter of his chances.
  const auto highCard = [](int32_t bet, int32_t pot, int32_t outs) {
    return HeadsUpSpot{.cards = "6c 3d",
                       .board = "Kh 8s 2c",
                       .bet = bet,
                       .human = Stabber(2, 9),
                       .more = AndThen(Outs(outs), Pot(pot))};
  };
  HeadsUpSpot userAllIn{.cards = "Ac 4d",
                        .board = "Kh 8s 2c",
                        .bet = 500,
                        .userStack = 0,
                        .more = AndThen(NoOuts, Pot(3500))};
  HeadsUpSpot elsewhere = sixes;
  elsewhere.table = 2;
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a lay-down at pot odds of 10 becomes a raise for Tough", sixes, {0.0},
       {"Raise", 600, {Note(": I have a piece of the board, but the Human has stabbed, and he "
                            "rarely stabs without the goods, so we're going to let it go "
                            "(HU:21117)."), Note(kToughRaise)}, 1}},
      {"and a call for Dead Money", deadMoney, {},
       {"Call", 1200, {Note(": Impending fold made into a random 'Call' by DM player due to "
                            "minimal bet to call in one on one play. It doesn't matter what hand "
                            "I have here, high card even (HU:6221).")}}},
      {"4 outs at pot odds of exactly 7 and 3.1 big blinds: a roll above 48 calls",
       highCard(310, 2170, 4), Rolls({49}),
       {"Call", 310, {Note(": Impending fold made into a 'call' due to minimal bet by human in one "
                           "on one play. It doesn't matter what hand I have here, high card even. "
                           "We have to call him down to keep him from bullying with continuous "
                           "small bets (HU:221).")}, 1}},
      {"48 raises a large bluff", highCard(310, 2170, 4), {RndForRoll(48), 0.0},
       {"Raise", 1220, {Note(": Impending fold made into a random 'Raise' by a Tough player due to "
                             "minimal bet to call in one on one play. It doesn't matter what hand "
                             "I have here, high card even (HU:1345).")}, 2}},
      {"7 outs meet pot odds of 6", highCard(500, 3000, 7), {}, {"Call", 500, {Note(kOutsCall)}}},
      {"the last step that applies wins and every note stays", highCard(500, 4000, 5), {0.0},
       {"Raise", 1500, {Note(kOutsCall), Note(kToughRaise)}, 1}},
      {"an all-in user's small bet is called with an ace", userAllIn, {},
       {"Call", 500, {Note(": Impending fold made into a random 'Call' due to minimal bet to call "
                           "in one on one play. It doesn't matter what hand I have here, high "
                           "card even. (HU:52459)")}}},
      {"away from table 1 the fold stands", elsewhere, {}, {"Fold", 0}},
  });
  // clang-format on
}

// Pot odds are exact hundredths, halves away from zero, and a stack short of the bet keeps the
// whole to-call as divisor after taking off what it cannot call.
TEST_F(FlopVsBetClosingTest, PotOddsInHundredths) {
  const auto userAllIn = [](int32_t stack, int32_t bet, int32_t pot) {
    return HeadsUpSpot{.cards = "Ac 4d",
                       .board = "Kh 8s 2c",
                       .bet = bet,
                       .stack = stack,
                       .userStack = 0,
                       .more = AndThen(NoOuts, Pot(pot))};
  };
  const std::vector<std::string> allInCall{
      Note(": Impending fold made into a random 'Call' due to minimal bet to call in one on one "
           "play. It doesn't matter what hand I have here, high card even. (HU:52459)")};
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"1,399 to 200 reads 7.00 and calls the all-in user", userAllIn(5000, 200, 1399), {},
       {"Call", 200, allInCall}},
      {"1,398 to 200 reads 6.99 and folds", userAllIn(5000, 200, 1398), {}, {"Fold", 0}},
      {"300 behind facing 500: (3,700 - 200) / 500 is 7 and calls the stack",
       userAllIn(300, 500, 3700), {}, {"Call", 300, allInCall}},
      {"(3,600 - 200) / 500 is 6.8 and folds", userAllIn(300, 500, 3600), {}, {"Fold", 0}},
  });
  // clang-format on
}

// The exit block: a call of 85 % of the stack or more is a raise of the stack while the stack
// is more than the to-call, and an all-in user is only called.
TEST_F(FlopVsBetClosingTest, ExitBlock) {
  HeadsUpSpot bigCall{.cards = "Ac Qd",
                      .board = "Jh 8s 2c",
                      .bet = 1000,
                      .stack = 1100,
                      .personality = "Dead Money",
                      .more = NoOuts};
  HeadsUpSpot wholeStack = bigCall;
  wholeStack.stack = 1000;
  HeadsUpSpot shortOfTheCall = bigCall;
  shortOfTheCall.stack = 900;
  HeadsUpSpot raiseAllIn{.cards = "Qc Qd", .board = "Jh 7h 2c", .bet = 500, .userStack = 0};
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a call of 1,000 with 1,100 behind leaves as a raise of the stack", bigCall, {},
       {"Raise", 1100}},
      {"with the stack equal to the to-call it is a call", wholeStack, {}, {"Call", 1000}},
      {"a stack short of the to-call calls what it has", shortOfTheCall, {}, {"Call", 900}},
      {"against an all-in user a raise is cut back to the call", raiseAllIn, {0.0},
       {"Call", 500, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
