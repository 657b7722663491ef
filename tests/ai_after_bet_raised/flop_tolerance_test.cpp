/*
 * Tests where DecideFlopAfterBetRaised stops calling a raise, measured in big blinds against a
 * fixed tolerance for each kind of hand. Most tests set the call exactly at a limit and then 0.01
 * big blinds past it. The pots are chosen so that the pot odds (pot / to call) keep the other
 * plays out. It covers high card, top two pair, straights, flushes and full houses, overpairs, top
 * pair, Dead Money's plans, bottom pair and the pass over a pending fold.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/event_state.h"
#include "tests/ai_after_bet_raised/after_raise_fixture.h"

namespace velmora {
namespace {

using FlopToleranceTest = AfterRaiseTest;

// Nobody raised preflop, so no board counts as quiet and the over-tolerance folds apply.
void NoPreflopRaise(Scenario& s) {
  // RaisedSpot sets one preflop raise, so this only takes effect when a test calls it.
  s.preflopRaises = 0;
}

void RaiseCallers(Scenario& s, int32_t callers) {
  // The count is written into the shared hand record through After. The overpair tolerance takes 2
  // off for each caller.
  After(s, [callers] { udtHand.lngPostflopRaiseCallers = callers; });
}

TEST_F(FlopToleranceTest, HighCard) {
  // In the default spot seat 5, a computer, made the raise, and nine-eight on K-7-2 is high card
  // only.
  ExpectFlop({"Tough against another computer's raise", [](Scenario&) {}, {}, "Fold", ""}, "9s 8d",
             "Kc 7d 2h");
  const auto deadMoneyFacing = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      Personality(s, "Dead Money");
      // A pot of 1500 against 1000 to call gives pot odds of 1.5; against 1001 the odds fall just
      // under that.
      Facing(s, toCall, 1500);  // pot odds below 2: the Dead Money draw play stays out
    };
  };
  ExpectFlop(
      {"Dead Money calls a good draw up to 10 big blinds", deadMoneyFacing(1000), {}, "Call", ""},
      "Ah Qh", "Jh 7h 2c");
  ExpectFlop({"and folds 10.01 at pot odds of 1.5", deadMoneyFacing(1001), {}, "Fold", ""}, "Ah Qh",
             "Jh 7h 2c");
}

// Kings up: tolerance 35 + 2 x (13 - 10) = 41 big blinds.
TEST_F(FlopToleranceTest, TopTwoPairTolerance) {
  // A pot of 8000 keeps the pot odds just under 2, about 8000 / 4100 = 1.95, while the call
  // reaches the 41 big blind tolerance.
  const auto facing = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      NoPreflopRaise(s);
      Facing(s, toCall, 8000);
    };
  };
  // At exactly 41 big blinds one roll of 90 is drawn and the seat calls; at 41.01 it folds without
  // drawing a roll.
  ExpectFlop({"41 big blinds", facing(4100), {90}, "Call", ""}, "Ks 7s", "Kc 7d 2h");
  ExpectFlop({"41.01 big blinds", facing(4101), {}, "Fold", ""}, "Ks 7s", "Kc 7d 2h");
  ExpectFlop({"the user's personality plays top two pair as Tough",
              [facing](Scenario& s) {
                Personality(s, "Human Player (you)", 1);
                facing(4100)(s);
              },
              {},  // a gene below 50 calls half the tolerance without a roll
              "Call",
              ""},
             "Ks 7s", "Kc 7d 2h");
}

// The highest straight the board allows counts three distinct ranks in a five-rank window.
TEST_F(FlopToleranceTest, StraightsByTheBoardsCeiling) {
  // Jack-ten on 9-8-7 makes a jack-high straight, rank 11, which equals the best straight this
  // board allows.
  ExpectFlop({"J-T on 9-8-7 holds the best straight",
              [](Scenario&) {},
              {80},
              "Call",
              ": I have a MADE Straight at a rank of 11 on a board where the maximum straight "
              "size is a rank of  11 (93007)."},
             "Js Td", "9c 8d 7h");
  // Six-five makes only a nine-high straight, rank 9. The raise is the 1800 pot plus the 1800 pot,
  // 3600.
  ExpectFlop({"6-5 on 9-8-7 does not: raise the pot plus the pot",
              [](Scenario&) {},
              {},
              "Raise",
              ": I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
              "is a rank of  11 (93007).",
              nullptr,
              3600},
             "6s 5d", "9c 8d 7h");
  // A pot of 2,000,000,000 doubled is 4,000,000,000, which is more than a 32-bit int can hold
  // (2,147,483,647). The raise must still come out as the 10000 stack.
  ExpectFlop({"a pot beyond 32 bits still raises, capped at the stack",
              [](Scenario& s) { Facing(s, 600, 2000000000); },
              {},
              "Raise",
              ": I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
              "is a rank of  11 (93007).",
              nullptr,
              10000},
             "6s 5d", "9c 8d 7h");
  ExpectFlop({"broadway on K-Q-J is the best",
              [](Scenario&) {},
              {80},
              "Call",
              ": I have a MADE Straight at a rank of 14 on a board where the maximum straight "
              "size is a rank of  14 (93007)."},
             "As Th", "Kc Qd Jh");
}

TEST_F(FlopToleranceTest, FlushesAndFullHouses) {
  // Queen-high hearts on three hearts is beaten only by the ace. The raise is the 1800 pot plus
  // the 600 to call, 2400.
  ExpectFlop({"one better flush card: raise the pot plus the to-call",
              [](Scenario&) {},
              {},
              "Raise",
              ": I have a made Flush, which can only be beaten by 1 hidden cards out there "
              "(89117).",
              nullptr,
              2400},
             "Qh 3h", "Kh 7h 2h");
  // Sevens full of kings with gene 100 and a pot of 2000, which is 20 big blinds. It draws rolls
  // of 10 and 50, and the raise is not expected to be all-in.
  ExpectFlop({"Dead Money's full house never pushes into 20 big blinds",
              [](Scenario& s) {
                Personality(s, "Dead Money", 100);
                Facing(s, 600, 2000);
              },
              {10, 50},
              "Raise",
              ""},
             "7s 7d", "Kc Kd 7h");
}

// Overpairs: below queens the tolerance loses (14 - rank) and 2 per caller of the raise; from
// queens up neither applies. Queens with a caller: 20 big blinds, folded above 24 (tolerance
// + 4) at pot odds below 2.
TEST_F(FlopToleranceTest, OverpairToleranceKeepsBothCutsBelowQueens) {
  const auto facing = [](int32_t toCall, int32_t pot) {
    return [toCall, pot](Scenario& s) {
      RaiseCallers(s, 1);
      Facing(s, toCall, pot);
    };
  };
  const char* const layDown = ": Laying down big hand (D7782).";
  // With one caller, a pot of 4000 gives pot odds of about 1.67 against 2400 and just under that
  // against 2401, both below 2. Only the extra chip turns the call into a fold.
  ExpectFlop({"queens, 24 big blinds", facing(2400, 4000), {}, "Call", ""}, "Qs Qd", "9c 7d 2h");
  ExpectFlop({"queens, 24.01 big blinds", facing(2401, 4000), {}, "Fold", layDown}, "Qs Qd",
             "9c 7d 2h");
  // Jacks with a caller: 20 - 3 - 2 = 15, folded above 19.
  ExpectFlop({"jacks, 19 big blinds", facing(1900, 3000), {}, "Call", ""}, "Js Jd", "9c 7d 2h");
  // One chip past 19 big blinds, with pot odds of about 1.58, and the jacks lay down.
  ExpectFlop({"jacks, 19.01 big blinds", facing(1901, 3000), {}, "Fold", layDown}, "Js Jd",
             "9c 7d 2h");
  // The user's personality with gene 1 folds queens at the default 600 to call into 1800.
  ExpectFlop({"the user's personality folds an overpair",
              [](Scenario& s) { Personality(s, "Human Player (you)", 1); },
              {},
              "Fold",
              ""},
             "Qs Qd", "9c 7d 2h");
}

// Top pair: aces with a king kicker 14 + 4 + 3 = 21; tens with a six kicker 14 + 0 + 4 = 18,
// since a kicker below ten raises the tolerance.
TEST_F(FlopToleranceTest, TopPairToleranceByPairAndKicker) {
  // A pot of 3500 gives pot odds of about 1.67 against 2100 and about 1.94 against 1800, both
  // below 2.
  const auto facing = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      NoPreflopRaise(s);
      Facing(s, toCall, 3500);  // pot odds below 2
    };
  };
  const char* const overbet = ": Overbet protection: I'm folding Top Pair (D7897).";
  ExpectFlop({"aces, 21 big blinds", facing(2100), {}, "Call", ""}, "As Kd", "Ac 7d 2h");
  ExpectFlop({"aces, 21.01 big blinds", facing(2101), {}, "Fold", overbet}, "As Kd", "Ac 7d 2h");
  // At exactly 18 big blinds the overbet fold does not yet apply, but the weak-kicker rule folds
  // with its own note. At 18.01 the overbet fold takes over.
  ExpectFlop({"tens, 18 big blinds: past the overbet fold to the weak kicker's",
              facing(1800),
              {},
              "Fold",
              ": Laying down big hand (Z0053)."},
             "Ts 6d", "Tc 7d 2h");
  ExpectFlop({"tens, 18.01 big blinds", facing(1801), {}, "Fold", overbet}, "Ts 6d", "Tc 7d 2h");
}

TEST_F(FlopToleranceTest, DeadMoneyTopPairCarriesItsPlan) {
  const auto deadMoney = [](Scenario& s) { Personality(s, "Dead Money"); };
  // Top pair of jacks for Dead Money calls and takes up a plan; the plan's name depends on whether
  // the flop shows three of a suit.
  ExpectFlop({"18 big blinds behind", deadMoney, {}, "Call", "", "CheckAndCallMaxPercentile110"},
             "Js 9d", "Jc 7d 2h");
  ExpectFlop({"three of a suit on the flop", deadMoney, {}, "Call", "", "CheckAndCallNoRaises"},
             "Js 9d", "Jc 7c 2c");
  // With only 1700 behind, the same top pair raises its whole stack and leaves no plan.
  ExpectFlop({"17 big blinds behind",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                SeatOf(s, 3).stack = 1700;
              },
              {},
              "Raise",
              "",
              "",
              1700},
             "Js 9d", "Jc 7d 2h");
}

TEST_F(FlopToleranceTest, ToughBottomPairFoldsEvenATinyCall) {
  // Bottom pair of deuces, heads up against the user. The user has raised below top pair 20 times
  // in 20 bets faced and once raised the flop with no pair. The call is 100 into 700, pot odds of
  // 7. One roll of 50 is drawn and the seat still folds.
  ExpectFlop({"bottom pair against a light-raising user",
              [](Scenario& s) {
                UserRaises(s);
                HeadsUpWithRaiser(s);
                LightRaiser(s, 20);
                s.human.lngHumanFlopRaisesNoPair = 1;
                Facing(s, 100, 700);
              },
              {50},
              "Fold",
              ""},
             "3s 2d", "Kc 9d 2h");
}

// The pass over a pending fold acts only with 13 big blinds behind and pot odds above 8, and
// only with a pair or two players left: no pair in a three-way pot keeps its fold.
TEST_F(FlopToleranceTest, ImpendingFoldPass) {
  // Facing(100, 4100) gives pot odds of 41. A stack of 1300 is 13 big blinds and 1200 is 12.
  const auto spot = [](int32_t stack, bool headsUp) {
    return [stack, headsUp](Scenario& s) {
      SeatOf(s, 3).stack = stack;
      if (headsUp) HeadsUpWithRaiser(s);
      Facing(s, 100, 4100);
    };
  };
  const char* const call = ": Special Microbet Check: Impending fold made into a 'Call' (MB:9987).";
  // Seat 1 is still in, so three seats are live. With no pair, the pending fold stands.
  ExpectFlop({"13 big blinds, three-way, no pair", spot(1300, false), {}, "Fold", ""}, "9s 8d",
             "Kc 7d 2h");
  // HeadsUpWithRaiser folds seat 1 here because seat 5 made the raise, leaving two seats, so the
  // fold becomes a call.
  ExpectFlop({"13 big blinds, two left, pot odds 41", spot(1300, true), {}, "Call", call}, "9s 8d",
             "Kc 7d 2h");
  ExpectFlop({"12 big blinds, two left", spot(1200, true), {}, "Fold", ""}, "9s 8d", "Kc 7d 2h");
  // Against the user's raise, heads up, the pot odds are 900 / 100 = 9, above 8. One roll of 50 is
  // drawn, and the pending fold becomes a raise of 400.
  ExpectFlop({"no pair against the user's raise, two left",
              [](Scenario& s) {
                UserRaises(s);
                HeadsUpWithRaiser(s);
                SeatOf(s, 3).stack = 1300;
                Facing(s, 100, 900);
              },
              {50},
              "Raise",
              ": Impending fold made into a 'Raise' by a Tough player with no hand due to Microbet "
              "into large pot in one on one play (MB:3245).",
              nullptr,
              400},
             "9s 8d", "Kc 7d 2h");
}

}  // namespace
}  // namespace velmora
