/*
 * Checks the heads-up flop decision for made hands after the user has raised the seat's bet:
 * overpairs, top pair, lower pairs, two pair, sets, straights, flushes, full houses and an
 * out-of-range hand value. Each case is a SeatThreeCase listing a name, a scenario change, the
 * rolls to feed in order, the expected word and note, then an optional plan and amount. ExpectFlop
 * runs each case against "DecideHeadsUpFlopVsRaise" with the seat's cards and the board.
 * Throughout, one big blind is 100 chips, so a stack of 1500 is the "15 big blinds" the case names
 * give. One test instead builds a RaisePlay by hand and calls FlopFullHouseAndBetter directly.
 */
#include <gtest/gtest.h>

#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopMadeHandsTest = HeadsUpVsRaiseTest;

// Plan name expected as the sixth field when Dead Money calls top pair of queens, or of kings on a
// roll above a third of its gene.
constexpr const char* kCheckAndCall = "CheckAndCallMaxPercentile110";

// Fixes the decision under test, so each case gives only the case itself, the seat's two cards and
// the three board cards.
void ExpectFlop(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpFlopVsRaise");
}

// The returned change captures toCall and pot by value, so it stays usable as a case's scenario
// field after FacingOf has returned.
auto FacingOf(int32_t toCall, int32_t pot) {
  return [toCall, pot](Scenario& s) { Facing(s, toCall, pot); };
}

// Writes lngOuts into seat 3's record; 12 outs is what lets the overpair and two-pair rows reach
// the GOOD-draw tolerance override.
void Outs(Scenario& s, int32_t outs) {
  SetSeat3(s, [outs](SeatRecord& seat) { seat.lngOuts = outs; });
}

// Queens over a rainbow board: tolerance 20 + 4 + 2 x (12 - 10) = 28 big blinds.
TEST_F(FlopMadeHandsTest, Overpair) {
  // 2900 to call is 29 big blinds, one above the tolerance of 28; with twelve outs the override
  // raises all-in for the 10000 stack instead of folding.
  ExpectFlop({"above the tolerance with twelve outs",
              [](Scenario& s) {
                Facing(s, 2900, 6000);
                Outs(s, 12);
              },
              {},
              "Raise",
              ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
              "(HU:B3211), so I couldn't fold it to tolerance.",
              nullptr,
              10000},
             "Qs Qd", "9c 5h 2s");
  // The same 29 big blinds into a pot of 5000 gives odds of about 1.7; with three hearts out and
  // no outs set, the queens are laid down.
  ExpectFlop({"above it on three of a suit at short odds",
              FacingOf(2900, 5000),
              {},
              "Fold",
              ": Laying down big hand (HU:B3452)."},
             "Qs Qd", "9h 5h 2h");
  // With 1500 behind the seat pushes its whole stack, so the expected amount equals the stack.
  ExpectFlop({"15 big blinds behind push",
              [](Scenario& s) { s.seats[1].stack = 1500; },
              {},
              "Raise",
              "",
              nullptr,
              1500},
             "Qs Qd", "9c 5h 2s");
  // With this light raiser the gene boundary is a roll of 50: 51 calls and 50 raises, so a roll
  // equal to the gene counts as within it.
  const auto light = [](Scenario& s) { LightRaiser(s, 5); };
  ExpectFlop({"a roll above the gene calls with queens", light, {51}, "Call", ""}, "Qs Qd",
             "9c 5h 2s");
  ExpectFlop({"within it raises", light, {50, kSize}, "Raise", ""}, "Qs Qd", "9c 5h 2s");
  // Jacks raise on the same roll of 51 that makes queens call, so the above-the-gene call does not
  // apply to them.
  ExpectFlop({"jacks always raise", light, {51, kSize}, "Raise", ""}, "Js Jd", "9c 5h 2s");
  // An empty change leaves the default user, who never raises light, and queens raise him.
  ExpectFlop({"a user who never raises light is raised", [](Scenario&) {}, {kSize}, "Raise", ""},
             "Qs Qd", "9c 5h 2s");
  // Dead Money facing 6 big blinds into a pot of 24.
  const auto deadMoney = [](Scenario& s) {
    Personality(s, "Dead Money");
    Facing(s, 600, 2400);
  };
  // Queens push the 10000 stack on a roll of 50, which is within the gene.
  ExpectFlop({"Dead Money queens push within the gene in a big pot",
              deadMoney,
              {50},
              "Raise",
              "",
              nullptr,
              10000},
             "Qs Qd", "9c 5h 2s");
  // Jacks only call, here on a roll of 71, which is above 70.
  ExpectFlop({"Dead Money jacks call above 70", deadMoney, {71}, "Call", ""}, "Js Jd", "9c 5h 2s");
}

