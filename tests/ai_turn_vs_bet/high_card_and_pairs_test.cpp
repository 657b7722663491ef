#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnPairsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// The user alone bets into an advanced seat of his table.
void UserAloneBets(Scenario& s) {
  UserBets(s);
  HeadsUpWithBettor(s);
  SetSkill(s, 2);
  HyperAggressiveUser(s);
}

// High card: the bluffs that represent the board against a lone user, the cash game's silent
// fold even with a GOOD draw, and the draws priced to call.
TEST_F(TurnPairsTest, HighCard) {
  const auto aggressive = [](Scenario& s) {
    UserAloneBets(s);
    s.seats[2].personality = "Aggressive";
  };
  ExpectTurn({"a fourth suited card on the turn",
              aggressive,
              {},
              "Raise",
              "Making a dangerous bluff over the top of the human player, representing the 4th "
              "suited card that fell on turn (Bl:312)."},
             "Qs Jc", "Kh 9h 4h 2h");
  ExpectTurn({"two small pair on the board",
              aggressive,
              {},
              "Raise",
              "Making a dangerous bluff over the top of the human player, representing the two "
              "small pair on board (Bl:623)."},
             "Qs Jc", "8c 8d 4h 4s");
  ExpectTurn({"a big board pair, roll 40 against a stab ratio of 0.4",
              UserAloneBets,
              {40},
              "Raise",
              "Making a dangerous bluff over the top of the human player, representing the big "
              "pair on board (Bl:990)."},
             "Qs 9c", "Jc Jd 7h 2s");
  ExpectTurn({"roll 41", UserAloneBets, {41}, "Fold", ""}, "Qs 9c", "Jc Jd 7h 2s");
  // A GOOD draw in a small pot: a tournament after a checked flop calls at pot odds of 5, a
  // cash game folds.
  const auto checkedHeadsUp = [](Scenario& s) {
    SetFlopCheckedAround(s);
    HeadsUpWithBettor(s);
  };
  ExpectTurn({"tournament", checkedHeadsUp, {}, "Call", ""}, "Ah 4h", "Kh 8h 2c 3d");
  ExpectTurn({"cash game",
              [&](Scenario& s) {
                checkedHeadsUp(s);
                s.event.gameType = "Cash Game";
              },
              {},
              "Fold",
              ""},
             "Ah 4h", "Kh 8h 2c 3d");
}

// A Dead Money seat heads-up with a computer bettor and 8 outs calls at pot odds of 47 / 9
// (5.23, not 5.22); below them the branch ends with the pending Fold, which the post-pass turns
// into a call at 46 / 9 heads-up, unless the blinds have reached level 4.
TEST_F(TurnPairsTest, DeadMoneyHighCardEndsWithThePendingFold) {
  const auto spot = [](int32_t pot, int32_t level) {
    return [pot, level](Scenario& s) {
      s.seats[2].personality = "Dead Money";
      HeadsUpWithBettor(s);
      Facing(s, 300, pot);
      s.event.level = level;
      SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 8; });
    };
  };
  ExpectTurn({"5.23", spot(1569, 1), {}, "Call", ""}, "Qs 5c", "Jc 8d 4h 2s");
  ExpectTurn({"5.22",
              spot(1566, 1),
              {},
              "Call",
              "Impending fold made into a 'call' due to my outs allowing me to meet the high pot "
              "odds (even if I have nothing) ... (77610)."},
             "Qs 5c", "Jc 8d 4h 2s");
  ExpectTurn({"5.22 at level 4", spot(1566, 4), {}, "Fold", ""}, "Qs 5c", "Jc 8d 4h 2s");
}

