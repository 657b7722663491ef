/*
 * Tests the turn decision against the user's bet for a "Dead Money" seat, across high card, one
 * pair and two pair or better. Every spot starts from DeadMoney. In-place modifiers (checked flop,
 * table 2, deep stack, big pot) are applied through With, or lambdas overwrite the bet, gene or
 * raise count. Paired cases straddle a threshold, such as 650 called and 660 folded.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using TurnDeadMoneyTest = HeadsUpVsBetTest;

// The turn decision's name, used by every case in this file.
const char* const kTurn = "DecideHeadsUpTurnVsBet";

// A "Dead Money" seat facing the user's bet of `bet` into the pot of 1,000.
HeadsUpSpot DeadMoney(const char* cards, const char* board, int32_t bet) {
  // Sets no stack. Pushes in spots that keep it land at 5000, while `big` and DeepStack raise it
  // to 10,000 and 20,000.
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet, .personality = "Dead Money"};
}

// The modifiers take the spot by reference so they can be passed by name, as in With(tens,
// FlopChecked).
void FlopChecked(HeadsUpSpot& s) {
  s.flopChecked = true;
}
void AtTable2(HeadsUpSpot& s) {
  s.table = 2;
}
void DeepStack(HeadsUpSpot& s) {
  s.stack = 20000;
}
void BigPot(HeadsUpSpot& s) {
  // Assigns `more` outright, replacing any earlier callable. 2800 is the 28-big-blind pot the
  // labels name.
  s.more = [] { udtHand.lngPot = 2800; };
}
// A pot of 28 big blinds with the user's 3,000 covered.
void BigPotCovered(HeadsUpSpot& s) {
  // The user's stack is a spot field, so setting it after BigPot leaves the pot callable in place.
  BigPot(s);
  s.userStack = 3000;
}

// High card: two overcards (6 outs) call a bet up to 0.65 of the pot; after a checked flop the
// user's lead is called by one overcard up to 0.51 and by anything up to 4.1 big blinds.
TEST_F(TurnDeadMoneyTest, HighCard) {
  // Ace-queen on a jack-high board: 650 against the 1,000 pot is the 0.65 limit, and 660 folds.
  const HeadsUpSpot overcards = DeadMoney("Ac Qd", "Jh 7s 2c 4d", 650);
  // After the checked flop the user led. 510 is called and 520 folds.
  const HeadsUpSpot oneOvercard = With(DeadMoney("Qc 3d", "Jh 7s 2c 4d", 510), FlopChecked);
  // Nine high calls 410 and folds 420 after the checked flop.
  const HeadsUpSpot nothing = With(DeadMoney("9c 3d", "Jh 7s 2c 4d", 410), FlopChecked);
  HeadsUpSpot longOdds = With(DeadMoney("Qc 3d", "Jh 7s 2c 4d", 100), FlopChecked);
  longOdds.table = 2;
  // 1150 / 100 gives 11.5, the 46 / (3 + 1) in the label, which calls at table 2.
  longOdds.more = [] { udtHand.lngPot = 1150; };
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"a bet ratio of 1.16 folds", DeadMoney("Ac Qd", "Jh 7s 2c 4d", 1160), {}, {"Fold", 0}},
      {"a paired board folds", DeadMoney("Ac Qd", "Jh Js 2c 4d", 500), {}, {"Fold", 0}},
      {"two overcards call 0.65", overcards, {}, {"Call", 650}},
      {"not 0.66 after a bet flop", With(overcards, [](HeadsUpSpot& s) { s.bet = 660; }), {},
       {"Fold", 0}},
      {"10 outs call 0.7", DeadMoney("Kc Qd", "Jh 9s 3c 2d", 700), {}, {"Call", 700}},
      {"one overcard calls 0.51 of the user's bet", oneOvercard, {}, {"Call", 510}},
      {"not 0.52: the odds fail",
       With(oneOvercard, [](HeadsUpSpot& s) { s.bet = 520; }), {}, {"Fold", 0}},
      {"4.1 big blinds are called with nothing", nothing, {}, {"Call", 410}},
      {"4.2 are not", With(nothing, [](HeadsUpSpot& s) { s.bet = 420; }), {}, {"Fold", 0}},
      {"pot odds of 46 / (3 + 1) call at table 2", longOdds, {}, {"Call", 100}},
  });
  // clang-format on
}

// One pair: the overpair of tens (tolerance 24), top pair of jacks with a small kicker (21) and
// a second pair of eights (12).
TEST_F(TurnDeadMoneyTest, OnePair) {
  // Base pair spots whose copies vary the gene, the raise count or the bet. Tens call at gene 50
  // and raise at 51; jacks call at gene 80 and raise at 81.
  const HeadsUpSpot tens = DeadMoney("Tc Td", "9h 7s 2c 4d", 500);
  const HeadsUpSpot jacks = DeadMoney("Jc 5d", "Jh 7s 2c 4d", 500);
  const HeadsUpSpot fours = DeadMoney("4c 3d", "Kh Js 7c 4d", 500);
  // Eights with two hearts on a two-heart board face 1700 and cover the user's 3,000. The push to
  // 5000 carries the good-draw note.
  HeadsUpSpot drawCovered = DeadMoney("8h 5h", "Kh 8s 2h 4d", 1700);
  drawCovered.userStack = 3000;
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"overpair: beyond the tolerance + 12 at a bet of 3.7 away from table 1",
       With(DeadMoney("Tc Td", "9h 7s 2c 4d", 3700),
            [](HeadsUpSpot& s) { AtTable2(s); s.stack = 10000; }), {}, {"Fold", 0}},
      {"overpair: beyond the tolerance on four of a suit",
       DeadMoney("Tc Td", "9h 7h 2h 4h", 2500), {}, {"Fold", 0}},
      {"overpair: kings raise the minimum", DeadMoney("Kc Kd", "9h 7s 2c 4d", 500), {},
       {"Raise", 1000}},
      {"overpair: a pot of 28 big blinds led by the user", With(tens, BigPot), {},
       {"Raise", 5000}},
      {"overpair: a checked flop raises", With(tens, FlopChecked), {0.0}, {"Raise", 1100, {}, 1}},
      {"overpair: gene 50 calls", tens, {}, {"Call", 500}},
      {"overpair: gene 51 raises", With(tens, [](HeadsUpSpot& s) { s.gene = 51; }), {0.0},
       {"Raise", 1100, {}, 1}},
      {"top pair: beyond the tolerance + 8 at a bet of 3 away from table 1",
       With(DeadMoney("Jc 5d", "Jh 7s 2c 4d", 3000),
            [](HeadsUpSpot& s) { AtTable2(s); s.stack = 10000; }), {}, {"Fold", 0}},
      {"top pair: beyond the tolerance on four of a suit",
       DeadMoney("Jc 5d", "Jh 7h 2h 4h", 2200), {}, {"Fold", 0}},
      {"top pair: kings raise", DeadMoney("Kc 5d", "Kh 7s 2c 4d", 500), {0.0},
       {"Raise", 1700, {}, 1}},
      {"top pair: a checked flop raises", With(jacks, FlopChecked), {0.0},
       {"Raise", 1100, {}, 1}},
      {"top pair: gene 80 calls", With(jacks, [](HeadsUpSpot& s) { s.gene = 80; }), {},
       {"Call", 500}},
      {"top pair: gene 81 raises", With(jacks, [](HeadsUpSpot& s) { s.gene = 81; }), {0.0},
       {"Raise", 1100, {}, 1}},
      {"below top pair: an overbet beyond the tolerance",
       DeadMoney("8c 5d", "Kh 8s 2c 4d", 1300), {}, {"Fold", 0}},
      {"below top pair: covering the user with a good draw it pushes the overbet", drawCovered,
       {}, {"Raise", 5000, {Note(": I found a 2-card hidden booDoIHaveAGOODFlushDraw "
                                 "(HU:12300).")}}},
      {"below top pair: three high cards", DeadMoney("8c 5d", "Kh Qs Jc 8d", 500), {},
       {"Fold", 0}},
      {"below top pair: two raises and no reason to call",
       With(fours, [](HeadsUpSpot& s) { s.postflopRaises = 2; }), {}, {"Fold", 0}},
      {"below top pair: pot odds of 4 call",
       With(fours, [](HeadsUpSpot& s) { s.postflopRaises = 2; s.bet = 330; }), {},
       {"Call", 330}},
      {"below top pair: one raise calls",
       With(fours, [](HeadsUpSpot& s) { s.postflopRaises = 1; }), {}, {"Call", 500}},
  });
  // clang-format on
}

// Two pair and better: kings and sevens (tolerance 45), eights and sevens (32), a set, the nut
// jack-high straight and a six-high one, flushes on four hearts, and a full house.
TEST_F(TurnDeadMoneyTest, TwoPairAndBetter) {
  const HeadsUpSpot topTwo = DeadMoney("Kc 7d", "Kh 7s 2c 4d", 500);
  const HeadsUpSpot otherTwo = DeadMoney("8c 7d", "Kh 8s 7c 2d", 500);
  const HeadsUpSpot set = DeadMoney("7c 7d", "7h Ks 2c 4d", 500);
  const HeadsUpSpot nuts = DeadMoney("Jc Td", "9h 8s 7c 2d", 500);
  const HeadsUpSpot fullHouse = DeadMoney("7c 7d", "7h Kh Ks 2d", 500);
  // Every DeadMoney(..., 0) spot is passed through here, so its zero bet is always replaced, and
  // 10,000 behind shows a push as Raise 10000.
  const auto big = [](HeadsUpSpot s, int32_t bet) {
    s.bet = bet;
    s.stack = 10000;
    return s;
  };
  // clang-format off
  RunHeadsUpCases(kTurn, {
      {"top two pair: twice the tolerance and a bet of 9.1 at table 1 push",
       With(big(topTwo, 9100), DeepStack), {}, {"Raise", 20000}},
      {"top two pair: 30 big blinds on four of a suit are called",
       big(DeadMoney("Kc 7d", "Kh 7h 2h 4h", 0), 3000), {}, {"Call", 3000}},
      {"top two pair: 31 are not", big(DeadMoney("Kc 7d", "Kh 7h 2h 4h", 0), 3100), {},
       {"Fold", 0}},
      {"top two pair: a pot of 28 big blinds covering the user", With(topTwo, BigPotCovered), {},
       {"Raise", 5000}},
      {"top two pair: roll 90 raises", topTwo, {RndForRoll(90), 0.0}, {"Raise", 1300, {}, 2}},
      {"top two pair: roll 91 calls", topTwo, {RndForRoll(91)}, {"Call", 500, {}, 1}},
      {"other two pair: 19 big blinds on four of a suit are called",
       big(DeadMoney("8c 7d", "Kh 8h 7h 2h", 0), 1900), {}, {"Call", 1900}},
      {"other two pair: 20 are not", big(DeadMoney("8c 7d", "Kh 8h 7h 2h", 0), 2000), {},
       {"Fold", 0}},
      {"other two pair: roll 80 raises small", otherTwo, {RndForRoll(80), 0.0},
       {"Raise", 1100, {}, 2}},
      {"other two pair: roll 81 calls", otherTwo, {RndForRoll(81)}, {"Call", 500, {}, 1}},
      {"set: 31 big blinds at a bet of 3.1 push", big(set, 3100), {}, {"Raise", 10000}},
      {"set: not on four of a suit", big(DeadMoney("7c 7d", "7h Kh 2h 4h", 0), 3100), {},
       {"Fold", 0}},
      {"set: 20 big blinds on four of a suit are called",
       big(DeadMoney("7c 7d", "7h Kh 2h 4h", 0), 2000), {}, {"Call", 2000}},
      {"set: 21 are not", big(DeadMoney("7c 7d", "7h Kh 2h 4h", 0), 2100), {}, {"Fold", 0}},
      {"set: roll 90 raises", set, {RndForRoll(90), 0.0}, {"Raise", 1700, {}, 2}},
      {"set: roll 91 calls", set, {RndForRoll(91)}, {"Call", 500, {}, 1}},
      {"straight: 31 big blinds at a bet of 3.1 push", big(nuts, 3100), {}, {"Raise", 10000}},
      {"straight: 18 big blinds on four of a suit are called",
       big(DeadMoney("Jc Td", "9h 8h 7h 2h", 0), 1800), {}, {"Call", 1800}},
      {"straight: 19 are not", big(DeadMoney("Jc Td", "9h 8h 7h 2h", 0), 1900), {},
       {"Fold", 0}},
      {"straight: a pot of 28 big blinds covering the user", With(nuts, BigPotCovered), {},
       {"Raise", 5000}},
      {"straight below the nuts: 18 big blinds raise",
       DeadMoney("6c 5d", "9h 8s 7c 2d", 1800), {0.0}, {"Raise", 3900, {}, 1}},
      {"straight below the nuts: 19 push", DeadMoney("6c 5d", "9h 8s 7c 2d", 1900), {},
       {"Raise", 5000}},
      {"the nut straight: roll 90 raises", nuts, {RndForRoll(90), 0.0},
       {"Raise", 1100, {}, 2}},
      {"the nut straight: roll 91 calls", nuts, {RndForRoll(91)}, {"Call", 500, {}, 1}},
      {"flush: three better cards raise", DeadMoney("Th 3c", "Kh 9h 5h 2h", 500), {0.0},
       {"Raise", 1700, {}, 1}},
      {"flush: six call", DeadMoney("6h Jc", "Kh 9h 5h 2h", 500), {}, {"Call", 500}},
      {"flush: seven call below twice the flush card's rank",
       DeadMoney("4h Jc", "Kh 9h 5h 2h", 700), {}, {"Call", 700}},
      {"flush: and fold at it", DeadMoney("4h Jc", "Kh 9h 5h 2h", 800), {}, {"Fold", 0}},
      {"flush: three hearts on the board raise", DeadMoney("7h 3h", "Kh 9h 5h 2c", 500), {0.0},
       {"Raise", 1700, {}, 1}},
      {"full house: roll 99 raises", fullHouse, {RndForRoll(99), 0.0}, {"Raise", 1100, {}, 2}},
      {"full house: roll 100 calls", fullHouse, {RndForRoll(100)}, {"Call", 500, {}, 1}},
      {"full house: a pot of 28 big blinds pushes within the gene", With(fullHouse, BigPot),
       {RndForRoll(50)}, {"Raise", 5000, {}, 1}},
      {"full house: above it raises", With(fullHouse, BigPot), {RndForRoll(51), 0.0},
       {"Raise", 1100, {}, 2}},
      {"full house: covering the user in that pot pushes", With(fullHouse, BigPotCovered),
       {RndForRoll(100)}, {"Raise", 5000, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
