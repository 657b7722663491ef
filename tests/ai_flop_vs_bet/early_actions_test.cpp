// The early plays facing a flop bet: the big-hand pushes, the folds while a player is all-in,
// the preplanned check-raise, the combination draw and the ace-flush bluff.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

// Inherits the runtime resets that FlopVsBetTest runs around each test and adds nothing of its
// own, so every case starts from a fresh FlopBet table built by RunCases.
class FlopEarlyActionsTest : public FlopVsBetTest {};

// A second preflop raise by seat 4 (the button): the reraised-pot caution without a roll.
void ReraisedBySeat4(Scenario& s) {
  // A count of 2 marks the pot as reraised before the flop. The raiser position is not a Scenario
  // field, so it is written into udtHand through AddLastWord and runs after any change chained
  // before it, such as FlopBet's bet ratio.
  s.preflopRaises = 2;
  AddLastWord(s, [] { udtHand.lngPreflopRaiserPosition = 1; });
}

// Seven-seven on K-7-2 is a set of sevens. At 100 a big blind, pots of 4,000 and 4,100 are 40 and
// 41 big blinds, so the first two cases bracket the Dead Money push line. The set rule's call
// consumes one scripted roll, R(17), while the pushes draw nothing; RunCases checks that count.
TEST_F(FlopEarlyActionsTest, BigHandPushes) {
  const char* jumpNote = "Seat 3: Special: DM player jumping the gun on his big hand (EA:1123).";
  const char* aggroNote =
      "Seat 3: Special: Aggro player pushing his big hand in tourney play only (and if human is "
      "covered) in order to look suspicious (EA:1191).";
  RunCases("7h 7s", "Kc 7d 2h",
           {
               {"Dead Money with a set in a pot of 40 big blinds calls by its set rule",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  // The call of 500 matches the user's 500 bet from FlopBet.
                  s.pot = 4000;
                },
                {R(17)},
                "Call",
                500,
                {}},
               {"41 big blinds jump the gun",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  // A Raise of 6,000 is seat 3's whole FlopBet stack, so every expected Raise of
                  // 6,000 in these tests is an all-in.
                  s.pot = 4100;
                },
                {},
                "Raise",
                6000,
                {jumpNote}},
               {"an Aggressive gene of 51 pushes a pot above 50 big blinds",
                [](Scenario& s) {
                  Me(s).personality = "Aggressive";
                  Me(s).gene = 51;
                  // 5,100 is 51 big blinds. Seat 3's 6,000 from FlopBet covers the user's 5,000,
                  // which is the cover the note's text speaks of.
                  s.pot = 5100;
                },
                {},
                "Raise",
                6000,
                {aggroNote}},
           });
}

// Kh Qd on K-7-2 is top pair of kings. A zero stack is how these cases put a player all-in: seat 4
// for the user's bet, the user for a computer's bet. The fold cases script no draws, and the ones
// that play on consume exactly one value.
TEST_F(FlopEarlyActionsTest, FoldsWhileAPlayerIsAllIn) {
  const char* userBetNote =
      "Seat 3: Tough player folding to a human bet when another AI player is all-in, my folding "
      "tolerance according to the game's overall DM percentile (01123).";
  const char* computerBetNote =
      "Seat 3: Tough player folding to an AI bet when the human is all-in. If with less than a "
      "set with tough bettor, if less than two-pair with DM bettor (09223).";
  // Top pair of kings with a queen: kept, it raises "Medium" (1,700) by the top-pair grid.
  RunCases("Kh Qd", "Kc 7d 2h",
           {
               {"an Advanced user's bet folds top pair",
                [](Scenario& s) {
                  Behind(s).stack = 0;
                  // Skill writes udtPreferences through the last word. Levels 3, 2 and 1 are the
                  // Advanced, Intermediate and Novice users named by the cases.
                  Skill(s, 3);
                },
                {},
                "Fold",
                0,
                {userBetNote}},
               {"an Intermediate user's bet folds less than two pair",
                [](Scenario& s) {
                  Behind(s).stack = 0;
                  Skill(s, 2);
                },
                {},
                "Fold",
                0,
                {userBetNote}},
               {"against a Novice ace-high or better plays on",
                [](Scenario& s) {
                  Behind(s).stack = 0;
                  Skill(s, 1);
                },
                {0.0},
                "Raise",
                1700,
                {}},
               {"never in a cash game",
                [](Scenario& s) {
                  Behind(s).stack = 0;
                  Skill(s, 3);
                  // Only the game type differs from the Advanced fold case, so the cash game alone
                  // keeps the 1,700 raise.
                  s.event.gameType = "Cash Game";
                },
                {0.0},
                "Raise",
                1700,
                {}},
               {"never away from table 1",
                [](Scenario& s) {
                  Behind(s).stack = 0;
                  Skill(s, 3);
                  // Likewise only the table differs, so the all-in fold applies at table 1 alone.
                  s.table = 2;
                },
                {0.0},
                "Raise",
                1700,
                {}},
               {"a Tough computer bettor folds less than a set",
                [](Scenario& s) {
                  ComputerBets(s);
                  // ComputerBets moves the 500 bet to seat 4 and makes it the last aggressor. With
                  // the user's stack at zero, the human is the all-in player.
                  User(s).stack = 0;
                },
                {},
                "Fold",
                0,
                {computerBetNote}},
           });
  // Two pair against a Dead Money bettor is kept (at least 114), then raises by the roll.
  RunCases("Kh 7h", "Kc 7d 2h",
           {
               {"a Dead Money bettor is called down with two pair",
                [](Scenario& s) {
                  ComputerBets(s);
                  User(s).stack = 0;
                  // Only the bettor's personality differs from the Tough case below, which folds
                  // the same two pair with no roll.
                  Behind(s).personality = "Dead Money";
                },
                {R(90), 0.0},
                "Raise",
                1700,
                {}},
               {"a Tough bettor makes it fold",
                [](Scenario& s) {
                  ComputerBets(s);
                  User(s).stack = 0;
                },
                {},
                "Fold",
                0,
                {computerBetNote}},
           });
}

