#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnEarlyTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

bool HasNote(const ScenarioOutcome& o, const std::string& note) {
  return std::find(o.notes.begin(), o.notes.end(), note) != o.notes.end();
}

const char* const kDeadMoneyJump = "Special: DM player jumping the gun on his big hand (EA:1123).";
const char* const kAggroPush =
    "Special: Aggro player pushing his big hand in tourney play only (and if human is covered) "
    "in order to look suspicious (EA:1191).";

// A set of sevens is above top pair: the Dead Money seat pushes once the pot passes 40 big
// blinds, the Aggressive one with a gene above 50 once it passes 50 and the user is covered.
TEST_F(TurnEarlyTest, EarlyAllInsWithABigHand) {
  struct Case {
    const char* personality;
    int32_t gene;
    int32_t pot;
    const char* note;  // nullptr: not this early all-in
  };
  const std::vector<Case> cases = {
      {"Dead Money", 50, 4100, kDeadMoneyJump}, {"Dead Money", 50, 4000, nullptr},
      {"Aggressive", 51, 5100, kAggroPush},     {"Aggressive", 50, 5100, nullptr},
      {"Aggressive", 51, 5000, nullptr},        {"Tough", 100, 9000, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.personality) + " pot " + std::to_string(c.pot));
    Scenario s = TurnSpot("7s 7c");
    s.seats[2].personality = c.personality;
    s.seats[2].gene = c.gene;
    s.pot = c.pot;
    const ScenarioOutcome o = RunTurn(s);
    if (c.note != nullptr) {
      EXPECT_EQ(o.action, "Raise");
      EXPECT_EQ(o.amount, 10000);
      EXPECT_EQ(o.notes, std::vector<std::string>{Seat3(c.note)});
    } else {
      EXPECT_FALSE(HasNote(o, Seat3(kDeadMoneyJump)) || HasNote(o, Seat3(kAggroPush)));
    }
    EXPECT_EQ(o.errorTails, 0);
  }
}

const char* const kFoldToUser =
    "Tough player folding to a human bet when another AI player is all-in, my folding tolerance "
    "according to the game's overall DM percentile (02223).";
const char* const kFoldToComputer =
    "Tough player folding to an AI bet when the human is all-in. If with less than a set with "
    "tough bettor, if less than two-pair with DM bettor (09773).";

// At the user's table of a tournament while a player is all-in: against the user the seat keeps
// three of a kind against an advanced user, two pair against an intermediate one; against a
// computer bettor a set (a pair of aces against a Dead Money bettor), and Dead Money never folds.
TEST_F(TurnEarlyTest, FoldsWhileAPlayerIsAllIn) {
  struct Case {
    bool userBets;
    int32_t skill;
    double own;
    const char* bettor;
    const char* seat;
    const char* game;
    const char* note;  // nullptr: no fold here
  };
  const std::vector<Case> cases = {
      {true, 3, 250, "Tough", "Tough", "Tournament", kFoldToUser},
      {true, 2, 250, "Tough", "Tough", "Tournament", nullptr},
      {true, 2, 199, "Tough", "Tough", "Tournament", kFoldToUser},
      {true, 1, 14, "Tough", "Tough", "Tournament", nullptr},
      {true, 1, 13, "Tough", "Dead Money", "Tournament", kFoldToUser},
      {true, 3, 250, "Tough", "Tough", "Cash Game", nullptr},
      {false, 0, 299, "Tough", "Tough", "Tournament", kFoldToComputer},
      {false, 0, 300, "Tough", "Tough", "Tournament", nullptr},
      {false, 0, 113, "Dead Money", "Tough", "Tournament", kFoldToComputer},
      {false, 0, 114, "Dead Money", "Tough", "Tournament", nullptr},
      {false, 0, 0, "Tough", "Dead Money", "Tournament", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + " skill " + std::to_string(c.skill));
    Scenario s = TurnSpot("Ks Qd", "Jc 7d 4h 2s");
    s.seats[5].folded = false;  // seat 6 is all-in
    s.seats[5].stack = 0;
    s.seats[5].earlierBets = 400;
    if (c.userBets) UserBets(s);
    s.seats[4].personality = c.bettor;
    s.seats[2].personality = c.seat;
    s.event.gameType = c.game;
    SetSkill(s, c.skill);
    SetOwnValue(s, c.own);
    const ScenarioOutcome o = RunTurn(s);
    if (c.note != nullptr) {
      EXPECT_EQ(o.action, "Fold");
      EXPECT_EQ(o.notes, std::vector<std::string>{Seat3(c.note)});
    } else {
      EXPECT_FALSE(HasNote(o, Seat3(kFoldToUser)) || HasNote(o, Seat3(kFoldToComputer)));
    }
  }
}

