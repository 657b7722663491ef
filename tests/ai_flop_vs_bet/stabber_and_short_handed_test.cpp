// Plays against a frequent stabber and the short-handed plays facing a flop bet.
#include <gtest/gtest.h>

#include "core/developer_flags.h"
#include "core/table_state.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

// Reuses the FlopVsBetTest fixture as it is; the empty subclass only gives these tests their own
// suite name.
class FlopStabberTest : public FlopVsBetTest {};

// Seat 3 acts before the user: the button is seat 1.
void BeforeTheUser(Scenario& s) {
  // Layered on a stabber setup, this turns the in-position raise cases below into calls that carry
  // the BetOutOnTurn plan.
  s.button = 1;
}

// One preflop raise and a stab ratio of 0.5 on K-8-3: the prevalent stabber's texture.
void PrevalentStabber(Scenario& s) {
  // The comment above pairs this single preflop raise with the stab ratio as the prevalent
  // stabber's texture; the ShortHanded case on 9-8-2 with no preflop raise lists other notes
  // instead.
  s.preflopRaises = 1;
  Stabs(s, 1, 1);
}

// The three Q-J cases keep the hand and texture and change one thing at a time: in position it
// reraises, out of position it bluffs the call, and with profiling off it folds.
TEST_F(FlopStabberTest, PrevalentStabber) {
  // Q-J holds no piece of K-8-3, so the first case raises by frequency alone, to 1300, while 8-7
  // below pairs the eight and raises 1500.
  RunCases("Qc Jc", "Kd 8h 3s",
           {
               {"reraised by frequency: 50 - 15 reaches a roll of 35",
                [](Scenario& s) { PrevalentStabber(s); },
                {R(26), R(35), 0.0},
                "Raise",
                1300,
                {"Seat 3: Reraising prevalent human stabber (55607)."}},
               {"bluffing the call out of position",
                [](Scenario& s) {
                  PrevalentStabber(s);
                  // The only difference from the first case: acting before the user, roll 25 gives
                  // a call of 500 and the BetOutOnTurn plan instead of a reraise.
                  BeforeTheUser(s);
                },
                {R(25)},
                "Call",
                500,
                {"Seat 3: BLUFFING THE CALL (45822), going to force bet out ahead of human on turn "
                 "before he can make a bet."},
                "BetOutOnTurn"},
               {"no rule of it acts with the profiler off",
                [](Scenario& s) {
                  PrevalentStabber(s);
                  BeforeTheUser(s);
                  // The flag is a global, so it is set through AddLastWord like the other global
                  // writes here. A Fold with no notes shows that no stabber rule ran.
                  AddLastWord(s, [] { booDeactivateHumanProfiling = true; });
                },
                {},
                "Fold",
                0,
                {}},
           });
  // With a pair of eights the second roll of 50 still reraises, where the case above needed 35,
  // and the note names the piece of the flop.
  RunCases("8c 7c", "Kd 8h 3s",
           {{"a piece of the flop reraises within the gene",
             [](Scenario& s) { PrevalentStabber(s); },
             {R(26), R(50), 0.0},
             "Raise",
             1500,
             {"Seat 3: Reraising prevalent human stabber (44590) with any piece of the Flop."}}});
  // A gene of 30 against a user who has put in more than half his stack skips the GOOD-draw
  // semi-bluffs, which would otherwise come first.
  RunCases("Qd Jd", "Kd 8d 3s",
           {{"a GOOD draw covering the user in a tournament pot of 20 big blinds",
             [](Scenario& s) {
               // The case name counts this pot as 20 big blinds, which makes the big blind 100.
               PrevalentStabber(s);
               s.pot = 2000;
               // A gene of 30, together with the user's earlier bets below, skips the GOOD-draw
               // semi-bluffs that would otherwise come first, as the comment above says.
               Me(s).gene = 30;
               // These 3000 in earlier bets are what the comment above calls more than half the
               // user's stack; the raise to 6000 is the all-in that covers him.
               User(s).earlierBets = 3000;
             },
             {R(90)},
             "Raise",
             6000,
             {"Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.",
              "Seat 3: Special semi-bluffing all-in against prevalent human stabber GOOD DRAW, "
              "since we're in tourney and we have him covered (55889)."}}});
}

