/*
 * Tests the river decision against a bet for strong made hands (straights, flushes) and for the
 * other hand lists of a "Dead Money" seat, by passing spots and expected results to
 * RunHeadsUpCases under the name kRiver. Each case pairs a label, a spot, a list of random values
 * and the expected action with its amount. Neighbouring cases often differ by one bet size to pin
 * a threshold from both sides, as 2300 called and 2400 folded. Where an expected result carries a
 * number after its notes, it equals the count of random values listed for that case.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_vs_bet/vs_bet_scenarios.h"

namespace velmora {
namespace {

using RiverStrongHandsTest = HeadsUpVsBetTest;

// Each anonymous namespace holds its own copy, so the same name can sit in every file of this
// directory.
const char* const kRiver = "DecideHeadsUpRiverVsBet";

// Labels count 100 chips to a big blind and state ratios against a 1,000 pot: 2300 is 23 big
// blinds, and 520 is a bet of 0.52.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet, int32_t stack = 10000) {
  return HeadsUpSpot{.cards = cards, .board = board, .bet = bet, .stack = stack};
}

// Takes the spot by value and returns the changed copy, so it can wrap a Spot(...) call inline.
// The paired cases show the personality lowering thresholds: four of a suit calls 1700 and folds
// 1800 here, against 2300 and 2400 without it.
HeadsUpSpot DeadMoney(HeadsUpSpot s) {
  s.personality = "Dead Money";
  return s;
}

// Works in place because it runs inside With lambdas, which receive the spot by reference.
void Raises(HeadsUpSpot& s, int32_t raises) {
  s.postflopRaises = raises;
}

// The straight: four hearts, a straight on the board, two pair on the board, four in a run
// below the nuts and a five-card run with one hole card.
TEST_F(RiverStrongHandsTest, Straight) {
  // The ten runs the 9-8-7-6-5 board up to a ten-high straight with one hole card. Each case adds
  // its raise count, and one also adds the checked-turn flag.
  const HeadsUpSpot fiveRun = Spot("Tc 2d", "9h 8h 7h 6d 5c", 1900);
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"four of a suit: 23 big blinds are called", Spot("Jc Td", "9h 8h 7h 2h 3c", 2300), {},
       {"Call", 2300}},
      {"24 are folded", Spot("Jc Td", "9h 8h 7h 2h 3c", 2400), {}, {"Fold", 0}},
      {"the board's straight folds a bet of 0.52", Spot("2c 3d", "9h 8s 7c 6d 5h", 520), {},
       {"Fold", 0}},
      {"and raises 0.51", Spot("2c 3d", "9h 8s 7c 6d 5h", 510), {0.0}, {"Raise", 1120, {}, 1}},
      {"two pair on the board: 29 big blinds are called", Spot("Jc Td", "9h 9s 8c 8d 7h", 2900),
       {}, {"Call", 2900}},
      {"30 are folded", Spot("Jc Td", "9h 9s 8c 8d 7h", 3000), {}, {"Fold", 0}},
      {"four in a run: above the top board card it raises", Spot("Jc 3d", "Th 9s 8c 7d 2h", 500),
       {0.0}, {"Raise", 1500, {}, 1}},
      {"above the second when the top card stands apart", Spot("Tc 3d", "Qh 9s 8c 7d 6h", 500),
       {0.0}, {"Raise", 1500, {}, 1}},
      {"the low end calls", Spot("5c 3d", "Qh 9s 8c 7d 6h", 500), {}, {"Call", 500}},
      {"five in a run with three of a suit: 19 big blinds after two raises are called",
       With(fiveRun, [](HeadsUpSpot& s) { Raises(s, 2); }), {}, {"Call", 1900}},
      {"after a checked turn they are raised",
       With(fiveRun, [](HeadsUpSpot& s) { Raises(s, 2); s.turnChecked = true; }), {0.0},
       {"Raise", 4100, {}, 1}},
      {"Dead Money: 17 big blinds on four of a suit are called",
       DeadMoney(Spot("Jc Td", "9h 8h 7h 2h 3c", 1700)), {}, {"Call", 1700}},
      {"Dead Money: 18 are folded", DeadMoney(Spot("Jc Td", "9h 8h 7h 2h 3c", 1800)), {},
       {"Fold", 0}},
      {"Dead Money: the board's straight folds a bet of 0.36",
       DeadMoney(Spot("2c 3d", "9h 8s 7c 6d 5h", 360)), {}, {"Fold", 0}},
      {"Dead Money: the low end of four in a run calls",
       DeadMoney(Spot("5c 3d", "Qh 9s 8c 7d 6h", 500)), {}, {"Call", 500}},
      {"Dead Money: the nuts raise", DeadMoney(Spot("Jc Td", "9h 8s 7c 2d 3h", 500)), {0.0},
       {"Raise", 1100, {}, 1}},
  });
  // clang-format on
}

// The flush: the better flush cards left out, the board's pairs and the user covered.
TEST_F(RiverStrongHandsTest, Flush) {
  // The stack of 5,000 against the user's 3,000 lets the seat cover the user. Roll 35 pushes the
  // whole 5000 and roll 36 raises to 1100, so the push boundary lies between them.
  HeadsUpSpot aceFlush = Spot("Ah 3c", "Kh 9h 5h 2h Jd", 500, 5000);
  aceFlush.userStack = 3000;
  // The pot is set through the global udtHand in the `more` callable. Assigning `more` replaces
  // any callable set earlier.
  aceFlush.more = [] { udtHand.lngPot = 2400; };
  // A king pair on the board under a queen-high flush: two postflop raises are called, and with
  // none it raises to 1100.
  const HeadsUpSpot queenOnPairedBoard = Spot("Qh 3c", "Kh Ks 9h 5h 2h", 500);
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"one better card folds 101 big blinds at a bet of 10.1",
       Spot("Qh 3c", "Kh 9h 5h 2h Jd", 10100, 20000), {}, {"Fold", 0}},
      {"two pair on the board: 29 big blinds are called",
       Spot("Ah 3h", "Kh Ks 9h 9c 2h", 2900), {}, {"Call", 2900}},
      {"30 are folded", Spot("Ah 3h", "Kh Ks 9h 9c 2h", 3000), {}, {"Fold", 0}},
      {"the nut flush covering the user pushes up to roll 35", aceFlush, {RndForRoll(35)},
       {"Raise", 5000, {}, 1}},
      {"and raises above it", aceFlush, {RndForRoll(36), 0.0}, {"Raise", 1100, {}, 2}},
      {"a paired board: two raises are called",
       With(queenOnPairedBoard, [](HeadsUpSpot& s) { Raises(s, 2); }), {}, {"Call", 500}},
      {"none are raised", queenOnPairedBoard, {0.0}, {"Raise", 1100, {}, 1}},
      {"three better cards call after two raises",
       With(Spot("Th 3c", "Kh 9h 5h 2h Jd", 500), [](HeadsUpSpot& s) { Raises(s, 2); }), {},
       {"Call", 500}},
      {"Dead Money: seven better cards fold 13 big blinds",
       DeadMoney(Spot("4h Jc", "Kh 9h 7h 2h 3d", 1300)), {}, {"Fold", 0}},
      {"Dead Money: and call 12", DeadMoney(Spot("4h Jc", "Kh 9h 7h 2h 3d", 1200)), {},
       {"Call", 1200}},
      {"Dead Money: one better card raises", DeadMoney(Spot("Qh 3c", "Kh 9h 7h 2h 3d", 500)),
       {0.0}, {"Raise", 1700, {}, 1}},
      {"Dead Money: two pair on the board folds 27 big blinds",
       DeadMoney(Spot("Ah 3h", "Kh Ks 9h 9c 2h", 2700)), {}, {"Fold", 0}},
      {"Dead Money: and calls 26", DeadMoney(Spot("Ah 3h", "Kh Ks 9h 9c 2h", 2600)), {},
       {"Call", 2600}},
      {"Dead Money: three hearts on the board raise five better cards",
       DeadMoney(Spot("7h 3h", "Kh 9h 5h 2c Jd", 500)), {0.0}, {"Raise", 1700, {}, 1}},
  });
  // clang-format on
}

// The other rule lists of a "Dead Money" seat: high card, the pairs, two pair, three of a kind
// and a full house.
TEST_F(RiverStrongHandsTest, DeadMoney) {
  // Fixes the stack at 5,000, the amount the full-house push reaches.
  const auto dm = [](const char* cards, const char* board, int32_t bet) {
    return DeadMoney(Spot(cards, board, bet, 5000));
  };
  // Trip sevens on a board with a king pair make sevens full.
  HeadsUpSpot fullHouse = dm("7c 7d", "7h Kh Ks 2d 4c", 500);
  // Copied before the pot is set, so the small-pot case keeps its pot. At 2800 the push holds
  // through roll 50 and gives way to a raise on 51.
  HeadsUpSpot fullHouseBigPot = fullHouse;
  fullHouseBigPot.more = [] { udtHand.lngPot = 2800; };
  // Assigns `more` outright, so a spot cannot also change the pot through an earlier `more`; the
  // last assignment wins.
  const auto userCalledTwice = [](HeadsUpSpot& s) {
    s.more = [] { udtHand.lngHumanPostflopCalls = 2; };
  };
  // Takes and returns by value, unlike userCalledTwice, so it can wrap a dm(...) call directly.
  const auto turnChecked = [](HeadsUpSpot s) {
    s.turnChecked = true;
    return s;
  };
  // clang-format off
  RunHeadsUpCases(kRiver, {
      {"high card: an ace on two low pair calls", dm("Ac 3d", "Kh Ks 9c 9d 2h", 500), {},
       {"Call", 500}},
      {"high card: a bet turn folds the ace", dm("Ac 3d", "Qh Js 7c 4d 2h", 500), {},
       {"Fold", 0}},
      {"high card: after a checked turn the ace calls within the gene",
       turnChecked(dm("Ac 3d", "Qh Js 7c 4d 2h", 300)), {RndForRoll(50)}, {"Call", 300, {}, 1}},
      {"high card: king high calls", turnChecked(dm("Kc 3d", "Qh Js 7c 4d 2h", 500)), {},
       {"Call", 500}},
      {"high card: queen high folds", turnChecked(dm("Qc 3d", "Js Th 7c 4d 2h", 500)), {},
       {"Fold", 0}},
      {"overpair: aces on a dry board raise", dm("Ac Ad", "Kh 9s 7c 4d 2h", 500), {0.0},
       {"Raise", 1100, {}, 1}},
      {"overpair: and call 22 big blinds", dm("Ac Ad", "Kh 9s 7c 4d 2h", 2200), {},
       {"Call", 2200}},
      {"overpair: queens call", dm("Qc Qd", "Jh 9s 7c 4d 2h", 500), {}, {"Call", 500}},
      {"overpair: 13 big blinds on four of a suit are folded",
       dm("Ac Ad", "Kh 9h 7h 4h 2c", 1300), {}, {"Fold", 0}},
      {"overpair: 12 are called", dm("Ac Ad", "Kh 9h 7h 4h 2c", 1200), {}, {"Call", 1200}},
      {"top pair: aces raise", dm("Ac 9d", "Ah Js 7c 4d 2h", 500), {0.0},
       {"Raise", 1100, {}, 1}},
      {"top pair: and call 20 big blinds", dm("Ac 9d", "Ah Js 7c 4d 2h", 2000), {},
       {"Call", 2000}},
      {"overpair: three high cards call 5 big blinds", dm("Ac Ad", "Kh Qs Jc 4d 2h", 500), {},
       {"Call", 500}},
      {"overpair: 15 big blinds on three hearts are called", dm("Ac Ad", "Kh 9h 7h 4d 2c", 1500),
       {}, {"Call", 1500}},
      {"overpair: 14 are raised", dm("Ac Ad", "Kh 9h 7h 4d 2c", 1400), {0.0},
       {"Raise", 3000, {}, 1}},
      {"overpair: two raises are raised", With(dm("Ac Ad", "Kh 9s 7c 4d 2h", 500),
       [](HeadsUpSpot& s) { Raises(s, 2); }), {0.0}, {"Raise", 1100, {}, 1}},
      {"overpair: three are called", With(dm("Ac Ad", "Kh 9s 7c 4d 2h", 500),
       [](HeadsUpSpot& s) { Raises(s, 3); }), {}, {"Call", 500}},
      {"overpair: 16 big blinds from a user who called twice are called",
       With(dm("Ac Ad", "Kh 9s 7c 4d 2h", 1600), userCalledTwice), {}, {"Call", 1600}},
      {"overpair: 15 are raised", With(dm("Ac Ad", "Kh 9s 7c 4d 2h", 1500), userCalledTwice),
       {0.0}, {"Raise", 3300, {}, 1}},
      {"top pair: his calls do not count", With(dm("Ac 9d", "Ah Js 7c 4d 2h", 1600),
       userCalledTwice), {0.0}, {"Raise", 3500, {}, 1}},
      {"top pair: two raises are called", With(dm("Ac 9d", "Ah Js 7c 4d 2h", 500),
       [](HeadsUpSpot& s) { Raises(s, 2); }), {}, {"Call", 500}},
      {"top pair: three high cards call", dm("Ac 9d", "Ah Ks Qc 4d 2h", 500), {},
       {"Call", 500}},
      {"top two pair: 18 big blinds on four in a run are folded",
       dm("Kc 7d", "Kh 7s 6c 5d 4h", 1800), {}, {"Fold", 0}},
      {"top two pair: 17 are called", dm("Kc 7d", "Kh 7s 6c 5d 4h", 1700), {}, {"Call", 1700}},
      {"top two pair: 25 big blinds after a bet turn are called",
       dm("Kc 7d", "Kh 7s 2c 4d 9h", 2500), {}, {"Call", 2500}},
      {"other two pair: 18 are raised", dm("8c 7d", "Kh 8s 7c 2d 3h", 1800), {0.0},
       {"Raise", 3900, {}, 1}},
      {"other two pair: 19 are called", dm("8c 7d", "Kh 8s 7c 2d 3h", 1900), {},
       {"Call", 1900}},
      {"set: raised on a dry board", dm("7c 7d", "7h Ks 2c 4d 9h", 500), {0.0},
       {"Raise", 1100, {}, 1}},
      {"set: 28 big blinds on four of a suit are folded", dm("7c 7d", "7h Kh 2h 4h 9c", 2800),
       {}, {"Fold", 0}},
      {"set: 27 are called", dm("7c 7d", "7h Kh 2h 4h 9c", 2700), {}, {"Call", 2700}},
      {"full house: a small pot is raised", fullHouse, {RndForRoll(50), 0.0},
       {"Raise", 1100, {}, 2}},
      {"full house: a pot of 28 big blinds within the gene is pushed", fullHouseBigPot,
       {RndForRoll(50)}, {"Raise", 5000, {}, 1}},
      {"full house: above the gene it is raised", fullHouseBigPot, {RndForRoll(51), 0.0},
       {"Raise", 1100, {}, 2}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
