// A pair below the top board card facing a flop bet: the lay-downs, the reads of the user's
// stabs, the draws beside the pair, second pair and staying power, and the Dead Money list.
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

class FlopPairBelowTopTest : public FlopVsBetTest {};

// A costly bet at poor odds (9 big blinds into 10, odds 2.11): the stab reads and the plain
// draw play are skipped.
void CostlyBet(Scenario& s) {
  UserBets(s, 900, 1000, 0.9);
}

// Nine-eight on K-9-4 is second pair. The first two cases bracket pot odds of 4: 900 into 2,600
// leaves a pot of 3,500 and odds of 3.89, which folds. 900 into 2,700 leaves 3,600 and exactly 4,
// which calls on R(51) and sets the turn plan.
TEST_F(FlopPairBelowTopTest, LayDownsAndTheHighUnderpair) {
  // With no Stabs call the user has 0 stabs and 0 chances, a ratio of 0 / (0 + 1) = 0, and
  // handsDealt 26 is past 25 hands. The default call of 500 is 5 big blinds, above the 4.1 of the
  // two-entrant case.
  RunCases(
      "9c 8d", "Kd 9h 4s",
      {
          {"an overbet above the tolerance at odds below 4",
           [](Scenario& s) { UserBets(s, 900, 2600, 1.1); },
           {},
           "Fold",
           0,
           {"Seat 3: Overbet protection: I'm folding an underpair (77432)."}},
          {"pot odds of exactly 4 do not fold there: second pair calls on",
           [](Scenario& s) { UserBets(s, 900, 2700, 1.1); },
           {R(51)},
           "Call",
           900,
           {"Seat 3: Smooth calling human only with second pair under right conditions and will "
            "bet out if he checks the turn (42356)."},
           "BetOutOnTurnIfHumanChecks"},
          {"two entered and a call above 4.1 big blinds",
           [](Scenario& s) { s.playersEntered = 2; },
           {},
           "Fold",
           0,
           {"Seat 3: Multi players showing interest, tossing my underpair if not in paint "
            "(92934)."}},
          {"a user who never stabbed, with no stab chance counted, after 25 hands",
           [](Scenario& s) { s.event.handsDealt = 26; },
           {},
           "Fold",
           0,
           {"Seat 3: I have a piece of the board, but the Human has stabbed, and he rarely stabs "
            "without the goods, so we're going to let it go (23117)."}},
      });
  // Jacks under a king consume a first roll of 99 before the gene roll. A second roll of 50 raises
  // 1,300 and takes one more value, while 51 calls 500. Queens raise even at a second 99.
  RunCases("Jc Jd", "Kd 9h 4s",
           {
               {"jacks under a king raise within the gene",
                [](Scenario&) {},
                {R(99), R(50), 0.0},
                "Raise",
                1300,
                {"Seat 3: Hanging tough on flop with high underpair (HT942)."}},
               {"and call above it",
                [](Scenario&) {},
                {R(99), R(51)},
                "Call",
                500,
                {"Seat 3: Hanging tough on flop with high underpair (HT943)."}},
           });
  RunCases("Qc Qd", "Kd 9h 4s",
           {{"queens under a king always raise",
             [](Scenario&) {},
             {R(99), R(99), 0.0},
             "Raise",
             1300,
             {"Seat 3: Hanging tough on flop with high underpair (HT942)."}}});
  // Under an ace after a raise a roll above the gene sends jacks on without the second roll;
  // the ace in a three-way pot then drops them.
  RunCases(
      "Jc Jd", "Ad 9h 4s",
      {{"jacks under an ace", [](Scenario& s) { s.preflopRaises = 1; }, {R(51)}, "Fold", 0, {}}});
}

