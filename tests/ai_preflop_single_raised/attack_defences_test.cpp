/*
 * Checks defences against the user's raise in single-raised pots: a limper assault, blind defence
 * against a user or computer steal, and a Quindle re-raise. Each builder starts from Raised and
 * adds the user's tracked counts or seat changes. Each Check call passes a name, a scenario, a
 * roll list, and the expected action, amount and notes. Some calls add a trailing plan string such
 * as BetOutOnFlop. Paired checks sit on either side of one roll or count, so a moved threshold
 * fails one of them.
 */
#include <gtest/gtest.h>

#include "core/preferences_state.h"
#include "tests/ai_preflop_single_raised/single_raised_spot.h"

namespace velmora {
namespace {

using AttackDefencesTest = SingleRaisedTest;

// The user raised from the button to 500 over three limpers (seats 4, 5 and 6); the big blind
// (seat 3) faces 4 big blinds. The ratio is the raises below A-8 over the raises over limpers;
// the chances to raise limpers (100) do not count.
Scenario Assault(const char* cards, int32_t below, int32_t raises,
                 const char* personality = "Tough") {
  // A raise to 500 over the big blind's 100 leaves seat 3 owing 400, which is the Call amount. The
  // expected raises are 1400, or 1900 for the aggressive seat.
  Scenario s = Raised({.acting = 3,
                       .cards = cards,
                       .raiser = 1,
                       .raiseTo = 500,
                       .personality = personality,
                       .limpers = {4, 5, 6}});
  // Counts of 3, 6, 8 and 9 below A-8 out of 9 give the levels 1 to 4 named in the cases. Level 4
  // folds unless seat 3 is Aggressive.
  s.human.lngHumanLimperRaisesBelowA8 = below;
  s.human.lngHumanLimperRaises = raises;
  s.human.lngHumanLimperRaiseChances = 100;
  return s;
}

TEST_F(AttackDefencesTest, LimperAssaultDefence) {
  const std::string seat = "Seat 3";
  Check({"A-K with a ratio of 0.2 leaves the rule",
         Assault("Ah Kd", 1, 4),
         {R(60), 0.0},
         "Raise",
         1400});
  Check({"A-K level 1 raises on 90",
         Assault("Ah Kd", 3, 9),
         {R(90), 0.0, R(35)},
         "Raise",
         1400,
         {seat + ": Limper Assault Defense-Level 1-I was not a limper.(2693)"},
         "BetOutOnFlop"});
  Check({"A-K level 1 calls on 91",
         Assault("Ah Kd", 3, 9),
         {R(91), R(36)},
         "Call",
         400,
         {seat + ": Limper Assault Defense-Level 1-I was not a limper.(2493)"}});
  Check({"fives level 2 raise within the ratio",
         Assault("5h 5d", 6, 9),
         {R(60), 0.0, R(35)},
         "Raise",
         1400,
         {seat + ": Limper Assault Defense-Level 2-I was not a limper.(1693)"},
         "BetOutIntoSuperAggroOnFlop"});
  Check({"fives level 2 call through the gate",
         Assault("5h 5d", 6, 9),
         {R(61), R(70), R(36)},
         "Call",
         400,
         {seat + ": Limper Assault Defense-Level 2-I was not a limper.(2653)"}});
  Check({"fives level 2 stopped by the gate", Assault("5h 5d", 6, 9), {R(61), R(71)}, "Fold", 0});
  Check({"ace-five level 3 raises",
         Assault("Ah 5d", 8, 9),
         {R(80), 0.0, R(25)},
         "Raise",
         1400,
         {seat + ": Limper Assault Defense-Level 3-I was not a limper.(2697)"},
         "BetOutIntoSuperAggroOnFlop"});
  Check({"ace-five level 3 calls through the gate",
         Assault("Ah 5d", 8, 9),
         {R(81), R(35), R(25)},
         "Call",
         400,
         {seat + ": Limper Assault Defense-Level 3-I was not a limper.(2293)"},
         "BetOutIntoSuperAggroOnFlop"});
  Check({"nine-seven level 4 needs an aggressive seat", Assault("9h 7d", 9, 9), {}, "Fold", 0});
  Check({"nine-seven level 4, aggressive",
         Assault("9h 7d", 9, 9, "Aggressive"),
         {R(90), 0.0, R(36)},
         "Raise",
         1900,
         {seat + ": Limper Assault Defense-Level 4-I was not a limper.(2138)"}});
  // seats[0] is seat 1. Lowering its bet to 490 and the last raise to 390 puts the raise under 4
  // big blinds.
  Scenario small = Assault("Ah Kd", 3, 9);
  small.seats[0].roundBet = 490;  // 3.9 big blinds
  small.lastRaiseSize = 390;
  Check({"a raise of 3.9 big blinds skips the rule", small, {R(60), 0.0}, "Raise", 1370});
}

// The user stole from the button (raise to 300, the only entrant); the big blind defends.
Scenario UserSteal(const char* cards, int32_t steals, int32_t chances, int32_t acting = 3) {
  // Seat 1, at index 0, is marked as stealing, with 21 hands dealt. Steals and chances are the
  // counts behind the steal percentages quoted in the notes. A call owes 200.
  Scenario s = Raised({.acting = acting, .cards = cards, .raiser = 1});
  s.seats[0].stealRaise = true;
  s.event.handsDealt = 21;
  s.human.lngHumanStealsBelowK8 = steals;
  s.human.lngHumanStealChances = chances;
  return s;
}

TEST_F(AttackDefencesTest, BlindDefenceAgainstTheUser) {
  const std::string resteal =
      "Seat 3: Hi Aggro gene tough player defending blinds against human thief. Making resteal "
      "(BD:11411).";
  Check({"a steal ratio of 0.15: only the resteal",
         UserSteal("Kh Kd", 3, 19),
         {0.0},
         "Raise",
         800,
         {resteal}});
  Check({"kings above 0.15 feign a resteal",
         UserSteal("Kh Kd", 4, 19),
         {0.0},
         "Raise",
         800,
         {"Seat 3: Tough player defending blinds against human thief while holding a big hand. "
          "Feigning a resteal (BD:11844)."}});
  const std::string decent =
      "Seat 3: Tough player defending blinds against human thief with decent hand, based on our "
      "aggro and his garbage theft frequency, which is currently 20% (BD:97127).";
  Check({"sixes: 20 + 50/3 reaches 36",
         UserSteal("6h 6d", 4, 19),
         {R(36), 0.0},
         "Raise",
         800,
         {decent}});
  Check({"sixes: 37 calls",
         UserSteal("6h 6d", 4, 19),
         {R(37)},
         "Call",
         200,
         {"Seat 3: Tough player defending blinds against human thief with all hands, whose "
          "current steal percentile is 20% (BD:11090)."}});
  // seats[2] is seat 3, the defender. With 13 big blinds at level 10, the sixes go to the resteal
  // instead of the call.
  Scenario shortStack = UserSteal("6h 6d", 4, 19);
  shortStack.seats[2].stack = 1300;
  shortStack.event.level = 10;
  Check({"13 big blinds at level 10 go to the resteal",
         shortStack,
         {R(37), 0.0},
         "Raise",
         800,
         {resteal}});
  Check({"K-8 in the big blind on the steal ratio",
         UserSteal("Kh 8d", 1, 2),
         {R(33), 0.0},
         "Raise",
         800,
         {"Seat 3: Tough player defending blinds against human thief, even with relative garbage, "
          "based on the frequency of his cheesy steals, which is currently 33% (BD:17417)."}});
  Check(
      {"K-8 in the big blind above the steal ratio", UserSteal("Kh 8d", 1, 2), {R(34)}, "Fold", 0});
  // Acting 2 puts the small blind to act, and K-8 folds there with no roll.
  Check({"K-8 in the small blind goes to the resteal", UserSteal("Kh 8d", 1, 2, 2), {}, "Fold", 0});
}

TEST_F(AttackDefencesTest, BlindDefenceAgainstAComputerThief) {
  // Seat 9, at index 8, steals with the given personality. Levels 5 and 6 bracket the A-9 call,
  // and a Dead Money thief gets no defence.
  auto thief = [](const char* cards, int32_t level, const char* raiser = "Tough") {
    Scenario s = Raised({.acting = 3, .cards = cards, .raiser = 9});
    s.seats[8].stealRaise = true;
    s.seats[8].personality = raiser;
    s.event.handsDealt = 21;
    s.event.level = level;
    return s;
  };
  Check({"A-T reraises",
         thief("Ah Td", 1),
         {0.0},
         "Raise",
         800,
         {"Seat 3: Tough player defending blinds against AI thief (BD:18877)."}});
  Check({"A-9 calls before level 6",
         thief("Ah 9d", 5),
         {},
         "Call",
         200,
         {"Seat 3: Tough player defending blinds against AI thief (BD:00987)."}});
  Check({"A-9 is passed on from level 6", thief("Ah 9d", 6), {}, "Fold", 0});
  Check({"never against a Dead Money thief", thief("Ah Td", 1, "Dead Money"), {}, "Fold", 0});
}

// The user raised from the button; he plays 30 of 100 hands and never stole.
Scenario Quindle(int32_t acting, int32_t stack = 5000) {
  // Indexing by acting - 1 relies on the seats list holding seat n at index n - 1. Also receives a
  // callback that fixes skill level 2.
  Scenario s = Raised({.acting = acting, .cards = "7h 2d", .raiser = 1});
  s.seats[static_cast<size_t>(acting - 1)].stack = stack;
  s.event.handsDealt = 99;
  s.human.lngHumanHandsPlayed = 30;
  return Also(s, [] { udtPreferences.lngHumanPlayerSkillLevel = 2; });
}

TEST_F(AttackDefencesTest, QuindlePlay) {
  const std::string note =
      ": Quindle #1 play, any tough player reraising human from blinds under good conditions "
      "(with any hand), and setting him up to take it on flop (00231).";
  // The first two rolls gate the play: 10 passes and 11 fails, then 49 passes and 50 fails. The
  // fourth roll decides the flop plan, with 90 keeping BetOutOnFlop and 91 dropping it.
  Check({"rolls 10 and 49",
         Quindle(3),
         {R(10), R(49), 0.0, R(90)},
         "Raise",
         800,
         {"Seat 3" + note},
         "BetOutOnFlop"});
  Check({"no plan on 91", Quindle(3), {R(10), R(49), 0.0, R(91)}, "Raise", 800, {"Seat 3" + note}});
  Check({"first roll 11", Quindle(3), {R(11)}, "Fold", 0});
  Check({"second roll at the gene", Quindle(3), {R(10), R(50)}, "Fold", 0});
  // A stack of 3900, which is 39 big blinds, ends the play before any roll is taken.
  Check({"39 big blinds", Quindle(3, 3900), {}, "Fold", 0});
  // "From the blinds" reads no blind marker: a seat in position 3 plays it too.
  Check({"a seat without a blind",
         Quindle(8),
         {R(10), R(49), 0.0, R(90)},
         "Raise",
         900,
         {"Seat 8" + note},
         "BetOutOnFlop"});
}

}  // namespace
}  // namespace velmora