// Sevens over 6-4-2 after a preflop re-raise war the user won: the lay-down needs more than
// 7 x 2.6 = 18.2 big blinds, compared exactly.
TEST_F(FlopMadeHandsTest, OverpairAfterPreflopReraises) {
  // Marks three preflop raises and records seat 1's position code as the preflop raiser in
  // udtHand, then sets the flop bet of toCall into 6000.
  const auto reraised = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      s.preflopRaises = 3;
      After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
      Facing(s, toCall, 6000);
    };
  };
  // 1830 is 18.3 big blinds, just over the 18.2 limit, so the sevens are laid down.
  ExpectFlop({"18.3 big blinds", reraised(1830), {}, "Fold", ": Laying down big hand (HU:B3471)."},
             "7s 7d", "6c 4h 2s");
  // Exactly 18.2 big blinds is not more than the limit and the sevens raise, which shows the
  // lay-down test is strictly greater.
  ExpectFlop({"18.2 big blinds", reraised(1820), {kSize}, "Raise", ""}, "7s 7d", "6c 4h 2s");
}

TEST_F(FlopMadeHandsTest, TopPair) {
  // Kings with a nine kicker in an unraised pot face 24 big blinds, one over the tolerance of 23,
  // and fold under overbet protection.
  ExpectFlop({"overbet protection in an unraised pot",
              [](Scenario& s) {
                s.preflopRaises = 0;
                Facing(s, 2400, 4000);  // 24 big blinds against a tolerance of 23
              },
              {},
              "Fold",
              ": Overbet protection: I'm folding Top Pair (HU:B7897)."},
             "Ks 9d", "Kc 7h 2s");
  // Kings with a queen and a spade draw: tolerance 14 + 4 + 5 + 2 + 4 = 29; the user is
  // committed by his raise, so the GOOD-draw play against him stays out.
  ExpectFlop({"the override with a GOOD draw",
              FacingOf(3000, 6000),
              {},
              "Raise",
              ": Tolerance OVERRIDE ... I Have big hand (at least 12 high), a kicker of T or "
              "better, AND I have a GOOD Flush/Straight DRAW (HU:B4556), so I couldn't fold it to "
              "tolerance.",
              nullptr,
              10000},
             "Ks Qs", "Kc 7s 2s");
  // Round(13 x 1.2) = 16 big blinds with a kicker of 6 or less calls; the roll after it is
  // drawn and read by none of the plays.
  const auto light = [](int32_t toCall) {
    // The returned change sets a user who raised light 5 times and a flop bet of toCall into 4000.
    return [toCall](Scenario& s) {
      LightRaiser(s, 5);
      Facing(s, toCall, 4000);
    };
  };
  // 17 big blinds is over the 16 limit for a kicker of 5, so the seat calls.
  ExpectFlop({"17 big blinds with a small kicker", light(1700), {}, "Call", ""}, "Ks 5d",
             "Kc 7h 2s");
  // At exactly 16 big blinds the seat raises; the roll of 1 is consumed though no play reads it.
  ExpectFlop({"16 big blinds", light(1600), {1, kSize}, "Raise", ""}, "Ks 5d", "Kc 7h 2s");
  // Jack and nine on the board are both above 8, so the seat calls even a small 6 big blind raise.
  ExpectFlop({"a third card above 8 calls", light(600), {1}, "Call", ""}, "Ks 5d", "Kc Jh 9s");
  const auto deadMoney = [](Scenario& s) { Personality(s, "Dead Money"); };
  // Top queens call and carry the check-and-call plan into the turn.
  ExpectFlop(
      {"Dead Money queens call with the turn plan", deadMoney, {}, "Call", "", kCheckAndCall},
      "Qs 9d", "Qc 7h 2s");
  // The gene is 50, so a third of it is about 16.7: a roll of 16 is within it and raises, with an
  // empty plan.
  ExpectFlop({"Dead Money kings raise within a third of the gene",
              deadMoney,
              {16, kSize},
              "Raise",
              "",
              ""},
             "Ks 9d", "Kc 7h 2s");
  // A roll of 17 is above a third of the gene, so kings call with the check-and-call plan.
  ExpectFlop({"and call above it", deadMoney, {17}, "Call", "", kCheckAndCall}, "Ks 9d",
             "Kc 7h 2s");
}