// The plan placed on seat 3 before the decision is carried out as a Medium raise of 1,700. The
// explicit empty plan field makes RunCases check that o.plan comes back cleared.
TEST_F(FlopEarlyActionsTest, PreplannedCheckraiseIsCarriedOut) {
  RunCases("Kh Qd", "Kc 7d 2h",
           {{"the plan is emptied and the raise is Medium",
             [](Scenario& s) { Me(s).plan = "CheckraiseFlop"; },
             {0.0},
             "Raise",
             1700,
             {"Seat 3: Checkraising as a preplanned play (23508)."},
             ""}});
}

// Jh Th on 9h-8h-2c holds both a two-card heart draw and a J-T-9-8 straight draw. For that reason
// every case expects the two detection notes first, in that order.
TEST_F(FlopEarlyActionsTest, FlushAndStraightDrawAlwaysActs) {
  const std::vector<std::string> draws = {
      "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
      "Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top of "
      "all logic sections)."};
  // Copies the two detection notes and appends the case's own note, since RunCases compares
  // o.notes as one ordered vector.
  auto with = [&draws](const char* note) {
    std::vector<std::string> notes = draws;
    notes.emplace_back(note);
    return notes;
  };
  // Rolls 50 and 51 bracket the gene line: 50 raises to 1,300 and consumes a second value, and 51
  // calls 500. Against a computer's bet even R(1), the lowest roll, calls.
  RunCases(
      "Jh Th", "9h 8h 2c",
      {
          {"a reraised pot of 28 big blinds led by the user: all-in",
           [](Scenario& s) {
             ReraisedBySeat4(s);
             // 2,800 is 28 big blinds. With ReraisedBySeat4 the reraise note is expected. The next
             // case reaches the all-in through the tournament cover alone (6,000 over 5,000).
             s.pot = 2800;
           },
           {},
           "Raise",
           6000,
           with("Seat 3: Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could "
                "be any game type, we think he has a big preflop hand due to multiple raises "
                "(44563).")},
          {"covering the user in a tournament pot of 28 big blinds: all-in",
           [](Scenario& s) { s.pot = 2800; },
           {},
           "Raise",
           6000,
           with("Seat 3: Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since "
                "we're in tourney and we have him covered (33249).")},
          {"a roll at the gene raises the user's bet",
           [](Scenario&) {},
           {R(50), 0.0},
           "Raise",
           1300,
           with("Seat 3: Special semi-bluff raising only human with BOTH a FLUSH AND STRAIGHT "
                "DRAW after he bet out (77512).")},
          {"a roll above the gene calls",
           [](Scenario&) {},
           {R(51)},
           "Call",
           500,
           with("Seat 3: Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI bet "
                "out (88322).")},
          {"a computer's bet is called whatever the roll",
           [](Scenario& s) { ComputerBets(s); },
           {R(1)},
           "Call",
           500,
           with("Seat 3: Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI bet "
                "out (88322).")},
      });
}

// Ah Qd on Kh-7h-2h is a one-card draw to the ace flush, hence 0 better flush cards. With a pot of
// 2,400 (24 big blinds), the Advanced user meets a 2,100 raise. The Intermediate user gets the
// 6,000 all-in even at R(100), the top roll.
TEST_F(FlopEarlyActionsTest, AceFlushBluffPutsAnAdvancedUserToADecision) {
  const char* drawNote =
      "Seat 3: I found booDoIHaveAGOODFlushDraw (one card hidden) with 0 better flush cards out "
      "there (same ID top of all logic sections).";
  RunCases("Ah Qd", "Kh 7h 2h",
           {
               {"an Advanced user in a tournament pot of 24 big blinds",
                [](Scenario& s) {
                  Skill(s, 3);
                  s.pot = 2400;
                },
                {0.0},
                "Raise",
                2100,
                {drawNote,
                 "Seat 3: Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has "
                 "3-flush on board, and I have human covered in tourney event, putting him to a "
                 "decision (Vorrel123)."}},
               {"an Intermediate user meets the all-in semi-bluff instead, whatever the roll",
                [](Scenario& s) {
                  Skill(s, 2);
                  s.pot = 2400;
                },
                {R(100)},
                "Raise",
                6000,
                {drawNote, "Seat 3: Special semi-bluffing live human with a GOOD draw (2337)."}},
           });
}

}  // namespace
}  // namespace velmora
