// The rest of the grid's noted plays facing a flop bet, each reached through the rules before
// it: the overpair's and top pair's lay-downs, the reads beside a pair below the top card, the
// short-handed reads and the two lower pair's override.
#include <gtest/gtest.h>

#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/ai_flop_vs_bet/flop_bet_fixture.h"

namespace velmora {
namespace {

// An empty subclass gives these cases their own suite name while they share FlopVsBetTest's set-up
// and helpers.
class FlopBranchNotesTest : public FlopVsBetTest {};

// A second preflop raise by seat 4 (the button): the reraised-pot caution without a roll.
void ReraisedBySeat4(Scenario& s) {
  // Two preflop raises mark the pot as reraised, which the label ties to a caution that needs no
  // roll.
  s.preflopRaises = 2;
  // The change is queued with AddLastWord so that it lands after the scenario's own writes to
  // udtHand. Position code 1 names seat 4, the button, as the raiser.
  AddLastWord(s, [] { udtHand.lngPreflopRaiserPosition = 1; });
}

TEST_F(FlopBranchNotesTest, OverpairAndTopPairLayDowns) {
  // Each case gives a label, a change to the scenario, the scripted draws, the expected word and
  // amount, and the expected notes in log order.
  RunCases("Jc Jh", "9d 7d 2d",
           {{"jacks after two preflop raises on three of a suit",
             [](Scenario& s) {
               ReraisedBySeat4(s);
               BetRatio(s, 0.8);
             },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down a overpair to a bet with a dangerous board and dangerous "
              "preflop raises (PR:2231)."}}});
  // The reraised pot and the 0.8-pot bet repeat with top pair in place of the overpair, and the
  // play gets its own tag.
  RunCases("Jc 9c", "Jd 7d 2d",
           {{"top jacks in the same spot",
             [](Scenario& s) {
               ReraisedBySeat4(s);
               BetRatio(s, 0.8);
             },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down a top pair to a bet with a dangerous board and dangerous "
              "preflop raises (PR:7666)."}}});
  // By the label, UserBets' first argument of 1300 is the 13 big blinds faced, and 1.0 is the bet
  // over the pot.
  RunCases("Tc Td", "9d 7h 2s",
           {{"tens facing 13 big blinds fear a higher overpair",
             [](Scenario& s) { UserBets(s, 1300, 1000, 1.0); },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down a small overpair to a raise, worried about a higher overpair "
              "(98769)."}}});
  // The bet of 0.75 of the pot and the label's three in the hand pick the big-hand lay-down even
  // with an overpair to the board's jacks.
  RunCases("Qc Qd", "Jd Jh 2s",
           {{"queens over a board pair of jacks facing 15 big blinds, three in the hand",
             [](Scenario& s) { UserBets(s, 1500, 2000, 0.75); },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down big hand (Z0002)."}}});
  // A ratio of 1.1 puts the bet above the pot, and a nine kicker is not enough to stay.
  RunCases("Tc 9d", "Th 7d 2s",
           {{"top tens with a nine kicker facing 11 big blinds above the pot",
             [](Scenario& s) { UserBets(s, 1100, 1000, 1.1); },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down big hand (Z0023)."}}});
  // A three-heart board, a ten kicker and a 1.2 overbet pick another lay-down tag.
  RunCases("Jc Td", "Jh 9h 2h",
           {{"top jacks with a ten kicker on three hearts facing an overbet of 13 big blinds",
             [](Scenario& s) { UserBets(s, 1300, 1000, 1.2); },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down big hand (Z3484)."}}});
  // Only the entered count changes here; two entered and the paired board fold top kings.
  RunCases("Kc 9d", "Kh Td Ts",
           {{"top kings on a board pair of tens with two entered",
             [](Scenario& s) { s.playersEntered = 2; },
             {},
             "Fold",
             0,
             {"Seat 3: Laying down big hand (Z4332)."}}});
}

TEST_F(FlopBranchNotesTest, PairBelowTheTopCard) {
  RunCases(
      "Jc Jd", "Kd 9h 4s",
      {
          {"a weak heads-up stab is raised by a gene of 51 with jacks",
           [](Scenario& s) {
             // Heads-up, a stab ratio of 3 / (9 + 1) = 0.3 and a gene of 51 raise a 0.9-pot bet.
             // The lone 0.0 draw sizes the raise at 1500.
             HeadsUp(s);
             Stabs(s, 3, 9);
             Me(s).gene = 51;
             BetRatio(s, 0.9);
           },
           {0.0},
           "Raise",
           1500,
           {"Seat 3: Semi-bluff raise into human lead with a piece of the board, due to the "
            "weakness of the bet (17735)."}},
          {"three-handed by a stab ratio of 0.4",
           [](Scenario& s) {
             // Without HeadsUp the spot is three-handed, and the stab ratio is 2 / (4 + 1) = 0.4,
             // as the label gives.
             Stabs(s, 2, 4);
             Me(s).gene = 51;
             BetRatio(s, 0.9);
           },
           {0.0},
           "Raise",
           1500,
           {"Seat 3: Semi-bluff raise into human lead with a decent piece of the board, due to "
            "the weakness of the bet (12836)."}},
      });
  // In both draw cases this flush-draw note is logged before the play's own note.
  const char* flushDraw = "Seat 3: I found a 2-card hidden booDoIHaveAGOODFlushDraw.";
  // A costly bet into a pot of 25 big blinds; a gene of 30 against a user with more than half
  // his stack in keeps the early draw plays out.
  const auto bigPot = [](Scenario& s) {
    UserBets(s, 900, 1600, 0.9);
    Me(s).gene = 30;
    User(s).earlierBets = 3000;
  };
  // With no roll scripted, the first case goes all-in for 6000 on the big pot alone.
  RunCases("9h 8h", "Kh 9d 2h",
           {
               {"a big draw beside the pair covering the user: all-in",
                bigPot,
                {},
                "Raise",
                6000,
                {flushDraw,
                 "Seat 3: Semi-bluff into all players due to large pot on a big draw with a piece "
                 "of the board (18120)."}},
               {"against a stabber, at a roll within his stabs",
                [&bigPot](Scenario& s) {
                  bigPot(s);
                  // A ratio of 2 / (4 + 1) = 0.4 makes the roll of 40 reach exactly 40, as in
                  // HabitPercentReaches.
                  Stabs(s, 2, 4);
                },
                {R(40)},
                "Raise",
                6000,
                {flushDraw,
                 "Seat 3: Semi-bluff into human lead on a big draw with a pieced of the board "
                 "(1127)."}},
           });
  RunCases("8c 6d", "9d 8h 5s",
           {{"a gutshot with a gene above 50 in a big pot",
             [](Scenario& s) {
               UserBets(s, 900, 1600, 0.9);
               // A gene of 51 is above 50. Even a roll of 99 leads to the all-in for 6000.
               Me(s).gene = 51;
             },
             {R(99)},
             "Raise",
             6000,
             {"Seat 3: Semi-bluff into all players due to large pot on a gutshot draw with a piece "
              "of the board (14020)."}}});
  // T-9-8 is draw-heavy (a run of three above a 7) but needs no GOOD draw to stay in.
  RunCases("8c 2d", "Td 9h 8s",
           {{"a rare stone bluff into a draw-heavy board",
             [](Scenario& s) {
               // A stab ratio of 1 / (1 + 1) = 0.5 and a gene of 60.
               Stabs(s, 1, 3);
               Skill(s, 2);
               Me(s).gene = 60;
             },
             {R(59), R(25), 0.0},
             "Raise",
             1100,
             {"Seat 3: Making a rare stone bluff reraise of human player into dangerous board just "
              "to stay unpredictable, based on my aggro gene and his stabbing frequency (54012). "
              "Does this occur too frequently?"}}});
  RunCases("4c 3d", "Kd 7h 4s",
           {{"the last call on the outs' price",
             [](Scenario& s) {
               // A small bet of 300 into a larger pot. With one preflop raise and five outs, the
               // call comes from the outs' price.
               UserBets(s, 300, 2700, 0.9);
               s.preflopRaises = 1;
               Outs(s, 5);
             },
             {},
             "Call",
             300,
             {"Seat 3: Just want to see if this ever fires-Odds calculation (9999)."}}});
  RunCases("7c 7d", "9d 8h 2s",
           {{"middle pair on a low board against an occasional stabber",
             [](Scenario& s) {
               // A stab ratio of 3 / (9 + 1) = 0.3 is the label's occasional stabber.
               Stabs(s, 3, 9);
               Me(s).stack = 1900;
             },
             {},
             "Call",
             500,
             {"Seat 3: I have middle pair, human likes to stab occasionally, and the top card on "
              "board is 9 or less. Making call (56119)."}}});
  // Heads-up with 18 big blinds behind against a hyper-aggressive user who comes over the top
  // below top pair in 3 of 10 bets faced: the frequency bluff raises only above the roll.
  const auto hyper = [](Scenario& s) {
    HeadsUp(s);
    Me(s).stack = 1800;
    Me(s).gene = 60;
    UserBets(s, 400, 700, 0.9);
    s.human.lngHumanAggressiveActions = 7;
    s.human.lngHumanAggressionChances = 9;
    Stabs(s, 4, 9);
    s.human.lngHumanStealsBelowK8 = 2;
    s.human.lngHumanStealChances = 9;
    s.human.lngHumanLimperRaises = 1;
    s.human.lngHumanRaisesBelowTopPair = 3;
    // Three raises below top pair over 9 + 1 bets faced gives the 0.3 that the frequency bluff's
    // roll is measured against.
    s.human.lngHumanBetsFacedBelowTopPair = 9;
  };
  // A roll of 29 is under 30, so the seat raises 1200. A roll of 30 fails, and the seat folds with
  // no note.
  RunCases("7c 7d", "9d 8h 2s",
           {
               {"a roll of 29",
                hyper,
                {R(29), 0.0},
                "Raise",
                1200,
                {"Seat 3: Fighting back against human with using my 'Frequency Bluff' check, based "
                 "entirely on how often the human comes over the top of our stabs with less than "
                 "top pair (07603)."}},
               {"a roll of 30 is not above the ratio", hyper, {R(30)}, "Fold", 0, {}},
           });
}

// Four dealt in (short-handed), unless said otherwise.
TEST_F(FlopBranchNotesTest, ShortHandedReads) {
  RunCases("9c 8c", "Kd 7d 2d",
           {{"a dangerous board with a few outs against a frequent stabber",
             [](Scenario& s) {
               ShortHanded(s);
               // A stab ratio of 3 / (4 + 1) = 0.6 lets the roll of 34 through, and three outs
               // meet the note's couple of outs.
               Stabs(s, 3, 4);
               BetRatio(s, 0.6);
               Outs(s, 3);
             },
             {R(34), 0.0},
             "Raise",
             1300,
             {"Seat 3: Shorthand strat ... Coming over the top of human stabber in shorthanded "
              "play, and into a dangerous looking board, based solely on his stabbing frequency "
              "and me having at least a couple outs (33298). Was the raise large enough?"}}});
  RunCases("Jc Tc", "Kd Jh 4s",
           {{"a pair of jacks under a king comes over a stab",
             [](Scenario& s) {
               ShortHanded(s);
               // A stab ratio of 3 / (9 + 1) = 0.3, so a roll of 30 reaches it.
               Stabs(s, 3, 9);
             },
             {R(30), 0.0},
             "Raise",
             1300,
             {"Seat 3: Shorthanded strat ... Coming over top of prevalent human stabber with a "
              "piece of the board larger than 88 (44438)."}}});
  RunCases("5c 5d", "Kd 9h 4s",
           {{"three dealt in: a small pair raises by the stab frequency",
             [](Scenario& s) {
               ShortHanded(s);
               // Dropping the last seat, seat 5, leaves three dealt in.
               s.seats.pop_back();  // seat 5
               HeadsUp(s);
               Stabs(s, 3, 9);
               BetRatio(s, 0.6);
             },
             {R(90), R(90), R(30), 0.0},
             "Raise",
             1300,
             {"Seat 3: Shorthanded strat ... Human made the stab, and only 3 players at table, so "
              "I'm coming over the top of human stabber based purely on his stabbing frequency "
              "(31196), since I have some small part of board. Was this a good spot?"}}});
  RunCases("5c 4d", "9d 8h 2s",
           {{"nothing but 7 outs calls a small bet three-handed",
             [](Scenario& s) {
               ShortHanded(s);
               // The bet is 0.4 of the pot, and seven outs meet the note's 7 or more.
               UserBets(s, 400, 1000, 0.4);
               Outs(s, 7);
             },
             {},
             "Call",
             400,
             {"Seat 3: Shorthanded strat ... Human made the stab, and since the bet was fairly "
              "small, I'm coming over the top of him with 7 or more outs (23215). Was this a good "
              "spot?"}}});
}

TEST_F(FlopBranchNotesTest, TwoLowerPairOverride) {
  RunCases("7c 2d", "Kh 7d 2s",
           {{"an overbet above 28 big blinds with 12 outs",
             [](Scenario& s) {
               // 2900 is above 28 big blinds, and with 12 outs the two lower pair overrides the
               // fold and goes all-in for 6000.
               UserBets(s, 2900, 1000, 1.3);
               Outs(s, 12);
             },
             {},
             "Raise",
             6000,
             {"Seat 3: Tolerance OVERRIDE ... I Have two pair (two lower pair), AND I have a GOOD "
              "Flush/Straight DRAW (12230), so I couldn't fold it to tolerance."}}});
}

}  // namespace
}  // namespace velmora