// A stab ratio of 0.4 misses the prevalent stabber (0.5) but meets the basic one (0.35).
TEST_F(FlopStabberTest, BasicStabber) {
  // A-5 on Q-8-3 holds an overcard and no pair; the note reads the stab as weak because the bet
  // does not match the queen.
  RunCases("Ac 5d", "Qd 8h 3s",
           {
               {"a stab that does not match the top card",
                [](Scenario& s) {
                  Stabs(s, 2, 4);
                  // The second case drops this call and adds BeforeTheUser, and the same stab is
                  // then called with a plan instead of raised.
                  Skill(s, 2);
                },
                {R(40), 0.0},
                "Raise",
                1500,
                {"Seat 3: Senses a weak stab because the bet does not match the Top card on board "
                 "(22548)."}},
               {"bluffing the call in front of a basic stabber",
                [](Scenario& s) {
                  Stabs(s, 2, 4);
                  BeforeTheUser(s);
                },
                {R(15)},
                "Call",
                500,
                {"Seat 3: BLUFFING THE CALL (33411) against basic stabber, force betting out on "
                 "turn in front of human, who has position."},
                "BetOutOnTurn"},
           });
  // Nines on board with exactly one preflop raise: the note says the small set is not believed.
  RunCases("Ac 5d", "9d 9h 3s",
           {{"a small board pair after one preflop raise",
             [](Scenario& s) {
               Stabs(s, 2, 4);
               Skill(s, 2);
               s.preflopRaises = 1;
             },
             {R(40), 0.0},
             "Raise",
             1500,
             {"Seat 3: Senses human may be representing small set, and doesn't buy it with exactly "
              "1 preflop raise(28328)."}}});
  // A high board pair with no preflop raise hits a different rule from the small pair above, but
  // with the same draws and the same raise of 1500.
  RunCases("Ac 5d", "Td Th 3s",
           {{"a high board pair with no preflop raise",
             [](Scenario& s) {
               Stabs(s, 2, 4);
               Skill(s, 2);
             },
             {R(40), 0.0},
             "Raise",
             1500,
             {"Seat 3: Senses the human (with DM set higher than 35%) trying to represent the big "
              "set on board, and not buying it (11988)."}}});
}

// Short-handed play against a stab: the heads-up bet ratio picks which raising note fires, and the
// seat count picks between raising and calling.
TEST_F(FlopStabberTest, ShortHandedStabs) {
  RunCases("9c 8c", "Kd 9h 4s",
           {
               {"a weak heads-up stab is raised within the gene",
                [](Scenario& s) {
                  ShortHanded(s);
                  HeadsUp(s);
                  Stabs(s, 1, 1);
                  // A ratio of 0.4 gives the weak-stab note and 0.6 the propensity note below;
                  // both raise 1300 at roll 50.
                  BetRatio(s, 0.4);
                },
                {R(50), 0.0},
                "Raise",
                1300,
                {"Seat 3: Human's stab was weak, and my aggro gene said to attack just for this "
                 "reason (67556)."}},
               {"a frequent heads-up stabber is raised by his frequency",
                [](Scenario& s) {
                  ShortHanded(s);
                  HeadsUp(s);
                  Stabs(s, 1, 1);
                  BetRatio(s, 0.6);
                },
                {R(50), 0.0},
                "Raise",
                1300,
                {"Seat 3: Raising human player due to his high propensity to stab, and based on "
                 "that propensity (43245)."}},
               {"three in the hand: the call to bluff on the river",
                [](Scenario& s) {
                  // Without HeadsUp three stay in the hand, and the same stab is called with no
                  // roll, leading to the BluffingTheCallRiver plan.
                  ShortHanded(s);
                  Stabs(s, 1, 1);
                },
                {},
                "Call",
                500,
                {"Seat 3: Due to human player propensity to stab, we're Bluffing the Call with a "
                 "pair or better (36751)."},
                "BluffingTheCallRiver"},
               {"five dealt in: no short-handed play",
                [](Scenario& s) {
                  // Erasing the seat at index 5 leaves five dealt in, and the call comes from a
                  // general rule rather than any short-handed one.
                  s.seats.erase(s.seats.begin() + 5);
                  Stabs(s, 1, 1);
                },
                {},
                "Call",
                500,
                {"Seat 3: 'Calling stabbing human with a piece of the board with no more than one "
                 "other opponent in hand (18985)."}},
           });
}