// A Stabs(3, 9) user has a ratio of 3 / 10 = 0.3. Heads-up, the half-pot bet is called as weak.
// CostlyBet's 900 into 1,000 skips that read, and R(50) raises to 2,400.
TEST_F(FlopPairBelowTopTest, StabReadsAndDraws) {
  RunCases(
      "9c 8d", "Kd 9h 4s",
      {
          {"a weak heads-up stab is called",
           [](Scenario& s) {
             HeadsUp(s);
             Stabs(s, 3, 9);
           },
           {},
           "Call",
           500,
           {"Seat 3: Calling into solo human lead with a piece of the board, due to the weakness "
            "of the bet (19665)."}},
          {"a costly bet skips the stab reads: second pair fights back",
           [](Scenario& s) {
             HeadsUp(s);
             Stabs(s, 3, 9);
             CostlyBet(s);
           },
           {R(50), 0.0},
           "Raise",
           2400,
           {"Seat 3: Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if "
            "human lead, or bet was 35% of pot or smaller), to try to win it here (54109)."}},
      });
  // Nine-eight on T-9-4 after one preflop raise shows the gene line: R(50) raises 1,300 and R(51)
  // calls 500.
  RunCases(
      "9c 8d", "Td 9h 4s",
      {
          {"a low board after one preflop raise: raise within the gene",
           [](Scenario& s) { s.preflopRaises = 1; },
           {R(50), 0.0},
           "Raise",
           1300,
           {}},
          {"call above it", [](Scenario& s) { s.preflopRaises = 1; }, {R(51)}, "Call", 500, {}},
      });
  // Jack-nine on K-Q-9 pairs the nine and needs a ten for the straight. Half the gene separates
  // R(25), a 1,500 raise, from R(26), a call. The costly bet folds with no roll.
  RunCases("Jc 9d", "Kd Qh 9s",
           {
               {"a gutshot raises within half the gene",
                [](Scenario&) {},
                {R(25), 0.0},
                "Raise",
                1500,
                {}},
               {"and calls above it", [](Scenario&) {}, {R(26)}, "Call", 500, {}},
               {"a costly bet on three high cards drops it",
                [](Scenario& s) { CostlyBet(s); },
                {},
                "Fold",
                0,
                {}},
           });
  // Eight-six on 9-8-5 pairs the eight and needs a seven. Here the costly bet brings a 2,700 raise
  // instead of a fold.
  RunCases("8c 6d", "9d 8h 5s",
           {{"a costly bet: the gutshot's own raise",
             [](Scenario& s) { CostlyBet(s); },
             {R(50), 0.0},
             "Raise",
             2700,
             {"Seat 3: Semi-bluff into all players on a gutshot draw with a piece of the board "
              "(11123). Was the raise large enough?"}}});
}

// A pair of nines with a two-card flush draw under a king, facing a costly bet in a pot below
// 18 big blinds (so the draw plays of the early sections stay out).
TEST_F(FlopPairBelowTopTest, GoodDrawBesideThePair) {
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  // UserBets(800, 900, 0.8) gives a pot of 1,700, which is 17 big blinds. Stabs(2, 4) is 2 / 5 =
  // 0.4, so R(40) sits on the ratio. In the Aggressive cases, 900 into 1,500 makes the pot 2,400;
  // there R(40) pushes all 6,000 and R(41) raises to 3,600.
  RunCases(
      "9h 8h", "Kh 9d 2h",
      {
          {"a stabbing user in a small pot: a Midsize semi-bluff",
           [](Scenario& s) {
             UserBets(s, 800, 900, 0.8);
             Stabs(s, 2, 4);
           },
           {R(40), 0.0},
           "Raise",
           2400,
           {flushDraw,
            "Seat 3: Semi-bluff into human lead on a big draw with a piece of the board (1865)."}},
          {"otherwise a Midsize raise into everyone",
           [](Scenario& s) { UserBets(s, 800, 900, 0.8); },
           {0.0},
           "Raise",
           2400,
           {flushDraw,
            "Seat 3: Semi-bluff into all players on a big draw with a piece of the board (18131). "
            "Was the raise large enough?"}},
          {"an Aggressive seat at level 6 in a big pot pushes at a roll within the stabs",
           [](Scenario& s) {
             // Gene 30, level 6 and the user's 3,000 of earlier bets are shared by both Aggressive
             // cases, so only the roll separates the push from the raise.
             UserBets(s, 900, 1500, 0.9);
             Stabs(s, 2, 4);
             Me(s).personality = "Aggressive";
             Me(s).gene = 30;
             User(s).earlierBets = 3000;
             s.event.level = 6;
           },
           {R(40)},
           "Raise",
           6000,
           {flushDraw, "Seat 3: Semi-bluff testing (4432)."}},
          {"and raises Large bluff above them",
           [](Scenario& s) {
             UserBets(s, 900, 1500, 0.9);
             Stabs(s, 2, 4);
             Me(s).personality = "Aggressive";
             Me(s).gene = 30;
             User(s).earlierBets = 3000;
             s.event.level = 6;
           },
           {R(41), 0.0},
           "Raise",
           3600,
           {flushDraw, "Seat 3: Semi-bluff testing (7689)."}},
      });
}

