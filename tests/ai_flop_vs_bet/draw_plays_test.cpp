// Draw plays facing a flop bet, the raise into a stabbing user, the rock's fold and the forced
// reraise.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

// An empty subclass gives this suite its own name over FlopVsBetTest's helpers.
class FlopDrawPlaysTest : public FlopVsBetTest {};

// Expected first when the straight draw uses both hole cards.
constexpr const char* kStraightDraw =
    "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
    "rank is 12 (same ID top of all logic sections).";
// Expected first when the straight draw comes with a pair, as in the nines' cases.
constexpr const char* kDrawWithAPair =
    "Seat 3: I found a booDoIHaveAGOODStraightDraw, where the top card rank is 12 (same ID top of "
    "all logic sections).";

// Builds the expected notes in log order: the draw's note first, then the play's note.
std::vector<std::string> DrawAnd(const char* note, const char* draw = kStraightDraw) {
  return {draw, note};
}

// A bare open-ended draw (T-9 on Q-J-2), no pair and no overcard, in a pot of 20 big blinds.
TEST_F(FlopDrawPlaysTest, GoodDrawSemiBluffs) {
  // The rolls chain across cases. 50 is within the gene and 51 is not. After that, 15 semi-bluffs
  // and 16 calls, so 15 is the last roll that raises.
  RunCases(
      "Tc 9s", "Qd Jh 2s",
      {
          {"the all-in semi-bluff at a roll within the gene",
           [](Scenario& s) { s.pot = 2000; },
           {R(50)},
           "Raise",
           6000,
           DrawAnd("Seat 3: Special semi-bluffing live human with a GOOD draw (2337).")},
          {"a frequent stabber is raised over the top",
           [](Scenario& s) {
             s.pot = 2000;
             // A ratio of 1 / (1 + 1) = 0.5 marks the frequent stabber, who is raised over the top
             // even after a roll of 51.
             Stabs(s, 1, 1);
           },
           {R(51), 0.0},
           "Raise",
           1500,
           DrawAnd("Seat 3: I'm semi-bluffing human over the top with a GOOD draw, since he makes "
                   "so many stabs at flop (2389), to perhaps win it here.")},
          {"a roll of 15 semi-bluffs a pot-sized bet or less",
           [](Scenario& s) { s.pot = 2000; },
           {R(51), R(15), 0.0},
           "Raise",
           1500,
           DrawAnd("Seat 3: I'm semi-bluffing human with a GOOD draw (2117).")},
          {"otherwise the user's half-pot bet is called",
           [](Scenario& s) { s.pot = 2000; },
           {R(51), R(16)},
           "Call",
           500,
           DrawAnd("Seat 3: I'm smooth calling human with a GOOD draw (81567), hoping to catch my "
                   "hand on Turn.")},
          {"a computer's bet of 0.6 of the pot goes on to the high-card odds",
           [](Scenario& s) {
             s.pot = 2000;
             // With a computer's 0.6-pot bet, the third roll of 60 leads to a call of 500 that
             // logs only the draw's note.
             ComputerBets(s);
             BetRatio(s, 0.6);
           },
           {R(51), R(16), R(60)},
           "Call",
           500,
           {kStraightDraw}},
          {"weak odds hold a non-Aggressive bare draw out in a tournament",
           [](Scenario& s) {
             s.pot = 2000;
             User(s).roundBet = 900;
             // The user's 900 at 0.45 of the pot gives the weak odds that fold in a tournament.
             BetRatio(s, 0.45);
           },
           {},
           "Fold",
           0,
           {kStraightDraw}},
          {"the same odds pass in a cash game (there only odds below 2 are weak)",
           [](Scenario& s) {
             s.pot = 2000;
             User(s).roundBet = 900;
             BetRatio(s, 0.45);
             s.event.gameType = "Cash Game";
           },
           {R(16)},
           "Call",
           900,
           DrawAnd("Seat 3: I'm smooth calling human with a GOOD draw (81567), hoping to catch my "
                   "hand on Turn.")},
      });
}

// A pair of nines with an open-ended draw in a cash game: the all-in semi-bluff needs a
// tournament, so the pair plays rules of its own.
TEST_F(FlopDrawPlaysTest, DrawWithAPieceAlwaysActs) {
  RunCases("Tc 9s", "Qd Jh 9d",
           {
               {"a big pot and a roll within the gene: all-in",
                [](Scenario& s) {
                  s.event.gameType = "Cash Game";
                  // Only the pot differs between these two cases, 2400 against 2000. At the same
                  // roll of 50, the pot alone separates the all-in from the raise of 1500.
                  s.pot = 2400;
                },
                {R(50)},
                "Raise",
                6000,
                DrawAnd("Seat 3: Special semi-bluffing live human all-in with a GOOD draw and "
                        "some other piece of the board (3037).",
                        kDrawWithAPair)},
               {"otherwise a raise, never a call",
                [](Scenario& s) {
                  s.event.gameType = "Cash Game";
                  s.pot = 2000;
                },
                {R(50), 0.0},
                "Raise",
                1500,
                DrawAnd("Seat 3: I'm semi-bluffing human over the top with a GOOD draw and some "
                        "other piece of the board (2650).",
                        kDrawWithAPair)},
           });
}

