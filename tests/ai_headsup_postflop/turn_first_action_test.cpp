// The heads-up first action on the turn after its first rules: the routing by personality and
// stack, the stabs and continuation bets, the made-hand grid and the Dead Money rules.
#include <gtest/gtest.h>

#include "ai/common/decision_notes.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "tests/ai_headsup_postflop/first_action_scenarios.h"

namespace velmora {
namespace {

using TurnFirstActionTest = HeadsUpVsBetTest;

// This procedure name is given to RunHeadsUpCases in every test but the last one, which calls the
// grid and the exit directly instead.
const char* const kTurn = "DecideHeadsUpTurnFirstAction";
// No two cards of a suit, no run, no high window: the top card a queen, the lowest a deuce.
const char* const kDry = "Qd 7h 4c 2s";
// A king and a nine in the high straight window.
const char* const kKingNine = "Kd 9h 6c 3s";
// Kings and sixes are paired on the board. The cases call it a VERY scary board and bet it on the
// continuation-bet and bullet rolls.
const char* const kTwoPairBoard = "Kd Kh 6c 6s";
// The Rnd() value that makes a bet between p1 and p2 % of the pot come out at its highest.
constexpr double kHighestShare = 0.999;

// The evaluator leaves a pocket pair under board trips to the board; these cases credit the
// full house to the seat to reach its rule.
void PairPlaysWithBoardTrips() {
  // Takes a reference to seat 2's record, the seat the computer plays in these spots. Both edits
  // must reach that record itself for the decision to see them.
  SeatRecord& seat = udtSeats.at(2);
  // Copies the evaluator's hand value into the seat's own value. In TwoPairAndBetterInTheGrid this
  // is what lets the seat's deuces and aces be compared against the board's trips and their ten.
  seat.dblOwnHandValue = seat.dblHandValue;
  seat.lngHoleCardsUsed = 1;
}

// Plays 17 of 21 hands, stabs 5 of 10 chances, calls 4 of 10 flop bets without a pair.
HumanProfileRecord LooseUser() {
  // Default-constructs the profile and fills only the counts the turn rules here read. The
  // rare-floater profile starts from this one and changes a single count.
  HumanProfileRecord h;
  h.lngHumanHandsPlayed = 17;
  h.lngHumanStabChances = 9;
  h.lngHumanStabs = 5;
  // Nine flop bets faced with four no-pair calls. SlowDownsAndBulletsAfterABetFlop lowers the
  // calls to 3 to build the user who rarely floats.
  h.lngHumanFlopBetsFaced = 9;
  h.lngHumanFlopCallsNoPair = 4;
  return h;
}

// Never stabs, plays no hands, calls 4 of 10 flop bets without a pair.
HumanProfileRecord TightUser() {
  // Sets only the flop-call counts, the same four of nine as LooseUser. The two profiles therefore
  // differ only in hands played and stabs, and the tight user's cases either slow down or fire the
  // conservative bullet.
  HumanProfileRecord h;
  h.lngHumanFlopBetsFaced = 9;
  h.lngHumanFlopCallsNoPair = 4;
  return h;
}

// Returns a hook that sets seat 2's outs. AfterABetFlop uses 9 to reach the defensive bet and 8 to
// fall through to the grid's check, so the threshold lies between those two values.
std::function<void()> Outs(int32_t outs) {
  return [outs] { udtSeats.at(2).lngOuts = outs; };
}

// King, queen and jack with a four: three high cards. Both the stab notes and the continuation-bet
// notes on this board speak of draw dangers, and the stab notes call for a pot-sized bet.
const char* const kThreeHigh = "Kd Qh Jc 4s";
// A king-high board with no pair and four different suits. It is used for the stab note that names
// no draw danger, with its smaller bets of 600 and 500.
const char* const kKingHigh = "Kd 7h 4c 2s";

// Turn spots after a checked flop. They cover the routing at 19 big blinds (the button bets) and
// 18 big blinds (the grid checks), the four-flush bet, the small-pot check, and the stab marks for
// the button and for acting first. The draw count covers every roll plus the bet-size share. For
// example, Draws({66, 50, 71}, {kLowestShare}) passes the small-pot roll limit of 65, marks the
// stab on 50, and consumes four values in all.
TEST_F(TurnFirstActionTest, RoutingAndStabsAfterACheckedFlop) {
  // Built once and handed to each case through its `human` field.
  const HumanProfileRecord loose = LooseUser();
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"a user who plays few hands at a two-seat table: the button bets without a note",
       {.cards = "Jc 8d", .board = kDry, .stack = 1900, .flopChecked = true},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"with 18 big blinds the stabs are skipped and high card checks in the grid",
       {.cards = "Jc 8d", .board = kDry, .stack = 1800, .flopChecked = true}, {}, {"Check", 0}},
      {"four of a suit on the board: a bet without a note before any family",
       {.cards = "Jc 8d", .board = "Kh 9h 6h 3h", .human = loose, .more = ComputerInBigBlind},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"an unraised small pot: the button checks on a roll at most 65",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .preflopRaises = 0, .human = loose},
       Rolls({65}), {"Check", 0, {Note(": Checking to a small pot where there was no preflop "
            "raise (not worth bother), to preserve my stabbing credibility (72110a).")}, 1}},
      {"above it a roll at most the gene marks the stab, bet on a queen-high board",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .preflopRaises = 0, .human = loose},
       Draws({66, 50, 71}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (83321a).")}, 4}},
      {"without a mark the grid checks high card",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .preflopRaises = 0, .human = loose},
       Rolls({66, 51, 71}), {"Check", 0, {}, 3}},
      {"at blind level 4 the button no longer checks a small pot",
       {.cards = "Jc 8d", .board = kDry, .level = 4, .flopChecked = true, .preflopRaises = 0,
        .human = loose},
       Draws({50, 71}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (83321a).")}, 3}},
      {"king and nine on the board: the stab speaks of draw dangers",
       {.cards = "Jc 8d", .board = kKingNine, .flopChecked = true, .human = loose},
       Draws({50, 71}, {kLowestShare}), {"Bet", 700, {Note(": STABBING at FLOP (86881a) with a "
            "potsize bet due to presence of draw dangers.")}, 3}},
      {"acting first, low cards without a pair after a raised preflop bet at once",
       {.cards = "5c 3d", .board = "Kd Th 8c 2s", .flopChecked = true, .human = loose,
        .more = ComputerInBigBlind},
       {kLowestShare}, {"Bet", 500, {}, 1}},
      {"acting first with the lead: a bet on a roll at most 70",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({70}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"above it the lead marks a stab on a roll at most 90",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({71, 90, 71}, {kLowestShare}),
       {"Bet", 700, {Note(": STABBING at FLOP (83321b).")}, 4}},
      {"on the button low cards mark a stab without a roll: three high cards",
       {.cards = "7c 2d", .board = kThreeHigh, .flopChecked = true, .human = loose},
       Draws({51, 71}, {kLowestShare}), {"Bet", 700, {Note(": STABBING at FLOP (86883a) with a "
            "potsize bet due to presence of draw dangers.")}, 3}},
      {"a king-high board without draws",
       {.cards = "Jc 8d", .board = kKingHigh, .flopChecked = true, .human = loose},
       Draws({50, 71}, {kLowestShare}), {"Bet", 600, {Note(": STABBING at FLOP (88121a).")}, 3}},
      {"acting first in an unraised small pot: a check on a roll at most 50",
       {.cards = "Jc 8d", .board = kDry, .flopChecked = true, .preflopRaises = 0, .human = loose,
        .more = ComputerInBigBlind},
       Rolls({50}), {"Check", 0, {Note(": Checking to a small pot where there was no preflop "
            "raise (not worth bother), to preserve my stabbing credibility (7780a).")}, 1}},
      {"at blind level 4 acting first it still does",
       {.cards = "Jc 8d", .board = kDry, .level = 4, .flopChecked = true, .preflopRaises = 0,
        .human = loose, .more = ComputerInBigBlind},
       Rolls({50}), {"Check", 0, {Note(": Checking to a small pot where there was no preflop "
            "raise (not worth bother), to preserve my stabbing credibility (7780a).")}, 1}},
      {"acting first, no pair or overcard marks a stab on a roll at most 70: three high cards",
       {.cards = "8c 3d", .board = kThreeHigh, .flopChecked = true, .human = loose,
        .more = ComputerInBigBlind},
       Draws({70}, {kLowestShare}), {"Bet", 800, {Note(": STABBING at FLOP (86802b) with a "
            "potsize bet due to presence of draw dangers.")}, 2}},
      {"king and nine",
       {.cards = "Jc 8d", .board = kKingNine, .flopChecked = true, .human = loose,
        .more = ComputerInBigBlind},
       Draws({70}, {kLowestShare}), {"Bet", 700, {Note(": STABBING at FLOP (86881b) with a "
            "potsize bet due to presence of draw dangers.")}, 2}},
      {"a king-high board",
       {.cards = "Jc 8d", .board = kKingHigh, .flopChecked = true, .human = loose,
        .more = ComputerInBigBlind},
       Draws({70}, {kLowestShare}), {"Bet", 500, {Note(": STABBING at FLOP (88121b).")}, 2}},
  });
  // clang-format on
}

// Turn spots after a bet flop, split by which side held the lead. As a worked limit, with a gene
// of 49 the user-led bet needs a roll at most Round(49 / 2.5) = Round(19.6) = 20, so 20 bets and
// 21 checks. The continuation bet needs gene + 20, which is 70 on a gene of 50, so 71 checks. The
// bullets need 80 and the scary-board bet needs 65.
TEST_F(TurnFirstActionTest, AfterABetFlop) {
  const HumanProfileRecord loose = LooseUser();
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"a user who rarely stabs bet the flop and is yet to act: the seat slows down",
       {.cards = "Jc 8d", .board = kDry, .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       {}, {"Check", 0, {Note(": Conservative human stabber has stabbed flop and is yet to act "
            "here, we'll slow down and see what he's going to do (HU:08678c).")}}},
      {"a conservative user who checked to the button: it slows down",
       {.cards = "Jc 8d", .board = kDry, .more = UserHoldsTheLead},
       {}, {"Check", 0, {Note(": Conservative player has me worried after flop was bet, slowing "
            "down (HU:25750c).")}}},
      {"the seat's called flop bet: a continuation bet on a roll at most gene + 20",
       {.cards = "Jc 8d", .board = kDry, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({70}, {kLowestShare}), {"Bet", 700, {Note(": We're making a continuation bet, "
            "representing Top Pair (HU:53922c).")}, 2}},
      {"above it, nothing to represent: the grid checks",
       {.cards = "Jc 8d", .board = kDry, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Rolls({71}), {"Check", 0, {}, 1}},
      {"two pairs on the board after its own flop bet: a bet on a roll at most 65",
       {.cards = "Jc 8d", .board = kTwoPairBoard, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({65}, {kLowestShare}), {"Bet", 700, {Note(": VERY scary board, I bet the flop and "
            "was called, and this is a continuation bet (HU:26239c).")}, 2}},
      {"an Aggressive seat with a gene above 35 bets it without drawing the roll",
       {.cards = "Jc 8d", .board = kTwoPairBoard, .personality = "Aggressive", .gene = 36,
        .human = loose, .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       {kLowestShare}, {"Bet", 700, {Note(": VERY scary board, I bet the flop and was called, "
            "and this is a continuation bet (HU:26239c).")}, 1}},
      {"the user bet the flop: a roll at most Round(gene / 2.5), 20 for a gene of 49",
       {.cards = "Jc 8d", .board = kTwoPairBoard, .gene = 49, .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({20}, {kLowestShare}), {"Bet", 700, {Note(": VERY scary board, human bet the flop "
            "and I called, human is yet to act behind me here, but we're going to see if he can "
            "take the heat now and then (HU:45831c).")}, 2}},
      {"one above it checks",
       {.cards = "Jc 8d", .board = kTwoPairBoard, .gene = 49, .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Rolls({21}), {"Check", 0, {}, 1}},
      {"the user checked to the button after his flop bet: a bullet on a roll at most 80",
       {.cards = "Jc 8d", .board = kDry, .human = loose, .more = UserHoldsTheLead},
       Draws({80}, {kLowestShare}), {"Bet", 700, {Note(": VERY scary board, the flop was bet, but "
            "human is checking to me here and I will often fire a bullet according to my aggro "
            "gene to see how strong his doubts really are (HU:21200c).")}, 2}},
      {"above it the seat has nothing to represent and checks",
       {.cards = "Jc 8d", .board = kDry, .human = loose, .more = UserHoldsTheLead},
       Rolls({81}), {"Check", 0, {}, 1}},
      {"acting first with a GOOD draw: a defensive bet",
       {.cards = "Ah 5h", .board = "Kh 8h 2c 3d", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       {kLowestShare}, {"Bet", 500, {Note(": I found a 2-card hidden booDoIHaveAGOODFlushDraw "
            "(HU:12300)."), Note(": We're making a defensive bet to see the River card (or win it "
            "here) with our good draw (HU:51342c).")}, 1}},
      {"a pair of sevens on the board marks a stab on a roll at most the gene",
       {.cards = "Qc 5d", .board = "7d 7h Kc 2s", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({50}, {kLowestShare}), {"Bet", 500, {Note(": Representing a pair on the board, as "
            "though we want a call (HU:68562c).")}, 2}},
      {"a pair of eights does not, and the grid checks without a roll",
       {.cards = "Qc 5d", .board = "8d 8h Kc 2s", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       {}, {"Check", 0}},
      {"three of a suit marks a stab on a roll at most the gene: representing the draw",
       {.cards = "Qc 5d", .board = "Kh 9h 4h 2c", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({50}, {kLowestShare}), {"Bet", 500, {Note(": Representing the big draw on board "
            "(HU:45336c).")}, 2}},
      {"two overcards mark it on a roll at most 35: a jack and a nine on the board",
       {.cards = "Ac Kd", .board = "Jd 9h 6c 3s", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({35}, {kLowestShare}), {"Bet", 700, {Note(": Representing that we are killing pot "
            "odds for draws on board (HU:33400c).")}, 2}},
      {"a queen on top",
       {.cards = "Ac Kd", .board = kDry, .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({35}, {kLowestShare}), {"Bet", 500, {Note(": Making a RND Betsize on various misc "
            "conditions merely to confuse (69921c).")}, 2}},
      {"a seven on top",
       {.cards = "Ac Kd", .board = "7d 6h 3c 2s", .human = loose,
        .more = AndThen(ComputerInBigBlind, UserHoldsTheLead)},
       Draws({35}, {kLowestShare}), {"Bet", 500, {Note(": Representing top pair, or some hidden "
            "hand (HU:9941c).")}, 2}},
      {"9 outs bet to see the river",
       {.cards = "Jc 8d", .board = kDry, .human = loose,
        .more = AndThen(AndThen(ComputerInBigBlind, UserHoldsTheLead), Outs(9))},
       {kLowestShare}, {"Bet", 500, {Note(": We're making a defensive bet to see the River card "
            "(or win it here) with at least 9 outs (HU:51776c).")}, 1}},
      {"8 outs do not",
       {.cards = "Jc 8d", .board = kDry, .human = loose,
        .more = AndThen(AndThen(ComputerInBigBlind, UserHoldsTheLead), Outs(8))},
       {}, {"Check", 0}},
  });
  // clang-format on
}

// Covers the slow-downs for conservative users and the bullets fired when the user checks to the
// button. On the re-raised high board the button fires on a roll at most gene - 35, which is 15 on
// a gene of 50. The three-high continuation bet first draws a roll of 1 for the pair check, so it
// consumes three values.
TEST_F(TurnFirstActionTest, SlowDownsAndBulletsAfterABetFlop) {
  const HumanProfileRecord loose = LooseUser();
  // Copied from LooseUser and then changed, so unlike the other two profiles it cannot be const.
  HumanProfileRecord rareFloater = LooseUser();
  // One no-pair call fewer than the loose profile, 3 of 9. The first case expects this user to
  // make the seat slow down after its flop bet was called.
  rareFloater.lngHumanFlopCallsNoPair = 3;
  const HumanProfileRecord tight = TightUser();
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"a user who rarely floats called the seat's flop bet: it slows down",
       {.cards = "Jc 8d", .board = kDry, .human = rareFloater, .more = ComputerHoldsTheLead},
       {}, {"Check", 0, {Note(": Conservative human rarely calls on flop, we're slowing way down "
            "(HU:47678c).")}}},
      {"a tight user called the seat's flop bet",
       {.cards = "Jc 8d", .board = kDry, .human = tight, .more = ComputerHoldsTheLead},
       {}, {"Check", 0, {Note(": Conservative player has me worried after flop was bet, we're "
            "slowing down to see what he's going to do next (54678c).")}}},
      {"a tight user who bet the flop checks to the button on a dry board: another bullet",
       {.cards = "Jc 8d", .board = kDry, .human = tight, .more = UserHoldsTheLead},
       {kLowestShare}, {"Bet", 800, {Note(": Conservative player has me worried after flop was "
            "bet, but is checking into me. Since the board doesn't show nay made draws, we're "
            "going to fire another bullet at him before slowing down (HU:24670c).")}, 1}},
      {"a high board after a re-raise: the button fires on a roll at most gene - 35",
       {.cards = "7c 2d", .board = "Ad Kh Qc 9s", .preflopRaises = 2, .human = loose,
        .more = UserHoldsTheLead},
       Draws({15}, {kLowestShare}), {"Bet", 700, {Note(": VERY scary board, the flop was bet, "
            "human is checking to me here and I will occasionally fire a bullet according to my "
            "aggro gene to see how strong his doubts really are (HU:21440c).")}, 2}},
      {"two pairs on the board checked to the button: a bullet on a roll at most the gene",
       {.cards = "Jc 8d", .board = kTwoPairBoard, .human = loose, .more = UserHoldsTheLead},
       Draws({50}, {kLowestShare}), {"Bet", 700, {Note(": VERY scary board, the flop was bet, "
            "human is checking to me here and I will occasionally fire a bullet according to my "
            "aggro gene to see how strong his doubts really are (HU:21200c).")}, 2}},
      {"a GOOD draw on the button after the user's check",
       {.cards = "Ah 5h", .board = "Kh 8h 2c 3d", .human = loose, .more = UserHoldsTheLead},
       {kLowestShare}, {"Bet", 700, {Note(": I found a 2-card hidden booDoIHaveAGOODFlushDraw "
            "(HU:12300)."), Note(": VERY scary board, the flop was bet, but human is checking to "
            "me here and I will often fire a bullet since I have a GOOD draw (HU:21980c).")}, 1}},
      {"a continuation bet on three high cards after the pair check's roll",
       {.cards = "7c 2d", .board = kThreeHigh, .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({1, 70}, {kLowestShare}), {"Bet", 700, {Note(": We're making a continuation bet, "
            "attempting to kill the pot odds for any draws (HU:87902c).")}, 3}},
      {"a continuation bet on a board of sixes and lower",
       {.cards = "Jc 8d", .board = "6d 6h 3c 2s", .human = loose,
        .more = AndThen(ComputerInBigBlind, ComputerHoldsTheLead)},
       Draws({70}, {kLowestShare}), {"Bet", 500, {Note(": We're making a continuation bet against "
            "a board of low cards (2-6), threatening even a small made pair (HU:88712c).")}, 2}},
  });
  // clang-format on
}

// Pairs in the turn grid, mostly at table 2, away from the user. Without the seat's preflop raise,
// the button bets pocket eights on a roll at most gene / 1.25, which is 50 / 1.25 = 40 on a gene
// of 50. Pocket tens acting first check to raise on a roll of 99 and leave the CheckraiseTurn plan
// set.
TEST_F(TurnFirstActionTest, PairsInTheGrid) {
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"tens over the board acting first after a bet flop bet on a roll at most 98",
       {.cards = "Tc Td", .board = "9d 6h 4c 2s", .table = 2, .more = ComputerInBigBlind},
       Draws({98}, {kLowestShare}), {"Bet", 700, {}, 2}},
      {"on a roll of 99 they check to raise",
       {.cards = "Tc Td", .board = "9d 6h 4c 2s", .table = 2, .more = ComputerInBigBlind},
       Rolls({99}), {"Check", 0, {}, 1, "CheckraiseTurn"}},
      {"on the button they always bet",
       {.cards = "Tc Td", .board = "9d 6h 4c 2s", .table = 2},
       Draws({51, 99}, {kLowestShare}), {"Bet", 700, {}, 3}},
      {"top pair of tens after two raises checks",
       {.cards = "Tc 9d", .board = "Td 6h 4c 2s", .table = 2, .postflopRaises = 2}, {},
       {"Check", 0}},
      {"top kings with a kicker below 7 after two raises check",
       {.cards = "Kc 5h", .board = "Kd 6d 4d 2s", .table = 2, .postflopRaises = 2}, {},
       {"Check", 0}},
      {"with a nine kicker three of a suit on the board make it bet",
       {.cards = "Kc 9h", .board = "Kd 6d 4d 2s", .table = 2, .postflopRaises = 2},
       {kLowestShare}, {"Bet", 800, {}, 1}},
      {"the ace on the turn after the seat's preflop raise: the button represents it",
       {.cards = "8c 8d", .board = "Qd 7h 4c As", .table = 2,
        .more = [] { udtHand.lngFirstPreflopRaiserSeat = 2; }},
       Draws({65}, {kLowestShare}), {"Bet", 600, {Note(": Bluffing to represent the Ace that just "
            "hit the Turn after opp checked into me (HU:08867).")}, 2}},
      {"above 65, after a bet flop, a roll at most the gene",
       {.cards = "8c 8d", .board = "Qd 7h 4c As", .table = 2,
        .more = [] { udtHand.lngFirstPreflopRaiserSeat = 2; }},
       Draws({66, 50}, {kLowestShare}), {"Bet", 600, {Note(": Bluffing to represent the Ace that "
            "just hit the Turn (HU:24265).")}, 3}},
      {"without the preflop raise the button bets on a roll at most gene / 1.25",
       {.cards = "8c 8d", .board = "Qd 7h 4c As", .table = 2},
       Draws({40}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"a lower pair under three high cards checks without the user in the hand",
       {.cards = "5c 5d", .board = "Kd Qh Jc 4s", .stack = 1500, .table = 2}, {}, {"Check", 0}},
      {"with him, acting first, a big bluff on a roll at most the gene",
       {.cards = "5c 5d", .board = "Kd Qh Jc 4s", .stack = 1500, .more = ComputerInBigBlind},
       Draws({50}, {kLowestShare}), {"Bet", 700, {Note(": Big bluff, acting first, facing no "
            "postflop raise, using the dangerous board to scare (HU:23554).")}, 2}},
      {"on the button a big bluff on a roll at most 65",
       {.cards = "5c 5d", .board = "Kd Qh Jc 4s", .stack = 1500},
       Draws({65}, {kLowestShare}), {"Bet", 700, {Note(": Big bluff, the human has checked to "
            "me, using the dangerous board to scare (HU:23509).")}, 2}},
      {"the ace on the turn after a checked flop, acting first",
       {.cards = "8c 8d", .board = "Qd 7h 4c As", .table = 2, .flopChecked = true,
        .more = AndThen(ComputerInBigBlind, [] { udtHand.lngFirstPreflopRaiserSeat = 2; })},
       Draws({65}, {kLowestShare}), {"Bet", 600, {Note(": Bluffing to represent the Ace that "
            "just hit the Turn (HU:04267).")}, 2}},
  });
  // clang-format on
}

// Covers two pair, straights, flushes, trips and full houses in the grid. kHighestShare puts each
// bet at the top of its range, which separates the 700 bet for deuces under board trips with a ten
// from the 800 bet for aces. Trips keep the CheckAndCallMaxPercentile110 plan they start with and
// still bet.
TEST_F(TurnFirstActionTest, TwoPairAndBetterInTheGrid) {
  // The board's trips with a ten beside them outkick the seat's deuces: the board value's
  // digits are read exactly, and a ten, the lowest side card that counts, does count.
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"two pair with the top card acting first away from the user's table always bets",
       {.cards = "Kc 6d", .board = "Kd 6h 4c 2s", .table = 2, .more = ComputerInBigBlind},
       Draws({99}, {kLowestShare}), {"Bet", 600, {}, 2}},
      {"at the user's table a roll of 99 checks",
       {.cards = "Kc 6d", .board = "Kd 6h 4c 2s", .more = ComputerInBigBlind},
       Rolls({99}), {"Check", 0, {}, 1}},
      {"a straight on a paired board bets",
       {.cards = "9c 8d", .board = "Td 7h 7c 6s", .table = 2, .more = ComputerInBigBlind},
       {kLowestShare}, {"Bet", 700, {}, 1}},
      {"an ace-high flush bets",
       {.cards = "Ah 5h", .board = "Kh 9h 4h 3d", .table = 2}, {kLowestShare}, {"Bet", 500, {}, 1}},
      {"a flush of a seven on four hearts checks",
       {.cards = "7h 2c", .board = "Kh 9h 4h 3h", .table = 2}, {}, {"Check", 0}},
      {"trips keep a check-and-call plan and bet",
       {.cards = "7c 7d", .board = kDry, .table = 2, .plan = "CheckAndCallMaxPercentile110"},
       {kLowestShare}, {"Bet", 700, {}, 1, "CheckAndCallMaxPercentile110"}},
      {"board trips with a ten beside them outkick the seat's full house: a smaller bet",
       {.cards = "2c 2d", .board = "7d 7h 7c Ts", .table = 2, .more = PairPlaysWithBoardTrips},
       {kHighestShare}, {"Bet", 700, {}, 1}},
      {"with aces beside the board's trips the full bet",
       {.cards = "Ac Ad", .board = "7d 7h 7c Ts", .table = 2, .more = PairPlaysWithBoardTrips},
       {kHighestShare}, {"Bet", 800, {}, 1}},
  });
  // clang-format on
}

// The Dead Money rules, worked on a gene of 50. After a raised preflop and a checked flop it bets
// on a roll at most gene / 1.5 = 33.3, so 33 bets and 34 checks. A lower pair on the button bets
// on a roll at most gene - 35 = 15. Acting first, a roll of 16 leaves the lower pair to the
// pot-committed push, which checks here.
TEST_F(TurnFirstActionTest, DeadMoney) {
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"without a made hand it checks a board whose lowest card is a nine",
       {.cards = "5c 3d", .board = "Kd Qh Tc 9s", .personality = "Dead Money"}, {},
       {"Check", 0}},
      {"after a checked flop in an unraised pot the button bets",
       {.cards = "Jc 8d", .board = kDry, .personality = "Dead Money", .flopChecked = true,
        .preflopRaises = 0},
       {kLowestShare}, {"Bet", 400, {}, 1}},
      {"after a raise preflop only on a roll at most gene / 1.5",
       {.cards = "Jc 8d", .board = kDry, .personality = "Dead Money", .flopChecked = true},
       Draws({33}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"above it the grid checks",
       {.cards = "Jc 8d", .board = kDry, .personality = "Dead Money", .flopChecked = true},
       Rolls({34}), {"Check", 0, {}, 1}},
      {"after a bet flop fewer than 12 outs check",
       {.cards = "Jc 8d", .board = kDry, .personality = "Dead Money"}, {}, {"Check", 0}},
      {"a lower pair on the button bets on a roll at most 15",
       {.cards = "9c 9d", .board = kDry, .personality = "Dead Money"},
       Draws({15}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"acting first a roll above gene - 35 leaves the pot-committed push, which checks",
       {.cards = "9c 9d", .board = kDry, .personality = "Dead Money", .more = ComputerInBigBlind},
       Rolls({16}), {"Check", 0, {}, 1}},
      {"an overpair on the button bets",
       {.cards = "Kc Kd", .board = kDry, .personality = "Dead Money"},
       {kLowestShare}, {"Bet", 400, {}, 1}},
      {"acting first after a bet flop it checks on a roll of 99",
       {.cards = "Kc Kd", .board = kDry, .personality = "Dead Money", .more = ComputerInBigBlind},
       Rolls({99}), {"Check", 0, {}, 1}},
      {"after a checked flop the roll is still drawn, and it bets",
       {.cards = "Kc Kd", .board = kDry, .personality = "Dead Money", .flopChecked = true,
        .more = ComputerInBigBlind},
       Draws({99}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"top pair acting first after a checked flop draws it too",
       {.cards = "Qc 9d", .board = kDry, .personality = "Dead Money", .flopChecked = true,
        .more = ComputerInBigBlind},
       Draws({99}, {kLowestShare}), {"Bet", 400, {}, 2}},
      {"two pair in a pot of 24 big blinds after two raises moves all in",
       {.cards = "Qc 7d", .board = kDry, .personality = "Dead Money", .postflopRaises = 2,
        .more = PotOfChips(2400)},
       {}, {"Bet", 5000}},
      {"6 big blinds with twice as much in the hand after a checked flop: the short-stack push "
       "comes first, without a note",
       {.cards = "9c 9d", .board = kDry, .stack = 600, .personality = "Dead Money",
        .flopChecked = true, .more = AndThen(ComputerInBigBlind, [] {
          // Puts 1200 chips in the hand against a 600 stack, exactly twice the stack. The
          // short-stack push answers with an empty note list, whereas the grid's own push in the
          // last test carries the pot-committed note.
          udtSeats.at(2).lngHandTotalBet = 1200;
        })},
       {}, {"Bet", 600}},
  });
  // clang-format on
}

// "Human Player (you)" at a seat the computer plays is neither Tough, Aggressive nor Dead Money:
// its lower pair goes to the pot-committed push, which checks when the seat is not committed,
// and any other hand leaves the exit's check.
TEST_F(TurnFirstActionTest, UserPersonalityTakesThePotCommittedPush) {
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"the user's personality with a lower pair checks",
       {.cards = "9c 9d", .board = kDry, .stack = 1500, .personality = "Human Player (you)"},
       {}, {"Check", 0}},
      {"a Tough seat bets it on a roll at most gene / 1.25",
       {.cards = "9c 9d", .board = kDry, .stack = 1500},
       Draws({40}, {kLowestShare}), {"Bet", 500, {}, 2}},
      {"the user's personality with an overpair checks",
       {.cards = "Kc Kd", .board = kDry, .stack = 1500, .personality = "Human Player (you)"},
       {}, {"Check", 0}},
  });
  // clang-format on
}

// The push itself, which the short-stack push of the first rules always comes before: the grid
// run on its own for a committed stack of 6 big blinds.
TEST_F(TurnFirstActionTest, PotCommittedPushInTheGrid) {
  // One row per run of the grid. Only the personality, the stack and the expectation vary; the
  // cards, board and hooks are the same for all three rows.
  struct Case {
    const char* name;
    std::string personality;
    int32_t stack;
    Expected expected;
  };
  // This is the only note the pushes are expected to give. Unlike the notes in the case lists, it
  // has no leading ': '.
  const std::string push =
      "Seat 2 felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (HU:499)";
  // The committed stake is 1202 chips. That is more than twice the 600 stack but exactly twice
  // 601, so the two Dead Money rows fall on either side of the push. The user's personality row
  // pushes 600 without drawing the roll.
  const Case cases[] = {
      {"the user's personality pushes", "Human Player (you)", 600, {"Bet", 600, {push}}},
      {"a Dead Money seat after a roll above gene - 35 pushes",
       "Dead Money",
       600,
       {"Bet", 600, {push}, 1}},
      {"one chip more checks", "Dead Money", 601, {"Check", 0, {}, 1}},
  };
  // Runs each row by hand rather than through RunHeadsUpCases, so the grid is reached without the
  // first rules, and their short-stack push, in front of it.
  for (const Case& c : cases) {
    // Tags any failed expectation with the row's name, since all three rows run inside one test.
    SCOPED_TRACE(c.name);
    // Builds the spot afresh for each row. The hook runs ComputerInBigBlind and then puts 1202
    // chips in the hand, so the seat acts first after a checked flop.
    SetUpScenario(HeadsUpScenario(
        {.cards = "9c 9d",
         .board = kDry,
         .stack = c.stack,
         .personality = c.personality,
         .flopChecked = true,
         .more = AndThen(ComputerInBigBlind, [] { udtSeats.at(2).lngHandTotalBet = 1202; })}));
    // Clears any Rnd value an earlier row left undrawn; the user's personality row never draws its
    // 16. Without this, ScriptedRndLeft would also count the leftover value and the draw check
    // below would be off.
    ClearRndScript();
    // Scripts a single roll of 16, one above gene - 35 on a gene of 50. The Dead Money rows need a
    // roll above that limit to reach the pot-committed push.
    ScriptRnd(Rolls({16}));
    // Gathers the decision notes that capture.Notes() returns below.
    NoteCapture capture;
    // Reads the turn-first-action terms and builds the view that the grid and the exit both use.
    const TurnView v =
        ReadTurnView(ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kTurnFirstAction));
    // Runs the made-hand grid on its own; for these rows the only rule the expectations show
    // acting is its pot-committed push.
    TurnMadeHandGrid(v);
    // Hands the exit the view's stack. For a row whose grid made no bet, such as the 601-chip Dead
    // Money row, this is where the check comes from.
    ExitFirstAction(v.t.stack);
    EXPECT_EQ(udtAIDecision.strName, c.expected.action);
    EXPECT_EQ(udtAIDecision.lngAmount, c.expected.amount);
    EXPECT_EQ(capture.Notes(), c.expected.notes);
    // The script held one value, so 1 - ScriptedRndLeft() is 1 when the roll was drawn and 0 when
    // the branch never asked for it.
    EXPECT_EQ(1 - ScriptedRndLeft(), c.expected.draws);
  }
}

}  // namespace
}  // namespace velmora
