/*
 * Checks how the heads-up flop response to a bet treats two pair, sets, straights, flushes, full
 * houses and quads. Each test hands RunHeadsUpCases the procedure name kFlopVsBet and a list of
 * cases. A case gives a spot built by Spot, sometimes wrapped in Deep, a script of Rnd values, and
 * the expected action, amount, notes and count of values drawn. The case names count 100 chips to
 * the big blind, so a 4600 bet is 46 big blinds, above the two-pair tolerance of 45, while 2250 is
 * exactly half of it and is called.
 */
#include <gtest/gtest.h>

#include "tests/ai_headsup_postflop/flop_vs_bet_scenarios.h"

namespace velmora {
namespace {

using FlopVsBetStrongHandsTest = HeadsUpVsBetTest;

// Builds a HeadsUpSpot from the cards, board and bet, with NoOuts as the default hook and Tough as
// the default personality, so every case here that names no personality plays Tough. A `more`
// argument replaces the default rather than adding to it. That is why the cases that set a pot or
// a ratio start their AndThen chain with NoOuts or Outs themselves.
HeadsUpSpot Spot(const char* cards, const char* board, int32_t bet,
                 std::function<void()> more = NoOuts, const char* personality = "Tough") {
  // The designated initializers name the members in their declared order, as C++ requires. Members
  // left out, such as the stack, keep the defaults HeadsUpSpot gives them, which is why Deep sets
  // the stack afterwards.
  return {.cards = cards,
          .board = board,
          .bet = bet,
          .personality = personality,
          .more = std::move(more)};
}

// Takes the spot by value and returns the changed copy, so Deep can wrap a Spot call inline. Every
// Deep case that pushes expects a raise of 10000, where the pushes on the default stack come out
// at 5000.
HeadsUpSpot Deep(HeadsUpSpot s) {
  s.stack = 10000;
  return s;
}

// Two pair: kings and sevens hold top pair (tolerance 35 + 4 + 6 = 45 big blinds); queens and
// sevens under a king do not (28 + 4 = 32).
TEST_F(FlopVsBetStrongHandsTest, TwoPair) {
  // This is the note the 9-outs Dead Money case expects when its outs override the two-pair
  // tolerance. The two adjacent literals join into one string that starts with ': ', like the
  // other expected notes. The same spot with NoOuts just calls the 3300 and gives no note.
  const char* const override =
      ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
      "(HU:12230), so I couldn't fold it to tolerance.";
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"top two pair facing more than 45 big blinds at 4.6 times the pot pushes",
       Deep(Spot("Kc 7d", "Kh 7s 2c", 4600)), {}, {"Raise", 10000}},
      {"exactly half the tolerance is called", Spot("Kc 7d", "Kh 7s 2c", 2250), {},
       {"Call", 2250}},
      {"below it half the gene raises", Spot("Kc 7d", "Kh 7s 2c", 500), {RndForRoll(25), 0.0},
       {"Raise", 1700, {}, 2}},
      {"and anything above calls", Spot("Kc 7d", "Kh 7s 2c", 500), Rolls({26}),
       {"Call", 500, {}, 1}},
      {"danger raises Medium", Spot("Kc 7d", "Kh 7h 2h", 500), {0.0}, {"Raise", 1700, {}, 1}},
      {"an Aggressive seat pushes it in a big pot",
       Spot("Kc 7d", "Kh 7h 2h", 500, AndThen(NoOuts, Pot(2400)), "Aggressive"), {},
       {"Raise", 5000}},
      {"two of a suit raise a small bluff", Spot("Kc 7d", "Kh 7h 2c", 500), {0.0},
       {"Raise", 1300, {}, 1}},
      {"Dead Money calls its tolerance",
       Deep(Spot("Kc 7d", "Kh 7s 2c", 4500, NoOuts, "Dead Money")), {}, {"Call", 4500}},
      {"9 outs override the tolerance of other two pair, for Dead Money too",
       Spot("Qc 7d", "Kh Qs 7c", 3300, AndThen(Outs(9), Ratio(1.3)), "Dead Money"), {},
       {"Raise", 5000, {Note(override)}}},
      {"without them Dead Money calls at its tolerance",
       Spot("Qc 7d", "Kh Qs 7c", 3300, AndThen(NoOuts, Ratio(1.3)), "Dead Money"), {},
       {"Call", 3300}},
      {"more than 1.5 times the pot on a monotone flop folds",
       Deep(Spot("Qc 7d", "Kh Qh 7h", 3300)), {}, {"Fold", 0}},
      {"on a rainbow flop it pushes", Deep(Spot("Qc 7d", "Kh Qs 7c", 3300)), {},
       {"Raise", 10000}},
      {"16 big blinds from the user in a big pot push",
       Spot("8c 4d", "Qh 8s 4c", 1600, AndThen(NoOuts, Pot(2600))), {}, {"Raise", 5000}},
      {"else a roll above the gene and 35 calls", Spot("8c 4d", "Qh 8s 4c", 500), Rolls({86}),
       {"Call", 500, {}, 1}},
      {"85 raises", Spot("8c 4d", "Qh 8s 4c", 500), {RndForRoll(85), 0.0},
       {"Raise", 1700, {}, 2}},
  });
  // clang-format on
}

