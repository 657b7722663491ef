/*
 * Checks the frame the computer reads before it answers a raise heads-up, and the closing step
 * that turns a drafted choice into the final action. TermsOf sets a scenario up and then reads the
 * terms for one raise, or for two or more, faced. The tests pin where a call is capped by the
 * stack, when the stack counts as deep, position, the preflop re-raise flag, covering the user,
 * the draw notes and the board ranks. The last test passes a rule to RunHeadsUpRaiseDecision and
 * checks how the 85 % all-in rule, an all-in opponent and an empty draft resolve.
 */
#include <gtest/gtest.h>

#include <string>

#include "ai/common/decision_notes.h"
#include "ai/headsup/facing_raise_frame/heads_up_raise_terms.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FacingRaiseFrameTest = HeadsUpVsRaiseTest;

// SetUpScenario must come first, because ReadHeadsUpRaiseTerms takes only the raise count and
// reads the rest from the state it builds.
HeadsUpRaiseTerms TermsOf(const Scenario& s, RaisesFaced raises) {
  SetUpScenario(s);
  return ReadHeadsUpRaiseTerms(raises);
}

// Pot 1,000, 400 to call with 300 behind: the pot odds keep the whole call as divisor.
TEST_F(FacingRaiseFrameTest, ShortStackCallAndRaiseFaced) {
  Scenario s = RaisedHeadsUp("9s 8d", "Kc 7d 2h");
  // 300 behind is less than the 400 to call, so toCall is capped at 300, which is 3 big blinds.
  s.seats[1].stack = 300;
  Facing(s, 400, 1000);
  HeadsUpRaiseTerms one = TermsOf(s, RaisesFaced::kOne);
  EXPECT_EQ(one.toCall, 300);
  EXPECT_EQ(one.potOddsHundredths, 225);
  EXPECT_DOUBLE_EQ(one.toCallBigBlinds, 3.0);
  EXPECT_FALSE(one.deep);
  EXPECT_DOUBLE_EQ(one.raiseBigBlinds, 0.0);  // read only facing two or more raises

  const HeadsUpRaiseTerms several = TermsOf(s, RaisesFaced::kTwoOrMore);
  EXPECT_DOUBLE_EQ(several.raiseBigBlinds, 3.0);  // the stack, below the raise of 400
  s.seats[1].stack = 500;
  Facing(s, 600, 1000);
  // Set after Facing, so the 450 is the raise that is read. 450 is below the stack of 500 and
  // gives 4.5, and the 5,000 stack that follows leaves the result unchanged.
  s.lastRaiseSize = 450;
  EXPECT_DOUBLE_EQ(TermsOf(s, RaisesFaced::kTwoOrMore).raiseBigBlinds, 4.5);
  s.seats[1].stack = 5000;
  EXPECT_DOUBLE_EQ(TermsOf(s, RaisesFaced::kTwoOrMore).raiseBigBlinds, 4.5);
}

TEST_F(FacingRaiseFrameTest, StackBeyondPotAndPosition) {
  Scenario s = RaisedHeadsUp("9s 8d", "Kc 7d 2h");
  HeadsUpRaiseTerms t = TermsOf(s, RaisesFaced::kOne);
  EXPECT_TRUE(t.deep);
  EXPECT_TRUE(t.inPositionOnRaiser);  // the button against the big blind's raise
  // With the user on the button, the computer acts first against his raise.
  s.button = 1;
  t = TermsOf(s, RaisesFaced::kOne);
  EXPECT_FALSE(t.inPositionOnRaiser);
  s.seats[1].stack = 2200;  // the pot of 1,600 and 600 to call
  EXPECT_FALSE(TermsOf(s, RaisesFaced::kOne).deep);
  // One chip above the pot plus the call makes it deep, so the stack must be strictly greater.
  s.seats[1].stack = 2201;
  EXPECT_TRUE(TermsOf(s, RaisesFaced::kOne).deep);
}

