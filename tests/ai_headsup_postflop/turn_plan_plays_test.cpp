// The turn's first rules, run on their own until the whole turn procedure is dispatched.
#include "ai/headsup/turn_first_action/turn_plan_plays.h"

#include <gtest/gtest.h>

#include "ai/common/decision_notes.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "tests/ai_headsup_postflop/first_action_scenarios.h"

namespace velmora {
namespace {

using TurnPlanPlaysTest = HeadsUpVsBetTest;

const char* const kTurn = "Kd 9h 6c 3s";
const char* const kHeartsTurn = "Kh 8h 2c 3d";
// Eight extra draws of 0.5 are appended after each case's own draws, so a rule that draws more
// than the case scripted still gets values; the check that the draws used never exceed the case's
// own list then fails such a case instead of letting it pass on reserve values.
constexpr size_t kReserve = 8;

// One row of the table: `decided` is what TurnPlanPlays must return, and `expected` holds, in
// order, the action, amount, notes, number of draws used and the plan left on the computer's seat.
struct TurnCase {
  const char* name;
  HeadsUpSpot spot;
  // Scripted random values, consumed in order; an empty list means the rules must draw nothing.
  std::vector<double> draws{};
  bool decided = false;
  Expected expected{};
  bool computerAtUsersSeat = false;  // the computer plays seat 1, the user's, the other seat 2
};

// The computer playing seat 1 of table 1 with the spot's cards and plan: it keeps the user's
// personality and gene, its position code is the user's own, and the user's flags are its own.
Scenario ComputerAtUsersSeat(Scenario s) {
  // Index 0 is seat 1 and index 1 is seat 2; the cards and plan are copied before seat 2's are
  // cleared, since clearing first would lose them. Because `s` is taken by value, the caller's
  // scenario is left as it was.
  s.seats.at(0).cards = s.seats.at(1).cards;
  s.seats.at(0).plan = s.seats.at(1).plan;
  s.seats.at(1).cards.clear();
  s.seats.at(1).plan.clear();
  // The acting seat moves with the cards, so the procedure reads the computer from seat 1.
  s.acting = 1;
  return s;
}

// For each case, builds the scenario, scripts the draws, runs TurnPlanPlays on the terms of the
// turn's first action and checks the decision, the notes, the draws used and the plan left behind.
void RunTurnCases(const std::vector<TurnCase>& cases) {
  for (const TurnCase& c : cases) {
    // Adds the case name to every failure reported inside this iteration.
    SCOPED_TRACE(c.name);
    const Scenario s = HeadsUpScenario(c.spot);
    SetUpScenario(c.computerAtUsersSeat ? ComputerAtUsersSeat(s) : s);
    std::vector<double> draws = c.draws;
    draws.insert(draws.end(), kReserve, 0.5);
    ClearRndScript();
    ScriptRnd(draws);
    // Created before the rules run, so the notes compared at the end are the ones written while
    // this case ran.
    NoteCapture capture;
    const HeadsUpPostflopTerms t =
        ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kTurnFirstAction);
    const bool decided = TurnPlanPlays(t);
    EXPECT_EQ(decided, c.decided);
    // Runs only when the rules decided, and before the action and amount are checked below.
    if (decided) ExitFirstAction(t.stack);
    // Scripted count minus what is left; for example, a case with two draws scripts 2 + 8 = 10
    // values, and if 8 remain, 2 were drawn.
    const size_t drawn = draws.size() - ScriptedRndLeft();
    EXPECT_EQ(drawn, c.expected.draws);
    EXPECT_LE(drawn, c.draws.size());
    EXPECT_EQ(capture.Notes(), c.expected.notes);
    // udtSeats is indexed by seat number here, so the plan is read from seat 1 when the computer
    // sits there and from seat 2 otherwise. It is checked even when nothing was decided, which is
    // how cases show a plan cleared (empty) or left in place.
    EXPECT_EQ(udtSeats.at(c.computerAtUsersSeat ? 1 : 2).strAIPlan, c.expected.plan);
    // The action and amount are only meaningful after a decision, so an undecided case leaves them
    // unchecked.
    if (decided) {
      EXPECT_EQ(udtAIDecision.strName, c.expected.action);
      EXPECT_EQ(udtAIDecision.lngAmount, c.expected.amount);
    }
  }
}

// A skilled user who called the seat's flop bet once.
void SkilledUserCalledOnce() {
  // Used together with the floater by the second-barrel and acting-first aces cases; the flop's
  // lead goes to the computer.
  udtPreferences.lngHumanPlayerSkillLevel = 2;
  udtHand.lngHumanPostflopCalls = 1;
  ComputerHoldsTheLead();
}
// Plays 17 of 21 hands, stabs 5 of 10, bets or raises 7 of 10, floats 3 of 10 flop bets.
HumanProfileRecord LooseAggressiveFloater() {
  HumanProfileRecord h;
  h.lngHumanHandsPlayed = 17;
  // Each rate here divides by the chances plus one, as QuietHuman's 2 / (8 + 1) shows, so 5 stabs
  // in 9 chances read as 5 of 10.
  h.lngHumanStabChances = 9;
  h.lngHumanStabs = 5;
  h.lngHumanAggressionChances = 9;
  h.lngHumanAggressiveActions = 7;
  h.lngHumanFlopBetsFaced = 9;
  // 3 / (9 + 1) is a float rate of 0.3, so the second-barrel threshold is 0.3 x 100 + 15 = 45: a
  // roll of 45 fires and 46 holds.
  h.lngHumanFlopCallsNoPair = 3;
  h.lngHumanFlopRaisesNoPair = 1;
  return h;
}

// Note texts start at the colon; Note adds the seat prefix for the seat-2 cases.
const char* const kTwoCardFlushDraw =
    ": I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";
// Written as two literals that the compiler joins into one string.
const char* const kOpenEndedDraw =
    ": I found a booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top of all logic "
    "sections).";
// Both hearts to a flush draw and jack-ten to an open-ended straight draw.
const char* const kBothDrawsTurn = "9h 8c 2h 3d";
// The flush-draw note as written for the computer at seat 1, which the user's-seat cases spell out
// in full instead of going through Note.
const char* const kUserSeatFlushDraw =
    "Seat 1: I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300).";

// Cases with the same cards vary one input at a time, so neighbouring rows mark a boundary: a pot
// of 2800 pushes 5000 while 2799 bets 1400, and a roll of 50 bets where 51 waits.
TEST_F(TurnPlanPlaysTest, PlansAndPlaysAgainstTheUser) {
  // Built once and shared by every case that needs the user's loose, floating habits.
  const HumanProfileRecord floater = LooseAggressiveFloater();
  // clang-format off
  RunTurnCases({
      {"a pair after a checked flop with 8 big blinds pushes",
       {.cards = "Kc Td", .board = kTurn, .stack = 800, .flopChecked = true},
       {}, true, {"Bet", 800}},
      {"after a bet flop it does not",
       {.cards = "Kc Td", .board = kTurn, .stack = 800}, {}, false},
      {"top pair keeps a check-and-call plan and checks",
       {.cards = "Kc Td", .board = kTurn, .plan = "CheckAndCallMaxPercentile110"},
       {}, true, {"Check", 0, {Note(": Special play 'Check and call (any kind)', could be to human "
                                    "or another AI player (HU:551).")}, 0,
                  "CheckAndCallMaxPercentile110"}},
      {"a lower pair cancels it and the rules go on",
       {.cards = "9c 8d", .board = kTurn, .plan = "CheckAndCallMaxPercentile110"},
       {}, false, {"", 0, {Note(": I was using Special play 'Check and call (all kinds)', but have "
            "fallen below Top Pair in strength, so I'm cancelling the 'Check and Call' mode so we "
            "don't keep calling big bets with weak hands (HU:4501). Is that okay under "
            "circumstances?")}}},
      {"on the button the flop's bluffing-the-call plan bets after the user checks",
       {.cards = "Jc 8d", .board = kTurn, .plan = "BluffingTheCallTurn", .more = UserHoldsTheLead},
       {kLowestShare}, true, {"Bet", 700, {Note(": Special play 'Bluffing the Call'. This is our "
            "bluff after human had checked (HU:05664).")}, 1, "BluffingTheCallTurn"}},
      {"the plan for a big turn is cleared when no bet is made",
       {.cards = "Jc 8d", .board = kTurn, .plan = "BluffingTheCallIfBigTurn",
        .more = UserHoldsTheLead},
       {}, false, {}},
      {"acting first, the user's lead and his stabs: the rare bluff on a roll at most the gene",
       {.cards = "Jc 8d", .board = kTurn, .plan = "BluffingTheCallIfBigTurn", .human = floater,
        .more = AndThen(UserHoldsTheLead, ComputerInBigBlind)},
       Draws({50}, {kLowestShare}), true, {"Bet", 700, {Note(": Special play 'Bluffing the "
            "Call'. This is a rare bluff into human since we're first to act, after we bluffed the "
            "call on the flop (HU:92214).")}, 2, "BluffingTheCallIfBigTurn"}},
      {"without the user's lead the plan is left in place",
       {.cards = "Jc 8d", .board = kTurn, .plan = "BluffingTheCallTurn"},
       {}, false, {"", 0, {}, 0, "BluffingTheCallTurn"}},
      {"aces after the called flop bet check on the button to tempt a river steal",
       {.cards = "Ac Ad", .board = kTurn, .human = floater,
        .more = AndThen(ComputerHoldsTheLead, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; })},
       {}, true, {"Check", 0, {Note(": I bet the flop and was smooth called, or raised and was "
            "smooth called, by aggressive human. I have aces or better and am going to check here "
            "to provoke him to try a steal on the river (HU:9000).")}}},
      {"aces after the called flop bet acting first check to tempt a steal behind",
       {.cards = "Ac Ad", .board = kTurn, .human = floater,
        .more = AndThen(SkilledUserCalledOnce, ComputerInBigBlind)},
       {}, true, {"Check", 0, {Note(": I bet the flop and was smooth called by aggressive human. I "
            "have aces or better and am going to check here to provoke him to try a steal behind me "
            "(HU:6788).")}}},
      {"both draws covering the user push a pot of 28 big blinds",
       {.cards = "Jh Th", .board = kBothDrawsTurn, .more = PotOfChips(2800)},
       {}, true, {"Bet", 5000, {Note(kTwoCardFlushDraw), Note(kOpenEndedDraw), Note(": Special "
            "semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in tourney and we "
            "have him covered (HU:09332).")}}},
      {"a chip less, checked to on the button after a bet flop, they bet",
       {.cards = "Jh Th", .board = kBothDrawsTurn, .more = PotOfChips(2799)},
       {kLowestShare}, true, {"Bet", 1400, {Note(kTwoCardFlushDraw), Note(kOpenEndedDraw),
            Note(": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after human checked "
            "to us-trying to win it here (HU:99987).")}, 1}},
      {"after a checked flop they bet too",
       {.cards = "Jh Th", .board = kBothDrawsTurn, .flopChecked = true},
       {kLowestShare}, true, {"Bet", 700, {Note(kTwoCardFlushDraw), Note(kOpenEndedDraw),
            Note(": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW after Flop was "
            "checked around (HU:15671).")}, 1}},
      {"Pellard: first to act after a checked flop with a GOOD draw, a roll at most the gene",
       {.cards = "Ah 5h", .board = kHeartsTurn, .flopChecked = true, .human = floater,
        .more = ComputerInBigBlind},
       Rolls({50}), true, {"Check", 0, {Note(kTwoCardFlushDraw), Note(": Pellard play-I have a "
            "GOOD draw, the flop was checked around, and human will often take a stab at the pot, "
            "so we're setting up an occasional Turn checkraise with our draw based on aggro gene "
            "(HU:45131).")}, 1, "CheckraiseTurn"}},
      {"a GOOD draw covering the user pushes a pot of 24 big blinds",
       {.cards = "Ah 5h", .board = kHeartsTurn, .more = PotOfChips(2400)},
       Rolls({50}), true, {"Bet", 5000, {Note(kTwoCardFlushDraw), Note(": Special semi-bluffing "
            "human all-in with only with a GOOD draw (HU:34558).")}, 1}},
      {"first to act without a pair or overcard the semi-bluff waits for a roll at most the gene",
       {.cards = "7h 5h", .board = kHeartsTurn,
        .more = AndThen(ComputerInBigBlind, PotOfChips(1400))},
       Rolls({51}), false, {"", 0, {Note(kTwoCardFlushDraw)}, 1}},
      {"on a roll at most the gene it bets",
       {.cards = "7h 5h", .board = kHeartsTurn,
        .more = AndThen(ComputerInBigBlind, PotOfChips(1400))},
       Draws({50}, {kLowestShare}), true, {"Bet", 1000, {Note(kTwoCardFlushDraw),
            Note(": Making Semi-bluff bet with a GOOD draw (HU:03283).")}, 2}},
      {"the second barrel fires on a roll at most the float rate x 100 + 15",
       {.cards = "Qc Td", .board = kTurn, .human = floater, .more = SkilledUserCalledOnce},
       Draws({45}, {kLowestShare}), true, {"Bet", 700, {Note(": Firing out a second barrel to our "
            "Flop stab as part of Dunvik DEFENSE against human (HU:90934). We sense human was "
            "about to do it to us.")}, 2}},
      {"one above it holds fire",
       {.cards = "Qc Td", .board = kTurn, .human = floater, .more = SkilledUserCalledOnce},
       Rolls({46}), false, {"", 0, {}, 1}},
      // The computer at the user's seat shares the user's position code: it neither acts
      // before nor after him, so the plays in position and the hold-back acting first differ.
      {"at the user's seat aces after its called flop bet do not check to tempt a river steal",
       {.cards = "Ac Ad", .board = kTurn, .human = floater, .more = [] {
          // Matches the skilled-user setting of the seat-2 aces case, so only the seat differs.
          udtPreferences.lngHumanPlayerSkillLevel = 2;
          // Makes the computer at seat 1 the flop's aggressor, taking the place of
          // ComputerHoldsTheLead in the seat-2 aces cases.
          udtHand.lngLastAggressorSeat = 1;
        }},
       {}, false, {}, true},
      {"at the user's seat both draws after a bet flop do not bet as if checked to",
       {.cards = "Jh Th", .board = "9h 8c 2h 3d"},
       {}, false, {"", 0, {kUserSeatFlushDraw, "Seat 1: I found a "
            "booDoIHaveAGOODStraightDraw where top card rank is 11 (same ID top of all logic "
            "sections)."}}, true},
      {"at the user's seat without a pair or overcard the semi-bluff waits for a roll at most "
       "the gene",
       {.cards = "7h 5h", .board = kHeartsTurn, .more = PotOfChips(1400)},
       Rolls({51}), false, {"", 0, {kUserSeatFlushDraw}, 1}, true},
      {"at another table only the first rules can decide",
       {.cards = "Ah 5h", .board = kHeartsTurn, .table = 2, .human = floater,
        .more = PotOfChips(2400)},
       {}, false, {"", 0, {Note(kTwoCardFlushDraw)}}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