// Second pair against a user who raises light 3 of 21 times (14.3 %).
TEST_F(FlopMadeHandsTest, BelowTopPair) {
  // Three light raises out of 21 gives the user's light-raise rate of 14.3 % used by the bluff
  // rows.
  const auto light = [](Scenario& s) { LightRaiser(s, 3); };
  // A roll of 49 is below the gene of 50, so second pair of tens fights back with a raise.
  ExpectFlop({"tens fight back on a roll below the gene",
              light,
              {49, kSize},
              "Raise",
              ": Fighting back against human with 2nd pair (J-Q-K), since the human is making a "
              "habit of coming over the top of our stabs (HU:B1809)."},
             "Ts 8d", "Kc Th 2s");
  // A roll equal to the gene, 50, no longer fights back, and the tens call.
  ExpectFlop({"and call on the gene", light, {50}, "Call", ""}, "Ts 8d", "Kc Th 2s");
  // A first roll of 14 is not above the 14.3 % rate, so third pair of nines makes the frequency
  // bluff raise.
  ExpectFlop({"nines bluff on a roll of 14",
              light,
              {14, kSize},
              "Raise",
              ": Fighting back against human with using my 'Frequency Bluff' check, based "
              "entirely on how often the human comes over the top of our stabs with less than top "
              "pair (HU:B8223)."},
             "9s 8d", "Kc 9h 2s");
  // The first roll of 15 misses the bluff; the second roll of 14 then takes the frequency-bluff
  // call.
  ExpectFlop({"call on a second roll of 14",
              light,
              {15, 14},
              "Call",
              ": Calling here in fighting back against aggressive human using my 'Frequency "
              "Bluff' check, based entirely on how often the human comes over the top of our stabs "
              "with less than top pair (HU:B9092)."},
             "9s 8d", "Kc 9h 2s");
  // Both rolls of 15 miss the frequency plays, and the third roll of 1 leaves a good second pair
  // to call.
  ExpectFlop({"and call a good second pair after both", light, {15, 15, 1}, "Call", ""}, "9s 8d",
             "Kc 9h 2s");
  // 13 big blinds is one over the tolerance of 12, so the nines fold with no note.
  ExpectFlop({"above the tolerance of 12 big blinds",
              [light](Scenario& s) {
                light(s);
                Facing(s, 1300, 6000);
              },
              {},
              "Fold",
              ""},
             "9s 8d", "Kc 9h 2s");
  ExpectFlop({"Dead Money calls a GOOD draw of the user's raise",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                // Six to call into 1100 is odds of about 1.83.
                Facing(s, 600, 1100);  // pot odds below 2 keep Dead Money's draw play out
              },
              {},
              "Call",
              ""},
             "9h 8h", "Kh 9c 2h");
}

