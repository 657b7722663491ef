/*
 * Checks how the seat answers when its own river raise has been re-raised, through
 * DecideHeadsUpRiverVsMultiRaise. Reraised wraps every scenario change so that the raise counts
 * are already at two when the extra change runs; Spot adds a RaisedBy amount and a personality on
 * top. The first test makes one ExpectRiverMultiRaise call per case. The grid test builds a
 * BoardRow table grouped by made hand, from overpair up to a straight flush on the board, and
 * passes it to ExpectRows in one call. Push rows end in an amount equal to the stack behind, or
 * 10000 where no stack is set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/event_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using RiverMultiRaiseTest = HeadsUpVsRaiseTest;

// The seat's river raise was re-raised by 6 big blinds.
void ExpectRiverMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  // Fixes the decision function's name, so each case only supplies its data, hole cards and board.
  ExpectVsRaise(c, cards, board, "DecideHeadsUpRiverVsMultiRaise");
}

// The wrapped change is held by value inside the returned lambda, so temporaries passed in stay
// valid after Reraised returns.
auto Reraised(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    // Both counts are set before `more` runs, so a later change wins: Spot(2500, 10000) followed
    // by postflopRaises = 3 leaves the count at 3, not 2.
    s.raises = 2;
    s.postflopRaises = 2;
    more(s);
  };
}

TEST_F(RiverMultiRaiseTest, FirstPlaysAndGrid) {
  // A bare re-raise with the fixture's default amounts, shared by the three rows that need no
  // other change.
  const auto none = Reraised([](Scenario&) {});
  // With 650 behind, the expected raise is exactly 650, which is the whole stack.
  ExpectRiverMultiRaise({"jacks with 6 big blinds push",
                         Reraised([](Scenario& s) { s.seats[1].stack = 650; }),
                         {},
                         "Raise",
                         "",
                         nullptr,
                         650},
                        "Js Jd", "9c 5h 2s 3d 7c");
  // The expected note is an exact string, so every character of the tag must match for this row to
  // pass.
  ExpectRiverMultiRaise({"the rock folds nines on A-9",
                         Reraised([](Scenario& s) { Personality(s, "Tough", 0); }),
                         {},
                         "Fold",
                         ": Special: Rock player folding any low pair, underpair, etc. to any "
                         "multiple raises (HU:E249)."},
                        "9s 8d", "Ac 9h 4s 3d 2c");
  // An empty expected note means this row expects no noted text, unlike the tagged folds.
  ExpectRiverMultiRaise({"high card folds", none, {}, "Fold", ""}, "Ah Qd", "Kc 9h 7s 3d 2c");
  ExpectRiverMultiRaise({"queens over the board call", none, {}, "Call", ""}, "Qs Qd",
                        "Tc 7h 4s 3d 2c");
  // Uses the same queens-over-the-board cards as the row above, so only the personality changes,
  // and the expected call stays the same.
  ExpectRiverMultiRaise({"and so does the user's personality, as Tough",
                         Reraised([](Scenario& s) { Personality(s, "Human Player (you)", 1); }),
                         {},
                         "Call",
                         ""},
                        "Qs Qd", "Tc 7h 4s 3d 2c");
  // 9-8-7-3-2 allows a jack-high straight at most.
  ExpectRiverMultiRaise({"the board's best straight pushes", none, {}, "Raise", "", nullptr, 10000},
                        "Jh Td", "9c 8h 7s 3d 2c");
  // 6-5 makes the nine-high straight on 9-8-7, below the jack-high one that pushes, so it only
  // calls.
  ExpectRiverMultiRaise({"a lower one calls", none, {}, "Call", ""}, "6h 5d", "9c 8h 7s 3d 2c");
  // BoardQuads is run inside Reraised, so its change lands after the raise counts are set.
  ExpectRiverMultiRaise({"board quads with a king kicker call the user",
                         Reraised(BoardQuads(707.13)),
                         {},
                         "Call",
                         ""},
                        "As 2d", "7c 7h 7s 7d 3c");
}

// Re-raised `toCall` more into `pot`.
ScenarioChange Spot(int32_t toCall, int32_t pot, const char* personality = "Tough") {
  // Reraised sets its counts first and then runs RaisedBy, so each Spot is a re-raise of `toCall`
  // into `pot` for the given personality, which is Tough by default.
  return Reraised(RaisedBy(toCall, pot, personality));
}

// Written through After because the flag is in the global udtHand.
void TurnChecked(Scenario& s) {
  After(s, [] { udtHand.booTurnCheckedAround = true; });
}
// Twin of TurnChecked for the flop flag; the top pair rows use it for a bet turn after a checked
// flop.
void FlopChecked(Scenario& s) {
  After(s, [] { udtHand.booFlopCheckedAround = true; });
}
// 7,700 put in before this round: with 1,000 behind, 8,000 of 9,000 are in the hand.
void MostChipsIn(Scenario& s, int32_t stack) {
  // StackBehind returns a change, which is applied at once to this scenario.
  StackBehind(stack)(s);
  // Earlier bets go on seats[1], the same seat whose stack StackBehind and the short-stack rows
  // set.
  s.seats[1].earlierBets = 7700;
}

// Every made hand against a re-raise of the seat's river raise.
TEST_F(RiverMultiRaiseTest, MadeHandGrid) {
  // 600 to call into 1,600 against Tough is the reference spot; most rows alter just one thing
  // from it.
  const auto plain = Spot(600, 1600);
  // The same amounts for the Dead Money personality, so those rows differ from plain only in
  // personality.
  const auto deadMoney = Spot(600, 1600, "Dead Money");
  const auto turnChecked = Then(plain, TurnChecked);
  // Adds three light raises to the checked-turn spot, so it can be compared with the tight user of
  // turnChecked on the same cards.
  const auto lightTurnChecked = Then(turnChecked, [](Scenario& s) { LightRaiser(s, 3); });
  const char* const bigHand = ": Laying down big hand (HU:";
  // Rows store notes through c_str(), so every built note is kept in a named string that outlives
  // `rows`; a temporary would leave its pointer dangling.
  const auto laydown = [bigHand](const char* tag) { return std::string(bigHand) + tag; };
  const std::string e2136 = laydown("E2136).");
  const std::string e0206 = laydown("E0206).");
  const std::string e0226 = laydown("E0226).");
  const std::string e0201 = laydown("E0201).");
  const std::string e0235 = laydown("E0235).");
  const std::string e178 = laydown("E178).");
  const std::string e78 = laydown("E78).");
  // Shared by two top pair folds, one after a checked flop and one on three clubs.
  const char* const tightDangerous =
      ": Laying down big hand to tight raising human with dangerous board (HU:E9858).";
  // One prefix with four tags, for top two pair, other two pair, set and straight pushes with 7 or
  // 9 big blinds behind.
  const char* const majority =
      ": I have majority of my chips already in the middle, so we're pushing all-in on this hand "
      "(HU:";
  const std::string e1290 = std::string(majority) + "E1290).";
  const std::string e9290 = std::string(majority) + "E9290).";
  const std::string e2290 = std::string(majority) + "E2290).";
  const std::string e3490 = std::string(majority) + "E3490).";
  // These two boards are reused by the lower pair and two pair rows; 9s 7d makes two pair that is
  // not top two on the second one.
  const char* const dry = "Kc 9h 5s 3d 2c";
  const char* const nineAndSeven = "Kc 9h 7s 3d 2c";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"overpair: most chips in push", Then(plain, [](Scenario& s) { MostChipsIn(s, 1000); }),
        {}, "Raise", ": At least 80% of my chips were already in the middle, so we're pushing "
        "all-in on this hand (HU:E90).", nullptr, 1000}, "Qs Qd", "Tc 7h 4s 3d 2c"},
      {{"overpair: beyond the tolerance at short odds on three clubs", Spot(2900, 5000), {},
        "Fold", ": Overbet protection: I'm folding big hand (HU:E3232)."}, "Qs Qd",
       "Tc 7c 4c 3d 2h"},
      {{"overpair: jacks after three raises fold 25 big blinds",
        Then(Spot(2500, 10000), [](Scenario& s) { s.postflopRaises = 3; }), {}, "Fold",
        e2136.c_str()}, "Js Jd", "Tc 7h 4s 3d 2c"},
      {{"overpair: four of a suit folds", plain, {}, "Fold", ""}, "Qs Qd", "Tc 7c 4c 3c 2h"},
      {{"overpair: 9 big blinds behind push", Then(plain, StackBehind(900)), {},
        "Raise", "", nullptr, 900}, "Qs Qd", "Tc 7h 4s 3d 2c"},
      {{"overpair: Dead Money folds 15.1 big blinds on four in a run", Spot(1510, 4000,
        "Dead Money"), {}, "Fold", ""}, "Qs Qd", "Tc 9h 8s 7d 2c"},
      {{"overpair: and calls 15", Spot(1500, 4000, "Dead Money"), {}, "Call", ""}, "Qs Qd",
       "Tc 9h 8s 7d 2c"},
      {{"top pair: 6 big blinds behind after three raises call",
        Then(plain, [](Scenario& s) { StackBehind(600)(s); s.postflopRaises = 3; }), {}, "Call", ""},
       "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: more than 90 % in pushes",
        Then(plain, [](Scenario& s) { StackBehind(800)(s); s.seats[1].earlierBets = 9000; }), {},
        "Raise", "", nullptr, 800}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: beyond the tolerance at short odds on three clubs", Spot(2400, 4500), {},
        "Fold", ": Overbet protection: I'm folding Top Pair (HU:E3232)."}, "Ks 9d",
       "Kc 7c 4c 3d 2h"},
      {{"top pair: four of a suit folds", plain, {}, "Fold", ""}, "Ks 9d", "Kc 7c 4c 3c 2h"},
      {{"top pair: 10 big blinds behind push", Then(plain, StackBehind(1000)),
        {}, "Raise", "", nullptr, 1000}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: four raises fold", Then(plain, [](Scenario& s) { s.postflopRaises = 4; }), {},
        "Fold", e0206.c_str()}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: nothing checked folds", plain, {}, "Fold", e0226.c_str()}, "Ks 9d",
       "Kc 7h 4s 3d 2c"},
      {{"top pair: a bet turn after a checked flop folds to a tight user",
        Then(plain, FlopChecked), {}, "Fold", tightDangerous}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: and tens to a light one",
        Then(Then(plain, FlopChecked), [](Scenario& s) { LightRaiser(s, 3); }), {}, "Fold",
        e0201.c_str()}, "Ts 9d", "Tc 7h 4s 3d 2c"},
      {{"top pair: a user who called twice, against 12 big blinds",
        Then(Then(Spot(1200, 4000), TurnChecked), [](Scenario& s) {
          // A global hand count, so it is set through After like the street flags.
          After(s, [] { udtHand.lngHumanPostflopCalls = 2; });
        }), {}, "Fold", e0235.c_str()}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"top pair: a gutshot on the board folds to a tight user", turnChecked, {}, "Fold",
        ": Laying down big hand to tight raising human with dangerous board (HU:E858)."},
       "Ks 8d", "Kc Qh Js 9d 2c"},
      {{"top pair: and calls a light one", lightTurnChecked, {}, "Call", ""}, "Ks 8d",
       "Kc Qh Js 9d 2c"},
      {{"top pair: three clubs fold to a tight user", turnChecked, {}, "Fold", tightDangerous},
       "Ks 9d", "Kc 7c 4c 3d 2h"},
      {{"top pair: and call a light one", lightTurnChecked, {}, "Call", ""}, "Ks 9d",
       "Kc 7c 4c 3d 2h"},
      {{"top pair: jacks after three raises",
        Then(lightTurnChecked, [](Scenario& s) { s.postflopRaises = 3; }), {}, "Fold",
        e178.c_str()}, "Js 9d", "Jc 8h 5s 3d 2c"},
      {{"top pair: queens after three raises to a tight user",
        Then(turnChecked, [](Scenario& s) { s.postflopRaises = 3; }), {}, "Fold",
        ": Laying down big hand to tight raising human (HU:E28)."}, "Qs 9d", "Qc 8h 5s 3d 2c"},
      {{"top pair: a computer's re-raise of 15 big blinds",
        Then(Spot(1500, 4000), [](Scenario& s) { s.table = 2; TurnChecked(s); }), {}, "Fold",
        e78.c_str()}, "Ks 9d", "Kc 8h 5s 3d 2c"},
      {{"top pair: tens call 14.1 big blinds of a light raiser",
        Then(Spot(1410, 4000), [](Scenario& s) { TurnChecked(s); LightRaiser(s, 3); }), {},
        "Call", ""}, "Ts 6d", "Tc 8h 5s 3d 2c"},
      {{"top pair: and fold 14.2",
        Then(Spot(1420, 4000), [](Scenario& s) { TurnChecked(s); LightRaiser(s, 3); }), {},
        "Fold", ": Laying down top pair (HU:E82)."}, "Ts 6d", "Tc 8h 5s 3d 2c"},
      {{"top pair: Dead Money calls", deadMoney, {}, "Call", ""}, "Ks 9d", "Kc 7h 4s 3d 2c"},
      {{"lower pair: a tight user is not called", plain, {}, "Fold", ""}, "9s 8d", dry},
      {{"lower pair: 12 big blinds behind fold",
        Then(plain, [](Scenario& s) { LightRaiser(s, 6); s.human.lngHumanFlopRaisesNoPair = 1; }),
        {}, "Fold", ""}, "9s 8d", dry},
      {{"lower pair: with 11 a re-raise up to its rank is called",
        Then(plain, [](Scenario& s) {
          // The row above folds with the same user; adding only StackBehind(1100) turns that fold
          // into a call.
          LightRaiser(s, 6);
          s.human.lngHumanFlopRaisesNoPair = 1;
          StackBehind(1100)(s);
        }), {}, "Call", ""}, "9s 8d", dry},
      {{"lower pair: above its rank folded",
        Then(Spot(1000, 4000), [](Scenario& s) {
          // The same user and stack, but a 10 big blind re-raise (1,000 into 4,000) is above the
          // pair's limit and is folded.
          LightRaiser(s, 6);
          s.human.lngHumanFlopRaisesNoPair = 1;
          StackBehind(1100)(s);
        }), {}, "Fold", ""}, "9s 8d", dry},
      {{"lower pair: second jacks call 11.5 big blinds of a user raising light 6 times in 21",
        Then(Spot(1150, 4000), [](Scenario& s) {
          // Six light raises (6 in 21 is about 28.6 %) let second jacks call 11.5 big blinds with
          // exactly 11.5 behind.
          LightRaiser(s, 6);
          s.human.lngHumanFlopRaisesNoPair = 1;
          StackBehind(1150)(s);
        }), {}, "Call", ""}, "Js 8d", "Kc Jh 5s 3d 2c"},
      {{"lower pair: not 4 times",
        Then(Spot(1150, 4000), [](Scenario& s) {
          // The only change from the row above is four light raises, which turns its call into a
          // fold.
          LightRaiser(s, 4);
          s.human.lngHumanFlopRaisesNoPair = 1;
          StackBehind(1150)(s);
        }), {}, "Fold", ""}, "Js 8d", "Kc Jh 5s 3d 2c"},
      {{"lower pair: Dead Money calls up to its rank", deadMoney, {}, "Call", ""}, "9s 8d", dry},
      {{"lower pair: Dead Money folds above it", Spot(1000, 4000, "Dead Money"), {}, "Fold", ""},
       "9s 8d", dry},
      {{"top two pair: 7 big blinds behind push", Then(plain, StackBehind(700)),
        {}, "Raise", e1290.c_str(), nullptr, 700}, "Ks 7d", "Kc 7h 4s 3d 2c"},
      {{"other two pair: 7 big blinds behind push",
        Then(plain, StackBehind(700)), {}, "Raise", e9290.c_str(), nullptr,
        700}, "9s 7d", nineAndSeven},
      {{"top two pair: beyond the tolerance at short odds on a run of three", Spot(4600, 8000),
        {}, "Fold", ": Overbet protection: I'm folding big hand (HU:E3232)."}, "Ks 7d",
       "Kc 7h 4s 3d 2c"},
      {{"other two pair: beyond it on three clubs", Spot(3300, 6000), {}, "Fold",
        ": Overbet protection: I'm folding big hand (HU:E33232)."}, "9s 7d", "Kc 9c 7s 3c 2h"},
      {{"top two pair: four of a suit folds", plain, {}, "Fold", ""}, "Ks 7d", "Kc 7c 4c 3c 2h"},
      {{"top two pair: 9 big blinds behind push", Then(plain, StackBehind(900)),
        {}, "Raise", "", nullptr, 900}, "Ks 7d", "Kc 7h 4s 3d 2c"},
      {{"other two pair: 9 call", Then(plain, StackBehind(900)), {}, "Call",
        ""}, "9s 7d", nineAndSeven},
      {{"Dead Money top two pair: 21.2 big blinds on four in a run fold",
        Spot(2120, 5000, "Dead Money"), {}, "Fold", ""}, "Ks 7d", "Kc Th 9s 8d 7c"},
      {{"Dead Money other two pair: 18.1 on four in a run call",
        Spot(1810, 5000, "Dead Money"), {}, "Call", ""}, "9d 7h", "Kc Th 9s 8d 7c"},
      {{"set: 9 big blinds behind push", Then(plain, StackBehind(900)), {},
        "Raise", e2290.c_str(), nullptr, 900}, "7s 7d", "7h Kc 4s 3d 2c"},
      {{"set: beyond 60 big blinds at short odds on a run of three",
        Then(Spot(6100, 12000), StackBehind(20000)), {}, "Fold",
        ": Overbet protection: I'm folding big hand (HU:E8432)."}, "7s 7d", "7h Kc 4s 3d 2c"},
      {{"set: four of a suit folds", plain, {}, "Fold", ""}, "7s 7d", "7h Kh 4h 3h 2c"},
      {{"set: otherwise calls", plain, {}, "Call", ""}, "7s 7d", "7h Kc 4s 3d 2c"},
      {{"Dead Money set: pushes", deadMoney, {}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kc 4s 3d 2c"},
      {{"straight: 9 big blinds behind push", Then(plain, StackBehind(900)), {},
        "Raise", e3490.c_str(), nullptr, 900}, "Jh Td", "9c 8h 7s 3d 2c"},
      {{"straight: four of a suit folds", plain, {}, "Fold", ""}, "Jh Td", "9c 8c 7c 3c 2h"},
      {{"straight: two pair on the board calls", plain, {}, "Call", ""}, "Jh Td",
       "9c 9h 8s 8d 7c"},
      {{"straight: three of a suit calls", plain, {}, "Call", ""}, "Jh Td", "9c 8c 7c 3d 2h"},
      {{"Dead Money straight: the best one pushes", deadMoney, {}, "Raise", "", nullptr, 10000},
       "Jh Td", "9c 8h 7s 3d 2c"},
      {{"flush: seven better cards call 7 big blinds", Spot(700, 3000), {}, "Call", ""}, "4h 3c",
       "Kh 9h 5h 2h Jd"},
      {{"flush: and fold 8", Spot(800, 3000), {}, "Fold", ""}, "4h 3c", "Kh 9h 5h 2h Jd"},
      {{"flush: the nuts raise", plain, {kSize}, "Raise", ""}, "Ah 3c", "Kh 9h 5h 2h Jd"},
      {{"flush: a paired board calls", plain, {}, "Call", ""}, "Qh 3h", "Kh Ks 9h 5h 2c"},
      {{"Dead Money flush: the nuts push", deadMoney, {}, "Raise", "", nullptr, 10000}, "Ah 3c",
       "Kh 9h 5h 2h Jd"},
      {{"Dead Money flush: a better card out calls", deadMoney, {}, "Call", ""}, "Qh 3c",
       "Kh 9h 5h 2h Jd"},
      {{"full house: raised", plain, {kSize}, "Raise", ""}, "7s 7d", "7h Kc Ks 4d 2c"},
      {{"full house: 6 of 9 big blinds push", Then(plain, StackBehind(900)), {},
        "Raise", "", nullptr, 900}, "7s 7d", "7h Kc Ks 4d 2c"},
      {{"full house: below two pair on the board calls after two raises", plain, {}, "Call", ""},
       "5c 2h", "9h 9c 5s 5d 2c"},
      {{"full house: and folds 18.5 big blinds after three",
        Then(Spot(1850, 5000), [](Scenario& s) { s.postflopRaises = 3; }), {}, "Fold", ""},
       "5c 2h", "9h 9c 5s 5d 2c"},
      {{"Dead Money full house: pushes", deadMoney, {}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kc Ks 4d 2c"},
      {{"quads: raised", plain, {kSize}, "Raise", ""}, "9s 9d", "9h 9c Kd 4s 2c"},
      {{"Dead Money quads: pushed", deadMoney, {}, "Raise", "", nullptr, 10000}, "9s 9d",
       "9h 9c Kd 4s 2c"},
      {{"a straight flush on the board calls where the user is in the hand", plain, {}, "Call",
        ""}, "2c 3d", "Th 9h 8h 7h 6h"},
      {{"and folds at another table", Then(plain, [](Scenario& s) { s.table = 2; }), {}, "Fold",
        ""}, "2c 3d", "Th 9h 8h 7h 6h"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpRiverVsMultiRaise");
}

}  // namespace
}  // namespace velmora
