/*
 * Pins how DecideRiverFirstAction plays made hands, from an overpair up to straight flushes, when
 * the seat acts first on the river. Each TEST_F feeds RunRiverCases one hand and board with a list
 * of cases; each case edits the scenario or Story, scripts the draws and names the expected
 * action, amount, notes and plan. Many cases come in pairs one step apart, such as a roll of 50
 * against 51 or 35 against 36 big blinds, so a shifted threshold fails one side. Bets read against
 * the pot of 1,000 unless a case changes it, so 700 is 70 %.
 */
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_river_first_action/river_fixture.h"

namespace velmora {
namespace {

// Resets the runtime on both sides of each test, and the game state after it, in the same order as
// the preflop fixture.
class RiverMadeHandsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// A king-high board with no pair, no three of one suit and no four ranks in a row, so the hand's
// own cards decide the made hand.
const char* kBoard = "Kc 9d 6h 3s 2c";
// The over-action notes for chips on one street and for the hand's total; they differ only in the
// code in brackets.
const char* kOverActionStreet = "Seat 3: Over-Action on this hand. Slowing down (OA:1943).";
const char* kOverActionHand = "Seat 3: Over-Action on this hand. Slowing down (OA:2229).";

// Keeps the default Story: flop and turn both bet, with seats 1 and 4 still in.
void None(Scenario&, Story&) {}

void TurnChecked(Scenario&, Story& story) {
  story.turnChecked = true;
}

// Seat 4 folded and the turn checked, leaving seat 3 against the user alone.
void HeadsUpAfterCheckedTurn(Scenario& s, Story& story) {
  HeadsUp(s);
  story.turnChecked = true;
}

void DeadMoney(Scenario& s) {
  Me(s).personality = "Dead Money";
}

TEST_F(RiverMadeHandsTest, Overpair) {
  // Queens on a jack-high board sit one rank above the top card.
  const char* board = "Jc 9d 6h 3s 2c";
  // The first three cases bracket the hand-total note. earlierBets replaces River's 100, so 3,600
  // in writes OA:2229, while 3,500 checks without a note because both streets were bet.
  RunRiverCases("Qd Qh", board,
                {
                    {"queens with 20 big blinds on the flop",
                     [](Scenario&, Story& story) { story.flopChips = 2000; },
                     {},
                     "Check",
                     0,
                     {kOverActionStreet}},
                    {"one rank above the top card past 35 big blinds in the hand",
                     [](Scenario& s, Story&) { Me(s).earlierBets = 3600; },
                     {},
                     "Check",
                     0,
                     {kOverActionHand}},
                    {"35 big blinds go on; both streets bet above 20 check",
                     [](Scenario& s, Story&) { Me(s).earlierBets = 3500; },
                     {},
                     "Check",
                     0,
                     {}},
                    {"nobody behind after a checked turn: the pot of 10 big blinds",
                     [](Scenario& s, Story& story) {
                       // With seat 3 on the button nobody acts after it, and the 700 bet is 70 %
                       // of the 1,000 pot.
                       UserCheckedFirst(s);
                       story.turnChecked = true;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"nobody behind, a pot of 25 big blinds",
                     [](Scenario& s, Story& story) {
                       UserCheckedFirst(s);
                       story.turnChecked = true;
                       // A pot of 2,500 bets 1,300, which is 52 % of it, against 70 % of a 1,000
                       // pot.
                       s.pot = 2500;
                     },
                     {0.0},
                     "Bet",
                     1300,
                     {}},
                    {"a reraised pot checks queens after a bet turn",
                     [](Scenario& s, Story& story) {
                       UserCheckedFirst(s);
                       story.flopChecked = true;
                       s.postflopRaises = 1;
                       s.preflopRaises = 2;
                       // Two preflop raises with seat 4's position as the raiser's, a postflop
                       // raise and a bet turn make queens check with no draw.
                       story.preflopRaiserSeat = 4;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"the same pot without caution bets",
                     [](Scenario& s, Story& story) {
                       UserCheckedFirst(s);
                       story.flopChecked = true;
                       // Without the reraise and the raiser's seat the same spot bets 700, so the
                       // caution needs the reraised preflop pot.
                       s.postflopRaises = 1;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"Dead Money after a checked turn",
                     [](Scenario& s, Story& story) {
                       DeadMoney(s);
                       // Dead Money after a checked turn bets 400, 40 % of the pot, where the
                       // earlier checked-turn case bet 700.
                       story.turnChecked = true;
                     },
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"Dead Money: a roll above the gene checks below kings",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {R(51)},
                     "Check",
                     0,
                     {}},
                    {"Dead Money: a roll of 50 bets",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {R(50), 0.0},
                     "Bet",
                     300,
                     {}},
                });
  // Three postflop raises check even after a checked turn; the case runs in a list of its own.
  RunRiverCases("Qd Qh", board,
                {{"three postflop raises",
                  [](Scenario& s, Story& story) {
                    s.postflopRaises = 3;
                    story.turnChecked = true;
                  },
                  {},
                  "Check",
                  0,
                  {}}});
  // Nines paired on the board: with two others in the hand queens check, and heads-up after a
  // checked turn they bet 700.
  RunRiverCases("Qd Qh", "9c 9d 8h 3s 2c",
                {
                    {"nines on the board with two others", TurnChecked, {}, "Check", 0, {}},
                    {"nines on the board heads-up after a checked turn",
                     HeadsUpAfterCheckedTurn,
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
  RunRiverCases("8d 8h", "7c 6d 4h 2s 3c",
                {
                    {"eights with 15 big blinds in and players behind",
                     [](Scenario& s, Story& story) {
                       // Eights on a seven-high board after a checked turn: 1,500 in the hand
                       // checks with players behind, and 1,400 in the next case bets.
                       Me(s).earlierBets = 1500;
                       story.turnChecked = true;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"14 big blinds go on",
                     [](Scenario& s, Story& story) {
                       Me(s).earlierBets = 1400;
                       story.turnChecked = true;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
  // Shared by both jacks cases: a reraised pot, seat 4's position as the raiser's, and both
  // streets checked.
  auto reraisedJacks = [](Scenario& s, Story& story) {
    s.preflopRaises = 2;
    story.preflopRaiserSeat = 4;
    BothChecked(story);
  };
  RunRiverCases(
      "Jd Jh", "Tc 8d 6h 3s 2c",
      {
          {"jacks in a reraised pot past 20 big blinds",
           [reraisedJacks](Scenario& s, Story& story) {
             // The shared set-up runs first; then 2,100 in the hand takes it past 20 big blinds
             // and turns the bet into a check.
             reraisedJacks(s, story);
             Me(s).earlierBets = 2100;
           },
           {},
           "Check",
           0,
           {}},
          {"jacks in a reraised pot with little in", reraisedJacks, {0.0}, "Bet", 700, {}},
      });
  RunRiverCases("Qd Qh", board,
                {
                    {"the user checked first with seat 4 behind",
                     [](Scenario& s, Story& story) {
                       story.flopChecked = true;
                       // Button 4 puts seat 4 last to act after the user's check, and the bet
                       // drops from 700 to 500.
                       s.button = 4;
                     },
                     {0.0},
                     "Bet",
                     500,
                     {}},
                    {"a bet turn with little in",
                     [](Scenario&, Story& story) { story.flopChecked = true; },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
  // Kings with 20 big blinds on the flop and a checked turn bet 700, where queens with the same
  // flop chips checked with the street note.
  RunRiverCases("Kd Kh", board,
                {{"kings with 20 big blinds on the flop go on and bet a checked turn",
                  [](Scenario&, Story& story) {
                    story.flopChips = 2000;
                    story.turnChecked = true;
                  },
                  {0.0},
                  "Bet",
                  700,
                  {}}});
  // Aces against a user who called twice after the flop check with the plan to call while nobody
  // raises.
  RunRiverCases("Ad Ah", board,
                {
                    {"aces behind a calling user check to call without raises",
                     [](Scenario&, Story& story) { story.humanCalls = 2; },
                     {},
                     "Check",
                     0,
                     {},
                     "CheckAndCallNoRaises"},
                    {"one raise: a roll of 75 bets",
                     [](Scenario& s, Story&) {
                       s.postflopRaises = 1;
                       // One postflop raise and 1,500 in the hand: rolls 75 and 76 split the bet
                       // from the check.
                       Me(s).earlierBets = 1500;
                     },
                     {R(75), 0.0},
                     "Bet",
                     700,
                     {}},
                    {"one raise: a roll of 76 checks",
                     [](Scenario& s, Story&) {
                       s.postflopRaises = 1;
                       Me(s).earlierBets = 1500;
                     },
                     {R(76)},
                     "Check",
                     0,
                     {}},
                });
  // Queens with no heart on a board of four hearts. Heads-up after a checked turn they bet 400,
  // three in the hand check with the 080 plan, and a bet turn leaves no plan.
  RunRiverCases("Qd Qc", "Jh 9h 6h 3h 2c",
                {
                    {"a four-flush heads-up after a checked turn",
                     HeadsUpAfterCheckedTurn,
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"a four-flush with three in the hand",
                     TurnChecked,
                     {},
                     "Check",
                     0,
                     {},
                     "CheckAndCallMaxPercentile080"},
                    {"a four-flush after a bet turn leaves no plan", None, {}, "Check", 0, {}},
                    {"Dead Money checks a four-flush",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {},
                     "Check",
                     0,
                     {}},
                });
  // Nines and sixes both paired on the board: queens check with the 080 plan and draw nothing.
  RunRiverCases(
      "Qd Qh", "9c 9d 6h 6s 2c",
      {{"nines up on the board", None, {}, "Check", 0, {}, "CheckAndCallMaxPercentile080"}});
  // Three clubs on the board with the user as last aggressor and a checked turn: a roll of 95 bets
  // 500, and 96 checks to check-raise.
  RunRiverCases("Qd Qh", "Jc 9c 6c 3s 2d",
                {
                    {"three of a suit, the user holding the lead: 95 bets",
                     [](Scenario& s, Story& story) {
                       s.lastAggressor = 1;
                       story.turnChecked = true;
                     },
                     {R(95), 0.0},
                     "Bet",
                     500,
                     {}},
                    {"96 checks to check-raise",
                     [](Scenario& s, Story& story) {
                       s.lastAggressor = 1;
                       story.turnChecked = true;
                     },
                     {R(96)},
                     "Check",
                     0,
                     {},
                     "CheckraiseRiver"},
                });
  // Seat 3 is the last aggressor after a checked flop, so its turn bet meets a third club on the
  // river.
  auto leadIntoThirdFlushCard = [](Scenario& s, Story& story) {
    s.lastAggressor = 3;
    story.flopChecked = true;
  };
  // A roll of 50 bets 400 and 51 checks, with no plan set either way.
  RunRiverCases(
      "Qd Qh", "Jc 9c 6h 3s 2c",
      {
          {"the bettor's third flush card: the gene's roll bets",
           leadIntoThirdFlushCard,
           {R(50), 0.0},
           "Bet",
           400,
           {}},
          {"a roll above the gene checks", leadIntoThirdFlushCard, {R(51)}, "Check", 0, {}},
      });
}

TEST_F(RiverMadeHandsTest, TopPair) {
  // King with a queen kicker on the plain board. 18 big blinds on the turn trip the street note,
  // and 2,500 in the hand trips the hand note.
  RunRiverCases("Kd Qh", kBoard,
                {
                    {"18 big blinds on the turn",
                     [](Scenario&, Story& story) { story.turnChips = 1800; },
                     {},
                     "Check",
                     0,
                     {kOverActionStreet}},
                    {"more than 24 big blinds in the hand",
                     [](Scenario& s, Story&) { Me(s).earlierBets = 2500; },
                     {},
                     "Check",
                     0,
                     {kOverActionHand}},
                    {"both streets checked: kings bet 55 to 80 %",
                     [](Scenario&, Story& story) { BothChecked(story); },
                     {0.0},
                     "Bet",
                     600,
                     {}},
                    {"both streets bet: kings check", None, {}, "Check", 0, {}},
                    {"a checked turn: the pot-size bet", TurnChecked, {0.0}, "Bet", 700, {}},
                    {"a checked flop and a small hand bet",
                     [](Scenario&, Story& story) { story.flopChecked = true; },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"Dead Money with a queen kicker",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"Dead Money with the user out",
                     [](Scenario& s, Story&) {
                       // Folding the user and unfolding seat 5 keeps three in the hand, seats 3, 4
                       // and 5. Dead Money then bets 500 instead of 400. This needs dealtIn 5, or
                       // SeatOf finds no seat 5.
                       DeadMoney(s);
                       Fold(s, 1);
                       SeatOf(s, 5).folded = false;
                     },
                     {0.0},
                     "Bet",
                     500,
                     {}},
                });
  // Every case here has a checked flop. The raise count, the seat behind and the hand total set
  // whether and how much it bets.
  RunRiverCases("Kd Qh", kBoard,
                {
                    {"two raises after a checked flop",
                     [](Scenario& s, Story& story) {
                       story.flopChecked = true;
                       // Two postflop raises stop the bet entirely.
                       s.postflopRaises = 2;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"the user checked first with seat 4 behind",
                     [](Scenario& s, Story& story) {
                       story.flopChecked = true;
                       // Button 4 puts seat 4 after seat 3, and the bet is 500.
                       s.button = 4;
                     },
                     {0.0},
                     "Bet",
                     500,
                     {}},
                    {"11 big blinds in the hand",
                     [](Scenario& s, Story& story) {
                       story.flopChecked = true;
                       // 1,100 in the hand bets 700 while 1,300 in the next case bets 500, so the
                       // size steps down between them.
                       Me(s).earlierBets = 1100;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"13 big blinds with a queen kicker",
                     [](Scenario& s, Story& story) {
                       story.flopChecked = true;
                       Me(s).earlierBets = 1300;
                     },
                     {0.0},
                     "Bet",
                     500,
                     {}},
                });
  // Three clubs on the board with top pair after a checked flop and no raise still bet 700.
  RunRiverCases("Kd Qh", "Kc 9c 6c 3s 2d",
                {{"three of a suit after a checked flop, no raise",
                  [](Scenario&, Story& story) { story.flopChecked = true; },
                  {0.0},
                  "Bet",
                  700,
                  {}}});
  // Nines and eights both paired on the board under the king: a checked turn still checks.
  RunRiverCases("Kd Qh", "Kc 9d 9h 8s 8c",
                {{"nines up on the board", TurnChecked, {}, "Check", 0, {}}});
  // Nines paired on the board: with two others in the hand top pair checks.
  RunRiverCases("Kd Qh", "Kc 9d 9h 3s 2c",
                {
                    {"nines on the board with two others", TurnChecked, {}, "Check", 0, {}},
                    {"nines on the board, heads-up with nobody behind",
                     [](Scenario& s, Story& story) {
                       HeadsUp(s);
                       UserCheckedFirst(s);
                       // Heads-up with seat 3 on the button and a checked turn, the same top pair
                       // bets 700.
                       story.turnChecked = true;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
  // Top pair of aces after two user calls on bet streets checks with no plan, unlike the overpair
  // of aces, which set a check-and-call plan.
  RunRiverCases("Ad Qh", "Ac 9d 6h 3s 2c",
                {{"top aces behind a calling user after two bet streets",
                  [](Scenario&, Story& story) { story.humanCalls = 2; },
                  {},
                  "Check",
                  0,
                  {}}});
  // Dead Money with a five kicker: a roll of 51 checks and 50 bets 400.
  RunRiverCases("Kd 5h", kBoard,
                {
                    {"Dead Money, a low kicker: a roll above the gene",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {R(51)},
                     "Check",
                     0,
                     {}},
                    {"Dead Money, a low kicker: a roll of 50",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {R(50), 0.0},
                     "Bet",
                     400,
                     {}},
                });
  // Tens paired on the board under top kings: heads-up after a checked turn bets 700, and three in
  // the hand checks.
  RunRiverCases("Kd Qh", "Kc Td Th 3s 2c",
                {
                    {"tens on the board, heads-up after a checked turn",
                     HeadsUpAfterCheckedTurn,
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"tens on the board with three in the hand", TurnChecked, {}, "Check", 0, {}},
                });
  // Flop checked and the user the last aggressor, with the king arriving on the river to pair seat
  // 3.
  auto pairedByTheRiver = [](Scenario& s, Story& story) {
    story.flopChecked = true;
    s.lastAggressor = 1;
  };
  // At the case's gene of 50 the seat checks to check-raise without a roll. Raising the gene to 71
  // bets 600 with only a size draw.
  RunRiverCases("Kd Qh", "8c 7d 4h 2s Kc",
                {
                    {"paired by the river, the user leading, gene 50",
                     pairedByTheRiver,
                     {},
                     "Check",
                     0,
                     {},
                     "CheckraiseRiver"},
                    {"gene 71 bets",
                     [pairedByTheRiver](Scenario& s, Story& story) {
                       pairedByTheRiver(s, story);
                       // Only the gene changes from the shared set-up.
                       Me(s).gene = 71;
                     },
                     {0.0},
                     "Bet",
                     600,
                     {}},
                    {"players behind: the gene's roll",
                     [](Scenario&, Story& story) { story.flopChecked = true; },
                     {R(50), 0.0},
                     "Bet",
                     400,
                     {}},
                    {"players behind: a roll above the gene",
                     [](Scenario&, Story& story) { story.flopChecked = true; },
                     {R(51)},
                     "Check",
                     0,
                     {},
                     "CheckraiseRiver"},
                });
  // A hyper-aggressive user behind plays as if he held the lead: no roll.
  RunRiverCases("Kd Qh", "8c 7d 4h 2s Kc",
                {{"paired by the river, a hyper-aggressive user behind",
                  [](Scenario& s, Story& story) {
                    story.flopChecked = true;
                    s.human.lngHumanAggressiveActions = 7;
                    s.human.lngHumanAggressionChances = 9;
                    s.human.lngHumanStabs = 4;
                    s.human.lngHumanStabChances = 9;
                    s.human.lngHumanStealsBelowK8 = 2;
                    s.human.lngHumanStealChances = 9;
                    // The user's ratios are 7 of 9 aggressive actions, 4 of 9 stabs, 2 of 9 low
                    // steals and one limper raise. With these, the check to check-raise comes
                    // without a roll.
                    s.human.lngHumanLimperRaises = 1;
                  },
                  {},
                  "Check",
                  0,
                  {},
                  "CheckraiseRiver"}});
  auto lastRoll = [](Scenario& s, Story& story) {
    story.flopChecked = true;
    s.postflopRaises = 1;
    // A checked flop, one raise and 1,300 in the hand: a roll of 65 bets 500 and 66 checks.
    Me(s).earlierBets = 1300;
  };
  RunRiverCases("Kd Jh", "Kc 8d 7h 4s 2c",
                {
                    {"one raise: a roll of 65 bets", lastRoll, {R(65), 0.0}, "Bet", 500, {}},
                    {"one raise: a roll of 66 checks", lastRoll, {R(66)}, "Check", 0, {}},
                });
}

// Seat 4 decides, behind seat 3 and before the user.
void SeatFourActs(Scenario& s, const char* cards) {
  // Seat 4 becomes the acting seat, so the Story's chips and the decision move to it, and seat 3's
  // hand is cleared.
  s.acting = 4;
  SeatOf(s, 4).cards = cards;
  SeatOf(s, 3).cards = "";
}

TEST_F(RiverMadeHandsTest, LowerPair) {
  // Seat 4 holds nine-five for second pair; the Qd 4c passed for seat 3 is cleared by
  // SeatFourActs. After two checked streets it bets 400.
  RunRiverCases("Qd 4c", kBoard,
                {
                    {"nobody bet: the seat bets second pair after checked streets",
                     [](Scenario& s, Story& story) {
                       SeatFourActs(s, "9h 5d");
                       BothChecked(story);
                     },
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"seat 3 bet before it: check",
                     [](Scenario& s, Story& story) {
                       SeatFourActs(s, "9h 5d");
                       BothChecked(story);
                       // A bet from seat 3 ahead of seat 4 turns the same bet into a check.
                       s.lastAggressor = 3;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                });
  // Second pair of nines for seat 3: 16 big blinds on the flop trip the street note.
  RunRiverCases("9h 5d", kBoard,
                {
                    {"16 big blinds on the flop",
                     [](Scenario&, Story& story) { story.flopChips = 1600; },
                     {},
                     "Check",
                     0,
                     {kOverActionStreet}},
                    {"three others in the hand",
                     [](Scenario& s, Story& story) {
                       // Unfolding seat 5 leaves three others in the hand, and the pair checks
                       // after a checked turn.
                       SeatOf(s, 5).folded = false;
                       story.turnChecked = true;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"heads-up, the user behind, nines no lower than the second card",
                     HeadsUpAfterCheckedTurn,
                     {},
                     "Check",
                     0,
                     {}},
                    {"a bet turn and a roll above the gene", None, {R(51)}, "Check", 0, {}},
                    {"Dead Money heads-up after a checked turn, gene reached",
                     [](Scenario& s, Story& story) {
                       HeadsUpAfterCheckedTurn(s, story);
                       // Heads-up after a checked turn, Dead Money bets 500 on a roll of 50 and
                       // checks on 51, where the same spot for the seat's own personality checked
                       // without a roll.
                       DeadMoney(s);
                     },
                     {R(50), 0.0},
                     "Bet",
                     500,
                     {}},
                    {"Dead Money with a roll above the gene",
                     [](Scenario& s, Story& story) {
                       HeadsUpAfterCheckedTurn(s, story);
                       DeadMoney(s);
                     },
                     {R(51)},
                     "Check",
                     0,
                     {}},
                });
  // A pair of threes, matching the fourth board card, bets 700 after a checked turn.
  RunRiverCases("3h 5d", kBoard,
                {{"a pair no higher than the fourth card after a checked turn",
                  TurnChecked,
                  {0.0},
                  "Bet",
                  700,
                  {}}});
  // An ace on the river after two checked streets: a roll of 50 bets 600 and 51 checks.
  RunRiverCases("3h 5d", "Kc 9d 6h 3s Ac",
                {
                    {"an ace on the river after checked streets: the gene's roll",
                     [](Scenario&, Story& story) { BothChecked(story); },
                     {R(50), 0.0},
                     "Bet",
                     600,
                     {}},
                    {"a roll above the gene checks",
                     [](Scenario&, Story& story) { BothChecked(story); },
                     {R(51)},
                     "Check",
                     0,
                     {}},
                });
  RunRiverCases("6c 5d", kBoard,
                {
                    {"heads-up after two checked streets",
                     [](Scenario& s, Story& story) {
                       HeadsUp(s);
                       // Sixes heads-up after two checked streets bet 400 with no roll. After a
                       // bet flop and checked turn a roll decides: 70 bets 500, 71 checks.
                       BothChecked(story);
                     },
                     {0.0},
                     "Bet",
                     400,
                     {}},
                    {"heads-up after a bet flop: a roll of 70",
                     HeadsUpAfterCheckedTurn,
                     {R(70), 0.0},
                     "Bet",
                     500,
                     {}},
                    {"a roll of 71 checks", HeadsUpAfterCheckedTurn, {R(71)}, "Check", 0, {}},
                });
  RunRiverCases("9c 5d", "Kh 9h 6h 3s 2h",
                {{"the fourth suited card against a skilled user",
                  [](Scenario& s, Story& story) {
                    HeadsUp(s);
                    // Four hearts on the board and no heart for seat 3. Heads-up against a user of
                    // skill 2, a roll of 50 bets 700 with the bluff note. The skill passes through
                    // the Story into the global preferences.
                    story.skill = 2;
                  },
                  {R(50), 0.0},
                  "Bet",
                  700,
                  {"Seat 3: Making a dangerous bluff into human (and perhaps 1 AI player) when "
                   "the 4th suited card hit the River (32120)."}}});
  RunRiverCases("7h 4c", "8c 7d 5h 3d 2s",
                {{"the user bet the flop of a low board and the turn was checked",
                  [](Scenario& s, Story& story) {
                    s.lastAggressor = 1;
                    // A pair of sevens on a low board: the user led and the turn was checked, and
                    // the seat bets 400.
                    story.turnChecked = true;
                  },
                  {0.0},
                  "Bet",
                  400,
                  {}}});
}

// The computer plays seat 1 for the user: "Human Player (you)" passes every "not Dead Money"
// test and meets no rule list written for Tough and Aggressive seats.
void ComputerPlaysTheUser(Scenario& s, const char* cards) {
  // Seat 1 acts under the personality the engine gives the user, with seat 3's hand cleared.
  // RunRiverCases is handed no cards, so only seat 1 holds a hand.
  s.acting = 1;
  SeatOf(s, 1).personality = "Human Player (you)";
  SeatOf(s, 1).cards = cards;
  SeatOf(s, 3).cards = "";
}

TEST_F(RiverMadeHandsTest, ComputerPlayingTheUserSeat) {
  RunRiverCases("", kBoard,
                {
                    {"top pair plays as Tough: both streets checked",
                     [](Scenario& s, Story& story) {
                       ComputerPlaysTheUser(s, "Kd Qh");
                       // Top pair after two checked streets bets 600, the same as seat 3 with that
                       // hand in TopPair.
                       BothChecked(story);
                     },
                     {0.0},
                     "Bet",
                     600,
                     {}},
                    {"a lower pair has no rule list and checks",
                     [](Scenario& s, Story& story) {
                       ComputerPlaysTheUser(s, "3h 5d");
                       story.turnChecked = true;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"the same pair for a Tough seat bets",
                     [](Scenario& s, Story& story) {
                       ComputerPlaysTheUser(s, "3h 5d");
                       // Only the personality changes from the previous case. The check becomes a
                       // bet of 700, as seat 3 bets with the same pair in LowerPair.
                       SeatOf(s, 1).personality = "Tough";
                       story.turnChecked = true;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
}

TEST_F(RiverMadeHandsTest, TwoPair) {
  // Kings and nines: 4,000 on the turn trips the street note while 3,900 goes on to bet 700, and
  // 5,100 in the hand trips the hand note.
  RunRiverCases(
      "Kd 9h", kBoard,
      {
          {"top two pair with 40 big blinds on the turn",
           [](Scenario&, Story& story) { story.turnChips = 4000; },
           {},
           "Check",
           0,
           {kOverActionStreet}},
          {"39 go on to the pot ladder",
           [](Scenario&, Story& story) { story.turnChips = 3900; },
           {0.0},
           "Bet",
           700,
           {}},
          {"more than 50 big blinds in with players behind",
           [](Scenario& s, Story&) { Me(s).earlierBets = 5100; },
           {},
           "Check",
           0,
           {kOverActionHand}},
          {"two postflop raises",
           [](Scenario& s, Story&) { s.postflopRaises = 2; },
           {},
           "Check",
           0,
           {}},
          {"nobody behind, a pot of 50 big blinds",
           [](Scenario& s, Story&) {
             UserCheckedFirst(s);
             // A 5,000 pot bets 1,800, which is 36 % of it, whether or not anyone acts behind.
             s.pot = 5000;
           },
           {0.0},
           "Bet",
           1800,
           {}},
          {"players behind, a pot of 50 big blinds",
           [](Scenario& s, Story&) { s.pot = 5000; },
           {0.0},
           "Bet",
           1800,
           {}},
          {"a calling user behind on a quiet board",
           [](Scenario&, Story& story) { story.humanCalls = 2; },
           {0.0},
           "Bet",
           400,
           {}},
          {"Dead Money", [](Scenario& s, Story&) { DeadMoney(s); }, {0.0}, "Bet", 500, {}},
      });
  RunRiverCases("Qd 9h", "Qc 9d 6h 6s 2c",
                {
                    {"a paired board after two preflop raises",
                     [](Scenario& s, Story& story) {
                       s.preflopRaises = 2;
                       // Queens and nines with sixes paired on the board. Two preflop raises with
                       // seat 4's position check, while one bets 700.
                       story.preflopRaiserSeat = 4;
                     },
                     {},
                     "Check",
                     0,
                     {}},
                    {"one preflop raise goes on to the pot ladder",
                     [](Scenario& s, Story&) { s.preflopRaises = 1; },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                });
  // After two user calls, kings and nines on three clubs check with the 120 plan.
  RunRiverCases("Kd 9h", "Kc 9c 6h 3s 2c",
                {{"a calling user behind on three of a suit",
                  [](Scenario&, Story& story) { story.humanCalls = 2; },
                  {},
                  "Check",
                  0,
                  {},
                  "CheckAndCallMaxPercentile120"}});
  // Kings and nines with no heart on four hearts: heads-up checks with the 080 plan, while three
  // in the hand and Dead Money check with none.
  RunRiverCases("Kd 9c", "Kh 9h 6h 3h 2c",
                {
                    {"a four-flush heads-up",
                     [](Scenario& s, Story&) { HeadsUp(s); },
                     {},
                     "Check",
                     0,
                     {},
                     "CheckAndCallMaxPercentile080"},
                    {"a four-flush with three in the hand", None, {}, "Check", 0, {}},
                    {"Dead Money checks a four-flush",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {},
                     "Check",
                     0,
                     {}},
                });
  // Aces with nines paired on the board: after a bet turn the seat checks, and after a checked
  // turn it bets 700.
  RunRiverCases("Ad 6h", "Ac 9d 9h 6s 2c",
                {
                    {"nines on the board after a bet turn", None, {}, "Check", 0, {}},
                    {"after a checked turn the pot ladder", TurnChecked, {0.0}, "Bet", 700, {}},
                });
  // Three clubs on the board with the user behind: 400.
  RunRiverCases("Kd 9h", "Kc 9c 6c 3s 2d",
                {{"three of a suit, the user behind", None, {0.0}, "Bet", 400, {}}});
  RunRiverCases("Kd 9h", "Kc 9c 6d 3s 2c",
                {{"the bettor on the third flush card with the user out checks",
                  [](Scenario& s, Story&) {
                    Fold(s, 1);
                    SeatOf(s, 5).folded = false;
                    // Seat 5 stands in for the folded user and seat 3 led. With the third club on
                    // the river the seat checks.
                    s.lastAggressor = 3;
                  },
                  {},
                  "Check",
                  0,
                  {}}});
  // Three high cards on the board with the user behind: 400.
  RunRiverCases("Kd 9h", "Kc Qd 9c 4s 2h",
                {{"three high cards, the user behind", None, {0.0}, "Bet", 400, {}}});
  // Nines and fives both paired on the board. Aces-up with the ace kicker checks without a plan,
  // while the next case's pocket aces check with the 105 plan.
  RunRiverCases("Ad Kh", "Ac 9c 9d 5h 5s",
                {{"top two pair on nines up checks without a plan", None, {}, "Check", 0, {}}});
  RunRiverCases("Ad Ah", "Kc 9c 9d 5h 5s",
                {{"another two pair on nines up checks to call 105 %",
                  None,
                  {},
                  "Check",
                  0,
                  {},
                  "CheckAndCallMaxPercentile105"}});
  // Nines and sixes, the lower two pair: 28 big blinds on the flop and 41 in the hand each trip
  // their note. A postflop raise checks, nobody behind bets 700, and a calling user bets 400.
  RunRiverCases(
      "9h 6d", kBoard,
      {
          {"another two pair with 28 big blinds on the flop",
           [](Scenario&, Story& story) { story.flopChips = 2800; },
           {},
           "Check",
           0,
           {kOverActionStreet}},
          {"more than 40 big blinds in with players behind",
           [](Scenario& s, Story&) { Me(s).earlierBets = 4100; },
           {},
           "Check",
           0,
           {kOverActionHand}},
          {"a raise and a bet turn",
           [](Scenario& s, Story&) { s.postflopRaises = 1; },
           {},
           "Check",
           0,
           {}},
          {"nobody behind",
           [](Scenario& s, Story&) { UserCheckedFirst(s); },
           {0.0},
           "Bet",
           700,
           {}},
          {"a calling user behind on a quiet board",
           [](Scenario&, Story& story) { story.humanCalls = 2; },
           {0.0},
           "Bet",
           400,
           {}},
          {"Dead Money", [](Scenario& s, Story&) { DeadMoney(s); }, {0.0}, "Bet", 500, {}},
      });
  // Nines and sixes with no heart on four hearts: 400 after a checked turn, and a check after a
  // bet turn.
  RunRiverCases("9c 6d", "Kh 9h 6h 3h 2c",
                {{"another two pair bets a four-flush after a checked turn",
                  TurnChecked,
                  {0.0},
                  "Bet",
                  400,
                  {}},
                 {"and checks it after a bet turn", None, {}, "Check", 0, {}}});
}

TEST_F(RiverMadeHandsTest, SetsAndTrips) {
  // The set's protection note, longer than the OA:9822 note the straight and flush cases expect.
  const char* protection =
      "Seat 3: Big Bet Action Protection, hoping to entice bet from opposing big hand, and "
      "keeping from being reraised if I'm beat (OA:9862).";
  RunRiverCases("9d 9s", "Kc 9c 6h 3s 2c",
                {
                    {"65 big blinds on the flop with three of a suit",
                     [](Scenario&, Story& story) { story.flopChips = 6500; },
                     {},
                     "Check",
                     0,
                     {protection}},
                    {"85 big blinds over both streets",
                     [](Scenario&, Story& story) {
                       story.flopChips = 4500;
                       // A set of nines with three clubs on the board: 6,500 on the flop or 8,500
                       // over both streets write the protection note.
                       story.turnChips = 4000;
                     },
                     {},
                     "Check",
                     0,
                     {protection}},
                    {"84 go on to the pot ladder",
                     [](Scenario&, Story& story) {
                       story.flopChips = 4500;
                       // 8,400 over both streets stays clear of protection and bets 700.
                       story.turnChips = 3900;
                     },
                     {0.0},
                     "Bet",
                     700,
                     {}},
                    {"the bettor's third flush card: the gene's roll",
                     [](Scenario& s, Story&) { s.lastAggressor = 3; },
                     {R(50), 0.0},
                     "Bet",
                     500,
                     {}},
                    {"a roll above the gene checks to call everything",
                     [](Scenario& s, Story&) { s.lastAggressor = 3; },
                     {R(51)},
                     "Check",
                     0,
                     {},
                     "CheckAndCallAll"},
                });
  // Nobody behind with pots of 1,000, 3,000 and 6,000: bets of 700, 1,800 and 2,400, that is 70 %,
  // 60 % and 40 %.
  RunRiverCases(
      "9c 9s", kBoard,
      {
          {"nobody behind, 10 big blinds",
           [](Scenario& s, Story&) { UserCheckedFirst(s); },
           {0.0},
           "Bet",
           700,
           {}},
          {"nobody behind, 30 big blinds",
           [](Scenario& s, Story&) {
             UserCheckedFirst(s);
             s.pot = 3000;
           },
           {0.0},
           "Bet",
           1800,
           {}},
          {"nobody behind, 60 big blinds",
           [](Scenario& s, Story&) {
             UserCheckedFirst(s);
             s.pot = 6000;
           },
           {0.0},
           "Bet",
           2400,
           {}},
          {"Dead Money", [](Scenario& s, Story&) { DeadMoney(s); }, {0.0}, "Bet", 500, {}},
      });
  // The set checks on four hearts, with or without Dead Money.
  RunRiverCases("9c 9s", "Kh 9h 6h 3h 2c",
                {
                    {"a four-flush checks", None, {}, "Check", 0, {}},
                    {"Dead Money checks a four-flush",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {},
                     "Check",
                     0,
                     {}},
                });
}

// Builds the straight note from the seat's top rank and the board's best rank. The text keeps two
// spaces before the second number because notes are compared whole.
std::string StraightNote(int32_t top, int32_t boardTop) {
  return "Seat 3: I have a MADE Straight at a rank of " + std::to_string(top) +
         " on a board where the maximum straight size is a rank of  " + std::to_string(boardTop) +
         " (93003).";
}

TEST_F(RiverMadeHandsTest, Straights) {
  // A ten-high straight on a board whose best straight is jack-high.
  const std::string ten = StraightNote(10, 11);
  RunRiverCases("Td 6h", "Kc 9d 8h 7s 2c",
                {
                    {"nobody behind",
                     [](Scenario& s, Story&) { UserCheckedFirst(s); },
                     {0.0},
                     "Bet",
                     700,
                     {ten}},
                    {"two raises",
                     [](Scenario& s, Story&) { s.postflopRaises = 2; },
                     {0.0},
                     "Bet",
                     500,
                     {ten}},
                    {"the user behind: a roll of 95", None, {R(95), 0.0}, "Bet", 500, {ten}},
                    {"the user behind: 96 checks to check-raise",
                     None,
                     {R(96)},
                     "Check",
                     0,
                     {ten},
                     "CheckraiseRiver"},
                    {"Aggressive, the user leading a pot of 24 big blinds: all-in",
                     [](Scenario& s, Story&) {
                       Me(s).personality = "Aggressive";
                       s.lastAggressor = 1;
                       // Aggressive, with the user as last aggressor and a pot of 24 big blinds,
                       // goes all-in for the whole 5,000 stack on a roll of 50, with no size draw.
                       s.pot = 2400;
                     },
                     {R(50)},
                     "Bet",
                     5000,
                     {ten}},
                    {"a pot of 23 big blinds is no all-in",
                     [](Scenario& s, Story&) {
                       Me(s).personality = "Aggressive";
                       s.lastAggressor = 1;
                       // At 23 big blinds the same roll also needs a size draw and bets 1,100.
                       s.pot = 2300;
                     },
                     {R(50), 0.0},
                     "Bet",
                     1100,
                     {ten}},
                    {"80 big blinds on the flop below the board's best straight",
                     [](Scenario&, Story& story) { story.flopChips = 8000; },
                     {},
                     "Check",
                     0,
                     {ten, "Seat 3: Big Bet Action Protection (OA:9822)."}},
                    {"Dead Money writes the note and bets",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {0.0},
                     "Bet",
                     500,
                     {ten}},
                });
  // An ace-high straight on a king-to-ten run is the best, rank 14 of 14, and bets 400.
  RunRiverCases(
      "Ad 5h", "Kc Qd Jh Ts 2c",
      {{"the best straight on a four-card run", None, {0.0}, "Bet", 400, {StraightNote(14, 14)}}});
  // A third club arriving on the river still bets 400 with the straight.
  RunRiverCases("Td 6h", "Kc 9c 8h 7s 2c",
                {{"the third flush card on the river", None, {0.0}, "Bet", 400, {ten}}});
  // Four hearts on the board check with the straight note and no plan.
  RunRiverCases("Td 6c", "Kh 9h 8h 7s 2h", {{"four of a suit", None, {}, "Check", 0, {ten}}});
  // Aces on the board with a king beside them: the check leaves the plan as it was.
  RunRiverCases("Jd 5h", "Ac Ad Kh Qs Tc",
                {{"aces on the board check without a plan",
                  [](Scenario& s, Story&) { Me(s).plan = "BetOutOnRiver"; },
                  {},
                  "Check",
                  0,
                  {StraightNote(14, 14)},
                  "BetOutOnRiver"}});
  // The board's own straight: it bets when no two cards beat it, or when it tops out below
  // nine against the user.
  RunRiverCases("2d 3h", "Ac Kd Qh Js Tc",
                {{"the board's straight, the best there is",
                  None,
                  {0.0},
                  "Bet",
                  500,
                  {StraightNote(14, 14)}}});
  // The board itself is a nine-high straight and the hand adds nothing: the note reads 9 of 11,
  // and the seat checks.
  RunRiverCases(
      "2d 3h", "9c 8d 7h 6s 5c",
      {{"the board's nine-high straight checks", None, {}, "Check", 0, {StraightNote(9, 11)}}});
  // The board's six-high straight bets 600 into the user, but checks when seat 5 stands in for the
  // folded user.
  RunRiverCases("Kd Qh", "6c 5d 4h 3s 2c",
                {{"the board's six-high straight bets into the user",
                  None,
                  {0.0},
                  "Bet",
                  600,
                  {StraightNote(6, 8)}},
                 {"the user out: check",
                  [](Scenario& s, Story&) {
                    Fold(s, 1);
                    SeatOf(s, 5).folded = false;
                  },
                  {},
                  "Check",
                  0,
                  {StraightNote(6, 8)}}});
}

// The flush note, carrying the count of hidden cards that beat it.
std::string FlushNote(int32_t better) {
  return "Seat 3: I have a made Flush, which can only be beaten by " + std::to_string(better) +
         " hidden cards out there (89113).";
}

TEST_F(RiverMadeHandsTest, Flushes) {
  // King-high hearts with the ace on the board: nothing beats it, and the seat bets 700 with or
  // without anyone behind.
  RunRiverCases("Kh 5h", "Ah 9h 6h 3s 2c",
                {
                    {"the nuts with nobody behind",
                     [](Scenario& s, Story&) { UserCheckedFirst(s); },
                     {0.0},
                     "Bet",
                     700,
                     {FlushNote(0)}},
                    {"with players behind", None, {0.0}, "Bet", 700, {FlushNote(0)}},
                    {"Dead Money writes the note and bets",
                     [](Scenario& s, Story&) { DeadMoney(s); },
                     {0.0},
                     "Bet",
                     500,
                     {FlushNote(0)}},
                    {"the computer on the user's seat writes the note and checks",
                     [](Scenario& s, Story&) { ComputerPlaysTheUser(s, "Kh 5h"); },
                     {},
                     "Check",
                     0,
                     {"Seat 1: I have a made Flush, which can only be beaten by 0 hidden "
                      "cards out there (89113)."}},
                });
  // A seven-high flush from one heart on four hearts: four better cards bring the 065 plan, and
  // with the user out there is no plan.
  RunRiverCases("7h 5d", "Ah Qh 8h 3h 2c",
                {
                    {"four of the suit and better flushes out",
                     None,
                     {},
                     "Check",
                     0,
                     {FlushNote(4)},
                     "CheckAndCallMaxPercentile065"},
                    {"the user out: no plan",
                     [](Scenario& s, Story&) {
                       Fold(s, 1);
                       SeatOf(s, 5).folded = false;
                     },
                     {},
                     "Check",
                     0,
                     {FlushNote(4)}},
                });
  // Two hearts in hand and three on the board still count four better cards. 80 big blinds on the
  // flop add the protection note after the flush note.
  RunRiverCases("7h 5h", "Ah Qh 8h 3s 2c",
                {{"80 big blinds on the flop with better flushes out",
                  [](Scenario&, Story& story) { story.flopChips = 8000; },
                  {},
                  "Check",
                  0,
                  {FlushNote(4), "Seat 3: Big Bet Action Protection (OA:9822)."}}});
  // Dead Money bets with four better cards out, and checks with seven in the next run.
  RunRiverCases("7h 5h", "Ah Qh 8h 3h 2c",
                {{"Dead Money with four better cards out bets",
                  [](Scenario& s, Story&) { DeadMoney(s); },
                  {0.0},
                  "Bet",
                  500,
                  {FlushNote(4)}}});
  RunRiverCases("4h 5d", "Ah Qh 8h 3h 2c",
                {{"Dead Money with seven better cards out checks",
                  [](Scenario& s, Story&) { DeadMoney(s); },
                  {},
                  "Check",
                  0,
                  {FlushNote(7)}}});
  // An ace-high flush with aces paired on the board: two raises check, and no raise bets 700.
  RunRiverCases("Ah 5h", "Ac Ad Th 7h 2h",
                {
                    {"aces on the board and two raises",
                     [](Scenario& s, Story&) { s.postflopRaises = 2; },
                     {},
                     "Check",
                     0,
                     {FlushNote(0)}},
                    {"aces on the board and no raise", None, {0.0}, "Bet", 700, {FlushNote(0)}},
                });
  // Jacks and tens on the board: the lower pair reads exactly ten.
  RunRiverCases("Kh 5h", "Jh Jd Th Ts 2h",
                {{"jacks and tens on the board",
                  None,
                  {},
                  "Check",
                  0,
                  {FlushNote(1)},
                  "CheckAndCallMaxPercentile070"}});
  // With the ace of hearts hidden, one card beats the king-high flush: the seat checks with the
  // 110 plan.
  RunRiverCases("Kh 5h", "Ac Ad Th 7h 2h",
                {{"aces on the board with a hidden ace of the suit",
                  None,
                  {},
                  "Check",
                  0,
                  {FlushNote(1)},
                  "CheckAndCallMaxPercentile110"}});
}

TEST_F(RiverMadeHandsTest, FullHousesQuadsAndStraightFlushes) {
  // Nines full of kings: 700 without a raise. With a raise and a user of skill 2, a roll of 95
  // bets 400 and 96 checks.
  RunRiverCases(
      "9d 9s", "Kc Kd 9h 6s 2c",
      {
          {"no raise: the pot ladder", None, {0.0}, "Bet", 700, {}},
          {"a raise and a skilled user behind after a bet turn: 95",
           [](Scenario& s, Story& story) {
             s.postflopRaises = 1;
             story.skill = 2;
           },
           {R(95), 0.0},
           "Bet",
           400,
           {}},
          {"96 checks",
           [](Scenario& s, Story& story) {
             s.postflopRaises = 1;
             story.skill = 2;
           },
           {R(96)},
           "Check",
           0,
           {}},
          {"a raise, the user checked first and seat 4 behind",
           [](Scenario& s, Story&) {
             s.postflopRaises = 1;
             // A raise with seat 4 behind after the user's check bets 400 without a roll.
             s.button = 4;
           },
           {0.0},
           "Bet",
           400,
           {}},
          {"Dead Money", [](Scenario& s, Story&) { DeadMoney(s); }, {0.0}, "Bet", 500, {}},
      });
  // Tens and eights on the board, the seat's eights full of tens.
  RunRiverCases(
      "8d 2h", "Tc Td 8h 8s 2c",
      {
          {"two others in the hand", None, {}, "Check", 0, {}, "CheckAndCallMaxPercentile120"},
          {"heads-up after a checked flop",
           [](Scenario& s, Story& story) {
             HeadsUp(s);
             // Heads-up after a checked flop the eights-full bets 400.
             story.flopChecked = true;
           },
           {0.0},
           "Bet",
           400,
           {}},
          {"nobody behind",
           [](Scenario& s, Story&) { UserCheckedFirst(s); },
           {0.0},
           "Bet",
           400,
           {}},
      });
  // Trips on the board with a king beside them, the seat's full house made by kings.
  RunRiverCases("Kd Kh", "7c 7d 7h Ks 2c",
                {
                    {"the user in the hand", None, {0.0}, "Bet", 400, {}},
                    {"the user out",
                     [](Scenario& s, Story&) {
                       Fold(s, 1);
                       // With the user out, kings full check with the 120 plan.
                       SeatOf(s, 5).folded = false;
                     },
                     {},
                     "Check",
                     0,
                     {},
                     "CheckAndCallMaxPercentile120"},
                });
  // Quads on the board: the ace beside them reads from the hand's value.
  RunRiverCases(
      "Ad 3h", "9c 9d 9h 9s 2c",
      {
          {"an ace kicker to board quads bets into the user", None, {0.0}, "Bet", 700, {}},
          {"the user out",
           [](Scenario& s, Story&) {
             Fold(s, 1);
             // With the user out the ace kicker still bets, but 400 instead of 700.
             SeatOf(s, 5).folded = false;
           },
           {0.0},
           "Bet",
           400,
           {}},
      });
  // Quads made from the hand bet 700, and Dead Money bets 500.
  RunRiverCases(
      "9h 9s", "9c 9d 6h 3s 2c",
      {
          {"quads of its own, no raise", None, {0.0}, "Bet", 700, {}},
          {"Dead Money", [](Scenario& s, Story&) { DeadMoney(s); }, {0.0}, "Bet", 500, {}},
      });
  // A straight flush made from the hand bets 700.
  RunRiverCases("6h 5h", "9h 8h 7h 2c 3d",
                {{"a straight flush of its own, no raise", None, {0.0}, "Bet", 700, {}}});
  // The board's own straight flush: a roll of 70 bets 700, and 71 checks with the 120 plan.
  RunRiverCases(
      "2c 3d", "9h 8h 7h 6h 5h",
      {
          {"the board's straight flush: a roll of 70 bets", None, {R(70), 0.0}, "Bet", 700, {}},
          {"71 checks to call 120 %",
           None,
           {R(71)},
           "Check",
           0,
           {},
           "CheckAndCallMaxPercentile120"},
      });
}

}  // namespace
}  // namespace velmora