// Kings and sevens: tolerance 35 + 4 + 6 = 45 big blinds with top pair; sevens and deuces
// 28 + 4 = 32 without.
TEST_F(FlopMadeHandsTest, TwoPair) {
  // 46 big blinds is one over the tolerance of 45 for top two pair; twelve outs turn the fold into
  // the override raise.
  ExpectFlop({"the override with top pair",
              [](Scenario& s) {
                Facing(s, 4600, 10000);
                Outs(s, 12);
              },
              {},
              "Raise",
              ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
              "(HU:B24170), so I couldn't fold it to tolerance."},
             "Ks 7d", "Kc 7h 2s");
  // Sevens and deuces face 33 big blinds, one over their tolerance of 32, and the override also
  // raises.
  ExpectFlop({"and without",
              [](Scenario& s) {
                Facing(s, 3300, 10000);
                Outs(s, 12);
              },
              {},
              "Raise",
              ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
              "(HU:B56781), so I couldn't fold it to tolerance."},
             "7s 2d", "Kc 7h 2s");
  // With top pair the seat's 15 big blinds are pushed; the amount is the whole 1500 stack.
  ExpectFlop({"15 big blinds push with top pair",
              [](Scenario& s) { s.seats[1].stack = 1500; },
              {},
              "Raise",
              "",
              nullptr,
              1500},
             "Ks 7d", "Kc 7h 2s");
  // Without top pair 15 big blinds play on: a user who never raises light is raised.
  ExpectFlop(
      {"but not without", [](Scenario& s) { s.seats[1].stack = 1500; }, {kSize}, "Raise", ""},
      "7s 2d", "Kc 7h 2s");
  // The first roll of 1 is used elsewhere; the second, 51, is above the gene and top two pair
  // calls.
  ExpectFlop({"the last roll above the gene calls with top pair",
              [](Scenario& s) { LightRaiser(s, 5); },
              {1, 51},
              "Call",
              ""},
             "Ks 7d", "Kc 7h 2s");
  // Dead Money calls the 46 big blinds that are above the tolerance.
  ExpectFlop({"Dead Money with top pair calls above the tolerance",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                Facing(s, 4600, 10000);
              },
              {},
              "Call",
              ""},
             "Ks 7d", "Kc 7h 2s");
}

TEST_F(FlopMadeHandsTest, ThreeOfAKindAndStraights) {
  const auto light = [](Scenario& s) { LightRaiser(s, 5); };
  // A set has the same boundary as the overpair: a roll of 51 calls, 50 raises.
  ExpectFlop({"a set calls a roll above the gene", light, {51}, "Call", ""}, "7s 7d", "7c Kh 2s");
  ExpectFlop({"and raises within it", light, {50, kSize}, "Raise", ""}, "7s 7d", "7c Kh 2s");
  // 29 big blinds is above 28, and Dead Money pushes all 10000 on any roll, here 99.
  ExpectFlop({"Dead Money pushes above 28 big blinds",
              [](Scenario& s) {
                Personality(s, "Dead Money");
                Facing(s, 2900, 6000);
              },
              {99},
              "Raise",
              "",
              nullptr,
              10000},
             "7s 7d", "7c Kh 2s");
  // J-high on J-T-9: the board allows K-high, so the seat's straight is not the nuts.
  ExpectFlop({"not the nuts on a run raises the pot on top of a pot-sized raise",
              FacingOf(600, 1600),
              {},
              "Raise",
              "",
              nullptr,
              3200},
             "8s 7d", "Jc Th 9s");
  // 19 big blinds is above 18, so the non-nut straight pushes instead of sizing a raise.
  ExpectFlop(
      {"above 18 big blinds it pushes", FacingOf(1900, 4000), {}, "Raise", "", nullptr, 10000},
      "8s 7d", "Jc Th 9s");
  // K-Q holds the best straight on J-T-9 and calls on a roll above the gene, like the sets and
  // overpairs.
  ExpectFlop(
      {"the nut straight calls a roll above the gene", FacingOf(600, 1600), {51}, "Call", ""},
      "Ks Qd", "Jc Th 9s");
}