TEST_F(FlopDrawPlaysTest, BigDrawsOfDeadMoneyAndAggressiveSeats) {
  RunCases(
      "Tc 9s", "Qd Jh 2s",
      {
          {"Dead Money calls a big draw at table 1",
           [](Scenario& s) { Me(s).personality = "Dead Money"; },
           {},
           "Call",
           500,
           DrawAnd("Seat 3: Special: DM player calling with a big draw at Table 1 with live human "
                   "(41320).")},
          {"an Aggressive low gene pushes over a stabbing user's pot-sized bet",
           [](Scenario& s) {
             // A low gene of 30, one preflop raise, a 0.9-pot bet and a stab ratio of 0.5 push
             // all-in with no roll scripted.
             Me(s).personality = "Aggressive";
             Me(s).gene = 30;
             User(s).stack = 3000;
             User(s).earlierBets = 2000;
             s.preflopRaises = 1;
             s.pot = 2000;
             BetRatio(s, 0.9);
             Stabs(s, 1, 1);
           },
           {},
           "Raise",
           6000,
           DrawAnd("Seat 3: Special: Aggro player going All-in over the top of human with a big "
                   "draw, as long as I have a piece of board or at least 1 overcard (53998).")},
      });
}

// A pair of nines under a king, a computer's bet and the user still to act.
TEST_F(FlopDrawPlaysTest, RaiseIntoAStabberRockFoldAndForcedReraise) {
  RunCases(
      "9c 8c", "Kd 9h 4s",
      {
          {"an Aggressive seat raises under a king with a piece of the flop",
           [](Scenario& s) {
             Me(s).personality = "Aggressive";
             // With the bet made by a computer seat, the Aggressive seat raises 1300 on a pair
             // under the king.
             ComputerBets(s);
           },
           {0.0},
           "Raise",
           1300,
           {"Seat 3: With a piece of the flop or any draw/overcards, raising a stabbing human or a "
            "tough AI player with the human yet to act behind me (83462)."}},
          {"a rock with six dealt in folds less than top pair",
           [](Scenario& s) { Me(s).gene = 0; },
           {},
           "Fold",
           0,
           {"Seat 3: Special: Rock player folding less than top pair to any bet into us (67895)."}},
          {"a forced reraise against a stabbing user empties the plan",
           [](Scenario& s) {
             // A plan to bet out meets the user's bet; with a stab ratio of 0.5, a 0.0 draw raises
             // 1500.
             Me(s).plan = "BetOutIntoSuperAggroOnFlop";
             Stabs(s, 1, 1);
           },
           {0.0},
           "Raise",
           1500,
           {"Seat 3: Making a RND forced reraise on flop since the human bet into me when I was "
            "supposed to bet out. Special play 'Should I call a bet on flop' (3323)."}},
      });
}

// True when any logged note contains the tag, so a test can check one play without its full text.
bool HasNote(const ScenarioOutcome& o, const std::string& tag) {
  return std::any_of(o.notes.begin(), o.notes.end(),
                     [&tag](const std::string& n) { return n.find(tag) != std::string::npos; });
}

TEST_F(FlopDrawPlaysTest, EdgesOfTheRaiseIntoAStabberAndTheRock) {
  // A board pair of eights: a gene of 55 (5.5 rounds to 6) reaches 114 - 6 = 108; 45 does not
  // (4.5 rounds to 4: 110).
  for (const int32_t gene : {45, 55}) {
    SCOPED_TRACE(gene);
    Scenario s = FlopBet("Kc 4c", "8d 8h 4s");
    Me(s).personality = "Aggressive";
    Me(s).gene = gene;
    ComputerBets(s);
    // A first draw of 0.0 and then 0.5s give either gene path enough draws.
    s.draws = {0.0, 0.5, 0.5, 0.5, 0.5};
    const ScenarioOutcome o = RunFlopBet(s);
    EXPECT_EQ(HasNote(o, "(83462)"), gene == 55);
    // Neither gene ends in the error result.
    EXPECT_EQ(o.errorTails, 0);
  }
  // Five dealt in: the rock plays on.
  Scenario s = FlopBet("9c 8c", "Kd 9h 4s");
  Me(s).gene = 0;
  // Removing the sixth seat entry leaves five dealt in, so the rock's fold tag must be absent.
  s.seats.erase(s.seats.begin() + 5);
  s.draws = {0.5, 0.5, 0.5, 0.5};
  EXPECT_FALSE(HasNote(RunFlopBet(s), "(67895)"));
}

}  // namespace
}  // namespace velmora
