/*
 * Pins the river decision of a seat holding two pair or better after its bet was raised, by
 * running DecideHeadsUpRiverVsRaise over scripted scenarios. Each case gives a label, a scenario
 * change, a list of scripted rolls, the expected action and note, and sometimes an expected
 * amount, plus hole cards and a five-card board. ExpectRiver runs one case and ExpectRows runs a
 * table of them. Scenario changes are built from small helpers and chained with Then, so a row can
 * add raises, a personality or user reads to a base spot. Neighbouring rows usually change one
 * input so that a threshold is pinned from both sides.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/event_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using RiverTwoPairAndBetterTest = HeadsUpVsRaiseTest;

// Names the river procedure once, so each call site gives only the case, the cards and the board.
void ExpectRiver(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpRiverVsRaise");
}

// Captures both amounts by value, because the change is stored in the case and run later. In these
// tests 100 chips are one big blind, so 600 into 1600 is 6 big blinds into 16, and pot odds are
// 1600 / 600 = 2.67.
auto FacingOf(int32_t toCall, int32_t pot) {
  return [toCall, pot](Scenario& s) { Facing(s, toCall, pot); };
}

// 9-8-7-2-2: the board's best straight is jack-high (the window 7 to 11 holds three ranks).
TEST_F(RiverTwoPairAndBetterTest, StraightsAgainstTheBoardsTop) {
  // J-T completes 7-8-9-10-J, the best straight this board allows. A raise whose size is left to
  // the rolls lists kSize and gives no expected amount.
  ExpectRiver({"the jack-high straight raises", FacingOf(600, 1600), {kSize}, "Raise", ""}, "Jh Td",
              "9c 8h 7s 2d 2c");
  // 6-5 makes the nine-high straight 5-6-7-8-9, which is below the board's best, so it only calls
  // the small raise.
  ExpectRiver({"nine-high calls", FacingOf(600, 1600), {}, "Call", ""}, "6h 5d", "9c 8h 7s 2d 2c");
  // The same nine-high straight faces 8100 into 16000, pot odds 16000 / 8100 = 1.98, just under 2,
  // and the call becomes a fold.
  ExpectRiver(
      {"and folds 81 big blinds at pot odds below 2", FacingOf(8100, 16000), {}, "Fold", ""},
      "6h 5d", "9c 8h 7s 2d 2c");
}

// A set on a four-flush board whose river card brought the fourth of the suit.
TEST_F(RiverTwoPairAndBetterTest, SetOnAFourFlushRiver) {
  // The river 9h is the fourth heart. With only the one raise, the set of sevens calls 13 big
  // blinds at pot odds 4000 / 1300 = 3.08.
  ExpectRiver({"the river raise alone is called", FacingOf(1300, 4000), {}, "Call", ""}, "7s 7d",
              "7h Kh 2h 4c 9h");
  // The amounts are unchanged; only the count of postflop raises goes from one to two, which is
  // enough to turn the call into a fold.
  ExpectRiver({"after an earlier raise 13 big blinds fold",
               [](Scenario& s) {
                 Facing(s, 1300, 4000);
                 s.postflopRaises = 2;
               },
               {},
               "Fold",
               ""},
              "7s 7d", "7h Kh 2h 4c 9h");
  // The board holds the same cards, but 9h is now the turn and 4c the river. The fourth heart
  // therefore did not come on the river, and the set calls even after two raises.
  ExpectRiver({"a river of another suit skips the test and calls",
               [](Scenario& s) {
                 Facing(s, 1300, 4000);
                 s.postflopRaises = 2;
               },
               {},
               "Call",
               ""},
              "7s 7d", "7h Kh 2h 9h 4c");
}

TEST_F(RiverTwoPairAndBetterTest, TwoPairAndBoardQuads) {
  // Ks 7d pairs the board's king and seven, giving top two pair. The Dead Money personality alone
  // changes the default spot into a raise.
  ExpectRiver({"Dead Money raises two pair after one raise",
               [](Scenario& s) { Personality(s, "Dead Money"); },
               {kSize},
               "Raise",
               ""},
              "Ks 7d", "Kc 7h 2s 4d 9c");
  // The kicker is read from the value's decimals.
  ExpectRiver({"board quads with a queen kicker call", BoardQuads(707.12), {}, "Call", ""}, "As 2d",
              "7c 7h 7s 7d 3c");
  // One hundredth lower in the BoardQuads value, a jack kicker by the label, turns the call into a
  // fold. The cutoff therefore lies between the jack and the queen.
  ExpectRiver({"with a jack kicker fold", BoardQuads(707.11), {}, "Fold", ""}, "As 2d",
              "7c 7h 7s 7d 3c");
}

// Without extra arguments this gives a Tough seat facing one postflop raise. Rows pass a higher
// count or another personality to move a single input.
ScenarioChange Spot(int32_t toCall, int32_t pot, int32_t raises = 1,
                    const char* personality = "Tough") {
  return Then(RaisedBy(toCall, pot, personality), PostflopRaises(raises));
}

// Shorthand for Spot with one postflop raise and the Dead Money personality.
auto DeadMoney(int32_t toCall, int32_t pot) {
  return Spot(toCall, pot, 1, "Dead Money");
}

// The flush by the better flush cards left out: on four hearts K-9-5-2 the four has 7, the
// queen 1, the ace none; on three hearts the seven has 5.
TEST_F(RiverTwoPairAndBetterTest, Flush) {
  const char* const fourHearts = "Kh 9h 5h 2h Jd";
  const char* const threeHearts = "Kh 9h 5h 2c Jd";
  // The board is paired twice, so a full house beats any flush. The Dead Money rows with Ah 3h pin
  // the cutoff at a call of 14 big blinds and a fold at 15 (pot odds 2.86 and 2.67).
  const char* const twoPairBoard = "Kh Ks 9h 9c 2h";
  // Only the amounts change here, 600 into 2500 (pot odds 4.17). That the seat covers the user
  // rests on the fixture's default stacks; the rows with rolls 50 and 51 pin the gene cutoff from
  // both sides.
  const auto coveringTheUser = [](Scenario& s) { Facing(s, 600, 2500); };
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"Dead Money: seven better cards fold 13 big blinds", DeadMoney(1300, 4000), {}, "Fold",
        ""}, "4h Jc", fourHearts},
      {{"Dead Money: and call 12", DeadMoney(1200, 4000), {}, "Call", ""}, "4h Jc", fourHearts},
      {{"Dead Money: the ace of the suit pushes", DeadMoney(600, 1600), {}, "Raise", "", nullptr,
        10000}, "Ah 3c", fourHearts},
      {{"Dead Money: one better card raises", DeadMoney(600, 1600), {kSize}, "Raise", ""},
       "Qh 3c", fourHearts},
      {{"Dead Money: three hearts on the board push", DeadMoney(600, 1600), {}, "Raise", "",
        nullptr, 10000}, "7h 3h", threeHearts},
      {{"Dead Money: two pair on the board calls 14 big blinds", DeadMoney(1400, 4000), {},
        "Call", ""}, "Ah 3h", twoPairBoard},
      {{"Dead Money: and folds 15", DeadMoney(1500, 4000), {}, "Fold", ""}, "Ah 3h",
       twoPairBoard},
      {{"Dead Money: and folds at another table",
        [](Scenario& s) { DeadMoney(1400, 4000)(s); s.table = 2; }, {}, "Fold", ""}, "Ah 3h",
       twoPairBoard},
      {{"Dead Money: one pair on the board calls", DeadMoney(600, 1600), {}, "Call", ""},
       "4h 3c", "Kh Ks 9h 5h 2h"},
      {{"beyond the tolerance at short odds one better card folds",
        [](Scenario& s) { s.seats[1].stack = 20000; Spot(10100, 12000)(s); }, {}, "Fold", ""},
       "Qh 3c", fourHearts},
      {{"two pair on the board calls the one raise", Spot(600, 1600), {}, "Call", ""}, "Ah 3h",
       twoPairBoard},
      {{"seven better cards call below 2.2 times the four", Spot(800, 4000), {}, "Call", ""},
       "4h Jc", fourHearts},
      {{"and fold at it", Spot(900, 4000), {}, "Fold", ""}, "4h Jc", fourHearts},
      {{"the nut flush covering the user pushes within the gene", coveringTheUser, {50}, "Raise",
        "", nullptr, 10000}, "Ah 3c", fourHearts},
      {{"and raises above it", coveringTheUser, {51, kSize}, "Raise", ""}, "Ah 3c", fourHearts},
      {{"three hearts on the board raise the one raise", Spot(600, 1600), {kSize}, "Raise", ""},
       "7h 3h", threeHearts},
      {{"and call after three", Spot(600, 1600, 3), {}, "Call", ""}, "7h 3h", threeHearts},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpRiverVsRaise");
}

// The flag lives in the global hand record, not in Scenario, so it is written inside a captureless
// lambda handed to After rather than through a scenario field.
void TurnChecked(Scenario& s) {
  After(s, [] { udtHand.booTurnCheckedAround = true; });
}

// Two pair, three of a kind and straights facing the user's river raise.
TEST_F(RiverTwoPairAndBetterTest, TwoPairSetAndStraightGrid) {
  // Tough, 6 big blinds into 16, one postflop raise. Most rows start from this spot and add one
  // read, such as a checked turn, a light-raise count or a stack behind.
  const auto plain = Spot(600, 1600);
  const char* const topTwo = "Kc 7h 4s 3d 2c";
  // No five-rank window holds three of these ranks (K, 9, 7, 4, 2), so no straight is possible. At
  // most two cards share a suit, so the set has no straight or flush to fear.
  const char* const quietForTheSet = "7h Kc 9s 4d 2c";
  // With T-9-8-7 on board, any single jack or six makes a straight. That is why two pair and a set
  // fold here unless the user is a light raiser and the turn was checked.
  const char* const fourInARun = "Kc Th 9s 8d 7c";
  // J-T is the best straight on this board, as with 9-8-7-2-2 above; 6-5 makes the lower nine-high
  // one.
  const char* const straightBoard = "9c 8h 7s 3d 2c";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"top two pair beyond the tolerance at short odds after a bet turn", Spot(4600, 8000), {},
        "Fold", ": Laying down big hand (HU:B26892)."}, "Ks 7d", topTwo},
      {{"top two pair folds 7 big blinds on four of a suit", Spot(700, 2000), {}, "Fold", ""},
       "Ks 7d", "Kc 7c 4c 3c 2h"},
      {{"top two pair folds four in a run", plain, {}, "Fold", ""}, "Ks 7d", fourInARun},
      {{"but calls a light raiser after a checked turn",
        Then(Then(plain, TurnChecked), LightRaises(5)), {}, "Call", ""}, "Ks 7d", fourInARun},
      {{"top two pair calls a user who never raises light", plain, {}, "Call", ""}, "Ks 7d",
       topTwo},
      {{"top two pair raises one who does", Then(plain, LightRaises(2)), {kSize}, "Raise", ""}, "Ks 7d",
       topTwo},
      {{"with 14 big blinds behind it pushes", Then(Then(plain, LightRaises(2)), StackBehind(1400)), {},
        "Raise", "", nullptr, 1400}, "Ks 7d", topTwo},
      {{"Dead Money top two pair calls 14 big blinds on four of a suit",
        Spot(1400, 4000, 1, "Dead Money"), {}, "Call", ""}, "Ks 7d", "Kc 7c 4c 3c 2h"},
      {{"Dead Money: 15 are folded", Spot(1500, 4000, 1, "Dead Money"), {}, "Fold", ""}, "Ks 7d",
       "Kc 7c 4c 3c 2h"},
      {{"Dead Money: otherwise raises", DeadMoney(600, 1600), {kSize}, "Raise", ""}, "Ks 7d",
       topTwo},
      {{"other two pair beyond the tolerance at short odds after a bet turn",
        Spot(3300, 6000), {}, "Fold", ": Laying down big hand (HU:B21192)."}, "9s 7d",
       "Kc 9h 7s 3d 2c"},
      {{"other two pair raises a light raiser small", Then(plain, LightRaises(2)), {kSize}, "Raise",
        ""}, "9s 7d", "Kc 9h 7s 3d 2c"},
      {{"a set calls when nothing was checked", plain, {}, "Call", ""}, "7s 7d", quietForTheSet},
      {{"a set raises a light raiser after a checked turn",
        Then(Then(plain, TurnChecked), LightRaises(4)), {kSize}, "Raise", ""}, "7s 7d",
       quietForTheSet},
      {{"with 14 big blinds behind it pushes",
        Then(Then(Then(plain, TurnChecked), LightRaises(4)), StackBehind(1400)), {}, "Raise", "", nullptr,
        1400}, "7s 7d", quietForTheSet},
      {{"a set folds four in a run", plain, {}, "Fold", ""}, "7s 7d", "Tc 9h 8s 7h 2c"},
      {{"but calls a light raiser after a checked turn",
        Then(Then(plain, TurnChecked), LightRaises(5)), {}, "Call", ""}, "7s 7d", "Tc 9h 8s 7h 2c"},
      {{"Dead Money set: 17 big blinds on four of a suit are called",
        Spot(1700, 4000, 1, "Dead Money"), {}, "Call", ""}, "7s 7d", "7h Kh 4h 3h 2c"},
      {{"Dead Money set: 18 are folded", Spot(1800, 4000, 1, "Dead Money"), {}, "Fold", ""},
       "7s 7d", "7h Kh 4h 3h 2c"},
      {{"Dead Money set: otherwise raises", DeadMoney(600, 1600), {kSize}, "Raise", ""}, "7s 7d",
       quietForTheSet},
      {{"straight: two pair on the board calls", plain, {}, "Call", ""}, "Jh Td",
       "9c 9h 8s 8d 7c"},
      {{"straight: four of a suit calls the one raise", plain, {}, "Call", ""}, "Jh Td",
       "9c 8c 7c 3c 2h"},
      {{"straight: after two it folds 15 big blinds", Spot(1500, 4000, 2), {}, "Fold", ""},
       "Jh Td", "9c 8c 7c 3c 2h"},
      {{"straight: the board's own straight calls the one raise", plain, {}, "Call", ""}, "2c 3d",
       "9h 8s 7c 6d 5h"},
      {{"straight: after two it folds 19 big blinds", Spot(1900, 4000, 2), {}, "Fold", ""},
       "2c 3d", "9h 8s 7c 6d 5h"},
      {{"straight: below the best on three clubs calls", plain, {}, "Call", ""}, "6h 5d",
       "9c 8c 7c 3d 2h"},
      {{"straight: an Aggressive seat covering the user pushes the best in a big pot",
        Spot(600, 2400, 1, "Aggressive"), {}, "Raise", "", nullptr, 10000}, "Jh Td",
       straightBoard},
      {{"straight: the best one pushes after two raises", Spot(600, 1600, 2), {}, "Raise", "",
        nullptr, 10000}, "Jh Td", straightBoard},
      {{"straight: five high above the board's best raises the one raise", plain, {kSize},
        "Raise", ""}, "5s 4d", "Ac Kh 3s 2d 9c"},
      {{"straight: and calls after two", Spot(600, 1600, 2), {}, "Call", ""}, "5s 4d",
       "Ac Kh 3s 2d 9c"},
      {{"Dead Money straight: the best one raises a small pot", DeadMoney(600, 1600), {kSize},
        "Raise", ""}, "Jh Td", straightBoard},
      {{"Dead Money straight: and pushes a pot of 24 big blinds", DeadMoney(600, 2400), {},
        "Raise", "", nullptr, 10000}, "Jh Td", straightBoard},
      {{"Dead Money straight: below the best it raises that pot", DeadMoney(600, 2400), {kSize},
        "Raise", ""}, "6h 5d", straightBoard},
      {{"Dead Money straight: 13 big blinds on four of a suit are folded",
        Spot(1300, 4000, 1, "Dead Money"), {}, "Fold", ""}, "Jh Td", "9c 8c 7c 3c 2h"},
      {{"Dead Money straight: 12 are called", Spot(1200, 4000, 1, "Dead Money"), {}, "Call", ""},
       "Jh Td", "9c 8c 7c 3c 2h"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpRiverVsRaise");
}

}  // namespace
}  // namespace velmora