TEST_F(FlopStabberTest, ShortHandedBoardsPairsAndDraws) {
  // A pair of sevens under K-Q-J folds with no note at all, even at a bet ratio of 0.6.
  RunCases("7c 7d", "Kd Qh Js",
           {{"a low pair under three high cards folds silently",
             [](Scenario& s) {
               ShortHanded(s);
               BetRatio(s, 0.6);
             },
             {},
             "Fold",
             0,
             {}}});
  // The roll that decides is between 50, which raises to 1700, and 51, which calls 500; neither
  // writes a note.
  RunCases(
      "Kc Qh", "Kd 7h 2s",
      {
          {"top pair raises Medium within the gene",
           [](Scenario& s) { ShortHanded(s); },
           {R(50), 0.0},
           "Raise",
           1700,
           {}},
          {"and calls above it", [](Scenario& s) { ShortHanded(s); }, {R(51)}, "Call", 500, {}},
      });
  // With three diamonds on board top pair raises 2100 rather than 1700, and a single draw of 0.0
  // is enough.
  RunCases("Kc Qh", "Kd 7d 2d",
           {{"top pair on three of a suit raises Large",
             [](Scenario& s) { ShortHanded(s); },
             {0.0},
             "Raise",
             2100,
             {"Seat 3: Shorthanded strat ... Coming over the top of human stabber with top "
              "pair/overpair due to dangerous looking board (43211)."}}});
  // The draw note is written before the decision note in both T-9 cases, so each expected list
  // starts with it.
  const char* draw =
      "Seat 3: I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
      "rank is 12 (same ID top of all logic sections).";
  // For the draw the cut is between roll 35, which raises to 1700, and 36, which calls.
  RunCases("Tc 9c", "Qd Jh 2s",
           {
               {"a draw raises at a roll of 35",
                [](Scenario& s) { ShortHanded(s); },
                {R(35), 0.0},
                "Raise",
                1700,
                {draw,
                 "Seat 3: Shorthanded strat ... Coming over the top of human stabber with some "
                 "type of draw, perhaps also with a piece of the flop (46589)."}},
               {"and calls above it, bluffing the call against a stabber",
                [](Scenario& s) {
                  ShortHanded(s);
                  // With the stab count set, roll 36 calls and records the BluffingTheCallTurn
                  // plan.
                  Stabs(s, 2, 4);
                },
                {R(36)},
                "Call",
                500,
                {draw,
                 "Seat 3: Shorthanded strat ... Smooth calling human stabber with some type of "
                 "draw and likely going to 'Bluff the call' on Turn (47799)."},
                "BluffingTheCallTurn"},
           });
}

// The bettor's personality is read at the table being played.
TEST_F(FlopStabberTest, ShortHandedCallsAComputerBettorUnlessDeadMoney) {
  // Against a computer bettor the call is made with no note; only the plan shows which rule
  // decided.
  RunCases("Jc Tc", "Kd Jh 4s",
           {
               {"a Tough computer bettor is called with a plan",
                [](Scenario& s) {
                  ShortHanded(s);
                  ComputerBets(s);
                },
                {},
                "Call",
                500,
                {},
                "BluffingTheCallTurn"},
               {"at table 2 the bettor is read there, whatever table 1 holds",
                [](Scenario& s) {
                  ShortHanded(s);
                  ComputerBets(s);
                  s.table = 2;
                  // Writing Dead Money into udtTables[1] while playing table 2 does not change the
                  // call, so the bettor's personality is not read from there.
                  AddLastWord(s, [] { udtTables[1].strPersonalities[4] = "Dead Money"; });
                },
                {},
                "Call",
                500,
                {},
                "BluffingTheCallTurn"},
           });
  // The Dead Money bettor is now set on the scenario's own seat for table 2, which removes the
  // plan.
  Scenario s = FlopBet("Jc Tc", "Kd Jh 4s");
  ShortHanded(s);
  ComputerBets(s);
  s.table = 2;
  Behind(s).personality = "Dead Money";
  // Six middling draws let any path that rolls run without running out of draws.
  s.draws = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
  const ScenarioOutcome o = RunFlopBet(s);
  // Only the plan is checked, since which action Dead Money takes is left open here.
  EXPECT_NE(o.plan, "BluffingTheCallTurn");
  // Whatever the path, it must end without an error tail.
  EXPECT_EQ(o.errorTails, 0);
}