// Check-and-call plans: a capped plan calls up to its share of the pot, "NoRaises" and "Scary"
// up to a pot-sized bet; a hand fallen below top pair or an overbet cancels the plan, and three
// of a kind leaves it alone for the later rules.
TEST_F(TurnEarlyTest, CheckAndCallPlans) {
  struct Case {
    const char* plan;
    const char* cards;
    double ratio;
    const char* action;  // nullptr: the plan does not decide
    const char* tag;
    const char* planAfter;
  };
  const std::vector<Case> cases = {
      {"CheckAndCallMaxPercentile070", "Jh Ts", 0.75, "Fold", "0713",
       "CheckAndCallMaxPercentile070"},
      {"CheckAndCallMaxPercentile070", "Jh Ts", 0.70, "Call", "0572",
       "CheckAndCallMaxPercentile070"},
      {"CheckAndCallScary", "Jh Ts", 1.0, "Call", "0572", "CheckAndCallScary"},
      {"CheckAndCallScary", "Jh Ts", 1.01, "Fold", "0714", "CheckAndCallScary"},
      {"CheckAndCallNoRaises", "Jh Ts", 1.01, "Fold", "0714", "CheckAndCallNoRaises"},
      {"CheckAndCallAll", "Jh Ts", 1.4, "Call", "0572", "CheckAndCallAll"},
      {"CheckAndCallAll", "7s 7c", 0.5, nullptr, "", "CheckAndCallAll"},
      {"CheckAndCallAll", "Jh Ts", 1.51, nullptr, "41821", ""},
      {"CheckAndCallNoRaises", "7h 6h", 0.5, nullptr, "44504", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.plan) + " " + c.cards + " " + std::to_string(c.ratio));
    Scenario s = TurnSpot(c.cards);
    s.seats[2].plan = c.plan;
    SetBetRatio(s, c.ratio);
    const ScenarioOutcome o = RunTurn(s);
    EXPECT_EQ(o.plan, c.planAfter);
    const std::string plan = c.plan;
    if (c.action != nullptr) {
      EXPECT_EQ(o.action, c.action);
      const std::string word = std::string(c.action) == "Call" ? "CALL" : "fold";
      EXPECT_EQ(o.notes, std::vector<std::string>{Seat3("Special 'Check and call (" + plan +
                                                        ")', have decided to " + word + " (" +
                                                        c.tag + ").")});
    }
  }
  Scenario below = TurnSpot("7h 6h");
  below.seats[2].plan = "CheckAndCallNoRaises";
  EXPECT_EQ(RunTurn(below).notes.front(),
            Seat3("I was using Special play 'Check and call (all kinds)', but have fallen below "
                  "Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we don't "
                  "keep calling big bets with weak hands (44504). Is that okay under "
                  "circumstances?"));
  Scenario overbet = TurnSpot("Jh Ts");
  overbet.seats[2].plan = "CheckAndCallAll";
  SetBetRatio(overbet, 1.51);
  EXPECT_EQ(RunTurn(overbet).notes.front(),
            Seat3("I was using Special play 'Check and call (all kinds)', but the bettor overbet "
                  "the pot by more than 50%, so I'm cancelling the 'Check and Call' mode so we "
                  "don't keep calling big bets with weak hands (41821). Is that okay under "
                  "circumstances?"));
}

// The preplanned check-raise: "Medium" is the call, the bet and 175 % of it in whole big blinds
// on a draw of 0.5: 300 + 300 + 500.
TEST_F(TurnEarlyTest, PreplannedCheckraise) {
  Scenario s = TurnSpot("Jh Ts");
  s.seats[2].plan = "CheckraiseTurn";
  const ScenarioOutcome o = RunTurn(s);
  EXPECT_EQ(o.action, "Raise");
  EXPECT_EQ(o.amount, 1100);
  EXPECT_EQ(o.plan, "");
  EXPECT_EQ(o.notes, std::vector<std::string>{Seat3("Checkraising as a preplanned play (23521).")});
  EXPECT_EQ(o.draws, 1u);
}

}  // namespace
}  // namespace velmora
