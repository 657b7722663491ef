/*
 * Checks the heads-up flop decision after the user has re-raised the seat's flop raise, through
 * "DecideHeadsUpFlopVsMultiRaise". Reraised marks two raises and two postflop raises; ReraisedWith
 * adds further changes after it, and ReraisedBy adds a raise size, pot and personality through
 * RaisedBy. Single cases go through ExpectMultiRaise with the shared SeatThreeCase layout of name,
 * change, rolls, word, note, plan and amount. The grid and noted-play tests list BoardRow entries
 * and pass them all at once to ExpectRows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using FlopMultiRaiseTest = HeadsUpVsRaiseTest;

// The seat's raise was re-raised by 6 big blinds (set by each case's Reraised).
void ExpectMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  // Fixes the multi-raise decision so each case names only itself, the seat's cards and the board.
  ExpectVsRaise(c, cards, board, "DecideHeadsUpFlopVsMultiRaise");
}

// Sets both the raise count and the postflop raise count to 2, the state every case in this file
// starts from.
void Reraised(Scenario& s) {
  s.raises = 2;
  s.postflopRaises = 2;
}

// Runs Reraised before more, so anything more sets replaces what Reraised wrote; more is held by
// value in the returned change.
auto ReraisedWith(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    Reraised(s);
    more(s);
  };
}

TEST_F(FlopMultiRaiseTest, SpecialPlays) {
  // A flush draw and an open-ended straight draw only call in the default small pot.
  ExpectMultiRaise({"both draws call a small pot", Reraised, {}, "Call", ""}, "8h 7h", "Th 9h 2c");
  // At 24 big blinds in the pot the same two draws push all 10000 with the special semi-bluff
  // note.
  ExpectMultiRaise({"and push the user's re-raise in a pot of 24 big blinds",
                    ReraisedWith([](Scenario& s) { Facing(s, 600, 2400); }),
                    {},
                    "Raise",
                    ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amid a "
                    "myriad of raises (HU:B3210).",
                    nullptr,
                    10000},
                   "8h 7h", "Th 9h 2c");
  // Table 2 is the one the computerReraise cases also use; the GOOD draw with two overcards still
  // pushes there.
  ExpectMultiRaise({"a GOOD draw with two overcards pushes at any table",
                    ReraisedWith([](Scenario& s) {
                      s.table = 2;
                      Facing(s, 600, 2400);
                    }),
                    {},
                    "Raise",
                    ": Special semi-bluffing live human all-in with a GOOD draw and some other "
                    "piece of the board (HU:B33883).",
                    nullptr,
                    10000},
                   "Ah Kh", "Qh 7h 2c");
  // A Tough personality with a gene of 0 is the rock for the fold rows that follow.
  const auto rock = ReraisedWith([](Scenario& s) { Personality(s, "Tough", 0); });
  const char* note =
      ": Special: Rock player folding any low pair, third pair, etc. to any multiple raises "
      "(HU:C879).";
  // Second pair of nines on A-9-4 folds to the re-raise with the rock note.
  ExpectMultiRaise({"the rock folds nines on A-9-4", rock, {}, "Fold", note}, "9s 8d", "Ac 9h 4s");
  // Queen-jack without a pair folds with the same note.
  ExpectMultiRaise({"and ace-high", rock, {}, "Fold", note}, "Qs Jd", "Ac 9h 4s");
  // Kings stay for the lower-pair rules, which fold to a user who never raises light.
  ExpectMultiRaise({"kings are kept", rock, {}, "Fold", ""}, "Ks Kd", "Ac 9h 4s");
}

TEST_F(FlopMultiRaiseTest, Overpairs) {
  // With 2000 behind and 7700 bet earlier, the seat pushes its last 2000 under the 80 % rule.
  ExpectMultiRaise({"8,000 of 10,000 in the hand push",
                    ReraisedWith([](Scenario& s) {
                      s.seats[1].stack = 2000;
                      s.seats[1].earlierBets = 7700;
                    }),
                    {},
                    "Raise",
                    ": At least 80% of my chips were already in the middle, so we're pushing "
                    "all-in on this hand (HU:C11290).",
                    nullptr,
                    2000},
                   "Qs Qd", "9c 5h 2s");
  // Without that commitment the same queens only call the re-raise.
  ExpectMultiRaise({"otherwise queens call", Reraised, {}, "Call", ""}, "Qs Qd", "9c 5h 2s");
  // Tolerance 20 + 4 + 4 = 28 big blinds.
  ExpectMultiRaise({"Dead Money pushes a re-raise above its tolerance",
                    ReraisedWith([](Scenario& s) {
                      // 29 big blinds is above the tolerance of 28, and Dead Money pushes rather
                      // than folds.
                      Personality(s, "Dead Money");
                      Facing(s, 2900, 6000);
                    }),
                    {},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "Qs Qd", "9c 5h 2s");
  // The "Human Player (you)" personality with gene 1 folds the queens.
  ExpectMultiRaise({"the user's personality folds",
                    ReraisedWith([](Scenario& s) { Personality(s, "Human Player (you)", 1); }),
                    {},
                    "Fold",
                    ""},
                   "Qs Qd", "9c 5h 2s");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(FlopMultiRaiseTest, TwoPairAndBetter) {
  // A roll of 51 is above the gene against this light raiser, so top two pair calls.
  ExpectMultiRaise({"top two pair: a roll above the gene calls the user",
                    ReraisedWith([](Scenario& s) { LightRaiser(s, 5); }),
                    {51},
                    "Call",
                    ""},
                   "Ks 7d", "Kc 7h 2s");
  // A roll of 50 pushes; the 10000 amount is more than the user can call, so it covers him.
  ExpectMultiRaise({"within it pushes, covering him",
                    ReraisedWith([](Scenario& s) { LightRaiser(s, 5); }),
                    {50},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "Ks 7d", "Kc 7h 2s");
  // A set on 7-8-9 pushes without reading any roll.
  ExpectMultiRaise(
      {"a set on a run of three pushes at once", Reraised, {}, "Raise", "", nullptr, 10000},
      "7s 7d", "7c 8h 9s");
  // The returned change moves play to table 2 and sets a 600 re-raise into the given pot.
  const auto computerReraise = [](int32_t pot) {
    return ReraisedWith([pot](Scenario& s) {
      s.table = 2;
      Facing(s, 600, pot);
    });
  };
  // A pot of 2800 is 28 big blinds, and the set pushes on a roll of 50.
  ExpectMultiRaise({"a set pushes a computer's re-raise into 28 big blinds",
                    computerReraise(2800),
                    {50},
                    "Raise",
                    "",
                    nullptr,
                    10000},
                   "7s 7d", "7c Kh 2s");
  // A pot of 2700 on the same roll only calls, so the push boundary lies between 27 and 28 big
  // blinds.
  ExpectMultiRaise({"and calls into less", computerReraise(2700), {50}, "Call", ""}, "7s 7d",
                   "7c Kh 2s");
  // 9-8-7 allows a jack-high straight: the nine-high one pushes, the jack-high one rolls.
  ExpectMultiRaise(
      {"nine-high below the board's best pushes", Reraised, {}, "Raise", "", nullptr, 10000},
      "6h 5d", "9c 8h 7s");
  // J-T holds the board's best straight on 9-8-7 and calls on a roll of 51, above the gene.
  ExpectMultiRaise(
      {"jack-high on a rainbow flop calls a roll above the gene", Reraised, {51}, "Call", ""},
      "Jh Td", "9c 8h 7s");
  // With 600 to call into 2000 and a last raise of 400, the expected 2600 is the 2000 pot plus the
  // 600 call.
  ExpectMultiRaise({"a flush that is not the nuts raises the pot and the call",
                    ReraisedWith([](Scenario& s) {
                      Facing(s, 600, 2000);
                      s.lastRaiseSize = 400;
                    }),
                    {},
                    "Raise",
                    "",
                    nullptr,
                    2600},
                   "Jh 5h", "Kh 9h 2h");
  // A pot of 1600 is below the 28 big blinds at which the set pushed, and the full house calls.
  ExpectMultiRaise(
      {"a full house calls a computer's re-raise", computerReraise(1600), {}, "Call", ""}, "7s 7d",
      "7c Kh Ks");
}

// Re-raised `toCall` more into `pot`, by the user unless `computer`.
ScenarioChange ReraisedBy(int32_t toCall, int32_t pot, const char* personality = "Tough") {
  // Applies Reraised and then the re-raise of toCall into pot with the given personality, "Tough"
  // when none is named.
  return Then(Reraised, RaisedBy(toCall, pot, personality));
}

// Two pair and better against a re-raise: kings and sevens (tolerance 45), nines and sevens
// under a king (32), a set of sevens, straights, flushes and a full house.
TEST_F(FlopMultiRaiseTest, TwoPairAndBetterGrid) {
  // Plain re-raise of 6 big blinds into 16 by a Tough user, the base for most rows.
  const auto plain = ReraisedBy(600, 1600);
  const auto deadMoney = ReraisedBy(600, 1600, "Dead Money");
  // Adds the given count of light raises to the plain re-raise.
  const auto lightRaiser = [](int32_t raises) {
    return Then(ReraisedBy(600, 1600), LightRaises(raises));
  };
  // The 80 % and 65 % notes are expected only on the rows with 9 big blinds behind; rows with 11
  // or 14 behind push with no note.
  const char* const eightyPercent =
      ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
      "hand (HU:C1290).";
  const char* const sixtyFivePercent =
      ": At least 65% of my chips are already in the middle, so we're pushing all-in on this hand "
      "(HU:C290).";
  // Written into event.gameType by the cash-game rows.
  const char* const cashGame = "Cash Game";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"top two pair with 9 big blinds behind push",
        Then(plain, StackBehind(900)), {}, "Raise", eightyPercent, nullptr,
        900}, "Ks 7d", "Kc 7h 2s"},
      {{"top two pair folds 46 big blinds at short odds on three of a suit",
        ReraisedBy(4600, 8000), {}, "Fold",
        ": Overbet protection: I'm folding big hand (HU:C953)."}, "Ks 7d", "Kc 7c 2c"},
      {{"top two pair with 11 big blinds behind push",
        Then(plain, StackBehind(1100)), {}, "Raise", "", nullptr, 1100},
       "Ks 7d", "Kc 7h 2s"},
      {{"top two pair calls on three of a suit", plain, {}, "Call", ""}, "Ks 7d", "Kc 7c 2c"},
      {{"top two pair calls a user who never raises light", plain, {}, "Call", ""}, "Ks 7d",
       "Kc 7h 2s"},
      {{"top two pair calls after three raises", Then(lightRaiser(4), [](Scenario& s) {
          // Listed after the re-raise, so its three postflop raises replace the two that Reraised
          // set.
          s.postflopRaises = 3;
        }), {}, "Call", ""}, "Ks 7d", "Kc 7h 2s"},
      {{"Dead Money: top two pair calls", deadMoney, {}, "Call", ""}, "Ks 7d", "Kc 7h 2s"},
      {{"other two pair folds 33 big blinds at short odds on three of a suit",
        ReraisedBy(3300, 6000), {}, "Fold",
        ": Overbet protection: I'm folding big hand (HU:C3953)."}, "9s 7d", "Kc 9c 7c"},
      {{"other two pair calls on three of a suit", plain, {}, "Call", ""}, "9s 7d", "Kc 9c 7c"},
      {{"other two pair pushes a light raiser within the gene less 15", lightRaiser(3), {35},
        "Raise", "", nullptr, 10000}, "9s 7d", "Kc 9h 7s"},
      {{"and calls above it", lightRaiser(3), {36}, "Call", ""}, "9s 7d", "Kc 9h 7s"},
      {{"a set with 9 big blinds behind pushes",
        Then(plain, StackBehind(900)), {}, "Raise", sixtyFivePercent, nullptr,
        900}, "7s 7d", "7h Kc 2s"},
      {{"a set pushes a re-raise of 33 big blinds", ReraisedBy(3300, 6000), {}, "Raise", "",
        nullptr, 10000}, "7s 7d", "7h Kc 2s"},
      {{"a set pushes a user who never raises light", plain, {}, "Raise", "", nullptr, 10000},
       "7s 7d", "7h Kc 2s"},
      {{"a set calls a light raiser on a roll above 70", lightRaiser(3), {71}, "Call", ""},
       "7s 7d", "7h Kc 2s"},
      {{"and raises at 70", lightRaiser(3), {70, kSize}, "Raise", ""}, "7s 7d", "7h Kc 2s"},
      {{"covering him in a pot of 28 big blinds it pushes within the gene",
        Then(lightRaiser(3), [](Scenario& s) { Facing(s, 600, 2800); }), {50}, "Raise", "",
        nullptr, 10000}, "7s 7d", "7h Kc 2s"},
      {{"Dead Money: a set pushes a re-raise of 25 big blinds",
        ReraisedBy(2500, 5000, "Dead Money"), {}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kc 2s"},
      {{"Dead Money: and calls 24", ReraisedBy(2400, 5000, "Dead Money"), {}, "Call", ""},
       "7s 7d", "7h Kc 2s"},
      {{"a straight with 9 big blinds behind pushes",
        Then(plain, StackBehind(900)), {}, "Raise", sixtyFivePercent, nullptr,
        900}, "9s 8d", "Tc 7h 6s"},
      {{"a straight pushes the user's re-raise of 81 big blinds at short odds",
        Then(ReraisedBy(8100, 16000), StackBehind(20000)), {}, "Raise", "",
        nullptr, 20000}, "9s 8d", "Tc 7h 6s"},
      {{"a straight pushes on three of a suit", plain, {}, "Raise", "", nullptr, 10000}, "9s 8d",
       "Tc 7c 6c"},
      {{"the board's best straight pushes two of a suit above the gene", plain, {51}, "Raise", "",
        nullptr, 10000}, "Jc Td", "9h 8h 7s"},
      {{"Dead Money: a straight calls", deadMoney, {}, "Call", ""}, "9s 8d", "Tc 7h 6s"},
      {{"a flush with a better card out pushes the user's 18.1 big blinds",
        ReraisedBy(1810, 5000), {}, "Raise", "", nullptr, 10000}, "Qh 3h", "Kh 9h 5h"},
      {{"the nut flush pushes covering the user", plain, {50}, "Raise", "", nullptr, 10000},
       "Ah 3h", "Kh 9h 5h"},
      {{"in a cash game it calls a roll above the gene",
        Then(plain, [cashGame](Scenario& s) { s.event.gameType = cashGame; }), {51}, "Call", ""},
       "Ah 3h", "Kh 9h 5h"},
      {{"and raises within it",
        Then(plain, [cashGame](Scenario& s) { s.event.gameType = cashGame; }), {50, kSize},
        "Raise", ""}, "Ah 3h", "Kh 9h 5h"},
      {{"Dead Money: a flush calls", deadMoney, {}, "Call", ""}, "Ah 3h", "Kh 9h 5h"},
      {{"a full house with 9 big blinds behind pushes",
        Then(plain, StackBehind(900)), {}, "Raise", "", nullptr, 900},
       "7s 7d", "7h Kc Ks"},
      {{"a full house pushes a user with most of his chips in",
        Then(plain, [](Scenario& s) { s.seats[0].stack = 500; }), {}, "Raise", "", nullptr,
        10000}, "7s 7d", "7h Kc Ks"},
      {{"an Aggressive full house pushes a pot of 25 big blinds",
        ReraisedBy(600, 2500, "Aggressive"), {}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kc Ks"},
      {{"a full house with 14 big blinds behind pushes",
        Then(plain, StackBehind(1400)), {}, "Raise", "", nullptr, 1400},
       "7s 7d", "7h Kc Ks"},
      {{"otherwise it calls", plain, {}, "Call", ""}, "7s 7d", "7h Kc Ks"},
      {{"Dead Money: a full house pushes 25 big blinds", ReraisedBy(2500, 5000, "Dead Money"),
        {}, "Raise", "", nullptr, 10000}, "7s 7d", "7h Kc Ks"},
      {{"Dead Money: and calls 24", ReraisedBy(2400, 5000, "Dead Money"), {}, "Call", ""},
       "7s 7d", "7h Kc Ks"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpFlopVsMultiRaise");
}

// The noted plays of pairs against a re-raise on the flop.
TEST_F(FlopMultiRaiseTest, NotedPlaysOfPairs) {
  // The same plain 6 big blind re-raise into 16 used by the grid.
  const auto plain = ReraisedBy(600, 1600);
  // Three preflop raises with seat 1 recorded in udtHand as the preflop raiser.
  const ScenarioChange reraisedPreflop = [](Scenario& s) {
    s.preflopRaises = 3;
    After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  };
  // Shared prefix of the lay-down notes; the rows below differ only in the code that follows it.
  const char* const bigHand = ": Laying down big hand (HU:";
  // The strings live until the test ends, so the c_str pointers handed to the rows stay valid
  // through ExpectRows.
  const std::string c0051 = std::string(bigHand) + "C0051).";
  const std::string c051 = std::string(bigHand) + "C051).";
  const std::string c0178 = std::string(bigHand) + "C0178).";
  // clang-format off
  ExpectRows({
      {{"Dead Money queens with a flush draw push beyond the tolerance",
        ReraisedBy(3500, 7000, "Dead Money"), {}, "Raise",
        ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a GOOD "
        "Flush/Straight DRAW (HU:C31251), so I couldn't fold it to tolerance.", nullptr, 10000},
       "Qh Qd", "Th 7h 4h"},
      {{"queens fold beyond the tolerance at short odds on three clubs", ReraisedBy(2900, 5000),
        {}, "Fold", ": Overbet protection: I'm folding big hand (HU:C83953)."}, "Qs Qd",
       "Tc 7c 4c"},
      {{"sevens fold 15 big blinds after a preflop re-raise",
        Then(ReraisedBy(1500, 4000), reraisedPreflop), {}, "Fold", c0051.c_str()}, "7s 7d",
       "6c 4h 2s"},
      {{"eights fold 17 big blinds on three clubs", ReraisedBy(1700, 4000), {}, "Fold",
        c051.c_str()}, "8s 8d", "7c 4c 2c"},
      {{"tens fold there to a user who never raises light", plain, {}, "Fold",
        ": Laying down big hand to tight raising human with dangerous board (HU:C9858)."},
       "Ts Td", "7c 4c 2c"},
      {{"Dead Money top kings with a flush draw push beyond the tolerance",
        ReraisedBy(2800, 5600, "Dead Money"), {}, "Raise",
        ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
        "(HU:C4556), so I couldn't fold it to tolerance.", nullptr, 10000}, "Kh 9h", "Kc 7h 2h"},
      {{"top kings fold beyond the tolerance at short odds on three clubs",
        ReraisedBy(2400, 4500), {}, "Fold",
        ": Overbet protection: I'm folding Top Pair (HU:C3232)."}, "Ks 9d", "Kc 7c 2c"},
      {{"top jacks fold after three raises", Then(plain, PostflopRaises(3)), {}, "Fold",
        c0178.c_str()}, "Js 9d", "Jc 7h 2s"},
      {{"top kings fold after three raises to a tight user", Then(plain, PostflopRaises(3)), {},
        "Fold", ": Laying down big hand to tight raising human (HU:C3528)."}, "Ks 9d",
       "Kc 7h 2s"},
      {{"top eights fold 15 big blinds", ReraisedBy(1500, 4000), {}, "Fold",
        ": Laying down top pair (HU:C3482)."}, "8s Kd", "8c 5h 2s"},
      {{"Dead Money: nines under a jack with a gutshot push", ReraisedBy(600, 1600, "Dead Money"), {},
        "Raise", ": I have a piece of the board and a gutshot draw (HU:C8621).", nullptr, 10000},
       "9s 9d", "Jc 8h 7s"},
      {{"Dead Money: a lower pair of tens with 9 big blinds behind pushes",
        Then(ReraisedBy(600, 1600, "Dead Money"), [](Scenario& s) {
          // Leaves the seat 900 behind after 7700 bet earlier, so Dead Money's tens push the last
          // 900 as pot committed.
          s.seats[1].stack = 900;
          s.seats[1].earlierBets = 7700;
        }), {}, "Raise", ": I have a piece of the board and feel pot committed (HU:C221).",
        nullptr, 900}, "Ts 3d", "Kc Th 4s"},
  }, "DecideHeadsUpFlopVsMultiRaise");
  // clang-format on
}

}  // namespace
}  // namespace velmora
