/*
 * Tests DecideByInterimRule in three ways. A table of cases maps scripted action rolls and size
 * draws to exact words and amounts. A seat outside the shared records must throw. Twenty thousand
 * random situations must each pass IllegalityOf, and together they must produce every word and an
 * all-in. Each test starts from and ends on a freshly reset runtime.
 */
#include "ai/interim_rule.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "decision_fixture.h"

namespace velmora {
namespace {

class InterimRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ResetRuntime();
  }
  void TearDown() override { ResetRuntime(); }
};

// Seat 2 acts at a three-seat table; the other two seats keep chips unless said otherwise.
Situation ActingWith(int32_t stack, int32_t roundBet, int32_t round, int32_t currentBet,
                     int32_t lastRaiseSize, int32_t otherStacks = 5000) {
  Situation s;
  // Seat 1 has already put in the current bet, seat 2 acts, and seat 3 has nothing in. Passing 0
  // for otherStacks leaves seats 1 and 3 without chips, so SetUpSituation counts both as all-in.
  s.seats = {{otherStacks, currentBet}, {stack, roundBet}, {otherStacks, 0}};
  s.actingSeat = 2;
  s.round = round;
  s.currentBet = currentBet;
  s.lastRaiseSize = lastRaiseSize;
  return s;
}