TEST_F(FlopMadeHandsTest, FlushesAndBetter) {
  // Jack-high flush: two better flush cards out there. 15.1 big blinds into 30 pushes.
  ExpectFlop({"15.1 big blinds", FacingOf(1510, 3000), {}, "Raise", "", nullptr, 10000}, "Jh 5h",
             "Kh 9h 2h");
  // 1509 is 15.09 big blinds, one chip below the 15.1 that pushes, so the push boundary lies
  // between 1509 and 1510 chips.
  ExpectFlop(
      {"15.09 big blinds raise the pot plus the call", FacingOf(1509, 3000), {kSize}, "Raise", ""},
      "Jh 5h", "Kh 9h 2h");
  // The expected 2200 is the 1600 pot plus the 600 call.
  ExpectFlop({"at pot odds of 2 a pot-sized raise and the call",
              FacingOf(600, 1600),
              {},
              "Raise",
              "",
              nullptr,
              2200},
             "Jh 5h", "Kh 9h 2h");
  // The ace-high flush is the nuts and calls on a roll above the gene.
  ExpectFlop({"the nut flush calls a roll above the gene", FacingOf(600, 1600), {51}, "Call", ""},
             "Ah 5h", "Kh 9h 2h");
  // A full house with 10 big blinds behind: a call of 6.5 is not above 0.65 of them.
  ExpectFlop({"6.6 big blinds of 10 push",
              [](Scenario& s) {
                // With 1000 behind, a call of 660 is 0.66 of the stack, above 0.65, so the full
                // house pushes all 1000.
                s.seats[1].stack = 1000;
                Facing(s, 660, 1600);
              },
              {},
              "Raise",
              "",
              nullptr,
              1000},
             "7s 7d", "7c Kh Ks");
  // A call of 650 is exactly 0.65 of the 1000 stack, not above it, so the seat falls through to
  // the roll and calls on 51.
  ExpectFlop({"6.5 roll",
              [](Scenario& s) {
                s.seats[1].stack = 1000;
                Facing(s, 650, 1600);
              },
              {51},
              "Call",
              ""},
             "7s 7d", "7c Kh Ks");
  // A hand value of 950 is set past the straight flush, and the seat folds.
  ExpectFlop(
      {"a category beyond the straight flush folds",
       [](Scenario& s) { SetSeat3(s, [](SeatRecord& seat) { seat.dblOwnHandValue = 950; }); },
       {},
       "Fold",
       ""},
      "7s 7d", "7c Kh Ks");
}

// Less than one big blind behind counts as committed: the full house's share of the stack is
// above every threshold and it pushes, with no division and no error.
TEST_F(FlopMadeHandsTest, FullHouseWithHalfABigBlindBehind) {
  // Builds the raised scenario and leaves only 50 chips, half a big blind, behind for the seat
  // before applying it.
  Scenario s = RaisedHeadsUp("7s 7d", "7c Kh Ks");
  s.seats[1].stack = 50;
  SetUpScenario(s);
  // Reads the raise terms for one raise faced; the play then writes its choice into draft.
  const HeadsUpRaiseTerms terms = ReadHeadsUpRaiseTerms(RaisesFaced::kOne);
  DraftDecision draft;
  RaisePlay play(terms, draft);
  // True means the full-house play made the decision; its all-in is for the 50 chips left.
  EXPECT_TRUE(FlopFullHouseAndBetter(play));
  EXPECT_EQ(draft.word, "All-in");
  EXPECT_EQ(draft.amount, 50);
}