TEST_F(FacingRaiseFrameTest, PreflopReraisedByOpponent) {
  struct Case {
    const char* what;
    int32_t preflopRaises;
    bool seatRaisedLast;
    double ownValue;
    bool expected;
  };
  // Each later case changes one input from the first: the hand value, the raise count or who
  // raised last.
  const Case cases[] = {
      {"three raises, the user's last, nines", 3, false, 109.13, true},
      {"a pair of tens is enough", 3, false, 110.13, false},
      {"two raises are not a re-raise war", 2, false, 109.13, false},
      {"the seat made the last raise", 3, true, 109.13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s = RaisedHeadsUp("9s 9d", "Kc 7d 2h");
    s.preflopRaises = c.preflopRaises;
    After(s, [c] {
      // Marks seat 3 or seat 1 as the last preflop raiser by copying that seat's position code.
      udtHand.lngPreflopRaiserPosition = udtSeats.at(c.seatRaisedLast ? 3 : 1).lngPositionCode;
      udtSeats.at(3).dblOwnHandValue = c.ownValue;
    });
    EXPECT_EQ(TermsOf(s, RaisesFaced::kOne).preflopReraisedByOpponent, c.expected);
  }
}

TEST_F(FacingRaiseFrameTest, CoverOfTheUserAtTableOneOnly) {
  Scenario s = RaisedHeadsUp("9s 8d", "Kc 7d 2h");
  s.seats[1].stack = 5600;  // 5,000 after the call of 600: the user's stack
  HeadsUpRaiseTerms t = TermsOf(s, RaisesFaced::kOne);
  EXPECT_TRUE(t.coversHuman);
  EXPECT_TRUE(t.coversHumanInTournament);
  EXPECT_TRUE(t.humanHoldsLead);
  // A cash game keeps the cover but clears the tournament-only form of it.
  s.event.gameType = "Cash Game";
  t = TermsOf(s, RaisesFaced::kOne);
  EXPECT_TRUE(t.coversHuman);
  EXPECT_FALSE(t.coversHumanInTournament);
  // One chip short of the user's 5,000 after the call loses the cover.
  s.seats[1].stack = 5599;
  EXPECT_FALSE(TermsOf(s, RaisesFaced::kOne).coversHuman);
  s.seats[1].stack = 9000;
  // At table 2 the user is not seated, so every read about him is false whatever the stacks.
  s.table = 2;
  t = TermsOf(s, RaisesFaced::kOne);
  EXPECT_FALSE(t.coversHuman);
  EXPECT_FALSE(t.humanHoldsLead);
  EXPECT_FALSE(t.humanInHand);
}

// The heads-up draw reading: four better flush cards still make a GOOD draw, noted once; the
// river reads no draws.
TEST_F(FacingRaiseFrameTest, GoodDrawsOnFlopAndTurnOnly) {
  NoteCapture notes;
  Scenario s = RaisedHeadsUp("Th 3c", "Kh 7h 2h");
  // Th 3c on three hearts is a flush draw with one card hidden, and A, Q and J are the better
  // hearts out. The terms log this once.
  EXPECT_TRUE(TermsOf(s, RaisesFaced::kOne).draws.flush);
  ASSERT_EQ(notes.Notes().size(), 1u);
  EXPECT_EQ(notes.Notes()[0],
            "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 3 better flush cards "
            "out there (same ID top of all logic sections).");
  Scenario river = RaisedHeadsUp("Th 9h", "Kh 7h 2c 3d 4s");
  // On the river no draw is read and no further note is added, so the count stays at 1.
  EXPECT_FALSE(TermsOf(river, RaisesFaced::kTwoOrMore).draws.Any());
  EXPECT_EQ(notes.Notes().size(), 1u);
}

TEST_F(FacingRaiseFrameTest, BoardRanksAndPair) {
  Scenario s = RaisedHeadsUp("7s 5s", "Kc 7d 2h");
  const HeadsUpRaiseTerms t = TermsOf(s, RaisesFaced::kOne);
  // Ranks are indexed from 1, and the king reads 13. The 7 in the hand pairs the second board
  // card.
  EXPECT_EQ(t.boardRank[1], 13);
  EXPECT_EQ(t.boardRank[2], 7);
  EXPECT_EQ(t.boardRank[3], 2);
  EXPECT_EQ(t.pairRank, 7);
  EXPECT_EQ(t.madeHandCategory, 1);
}

// The closing: 85 % of the stack goes all-in, an all-in opponent is only called, a rule that
// decides nothing folds.
TEST_F(FacingRaiseFrameTest, ClosingOfTheDecision) {
  struct Case {
    const char* what;
    int32_t stack;
    int32_t opponentStack;
    int64_t raiseTo;
    const char* action;
    int32_t amount;
  };
  // 0.85 × 1,000 = 850, so 850 goes all-in and 849 stays. 0.85 × 1,001 = 850.85 is cut to 850, so
  // 850 also reaches it there.
  const Case cases[] = {
      {"a raise to 850 of 1,000 goes all-in", 1000, 5000, 850, "Raise", 1000},
      {"849 stays", 1000, 5000, 849, "Raise", 849},
      {"Int(0.85 x 1,001) is 850", 1001, 5000, 850, "Raise", 1001},
      {"an all-in opponent is called", 10000, 0, 2000, "Call", 600},
      {"nothing decided folds", 10000, 5000, 0, "Fold", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario s = RaisedHeadsUp("9s 8d", "Kc 7d 2h");
    s.seats[1].stack = c.stack;
    s.seats[0].stack = c.opponentStack;
    SetUpScenario(s);
    // A static lets the lambda, which captures nothing, read each case's raise. It is reassigned
    // on every pass.
    static int64_t raiseTo;
    raiseTo = c.raiseTo;
    // When raiseTo is 0 the draft is left untouched, and the closing step folds it.
    RunHeadsUpRaiseDecision(RaisesFaced::kOne, [](const HeadsUpRaiseTerms&, DraftDecision& d) {
      if (raiseTo > 0) d.Set("Raise", raiseTo);
    });
    // Against an opponent with 0 behind, the raise to 2,000 becomes a call of the 600 owed.
    EXPECT_EQ(udtAIDecision.strName, c.action);
    EXPECT_EQ(udtAIDecision.lngAmount, c.amount);
  }
}

}  // namespace
}  // namespace velmora