// Overpairs: the overbet lay-down spares queens (not jacks) on a quiet board against the user;
// dangerous action folds jacks unless the gap to the top card is above 2; the cash game's small
// overpair; the slow play of aces after a bet flop; Dead Money's gene.
TEST_F(TurnPairsTest, Overpair) {
  const auto overbet = [](Scenario& s) {
    Facing(s, 1900, 4000);
    SetBetRatio(s, 1.3);
  };
  ExpectTurn({"jacks, 19 to call over a tolerance of 17",
              overbet,
              {},
              "Fold",
              "Laying down big hand (B7782)."},
             "Js Jc", "9c 7d 4h 2s");
  ExpectTurn({"queens, the exception", overbet, {}, "Raise", ""}, "Qs Qc", "9c 7d 4h 2s");
  const auto twoRaises = [](Scenario& s) {
    s.postflopRaises = 2;
    Facing(s, 700, 3000);
  };
  ExpectTurn({"jacks, gap 2, three in the hand",
              twoRaises,
              {},
              "Fold",
              "Laying down big hand to dangerous conditions against AI Bettor (AI:4335)."},
             "Js Jc", "9c 6d 3h 2s");
  Scenario gap4 = TurnSpot("Js Jc", "7c 5d 3h 2s");
  twoRaises(gap4);
  EXPECT_EQ(RunTurn(gap4).notes, std::vector<std::string>{});
  const auto eleven = [](Scenario& s) { Facing(s, 1100, 4000); };
  ExpectTurn({"eights in a cash game",
              [&](Scenario& s) {
                eleven(s);
                s.event.gameType = "Cash Game";
              },
              {},
              "Fold",
              ""},
             "8s 8c", "7c 5d 3h 2s");
  Scenario tournament = TurnSpot("8s 8c", "7c 5d 3h 2s");
  eleven(tournament);
  EXPECT_NE(RunTurn(tournament).action, "Fold");
  const auto tenToCall = [](Scenario& s) { Facing(s, 1000, 4000); };
  ExpectTurn({"aces after a bet flop, roll above the gene", tenToCall, {51}, "Call", ""}, "As Ac",
             "Jc 7d 4h 2s");
  // The slow play's roll is drawn with the call of the user's lead, which does not use it.
  Scenario slowPlay = TurnSpot("As Ac", "Jc 7d 4h 2s");
  tenToCall(slowPlay);
  slowPlay.draws = Rolls({51});
  EXPECT_EQ(RunTurn(slowPlay).draws, 1u);
  ExpectTurn({"aces after a checked flop",
              [&](Scenario& s) {
                tenToCall(s);
                SetFlopCheckedAround(s);
              },
              {51},
              "Raise",
              ""},
             "As Ac", "Jc 7d 4h 2s");
  const auto deadMoney = [](int32_t gene) {
    return [gene](Scenario& s) {
      s.seats[2].personality = "Dead Money";
      s.seats[2].gene = gene;
    };
  };
  ExpectTurn({"Dead Money, gene 26", deadMoney(26), {}, "Raise", "", nullptr, 1000}, "Qs Qc",
             "9c 7d 4h 2s");
  ExpectTurn({"Dead Money, gene 25", deadMoney(25), {}, "Call", "", nullptr, 300}, "Qs Qc",
             "9c 7d 4h 2s");
}

// Top pairs: the overbet fold of queens with a jack kicker, nines with a king kicker called
// after a bet flop, aces with a queen kicker raising after one postflop raise; a Dead Money top
// pair of tens raises "Medium" with a king kicker (the rule, where its example says a small
// bluff) and a small bluff with a weak kicker and 10 outs.
TEST_F(TurnPairsTest, TopPair) {
  ExpectTurn({"queens, jack kicker, overbet",
              [](Scenario& s) {
                s.seats[2].stack = 4000;
                s.seats[2].earlierBets = 4000;  // half the stack at the deal
                Facing(s, 1800, 3960);
                SetBetRatio(s, 1.2);
              },
              {},
              "Fold",
              "Overbet protection: I'm folding Top Pair (B7897)."},
             "Qs Jc", "Qc 8d 4h 2s");
  ExpectTurn({"nines, king kicker", [](Scenario& s) { Facing(s, 500, 2500); }, {}, "Call", ""},
             "9s Kc", "9c 6d 3h 2s");
  ExpectTurn({"aces, queen kicker, one raise",
              [](Scenario& s) {
                s.postflopRaises = 1;
                Facing(s, 800, 3000);
              },
              {},
              "Raise",
              ""},
             "As Qc", "Ac 8d 4h 2s");
  const auto deadMoney = [](Scenario& s) { s.seats[2].personality = "Dead Money"; };
  ExpectTurn({"Dead Money tens, king kicker", deadMoney, {}, "Raise", "", nullptr, 1100}, "Ts Kc",
             "Tc 8d 4h 2s");
  ExpectTurn({"Dead Money tens, nine kicker, 10 outs",
              [&](Scenario& s) {
                deadMoney(s);
                SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 10; });
              },
              {},
              "Raise",
              "",
              nullptr,
              900},
             "Ts 9c", "Tc 8d 4h 2s");
}

// The fold against a high set on the board writes the same note in the overpair and the
// top-pair branch (its text speaks of an overpair in both).
TEST_F(TurnPairsTest, HighSetOnAPairedBoard) {
  const char* const highSet = "Laying down an overpair, worried about a high set on board (86448).";
  const auto raised = [](int32_t toCall) {
    return [toCall](Scenario& s) {
      s.postflopRaises = 1;
      Facing(s, toCall, 5000);
    };
  };
  ExpectTurn({"queens over jacks, 15 big blinds", raised(1500), {}, "Fold", highSet}, "Qs Qc",
             "Jc Jd 4h 2s");
  ExpectTurn({"queens over jacks, 14 big blinds", raised(1400), {}, "Call", ""}, "Qs Qc",
             "Jc Jd 4h 2s");
  ExpectTurn({"kings on kings and queens, 13 big blinds", raised(1300), {}, "Fold", highSet},
             "Ks Ac", "Kc Qd Qh 2s");
}

}  // namespace
}  // namespace velmora
