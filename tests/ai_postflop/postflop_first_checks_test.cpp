/*
 * Tests the decision run under the name "RunPostflopSpecialChecks" for seat 3, using a four-seat
 * flop scenario. Each test passes a table of Case rows to RunCases. For every row, RunCases
 * rebuilds Base(), applies the row's change and scripts its rolls, then compares the action,
 * amount, notes and number of rolls used. Helpers such as OwnValue and Also wrap the scenario's
 * lastWord hook, so several can be stacked and each one runs after the hooks set before it. The
 * fixture resets the runtime before each test, and resets both the runtime and the global game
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

class PostflopSpecialChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  // Both the runtime and the game state are reset here because the hooks write straight into
  // globals such as udtSeats and udtHand, which would otherwise carry into the next test.
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Notes are compared as whole strings in RunCases, so these texts must match the emitted notes
// exactly, including the codes in parentheses.
constexpr const char* kShortDraw =
    "Seat 3: Shortstacked, getting all-in with to GOOD draw since I already have at least half "
    "my small stack in the pot (12230).";
constexpr const char* kShortHand = "Seat 3: Shortstacked, getting all-in with a good hand (11270).";
constexpr const char* kCommitted =
    "Seat 3: Special: Pot committed to top pair or any draw after getting 80% of my chips in the "
    "middle (PC:1214).";
constexpr const char* kPotOdds =
    "Seat 3: Special: Pot odds demand pushing all-in the rest of my stack after I got pot "
    "committed to my draw (PC:1213).";

// Seat 3 acts on a flop of a tournament at table 1; the user sits at seat 1.
Scenario Base() {
  Scenario s;
  // The helpers index this vector by position, not by seat number: s.seats[0] is the user at seat
  // 1, s.seats[1] is the acting seat 3, s.seats[2] is seat 4 and s.seats[3] is seat 5.
  s.seats = {{.seat = 1, .stack = 3000, .cards = "2c 3d", .earlierBets = 100},
             {.seat = 3, .stack = 3000, .cards = "9s 8s", .earlierBets = 100},
             {.seat = 4, .stack = 3000, .cards = "4c 5d", .earlierBets = 100},
             {.seat = 5, .stack = 3000, .cards = "6c 6d", .earlierBets = 100}};
  s.button = 1;
  s.acting = 3;
  s.board = "Kc 7d 2h";
  return s;
}


// One table row. The rolls are turned into scripted random values in order, and draws is the
// number of them the decision must use. It defaults to 0, so a row that lists no rolls also
// expects none to be used.
struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  std::vector<int32_t> rolls;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes;
  size_t draws = 0;
};

void RunCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // SCOPED_TRACE tags any failure with the row's name, because every row runs inside the same
    // test.
    SCOPED_TRACE(c.name);
    // Each row starts again from Base(), so one row's change never leaks into the next.
    Scenario s = Base();
    c.change(s);
    for (const int32_t roll : c.rolls) s.draws.push_back(RndForRoll(roll));
    const ScenarioOutcome o = RunScenario(s, "RunPostflopSpecialChecks");
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.draws, c.draws);
    // Beyond the row's own expectations, every row must end with no error tails and with madeLegal
    // false.
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
}

void OwnValue(Scenario& s, double value) {
  // The earlier hook is captured by value before being replaced. Calling OwnValue after Also
  // therefore keeps both, and when OwnValue is called twice the later value wins because it is
  // written last.
  auto before = s.lastWord;
  s.lastWord = [before, value] {
    if (before) before();
    udtSeats[3].dblOwnHandValue = value;
  };
}

void Also(Scenario& s, std::function<void()> more) {
  auto before = s.lastWord;
  s.lastWord = [before, more] {
    if (before) before();
    more();
  };
}

// Seat 5 keeps its 100 in earlier bets with no chips behind, which makes it all-in for the tests
// that check behind it.
void AllInSeat5(Scenario& s) {
  s.seats[3].stack = 0;
}

// One roll decides whether the tournament seat checks behind the all-in: 98 checks and 99 falls
// through. A set (307.0), Dead Money with two pair (213.07) and a cash game all skip the roll, so
// those rows expect 0 draws.
TEST_F(PostflopSpecialChecksTest, TournamentSeatsCheckBehindAnAllIn) {
  RunCases({
      {"roll 98 checks", AllInSeat5, {98}, "Check", 0, {}, 1},
      {"roll 99 passes on", AllInSeat5, {99}, "", 0, {}, 1},
      {"a set does not check",
       [](Scenario& s) {
         AllInSeat5(s);
         OwnValue(s, 307.0);
       },
       {},
       "",
       0,
       {},
       0},
      {"Dead Money with two pair does not check",
       [](Scenario& s) {
         AllInSeat5(s);
         s.seats[1].personality = "Dead Money";
         OwnValue(s, 213.07);
       },
       {},
       "",
       0,
       {},
       0},
      {"a cash game does not check",
       [](Scenario& s) {
         AllInSeat5(s);
         s.event.gameType = "Cash Game";
       },
       {},
       "",
       0,
       {},
       0},
  });
}

// Jc Ts on 9d 8h 2s is the open-ended draw whose top card rank the note reports as 11.
void GoodStraightDraw(Scenario& s) {
  s.seats[1].cards = "Jc Ts";
  s.board = "9d 8h 2s";
}

// The case names read 899 chips as 8 big blinds and 900 as 9, so the short-stack push starts below
// 900. A push is a Bet of the whole remaining stack.
TEST_F(PostflopSpecialChecksTest, TournamentShortStacksPush) {
  const char* drawNote =
      "Seat 3: I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top of "
      "all logic sections).";
  RunCases({
      {"8 big blinds with a GOOD draw on the flop",
       [](Scenario& s) {
         GoodStraightDraw(s);
         s.seats[1].stack = 899;
       },
       {},
       "Bet",
       899,
       {drawNote, kShortDraw}},
      {"9 big blinds is not short",
       [](Scenario& s) {
         GoodStraightDraw(s);
         s.seats[1].stack = 900;
       },
       {},
       "",
       0,
       {drawNote}},
      {"on the turn the draw alone does not push",
       [](Scenario& s) {
         GoodStraightDraw(s);
         // The same draw on the turn with 800 chips still writes the draw note but no longer
         // pushes.
         s.board = "9d 8h 2s 3s";
         s.seats[1].stack = 800;
       },
       {},
       "",
       0,
       {drawNote}},
      {"a pair as high as the top board card pushes",
       [](Scenario& s) {
         // Kd pairs the board's top card Kc, so this row pushes with the good-hand note. Row 182's
         // 7s pairs only the middle card and does not push.
         s.seats[1].cards = "Kd 4s";
         s.seats[1].stack = 800;
       },
       {},
       "Bet",
       800,
       {kShortHand}},
      {"a lower pair does not",
       [](Scenario& s) {
         s.seats[1].cards = "7s 4s";
         s.seats[1].stack = 800;
       },
       {},
       "",
       0,
       {}},
      {"Dead Money pushes a pair silently",
       [](Scenario& s) {
         s.seats[1].cards = "7s 4s";
         s.seats[1].stack = 800;
         s.seats[1].personality = "Dead Money";
       },
       {},
       "Bet",
       800,
       {}},
      {"Dead Money with a pair keeps off a board gutshot of ten",
       [](Scenario& s) {
         s.seats[1].cards = "7s 4s";
         s.seats[1].stack = 800;
         s.seats[1].personality = "Dead Money";
         // The gutshot rank is set through Also so that it lands after the scenario's own setup.
         // With a board gutshot rank of 10, Dead Money no longer pushes its pair.
         Also(s, [] { udtHand.lngBoardGutshotRank = 10; });
       },
       {},
       "",
       0,
       {}},
      // The user's seat played by the computer is no "Dead Money": it pushes as the others do.
      {"Human Player (you) pushes with the good hand",
       [](Scenario& s) {
         s.seats[1].cards = "Kd 4s";
         s.seats[1].stack = 800;
         s.seats[1].personality = "Human Player (you)";
       },
       {},
       "Bet",
       800,
       {kShortHand}},
  });
}

// 80 % of the starting stack in the pot: 800 of 1,000.
void Committed(Scenario& s, int32_t in) {
  // Earlier bets plus stack always total 1000, so in = 800 leaves 200 behind (80%) and in = 790
  // leaves 210 (79%).
  s.seats[1].earlierBets = in;
  s.seats[1].stack = 1000 - in;
}

// The push amount is the stack that remains, 200 or 210. At 80% the push happens even in a cash
// game, but the last rows of this test show it happening only at table 1.
TEST_F(PostflopSpecialChecksTest, PotCommittedSeatsPushAtTableOne) {
  RunCases({
      {"80 % with top pair, also in a cash game",
       [](Scenario& s) {
         Committed(s, 800);
         s.seats[1].cards = "Kd 4s";
         s.event.gameType = "Cash Game";
       },
       {},
       "Bet",
       200,
       {kCommitted}},
      {"80 % with a gutshot and two overcards",
       [](Scenario& s) {
         Committed(s, 800);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Ac Qs";
         s.board = "Kc 7d 2h";
         Also(s, [] {
           udtSeats[3].booGutshotDraw = true;
           udtSeats[3].lngOvercards = 2;
         });
       },
       {},
       "Bet",
       200,
       {kCommitted}},
      {"at table 2 nothing", [](Scenario& s) {
         Committed(s, 800);
         s.seats[1].cards = "Kd 4s";
         s.event.gameType = "Cash Game";
         // The same top-pair row as the first one, but at table 2, produces no action and no note.
         s.table = 2;
       },
       {},
       "",
       0,
       {}},
      {"79 % takes the pot-odds push with two pair and a big pot",
       [](Scenario& s) {
         // At 79%, two pair on the flop needs a pot of at least 2.4 times the 210 left: 504 pushes
         // and 503 does not. An Aggressive seat facing the user's lead pushes even at 503.
         Committed(s, 790);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Kd 7s";
         s.pot = 504;  // 2.4 x 210
       },
       {},
       "Bet",
       210,
       {kPotOdds}},
      {"the pot one chip short of 2.4 stacks",
       [](Scenario& s) {
         Committed(s, 790);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Kd 7s";
         s.pot = 503;
       },
       {},
       "",
       0,
       {}},
      {"an Aggressive seat pushes a small pot when the user leads",
       [](Scenario& s) {
         Committed(s, 790);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Kd 7s";
         s.seats[1].personality = "Aggressive";
         s.lastAggressor = 1;
         s.pot = 503;
       },
       {},
       "Bet",
       210,
       {kPotOdds}},
      {"the turn needs 4 stacks",
       [](Scenario& s) {
         // On the turn the threshold rises to 4 stacks, and 840 is exactly 4 × 210. The river row
         // never pushes, even with a pot of 5000.
         Committed(s, 790);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Kd 7s";
         s.board = "Kc 7d 2h 3s";
         s.pot = 840;
       },
       {},
       "Bet",
       210,
       {kPotOdds}},
      {"no pot-odds push on the river",
       [](Scenario& s) {
         Committed(s, 790);
         s.event.gameType = "Cash Game";
         s.seats[1].cards = "Kd 7s";
         s.board = "Kc 7d 2h 3s 4s";
         s.pot = 5000;
       },
       {},
       "",
       0,
       {}},
  });
}

// The user is all-in for `toCall` more than seat 3 has in this round.
void HumanAllIn(Scenario& s, int32_t toCall) {
  // The user's round bet is the whole amount to call. Zero chips behind, the last-aggressor mark
  // and booHumanAllIn (set through Also) together present the user as all-in.
  s.seats[0].roundBet = toCall;
  s.seats[0].stack = 0;
  s.lastAggressor = 1;
  s.playersEntered = 1;
  Also(s, [] { udtHand.booHumanAllIn = true; });
}

constexpr const char* kAnyPair =
    "Seat 3: Calling human all-in (4bb or less, from Special Checks SUB) with any pair (65961).";
constexpr const char* kAnyDraw =
    "Seat 3: Calling human all-in (4bb or less, from Special Checks SUB) with any decent draw "
    "(75111).";
constexpr const char* kTensOrBetter =
    "Seat 3: Calling human all-in (7bb or less, from Special Checks SUB) with any pair 10's or "
    "better (69461).";
constexpr const char* kGiantStack =
    "Seat 3: Calling human all-in (10bb or less, from Special Checks SUB) with my giant stack "
    "(relatively speaking), if I have any GOOD Draw, a pair of 8's or better, 1 overcard (or "
    "two) with at least 1 card to come, or have 6 or more outs with 2 cards to come (64281).";

// The bands are in chips with a big blind of 100. Up to 400, any pair calls; 401 already needs
// tens. Up to 700, kings or two overcards on the flop call. Eights call 1200 only with a stack of
// 12100, not 10000. The call amount always equals the user's bet.
TEST_F(PostflopSpecialChecksTest, SeatsCallTheUsersShortAllInByItsBand) {
  RunCases({
      {"4 big blinds with any pair",
       [](Scenario& s) {
         HumanAllIn(s, 400);
         s.seats[1].cards = "7s 4s";
       },
       {},
       "Call",
       400,
       {kAnyPair}},
      {"one chip more needs tens",
       [](Scenario& s) {
         HumanAllIn(s, 401);
         s.seats[1].cards = "7s 4s";
       },
       {},
       "",
       0,
       {}},
      {"7 big blinds with a pair of kings",
       [](Scenario& s) {
         HumanAllIn(s, 700);
         s.seats[1].cards = "Kd 4s";
       },
       {},
       "Call",
       700,
       {kTensOrBetter}},
      {"7 big blinds with two overcards on the flop",
       [](Scenario& s) {
         HumanAllIn(s, 700);
         s.seats[1].cards = "As Qh";
         s.board = "Jc 7d 2h";
       },
       {},
       "Call",
       700,
       {kAnyDraw}},
      {"two overcards on the river are no draw",
       [](Scenario& s) {
         HumanAllIn(s, 700);
         s.seats[1].cards = "As Qh";
         s.board = "Jc 7d 2h 3s 5s";
       },
       {},
       "",
       0,
       {}},
      {"not in a cash game",
       [](Scenario& s) {
         HumanAllIn(s, 400);
         s.seats[1].cards = "7s 4s";
         s.event.gameType = "Cash Game";
       },
       {},
       "",
       0,
       {}},
      {"12 big blinds against 100 is too dear",
       [](Scenario& s) {
         HumanAllIn(s, 1200);
         s.seats[1].cards = "8s 8d";
         s.seats[1].stack = 10000;
       },
       {},
       "",
       0,
       {}},
      {"12 big blinds against 121 calls eights",
       [](Scenario& s) {
         HumanAllIn(s, 1200);
         s.seats[1].cards = "8s 8d";
         s.seats[1].stack = 12100;
       },
       {},
       "Call",
       1200,
       {kGiantStack}},
  });
}

// A call of 90 % of the stack goes all-in: a raise while a third player can act, a call when
// everyone else is all-in.
TEST_F(PostflopSpecialChecksTest, ACallOfMostOfTheStackGoesAllIn) {
  // With 900 to call out of 1000, the call takes 90% of the stack.
  const char* jacks =
      "Seat 3: Calling human all-in (10bb or less, from Special Checks SUB) with any pair of J's "
      "or better (65554).";
  RunCases({
      {"a third player is live",
       [](Scenario& s) {
         HumanAllIn(s, 900);
         s.seats[1].cards = "Ad Ac";
         s.seats[1].stack = 1000;
       },
       {},
       "Raise",
       1000,
       {jacks}},
      {"everyone else is all-in",
       [](Scenario& s) {
         HumanAllIn(s, 900);
         s.seats[1].cards = "Ad Ac";
         s.seats[1].stack = 1000;
         // Folding seat 4 and putting seat 5 all-in leaves no third player who can act, so the
         // same call stays a Call of 900 instead of a Raise of 1000.
         s.seats[2].folded = true;
         s.seats[3].stack = 0;
         s.seats[3].roundBet = 500;
       },
       {},
       "Call",
       900,
       {jacks}},
  });
}

}  // namespace
}  // namespace velmora
