#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnBelowTopPairTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// The user bets into the seat alone; he has stabbed `stabs` times in 99 chances.
void UserAlone(Scenario& s, int32_t stabs) {
  UserBets(s);
  HeadsUpWithBettor(s);
  s.human.lngHumanStabs = stabs;
  s.human.lngHumanStabChances = 99;
}

// The lay-downs of a pair of eights under a jack: overbet, big flop investment, several players,
// a user who never stabs.
TEST_F(TurnBelowTopPairTest, LayDowns) {
  const std::vector<TurnCase> cases = {
      {"an overbet above the tolerance of 8",
       [](Scenario& s) {
         Facing(s, 900, 3000);
         SetBetRatio(s, 1.1);
       },
       {},
       "Fold",
       "Overbet protection: I'm folding an underpair (77472)."},
      {"a second big bet after 20 big blinds on the flop",
       [](Scenario& s) {
         SetFlopChips(s, 2000);
         Facing(s, 1500, 5000);
       },
       {},
       "Fold",
       "Big Bet Action protection: Now facing another bet (OA:3334)."},
      {"two entered, 4 big blinds to call",
       [](Scenario& s) {
         s.playersEntered = 2;
         Facing(s, 400, 2000);
       },
       {},
       "Fold",
       "Multi players showing interest, tossing my underpair if not in paint (92934)."},
      {"a user who never stabs",
       [](Scenario& s) { UserAlone(s, 0); },
       {},
       "Fold",
       "I have a piece of the board, but the Human has stabbed, and he rarely stabs without the "
       "goods, so we're going to let it go (23117)."},
      {"a re-raised pot and 4 big blinds to call",
       [](Scenario& s) {
         s.preflopRaises = 2;
         Facing(s, 400, 3000);
       },
       {},
       "Fold",
       ""},
      {"9 big blinds over the tolerance",
       [](Scenario& s) { Facing(s, 900, 3000); },
       {},
       "Fold",
       ""},
  };
  for (const TurnCase& c : cases) ExpectTurn(c, "8s 5c", "Jc 8d 4h 2s");
  ExpectTurn({"a user who never stabs, with a GOOD draw",
              [](Scenario& s) { UserAlone(s, 0); },
              {},
              "Call",
              "I have a piece of the board and a good draw, but the Human has stabbed, and he "
              "rarely stabs without the goods, so we're going to slow way down (88117)."},
             "9h 8h", "Jh 8d 4h 2c");
  ExpectTurn({"a GOOD draw against a computer", [](Scenario&) {}, {}, "Raise", ""}, "9h 8h",
             "Jh 8d 4h 2c");
}

// A pair of tens after a checked flop hangs tough, except under an ace on a roll above the gene;
// the lone ace on top then folds it.
TEST_F(TurnBelowTopPairTest, HighUnderpair) {
  ExpectTurn({"under a queen",
              SetFlopCheckedAround,
              {1},
              "Raise",
              "Hanging tough on turn with high underpair (HT945)."},
             "Ts 9c", "Qc Td 4h 2s");
  ExpectTurn({"under an ace, roll 51", SetFlopCheckedAround, {51}, "Fold", ""}, "Ts 9c",
             "Ac Td 4h 2s");
}

// The second pair after a checked flop against the user alone: jacks fight back on a roll of
// 70; nines fight back unless the roll, the bet and a middling gene all say otherwise.
TEST_F(TurnBelowTopPairTest, SecondPairAfterACheckedFlop) {
  const auto jacks = [](Scenario& s) {
    UserAlone(s, 1);
    SetFlopCheckedAround(s);
    SetBetRatio(s, 0.9);
  };
  ExpectTurn({"jacks, roll 70",
              jacks,
              {70},
              "Raise",
              "Fighting back with 2nd pair (J-Q-K), RND coming back over the top (or if human "
              "lead, or bet was 50% of pot or smaller), to try to win it here (31899)."},
             "Js 9c", "Qc Jd 4h 2s");
  const auto nines = [](double ratio) {
    return [ratio](Scenario& s) {
      UserAlone(s, 1);
      SetFlopCheckedAround(s);
      SetBetRatio(s, ratio);
    };
  };
  ExpectTurn({"nines, a bet of a quarter of the pot",
              nines(0.25),
              {36},
              "Raise",
              "Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if human "
              "lead, or bet was 35% of pot or smaller), to try to win it here (54921)."},
             "9s 8c", "Jc 9d 4h 2s");
  Scenario s = TurnSpot("9s 8c", "Jc 9d 4h 2s");
  nines(0.9)(s);
  s.draws = Rolls({36});
  EXPECT_TRUE(OnlyDrawNotes(RunTurn(s)));
}

