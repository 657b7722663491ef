/*
 * Tests the postflop frame helpers one at a time. ExitFirstAction and ExitFacingBet rewrite a
 * decision written beforehand into udtAIDecision. AssessGoodDraws reports flush and straight draws
 * along with their notes. ComputePostflopContext counts players by position, sets flags about the
 * user, and may use a scripted roll for the reraised-pot caution. Each scenario is loaded with
 * SetUpScenario before the helper is called, and TearDown clears any scripted rolls along with the
 * runtime and game state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class PostflopFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ClearRndScript();
    ResetRuntime();
    ResetGameState();
  }
};

// A flop at table 1 with nothing to call; seat 3 acts, seat 1 is the user.
Scenario Flop(const std::string& cards, const std::string& board = "Kc 7d 2h") {
  Scenario s;
  s.seats = {{.seat = 1, .stack = 2000, .earlierBets = 100},
             {.seat = 3, .stack = 2000, .cards = cards, .earlierBets = 100},
             {.seat = 4, .stack = 2000, .earlierBets = 100},
             {.seat = 5, .stack = 2000, .earlierBets = 100}};
  s.button = 1;
  s.acting = 3;
  s.board = board;
  return s;
}

// One row for both exit tests. toCall is 0 in the first-action rows and is passed only to
// ExitFacingBet.
struct ExitCase {
  const char* word;
  int32_t amount;
  int32_t stack;
  int64_t toCall;  // facing a bet only
  const char* wantWord;
  int32_t wantAmount;
};

// With 1000 chips: Check, an empty word, Fold, and a Bet of 0 all become Check 0. A Bet of 849
// stays as it is, while 850 and anything above the stack become a Bet of 1000. "All-in" becomes a
// Bet of the stack, and a Raise of 100 becomes a Bet of 100.
TEST_F(PostflopFrameTest, FirstActionExitLeavesACheckOrABetUpToTheStack) {
  const std::vector<ExitCase> cases = {
      {"Check", 300, 1000, 0, "Check", 0},    {"Bet", 0, 1000, 0, "Check", 0},
      {"", 200, 1000, 0, "Check", 0},         {"Fold", 200, 1000, 0, "Check", 0},
      {"Bet", 849, 1000, 0, "Bet", 849},      {"Bet", 850, 1000, 0, "Bet", 1000},
      {"All-in", 1000, 1000, 0, "Bet", 1000}, {"Bet", 1300, 1000, 0, "Bet", 1000},
      {"Raise", 100, 1000, 0, "Bet", 100},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.amount));
    udtAIDecision = {c.word, c.amount};
    ExitFirstAction(c.stack);
    EXPECT_EQ(udtAIDecision.strName, c.wantWord);
    EXPECT_EQ(udtAIDecision.lngAmount, c.wantAmount);
  }
}

TEST_F(PostflopFrameTest, FacingBetExitLeavesAFoldACallOrARaise) {
  // Three players are in the hand and none is all-in, so raises in this table stay raises. Setting
  // lngPlayersAllIn to 2 afterwards turns the same Raise of 600 into a Call of 200.
  udtHand.lngPlayersInHand = 3;
  // Check, Bet and a Raise of 0 all become Fold 0. A raise of 850 out of 1000 becomes 1000. With a
  // stack of 200 against 200 to call, both "All-in" and a Raise of 500 become a Call of 200.
  const std::vector<ExitCase> cases = {
      {"Fold", 300, 1000, 200, "Fold", 0},     {"Check", 0, 1000, 200, "Fold", 0},
      {"Bet", 400, 1000, 200, "Fold", 0},      {"Raise", 0, 1000, 200, "Fold", 0},
      {"Call", 200, 1000, 200, "Call", 200},   {"Raise", 600, 1000, 200, "Raise", 600},
      {"Raise", 849, 1000, 200, "Raise", 849}, {"Raise", 850, 1000, 200, "Raise", 1000},
      {"All-in", 200, 200, 200, "Call", 200},  {"Raise", 500, 200, 200, "Call", 200},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(std::string(c.word) + " " + std::to_string(c.amount));
    udtAIDecision = {c.word, c.amount};
    ExitFacingBet(c.stack, c.toCall);
    EXPECT_EQ(udtAIDecision.strName, c.wantWord);
    EXPECT_EQ(udtAIDecision.lngAmount, c.wantAmount);
  }
  // Everyone else all-in: a raise only calls.
  udtHand.lngPlayersAllIn = 2;
  udtAIDecision = {"Raise", 600};
  ExitFacingBet(1000, 200);
  EXPECT_EQ(udtAIDecision.strName, "Call");
  EXPECT_EQ(udtAIDecision.lngAmount, 200);
}

struct DrawCase {
  const char* cards;
  const char* board;
  bool flush;
  bool straight;
  int32_t betterFlushCards;
  std::vector<std::string> notes;
};

// Ah 5c (0 better flush cards out) and Jh 5c (1 better) are GOOD flush draws, but Th 5c (2 better)
// is not. Two hidden hearts count with 5 better cards out and get a shorter note. The straight
// draw fails on a board with three of one suit, on a board paired with tens, and on the river.
TEST_F(PostflopFrameTest, GoodDrawsAreAssessedWithTheirNotes) {
  const std::vector<DrawCase> cases = {
      {"Ah 5c",
       "Kh 7h 2h",
       true,
       false,
       0,
       {"Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better flush cards "
        "out there (same ID top of all logic sections)."}},
      {"Jh 5c",
       "Ah Kh 4h",
       true,
       false,
       1,
       {"Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 1 better flush cards "
        "out there (same ID top of all logic sections)."}},
      {"Th 5c", "Ah Kh 4h", false, false, 2, {}},
      {"8h 5h",
       "Kh 7h 2c",
       true,
       false,
       5,
       {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw."}},
      {"Jc Ts",
       "9d 8h 2c",
       false,
       true,
       0,
       {"Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top "
        "of all logic sections)."}},
      {"Jc Ts", "9h 8h 2h", false, false, 0, {}},        // three of a suit: no straight draw
      {"Jc 8s", "Td Th 9c", false, false, 0, {}},        // paired with tens
      {"Jc Ts", "9d 8h 2c 2s 3d", false, false, 0, {}},  // the river
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(std::string(c.cards) + " on " + c.board);
    SetUpScenario(Flop(c.cards, c.board));
    NoteCapture notes;
    const GoodDraws d = AssessGoodDraws();
    EXPECT_EQ(d.flush, c.flush);
    EXPECT_EQ(d.straight, c.straight);
    EXPECT_EQ(d.Any(), c.flush || c.straight);
    // The better-card count is checked only when a flush is expected or the count is positive.
    if (c.flush || c.betterFlushCards > 0) {
      EXPECT_EQ(d.betterFlushCardsOut, c.betterFlushCards);
    }
    EXPECT_EQ(notes.Notes(), c.notes);
  }
}

TEST_F(PostflopFrameTest, PlayersAreCountedByPositionAndHumanFlagsStayAtTableOne) {
  Scenario s = Flop("9c 9d");
  s.lastAggressor = 1;
  SetUpScenario(s);
  const PostflopContext c = ComputePostflopContext(PostflopProcedure::kFlopFirstAction);
  // Button seat 1 and seats 5, 4 act after the small blind seat 3.
  EXPECT_EQ(c.playersActingBefore, 0);
  EXPECT_EQ(c.playersActingAfter, 3);
  EXPECT_EQ(c.otherPlayers, 3);
  EXPECT_TRUE(c.humanInHand);
  EXPECT_TRUE(c.humanHoldsLead);
  EXPECT_TRUE(c.coversHuman);
  EXPECT_TRUE(c.coversHumanInTournament);

  // In a cash game coversHumanInTournament turns false. Moving to table 2 then clears every flag
  // about the user.
  s.event.gameType = "Cash Game";
  SetUpScenario(s);
  EXPECT_FALSE(ComputePostflopContext(PostflopProcedure::kFlopFirstAction).coversHumanInTournament);

  s.table = 2;
  SetUpScenario(s);
  const PostflopContext away = ComputePostflopContext(PostflopProcedure::kFlopFirstAction);
  EXPECT_FALSE(away.humanInHand || away.humanHoldsLead || away.coversHuman ||
               away.humanMadeLastPreflopRaise);
}

// The user re-raises below king-queen 29 times in 100 chances: 29 x 100 >= 29 x 100 clears
// the caution on a roll of 29, though 29 / 100 x 100 is 28.999... in floating point.
TEST_F(PostflopFrameTest, ReraisedPotCautionReadsTheUsersReraisesExactly) {
  Scenario s = Flop("Jc Td");
  s.preflopRaises = 2;
  s.human.lngHumanReraisesBelowKQ = 29;
  s.human.lngHumanReraises = 99;
  // The hook marks the user's position as that of the preflop raiser, so the caution depends on a
  // roll against the user's re-raise record.
  s.lastWord = [] { udtHand.lngPreflopRaiserPosition = udtSeats[1].lngPositionCode; };
  for (const auto& [roll, caution] :
       std::vector<std::pair<int32_t, bool>>{{29, false}, {30, true}}) {
    SCOPED_TRACE(roll);
    SetUpScenario(s);
    ScriptRnd({RndForRoll(roll)});
    EXPECT_EQ(ComputePostflopContext(PostflopProcedure::kFlopFirstAction).reraisedPotCaution,
              caution);
    // Each run must use exactly the one scripted roll. The later check, which expects 1 left,
    // shows that the roll is skipped when seat 3 made the raise itself.
    EXPECT_EQ(ScriptedRndLeft(), 0u);
  }
  // The acting seat made the second raise itself: no caution and no roll.
  s.lastWord = [] { udtHand.lngPreflopRaiserPosition = udtSeats[3].lngPositionCode; };
  SetUpScenario(s);
  ScriptRnd({RndForRoll(1)});
  EXPECT_FALSE(ComputePostflopContext(PostflopProcedure::kFlopFirstAction).reraisedPotCaution);
  EXPECT_EQ(ScriptedRndLeft(), 1u);
}

}  // namespace
}  // namespace velmora