TEST_F(InterimRuleTest, RollsReachEveryWordWithLegalAmounts) {
  const Situation open = ActingWith(5000, 0, 2, 0, 0);
  const Situation bigBlindOption = ActingWith(5000, 100, 1, 100, 100);
  // There are 300 to call. The minimum raise is max(400, 100) = 400, so the smallest legal raise
  // is 300 + 400 = 700. Three minimums make 300 + 3 x 400 = 1500, which matches the cases below.
  const Situation facing = ActingWith(5000, 100, 3, 400, 400);  // 300 to call
  // A full minimum raise needs 700, but the stack is only 500. IllegalityOf still accepts a raise
  // of 500 because it equals the whole stack.
  const Situation shortOfRaise = ActingWith(500, 100, 3, 400, 400);
  const Situation shortOfCall = ActingWith(200, 100, 3, 400, 400);
  // With 130 to call and a last raise of only 30, the minimum raise is max(30, 100) = 100, so the
  // smallest raise is 230.
  const Situation afterShortAllIn = ActingWith(5000, 0, 2, 130, 30);  // raise by a big blind
  const Situation othersAllIn = ActingWith(5000, 100, 3, 400, 400, 0);
  const Situation openOthersAllIn = ActingWith(5000, 0, 2, 0, 0, 0);
  const Situation smallStackOpen = ActingWith(150, 0, 4, 0, 0);
  struct Case {
    const char* name;
    const Situation* situation;
    std::vector<double> rnd;  // the action roll's value, then the size draw when one is made
    const char* word;
    int32_t amount;
  };
  // Adjacent cases pin the roll edges: on an open pot, 50 checks and 51 bets; facing a bet, 25
  // folds, 26 to 70 call, 71 to 95 raise by size, and 96 pushes. A size draw of 0.0 gives the
  // smallest amount and 0.99 gives the largest.
  const Case cases[] = {
      {"check low", &open, {RndForRoll(1)}, "Check", 0},
      {"check edge", &open, {RndForRoll(50)}, "Check", 0},
      {"bet one big blind", &open, {RndForRoll(51), 0.0}, "Bet", 100},
      {"bet three big blinds", &open, {RndForRoll(90), 0.99}, "Bet", 300},
      {"bet all-in", &open, {RndForRoll(91)}, "Bet", 5000},
      {"bet capped at the stack", &smallStackOpen, {RndForRoll(60), 0.99}, "Bet", 150},
      {"big blind checks its option", &bigBlindOption, {RndForRoll(20)}, "Check", 0},
      {"big blind raises its option", &bigBlindOption, {RndForRoll(60), 0.5}, "Raise", 200},
      {"big blind all-in", &bigBlindOption, {RndForRoll(100)}, "Raise", 5000},
      {"fold", &facing, {RndForRoll(25)}, "Fold", 0},
      {"call low", &facing, {RndForRoll(26)}, "Call", 300},
      {"call edge", &facing, {RndForRoll(70)}, "Call", 300},
      {"minimum raise", &facing, {RndForRoll(71), 0.0}, "Raise", 700},
      {"raise of three minimums", &facing, {RndForRoll(95), 0.99}, "Raise", 1500},
      {"raise all-in", &facing, {RndForRoll(96)}, "Raise", 5000},
      {"short all-in raise", &shortOfRaise, {RndForRoll(80), 0.0}, "Raise", 500},
      {"call capped at the stack", &shortOfCall, {RndForRoll(100)}, "Call", 200},
      {"fold when short", &shortOfCall, {RndForRoll(10)}, "Fold", 0},
      {"raise at least a big blind", &afterShortAllIn, {RndForRoll(80), 0.0}, "Raise", 230},
      {"no raise into all-ins", &othersAllIn, {RndForRoll(99)}, "Call", 300},
      {"no bet into all-ins", &openOthersAllIn, {RndForRoll(99)}, "Check", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUpSituation clears the seats, event, hand and decision records for each case, so nothing
    // carries over from the previous case.
    SetUpSituation(*c.situation);
    ScriptRnd(c.rnd);
    DecideByInterimRule();
    EXPECT_EQ(udtAIDecision.strName, c.word);
    EXPECT_EQ(udtAIDecision.lngAmount, c.amount);
    // No value may be left over. A case that lists a size draw therefore proves the rule drew one,
    // and a case without one proves it did not.
    EXPECT_EQ(ScriptedRndLeft(), 0u);
    EXPECT_EQ(IllegalityOf(udtAIDecision), "");
  }
}

// The procedure's error boundary, not the rule, decides what a failure leaves.
TEST_F(InterimRuleTest, ASeatOutsideTheRecordsEndsTheRuleWithAnError) {
  SetUpSituation(ActingWith(5000, 0, 2, 0, 0));
  // SetUpSituation creates only two table records, so table 7 lies outside them. The rule must
  // throw, and the decision's word must still be empty.
  udtEvent.lngCurrentTable = 7;
  EXPECT_ANY_THROW(DecideByInterimRule());
  EXPECT_EQ(udtAIDecision.strName, "");
}

// Random situations of every shape: each decision must be one the engine can apply, and
// over the run every word, and all-in, must turn up.
TEST_F(InterimRuleTest, EveryDecisionInRandomSituationsIsLegal) {
  // Both the game's own rolls and the generator that shapes the situations use fixed seeds, so a
  // failing trial number replays the same way.
  Randomize(20240611);
  std::mt19937 shape(7);
  auto upTo = [&shape](int32_t high) {
    return std::uniform_int_distribution<int32_t>(0, high)(shape);
  };
  const int32_t bigBlinds[] = {2, 100, 400, 15000};
  std::map<std::string, int> seen;
  for (int trial = 0; trial < 20000; ++trial) {
    Situation s;
    s.round = 1 + upTo(3);
    s.bigBlind = bigBlinds[upTo(3)];
    // There is a one-in-three chance of no bet standing. Otherwise the bet is between 1 chip and
    // 20 big blinds.
    s.currentBet = upTo(2) == 0 ? 0 : 1 + upTo(20 * s.bigBlind);
    s.lastRaiseSize = s.currentBet == 0 ? 0 : 1 + upTo(s.currentBet - 1);
    const int32_t seatCount = 2 + upTo(8);
    for (int32_t seat = 1; seat <= seatCount; ++seat) {
      // One seat in five starts with no chips and so counts as all-in. Each seat's round bet is
      // between 0 and the current bet.
      s.seats.push_back({upTo(4) == 0 ? 0 : upTo(60 * s.bigBlind), upTo(s.currentBet)});
    }
    s.actingSeat = 1 + upTo(seatCount - 1);
    // The acting seat always keeps at least one chip, so it always has a decision to make.
    s.seats[s.actingSeat - 1].stack = 1 + upTo(60 * s.bigBlind);
    SetUpSituation(s);
    DecideByInterimRule();
    const std::string illegal = IllegalityOf(udtAIDecision);
    ASSERT_EQ(illegal, "") << "trial " << trial << ": " << udtAIDecision.strName << " "
                           << udtAIDecision.lngAmount;
    ++seen[udtAIDecision.strName];
    const int32_t stack = udtTables[1].lngStacks[s.actingSeat];
    // A call that takes the whole stack is not counted as all-in; only a fold, check, bet or raise
    // of the full stack is.
    if (udtAIDecision.lngAmount == stack && udtAIDecision.strName != "Call") ++seen["All-in"];
  }
  for (const char* word : {"Fold", "Check", "Call", "Bet", "Raise", "All-in"}) {
    EXPECT_GT(seen[word], 0) << word;
  }
}

}  // namespace
}  // namespace velmora
