/*
 * Covers the turn after the seat's raise has been raised again. ExpectTurnMultiRaise runs the
 * special plays and then the high-card or one-pair rules directly, passing
 * RaisesFaced::kTwoOrMore. ExpectDecided and ExpectRows run DecideHeadsUpTurnVsMultiRaise end to
 * end for two pair and better and for the noted pair plays. Every scenario passes through
 * Reraised, which sets both raise counts to two before applying its own change. Note texts are
 * built from a shared prefix plus a code, so each row checks its exact note.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/headsup/turn_vs_multi_raise/turn_multi_raise_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "tests/ai_headsup_vs_raise/vs_raise_fixture.h"

namespace velmora {
namespace {

using TurnMultiRaiseTest = HeadsUpVsRaiseTest;

// The special plays and the no-pair and one-pair grid, not yet dispatched, after the seat's
// raise was re-raised by 6 big blinds.
void ExpectTurnMultiRaise(const SeatThreeCase& c, const char* cards, const char* board) {
  // A special play that returns true ends the run. Otherwise madeHandCategory 0 runs the high-card
  // rules and 1 the one-pair rules, and any other category leaves the draft untouched.
  ExpectRules(
      c, cards, board,
      [](const HeadsUpRaiseTerms& t, DraftDecision& d) {
        RaisePlay play(t, d);
        if (TurnMultiRaiseSpecialPlays(play)) return;
        if (t.madeHandCategory == 0) TurnMultiRaiseHighCard(play);
        if (t.madeHandCategory == 1) TurnMultiRaiseOnePair(play);
      },
      RaisesFaced::kTwoOrMore);
}

// The raise counts are set before more runs, so more can raise them again (PostflopRaises(3)) or
// change anything else on top.
auto Reraised(std::function<void(Scenario&)> more) {
  return [more](Scenario& s) {
    s.raises = 2;
    s.postflopRaises = 2;
    more(s);
  };
}

TEST_F(TurnMultiRaiseTest, SpecialPlays) {
  // Jacks with 6.5 big blinds behind push the whole 650.
  ExpectTurnMultiRaise({"jacks with 6 big blinds push",
                        Reraised([](Scenario& s) { s.seats[1].stack = 650; }),
                        {},
                        "Raise",
                        "",
                        nullptr,
                        650},
                       "Js Jd", "9c 5h 2s 3d");
  const auto rock = [](bool flopChecked) {
    return Reraised([flopChecked](Scenario& s) {
      Personality(s, "Tough", 0);
      if (flopChecked) FlopCheckedAround(s);
    });
  };
  // Queens under an ace after a bet flop: the rock lays them down with this special-play note.
  ExpectTurnMultiRaise({"the rock folds queens under an ace after a bet flop",
                        rock(false),
                        {},
                        "Fold",
                        ": Special: Rock player folding any low pair, third pair, etc. to any "
                        "multiple raises (HU:D6879)."},
                       "Qs Qd", "Ac 5h 2s 3d");
  // Kept after a checked flop; the lower pair's rules fold to a user who never raises light.
  ExpectTurnMultiRaise({"and keeps them after a checked flop", rock(true), {}, "Fold", ""}, "Qs Qd",
                       "Ac 5h 2s 3d");
}

// Queens over T-7-3-2 against a user who raises light 5 of 21 times.
TEST_F(TurnMultiRaiseTest, OverpairPlaysAsToughForEveryoneButDeadMoney) {
  // Queens are an overpair to T-7-3-2 and call the re-raise from a user who has 5 light raises.
  ExpectTurnMultiRaise(
      {"Tough calls", Reraised([](Scenario& s) { LightRaiser(s, 5); }), {}, "Call", ""}, "Qs Qd",
      "Tc 7h 3s 2d");
  // With the user's personality and argument 1 the same queens still call, matching the Tough row
  // above.
  ExpectTurnMultiRaise({"the user's personality plays it as Tough",
                        Reraised([](Scenario& s) {
                          LightRaiser(s, 5);
                          Personality(s, "Human Player (you)", 1);
                        }),
                        {},
                        "Call",
                        ""},
                       "Qs Qd", "Tc 7h 3s 2d");
  // Ts 9d holds top pair of tens rather than an overpair, and folds under the same reads.
  ExpectTurnMultiRaise({"but folds top pair",
                        Reraised([](Scenario& s) {
                          LightRaiser(s, 5);
                          Personality(s, "Human Player (you)", 1);
                        }),
                        {},
                        "Fold",
                        ""},
                       "Ts 9d", "Tc 7h 3s 2d");
  // Dead Money kings facing 6 big blinds into 25 push all in.
  ExpectTurnMultiRaise({"Dead Money kings push a pot of 25 big blinds",
                        Reraised([](Scenario& s) {
                          Personality(s, "Dead Money");
                          Facing(s, 600, 2500);
                        }),
                        {},
                        "Raise",
                        "",
                        nullptr,
                        10000},
                       "Ks Kd", "Tc 7h 3s 2d");
}

void ExpectDecided(const SeatThreeCase& c, const char* cards, const char* board) {
  ExpectVsRaise(c, cards, board, "DecideHeadsUpTurnVsMultiRaise");
}

TEST_F(TurnMultiRaiseTest, TwoPairAndBetter) {
  // The re-raise goes into a fixed pot of 12000, so only its size changes between rows.
  const auto deadMoney = [](int32_t raise) {
    return Reraised([raise](Scenario& s) {
      Personality(s, "Dead Money");
      Facing(s, raise, 12000);
    });
  };
  // Nines up over a pair of deuces: 35 + 4 + 3 x (14 - 9) = 54 big blinds.
  ExpectDecided({"Dead Money pushes a re-raise of 55 big blinds",
                 deadMoney(5500),
                 {},
                 "Raise",
                 "",
                 nullptr,
                 10000},
                "9s 5d", "9c 5h 2s 2d");
  // 5400 is exactly the 54 big blind tolerance worked out above, so it calls; 5500 at the row
  // above lies beyond it and pushes.
  ExpectDecided({"and calls 54", deadMoney(5400), {}, "Call", ""}, "9s 5d", "9c 5h 2s 2d");
  // Sevens make a set on 7-K-2-4 and push; at 690 four hearts turn this into a call.
  ExpectDecided({"a Dead Money set pushes", deadMoney(600), {}, "Raise", "", nullptr, 10000},
                "7s 7d", "7c Kh 2s 4d");
  ExpectDecided({"and calls on four of a suit", deadMoney(600), {}, "Call", ""}, "7s 7d",
                "7h Kh 2h 4h");
  const auto reraised = Reraised([](Scenario&) {});
  // 9-8-7-2 allows a jack-high straight.
  ExpectDecided({"the board's best straight pushes", reraised, {51}, "Raise", "", nullptr, 10000},
                "Jh Td", "9c 8h 7s 2d");
  // 6-5 makes the nine-high straight, below the jack-high one, and calls where the best straight
  // pushes on the same roll of 51.
  ExpectDecided({"a lower one calls a roll above the gene", reraised, {51}, "Call", ""}, "6h 5d",
                "9c 8h 7s 2d");
  // 707.13 is a king kicker by the label and calls; 707.12, a queen, folds at 704.
  ExpectDecided({"board quads with a king kicker call the user",
                 Reraised(BoardQuads(707.13)),
                 {},
                 "Call",
                 ""},
                "As 2d", "7c 7h 7s 7d");
  ExpectDecided({"with a queen fold", Reraised(BoardQuads(707.12)), {}, "Fold", ""}, "As 2d",
                "7c 7h 7s 7d");
  // No BoardQuads value is set here, and with the ace in hand the seat re-raises.
  ExpectDecided({"with the ace re-raise", Reraised([](Scenario&) {}), {kSize}, "Raise", ""},
                "As 2d", "7c 7h 7s 7d");
}

// Re-raised `toCall` more into `pot`.
ScenarioChange Spot(int32_t toCall, int32_t pot, const char* personality = "Tough") {
  // RaisedBy runs inside Reraised, after both raise counts have been set to two.
  return Reraised(RaisedBy(toCall, pot, personality));
}

// Two pair and better against a re-raise on the turn, through the dispatched procedure.
TEST_F(TurnMultiRaiseTest, TwoPairAndBetterGrid) {
  // Six big blinds into 16 gives pot odds 2.67. The four-of-a-suit set folds here and calls
  // Spot(600, 2100), which is exactly 3.5.
  const auto plain = Spot(600, 1600);
  const auto deadMoney = Spot(600, 1600, "Dead Money");
  // The prefix ends at "(HU:" so each code and its closing text can be appended below.
  const char* const eightyPercent =
      ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
      "hand (HU:";
  // These strings are declared before rows and outlive it, so the c_str() pointers stored in the
  // rows stay valid while ExpectRows runs.
  const std::string d90 = std::string(eightyPercent) + "D90).";
  const std::string d290 = std::string(eightyPercent) + "D290).";
  const std::string d9290 = std::string(eightyPercent) + "D9290).";
  const std::string d2290 = std::string(eightyPercent) + "D2290).";
  const std::string d8290 = std::string(eightyPercent) + "D8290).";
  // The lambdas capture this pointer to a literal, which has static storage, so copies of the
  // changes that keep it stay valid.
  const char* const cashGame = "Cash Game";
  // clang-format off
  const std::vector<BoardRow> rows{
      {{"top two pair and a flush draw push the user's re-raise beyond the tolerance",
        Spot(5400, 8000), {}, "Raise",
        ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a GOOD "
        "Flush/Straight DRAW (HU:D251), so I couldn't fold it to large bet.", nullptr, 10000},
       "Ks 7s", "Kc 7h 6s 5s"},
      {{"top two pair: 7 big blinds behind push", Then(plain, StackBehind(700)), {}, "Raise",
        d90.c_str(), nullptr, 700}, "Ks 7d", "Kc 7h 2s 4d"},
      {{"top two pair: beyond the tolerance at short odds on three clubs", Spot(4600, 8000), {},
        "Fold", ": Overbet protection: I'm folding Top Pair (HU:D232)."}, "Ks 7d",
       "Kc 7c 2c 4d"},
      {{"top two pair: four of a suit folds below pot odds of 10", plain, {}, "Fold", ""},
       "Ks 7d", "Kc 7c 2c 4c"},
      {{"top two pair: and calls at 10", Spot(600, 6000), {}, "Call", ""}, "Ks 7d",
       "Kc 7c 2c 4c"},
      {{"top two pair: four in a run folds below pot odds of 8", plain, {}, "Fold", ""}, "Ts 7d",
       "Tc 9h 8s 7c"},
      {{"top two pair: and calls at 8", Spot(600, 4800), {}, "Call", ""}, "Ts 7d",
       "Tc 9h 8s 7c"},
      {{"top two pair: a gutshot on the board folds", plain, {}, "Fold", ""}, "Ks 9d",
       "Kc Qh Js 9c"},
      {{"top two pair: 11 big blinds behind push", Then(plain, StackBehind(1100)), {}, "Raise", "",
        nullptr, 1100}, "Ks 7d", "Kc 7h 2s 4d"},
      {{"top two pair: otherwise calls", plain, {}, "Call", ""}, "Ks 7d", "Kc 7h 2s 4d"},
      {{"top two pair: with more than 65 % in pushes",
        Then(plain, [](Scenario& s) { s.seats[1].stack = 1500; s.seats[1].earlierBets = 3000; }),
        {}, "Raise", d290.c_str(), nullptr, 1500}, "Ks 7d", "Kc 7h 2s 4d"},
      {{"other two pair: 7 big blinds behind push", Then(plain, StackBehind(700)), {}, "Raise",
        d290.c_str(), nullptr, 700}, "9s 7d", "Kc 9h 7s 2d"},
      {{"other two pair: beyond the tolerance at short odds on three clubs", Spot(3300, 6000),
        {}, "Fold", ": Overbet protection: I'm folding Top Pair (HU:D3232)."}, "9s 7d",
       "Kc 9c 7c 2d"},
      {{"other two pair: 9 big blinds behind push", Then(plain, StackBehind(900)), {}, "Raise", "",
        nullptr, 900}, "9s 7d", "Kc 9h 7s 2d"},
      {{"other two pair: 11 call", Then(plain, StackBehind(1100)), {}, "Call", ""}, "9s 7d",
       "Kc 9h 7s 2d"},
      {{"Dead Money two pair: 15.2 big blinds on four in a run fold",
        Spot(1520, 4000, "Dead Money"), {}, "Fold", ""}, "Ts 7d", "Tc 9h 8s 7c"},
      {{"Dead Money two pair: 15.1 are called", Spot(1510, 4000, "Dead Money"), {}, "Call", ""},
       "Ts 7d", "Tc 9h 8s 7c"},
      {{"Dead Money two pair: beyond the tolerance pushes", Spot(4600, 8000, "Dead Money"), {},
        "Raise", "", nullptr, 10000}, "Ks 7d", "Kc 7h 2s 4d"},
      {{"Dead Money two pair: otherwise calls", deadMoney, {}, "Call", ""}, "Ks 7d",
       "Kc 7h 2s 4d"},
      {{"set: 9 big blinds behind push", Then(plain, StackBehind(900)), {}, "Raise", d90.c_str(),
        nullptr, 900}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: beyond 60 big blinds at short odds on four of a suit it calls",
        Then(Spot(6100, 12000), StackBehind(20000)), {}, "Call", ""}, "7s 7d", "7h Kh 2h 4h"},
      {{"set: four of a suit folds below pot odds of 3.5", plain, {}, "Fold", ""}, "7s 7d",
       "7h Kh 2h 4h"},
      {{"set: and calls at 3.5", Spot(600, 2100), {}, "Call", ""}, "7s 7d", "7h Kh 2h 4h"},
      {{"set: four in a run folds below pot odds of 3", plain, {}, "Fold", ""}, "7s 7d",
       "9c 8h 7h 6d"},
      {{"set: a gutshot on the board calls", plain, {}, "Call", ""}, "7s 7d", "7h 9c Tc Jd"},
      {{"set: 11 big blinds behind push", Then(plain, StackBehind(1100)), {}, "Raise", "", nullptr,
        1100}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: 13 push with a note", Then(plain, StackBehind(1300)), {}, "Raise", d9290.c_str(),
        nullptr, 1300}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: covering the user it pushes within the gene", plain, {50}, "Raise", "", nullptr,
        10000}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: in a cash game it calls a roll above 35",
        Then(plain, [cashGame](Scenario& s) { s.event.gameType = cashGame; }), {51}, "Call",
        ""}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: and raises at 35",
        Then(plain, [cashGame](Scenario& s) { s.event.gameType = cashGame; }), {35, kSize},
        "Raise", ""}, "7s 7d", "7h Kc 2s 4d"},
      {{"set: a computer's re-raise is pushed", Then(plain, [](Scenario& s) { s.table = 2; }),
        {}, "Raise", "", nullptr, 10000}, "7s 7d", "7h Kc 2s 4d"},
      {{"Dead Money set: four of a suit calls", deadMoney, {}, "Call", ""}, "7s 7d",
       "7h Kh 2h 4h"},
      {{"straight: 9 big blinds behind push", Then(plain, StackBehind(900)), {}, "Raise",
        d2290.c_str(), nullptr, 900}, "Jc Td", "9h 8s 7c 2d"},
      {{"straight: four of a suit folds", plain, {}, "Fold", ""}, "Jc Td", "9h 8h 7h 2h"},
      {{"straight: the low end of four in a run calls the second raise", plain, {}, "Call", ""},
       "5s 2d", "9h 8c 7d 6s"},
      {{"straight: after three it folds 27 big blinds", Then(Spot(2700, 6000), PostflopRaises(3)), {},
        "Fold", ""}, "5s 2d", "9h 8c 7d 6s"},
      {{"straight: and calls 26", Then(Spot(2600, 6000), PostflopRaises(3)), {}, "Call", ""}, "5s 2d",
       "9h 8c 7d 6s"},
      {{"straight: three high cards after three raises fold 27 big blinds",
        Then(Spot(2700, 6000), PostflopRaises(3)), {}, "Fold", ""}, "Jc Td", "Kh Qs 9d 2c"},
      {{"straight: below the best one calls a roll above the gene", plain, {51}, "Call", ""},
       "6s 5d", "9h 8c 7d 2s"},
      {{"straight: and pushes within it", plain, {50}, "Raise", "", nullptr, 10000}, "6s 5d",
       "9h 8c 7d 2s"},
      {{"Dead Money straight: four of a suit calls", deadMoney, {}, "Call", ""}, "Jc Td",
       "9h 8h 7h 2h"},
      {{"Dead Money straight: below the best one calls", deadMoney, {}, "Call", ""}, "6s 5d",
       "9h 8c 7d 2s"},
      {{"Dead Money straight: the best one calls a small pot", deadMoney, {50}, "Call", ""},
       "Jc Td", "9h 8s 7c 2d"},
      {{"Dead Money straight: and pushes a pot of 28 big blinds at 80",
        Spot(600, 2800, "Dead Money"), {80}, "Raise", "", nullptr, 10000}, "Jc Td",
       "9h 8s 7c 2d"},
      {{"Dead Money straight: and calls it at 81", Spot(600, 2800, "Dead Money"), {81}, "Call",
        ""}, "Jc Td", "9h 8s 7c 2d"},
      {{"flush: one better card on four of a suit calls", plain, {}, "Call", ""}, "Qh 3c",
       "Kh 9h 5h 2h"},
      {{"flush: seven call 8 big blinds", Spot(800, 3000), {}, "Call", ""}, "4h Jc",
       "Kh 9h 5h 2h"},
      {{"flush: and fold 9", Spot(900, 3000), {}, "Fold", ""}, "4h Jc", "Kh 9h 5h 2h"},
      {{"flush: a paired board after three raises calls", Then(plain, PostflopRaises(3)), {}, "Call",
        ""}, "Qh 3h", "Kh Kc 9h 5h"},
      {{"flush: three hearts with a better card out push", plain, {}, "Raise", "", nullptr,
        10000}, "7h 3h", "Kh 9h 5h 2c"},
      {{"flush: the nuts raise", plain, {kSize}, "Raise", ""}, "Ah 3h", "Kh 9h 5h 2c"},
      {{"flush: an Aggressive seat pushes the nuts", Spot(600, 1600, "Aggressive"), {}, "Raise",
        "", nullptr, 10000}, "Ah 3h", "Kh 9h 5h 2c"},
      {{"Dead Money flush: three hearts push", deadMoney, {}, "Raise", "", nullptr, 10000},
       "7h 3h", "Kh 9h 5h 2c"},
      {{"Dead Money flush: seven better cards fold 10.1 big blinds",
        Spot(1010, 4000, "Dead Money"), {}, "Fold", ""}, "4h Jc", "Kh 9h 5h 2h"},
      {{"Dead Money flush: and call 10", Spot(1000, 4000, "Dead Money"), {}, "Call", ""},
       "4h Jc", "Kh 9h 5h 2h"},
      {{"Dead Money flush: one better card calls a small pot", deadMoney, {50}, "Call", ""},
       "Qh 3c", "Kh 9h 5h 2h"},
      {{"full house: 9 big blinds behind push", Then(plain, StackBehind(900)), {}, "Raise",
        d8290.c_str(), nullptr, 900}, "7s 7d", "7h Kc Ks 2d"},
      {{"full house: raised", plain, {kSize}, "Raise", ""}, "7s 7d", "7h Kc Ks 2d"},
      {{"full house: 7 of 10 big blinds push", Then(Spot(700, 2000), StackBehind(1000)), {}, "Raise",
        "", nullptr, 1000}, "7s 7d", "7h Kc Ks 2d"},
      {{"Dead Money full house: calls a small pot after two raises", deadMoney, {50}, "Call", ""},
       "7s 7d", "7h Kc Ks 2d"},
      {{"Dead Money full house: pushes after three", Then(deadMoney, PostflopRaises(3)), {50}, "Raise",
        "", nullptr, 10000}, "7s 7d", "7h Kc Ks 2d"},
      {{"Dead Money full house: pushes a pot of 25 big blinds within the gene",
        Spot(600, 2500, "Dead Money"), {50}, "Raise", "", nullptr, 10000}, "7s 7d",
       "7h Kc Ks 2d"},
      {{"quads: raised", plain, {kSize}, "Raise", ""}, "9s 9d", "9h 9c Kd 2s"},
      {{"straight flush: raised", plain, {kSize}, "Raise", ""}, "8h 7h", "6h 5h 4h Kc"},
  };
  // clang-format on
  ExpectRows(rows, "DecideHeadsUpTurnVsMultiRaise");
}

// The noted lay-downs and pushes of pairs against a re-raise on the turn.
TEST_F(TurnMultiRaiseTest, NotedPlaysOfPairs) {
  // Uses the same re-raised Tough spot as the grid above: 6 big blinds into 16 with both raise
  // counts at two.
  const auto plain = Spot(600, 1600);
  // Three preflop raises, with the global hand record naming seat 1's position code as the preflop
  // raiser. The position is read from udtSeats, so it is set through After.
  const ScenarioChange reraisedPreflop = [](Scenario& s) {
    s.preflopRaises = 3;
    After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
  };
  // A checked flop plus 4 light raises from the user. Top pair calls from here unless more raises
  // are added.
  const auto checked = Then(Then(plain, FlopCheckedAround), LightRaises(4));
  // Shared prefix of the lay-down notes; each row appends its code and ")." to make the exact
  // expected note.
  const char* const bigHand = ": Laying down big hand (HU:";
  const std::string d051 = std::string(bigHand) + "D051).";
  const std::string d661 = std::string(bigHand) + "D661).";
  const std::string d205 = std::string(bigHand) + "D205).";
  const std::string d206 = std::string(bigHand) + "D206).";
  const std::string d201 = std::string(bigHand) + "D201).";
  const std::string d178 = std::string(bigHand) + "D178).";
  // Prefix for lay-downs to a user who seldom raises light on a dangerous board. The queens and
  // top-jacks rows append D58 and D858 to it.
  const char* const tightDangerous =
      ": Laying down big hand to tight raising human with dangerous board (HU:";
  const std::string d58 = std::string(tightDangerous) + "D58).";
  const std::string d858 = std::string(tightDangerous) + "D858).";
  // clang-format off
  ExpectRows({
      {{"both draws push a pot of 24 big blinds", Spot(600, 2400), {}, "Raise",
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW amid a myriad of "
        "raises (HU:D53210).", nullptr, 10000}, "9h 8h", "7h 6c 2h Kd"},
      {{"an overpair and a flush draw push beyond the tolerance", Spot(3500, 7000), {}, "Raise",
        ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, AND I have a GOOD "
        "Flush/Straight DRAW (HU:D31251), so I couldn't fold it to tolerance.", nullptr, 10000},
       "Qh Qd", "Th 7h 4h 2d"},
      {{"tens with 6 big blinds behind call all of them", Then(plain, StackBehind(600)), {}, "Call",
        ": At least 80% of my chips were already in the middle, so we're pushing all-in on this "
        "hand (HU:D1290).", nullptr, 600}, "Ts Td", "9c 7h 4s 2d"},
      {{"sevens fold 15 big blinds after a preflop re-raise", Then(Spot(1500, 4000),
        reraisedPreflop), {}, "Fold", d051.c_str()}, "7s 7d", "6c 4h 3s 2d"},
      {{"jacks fold 23 big blinds after three raises", Then(Spot(2300, 6000), PostflopRaises(3)),
        {}, "Fold", d661.c_str()}, "Js Jd", "Tc 7h 4s 2d"},
      {{"queens fold to a user who never raises light", plain, {}, "Fold", d58.c_str()}, "Qs Qd",
       "Tc 7h 4s 2d"},
      {{"and call one who does", Then(plain, LightRaises(2)), {}, "Call", ""}, "Qs Qd",
       "Tc 7h 4s 2d"},
      {{"top pair on four of a suit folds", plain, {}, "Fold", d205.c_str()}, "Ks 9d",
       "Kc 7c 4c 2c"},
      {{"top pair after four raises folds", Then(plain, PostflopRaises(4)), {}, "Fold",
        d206.c_str()}, "Ks 9d", "Kc 7h 4s 2d"},
      {{"top jacks after a bet flop fold to a tight user", plain, {}, "Fold", d858.c_str()},
       "Js 9d", "Jc 7h 4s 2d"},
      {{"and to a light one", Then(plain, LightRaises(4)), {}, "Fold", d201.c_str()}, "Js 9d",
       "Jc 7h 4s 2d"},
      {{"top jacks after a checked flop and three raises fold", Then(checked, PostflopRaises(3)),
        {}, "Fold", d178.c_str()}, "Js 9d", "Jc 7h 4s 2d"},
      {{"top kings after three raises fold to a tight user",
        Then(Then(plain, FlopCheckedAround), PostflopRaises(3)), {}, "Fold",
        ": Laying down big hand to tight raising human (HU:D528)."}, "Ks 9d", "Kc 7h 4s 2d"},
      {{"top eights fold 15 big blinds", Then(Spot(1500, 4000), Then(FlopCheckedAround,
        LightRaises(4))), {}, "Fold", ": Laying down top pair (HU:D482)."}, "8s Kd",
       "8c 5h 3s 2d"},
      {{"otherwise top pair calls", checked, {}, "Call", ""}, "Ks 9d", "Kc 7h 4s 2d"},
  }, "DecideHeadsUpTurnVsMultiRaise");
  // clang-format on
}

}  // namespace
}  // namespace velmora
