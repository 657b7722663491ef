/*
 * Checks how the flop answers several raises when the deciding hand has no pair, an overpair, top
 * pair or a lower pair, across the Tough, Aggressive, Dead Money and user-seat personalities. The
 * fixture's helpers stage each spot: the user leading, heads-up play, outs, chips in, and the pot
 * and raise. Rows come in neighbouring pairs that move one number across a threshold, such as the
 * raise in big blinds, the pot odds, the roll or the outs. Each pair shows which side raises,
 * calls or folds. An expected note of "" means the decision writes no note of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/event_state.h"
#include "platform/runtime.h"
#include "tests/ai_vs_multi_raise/multi_raise_fixture.h"

namespace velmora {
namespace {

class FlopMultiRaisePairsTest : public MultiRaiseTest {};

// The user leads, and he and seat 3 are the last two in the hand.
void AloneWithLeadingUser(Scenario& s) {
  UserLeads(s);
  HeadsUpWithUser(s);
}

constexpr const char* kPushOnDraw =
    ": The vast majority of my chips were already in the middle, so we're pushing all-in on any "
    "decent draw (PC788).";

// No pair: Tough and Aggressive push a draw with a short committed stack against the user
// alone; Dead Money calls on the price; anyone else folds.
TEST_F(FlopMultiRaisePairsTest, NoPair) {
  // Stack 500, 500 in (share 0.5), pot odds (3700 - 900) / 1400 = 2.0: too cheap for the
  // semi-bluff, so the no-pair section decides.
  const auto shortStack = [](int32_t stack, int32_t pot) {
    // Stack and earlier bets are set equal, so half of the seat's chips are already in. With the
    // pot changed alongside, the 500 stack calls its last 500 and the 600 stack folds.
    return [stack, pot](Scenario& s) {
      AloneWithLeadingUser(s);
      s.seats[2].stack = stack;
      s.seats[2].earlierBets = stack;
      s.pot = pot;
    };
  };
  ExpectFlopRows({
      {"Ah Qh",
       "Jh 7h 2c",
       {"five big blinds behind", shortStack(500, 3700), {}, "Call", kPushOnDraw, nullptr, 500}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"six big blinds behind (5.1 or more)", shortStack(600, 3600), {}, "Fold", ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"the user not alone", [](Scenario& s) { UserLeads(s); }, {}, "Fold", ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"Dead Money, a GOOD draw against the leading user at 2.5",
        [](Scenario& s) {
          // Dead Money takes the GOOD draw at 2.5 as a silent call instead of the push.
          Personality(s, "Dead Money");
          AloneWithLeadingUser(s);
          s.pot = 3500;
        },
        {},
        "Call",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"Dead Money at 2.43, the user not leading: the tolerance of 8 + 4 is passed",
        [](Scenario& s) {
          // Without UserLeads the odds stay at 2.43 and the user is not leading; the row name puts
          // the raise past the 8 + 4 tolerance, so the hand folds.
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
        },
        {},
        "Fold",
        ""}},
      {"Qs Js",
       "Kc 8d 3h",
       {"Dead Money, 9 outs at 4.7: a raise of 12 big blinds is within 8 + Round(4.5)",
        [](Scenario& s) {
          // Facing here takes the pot first and then the raise. A pot of 6,580 gives the 4.7 odds
          // named in the row, and the 1,200 raise is 12 big blinds. The next two rows move just
          // one of these, to 1,250 (12.5 big blinds) or to 6,566 (4.69), and each flips the call
          // to a fold.
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          Outs(s, 9);
          Facing(s, 6580, 1200);
        },
        {},
        "Call",
        ""}},
      {"Qs Js",
       "Kc 8d 3h",
       {"the same facing 12.5 big blinds",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          Outs(s, 9);
          Facing(s, 6580, 1250);
        },
        {},
        "Fold",
        ""}},
      {"Qs Js",
       "Kc 8d 3h",
       {"the same at 4.69",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          Outs(s, 9);
          Facing(s, 6566, 1200);
        },
        {},
        "Fold",
        ""}},
      {"Ah Qh",
       "Jh 7h 2c",
       {"the user's seat played by the computer folds",
        [](Scenario& s) {
          // The user's seat, played by the computer, gets neither the Tough semi-bluff nor the
          // Dead Money call here, so it folds at 2.43.
          Personality(s, "Human Player (you)");
          AloneWithLeadingUser(s);  // at 2.43, too cheap for the semi-bluff
        },
        {},
        "Fold",
        ""}},
  });
}

constexpr const char* kOverpairOverride =
    ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big pocket Overpair, AND I have a "
    "GOOD Flush/Straight DRAW (31251), so I couldn't fold it to tolerance.";

// Rows cover the tolerance override, the overpair ladder's numbered folds and the cases that push
// or call.
TEST_F(FlopMultiRaisePairsTest, OverpairToughAndAggressive) {
  ExpectFlopRows({
      {"Qs Qd",
       "Jc 7d 2h",
       {"override: twelve outs facing a raise above the tolerance of 20",
        [](Scenario& s) {
          // Twelve outs with a raise of 21 big blinds, one above the tolerance of 20, trigger the
          // override raise rather than a fold.
          Outs(s, 12);
          Facing(s, 3400, 2100);
        },
        {},
        "Raise",
        kOverpairOverride}},
      {"Js Jd",
       "9c 7d 2h",
       {"jacks with two entered: tolerance 13, a raise of 14 at 1.93",
        [](Scenario& s) {
          // Two players entered bring the tolerance to 13. A raise of 1,400 (14 big blinds) folds
          // with J7782, while 1,300 in the next row is not above it and reaches Z0173 instead.
          s.playersEntered = 2;
          Facing(s, 2700, 1400);
        },
        {},
        "Fold",
        ": Laying down big hand (J7782)."}},
      {"Js Jd",
       "9c 7d 2h",
       {"the same facing 13 big blinds",
        [](Scenario& s) {
          s.playersEntered = 2;
          Facing(s, 2700, 1300);
        },
        {},
        "Fold",
        ": Laying down big hand (Z0173)."}},
      {"Ks Kd",
       "Qc 7d 2h",
       {"pot-committed with the user in",
        MostChipsIn,
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E5661)."}},
      {"Js Jd",
       "9c 7d 2h",
       {"dangerous preflop raises facing 15 big blinds",
        [](Scenario& s) {
          // Three preflop raises with a 15 big blind raise on this board produce the PR:4444 fold.
          s.preflopRaises = 3;
          Facing(s, 3400, 1500);
        },
        {},
        "Fold",
        ": Laying down an overpair with a dangerous board and dangerous preflop raises "
        "(PR:4444)."}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"away from table 1",
        [](Scenario& s) { s.table = 2; },
        {},
        "Fold",
        ": Laying down big hand (Z0164)."}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"three raises after the flop",
        [](Scenario& s) { s.postflopRaises = 3; },
        {},
        "Fold",
        ": Laying down big hand (Z0164)."}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"four in the hand", [](Scenario&) {}, {}, "Fold", ": Laying down big hand (Z0173)."}},
      {"Qs Qd",
       "Jc 7d 2h",
       {"nothing in this round, a raise of 19",
        [](Scenario& s) {
          // Heads-up with nothing put in this round and a raise of 19 big blinds, queens take the
          // Z0165 fold.
          HeadsUpWithUser(s);
          Facing(s, 3400, 1900);
        },
        {},
        "Fold",
        ": Laying down big hand (Z0165)."}},
      {"9s 9d",
       "8c 7d 2h",
       {"nines after two raises",
        [](Scenario& s) { HeadsUpWithUser(s); },
        {},
        "Fold",
        ": Laying down a small overpair to multi raises, worried about a higher overpair "
        "(98772)."}},
      {"Ts Td",
       "8c 7d 2h",
       {"tens go on: the user is still to act",
        [](Scenario& s) { HeadsUpWithUser(s); },
        {},
        "Fold",
        ": Laying down big hand (Z0170)."}},
      {"Ah As",
       "Kh 7h 2h",
       {"aces and the ace-high flush draw into the user's raise",
        [](Scenario& s) {
          // lngHumanRaisesBelowTopPair = 1 marks the user as one who raises light, which with aces
          // and the ace-high flush draw allows the push.
          UserLeads(s);
          s.human.lngHumanRaisesBelowTopPair = 1;
        },
        {},
        "Raise",
        ": Pushing all-in into human raiser with an overpair and a GOOD draw. It's likley we're "
        "behind here, but we have a chance to take him out (53290)."}},
      {"Ks Kd",
       "Qc 7d 2h",
       {"the raise was called",
        [](Scenario& s) {
          // A caller of the postflop raise, set in the live record after set-up, leads to the
          // Z0168 fold.
          HeadsUpWithUser(s);
          After(s, [] { udtHand.lngPostflopRaiseCallers = 1; });
        },
        {},
        "Fold",
        ": Laying down big hand (Z0168)."}},
      {"Ks Kd",
       "Tc Td 2h",
       {"a board pair of tens",
        AloneWithLeadingUser,
        {},
        "Fold",
        ": Laying down big hand (Z0171)."}},
      {"Ks Kd",
       "Jh 7h 2h",
       {"three of a suit", AloneWithLeadingUser, {}, "Fold", ": Laying down big hand (Z0174)."}},
      {"Ks Kd",
       "9c 7d 2h",
       {"three ranks above the top card, pot above 24 big blinds",
        AloneWithLeadingUser,
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Ks Kd",
       "Jc 7d 2h",
       {"two ranks above", AloneWithLeadingUser, {}, "Call", "", "CheckAndCallScary", 1400}},
      {"Ks Kd",
       "Jc 7d 2h",
       {"the user's seat played by the computer",
        [](Scenario& s) {
          // Personality is set after the spot is staged. Where the Tough row two below calls, the
          // user's seat played by the computer folds silently.
          AloneWithLeadingUser(s);
          Personality(s, "Human Player (you)");
        },
        {},
        "Fold",
        ""}},
  });
}

// The deadMoney(pot, raise) factory passes both numbers straight to Facing.
TEST_F(FlopMultiRaisePairsTest, OverpairDeadMoney) {
  const auto deadMoney = [](int32_t pot, int32_t raise) {
    return [pot, raise](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, pot, raise);
    };
  };
  // Queens raise only above a pot of 2,800, while kings already raise at 2,800. Tens fold to a
  // raise of 27 big blinds, call on three hearts and otherwise call with the CheckAndCallScary
  // plan.
  ExpectFlopRows({
      {"Qs Qd", "Jc 7d 2h", {"queens, pot above 28", deadMoney(2801, 800), {}, "Raise", ""}},
      {"Ts Td",
       "8c 7d 2h",
       {"tens facing 27 (10 + 16 below it)", deadMoney(2800, 2700), {}, "Fold", ""}},
      {"Ts Td", "8h 7h 2h", {"tens on three hearts", deadMoney(2800, 800), {}, "Call", ""}},
      {"Ks Kd", "Jc 7d 2h", {"kings, pot of 28", deadMoney(2800, 800), {}, "Raise", ""}},
      {"Ts Td",
       "8c 7d 2h",
       {"tens otherwise", deadMoney(3400, 800), {}, "Call", "", "CheckAndCallScary"}},
  });
}

constexpr const char* kTopPairOverride =
    ": Tolerance OVERRIDE ... I Have big top pair (at least Q high), a kicker of A/K, AND I have "
    "a GOOD Flush/Straight DRAW (E4556), so I couldn't fold it to tolerance.";

// Rows pin the top-pair tolerance for each kicker with pairs such as 1,700 (fold, J7897) against
// 1,600 (Z0178).
TEST_F(FlopMultiRaisePairsTest, TopPair) {
  // Jacks: 14 + 1, and 1 more for a kicker of 9 or of 11 alike, none for a ten.
  const auto overbet = [](int32_t raise) {
    // Every overbet row uses a pot of 2,700 and varies only the raise, in chips, where 100 chips
    // make a big blind.
    return [raise](Scenario& s) { Facing(s, 2700, raise); };
  };
  // lastRaiseSize is set directly, and PutInThisRound keeps the row off the Z0165 fold that
  // ace-king gets with nothing in this round.
  const auto aceKingAlone = [](int32_t raise) {
    return [raise](Scenario& s) {
      HeadsUpWithUser(s);
      PutInThisRound(s);
      s.lastRaiseSize = raise;
    };
  };
  ExpectFlopRows({
      {"Qh Ah",
       "Qc 7h 2h",
       {"override: tolerance 24, a raise of 25", overbet(2500), {}, "Raise", kTopPairOverride}},
      {"Jc 9s",
       "Jd 7h 2c",
       {"kicker 9 at tolerance 16 facing 17",
        overbet(1700),
        {},
        "Fold",
        ": Overbet protection: I'm folding Top Pair (J7897)."}},
      {"Jc 9s",
       "Jd 7h 2c",
       {"kicker 9 facing 16", overbet(1600), {}, "Fold", ": Laying down big hand (Z0178)."}},
      {"Jc Qs",
       "Jd 7h 2c",
       {"kicker 12 at tolerance 17 facing 18",
        overbet(1800),
        {},
        "Fold",
        ": Overbet protection: I'm folding Top Pair (J7897)."}},
      {"Jc Ts",
       "Jd 7h 2c",
       {"kicker 10 at tolerance 15 facing 16",
        overbet(1600),
        {},
        "Fold",
        ": Overbet protection: I'm folding Top Pair (J7897)."}},
      {"Ks Qd",
       "Kc 7d 2h",
       {"pot-committed",
        MostChipsIn,
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E5661)."}},
      {"Kc 8s",
       "Kd 7h 2c",
       {"a tight user leads, raising light never",
        [](Scenario& s) {
          // 10 hands played out of 100 dealt marks a tight user, one who never raises light, so
          // top pair folds silently against his lead.
          UserLeads(s);
          s.event.handsDealt = 100;
          s.human.lngHumanHandsPlayed = 10;
        },
        {},
        "Fold",
        ""}},
      {"Jc As",
       "Jd 7h 2c",
       {"dangerous preflop raises facing 16",
        [](Scenario& s) {
          // Three preflop raises and a raise of 16 big blinds give the PR:4444 fold for top pair.
          s.preflopRaises = 3;
          s.lastRaiseSize = 1600;
        },
        {},
        "Fold",
        ": Laying down top pair with a dangerous board and dangerous preflop raises "
        "(PR:4444)."}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"two raises", [](Scenario&) {}, {}, "Fold", ": Laying down big hand (Z0178)."}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"ace-king in a crowd", [](Scenario&) {}, {}, "Fold", ": Laying down big hand (Z0178)."}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"three raises",
        [](Scenario& s) { s.postflopRaises = 3; },
        {},
        "Fold",
        ": Laying down big hand (23577)."}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"ace-king alone with nothing in this round",
        [](Scenario& s) { HeadsUpWithUser(s); },
        {},
        "Fold",
        ": Laying down big hand (Z0165)."}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"ace-king with a gutshot into the raise of a user who raises light",
        [](Scenario& s) {
          // A gutshot into the raise of a user who raises light lets ace-king go all-in for 10,000
          // instead of folding.
          AloneWithLeadingUser(s);
          PutInThisRound(s);
          Gutshot(s);
          s.human.lngHumanRaisesBelowTopPair = 1;
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"ace-king facing 13, the user not leading",
        aceKingAlone(1300),
        {},
        "Fold",
        ": Laying down big hand (Z0180)."}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"ace-king facing 12 on a quiet board", aceKingAlone(1200), {}, "Call", ""}},
      {"Ac Ks",
       "Ad 7h 2c",
       {"the same away from table 1",
        [](Scenario& s) {
          // At table 2 a raise of 1,300 folds with Z0180, just as it does at table 1; at table 1
          // only 1,200 is called.
          s.table = 2;
          HeadsUpWithUser(s);
          PutInThisRound(s);
          s.lastRaiseSize = 1300;
        },
        {},
        "Fold",
        ": Laying down big hand (Z0180)."}},
      {"Ah Kd",
       "Ac 7c 2c",
       {"ace-king on three clubs facing 18.5, the user leading",
        [](Scenario& s) {
          // With three clubs on the board and the user leading, 1,850 (18.5 big blinds) is called,
          // 1,900 folds with Z0188, and 1,900 with a gutshot against a light raiser pushes.
          AloneWithLeadingUser(s);
          PutInThisRound(s);
          s.lastRaiseSize = 1850;
        },
        {},
        "Call",
        ""}},
      {"Ah Kd",
       "Ac 7c 2c",
       {"the same facing 19, the user leading",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          PutInThisRound(s);
          s.lastRaiseSize = 1900;
        },
        {},
        "Fold",
        ": Laying down big hand (Z0188)."}},
      {"Ah Kd",
       "Ac 7c 2c",
       {"the same with a gutshot against a user who raises light",
        [](Scenario& s) {
          AloneWithLeadingUser(s);
          PutInThisRound(s);
          s.lastRaiseSize = 1900;
          s.human.lngHumanRaisesBelowTopPair = 1;
          Gutshot(s);
        },
        {},
        "Raise",
        "",
        nullptr,
        10000}},
  });
}

// The user's seat played by the computer is neither Tough nor Dead Money: on top pair it
// follows the Tough ladder.
TEST_F(FlopMultiRaisePairsTest, TopPairOfTheUsersSeatPlayedByTheComputer) {
  // The expected Z0178 fold matches the Tough "two raises" row in TopPair.
  ExpectFlopRows({
      {"Kc Qs",
       "Kd 7h 2c",
       {"two raises",
        [](Scenario& s) { Personality(s, "Human Player (you)"); },
        {},
        "Fold",
        ": Laying down big hand (Z0178)."}},
  });
}

TEST_F(FlopMultiRaisePairsTest, TopPairDeadMoney) {
  // Personality is applied before the extra change, so the extra change can still rely on the Dead
  // Money seat.
  const auto deadMoney = [](std::function<void(Scenario&)> more) {
    return [more](Scenario& s) {
      Personality(s, "Dead Money");
      more(s);
    };
  };
  // Dead Money's top pair calls 2,400 to call, calls 2,500 with kings but folds 2,500 with tens.
  // It folds a raise of 33 big blinds (above 13 + 19), a kicker below ten, a paired board, and
  // 1,900 on three hearts.
  ExpectFlopRows({
      {"Kh Qh", "Kc 7h 2h", {"a GOOD draw", deadMoney([](Scenario&) {}), {}, "Call", ""}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"a raise of 33 above 13 + 19 at 1.93",
        deadMoney([](Scenario& s) { Facing(s, 2700, 3300); }),
        {},
        "Fold",
        ""}},
      {"Kc Qs",
       "Kh 7h 2h",
       {"three hearts and 19 big blinds to call",
        deadMoney([](Scenario& s) { ToCall(s, 1900); }),
        {},
        "Fold",
        ""}},
      {"Jc As",
       "Jd 8h 8c",
       {"jacks on a paired board", deadMoney([](Scenario&) {}), {}, "Fold", ""}},
      {"Kc 9s", "Kd 7h 2c", {"a kicker below ten", deadMoney([](Scenario&) {}), {}, "Fold", ""}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"24 big blinds to call", deadMoney([](Scenario& s) { ToCall(s, 2400); }), {}, "Call", ""}},
      {"Kc Qs",
       "Kd 7h 2c",
       {"25 to call with kings", deadMoney([](Scenario& s) { ToCall(s, 2500); }), {}, "Call", ""}},
      {"Tc Js",
       "Td 7h 2c",
       {"25 to call with tens", deadMoney([](Scenario& s) { ToCall(s, 2500); }), {}, "Fold", ""}},
  });
}

constexpr const char* kLowerPairPush =
    ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) feel "
    "compelled to play with human for my whole stack (67542).";

// Rows pair the roll against the user's light raises, and the outs at 2.43 (20 call, 18 fold).
// Dead Money pushes a GOOD draw without any roll.
TEST_F(FlopMultiRaisePairsTest, LowerPair) {
  // The user raises light half the time: a roll of 50 passes, 51 folds.
  const auto lightRaiser = [](Scenario& s) {
    // Each counter set to 1 makes the user's light-raise share one half, which is why a roll of 50
    // passes and 51 fails.
    UserLeads(s);
    s.human.lngHumanRaisesBelowTopPair = 1;
    s.human.lngHumanBetsFacedBelowTopPair = 1;
    s.human.lngHumanFlopRaisesNoPair = 1;
  };
  ExpectFlopRows({
      {"Ah 9h", "Kh 9c 2h", {"a roll above his light raises", lightRaiser, {51}, "Fold", ""}},
      {"Ah 9h",
       "Kh 9c 2h",
       {"nines when he never raises without a pair",
        [lightRaiser](Scenario& s) {
          // With no flop raises without a pair, the same roll of 50 no longer passes, and nines
          // fold.
          lightRaiser(s);
          s.human.lngHumanFlopRaisesNoPair = 0;
        },
        {50},
        "Fold",
        ""}},
      {"Ah 9h",
       "Kh 9c 2h",
       {"most chips in",
        [lightRaiser](Scenario& s) {
          // Most chips in turns the passing roll into a push for 2,000.
          lightRaiser(s);
          MostChipsIn(s);
        },
        {50},
        "Raise",
        kLowerPairPush,
        nullptr,
        2000}},
      {"Ah 9h", "Kh 9c 2h", {"most behind at 2.43 in a crowd", lightRaiser, {50}, "Fold", ""}},
      {"Qs 9d",
       "Kh 9c 2h",
       {"committed with a gutshot, alone with him",
        [lightRaiser](Scenario& s) {
          // Heads-up, committed and holding a gutshot, the lower pair pushes with the E5067 note.
          lightRaiser(s);
          HeadsUpWithUser(s);
          MostChipsIn(s);
          Gutshot(s);
        },
        {50},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E5067).",
        nullptr,
        2000}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"20 outs pay 2.43",
        [](Scenario& s) {
          // Twenty outs make 2.43 a price worth a silent call; eighteen outs in the next row fold.
          HeadsUpWithUser(s);
          Outs(s, 20);
        },
        {},
        "Call",
        ""}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"18 outs do not",
        [](Scenario& s) {
          HeadsUpWithUser(s);
          Outs(s, 18);
        },
        {},
        "Fold",
        ""}},
      {"Ah 9h",
       "Kh 9c 2h",
       {"Dead Money against the leading user with a GOOD draw",
        [](Scenario& s) {
          // Dead Money with a GOOD draw against the user's lead pushes with the 12352 note, with
          // no roll drawn.
          Personality(s, "Dead Money");
          UserLeads(s);
        },
        {},
        "Raise",
        ": I have a GOOD draw, and due to the amount of action so far (or I am pot committed) "
        "feel compelled to play with human for my whole stack (12352)."}},
      {"9c 9d",
       "Kh Tc 2h",
       {"Dead Money committed with a gutshot",
        [](Scenario& s) {
          // Dead Money committed with a gutshot pushes with the E5556 note.
          Personality(s, "Dead Money");
          UserLeads(s);
          MostChipsIn(s);
          Gutshot(s);
        },
        {},
        "Raise",
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E5556)."}},
      {"Qs Qd",
       "Kc 7d 2h",
       {"Dead Money queens alone, 20 outs",
        [](Scenario& s) {
          // With the same 20 outs, Dead Money queens call and jacks fold, so the rank of the pair
          // decides this call.
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          Outs(s, 20);
        },
        {},
        "Call",
        ""}},
      {"Js Jd",
       "Kc 7d 2h",
       {"Dead Money jacks alone, 20 outs",
        [](Scenario& s) {
          Personality(s, "Dead Money");
          HeadsUpWithUser(s);
          Outs(s, 20);
        },
        {},
        "Fold",
        ""}},
  });
}

}  // namespace
}  // namespace velmora
