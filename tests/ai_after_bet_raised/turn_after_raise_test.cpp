/*
 * Checks the turn decision made after a bet is raised (DecideTurnAfterBetRaised). Each case starts
 * from the shared raised spot, is bent by a small setup lambda, and is compared on action, note,
 * plan and amount. Most cases come in pairs one chip apart, so each pair pins the exact big-blind
 * or pot-odds bound where the outcome flips. The helpers here only set fields on the scenario, and
 * FlopCheckedAround hands its flag to After, so it lands on udtHand rather than on the scenario.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_after_bet_raised/after_raise_fixture.h"

namespace velmora {
namespace {

using TurnAfterRaiseTest = AfterRaiseTest;

// The four board cards are all of different suits, so no flush can be made on this board.
constexpr const char* kBoard = "Kc 7d 2h 4s";

void FlopCheckedAround(Scenario& s) {
  After(s, [] { udtHand.booFlopCheckedAround = true; });
}

// Dead Money at seat 3 faces 600 into a pot of 4100. With exactly one postflop raise the special
// early push fires and raises 10000 with no roll scripted. With two raises the special is passed
// by; that case is given a roll of 50 and still raises, with an empty note.
TEST_F(TurnAfterRaiseTest, EarlyPushesNeedTheOnlyRaiseSinceTheFlop) {
  const auto deadMoney = [](int32_t raises) {
    return [raises](Scenario& s) {
      SeatOf(s, 3).personality = "Dead Money";
      s.postflopRaises = raises;
      Facing(s, 600, 4100);
    };
  };
  ExpectTurn({"one raise since the flop",
              deadMoney(1),
              {},
              "Raise",
              ": Special: DM player jumping the gun on his big hand (EA:1123).",
              nullptr,
              10000},
             "Ks Kd", kBoard);
  ExpectTurn({"the flop was raised too", deadMoney(2), {50}, "Raise", ""}, "Ks Kd", kBoard);
}

// The same 2-3-4-5 board gives two results: the set of fives folds, while ace-queen holds the
// five-high wheel and calls. The third case uses its own board, where two hearts in the hand and
// two on the board make a four-card flush draw, so the scary plan calls and stays set.
TEST_F(TurnAfterRaiseTest, WheelBoardAndCheckAndCallPlans) {
  const char* const wheel = "5c 4d 3h 2s";
  ExpectTurn({"a set folds with three in the hand",
              [](Scenario&) {},
              {},
              "Fold",
              ": The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it "
              "up to raise (63290)."},
             "5s 5d", wheel);
  ExpectTurn({"the wheel with an ace is kept",
              [](Scenario&) {},
              {},
              "Call",
              ": I have a MADE Straight at a rank of 5 on a board where the maximum straight size "
              "is a rank of  7 (93008)."},
             "As Qd", wheel);
  ExpectTurn({"a scary plan with a good draw calls",
              [](Scenario& s) { SeatOf(s, 3).plan = "CheckAndCallScary"; },
              {},
              "Call",
              ": Special 'Check and call (CheckAndCallScary)'. I sense danger, but am calling "
              "with a GOOD DRAW to back me up (7981).",
              "CheckAndCallScary"},
             "Kh Qh", "Kd 7h 2h 4c");
}

// Without a good draw the scary plan is dropped first, so its note shows empty parentheses,
// and the later rules decide (top pair of kings calls).
TEST_F(TurnAfterRaiseTest, ScaryPlanWithoutADrawIsDroppedBeforeItsNote) {
  Scenario s = RaisedSpot("Ks Qd", kBoard);
  SeatOf(s, 3).plan = "CheckAndCallScary";
  const ScenarioOutcome o = RunScenario(s, "DecideTurnAfterBetRaised");
  EXPECT_EQ(o.action, "Call");
  EXPECT_EQ(o.plan, "");
  ASSERT_EQ(o.notes.size(), 1u);
  EXPECT_EQ(o.notes[0],
            "Seat 3: Special 'Check and call ()', has decided to give up play to fall through and "
            "check dangers in normal code (7453).");
}

// Four dealt in, less than two pair.
TEST_F(TurnAfterRaiseTest, ShortHandedPlays) {
  // Pot odds here are pot divided by the call, so shortHanded(1000, 1790) gives 1790 / 1000 =
  // 1.79.
  const auto shortHanded = [](int32_t toCall, int32_t pot) {
    return [toCall, pot](Scenario& s) {
      ShortHanded(s);
      Facing(s, toCall, pot);
    };
  };
  const char* const jackHigh = "Jc 8d 3h 2s";
  // Four hearts are on the board and neither queen is a heart, so the overpair folds.
  ExpectTurn({"a four-flush board", shortHanded(600, 1800), {}, "Fold", ""}, "Qs Qd",
             "Kh 8h 3h 2h");
  // At pot odds of 1.79 the overpair of queens raises for 10000, while top jacks with a nine
  // kicker fold in the next case.
  ExpectTurn(
      {"pot odds 1.79 with an overpair", shortHanded(1000, 1790), {}, "Raise", "", nullptr, 10000},
      "Qs Qd", jackHigh);
  ExpectTurn({"pot odds 1.79 with top pair", shortHanded(1000, 1790), {}, "Fold", ""}, "Js 9d",
             jackHigh);
  // The user raises and seat 3 is short-handed; the number of raises since the flop is the only
  // thing that varies.
  const auto honestUser = [](int32_t raises) {
    return [raises](Scenario& s) {
      ShortHanded(s);
      UserRaises(s);
      s.postflopRaises = raises;
    };
  };
  // With one raise, top jacks call with a king kicker but fold with a ten. With two raises even
  // the king kicker folds.
  ExpectTurn({"an honest user: top pair, king kicker", honestUser(1), {}, "Call", ""}, "Js Kd",
             jackHigh);
  ExpectTurn({"an honest user after a raised flop", honestUser(2), {}, "Fold", ""}, "Js Kd",
             jackHigh);
  ExpectTurn({"an honest user: top pair, ten kicker", honestUser(1), {}, "Fold", ""}, "Js Td",
             jackHigh);
  // On a checked flop a pair below the jack on the board is played by its rank: nines call and
  // sevens fold.
  const auto checkedFlop = [](Scenario& s) {
    ShortHanded(s);
    FlopCheckedAround(s);
  };
  ExpectTurn({"checked flop: nines below the top call", checkedFlop, {}, "Call", ""}, "9s 9d",
             jackHigh);
  ExpectTurn({"checked flop: sevens fold", checkedFlop, {}, "Fold", ""}, "7s 7d", jackHigh);
  // Here the ace is on the board, and the kings need a scripted roll of 50 to raise.
  ExpectTurn({"checked flop: kings below an ace raise", checkedFlop, {50}, "Raise", ""}, "Ks Kd",
             "Ac 8d 3h 2s");
  // After a bet flop, 2100 / 600 = 3.5 raises on a roll of 50. 2090 / 600, about 3.48, only calls.
  ExpectTurn({"bet flop: kings below an ace raise with pot odds 3.5",
              shortHanded(600, 2100),
              {50},
              "Raise",
              ""},
             "Ks Kd", "Ac 8d 3h 2s");
  ExpectTurn(
      {"bet flop: kings below an ace call with less", shortHanded(600, 2090), {}, "Call", ""},
      "Ks Kd", "Ac 8d 3h 2s");
}

// Three dealt in, one folded, the user leading a seat with a pair: pot odds of exactly 3 let
// the three-handed play in, 2.99 do not.
TEST_F(TurnAfterRaiseTest, ThreeHandedPlayFromPotOddsOfThree) {
  // Only the pot varies, so the pot odds are pot / 600.
  const auto threeHanded = [](int32_t pot) {
    return [pot](Scenario& s) {
      // Drops every even-numbered seat from the scenario, which thins the table before the user
      // and the raiser are placed.
      std::erase_if(s.seats, [](const ScenarioSeat& p) { return p.seat % 2 == 0; });
      UserRaises(s);
      HeadsUpWithRaiser(s);
      // The user's flop raise rate without a pair is 30 of 99 bets faced, about 30 %.
      s.human.lngHumanFlopRaisesNoPair = 30;
      s.human.lngHumanFlopBetsFaced = 99;  // 0.3
      LightRaiser(s, 5);
      Facing(s, 600, pot);
    };
  };
  // 1800 / 600 is exactly 3, so the three-handed smooth call fires with its note, given a roll of
  // 31.
  ExpectTurn({"pot odds 3",
              threeHanded(1800),
              {31},  // above the user's 30 % of hollow raises
              "Call",
              ": Shorthanded play ... Smooth calling (with something) human since he raises "
              "often with no pair, and there are only 3 players at table (33467)."},
             "9s 8d", "Jc 8h 3h 2s");
  // 1794 / 600 = 2.99 skips that play. The hand still calls, but by another rule, and the note is
  // expected empty.
  ExpectTurn({"pot odds 2.99", threeHanded(1794), {}, "Call", ""}, "9s 8d", "Jc 8h 3h 2s");
}

// Sets preflopRaises to zero, the shared starting point of the queens and tens spots.
void NoPreflopRaise(Scenario& s) {
  s.preflopRaises = 0;
}

TEST_F(TurnAfterRaiseTest, NoPairAndOnePair) {
  ExpectTurn({"no pair in a cash game folds though the user's lie passes its roll",
              [](Scenario& s) {
                UserRaises(s);
                LightRaiser(s, 20);
                s.event.gameType = "Cash Game";
              },
              {50},
              "Fold",
              ""},
             "Qs Jd", kBoard);
  // Queens over a jack-high board: the cut applies on a bet flop only (20 - 2 here).
  const auto queens = [](bool checked, int32_t toCall) {
    return [checked, toCall](Scenario& s) {
      NoPreflopRaise(s);
      if (checked) FlopCheckedAround(s);
      Facing(s, toCall, 3000);
    };
  };
  const char* const layDown = ": Laying down big hand (E7782).";
  // With a big blind of 100, a call of 2000 is 20 big blinds, and the queens call on a checked
  // flop given a roll of 50. One chip more folds. On a bet flop the bound is 18, so 1801 already
  // folds.
  ExpectTurn({"checked flop, 20 big blinds", queens(true, 2000), {50}, "Call", ""}, "Qs Qd",
             "Jc 8d 3h 2s");
  ExpectTurn({"checked flop, 20.01 big blinds", queens(true, 2001), {}, "Fold", layDown}, "Qs Qd",
             "Jc 8d 3h 2s");
  ExpectTurn({"bet flop, 18.01 big blinds", queens(false, 1801), {}, "Fold", layDown}, "Qs Qd",
             "Jc 8d 3h 2s");
  // Tens with a six kicker: 14 + 4 = 18, folded above it at pot odds below 2.
  const auto tens = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      NoPreflopRaise(s);
      FlopCheckedAround(s);
      Facing(s, toCall, 3500);
    };
  };
  // 3500 / 1801 is about 1.94, under 2, and 18.01 big blinds is over 18, so overbet protection
  // folds top tens.
  ExpectTurn({"top tens, 18.01 big blinds",
              tens(1801),
              {},
              "Fold",
              ": Overbet protection: I'm folding Top Pair (E7897)."},
             "Ts 6d", "Tc 8d 3h 2s");
  // A call of 1800 is not above 18 big blinds, so overbet protection passes and the later
  // weak-kicker rule folds instead.
  ExpectTurn({"top tens, 18 big blinds: on to the weak-kicker fold",
              tens(1800),
              {},
              "Fold",
              ": Laying down big hand (Z0074)."},
             "Ts 6d", "Tc 8d 3h 2s");
  // Dead Money with a pair of treys below the top: 8 + Round(1) = 9 big blinds.
  const auto treys = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      SeatOf(s, 3).personality = "Dead Money";
      FlopCheckedAround(s);
      Facing(s, toCall, 1000);
    };
  };
  // A call of 900 is exactly 9 big blinds, not above the bound, so the treys fold by a later rule
  // with an empty note.
  ExpectTurn({"Dead Money treys, 9 big blinds: the rules go on", treys(900), {}, "Fold", ""},
             "3s 3d", "Kc 8d 5h 2s");
}

// A fold with 13 big blinds behind, two left, no pair and the user leading becomes a raise of
// four times the call when the pot odds are above 8.
TEST_F(TurnAfterRaiseTest, ImpendingFoldPass) {
  // The 1300 stack is 13 big blinds and the call is 100, so the pot odds are pot / 100.
  const auto spot = [](int32_t pot) {
    return [pot](Scenario& s) {
      UserRaises(s);
      HeadsUpWithRaiser(s);
      SeatOf(s, 3).stack = 1300;
      Facing(s, 100, pot);
    };
  };
  // 801 / 100 = 8.01 is above 8, so the fold becomes a raise of 4 × 100 = 400. At 800 the pot odds
  // are exactly 8 and the fold stands.
  ExpectTurn({"pot odds 8.01",
              spot(801),
              {50},
              "Raise",
              ": Impending fold made into a 'Raise' by a Tough player with no hand due to "
              "Microbet into large pot in one on one play (MB:3245).",
              nullptr,
              400},
             "Qs Jd", kBoard);
  ExpectTurn({"pot odds 8", spot(800), {50}, "Fold", ""}, "Qs Jd", kBoard);
}

TEST_F(TurnAfterRaiseTest, TwoPairAndBetter) {
  // A set facing 61 big blinds at pot odds 1.9 on a four-flush board calls.
  ExpectTurn(
      {"a set on a four-flush board", [](Scenario& s) { Facing(s, 6100, 11590); }, {}, "Call", ""},
      "Ks Kd", "Kh 8h 3h 2h");
  // A stack of 10 big blinds facing 7 goes all-in; facing 6 the rules go on.
  const auto shortStack = [](int32_t toCall) {
    // Seat 3's stack of 1000 is 10 big blinds. A call of 700 is a ratio of 0.7 and goes all-in for
    // the full 1000. A call of 600 is a ratio of 0.6, the rules go on, and a roll of 50 raises.
    return [toCall](Scenario& s) {
      SeatOf(s, 3).stack = 1000;
      Facing(s, toCall, 1800);
    };
  };
  ExpectTurn({"stack ratio 0.7", shortStack(700), {}, "Raise", "", nullptr, 1000}, "Ks Kd", kBoard);
  ExpectTurn({"stack ratio 0.6", shortStack(600), {50}, "Raise", ""}, "Ks Kd", kBoard);
  // A stack of 50 is half of the 100 big blind, and the call puts in all 50.
  ExpectTurn({"half a big blind behind is committed",
              [](Scenario& s) { SeatOf(s, 3).stack = 50; },
              {},
              "Call",
              "",
              nullptr,
              50},
             "Ks Kd", kBoard);
  // With 19 big blinds to call against the user a set pushes only with 24 big blinds in the pot
  // and a passing roll.
  const auto bigRaise = [](int32_t pot) {
    // Facing 1900 from the user, a pot of 2400 (24 big blinds) pushes for 10000 on a roll of 40.
    // At 2399 that push is not made, and the second roll of 50 drives the later raise.
    return [pot](Scenario& s) {
      UserRaises(s);
      Facing(s, 1900, pot);
    };
  };
  ExpectTurn({"pot of 24 big blinds", bigRaise(2400), {40}, "Raise", "", nullptr, 10000}, "Ks Kd",
             kBoard);
  ExpectTurn({"pot of 23.99 big blinds", bigRaise(2399), {40, 50}, "Raise", ""}, "Ks Kd", kBoard);
  // Four kings on the board leave the ace kicker as the hand. Seat 1 is folded, and a roll of 50
  // raises.
  ExpectTurn({"board quads, ace kicker, the user out",
              [](Scenario& s) { SeatOf(s, 1).folded = true; },
              {50},
              "Raise",
              ""},
             "As 3d", "Kc Kd Kh Ks");
  ExpectTurn({"the same for Dead Money",
              [](Scenario& s) {
                SeatOf(s, 1).folded = true;
                SeatOf(s, 3).personality = "Dead Money";
              },
              {50},
              "Raise",
              ""},
             "As 3d", "Kc Kd Kh Ks");
}

// Kings up by the first hole card: 35 + 2 x (13 - 10) = 41 big blinds, folded above it at pot
// odds below 2 on a board with three of a suit.
TEST_F(TurnAfterRaiseTest, TopTwoPairTolerance) {
  // 8000 / 4100 is about 1.95, under 2, so only the big-blind bound decides: 41 calls and 41.01
  // folds.
  const auto facing = [](int32_t toCall) {
    return [toCall](Scenario& s) { Facing(s, toCall, 8000); };
  };
  ExpectTurn({"41 big blinds", facing(4100), {}, "Call", ""}, "Ks 7s", "Kc 7c 2c 4d");
  ExpectTurn({"41.01 big blinds", facing(4101), {}, "Fold", ""}, "Ks 7s", "Kc 7c 2c 4d");
}

TEST_F(TurnAfterRaiseTest, StraightsByTheBoardsCeiling) {
  // Broadway is already on the board's straight ceiling of 14, so the ace calls, given a roll of
  // 95.
  ExpectTurn({"broadway on K-Q-J-T is the nut straight",
              [](Scenario&) {},
              {95},
              "Call",
              ": I have a MADE Straight at a rank of 14 on a board where the maximum straight "
              "size is a rank of  14 (93008)."},
             "As 3d", "Kc Qd Jh Ts");
  // A call of 2700 is 27 big blinds, above 26.67, at pot odds 8000 / 2700 ≈ 2.96, so the nine-high
  // straight folds.
  ExpectTurn({"the low end of 6-7-8-9 folds above 26.67 big blinds",
              [](Scenario& s) { Facing(s, 2700, 8000); },
              {},
              "Fold",
              ": I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
              "is a rank of  11 (93008)."},
             "5s 2d", "9c 8d 7h 6s");
  // Blinds are scaled by a million, so 600,000,000 is 6 big blinds, below the fold bound, and the
  // hand calls with the same note as at small chip counts. The pot of 1,800,000,000 plus the
  // 1,500,000,000 round bet pass the 2,147,483,647 limit of a signed 32-bit integer.
  ExpectTurn({"a pot and blinds beyond 32 bits of chips",
              [](Scenario& s) {
                s.event.smallBlind = 50000000;
                s.event.bigBlind = 100000000;
                SeatOf(s, 3).stack = 2000000000;
                Facing(s, 600000000, 1800000000);
                After(s, [] { udtSeats.at(3).lngRoundBets.at(2) = 1500000000; });
              },
              {},
              "Call",
              ": I have a MADE Straight at a rank of 9 on a board where the maximum straight size "
              "is a rank of  11 (93008)."},
             "5s 2d", "9c 8d 7h 6s");
}

}  // namespace
}  // namespace velmora
