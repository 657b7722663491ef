/*
 * Drives DecideTurnFirstAction through table-driven cases built on the scenario fixture. Turn
 * builds one fixed turn spot, each Case's change edits it, and RunCases scripts the exact Rnd
 * draws, runs the decision and checks the action, the amount, the notes, the plan left on the seat
 * and that every scripted draw was taken. Changes to the scenario's own fields take effect at
 * once. Changes to the global records (udtHand, udtSeats, udtPreferences) go through Then, which
 * chains closures on lastWord in the order they were added. All composes several changes, so a
 * case reads as a list of conditions.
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

// Resets the runtime before each test, and resets it again with the game state afterwards. This
// keeps the records a case writes through lastWord from carrying into the next test.
class TurnFirstActionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// Five dealt in at table 1 (so the short-handed plays stay out), seats 5 and 6 folded; seat 3,
// the small blind, acts first on the turn into a pot of 1,000 with 1,500 behind. The user at
// seat 1 holds the button and acts last; the user's skill is "Newbie", so the plays against
// the user stay out until a case declares a skilled user.
Scenario Turn(const std::string& cards, const std::string& board) {
  Scenario s;
  // The order of this vector is relied on by index. Me reads index 1 (seat 3), TwoHanded folds
  // index 2 (seat 4), and ShortHanded pops the last entry (seat 6, already folded). Inserting or
  // reordering seats would silently retarget all three.
  s.seats = {{.seat = 1, .stack = 2000, .earlierBets = 300},
             {.seat = 3, .stack = 1500, .cards = cards, .earlierBets = 300},
             {.seat = 4, .stack = 2000, .earlierBets = 300},
             {.seat = 5, .stack = 2000, .earlierBets = 100, .folded = true},
             {.seat = 6, .stack = 2000, .earlierBets = 100, .folded = true}};
  // Seat 1 holds the button by default. UserChecked moves it to seat 3 and UserCheckedOneBehind
  // moves it to seat 4, which changes who has already acted.
  s.button = 1;
  s.acting = 3;
  s.board = board;
  // The cases count chips in big blinds of 100. For example, a pot of 1,700 is "17 big blinds" and
  // flop chips of 2,400 are "24 big blinds".
  s.pot = 1000;
  return s;
}

// This is the acting seat 3, found by its place in the vector that Turn builds rather than by its
// seat number.
ScenarioSeat& Me(Scenario& s) {
  return s.seats[1];
}

// Adds a change to the records after the set-up.
void Then(Scenario& s, std::function<void()> change) {
  // Copies the current chain before replacing it, so each call appends to the chain and never
  // replaces it. With SkilledUser then Outs(s, 0), the skill level is written first and the outs
  // second. Capturing the copy also keeps the new closure from calling itself.
  std::function<void()> before = s.lastWord;
  // The change is captured by copy, so a lambda passed in stays valid after the case's temporary
  // goes away.
  s.lastWord = [before, change] {
    if (before) before();
    change();
  };
}

void FlopChecked(Scenario& s) {
  // Marks the flop as checked around in the hand record. Many cases add this to select the
  // branches that apply after a checked flop rather than a bet flop.
  Then(s, [] { udtHand.booFlopCheckedAround = true; });
}

void FlopChips(Scenario& s, int32_t chips) {
  // Writes into slot 2 of seat 3's lngRoundBets. The cases use this for heavy flop action measured
  // in big blinds: aces slow down at 2,400 and bet on at 2,300.
  Then(s, [chips] { udtSeats[3].lngRoundBets[2] = chips; });
}

void SkilledUser(Scenario& s) {
  // Without this the user stays at the fixture's "Newbie" level, and the plays aimed at the user
  // do not apply. Compare the over-action note 1945 here with 1946 when the user is not skilled.
  Then(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
}

void Outs(Scenario& s, int32_t outs) {
  // Outs are set on seat 3's record. Several cases set 0 to stay under the rule that holds back
  // only with fewer than 5 outs.
  Then(s, [outs] { udtSeats[3].lngOuts = outs; });
}

// The button on seat 3: the user acts before it, so a user still in has checked to it.
void UserChecked(Scenario& s) {
  s.button = 3;
}

// Seat 4 folded: the user and this seat are left.
void TwoHanded(Scenario& s) {
  // Index 2 is seat 4. With seats 5 and 6 already folded, only the user at seat 1 and seat 3
  // remain.
  s.seats[2].folded = true;
}

// Four dealt in: the short-handed plays apply.
void ShortHanded(Scenario& s) {
  // Removes seat 6, which was folded anyway, so only the count of players dealt in drops from five
  // to four.
  s.seats.pop_back();
}

// One row of a test table. Unlike the river table there is no default for notes, so each row
// states its notes, and {} means no note may be written.
struct Case {
  const char* name;
  std::function<void(Scenario&)> change;
  // These are raw values handed to Rnd(), not rolls. R converts a roll, while a plain 0.0 or 0.999
  // picks a position in a bet-size range. With the Aggressive 13-out lead, 0.0 bets once the pot
  // and 0.999 bets twice it.
  std::vector<double> draws;  // Rnd() values; R(r) for a roll r
  const char* action;
  int32_t amount;
  std::vector<std::string> notes;
  // An empty default means that a row naming no plan expects the seat's plan to end empty. This is
  // how rows check that a plan was cleared.
  std::string plan = "";
};

// Each row gets a fresh Turn scenario, so no change leaks from one row to the next.
void RunCases(const std::string& cards, const std::string& board, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s = Turn(cards, board);
    // Called without a null check, so every row must pass a callable. NoChange exists for rows
    // that keep the default spot.
    c.change(s);
    // Replaces any draws the scenario had with exactly this row's list.
    s.draws = c.draws;
    const ScenarioOutcome o = RunScenario(s, "DecideTurnFirstAction");
    EXPECT_EQ(o.action, c.action);
    EXPECT_EQ(o.amount, c.amount);
    EXPECT_EQ(o.notes, c.notes);
    EXPECT_EQ(o.plan, c.plan);
    // Every listed draw must be consumed and no more. For example, "a roll above the gene holds
    // back" lists only R(51): a branch that drew a size after it would fail here.
    EXPECT_EQ(o.draws, c.draws.size());
    EXPECT_EQ(o.errorTails, 0);
    EXPECT_FALSE(o.madeLegal);
  }
}

double R(int32_t roll) {
  // Gives the Rnd value that produces a given roll. The value depends on the roll's range: 0.5
  // reads as 101 on a roll of 200, where it would be a different roll on a roll of 100.
  return RndForRoll(roll);
}

auto Plan(const char* plan) {
  // Sets the seat's special-play plan before the decision runs. The row's plan field then says
  // what the plan must be afterwards.
  return [plan](Scenario& s) { Me(s).plan = plan; };
}

auto All(std::vector<std::function<void(Scenario&)>> changes) {
  // Applies the changes in list order, so a later change overrides an earlier one on the same
  // field. Changes that use Then keep that same order on lastWord.
  return [changes](Scenario& s) {
    for (const auto& change : changes) change(s);
  };
}

// A callable that does nothing, for rows whose spot needs no change.
void NoChange(Scenario&) {}

// The over-action slow-down note, shared by every row where flop chips pass a hand's slow-down
// line.
const char* const kSlowDown = "Seat 3: Over-Action on this hand. Slowing down (OA:1943).";

// Special plans meet made hands: check-and-call plans are cancelled below top pair and kept at it,
// and the 2-3-4-5 board slows down in a raised pot.
TEST_F(TurnFirstActionTest, CheckAndCallPlansAndTheWheelBoard) {
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {
               {"a check-and-call plan below top pair is cancelled and play goes on",
                Plan("CheckAndCallAll"),
                {},
                "Check",
                0,
                {"Seat 3: I was using Special play 'Check and call (all kinds)', but have fallen "
                 "below Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we "
                 "don't keep calling big bets with weak hands (44501). Is that okay under "
                 "circumstances?"}},
           });
  // K-9 on K-7-2-4 is exactly top pair. It stays above the cancel line, so the plan survives and
  // the seat checks without drawing.
  RunCases("Ks 9d", "Kc 7d 2h 4s",
           {{"exactly top pair keeps the plan and checks",
             Plan("CheckAndCallAll"),
             {},
             "Check",
             0,
             {"Seat 3: Special play 'Check and call (any kind)', could be to human or another AI "
              "player (4551)."},
             "CheckAndCallAll"}});
  // The set consumes two draws: R(50) passes the gene and 0.0 sizes the bet at 500. The plan
  // survives because it was neither cleared nor checked.
  RunCases("7s 7c", "Kc 7d 2h 4s",
           {{"a set neither checks nor clears the plan: its grid bets on the gene",
             Plan("CheckAndCallScary"),
             {R(50), 0.0},
             "Bet",
             500,
             {},
             "CheckAndCallScary"}});
  // Rows on the wheel board, where only a raised pot triggers the ace worry. The unraised
  // two-handed row also shows that a BetOutOnTurn plan ends empty without a draw.
  RunCases("Kd Qc", "2c 3d 4h 5s",
           {
               {"a raised pot on 2-3-4-5 slows down",
                [](Scenario& s) { s.preflopRaises = 1; },
                {},
                "Check",
                0,
                {"Seat 3: The board is 2-3-4-5, and I'm worried about opponent holding an ace. "
                 "Slowing down (63287)."}},
               {"unraised and two-handed the plan is cleared and nothing slows down",
                All({TwoHanded, Plan("BetOutOnTurn")}),
                {},
                "Check",
                0,
                {}},
           });
}

// Bluffing-the-call plans and forced bets. Each is a plan on the seat, with the outcome depending
// on the user's lead, check or all-in.
TEST_F(TurnFirstActionTest, BluffingTheCallAndTheForcedBet) {
  auto userLeads = [](const char* plan) {
    // Sets the plan and gives the flop lead to the user (seat 1), which the bluffing-the-call rows
    // require.
    return [plan](Scenario& s) {
      Me(s).plan = plan;
      s.lastAggressor = 1;
    };
  };
  // Adds a stab record on top of the user's lead, which the rare-bluff branch reads.
  auto stabbingUser = [userLeads](Scenario& s) {
    userLeads("BluffingTheCallTurn")(s);
    s.human.lngHumanStabs = 3;
    s.human.lngHumanStabChances = 9;  // exactly 0.3
  };
  const char* rareBluff =
      "Seat 3: Special play 'Bluffing the Call'. This is a rare bluff into human since we're "
      "first to act (and have a small piece of the board as backup), after we bluffed the call "
      "on the flop (42214).";
  // The first draw is a roll of 200 at 0.0 and the second sizes the bet at 700. The note is
  // written and the plan is kept.
  RunCases("Ks 9d", "Kc 7d 2h 4s",
           {
               {"a roll of 200 at most the gene bets",
                stabbingUser,
                {0.0, 0.0},
                "Bet",
                700,
                {rareBluff},
                "BluffingTheCallTurn"},
               // 0.5 is 101 of 200: above a gene of 100, where a roll of 100 would not be.
               {"the roll is of 200, not of 100",
                [stabbingUser](Scenario& s) {
                  stabbingUser(s);
                  // A gene of 100 lets the 0.5 draw show that the roll is out of 200: it reads 101
                  // and fails, so the seat checks with no note and no size draw.
                  Me(s).gene = 100;
                },
                {0.5},
                "Check",
                0,
                {}},
           });
  // The king on the turn pairs the board's top card. That is enough for the "if big turn" variant
  // to bet on one draw.
  RunCases("9s 8s", "Kc 7d 2h Ks",
           {
               {"the turn pairs the top card",
                userLeads("BluffingTheCallIfBigTurn"),
                {0.0},
                "Bet",
                600,
                {"Seat 3: Special play 'Bluffing the Call'. This is our bluff after either the "
                 "human checked, OR a big card came on Turn (64884)."},
                "BluffingTheCallIfBigTurn"},
           });
  // The same board and hand under each plan kind. River plans are cleared, a user all-in leaves
  // the plan untouched, and the forced bet fires only when its condition holds.
  RunCases(
      "9s 8s", "Kc 7d 2h 4s",
      {
          {"after the user's check",
           All({userLeads("BluffingTheCallTurn"), UserChecked}),
           {0.0},
           "Bet",
           700,
           {"Seat 3: Special play 'Bluffing the Call'. This is our bluff after human had "
            "checked (45664)."},
           "BluffingTheCallTurn"},
          {"a river plan is cleared here", userLeads("BluffingTheCallRiver"), {}, "Check", 0, {}},
          {"a user all-in keeps the plan untouched",
           [userLeads](Scenario& s) {
             userLeads("BluffingTheCallTurn")(s);
             // The all-in flag is on the hand record, so it must go through Then. Setting it on
             // the scenario directly would have no such field to write.
             Then(s, [] { udtHand.booHumanAllIn = true; });
           },
           {},
           "Check",
           0,
           {},
           "BluffingTheCallTurn"},
          {"a forced bet",
           Plan("BetOutOnTurn"),
           {0.0},
           "Bet",
           500,
           {"Seat 3: Making a forced bet on Turn. Special play 'BetOutOnTurnIfHumanChecks' "
            "(7780)."}},
          {"the forced bet waits for the user's check",
           Plan("BetOutOnTurnIfHumanChecks"),
           {},
           "Check",
           0,
           {},
           "BetOutOnTurnIfHumanChecks"},
      });
}

// Draw-driven special plays. The two draw notes are written before the decision's own note, in the
// order the rows list them.
TEST_F(TurnFirstActionTest, SpecialPlays) {
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  const char* straightDraw =
      "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
      "rank is 10 (same ID top of all logic sections).";
  // 9h-8h on Th-7h-2c-4s holds a flush draw and an open-ended straight draw. Setting lastAggressor
  // to 3 gives the seat itself the flop lead.
  RunCases("9h 8h", "Th 7h 2c 4s",
           {
               {"both draws with the lead",
                [](Scenario& s) { s.lastAggressor = 3; },
                {0.0},
                "Bet",
                500,
                {flushDraw, straightDraw,
                 "Seat 3: Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after Flop was "
                 "checked around (15671)."}},
               {"both draws after the user's check",
                UserChecked,
                {0.0},
                "Bet",
                500,
                {flushDraw, straightDraw,
                 "Seat 3: Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after human "
                 "checked to us-trying to win it here (19987)."}},
           });
  // Four stabs in nine chances: more than a quarter of the time, which the check-raise setup
  // needs.
  auto stabber = [](Scenario& s) {
    s.human.lngHumanStabs = 4;
    s.human.lngHumanStabChances = 9;
  };
  // 1,800 is 18 big blinds, the smallest pot where the semi-bluff rows fire; 1,700 never does.
  auto deepPot = [](Scenario& s) {
    s.pot = 1800;
    Me(s).stack = 2500;
  };
  // The ace-five flush draw on an unpaired board. The gene roll at 50 passes and at 51 fails, so
  // the seat either sets up a check-raise, semi-bluffs, or just checks with the draw note.
  RunCases("Ah 5h", "Jh 8h 3c 2s",
           {
               {"a turn check-raise set up with the draw",
                All({stabber, FlopChecked}),
                {R(50)},
                "Check",
                0,
                {flushDraw,
                 "Seat 3: I have a GOOD draw, the flop was checked around, and human will often "
                 "take a stab at the pot, so we're setting up an occasional Turn checkraise with "
                 "our draw based on aggro gene (24131)."},
                "CheckraiseTurn"},
               {"a semi-bluff into a pot of 18 big blinds",
                deepPot,
                {R(50), 0.0},
                "Bet",
                1400,
                {flushDraw, "Seat 3: Making Semi-bluff bet with a GOOD draw (33283)."}},
               {"a roll above the gene holds back with one overcard",
                deepPot,
                {R(51)},
                "Check",
                0,
                {flushDraw}},
               {"a pot of 17 big blinds never semi-bluffs",
                [deepPot](Scenario& s) {
                  deepPot(s);
                  // Runs after deepPot so that only the pot is lowered and the 2,500 stack stays.
                  s.pot = 1700;
                },
                {},
                "Check",
                0,
                {flushDraw}},
           });
  // Two pair against a skilled user who called the seat's flop bet. With two players left, the
  // seat checks to invite a steal, with no draw taken.
  RunCases("Kd 7s", "Kc 7d 2h 4s",
           {{"two pair traps a calling, aggressive user",
             [](Scenario& s) {
               SkilledUser(s);
               TwoHanded(s);
               s.lastAggressor = 3;
               // Clears every user statistic first, so only the counts set below shape this read
               // of the user.
               s.human = {};
               s.human.lngHumanHandsPlayed = 10;
               s.human.lngHumanStabs = 3;
               s.human.lngHumanStabChances = 9;
               s.human.lngHumanAggressiveActions = 7;
               s.human.lngHumanAggressionChances = 9;
               s.human.lngHumanFlopCallsNoPair = 2;
               s.human.lngHumanFlopBetsFaced = 9;
               // The user's flop call is on the hand record, so it goes through Then like the
               // other record changes.
               Then(s, [] { udtHand.lngHumanPostflopCalls = 1; });
             },
             {},
             "Check",
             0,
             {"Seat 3: I bet the flop and was smooth called by aggressive human. I have two pair "
              "or better and am going to check here to provoke him to try a steal (TR:6788)."}}});
}

TEST_F(TurnFirstActionTest, PlaysAgainstTheUser) {
  // Skilled-user plays on a king-high board where the seat holds nothing.
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {
               {"heavy flop action gives up the bluff",
                All({SkilledUser, [](Scenario& s) { FlopChips(s, 1500); }}),
                {},
                "Check",
                0,
                {"Seat 3: Over-Action on this hand. Giving up my bluff (OA:1945)."}},
               // Last to act after a checked flop: only a roll of 100 with a gene of 10 or more
               // and fewer than 5 outs holds back, and the next play steals.
               {"gene 9 bets on a roll of 100",
                All({SkilledUser, FlopChecked, UserChecked, [](Scenario& s) { Me(s).gene = 9; }}),
                {R(100), 0.0},
                "Bet",
                700,
                {"Seat 3: Can be any board, Flop was checked, everyone checked to me on turn "
                 "(15880)."}},
               {"gene 10 with no outs holds back on a roll of 100",
                All({SkilledUser, FlopChecked, UserChecked,
                     [](Scenario& s) {
                       Me(s).gene = 10;
                       // Gene 10 and no outs meet the hold-back. It takes the roll of 100, the
                       // steal takes R(10), and 0.0 sizes the bet.
                       Outs(s, 0);
                     }}),
                {R(100), R(10), 0.0},
                "Bet",
                700,
                {"Seat 3: Sensing weakness, betting out with nothing to steal the pot (90020)."}},
           });
  // The king on the turn pairs the top card after a checked flop. R(80) stabs, while R(81) falls
  // through to a second roll, where R(51) picks the small-pot check.
  RunCases("9s 8s", "Kc 7d 2h Kd",
           {
               {"a top card on the turn after a checked flop",
                All({SkilledUser, FlopChecked, TwoHanded}),
                {R(80), 0.0},
                "Bet",
                500,
                {"Seat 3: I checked the flo, human checked behind me, and a top card hit turn, "
                 "we're stabbing most times (08201)."}},
               {"a small unraised pot is not worth it",
                All({SkilledUser, FlopChecked, TwoHanded}),
                {R(81), R(51)},
                "Check",
                0,
                {"Seat 3: Checking to a small pot where there was no preflop raise (not worth "
                 "bother). The flop was also checked, and the human is yet to act behind me. "
                 "Meant to preserve my stabbing credibility (21911)."}},
           });
  // K-K-7-7 is the very scary board. The seat led the flop, and R(15) fires the second bullet.
  RunCases("9s 8s", "Kc Kd 7h 7s",
           {{"a very scary board after this seat's flop bet",
             All({SkilledUser, TwoHanded, [](Scenario& s) { s.lastAggressor = 3; }}),
             {R(15), 0.0},
             "Bet",
             500,
             {"Seat 3: VERY scary board, I bet the flop and was called, human is yet to act "
              "behind me and I will occasionally fire another bullet to see if he can take the "
              "heat (21231)."}}});
  // The continuation bet's threshold is a quarter of the gene plus the raw count of the user's
  // flop calls without a pair: 100 such calls pass every roll.
  auto callingUser = [](int32_t calls, int32_t faced) {
    // A gene of 0 removes the quarter-of-gene term. With 1,000 bets faced, the user's call rate is
    // tiny, which shows that the raw count of calls, not the rate, is added.
    return [calls, faced](Scenario& s) {
      SkilledUser(s);
      s.lastAggressor = 3;
      Me(s).gene = 0;
      s.human.lngHumanFlopCallsNoPair = calls;
      s.human.lngHumanFlopBetsFaced = faced;
    };
  };
  RunCases("9s 8s", "Qc 7d 2h 4s",
           {
               {"100 calls pass a roll of 100",
                callingUser(100, 1000),
                {R(100), 0.0},
                "Bet",
                500,
                {"Seat 3: We're making a continuation bet, representing the Top Pair we bet on "
                 "the flop (less than Kings). The Turn card should have been lower than our top "
                 "card, making it look like we're continuing to bet the same hand (T-Q) (53922)."}},
               {"99 calls do not", callingUser(99, 1000), {R(100)}, "Check", 0, {}},
           });
  // The pair of nines is below the queen that came on the turn. Seat 4 led the flop, and R(35)
  // lets the Aggressive seat bluff.
  RunCases("9s 8s", "9c 7d 2h Qs",
           {{"the Aggressive bluff at a top card on the turn",
             All({SkilledUser,
                  [](Scenario& s) {
                    Me(s).personality = "Aggressive";
                    s.lastAggressor = 4;
                  }}),
             {R(35), 0.0},
             "Bet",
             600,
             {"Seat 3: HTC bluff (HTC:111)."}}});
}

// Short-handed play with four dealt in. The roll line is 55 with two others left and reaches 90
// with one.
TEST_F(TurnFirstActionTest, ShortHandedPlays) {
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {
               {"two others: a roll of 55 bets",
                All({ShortHanded, FlopChecked}),
                {R(55), 0.0},
                "Bet",
                700,
                {}},
               {"two others: a roll of 56 goes on",
                All({ShortHanded, FlopChecked}),
                {R(56)},
                "Check",
                0,
                {}},
               {"one other: a roll of 90 bets",
                All({ShortHanded, FlopChecked, TwoHanded}),
                {R(90), 0.0},
                "Bet",
                700,
                {}},
           });
  // Top pair of kings after a bet flop. A roll of 65 or less bets and 66 or more checks, each
  // taking one roll.
  RunCases(
      "Ks 9d", "Kc 7d 2h 4s",
      {
          {"kings check on a roll above 65 after a bet flop", ShortHanded, {R(66)}, "Check", 0, {}},
          {"otherwise they bet by the players", ShortHanded, {R(65), 0.0}, "Bet", 700, {}},
      });
  // Short-handed and two-handed after a checked flop, the seat bets the board's two pair on R(91).
  RunCases("9s 8s", "Kc Kd 7h 7s",
           {{"representing the board's two pair",
             All({ShortHanded, FlopChecked, TwoHanded}),
             {R(91), 0.0},
             "Bet",
             700,
             {"Seat 3: Shorthanded play ... I have little hand, and there has been 1 raise or less "
              "since flop and I'm representing the two pair on the board since the flop was "
              "checked (66588)."}}});
}

// Bets with high card, either by Dead Money's stab or by the pot-committed push.
TEST_F(TurnFirstActionTest, HighCardAndThePotCommittedBluff) {
  auto deadMoney = [](Scenario& s) {
    // Dead Money on a checked flop with no outs, so only its own stab roll decides the row.
    Me(s).personality = "Dead Money";
    FlopChecked(s);
    Outs(s, 0);
  };
  RunCases(
      "9s 8s", "Kc 7d 2h 4s",
      {
          {"Dead Money stabs an unraised pot on 25", deadMoney, {R(25), 0.0}, "Bet", 400, {}},
          {"and leaves the rest to the bluff, which checks", deadMoney, {R(26)}, "Check", 0, {}},
          // 1,200 of 1,800 is in: six big blinds left push, with no colon in the note.
          {"a short committed stack pushes",
           [](Scenario& s) {
             FlopChecked(s);
             Me(s).earlierBets = 1200;
             Me(s).stack = 600;
           },
           {},
           "Bet",
           600,
           {"Seat 3 felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (34499)"}},
          {"601 chips are more than six big blinds",
           [](Scenario& s) {
             FlopChecked(s);
             // The line is drawn by chips: one chip more than six big blinds gives no push and no
             // draw.
             Me(s).earlierBets = 1200;
             Me(s).stack = 601;
           },
           {},
           "Check",
           0,
           {}},
      });
}

// Slow-down lines for overpairs and top pair, measured by flop chips, plus the small-overpair
// bets.
TEST_F(TurnFirstActionTest, OverpairAndTopPair) {
  // Builds a change that puts c chips into the seat's flop round, so rows can name the line in big
  // blinds.
  auto chips = [](int32_t c) { return [c](Scenario& s) { FlopChips(s, c); }; };
  RunCases("Ad Ac", "Kc 7d 2h 4s",
           {
               {"aces slow down from 24 big blinds on the flop",
                chips(2400),
                {},
                "Check",
                0,
                {kSlowDown}},
               {"23 big blinds bet on", chips(2300), {0.0}, "Bet", 700, {}},
           });
  // Queens over a jack-high board slow down at 20 big blinds, below the 24 that aces need.
  RunCases("Qd Qc", "Jc 7d 2h 4s",
           {{"queens slow down from 20 big blinds", chips(2000), {}, "Check", 0, {kSlowDown}}});
  // Sevens over 6-4-2-3 count as small in a tournament: the gene roll bets 600 at 50 and checks at
  // 51.
  RunCases("7d 7c", "6c 4d 2h 3s",
           {
               {"sevens are small in a tournament", NoChange, {R(50), 0.0}, "Bet", 600, {}},
               {"and check on a roll above the gene", NoChange, {R(51)}, "Check", 0, {}},
           });
  RunCases("8d 8c", "6c 4d 2h 3s",
           {{"eights are small in a cash game",
             [](Scenario& s) { s.event.gameType = "Cash Game"; },
             {R(51)},
             "Check",
             0,
             {}}});
  // The queen on the turn makes top pair. A size draw of 0.0 takes the bottom of the range, 600
  // into the pot of 1,000.
  RunCases("Qs 9d", "Jc 7d 2h Qd",
           {{"the turn made top pair: queens bet 60-85", FlopChecked, {0.0}, "Bet", 600, {}}});
  // Top pair of kings slows down at 18 big blinds.
  RunCases("Ks 9d", "Kc 7d 2h 4s",
           {
               {"top pair slows down from 18 big blinds", chips(1800), {}, "Check", 0, {kSlowDown}},
               {"the user's seat played by the computer plays top pair as Tough",
                [chips](Scenario& s) {
                  chips(1800)(s);
                  // The user's seat played by the computer follows the same top-pair line and
                  // note.
                  Me(s).personality = "Human Player (you)";
                },
                {},
                "Check",
                0,
                {kSlowDown}},
           });
}

// Middle pair of nines when the ace arrives on the turn.
TEST_F(TurnFirstActionTest, PairBelowTheTopCard) {
  RunCases("9s 8c", "Kc 9d 5h As",
           {
               {"the ace on the turn after a bet flop",
                NoChange,
                {R(50), 0.0},
                "Bet",
                600,
                {"Seat 3: Bluffing to represent the Ace that just hit the Turn (4265)."}},
               {"after a checked flop",
                FlopChecked,
                {R(90), 0.0},
                "Bet",
                600,
                {"Seat 3: Bluffing to represent the Ace that just hit the Turn (4267)."}},
               // No rule list for any other personality: the user's seat played by the computer
               // checks.
               {"the user's seat played by the computer checks",
                [](Scenario& s) { Me(s).personality = "Human Player (you)"; },
                {},
                "Check",
                0,
                {}},
           });
  // An Aggressive lead with 13 outs two-handed bets up to twice the pot, worked out in 64 bits:
  // 2.4 billion chips pass the 32-bit range and leave as the whole stack, never as a check.
  auto bigPot = [](Scenario& s) {
    TwoHanded(s);
    Me(s).personality = "Aggressive";
    Me(s).gene = 0;
    // The stack of 2,000,000,000 fits in 32 bits, while twice the pot of 1,200,000,000
    // (2,400,000,000) does not.
    Me(s).stack = 2000000000;
    s.seats[0].stack = 1000000000;
    s.pot = 1200000000;
    s.lastAggressor = 3;
    Outs(s, 13);
  };
  // R(1) passes the zero gene. The second draw picks the size between once and twice the pot: 0.0
  // gives 1,200,000,000, and 0.999 asks for nearly 2.4 billion, which comes out as the
  // 2,000,000,000 stack.
  RunCases("6s 5d", "Kd 8c 6h 2s",
           {
               {"twice a pot of 1.2 billion", bigPot, {R(1), 0.999}, "Bet", 2000000000, {}},
               {"once the pot", bigPot, {R(1), 0.0}, "Bet", 1200000000, {}},
           });
}

// Slow-down lines and bet sizes for two pair, made straights and the bet that draws nothing.
TEST_F(TurnFirstActionTest, TwoPairSetAndStraight) {
  auto chips = [](int32_t c) { return [c](Scenario& s) { FlopChips(s, c); }; };
  // King-seven on K-7-2-4 is top two pair. It slows down at 40 big blinds, and after a checked
  // flop it bets 700 on one size draw.
  RunCases(
      "Kd 7s", "Kc 7d 2h 4s",
      {
          {"top two pair slows down from 40 big blinds", chips(4000), {}, "Check", 0, {kSlowDown}},
          {"after a checked flop bets by the players", FlopChecked, {0.0}, "Bet", 700, {}},
      });
  // The hole rank is the higher hole card, however the cards were given: king-seven is top two
  // pair, whose slow-down waits for 40 big blinds, where other two pair stops at 30.
  RunCases("7s Kd", "Kc 7d 2h 4s",
           {{"the higher hole card decides the list", chips(3500), {R(50), 0.0}, "Bet", 500, {}}});
  // Seven-six on K-7-6-4 is two pair without the top card. Its line is 30 big blinds, so 3,000
  // chips already slow it.
  RunCases("7s 6d", "Kc 7d 6h 4s",
           {{"other two pair stops at 30", chips(3000), {}, "Check", 0, {kSlowDown}}});
  // 9-8 makes the jack-high straight on T-7-2-J. Two-handed after a checked flop, it bets the pot
  // of 1,000 without drawing.
  RunCases("9s 8s", "Tc 7d 2h Js",
           {{"the pot-sized straight bet draws nothing",
             All({FlopChecked, TwoHanded}),
             {},
             "Bet",
             1000,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93002)."}}});
  // Four board ranks in the top window still give 14: the count reaches three.
  RunCases("Ad 5c", "Kc Qd Jh Ts",
           {{"broadway on a board of four to it",
             NoChange,
             {0.0},
             "Bet",
             500,
             {"Seat 3: I have a MADE Straight at a rank of 14 on a board where the maximum "
              "straight size is a rank of  14 (93002)."}}});
}

// Flushes, full houses and quads: how hidden better cards and board pairs shape the action.
TEST_F(TurnFirstActionTest, FlushAndBetter) {
  auto userReraised = [](Scenario& s) {
    s.preflopRaises = 2;
    // Runs inside lastWord, so it reads the user's position code after the set-up has filled the
    // seat records.
    Then(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats[1].lngPositionCode; });
  };
  // The ace-high flush on J-T-9 of hearts is beaten by no hidden card. Unraised, it bets 400 on
  // one size draw; after the user's re-raise, R(60) checks it.
  RunCases("Ah 5h", "Jh Th 9h 8c",
           {
               {"no roll drawn: the run board bets",
                NoChange,
                {0.0},
                "Bet",
                400,
                {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out "
                 "there (89112)."}},
               {"the reraised-pot roll above 50 checks the ace flush",
                userReraised,
                {R(60)},
                "Check",
                0,
                {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out "
                 "there (89112)."}},
           });
  // The jack flush on Q-9-2 of hearts can be beaten by the ace and the king of hearts, two cards.
  // It bets on R(35).
  RunCases("Jh 5h", "Qh 9h 2h 4c",
           {{"better flush cards out",
             NoChange,
             {R(35), 0.0},
             "Bet",
             400,
             {"Seat 3: I have a made Flush, which can only be beaten by 2 hidden cards out there "
              "(89112)."}}});
  // With aces paired on the board, the king flush checks and leaves the plan CheckAndCallAll for
  // later streets.
  RunCases("Kh 5h", "Ah Ac 9h 8h",
           {{"aces on board: check and call",
             NoChange,
             {},
             "Check",
             0,
             {"Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there "
              "(89112)."},
             "CheckAndCallAll"}});
  RunCases("Kd 7s", "Ac As 7d 7h",
           {{"a full house under the board's aces checks with players behind",
             NoChange,
             {},
             "Check",
             0,
             {}}});
  // The ace to board quads reads its kicker from the hand value, not from the kicker field.
  RunCases("Ad 2c", "9c 9d 9h 9s",
           {{"the ace kicker to board quads bets", NoChange, {0.0}, "Bet", 700, {}}});
}

// Seat 4 holds the button: the user has checked to seat 3, and seat 4 acts after it.
void UserCheckedOneBehind(Scenario& s) {
  s.button = 4;
}

auto Lead(int32_t seat) {
  // Gives the flop lead to a seat number, not a vector index: Lead(1) is the user and Lead(3) is
  // this seat.
  return [seat](Scenario& s) { s.lastAggressor = seat; };
}

auto Gene(int32_t gene) {
  // Sets the acting seat's gene, which the gene rolls compare against.
  return [gene](Scenario& s) { Me(s).gene = gene; };
}

auto Personality(const char* personality) {
  // Sets the acting seat's personality. The decision reads this string to choose its rule lists.
  return [personality](Scenario& s) { Me(s).personality = personality; };
}

auto Stabs(int32_t stabs, int32_t chances) {
  // Sets the user's stab record. Stabs(3, 9) counts as stabbing often, while the default record
  // counts as a quarter of the time or less.
  return [stabs, chances](Scenario& s) {
    s.human.lngHumanStabs = stabs;
    s.human.lngHumanStabChances = chances;
  };
}

TEST_F(TurnFirstActionTest, ShotsAfterACheckedFlop) {
  // A skilled user, a checked flop and no outs, so the checked-flop shots are reached without draw
  // rules getting ahead of them.
  auto quiet = [](Scenario& s) {
    SkilledUser(s);
    FlopChecked(s);
    Outs(s, 0);
  };
  // K-K-7-7 is very scary. Whether the user has checked decides between one roll and two.
  RunCases("9s 8s", "Kc Kd 7h 7s",
           {
               {"a very scary board, the user checked",
                All({quiet, TwoHanded, UserChecked}),
                {R(50), 0.0},
                "Bet",
                700,
                {"Seat 3: VERY scary board, Flop was checked, human is checking to me again. "
                 "We're taking a shot according to aggro gene (11230)."}},
               {"a very scary board, the user to act",
                All({quiet, TwoHanded}),
                {R(50), R(35), 0.0},
                "Bet",
                700,
                {"Seat 3: VERY scary board, Flop was checked, human is yet to act, but we're going "
                 "to take an occasional shot at it here (11231)."}},
           });
  RunCases("9s 8s", "Kc Qd 5h 2s",
           {{"two big cards in an unraised pot",
             quiet,
             {0.0},
             "Bet",
             600,
             {"Seat 3: Unraised pot, two big cards by the turn, the flop was checked, easy "
              "pickings for a stab (98782)."}}});
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {{"a user who rarely stabs checked twice",
             All({quiet, UserCheckedOneBehind}),
             {R(51), R(70), 0.0},
             "Bet",
             700,
             {"Seat 3: The human has checked both the Flop and now the Turn, and he's not a big "
              "stabber, we're going to try to take it here (33427)."}}});
  RunCases("9s 8s", "Kc 7d 2h As",
           {
               {"the ace on the turn, the user to act",
                quiet,
                {R(50), R(10), 0.0},
                "Bet",
                700,
                {"Seat 3: Bluffing to represent the Ace that just hit the Turn (48890)."}},
               {"the ace on the turn, the user checked",
                All({quiet, UserCheckedOneBehind}),
                {R(51), R(71), R(80), 0.0},
                "Bet",
                700,
                {"Seat 3: Bluffing to represent the Ace that just hit the Turn (34273)."}},
           });
  RunCases("9s 6c", "Kc 8d 8h 2s",
           {{"a medium pair on the board",
             quiet,
             {R(50), R(69), 0.0},
             "Bet",
             800,
             {"Seat 3: Bluffing to represent the medium pair on board (49550)."}}});
  // The mildly scary three-heart board: a stabbing user to act gets a shot, a rare stabber gets a
  // check, and a checking user gets a shot most of the time.
  RunCases("9s 8s", "Kh 7h 2h 4s",
           {
               {"a mildly scary board, a stabbing user to act",
                All({quiet, Stabs(3, 9)}),
                {R(50), R(50), 0.0},
                "Bet",
                500,
                {"Seat 3: MILDLY scary board, Flop was checked, human is yet to act, but we're "
                 "going to take an occasional shot at it here if he stabs often (11331)."}},
               {"a user who stabs a quarter of the time or less gets a check",
                quiet,
                {R(50)},
                "Check",
                0,
                {}},
               {"a mildly scary board, the user checked",
                All({quiet, UserCheckedOneBehind}),
                {R(51), R(80), 0.0},
                "Bet",
                700,
                {"Seat 3: MILDLY scary board, Flop was checked, human is checking to me again. "
                 "We're taking a shot most of the time (11330)."}},
           });
}

// Shots after the seat's own flop bet. The roll lines differ by whether the user has checked: 25
// and 35 when the user checked, 20 when the user is still to act.
TEST_F(TurnFirstActionTest, ShotsAfterABetFlop) {
  RunCases("9s 8s", "Kc Kd 7h 7s",
           {{"a very scary board, the user checked",
             All({SkilledUser, TwoHanded, UserChecked, Lead(3)}),
             {R(25), 0.0},
             "Bet",
             700,
             {"Seat 3: VERY scary board, I bet the flop and was called, human is checking to me "
              "here and I will occasionally fire another bullet to see if he can take the heat "
              "(21230)."}}});
  RunCases(
      "9s 8s", "Kh 7h 2h 4s",
      {
          {"a mildly scary board, the user checked",
           All({SkilledUser, TwoHanded, UserChecked, Lead(3)}),
           {R(35), 0.0},
           "Bet",
           700,
           {"Seat 3: MILDLY scary board, I bet the flop and was called, human is checking to "
            "me here and I will occasionally fire another bullet to see if he can take the "
            "heat (21330)."}},
          {"a mildly scary board, the user to act",
           All({SkilledUser, TwoHanded, Lead(3)}),
           {R(20), 0.0},
           "Bet",
           500,
           {"Seat 3: MILDLY scary board, I bet the flop and was called, human is yet to act "
            "here and I'm firing another occasiaonl bullet to see if he can take the heat "
            "(21331)."}},
          {"a roll of 21 checks", All({SkilledUser, TwoHanded, Lead(3)}), {R(21)}, "Check", 0, {}},
      });
  // Sets the continuation-bet threshold to exactly 100 (gene 0 plus 100 calls), so R(100) always
  // reaches the continuation rows.
  auto continuation = All({SkilledUser, Lead(3), Gene(0), [](Scenario& s) {
                             s.human.lngHumanFlopCallsNoPair = 100;
                             s.human.lngHumanFlopBetsFaced = 1000;
                           }});
  // Q-7-2 with two clubs is two-suited. The cash game writes a separate note and sizes the bet at
  // 600 instead of 700.
  RunCases("9s 8s", "Qc 7c 2h 4s",
           {
               {"a two-suited board",
                continuation,
                {R(100), 0.0},
                "Bet",
                700,
                {"Seat 3: We're making a continuation bet, and attempting to kill the pot odds for "
                 "any draws (87903)."}},
               {"a two-suited board in a cash game",
                All({continuation, [](Scenario& s) { s.event.gameType = "Cash Game"; }}),
                {R(100), 0.0},
                "Bet",
                600,
                {"Seat 3: We're making a continuation bet in a cash game, and attempting to kill "
                 "the pot odds for any draws (87902)."}},
           });
  // Q-3 against a board of cards from 2 to 9 represents an overpair after one preflop raise.
  RunCases("Qs 3c", "9c 7d 2h 4s",
           {{"a low board after one preflop raise",
             All({continuation, [](Scenario& s) { s.preflopRaises = 1; }}),
             {R(100), 0.0},
             "Bet",
             500,
             {"Seat 3: We're making a continuation bet against a board of low cards (2-9) "
              "representing an overpair (88712)."}}});
  // Seat 4 led the flop. The ace bluff against the user rolls on 49 while the user is still to
  // act, and on 75 once the user has checked.
  RunCases("9s 8s", "Kc 7d 2h As",
           {
               {"the ace on the turn, the user to act",
                All({SkilledUser, Lead(4)}),
                {R(49), 0.0},
                "Bet",
                700,
                {"Seat 3: Bluffing human to represent the Ace that just hit the Turn (402880)."}},
               {"the ace on the turn, the user checked",
                All({SkilledUser, Lead(4), UserChecked}),
                {R(75), 0.0},
                "Bet",
                700,
                {"Seat 3: Bluffing human to represent the Ace that just hit the Turn (89573)."}},
           });
  // The user led the flop and then checked the turn. R(65) steals for 500.
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {{"the user led the flop and checked the turn",
             All({SkilledUser, Lead(1), UserChecked}),
             {R(65), 0.0},
             "Bet",
             500,
             {"Seat 3: The human player has the betting lead from the flop, but he just checked "
              "into me. We're betting out to steal it since we have little hand to draw to "
              "(22111)."}}});
}

// All-in semi-bluffs in a big tournament pot, and the second barrel against a user who looks ready
// to attack.
TEST_F(TurnFirstActionTest, AllInSemiBluffsAndTheSecondBarrel) {
  RunCases(
      "9h 8h", "Th 7h 2c 4s",
      {{"both draws covering the user in a big tournament pot",
        [](Scenario& s) {
          // A 2,400 pot with a 2,500 stack. The seat covers the user's 2,000, and the bet comes
          // out as the whole 2,500.
          s.pot = 2400;
          Me(s).stack = 2500;
        },
        {},
        "Bet",
        2500,
        {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
         "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the "
         "top card rank is 10 (same ID top of all logic sections).",
         "Seat 3: Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're "
         "in tourney and we have him covered (25580)."}}});
  // A single good draw needs the gene roll, R(50), to go all-in, where both draws went all-in
  // without any roll.
  RunCases("Ah 5h", "Jh 8h 3c 2s",
           {{"a GOOD draw all-in on the gene",
             [](Scenario& s) {
               s.pot = 2400;
               Me(s).stack = 2500;
             },
             {R(50)},
             "Bet",
             2500,
             {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
              "Seat 3: Special semi-bluffing human all-in with only with a GOOD draw (6558)."}}});
  // The user plays loose, stabs, raises flops without a pair and calls a fifth of the flop
  // bets: the threshold is 20 + 30.
  auto dunvik = [](Scenario& s) {
    // The user loose and aggressive on every count listed, with one postflop call on the hand
    // record.
    SkilledUser(s);
    s.lastAggressor = 3;
    s.human.lngHumanHandsPlayed = 15;
    s.human.lngHumanStabs = 5;
    s.human.lngHumanStabChances = 9;
    s.human.lngHumanFlopRaisesNoPair = 1;
    s.human.lngHumanStealsBelowK8 = 3;
    s.human.lngHumanStealChances = 9;
    s.human.lngHumanFlopCallsNoPair = 2;
    s.human.lngHumanFlopBetsFaced = 9;
    Then(s, [] { udtHand.lngHumanPostflopCalls = 1; });
  };
  // R(50) is within the threshold of 50 and fires. R(51) falls to the continuation bet, whose
  // quarter of the gene plus 2 calls stays below R(100), so the seat checks.
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {
               {"the second barrel on 50",
                dunvik,
                {R(50), 0.0},
                "Bet",
                700,
                {"Seat 3: Firing out a second barrel to our Flop stab as part of Dunvik DEFENSE "
                 "against human (00934). We sense human was about to do it to us."}},
               {"51 goes on to the continuation bet, which the calls do not pass",
                dunvik,
                {R(51), R(100)},
                "Check",
                0,
                {}},
           });
}

// Short-handed rows and their notes: four to a suit, an ace on the turn, a checking user and the
// seat's own lead.
TEST_F(TurnFirstActionTest, ShortHandedNotes) {
  RunCases("Qc Jd", "Kh 9h 5h 2h",
           {{"four of a suit after a bet flop", ShortHanded, {R(50), 0.0}, "Bet", 700, {}}});
  RunCases("9s 8s", "Kc 7d 2h As",
           {{"representing the ace on the turn",
             All({ShortHanded, TwoHanded}),
             {R(50), 0.0},
             "Bet",
             500,
             {"Seat 3: Shorthanded play ... I have little hand, and there has been 1 raise or less "
              "since flop and I'm representing the Ace that hit the Turn (much of the time) "
              "(35490)."}}});
  // The pair of nines is below the king on the turn. With no outs and the user checked, R(70) bets
  // large to push the user off.
  RunCases("9s 8s", "9c 7d 2h Ks",
           {{"pushing off a checking user",
             All({ShortHanded, UserChecked, [](Scenario& s) { Outs(s, 0); }}),
             {R(70), 0.0},
             "Bet",
             700,
             {"Seat 3: Shorthanded play ... There has been 1 raise or less since flop and human "
              "has checked to me on Turn. I have little hand, but will often see if I can push "
              "him off his with large bets (38790)."}}});
  RunCases("9s 8s", "Kc Kd 7h 7s",
           {{"the lead bets the board's two pair",
             All({ShortHanded, TwoHanded, Lead(3)}),
             {R(50), 0.0},
             "Bet",
             700,
             {"Seat 3: Shorthanded play ... I have the betting lead so I'm expected to bet out, "
              "doing so here, regardless of hand, just to keep human guessing (77891)."}}});
}

// Grid rows whose outcome is a note or a plan rather than a bet.
TEST_F(TurnFirstActionTest, GridNotesAndPlans) {
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {{"a high card after heavy flop action",
             [](Scenario& s) { FlopChips(s, 1500); },
             {},
             "Check",
             0,
             {"Seat 3: Over-Action on this hand. Giving up my bluff (OA:1946)."}}});
  RunCases("Ad Ac", "Kc 7d 2h 4s",
           {{"an overpair after two raises sets up the check-raise",
             [](Scenario& s) { s.postflopRaises = 2; },
             {R(51)},
             "Check",
             0,
             {},
             "CheckraiseTurn"}});
  RunCases("Qs 9d", "Jc 7d 2h Qd",
           {{"top pair made on the turn against the user's lead",
             Lead(1),
             {},
             "Check",
             0,
             {},
             "CheckraiseTurn"}});
  RunCases("7s 6c", "9c 7d 2h Qs",
           {{"the Aggressive pair below bluffs the top card",
             All({Personality("Aggressive"), Lead(4)}),
             {R(50), 0.0},
             "Bet",
             700,
             {"Seat 3: HTC bluff (HTC:111)."}}});
  RunCases("7s 6c", "Kc 7d 2h 4s",
           {{"a lead bluff on the gene",
             Lead(3),
             {R(50), 0.0},
             "Bet",
             600,
             {"Seat 3: Bluffing on aggro gene on the Turn because we have betting lead, and "
              "conditions look good (1669)."}}});
  // Bottom pair with the seat's lead and gene 0. R(1) bets 700 to kill the odds, and the note
  // depends on whether the user has checked.
  RunCases("7s 6d", "Kc 7c 2h 4s",
           {
               {"killing the odds of a checking user",
                All({Lead(3), Gene(0), UserChecked}),
                {R(1), 0.0},
                "Bet",
                700,
                {"Seat 3: Human seems to be on a draw, betting out to kill pot odds (80981)."}},
               {"killing the odds of the user to act",
                All({Lead(3), Gene(0)}),
                {R(1), 0.0},
                "Bet",
                700,
                {"Seat 3: Human seems to be on a draw, betting out to kill pot odds (80665)."}},
           });
  // Flop chips of 8,000 on a three-heart board make the straight check, with its straight note
  // before the protection note.
  RunCases("9s 8s", "Th 7h 2h Js",
           {{"a straight protects against a big flop bet on three of a suit",
             [](Scenario& s) { FlopChips(s, 8000); },
             {},
             "Check",
             0,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93002).",
              "Seat 3: Big Bet Action Protection (OA:9822)."}}});
  RunCases("Jh 5h", "Qh 9h 2h 4c",
           {{"a flush with better cards out protects too",
             [](Scenario& s) { FlopChips(s, 8000); },
             {},
             "Check",
             0,
             {"Seat 3: I have a made Flush, which can only be beaten by 2 hidden cards out there "
              "(89112).",
              "Seat 3: Big Bet Action Protection (OA:9822)."}}});
}

// More rows of the one-pair grid, by position, lead, personality and board texture.
TEST_F(TurnFirstActionTest, MoreRowsOfTheOnePairGrid) {
  RunCases("Ad Ac", "Kh 9h 5h 2h",
           {
               {"aces on four of a suit after a checked flop: a roll above the gene checks",
                FlopChecked,
                {R(51)},
                "Check",
                0,
                {}},
               {"and the gene's roll bets", FlopChecked, {R(50), 0.0}, "Bet", 700, {}},
           });
  RunCases(
      "Ad Ac", "Kc 7d 2h 4s",
      {
          {"last to act", UserChecked, {0.0}, "Bet", 500, {}},
          {"after a checked flop by the players", FlopChecked, {0.0}, "Bet", 700, {}},
          {"Dead Money after at most one raise", Personality("Dead Money"), {0.0}, "Bet", 500, {}},
      });
  RunCases("Qd Qc", "Tc Td 5h 2s",
           {{"an overpair on a paired board, two-handed after a checked flop",
             All({FlopChecked, TwoHanded}),
             {0.0},
             "Bet",
             700,
             {}}});
  RunCases("Kd 7c", "Kh 9h 5h 2h",
           {
               {"top pair on a very scary board two-handed", TwoHanded, {0.0}, "Bet", 700, {}},
               {"and with more players checks", NoChange, {}, "Check", 0, {}},
           });
  RunCases("Ks Qd", "Kc 7d 2h 4s",
           {
               {"top pair with the lead bets", Lead(3), {0.0}, "Bet", 600, {}},
               {"top pair behind a later seat's lead", Lead(4), {R(81), 0.0}, "Bet", 500, {}},
               {"Dead Money top pair with the lead",
                All({Personality("Dead Money"), Lead(3)}),
                {0.0},
                "Bet",
                500,
                {}},
           });
  RunCases("9d 8c", "Kh 9h 5h 2h",
           {{"a pair below on a scary board, two-handed after a checked flop",
             All({FlopChecked, TwoHanded}),
             {R(99), 0.0},
             "Bet",
             700,
             {}}});
  // Bottom pair of sevens. Each row's draw list shows how many rolls the rows before the firing
  // one take.
  RunCases("7s 6c", "Kc 7d 2h 4s",
           {
               {"last to act without the lead", UserChecked, {R(50), 0.0}, "Bet", 700, {}},
               {"after a checked flop the gene bets", FlopChecked, {R(50), 0.0}, "Bet", 500, {}},
               {"or leaves it to the bluff, which checks", FlopChecked, {R(51)}, "Check", 0, {}},
               {"a stabbing user who led the flop",
                All({Lead(1), TwoHanded, Stabs(4, 9)}),
                {R(40), 0.0},
                "Bet",
                700,
                {}},
               {"a quiet board two-handed with the lead",
                All({Lead(3), TwoHanded}),
                {R(51), R(50), 0.0},
                "Bet",
                700,
                {}},
           });
}

// More rows for two pair and better, including straights and flushes on scary boards.
TEST_F(TurnFirstActionTest, MoreRowsOfTheStrongerHands) {
  RunCases("Kd 7s", "Kc 7d 2h 4s",
           {
               {"Dead Money top two pair: a roll above 95 leaves it to the bluff",
                Personality("Dead Money"),
                {R(96)},
                "Check",
                0,
                {}},
               {"and 95 bets", Personality("Dead Money"), {R(95), 0.0}, "Bet", 700, {}},
           });
  RunCases("7s 7c", "Kh 9h 7h 2c",
           {{"a set protects against a big flop bet on three of a suit",
             [](Scenario& s) { FlopChips(s, 7000); },
             {},
             "Check",
             0,
             {"Seat 3: Big Bet Action Protection (OA:9822)."}}});
  RunCases("7s 7c", "Kc 9d 7h 2c",
           {{"a set after two raises pushes a big pot on the gene",
             [](Scenario& s) {
               // Two postflop raises and a pot of 2,400. The bet of 1,500 is the seat's whole
               // stack from Turn.
               s.postflopRaises = 2;
               s.pot = 2400;
             },
             {R(50)},
             "Bet",
             1500,
             {}}});
  const char* straight11 =
      "Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum straight size "
      "is a rank of  11 (93002).";
  RunCases("9s 8s", "Th 7h 2h Jh",
           {{"a straight on four of a suit after a bet flop checks",
             NoChange,
             {},
             "Check",
             0,
             {straight11}}});
  // The jack-high straight on a board paired with jacks checks, even though it is the nut
  // straight.
  RunCases(
      "9s 8s", "Jc Jd 7h Ts",
      {{"the nut straight on a board paired high checks", NoChange, {}, "Check", 0, {straight11}}});
  // The last straight rule with the user still in: 80 bets 400 and 81 checks.
  RunCases("9s 8s", "Tc 7d 2h Js",
           {
               {"the last straight rule bets on 80 with the user in",
                NoChange,
                {R(80), 0.0},
                "Bet",
                400,
                {straight11}},
               {"and checks on 81", NoChange, {R(81)}, "Check", 0, {straight11}},
           });
  const char* aceFlush =
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there (89112).";
  RunCases("Ah 5h", "Kh 9h 2h 4c",
           {
               {"a flush last to act", UserChecked, {0.0}, "Bet", 400, {aceFlush}},
               {"a flush with the lead", Lead(3), {0.0}, "Bet", 500, {aceFlush}},
               {"a flush after a checked flop", FlopChecked, {0.0}, "Bet", 400, {aceFlush}},
           });
  const char* nineFlush =
      "Seat 3: I have a made Flush, which can only be beaten by 3 hidden cards out there (89112).";
  // The nine flush on K-J-5-3 of hearts can be beaten by three hidden cards. It checks unless the
  // seat is Dead Money.
  RunCases(
      "9h 2c", "Kh Jh 5h 3h",
      {
          {"a low flush on four of a suit checks", NoChange, {}, "Check", 0, {nineFlush}},
          {"but Dead Money bets it", Personality("Dead Money"), {0.0}, "Bet", 600, {nineFlush}},
      });
  RunCases("7s 7c", "7d Kc Kd 2s",
           {
               {"a full house last to act", UserChecked, {0.0}, "Bet", 400, {}},
               {"after a checked flop", FlopChecked, {0.0}, "Bet", 400, {}},
               {"after a bet flop without the lead", NoChange, {0.0}, "Bet", 700, {}},
           });
  RunCases(
      "9s 9c", "9d 9h Kc 2s",
      {{"four of a kind with the hole cards after a bet flop", NoChange, {0.0}, "Bet", 700, {}}});
  RunCases("9h 8h", "Th 7h 6h 2c",
           {
               {"a straight flush after a bet flop", NoChange, {0.0}, "Bet", 700, {}},
               {"Dead Money's straight flush", Personality("Dead Money"), {0.0}, "Bet", 600, {}},
           });
}

// More short-handed rows and the remaining grid rows, including all-in pushes.
TEST_F(TurnFirstActionTest, MoreShortHandedAndGridRows) {
  RunCases("9s 8s", "Kc 7d 2h 4s",
           {
               {"two raises after the flop with three in check",
                All({ShortHanded, [](Scenario& s) { s.postflopRaises = 2; }}),
                {},
                "Check",
                0,
                {}},
               {"last to act with few outs bets on the gene",
                All({ShortHanded, UserChecked, [](Scenario& s) { Outs(s, 0); }}),
                {R(50), 0.0},
                "Bet",
                500,
                {}},
           });
  RunCases("Js Jd", "Kc 7d 2h 4s",
           {{"the lead bets an underpair on 75",
             All({ShortHanded, Lead(3)}),
             {R(75), 0.0},
             "Bet",
             500,
             {}}});
  RunCases("Ah 5h", "Jh 8h 3c 2s",
           {{"a strong draw bets on the gene",
             ShortHanded,
             {R(50), 0.0},
             "Bet",
             700,
             {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw."}}});
  // The user folded, seat 4 all-in after leading the flop: top pair of kings goes to the
  // texture bets on a roll above 80.
  RunCases("Ks Qd", "Kc 7d 2h 4s",
           {{"top pair behind an all-in lead",
             [](Scenario& s) {
               s.seats[0].folded = true;
               // Index 2 is seat 4. A stack of 0 leaves it all-in after leading the flop.
               s.seats[2].stack = 0;
               s.lastAggressor = 4;
             },
             {R(81), 0.0},
             "Bet",
             400,
             {}}});
  RunCases("Ad Ac", "Kc 7d 2h 4s",
           {{"aces after two raises with the lead and a high gene",
             All({TwoHanded, Lead(3), Gene(70), [](Scenario& s) { s.postflopRaises = 2; }}),
             {0.0},
             "Bet",
             500,
             {}}});
  // An Aggressive seat with 2,500 behind a pot of 2,400. A push shows as 2,500, the whole stack.
  auto bigPot = [](Scenario& s) {
    Me(s).personality = "Aggressive";
    s.pot = 2400;
    Me(s).stack = 2500;
  };
  const char* aceFlush =
      "Seat 3: I have a made Flush, which can only be beaten by 0 hidden cards out there (89112).";
  RunCases("Ah 5h", "Kh 9h 2h 4c",
           {
               {"an Aggressive flush covering the user pushes on 15",
                bigPot,
                {R(15)},
                "Bet",
                2500,
                {aceFlush}},
               {"and bets big on 16", bigPot, {R(16), 0.0}, "Bet", 2000, {aceFlush}},
               {"a flush after two raises",
                [](Scenario& s) { s.postflopRaises = 2; },
                {0.0},
                "Bet",
                400,
                {aceFlush}},
           });
  RunCases("9s 9c", "9d 9h Kc 2s",
           {{"Aggressive quads push on 35", bigPot, {R(35)}, "Bet", 2500, {}}});
  RunCases("9h 8h", "Th 7h 6h 2c",
           {{"an Aggressive straight flush pushes on 50", bigPot, {R(50)}, "Bet", 2500, {}}});
  RunCases("9s 8s", "Th 7h 2h Js",
           {{"a straight on three of a suit bets big",
             NoChange,
             {0.0},
             "Bet",
             800,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  11 (93002)."}}});
  // 8-7 makes the jack-high straight on T-9-2-J. King-queen would make a king-high straight, so
  // the note reports the board's best as rank 13.
  RunCases("8s 7c", "Tc 9d 2h Js",
           {{"a straight below the board's best",
             NoChange,
             {0.0},
             "Bet",
             500,
             {"Seat 3: I have a MADE Straight at a rank of 11 on a board where the maximum "
              "straight size is a rank of  13 (93002)."}}});
  RunCases(
      "7s 7c", "Kc 9d 7h 2c",
      {
          {"a set with the lead", Lead(3), {0.0}, "Bet", 500, {}},
          {"a set without it checks on a roll above the gene", NoChange, {R(51)}, "Check", 0, {}},
      });
}

}  // namespace
}  // namespace velmora