// Three of a kind, straights and flushes.
TEST_F(FlopVsBetStrongHandsTest, SetsStraightsAndFlushes) {
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a set pushes a big bet", Spot("7c 7d", "Kh 7s 2c", 1900), {}, {"Raise", 5000}},
      {"on a monotone flop an Aggressive seat pushes a pot of 24 big blinds",
       Spot("7c 7d", "Kh 7h 2h", 500, AndThen(NoOuts, Pot(2400)), "Aggressive"), {},
       {"Raise", 5000}},
      {"any other raises Medium",
       Spot("7c 7d", "Kh 7h 2h", 500, AndThen(NoOuts, Pot(2400))), {0.0},
       {"Raise", 1700, {}, 1}},
      {"dry: a roll above the gene slow-plays", Spot("7c 7d", "Kh 7s 2c", 500), Rolls({51}),
       {"Call", 500, {}, 1}},
      {"within it raises a random size", Spot("7c 7d", "Kh 7s 2c", 500), {RndForRoll(50), 0.0},
       {"Raise", 1100, {}, 2}},
      {"Dead Money raises a third of its gene", Spot("7c 7d", "Kh 7s 2c", 500, NoOuts,
                                                     "Dead Money"),
       {RndForRoll(16), 0.0}, {"Raise", 1300, {}, 2}},
      {"a straight facing 19 big blinds at 1.3 times a pot of 23 is no big bet: it calls above "
       "half the gene", Spot("9c 8d", "Ts 7h 6c", 1900, AndThen(Pot(2300), Ratio(1.3))),
       Rolls({26}), {"Call", 1900, {}, 1}},
      {"in a pot of 24 it pushes",
       Spot("9c 8d", "Ts 7h 6c", 1900, AndThen(Pot(2400), Ratio(1.3))), {}, {"Raise", 5000}},
      {"three of a suit raise Medium", Spot("9c 8d", "Th 7h 6h", 500), {0.0},
       {"Raise", 1700, {}, 1}},
      {"two of a suit a small bluff", Spot("9c 8d", "Th 7h 6c", 500), {0.0},
       {"Raise", 1300, {}, 1}},
      {"the nut flush raises below a roll of 96", Spot("Ah 5h", "Kh 8h 2h", 500), {RndForRoll(95), 0.0},
       {"Raise", 1700, {}, 2}},
      {"96 calls", Spot("Ah 5h", "Kh 8h 2h", 500), Rolls({96}), {"Call", 500, {}, 1}},
      {"an Aggressive seat raises it whatever the roll, which is drawn all the same",
       Spot("Ah 5h", "Kh 8h 2h", 500, NoOuts, "Aggressive"), {RndForRoll(99), 0.0},
       {"Raise", 1700, {}, 2}},
      {"four better cards out: the pot-size raise plus the pot", Spot("9h 5h", "Kh 8h 2h", 500),
       {}, {"Raise", 3000}},
      {"above the pot the take-it-here raise plus the pot",
       Deep(Spot("9h 5h", "Kh 8h 2h", 1100)), {0.0}, {"Raise", 7600, {}, 1}},
      {"12 big blinds in a big pot push",
       Spot("9h 5h", "Kh 8h 2h", 1200, AndThen(NoOuts, Pot(2400))), {}, {"Raise", 5000}},
  });
  // clang-format on
}

// Full houses and better: quads never use the big-bet push.
TEST_F(FlopVsBetStrongHandsTest, FullHousesAndQuads) {
  const auto userReraised = [] {
    NoOuts();
    udtHand.lngPreflopRaises = 2;
    udtHand.lngPreflopRaiserPosition = 2;
  };
  // clang-format off
  RunHeadsUpCases(kFlopVsBet, {
      {"a full house pushes a big bet", Spot("Kc Kd", "Kh 7s 7c", 1900), {}, {"Raise", 5000}},
      {"Aggressive pushes 8 big blinds in a big pot within its gene",
       Spot("Kc Kd", "Kh 7s 7c", 800, AndThen(NoOuts, Pot(2400)), "Aggressive"),
       Rolls({50}), {"Raise", 5000, {}, 1}},
      {"after the user's preflop re-raise 10 big blinds are called",
       Spot("Kc Kd", "Kh 7s 7c", 1000, userReraised), {}, {"Call", 1000}},
      {"so is a bet at pot odds of 2", Spot("Kc Kd", "Kh 7s 7c", 900, AndThen(userReraised,
                                                                               Pot(1800))),
       {}, {"Call", 900}},
      {"otherwise a roll within the gene raises small", Spot("Kc Kd", "Kh 7s 7c", 500),
       {RndForRoll(50), 0.0}, {"Raise", 1100, {}, 2}},
      {"Dead Money raises a quarter of its gene",
       Spot("Kc Kd", "Kh 7s 7c", 500, NoOuts, "Dead Money"), {RndForRoll(12), 0.0},
       {"Raise", 1100, {}, 2}},
      {"13 calls", Spot("Kc Kd", "Kh 7s 7c", 500, NoOuts, "Dead Money"), Rolls({13}),
       {"Call", 500, {}, 1}},
      {"quads facing a big bet follow the gene", Spot("7c 7d", "7h 7s Kc", 1900), Rolls({51}),
       {"Call", 1900, {}, 1}},
      {"Dead Money's quads raise a fifth of the gene",
       Spot("7c 7d", "7h 7s Kc", 500, NoOuts, "Dead Money"), {RndForRoll(10), 0.0},
       {"Raise", 1100, {}, 2}},
      {"11 calls", Spot("7c 7d", "7h 7s Kc", 500, NoOuts, "Dead Money"), Rolls({11}),
       {"Call", 500, {}, 1}},
  });
  // clang-format on
}

}  // namespace
}  // namespace velmora