TEST_F(FlopStabberTest, ShortHandedSmallPairsOvercardsAndNothing) {
  // Fives sit below TT, so each note asks whether the spot was good; roll 20 raises, while roll 21
  // falls through to a second roll.
  RunCases("5c 5d", "Kd 9h 4s",
           {
               {"a small pair comes over a stab ratio of 0.3 at a roll of 20",
                [](Scenario& s) {
                  ShortHanded(s);
                  Stabs(s, 3, 9);
                },
                {R(20), 0.0},
                "Raise",
                1300,
                {"Seat 3: Coming over the top of human stabber in shorthanded play, based solely "
                 "on his stabbing frequency (35546) and I have a small pair less than TT. Was this "
                 "a good spot?"}},
               {"or calls at a second roll of 30",
                [](Scenario& s) {
                  // The second roll, 30, decides the call, and the plan is left unchecked because
                  // the case gives none.
                  ShortHanded(s);
                  Stabs(s, 3, 9);
                },
                {R(21), R(30)},
                "Call",
                500,
                {"Seat 3: Shorthanded strat ... Calling the human stabber here to 'Bluff the "
                 "Call' on the Turn, based solely on his stabbing frequency (44210), and and I "
                 "have a small pair less than TT. Was this a good spot?"}},
           });
  // Two overcards to the jack take the overcard or gutshot branch, which raises at roll 30.
  RunCases("Ac Qd", "Jd 7h 2s",
           {{"two overcards come over the stab",
             [](Scenario& s) {
               ShortHanded(s);
               Stabs(s, 3, 9);
             },
             {R(30), 0.0},
             "Raise",
             1300,
             {"Seat 3: Shorthanded strat ... Human made the stab, and I'm coming over the top "
              "with either 2 overcards or 1 overcard and a gutshot (34221). Was this a good "
              "spot?"}}});
  // On 9-8-2 with no preflop raise the prevalent stabber's reads do not apply.
  RunCases("5c 4d", "9d 8h 2s",
           {
               {"nothing against a stabber of 0.6",
                [](Scenario& s) {
                  // Nothing on 9-8-2 against this stab count raises at roll 50, and the note cites
                  // more than 50% stabbing.
                  ShortHanded(s);
                  Stabs(s, 3, 4);
                },
                {R(50), 0.0},
                "Raise",
                1300,
                {"Seat 3: Shorthanded strat ... Human made the stab, and he's doing it more than "
                 "50% of the time, so I'm coming over the top of him with NOTHING (21145). Was "
                 "this a good spot?"}},
               {"nothing against a stabber of 0.7 calls at a roll of 15",
                [](Scenario& s) {
                  ShortHanded(s);
                  // At the higher stab count, roll 61 does not raise and a second roll of 15
                  // smooth-calls, with the 65% note and the BluffingTheCallTurn plan.
                  Stabs(s, 7, 9);
                },
                {R(61), R(15)},
                "Call",
                500,
                {"Seat 3: Shorthanded strat ... Human made the stab, and he's doing it more than "
                 "65% of the time, so I'm smooth calling with NOTHING to try to take it away on "
                 "Turn (66785). Was this a good spot?"},
                "BluffingTheCallTurn"},
           });
}

}  // namespace
}  // namespace velmora