// The plays that need the user at a tournament table: the low board's call, the frequency bluff
// (100 x 50 / 100 above the roll: 49 raises, 50 does not), the bluff of a blank turn card, and
// the call of a weak stab.
TEST_F(TurnBelowTopPairTest, PlaysAgainstTheUser) {
  ExpectTurn({"just under a nine on top", [](Scenario&) {}, {}, "Call", "", nullptr, 300}, "8s 7c",
             "9c 8d 4h 2s");
  const auto frequencyBluff = [](Scenario& s) {
    UserAlone(s, 40);
    HyperAggressiveUser(s);
    SetFlopCheckedAround(s);
    s.seats[2].gene = 51;
    s.human.lngHumanRaisesBelowTopPair = 50;
    s.human.lngHumanBetsFacedBelowTopPair = 99;
  };
  ExpectTurn({"frequency bluff, roll 49",
              frequencyBluff,
              {49},
              "Raise",
              "Fighting back against human with using my 'Frequency Bluff' check, based entirely "
              "on how often the human comes over the top of our stabs with less than top pair "
              "(07603)."},
             "5s 4c", "Jc 9d 5h 2s");
  Scenario noBluff = TurnSpot("5s 4c", "Jc 9d 5h 2s");
  frequencyBluff(noBluff);
  noBluff.draws = Rolls({50});
  const ScenarioOutcome o = RunTurn(noBluff);  // on to the weak stab's call
  EXPECT_EQ(o.action, "Call");
  EXPECT_NE(o.notes.back().find("(19900)"), std::string::npos);
  const auto blankTurn = [](Scenario& s) { UserAlone(s, 5); };
  ExpectTurn({"a blank turn on a safe board, roll 15", blankTurn, {15}, "Raise", ""}, "9s 8c",
             "Jc 9c 4h 2s");
  ExpectTurn({"a blank turn on a three-flush board, roll 10", blankTurn, {10}, "Raise", ""},
             "9s 8c", "Jc 9c 4c 2s");
  ExpectTurn({"a blank turn on a three-flush board, roll 11",
              blankTurn,
              {11},
              "Call",
              "",
              "BetOutOnRiver"},
             "9s 8c", "Jc 9c 4c 2s");
  ExpectTurn({"a weak stab after a checked flop",
              [](Scenario& s) {
                UserAlone(s, 1);
                SetFlopCheckedAround(s);
                Facing(s, 300, 800);
              },
              {},
              "Call",
              "Smooth calling a weak stab on the Turn with a small piece of the board (and just "
              "the two of us), and less than a king as top card, not 'Bluffing the Call' on the "
              "River since we could win it outright if he is stabbing here (19900)."},
             "5s 4c", "Jc 9d 5h 2s");
}

// Dead Money: 10 outs call the user; the "Then" of the user's-stab rule is tried once the call
// before it did not fire (a small bluff with one entered and 5 big blinds to call).
TEST_F(TurnBelowTopPairTest, DeadMoney) {
  ExpectTurn({"10 outs",
              [](Scenario& s) {
                s.seats[2].personality = "Dead Money";
                SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 10; });
              },
              {},
              "Call",
              ""},
             "8s 5c", "Jc 8d 4h 2s");
  ExpectTurn({"the user's stab",
              [](Scenario& s) {
                s.seats[2].personality = "Dead Money";
                UserAlone(s, 50);
                SetFlopCheckedAround(s);
                Facing(s, 500, 1000);
              },
              {},
              "Raise",
              ""},
             "9s 8c", "Jc 9d 4h 2s");
}

}  // namespace
}  // namespace velmora