// Boards that need a GOOD draw: a run of three ending in a 7 at the bottom is one, the same run
// ending in an 8 is not.
TEST_F(FlopPairBelowTopTest, BoardsThatNeedAGoodDraw) {
  RunCases("8c 2d", "9d 8h 7s", {{"9-8-7", [](Scenario&) {}, {}, "Fold", 0, {}}});
  // The eights on 9-8-7 fold with no roll at all. Nine-deuce on T-9-8 reaches the staying-power
  // line: R(15) fights back with a 1,300 raise, while R(16) goes on to a second roll of 50 and
  // calls.
  RunCases("9c 2d", "Td 9h 8s",
           {{"T-9-8: second pair stays by the staying-power line",
             [](Scenario&) {},
             {R(16), R(50)},
             "Call",
             500,
             {"Seat 3: Staying power with 2nd pair. Using a base level tolerance, plus aggro gene "
              "bonus, plus 'outs' bonus to decide how large of a call we make (00911)."}},
            {"a roll of exactly 15 fights back instead",
             [](Scenario&) {},
             {R(15), 0.0},
             "Raise",
             1300,
             {"Seat 3: Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if "
              "human lead, or bet was 35% of pot or smaller), to try to win it here (54109)."}}});
  // Sevens under paired jacks face the 0.3 stabber at a ratio of 0.7. R(25) raises 1,100 and R(26)
  // folds.
  RunCases("7c 7d", "Jd Jh 2s",
           {
               {"a stabber's bet on a board paired with jacks: a small raise",
                [](Scenario& s) {
                  Stabs(s, 3, 9);
                  s.preflopRaises = 1;
                  BetRatio(s, 0.7);
                },
                {R(25), 0.0},
                "Raise",
                1100,
                {}},
               {"without it the paired board drops the pair",
                [](Scenario& s) {
                  Stabs(s, 3, 9);
                  s.preflopRaises = 1;
                  BetRatio(s, 0.7);
                },
                {R(26)},
                "Fold",
                0,
                {}},
           });
}

TEST_F(FlopPairBelowTopTest, SecondPairAndStayingPower) {
  constexpr const char* kStaying =
      "Seat 3: Staying power with 2nd pair. Using a base level tolerance, plus aggro gene bonus, "
      "plus 'outs' bonus to decide how large of a call we make (00911).";
  // Jack-four on K-J-2 is second pair. CostlyBet sets the ratio to 0.9, and the later BetRatio
  // calls replace it with 0.94 or 0.95, the two sides of the staying-power line at 9 outs. Gene 66
  // raises 2,400 with one value drawn.
  RunCases(
      "Jc 4d", "Kd Jh 2s",
      {
          {"gene 66 always fights back",
           [](Scenario& s) {
             Me(s).gene = 66;
             CostlyBet(s);
           },
           {0.0},
           "Raise",
           2400,
           {"Seat 3: Fighting back with 2nd pair (J-Q-K), RND coming back over the top (or if "
            "human lead, or bet was 50% of pot or smaller), to try to win it here (31209)."}},
          {"gene 50 with 9 outs stays for a bet of 0.94 of the pot",
           [](Scenario& s) {
             CostlyBet(s);
             BetRatio(s, 0.94);
             Outs(s, 9);
           },
           {},
           "Call",
           900,
           {kStaying}},
          {"not for 0.95: it calls to bet out if the user checks the turn",
           [](Scenario& s) {
             CostlyBet(s);
             BetRatio(s, 0.95);
             Outs(s, 9);
           },
           {},
           "Call",
           900,
           {"Seat 3: Smooth calling human only with second pair under right conditions and will "
            "bet out if he checks the turn (42356)."},
           "BetOutOnTurnIfHumanChecks"},
      });
  // A stab ratio of 0.4 raises whatever the second roll; the first roll is the basic stabber's.
  RunCases("7c 4d", "Kd 7h 2s",
           {{"a small second pair against a stabber",
             [](Scenario& s) {
               CostlyBet(s);
               Stabs(s, 2, 4);
             },
             {R(50), R(40), R(99), 0.0},
             "Raise",
             2700,
             {"Seat 3: Semi-bluff into human only according to his stab frequency, my aggro gene, "
              "or the size of the bet (=<50%), and with a small piece of the board (13110)."}}});
  // Tens under a king face Stabs(1, 4), a ratio of 1 / 5 = 0.2. R(16) then R(70) call the 900 and
  // set the turn plan.
  RunCases(
      "Tc Td", "Kd 7h 2s",
      {{"tens under a king stay against a first stab",
        [](Scenario& s) {
          CostlyBet(s);
          Stabs(s, 1, 4);
          s.preflopRaises = 1;
        },
        {R(16), R(70)},
        "Call",
        900,
        {"Seat 3: Staying power with high underpair against first human stab. Will usually bet "
         "out on Turn if human checks to me (69321)."},
        "BetOutOnTurnIfHumanChecks"}});
}