// The noted plays of pairs and two pair facing the user's flop raise that the tables above leave
// out.
TEST_F(FlopMadeHandsTest, NotedPlays) {
  // Three preflop raises with seat 1 recorded in udtHand as the preflop raiser, as in the overpair
  // re-raise test.
  const ScenarioChange reraisedPreflop = [](Scenario& s) {
    s.preflopRaises = 3;
    After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  };
  // Moves the button to seat 1.
  const ScenarioChange outOfPosition = [](Scenario& s) { s.button = 1; };
  // Combines a 600 raise into pot, four light raises, the button move and a Tough personality with
  // the given gene.
  const auto gutshot = [outOfPosition](int32_t gene, int32_t pot) {
    return Then(Then(RaisedBy(600, pot), LightRaises(4)),
                Then(outOfPosition, [gene](Scenario& s) { Personality(s, "Tough", gene); }));
  };
  // A user with 2,000 behind has more than half of it in: the GOOD-draw plays leave him alone.
  const ScenarioChange committedUser = [](Scenario& s) { s.seats[0].stack = 2000; };
  // Sets the user's flop raises with no pair to 6 and flop bets faced to 19, the counts the
  // threes' bluff row tests its third roll against.
  const ScenarioChange hollowRaiser =
      Then(Then(RaisedBy(600, 1600), LightRaises(4)), Then(outOfPosition, [](Scenario& s) {
             s.human.lngHumanFlopRaisesNoPair = 6;
             s.human.lngHumanFlopBetsFaced = 19;
           }));
  // clang-format off
  ExpectRows({
      {{"top sevens fold 15 big blinds after a preflop re-raise",
        Then(RaisedBy(1500, 4000), reraisedPreflop), {}, "Fold",
        ": Laying down big hand (HU:B0051)."}, "7s 9d", "7c 4h 2s"},
      {{"a pair and a gutshot re-raise within the gene", gutshot(50, 1600), {50, kSize}, "Raise",
        ": Semi-bluff reraise into all human on a gutshot draw with a piece of the board "
        "(HU:B33593)."}, "9h 7c", "Jc 8h 7s"},
      {{"a gene above 50 pushes a pot of 24 big blinds", gutshot(51, 2400), {50}, "Raise",
        ": Semi-bluff into human raiser due to large pot on a gutshot draw with a piece of the "
        "board (HU:B9220).", nullptr, 10000}, "9h 7c", "Jc 8h 7s"},
      {{"a lower pair with a flush draw pushes a user already committed",
        Then(Then(RaisedBy(600, 2400), committedUser), outOfPosition), {}, "Raise",
        ": Semi-bluff into human raiser on a GOOD draw with a piece of the board (HU:B6652).",
        nullptr, 10000}, "8h 7h", "Kh 8c 2h"},
      {{"one not committed is pushed by the GOOD-draw play first",
        Then(RaisedBy(600, 2400), outOfPosition), {50}, "Raise",
        ": Special semi-bluffing human only with a GOOD draw (HU:B4432).", nullptr, 10000},
       "8h 7h", "Kh 8c 2h"},
      {{"threes under the board bluff a user raising flop bets with nothing 6 times in 20",
        hollowRaiser, {99, 99, 30, kSize}, "Raise",
        ": Fighting back against human any piece of board based purely on his stab raising "
        "frequency (with nothing)(HU:B2359)."}, "3s 3d", "Kc 9h 5s"},
      {{"a roll above his rate leaves them to the outs", hollowRaiser, {99, 99, 31}, "Fold", ""},
       "3s 3d", "Kc 9h 5s"},
      {{"top two pair folds beyond the tolerance at short odds on three clubs",
        RaisedBy(4600, 8000), {}, "Fold", ": Laying down big hand (HU:B24192)."}, "Ks 7d",
       "Kc 7c 2c"},
  }, "DecideHeadsUpFlopVsRaise");
  // clang-format on
}

}  // namespace
}  // namespace velmora
