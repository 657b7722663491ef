/*
 * Tests the shared pieces behind the facing procedures: reading the preflop and postflop decision
 * terms, the closing blocks that turn a drafted word and amount into udtAIDecision, and the
 * good-draw finder with its notes. Each test builds a small Scenario and loads it with
 * SetUpScenario. Some tests run lastWord or a callback by hand to edit globals after set-up. Each
 * test then calls the unit under test and checks its result or udtAIDecision. The fixture resets
 * the runtime before and after each test and the game state after, so globals written by one test
 * don't reach the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ai/common/computer_player_frame.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/common/facing_frame/decision_terms.h"
#include "ai/common/good_draws.h"
#include "core/game_state.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class DecisionFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Preflop at table 1: seat 5 re-raised to 500; seat 3, with `stack` behind, faces it.
Scenario FacingAReraise(int32_t stack) {
  Scenario s;
  // Seat 3 has nothing in against seat 5's 500, so its full call is 500.
  s.seats = {{.seat = 1, .stack = 2000, .personality = "Human Player (you)", .gene = 1},
             {.seat = 3, .stack = stack, .personality = "Aggressive", .gene = 0},
             {.seat = 5, .stack = 3000, .roundBet = 500}};
  s.acting = 3;
  s.pot = 1200;
  s.raises = 2;
  s.lastRaiseSize = 400;
  s.lastAggressor = 5;
  return s;
}

TEST_F(DecisionFrameTest, AShortStackKeepsTheWholeToCallAsThePotOddsDivisor) {
  SetUpScenario(FacingAReraise(300));
  // Only the stack is short: 300 of the 500 can be called, which is 3 big blinds of stack.
  const DecisionTerms t = ReadPreflopTerms(ShortStackRaiseFaced::kStack);
  EXPECT_EQ(t.fullToCall, 500);
  EXPECT_EQ(t.toCall, 300);
  EXPECT_EQ(t.potOddsHundredths, 200);           // (1,200 - 200) / 500
  EXPECT_DOUBLE_EQ(t.toCallBigBlinds, 5.0);      // preflop: before the cap
  EXPECT_DOUBLE_EQ(t.raiseFacedBigBlinds, 3.0);  // the stack
  EXPECT_EQ(t.stackBigBlinds, 3);
  EXPECT_EQ(t.personality, "Aggressive");
  EXPECT_TRUE(t.Rock());
  EXPECT_TRUE(t.tournamentLike);
}

TEST_F(DecisionFrameTest, TheRaiseFacedOfAShortStackByProcedure) {
  struct Case {
    int32_t stack;
    int32_t lastRaise;
    ShortStackRaiseFaced rule;
    double raiseFacedBigBlinds;
  };
  // Under kStack a short stack gives its own 3 big blinds whatever the last raise. The smaller-of
  // rule drops to a 200 raise. A 5000 stack covers the bet, so both rules read the raise, 400 or
  // 250.
  const std::vector<Case> cases = {
      {300, 400, ShortStackRaiseFaced::kStack, 3.0},
      {300, 200, ShortStackRaiseFaced::kStack, 3.0},
      {300, 400, ShortStackRaiseFaced::kSmallerOfStackAndRaise, 3.0},
      {300, 200, ShortStackRaiseFaced::kSmallerOfStackAndRaise, 2.0},
      {5000, 400, ShortStackRaiseFaced::kStack, 4.0},  // covered: the last raise
      {5000, 250, ShortStackRaiseFaced::kSmallerOfStackAndRaise, 2.5},
  };
  for (const Case& c : cases) {
    // The trace key packs both numbers, for example 300400 for a 300 stack against a 400 raise.
    SCOPED_TRACE(c.stack * 1000 + c.lastRaise);
    Scenario s = FacingAReraise(c.stack);
    s.lastRaiseSize = c.lastRaise;
    SetUpScenario(s);
    EXPECT_DOUBLE_EQ(ReadPreflopTerms(c.rule).raiseFacedBigBlinds, c.raiseFacedBigBlinds);
  }
}

TEST_F(DecisionFrameTest, PostflopTheToCallInBigBlindsIsCappedAndTheCategoryRead) {
  Scenario s = FacingAReraise(300);
  s.board = "Kc 7d 2h";
  // Seat 3's Kh pairs the Kc on the board. Postflop, the 500 call is capped at the 300 stack,
  // which is 3 big blinds, and the raise faced reads as 0.
  s.seats[1].cards = "Kh Qd";
  SetUpScenario(s);
  const DecisionTerms t = ReadPostflopTerms();
  EXPECT_DOUBLE_EQ(t.toCallBigBlinds, 3.0);
  EXPECT_EQ(t.madeHandCategory, 1);
  EXPECT_DOUBLE_EQ(t.raiseFacedBigBlinds, 0);
}

// The human flags mean seat 1 of table 1 only.
TEST_F(DecisionFrameTest, TheHumanFlagsHoldAtTableOneOnly) {
  Scenario s = FacingAReraise(3000);
  // Here the user made the last raise. Moving the same scenario to table 2 clears both flags.
  s.lastAggressor = 1;
  SetUpScenario(s);
  DecisionTerms t = ReadPreflopTerms(ShortStackRaiseFaced::kStack);
  EXPECT_TRUE(t.humanInHand);
  EXPECT_TRUE(t.humanHoldsLead);
  s.table = 2;
  SetUpScenario(s);
  t = ReadPreflopTerms(ShortStackRaiseFaced::kStack);
  EXPECT_FALSE(t.humanInHand);
  EXPECT_FALSE(t.humanHoldsLead);
}

TEST_F(DecisionFrameTest, ABigBlindBelowOneRaisesInsteadOfDividing) {
  Scenario s = FacingAReraise(300);
  s.lastWord = [] { udtEvent.lngBigBlind = 0; };
  SetUpScenario(s);
  // lastWord is run by hand after SetUpScenario, so the zero big blind is in place when the terms
  // are read.
  s.lastWord();
  EXPECT_THROW(ReadPreflopTerms(ShortStackRaiseFaced::kStack), std::exception);
}

// The drafted amount is 64-bit so a case can pass a value beyond 32 bits. The closed amount is
// compared as a 32-bit value.
struct ClosingCase {
  const char* name;
  int32_t stack;
  int32_t allInOthers;  // players all-in besides the acting seat
  std::string word;
  int64_t amount;
  std::string closedWord;
  int32_t closedAmount;
};

// Seat 3 faces 500 more (current bet 500); three players are in the hand.
void CloseAtStack(const ClosingCase& c, const ClosingRule& rule) {
  Scenario s = FacingAReraise(c.stack);
  // The all-in count is written by running lastWord directly after set-up. The closed decision
  // lands in udtAIDecision, which the callers check.
  s.lastWord = [others = c.allInOthers] { udtHand.lngPlayersAllIn = others; };
  SetUpScenario(s);
  s.lastWord();
  DraftDecision draft;
  draft.Set(c.word, c.amount);
  CloseFacingDecision(draft, rule);
}

TEST_F(DecisionFrameTest, TheClosingBlockOfTheFacingProcedures) {
  // Forty times the largest 32-bit value, far outside the 32-bit range.
  constexpr int64_t kHuge = int64_t{std::numeric_limits<int32_t>::max()} * 40;
  // Against a 1000 stack, Int(0.9 × 1000) = 900, so 899 stays and 900 becomes the whole 1000. With
  // both other players all-in there is nobody left to raise, so a raise becomes the call of 500.
  // With one of the two still able to act, the raise stays.
  const std::vector<ClosingCase> cases = {
      {"a fold keeps nothing", 1000, 0, "Fold", 300, "Fold", 0},
      {"an all-in of nothing is invalid", 1000, 0, "All-in", 0, "Fold", 0},
      {"a check is invalid", 1000, 0, "Check", 0, "Fold", 0},
      {"a bet is invalid", 1000, 0, "Bet", 600, "Fold", 0},
      {"an empty word is invalid", 1000, 0, "", 600, "Fold", 0},
      {"a call stays a call", 2000, 0, "Call", 500, "Call", 500},
      {"below Int(0.9 x stack) a raise stays", 1000, 0, "Raise", 899, "Raise", 899},
      {"at Int(0.9 x stack) a raise takes the stack", 1000, 0, "Raise", 900, "Raise", 1000},
      {"an all-in of the whole stack raises", 1000, 0, "All-in", 1000, "Raise", 1000},
      {"a stack below the call leaves a call of it", 300, 0, "Raise", 900, "Call", 300},
      {"a call above the stack calls the stack", 300, 0, "Call", 500, "Call", 300},
      {"everybody else all-in: the raise is a call", 2000, 2, "Raise", 1000, "Call", 500},
      {"one other all-in of two: the raise stays", 2000, 1, "Raise", 1000, "Raise", 1000},
      {"an outgrown amount is the stack, not an error", 1000, 0, "Raise", kHuge, "Raise", 1000},
  };
  for (const ClosingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CloseAtStack(c, kPreflopFacingRaisesClosing);
    EXPECT_EQ(udtAIDecision.strName, c.closedWord);
    EXPECT_EQ(udtAIDecision.lngAmount, c.closedAmount);
  }
}

TEST_F(DecisionFrameTest, PostflopTheThresholdIsEightyFivePercent) {
  // The postflop rule works at 85%: against the same 1000 stack, 850 becomes the stack and 849
  // stays as it is.
  CloseAtStack({"", 1000, 0, "Raise", 850, "", 0}, kAfterBetRaisedClosing);
  EXPECT_EQ(udtAIDecision.strName, "Raise");
  EXPECT_EQ(udtAIDecision.lngAmount, 1000);
  CloseAtStack({"", 1000, 0, "Raise", 849, "", 0}, kAfterBetRaisedClosing);
  EXPECT_EQ(udtAIDecision.lngAmount, 849);
}

// Heads-up on the flop: seat 3 faces a bet of `bet` from seat 5.
void CloseSpecialChecks(int32_t bet, const std::string& word, int64_t amount) {
  Scenario s;
  s.seats = {{.seat = 3, .stack = 1000}, {.seat = 5, .stack = 3000, .roundBet = bet}};
  s.acting = 3;
  s.board = "Kc 7d 2h";
  SetUpScenario(s);
  DraftDecision draft;
  draft.Set(word, amount);
  CloseHeadsUpSpecialChecks(draft);
}

TEST_F(DecisionFrameTest, TheClosingBlockOfTheHeadsUpSpecialChecks) {
  struct Case {
    int32_t bet;
    std::string word;
    int64_t amount;
    std::string closedWord;
    int32_t closedAmount;
  };
  // A bet of 850 from seat 3's 1000 becomes 1000. A Call or Raise without an amount ends like an
  // empty word, with an empty decision of 0.
  const std::vector<Case> cases = {
      {0, "Check", 0, "Check", 0},       {200, "", 0, "", 0},
      {200, "Call", 0, "", 0},  // nothing decided: the street procedure decides
      {200, "Raise", 0, "", 0},          {0, "Bet", 300, "Bet", 300},
      {0, "Bet", 850, "Bet", 1000},      {200, "Call", 200, "Call", 200},
      {200, "Raise", 600, "Raise", 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word + " " + std::to_string(c.amount));
    CloseSpecialChecks(c.bet, c.word, c.amount);
    EXPECT_EQ(udtAIDecision.strName, c.closedWord);
    EXPECT_EQ(udtAIDecision.lngAmount, c.closedAmount);
  }
}

// Seat 3 on the flop `board` with the hole cards `cards`; the draw fields are set by hand.
void SetUpDraw(const std::string& board, const std::string& cards,
               const std::function<void(SeatRecord&)>& draw) {
  Scenario s;
  s.seats = {{.seat = 3, .stack = 1000, .cards = cards},
             {.seat = 5, .stack = 3000, .roundBet = 200}};
  s.acting = 3;
  s.board = board;
  SetUpScenario(s);
  // The callback runs after SetUpScenario on udtSeats[3], seat 3's record, so the flags set by
  // hand are what FindGoodDraws reads.
  draw(udtSeats[3]);
}

TEST_F(DecisionFrameTest, GoodDrawsWithTheirNotes) {
  constexpr int32_t kHearts = 3;
  const auto heartsTo = [](int32_t rank) {
    return [rank](SeatRecord& seat) {
      seat.booGoodFlushDraw = true;
      seat.lngFlushDrawRank = rank;
      seat.lngFlushSuit = kHearts;
    };
  };
  struct Case {
    const char* board;
    const char* cards;
    std::function<void(SeatRecord&)> draw;
    DrawReach reach;
    bool flush;
    bool straight;
    std::string note;
  };
  const std::string same = " (same ID top of all logic sections).";
  // In these cases a multi-way draw accepts at most one better flush card out (ace-high 0,
  // queen-high 1), while heads-up also accepts the jack's two. A flush draw with both hearts in
  // hand gets the two-card note instead.
  const std::vector<Case> cases = {
      {"Kh 7h 2c", "Ah 5d", heartsTo(14), DrawReach::kMultiWay, true, false,
       "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better flush cards "
       "out there" +
           same},
      {"Kh 7h 2c", "Qh 5d", heartsTo(12), DrawReach::kMultiWay, true, false,
       "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 1 better flush cards "
       "out there" +
           same},
      {"Kh 7h 2c", "Jh 5d", heartsTo(11), DrawReach::kMultiWay, false, false, ""},
      {"Kh 7h 2c", "Jh 5d", heartsTo(11), DrawReach::kHeadsUp, true, false,
       "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 2 better flush cards "
       "out there" +
           same},
      {"Kc 7h 2c", "Jh 5h", heartsTo(11), DrawReach::kMultiWay, true, false,
       "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw."},
      {"Kc 7h 2c", "Jh 5h", heartsTo(11), DrawReach::kHeadsUp, true, false,
       "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300)."},
      {"Tc 9h 2d", "Qs Jd",
       [](SeatRecord& seat) {
         seat.booGoodStraightDraw = true;
         seat.lngTopRank = 12;
       },
       DrawReach::kMultiWay, false, true,
       "Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 12" + same},
      {"Kc 9h 8d", "Jd Ts",
       [](SeatRecord& seat) {
         seat.booGoodStraightDraw = true;
         seat.lngTopRank = 11;
         // lngDrawHoleCards picks the wording: 2 names two hidden hole cards, while 1 and unset
         // each give a different form.
         seat.lngDrawHoleCards = 2;
       },
       DrawReach::kMultiWay, false, true,
       "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top "
       "card rank is 11" +
           same},
      {"Kc 9h 8d", "Jd 2s",
       [](SeatRecord& seat) {
         seat.booGoodStraightDraw = true;
         seat.lngTopRank = 11;
         seat.lngDrawHoleCards = 1;
       },
       DrawReach::kMultiWay, false, true,
       "Seat 3: I found a booDoIHaveAGOODStraightDraw, where the top card rank is 11" + same},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.board) + " " + c.cards);
    SetUpDraw(c.board, c.cards, c.draw);
    // The capture is created after SetUpDraw, so the comparison covers notes written from this
    // point on.
    NoteCapture capture;
    const GoodDraws draws = FindGoodDraws(c.reach);
    EXPECT_EQ(draws.flush, c.flush);
    EXPECT_EQ(draws.straight, c.straight);
    // An empty expected note means no note at all, not one empty string.
    EXPECT_EQ(capture.Notes(),
              c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
  }
}

TEST_F(DecisionFrameTest, MultiWayDrawsAreNotReadOverAPairOfTensOnTheBoard) {
  SetUpDraw("Tc Th 2h", "Ah 5h", [](SeatRecord& seat) {
    seat.booGoodFlushDraw = true;
    seat.lngFlushDrawRank = 14;
    seat.lngFlushSuit = 3;
  });
  // The board value is set after SetUpDraw, so it is the value FindGoodDraws reads. The same draw
  // is then found heads-up only.
  udtHand.dblBoardValue = 110;
  EXPECT_FALSE(FindGoodDraws(DrawReach::kMultiWay).Any());
  EXPECT_TRUE(FindGoodDraws(DrawReach::kHeadsUp).Any());
}

}  // namespace
}  // namespace velmora