TEST_F(FlopPairBelowTopTest, LaterFoldsAndCalls) {
  // Seven-four on K-7-2 after one raise: 900 into 3,000 gives a pot of 3,900 and odds of 4.33,
  // which folds after R(50). 900 into 4,500 gives a pot of 5,400 and odds of 6, which calls at
  // R(90) and plans BetOutOnTurn.
  RunCases(
      "7c 4d", "Kd 7h 2s",
      {
          {"above the tolerance it folds",
           [](Scenario& s) {
             UserBets(s, 900, 3000, 1.1);
             s.preflopRaises = 1;
           },
           {R(50)},
           "Fold",
           0,
           {}},
          {"unless the odds are 6: it reads the user at a roll of 90",
           [](Scenario& s) {
             UserBets(s, 900, 4500, 1.1);
             s.preflopRaises = 1;
           },
           {R(50), R(90)},
           "Call",
           900,
           {},
           "BetOutOnTurn"},
          {"the user out: a roll above 15 calls when the outs pay",
           [](Scenario& s) {
             User(s).folded = true;
             ComputerBets(s);
             // UserBets sets the user's bet to 0, the pot to 1,000 and the last raise size to 0.
             // The next two lines restore seat 4's 500 and replace the pot, leaving 500 to call
             // into 4,500.
             UserBets(s, 0, 1000, 0.5);
             Behind(s).roundBet = 500;
             s.pot = 4500;
             s.preflopRaises = 1;
           },
           {R(16)},
           "Call",
           500,
           {}},
          {"second pair against a stab of 0.3 bluffs the call at good odds",
           [](Scenario& s) {
             // Stabs(3, 9) is 0.3, and BetRatio 1.0 overrides the half-pot ratio. R(1) then R(51)
             // lead to the bluffing call.
             Stabs(s, 3, 9);
             BetRatio(s, 1.0);
             s.preflopRaises = 1;
           },
           {R(1), R(51)},
           "Call",
           500,
           {"Seat 3: Smooth calling into human only with a small piece of the board, and "
            "'Bluffing the Call', with 4-1 pot odds or better, and we have a piece of the board "
            "(13910)."},
           "BluffingTheCallTurn"},
      });
  // Four-three on K-7-4 is bottom pair against the 0.3 stabber at a ratio of 1.0. Level 8 brings a
  // 1,300 raise with one value drawn. At the default level it calls, since seat 3's 6,000 is 60
  // big blinds, above the 20 in the note.
  RunCases("4c 3d", "Kd 7h 4s",
           {
               {"a frequent stabber is raised late in the event",
                [](Scenario& s) {
                  Stabs(s, 3, 9);
                  BetRatio(s, 1.0);
                  s.event.level = 8;
                },
                {0.0},
                "Raise",
                1300,
                {"Seat 3: Small semi-bluff raise into human lead with a piece of the board because "
                 "he stabs too often (16543)."}},
               {"and called with 20 big blinds behind before that",
                [](Scenario& s) {
                  Stabs(s, 3, 9);
                  BetRatio(s, 1.0);
                },
                {},
                "Call",
                500,
                {"Seat 3: Calling human lead (with =>20bb's) with a piece of the board due to his "
                 "stabbing frequency (100265)."}},
           });
}

TEST_F(FlopPairBelowTopTest, ReadsOfAStabbingUser) {
  // Heads-up after one raise with no Stabs call, the user's ratio is 0. The bet is called with no
  // roll and the turn plan is set.
  RunCases("4c 3d", "Kd 7h 4s",
           {{"a weak stab heads-up: bluffing the call",
             [](Scenario& s) {
               HeadsUp(s);
               s.preflopRaises = 1;
             },
             {},
             "Call",
             500,
             {"Seat 3: Smooth calling a weak stab with a small piece of the board (just the two of "
              "us), and 'Bluffing the Call' to force out bet on Turn if he checks (18970)."},
             "BluffingTheCallTurn"}});
}

TEST_F(FlopPairBelowTopTest, DeadMoney) {
  // Dead Money calls second pair with no roll. The second case replaces the hand with sevens under
  // K-9-8, sets Stabs(1, 1) = 1 / 2 = 0.5 and a 600 bet into 1,000 (a pot of 1,600), and raises to
  // 1,600.
  RunCases("9c 8d", "Kd 9h 4s",
           {
               {"second pair calls the user",
                [](Scenario& s) { Me(s).personality = "Dead Money"; },
                {},
                "Call",
                500,
                {}},
               {"a stab of a frequent stabber with one entrant is raised",
                [](Scenario& s) {
                  Me(s).personality = "Dead Money";
                  Me(s).cards = "7c 7d";
                  s.board = "Kd 9h 8s";
                  Stabs(s, 1, 1);
                  UserBets(s, 600, 1000, 0.6);
                },
                {0.0},
                "Raise",
                1600,
                {}},
           });
}

}  // namespace
}  // namespace velmora
