/*
 * Checks seat 3's flop decision when it acts first, through the DecideFlopFirstAction procedure.
 * Each test calls RunCases with hole cards and a board. Every case rebuilds the Flop scenario,
 * applies its change and scripts its Rnd draws. It then compares the action, amount, notes and
 * plan, and requires that the scripted draws are used exactly, that errorTails is zero and that
 * madeLegal stays false. The fixture resets the runtime before and after each test, and the game
 * state after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class FlopFirstActionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Five dealt in at table 1 (so the short-handed plays stay out), seat 6 folded; seat 3, the
// small blind, acts first on the flop into a pot of 1,000. A stack of 1,500 is 15 big blinds,
// too short for the stab section.
Scenario Flop(const std::string& cards, const std::string& board = "Kc 7d 2h") {
  // Only seats 1, 3 and 4 are left unfolded, so seat 3 faces two opponents unless a case unfolds
  // or folds one.
  Scenario s;
  s.seats = {{.seat = 1, .stack = 2000, .earlierBets = 100},
             {.seat = 3, .stack = 1500, .cards = cards, .earlierBets = 100},
             {.seat = 4, .stack = 2000, .earlierBets = 100},
             {.seat = 5, .stack = 2000, .earlierBets = 100, .folded = true},
             {.seat = 6, .stack = 2000, .earlierBets = 100, .folded = true}};
  s.button = 1;
  s.acting = 3;
  s.board = board;
  s.pot = 1000;
  return s;
}

// Me returns the second vector entry, which Flop fills with seat 3.
ScenarioSeat& Me(Scenario& s) {
  return s.seats[1];
}

// One expected run: plan is seat 3's plan after the decision, empty when the case expects none.
struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  std::vector<double> draws;  // Rnd() values; RndForRoll(r) for a roll r
  const char* action;
  int32_t amount;
  std::vector<std::string> notes;
  std::string plan = "";
};

void RunCases(const std::string& cards, const std::string& board, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = Flop(cards, board);
    c.change(s);
    // The case's draws are written after its change, so a change cannot replace them.
    s.draws = c.draws;
    const ScenarioOutcome o = RunScenario(s, "DecideFlopFirstAction");
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.plan, c.plan);
    // The counts must match exactly, so a case lists every draw the decision takes, including a
    // trailing 0.0 after a roll in many bet cases.
    EXPECT_EQ(o.draws, c.draws.size());
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
}

// Gives the Rnd value that produces roll r, so cases can be written as rolls.
double R(int32_t roll) {
  return RndForRoll(roll);
}

// Puts `in` into seat 3's earlier bets and leaves `stack` behind, e.g. 8,000 in with 1,100 behind
// is about 88 % of 9,100 committed.
void Committed(Scenario& s, int32_t in, int32_t stack) {
  Me(s).earlierBets = in;
  Me(s).stack = stack;
}

TEST_F(FlopFirstActionTest, PotCommitmentAndTheForcedBet) {
  // 1,100 behind is 11 big blinds and goes all-in with the aces note; exactly 1,000 switches to
  // the short-stack note.
  RunCases("Ad Ac", "Kc 7d 2h",
           {
               {"more than 10 big blinds with aces",
                [](Scenario& s) { Committed(s, 8000, 1100); },
                {},
                "Bet",
                1100,
                {"Seat 3: Pot committed: I have at least 80% of my stack in the middle already and "
                 "am holding at least a hidden pair of Aces (65310)."}},
               {"exactly 10 big blinds takes the short threshold",
                [](Scenario& s) { Committed(s, 8000, 1000); },
                {},
                "Bet",
                1000,
                {"Seat 3: Pot committed: I have at least 80% of my stack in the middle already and "
                 "less than 10bb's left in remaining stack (65340)."}},
               {"a forced bet on a rainbow flop topped by a king",
                [](Scenario& s) {
                  // With seat 4 folded only the user is left, and the single 0.0 draw gives a bet
                  // of 500, half the pot of 1,000.
                  Me(s).plan = "BetOutOnFlop";
                  s.seats[2].folded = true;
                },
                {0.0},
                "Bet",
                500,
                {"Seat 3: Making a forced bet on flop. Special play 'Bet out on flop' (3222)."}},
           });
  RunCases("Ad Ac", "Kc 7c 2h",
           {
               {"a forced bet of the pot on a two-suited flop draws and discards",
                [](Scenario& s) {
                  // Here the draw of 0.7 is used and the bet is 1,000, the whole pot, against the
                  // one remaining opponent.
                  Me(s).plan = "BetOutIntoSuperAggroOnFlop";
                  s.seats[2].folded = true;
                },
                {0.7},
                "Bet",
                1000,
                {"Seat 3: Making a forced bet on flop. Special play 'Bet out on flop' (3222)."}},
           });
  // Four players in the hand: the plan stays and the seat plays on (aces bet multiway).
  RunCases("Ad Ac", "Kc 7d 2h",
           {{"four in the hand keep the plan",
             [](Scenario& s) {
               // Unfolding seat 5 while seat 4 stays in puts four players in the hand; the
               // BetOutOnFlop plan stays and the bet is 700.
               Me(s).plan = "BetOutOnFlop";
               s.seats[3].folded = false;
             },
             {0.0},
             "Bet",
             700,
             {},
             "BetOutOnFlop"}});
}

TEST_F(FlopFirstActionTest, DrawPlaysAndTheAggressiveLeads) {
  // Expected first note of every case with this draw, written before any section note.
  const char* drawNote =
      "Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top of "
      "all logic sections).";
  RunCases(
      "Jc Ts", "9d 8h 2s",
      {
          {"a check-raise set up against a stabbing user",
           [](Scenario& s) {
             // One stab in one chance is enough for the draw to set up the check-raise, and no Rnd
             // value is used.
             s.human.lngHumanStabs = 1;
             s.human.lngHumanStabChances = 1;
           },
           {},
           "Check",
           0,
           {drawNote,
            "Seat 3: I have a GOOD draw, and human will often take a stab at the pot, so "
            "we're setting up a checkraise with our draw (22391)."},
           "CheckraiseFlop"},
          {"a stab with the draw, the user out, gene 51",
           [](Scenario& s) {
             // With the user folded only seat 4 remains; gene 51 stabs 1,000 and gene 50 in the
             // next case checks, so the gene line lies between them.
             s.seats[0].folded = true;
             Me(s).gene = 51;
             s.pot = 1400;
             Me(s).stack = 1400;
           },
           {0.0},
           "Bet",
           1000,
           {drawNote,
            "Seat 3: I have a GOOD draw, so I'm making a STAB to try to win it here (60091)."}},
          {"gene 50 does not stab",
           [](Scenario& s) {
             s.seats[0].folded = true;
             Me(s).gene = 50;
             s.pot = 1400;
             Me(s).stack = 1400;
           },
           {},
           "Check",
           0,
           {drawNote}},
      });
  RunCases("6s 3d", "Kc 9d 2h",
           {
               {"Aggressive with the lead bets 80 % of the time",
                [](Scenario& s) {
                  // lastAggressor 3 gives seat 3 the betting lead; a roll of 80 falls inside the
                  // 80 %, then 0.0 sizes the bet at 900.
                  Me(s).personality = "Aggressive";
                  s.lastAggressor = 3;
                },
                {R(80), 0.0},
                "Bet",
                900,
                {"Seat 3: Aggro player, and I have the betting lead, so betting out on Flop 80% of "
                 "time with any holding (67996)."}},
               {"Aggressive after making the second raise",
                [](Scenario& s) {
                  Me(s).personality = "Aggressive";
                  s.lastAggressor = 3;
                  s.preflopRaises = 2;
                  // lastWord writes the live hand state, pointing the preflop raiser position at
                  // seat 3's own position so that seat 3 reads as the second raiser.
                  s.lastWord = [] {
                    udtHand.lngPreflopRaiserPosition = udtSeats[3].lngPositionCode;
                  };
                },
                {0.0},
                "Bet",
                800,
                {"Seat 3: Aggro player, and I made the second raise preflop, so betting out here "
                 "(00926)."}},
           });
}

// Deep enough to stab: 2,500 behind is 25 big blinds, more than the pot.
void Deep(Scenario& s) {
  Me(s).stack = 2500;
}

TEST_F(FlopFirstActionTest, StabbingAtTheFlop) {
  // Deep, the K-J flop bets 600 after one draw; at 1,800 behind, 18 big blinds, it checks without
  // drawing.
  RunCases(
      "9s 5c", "Kc Jd 4h",
      {
          {"two big cards in an unraised pot",
           Deep,
           {0.0},
           "Bet",
           600,
           {"Seat 3: Unraised pot, two big cards on flop, easy pickings for a stab (98781)."}},
          {"18 big blinds never stab", [](Scenario& s) { Me(s).stack = 1800; }, {}, "Check", 0, {}},
      });
  // lowBoard adds one preflop raise and gene 100 to the deep stack; on 8-5-2 it draws 0.0, a roll
  // of 50 and 0.0, then bets 800.
  auto lowBoard = [](Scenario& s) {
    Deep(s);
    s.preflopRaises = 1;
    Me(s).gene = 100;
  };
  RunCases("Qs 3d", "8c 5d 2h",
           {
               {"a low board marked by the gene",
                lowBoard,
                {0.0, R(50), 0.0},
                "Bet",
                800,
                {"Seat 3: STABBING at FLOP (83321)."}},
               {"a cash game with gene 35 never marks there",
                [lowBoard](Scenario& s) {
                  lowBoard(s);
                  Me(s).gene = 35;
                  // A cash game with gene 35 checks after 0.0 and a roll of 1, with no further
                  // draw.
                  s.event.gameType = "Cash Game";
                },
                {0.0, R(1)},
                "Check",
                0,
                {}},
               {"three others: r = 2 ends the section",
                [lowBoard](Scenario& s) {
                  lowBoard(s);
                  // Seat 5 back in gives three opponents; a single 0.0 is drawn and seat 3 checks.
                  s.seats[3].folded = false;
                },
                {0.0},
                "Check",
                0,
                {}},
           });
  // The same line on a flop with two clubs bets the same 800, but with the draw-killing note.
  RunCases("Qs 3d", "8c 5c 2h",
           {{"a two-suited flop kills draws",
             lowBoard,
             {0.0, R(50), 0.0},
             "Bet",
             800,
             {"Seat 3: STABBING at FLOP (86882) with a draw killing bet due to presence of draw "
              "dangers."}}});
}

// Four dealt in: seats 1, 3, 4 and 5, seat 5 folded.
void ShortHanded(Scenario& s) {
  // Dropping the last entry removes seat 6 from the deal.
  s.seats.pop_back();
}

TEST_F(FlopFirstActionTest, ShortHandedPlays) {
  // Jack top pair bets 700 even on a roll of 99, then a 0.0 for the size.
  RunCases("Js 9d", "Jc 7d 2h",
           {{"top pair below kings always bets", ShortHanded, {R(99), 0.0}, "Bet", 700, {}}});
  RunCases("Ks 9d", "Kc 7d 2h",
           {{"kings that fail the gene check to check-raise",
             [](Scenario& s) {
               ShortHanded(s);
               // Kings at gene 50 check with the check-raise plan after rolls of 60 and 40.
               Me(s).gene = 50;
             },
             {R(60), R(40)},
             "Check",
             0,
             {"Seat 3: Shorthanded play ... Checking Top pair/Overpair to set up a checkraise "
              "(22330)."},
             "CheckraiseFlop"}});
  RunCases("6s 3d", "Kc 9d 2h",
           {{"a pure bluff by the gene",
             [](Scenario& s) {
               ShortHanded(s);
               // Gene 40 with a roll of 40 bluffs 600 holding six high.
               Me(s).gene = 40;
             },
             {R(40), 0.0},
             "Bet",
             600,
             {"Seat 3: Shorthanded play ... Pure bluff with nothing, according to my aggro gene "
              "(which is 40) ... (32245)."}}});
  RunCases("6s 3d", "Kc Qd Jh",
           {{"a dangerous flop",
             [](Scenario& s) {
               ShortHanded(s);
               // Gene 0 still bets 700 on K-Q-J after a roll of 70, with the note giving the
               // flop's look as the reason.
               Me(s).gene = 0;
             },
             {R(70), 0.0},
             "Bet",
             700,
             {"Seat 3: Shorthanded play ... Betting out due to dangerous look of flop, regardless "
              "of what I have (44421). Grooming human to lay it down whenever flop looks "
              "dangerous."}}});
}

TEST_F(FlopFirstActionTest, HighCardOnePairAndThePotCommittedBluff) {
  // 6-3 on K-9-2 checks without using any Rnd value; with 900 in and 400 behind, 4 big blinds, it
  // bets the whole 400.
  RunCases("6s 3d", "Kc 9d 2h",
           {
               {"high card checks", [](Scenario&) {}, {}, "Check", 0, {}},
               // "Seat 3" and the text, with no colon and no closing full stop.
               {"a short committed stack bluffs",
                [](Scenario& s) { Committed(s, 900, 400); },
                {},
                "Bet",
                400,
                {"Seat 3 felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (3245)"}},
               {"away from the user it checks",
                [](Scenario& s) {
                  Committed(s, 900, 400);
                  // The same committed stack at table 2, away from the user, checks instead.
                  s.table = 2;
                },
                {},
                "Check",
                0,
                {}},
           });
  RunCases(
      "8s 8d", "7c 4d 2h",
      {
          {"eights over a tournament board bet", [](Scenario&) {}, {R(95), 0.0}, "Bet", 800, {}},
          {"eights are a small overpair in a cash game",
           [](Scenario& s) {
             // In a cash game with gene 0, a roll of 1 checks the eights that bet 800 on a roll of
             // 95 in a tournament.
             s.event.gameType = "Cash Game";
             Me(s).gene = 0;
           },
           {R(1)},
           "Check",
           0,
           {}},
      });
  RunCases("Qs Qd", "Tc Th 4d",
           {{"an overpair on tens checks multiway", [](Scenario&) {}, {}, "Check", 0, {}}});
  // Sixes as top pair on 6-3-2 with gene 100 bet 900 on a roll of 1.
  RunCases("6s 9d", "6c 3d 2h",
           {{"a small top pair bets big",
             [](Scenario& s) { Me(s).gene = 100; },
             {R(1), 0.0},
             "Bet",
             900,
             {}}});
  // An eight under a king: Aggressive bets 700 on a single 0.0, while the default seat bets 600 on
  // a roll of 40 and checks on 51.
  RunCases("8s 5d", "Kc 8d 2h",
           {
               {"Aggressive with a lower pair",
                [](Scenario& s) { Me(s).personality = "Aggressive"; },
                {0.0},
                "Bet",
                700,
                {}},
               {"a lower pair against the user", [](Scenario&) {}, {R(40), 0.0}, "Bet", 600, {}},
               {"a lower pair the user may trap", [](Scenario&) {}, {R(51)}, "Check", 0, {}},
           });
}

TEST_F(FlopFirstActionTest, StrongerHands) {
  // 5-4 on A-2-3 makes a five-high straight, the note reading the board's top straight as 4; gene
  // 100 bets 600 after a roll of 1.
  RunCases("5s 4d", "Ac 2d 3h",
           {{"a straight on ace-two-three reads a board top of 4",
             [](Scenario& s) { Me(s).gene = 100; },
             {R(1), 0.0},
             "Bet",
             600,
             {"Seat 3: I have a MADE Straight at a rank of 5 on a board where the maximum "
              "straight size is a rank of  4 (93001)."}}});
  // At gene 0 the nut flush checks on a roll of 1, keeping only its flush note.
  RunCases("Ah 5h", "Kh 7h 2h",
           {{"a nut flush that fails the gene checks",
             [](Scenario& s) { Me(s).gene = 0; },
             {R(1)},
             "Check",
             0,
             {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
              "(89111)."}}});
  RunCases("7s 2d", "7c 7h 2c",
           {{"a full house after two raises",
             [](Scenario& s) {
               // Two preflop raises with seat 4 as last aggressor; the full house at gene 0 checks
               // on a roll of 71.
               s.preflopRaises = 2;
               s.lastAggressor = 4;
               Me(s).gene = 0;
             },
             {R(71)},
             "Check",
             0,
             {}}});
  // Two pot-percentage bets, each rounded up to whole big blinds, added in 64 bits.
  RunCases("7s 7d", "7c 7h 2d",
           {{"quads from a pocket pair overbet",
             [](Scenario& s) {
               // The pot of 1,050 lies between whole big blinds, so the rounding up of each bet
               // decides the expected 1,400.
               Me(s).personality = "Aggressive";
               Me(s).stack = 5000;
               s.pot = 1050;
             },
             {0.0},
             "Bet",
             300 + 1100,
             {}}});
  RunCases("7s 7d", "7c 4h 2d",
           {{"a cash-game set after two raises bets the pot",
             [](Scenario& s) {
               // The cash-game set after two raises takes one draw of 0.4 and bets 1,000, the pot.
               s.event.gameType = "Cash Game";
               s.preflopRaises = 2;
               s.lastAggressor = 4;
             },
             {0.4},
             "Bet",
             1000,
             {}}});
}

void Aggressive(Scenario& s) {
  Me(s).personality = "Aggressive";
}

// Two preflop raises with seat 4 as last aggressor, shared by the Aggressive full house and
// straight flush cases.
void TwoRaisesAnotherLeads(Scenario& s) {
  s.preflopRaises = 2;
  s.lastAggressor = 4;
}

void FourHanded(Scenario& s) {
  s.seats[3].folded = false;  // seat 5 back in: three other players
}

TEST_F(FlopFirstActionTest, AcesAndKingsSetUpCheckRaises) {
  // Aces with two others split between rolls 50 and 51: 51 sets the check-raise plan, 50 bets 600
  // after a sizing draw.
  RunCases(
      "As Ad", "Kc 7d 2h",
      {
          {"aces, two others, the gene below the roll: check-raise",
           [](Scenario&) {},
           {R(51)},
           "Check",
           0,
           {},
           "CheckraiseFlop"},
          {"aces, two others, roll 50", [](Scenario&) {}, {R(50), 0.0}, "Bet", 600, {}},
          // With three other players the multiway bet comes first, so the aces' own
          // three-player line is never reached.
          {"aces, three others: the multiway bet of 65-100", FourHanded, {0.0}, "Bet", 700, {}},
      });
  // Top kings with a queen kicker: a roll of 81 takes a second roll where 50 check-raises and 51
  // checks without the plan, while 80 bets 600.
  RunCases("Ks Qd", "Kc 7d 2h",
           {
               {"top kings, roll 81, the gene roll succeeds",
                [](Scenario&) {},
                {R(81), R(50)},
                "Check",
                0,
                {},
                "CheckraiseFlop"},
               {"top kings, roll 81, the gene roll fails",
                [](Scenario&) {},
                {R(81), R(51)},
                "Check",
                0,
                {}},
               {"top kings, roll 80: a king on top bets 60-105",
                [](Scenario&) {},
                {R(80), 0.0},
                "Bet",
                600,
                {}},
           });
  // With an ace kicker a roll of 81 sets the check-raise plan on that one draw, with no second
  // roll.
  RunCases("Ks Ad", "Kc 7d 2h",
           {{"top kings with an ace kicker, roll 81",
             [](Scenario&) {},
             {R(81)},
             "Check",
             0,
             {},
             "CheckraiseFlop"}});
}

// The first hole card is the higher one, whatever order the cards were dealt in.
TEST_F(FlopFirstActionTest, TwoPairReadsTheHigherHoleCardFirst) {
  // Both dealt orders must give the same bet of 600 after a roll of 70.
  for (const char* cards : {"Ks 7d", "7d Ks"}) {
    RunCases(cards, "Kc 7h 2d",
             {{"the higher card pairs the top: 30 x n to 30 x n + 20",
               [](Scenario&) {},
               {R(70), 0.0},
               "Bet",
               600,
               {}}});
  }
  // 9-7 on K-9-7 pairs both hole cards below the king; one 0.0 draw bets 400.
  RunCases("9s 7d", "Kc 9h 7h",
           {{"the higher card below the top, two-suited board: 20 x n to 20 x n + 20",
             [](Scenario&) {},
             {0.0},
             "Bet",
             400,
             {}}});
}

TEST_F(FlopFirstActionTest, TheBiggestHandsOfAnAggressiveSeat) {
  // Expected note of every nut-flush case below.
  const std::vector<std::string> nut = {
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
      "(89111)."};
  // Aggressive nut flush: a roll of 35 bets 1,000 and 36 bets 500, so the larger bet ends at 35; a
  // roll of 71 sets the check-raise.
  RunCases("Ah 5h", "Kh 7h 2h",
           {
               {"nut flush, roll 35", Aggressive, {R(35), 0.0}, "Bet", 1000, nut},
               {"nut flush, roll 36", Aggressive, {R(36), 0.0}, "Bet", 500, nut},
               {"nut flush, roll 71: check-raise",
                Aggressive,
                {R(71)},
                "Check",
                0,
                nut,
                "CheckraiseFlop"},
               {"nut flush, a pot of 24 big blinds, covering the user: all-in",
                [](Scenario& s) {
                  // 3,000 behind into a pot of 2,400, more than the user's 2,000, goes all-in for
                  // 3,000 on a roll of 50.
                  Aggressive(s);
                  Me(s).stack = 3000;
                  s.pot = 2400;
                },
                {R(50)},
                "Bet",
                3000,
                nut},
           });
  RunCases("7s 2d", "7c 7h 2c",
           {{"a full house after two raises",
             [](Scenario& s) {
               Aggressive(s);
               TwoRaisesAnotherLeads(s);
             },
             {0.0},
             "Bet",
             500,
             {}}});
  // 9h 8h on 7h 6h 5h is a straight flush; after two raises it bets 400 on one 0.0 at table 1, but
  // at table 2 it takes a roll of 91 and checks.
  RunCases("9h 8h", "7h 6h 5h",
           {
               {"a straight flush after two raises",
                [](Scenario& s) {
                  Aggressive(s);
                  TwoRaisesAnotherLeads(s);
                },
                {0.0},
                "Bet",
                400,
                {}},
               {"away from table 1 it rolls",
                [](Scenario& s) {
                  Aggressive(s);
                  TwoRaisesAnotherLeads(s);
                  s.table = 2;
                },
                {R(91)},
                "Check",
                0,
                {}},
           });
}

// "Human Player (you)" on a computer seat is neither "Aggressive" nor "Dead Money": its lower
// pair plays as a "Tough" one does.
TEST_F(FlopFirstActionTest, TheUsersPersonalityPlaysAsTough) {
  // Gene 1 and a roll of 40 bet 600, the same result as the default seat's lower pair on this
  // board.
  RunCases("8s 5d", "Kc 8d 2h",
           {{"a lower pair",
             [](Scenario& s) {
               Me(s).personality = "Human Player (you)";
               Me(s).gene = 1;
             },
             {R(40), 0.0},
             "Bet",
             600,
             {}}});
}

}  // namespace
}  // namespace velmora
