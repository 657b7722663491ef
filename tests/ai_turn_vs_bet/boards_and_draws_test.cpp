#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnDrawsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

using Case = TurnCase;

void Expect(const Case& c, const std::string& cards, const std::string& board) {
  ExpectTurn(c, cards, board);
}

void UserStabsOften(Scenario& s) {
  s.human.lngHumanStabs = 40;
  s.human.lngHumanStabChances = 99;  // 0.4
}

// A very dangerous board (a four-card straight run from the seven up): bluffs at the user's
// stab, the call of two pair, and the silent fold of everything else.
TEST_F(TurnDrawsTest, VeryDangerousBoard) {
  const char* const board = "9c 8d 7h 6s";
  const std::vector<Case> cases = {
      {"stab after a checked flop",
       [](Scenario& s) {
         UserBets(s);
         SetFlopCheckedAround(s);
         SetSkill(s, 2);
         UserStabsOften(s);
         SetBetRatio(s, 0.8);
       },
       {50},
       "Raise",
       "Special: Very dangerous board, but human made the bet after the flop was checked around, "
       "and he likes to stab-trying to take it away here (12166)."},
      {"a second bullet, gene below 35",
       [](Scenario& s) {
         UserBets(s);
         SetSkill(s, 2);
         HyperAggressiveUser(s);
         s.seats[2].gene = 34;
         SetBetRatio(s, 0.65);
       },
       {34},
       "Raise",
       "Special: Very dangerous board, the flop was bet, but there have been no postflop raises, "
       "and he likes to stab, perhaps this is a second bullet on top pair or something to see "
       "where he stands--we're going to try to take it away here once in a while (42812)."},
      {"two pair after a checked flop",
       [](Scenario& s) {
         SetFlopCheckedAround(s);
         SetBetRatio(s, 0.8);
       },
       {},
       "Call",
       "Special: Very dangerous board, but I have two-pair and the bet was not unreasonable, so "
       "we're calling here hoping to improve on River (11801)."},
      {"two pair facing an AI bet of 0.7 after a bet flop, 2 entered",
       [](Scenario& s) {
         SetBetRatio(s, 0.7);
         s.playersEntered = 2;
       },
       {},
       "Fold",
       ""},
  };
  Expect(cases[0], "Ks Kc", board);
  Expect(cases[1], "Ks Kc", board);
  Expect(cases[2], "9s 8c", board);
  Expect(cases[3], "9s 8c", board);
  // Two pair of nines and eights on the board (209.08) is very dangerous; eights and fives
  // (208.05) is not.
  Case pairedBoard = {
      "two pair on the board", [](Scenario& s) { SetBetRatio(s, 1.2); }, {}, "Fold", ""};
  Expect(pairedBoard, "As Kc", "9c 9d 8h 8s");
}

const char* const kComboCall =
    "Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI bet out (54880).";

// Both a GOOD flush and a GOOD straight draw at the user's table: all-in into a big pot, a raise
// of the user's stab, otherwise a call that bets the river if the user checks.
TEST_F(TurnDrawsTest, FlushAndStraightDraw) {
  const std::vector<Case> cases = {
      {"half-pot AI bet, pot of 26 big blinds",
       [](Scenario& s) { s.pot = 2600; },
       {},
       "Call",
       kComboCall,
       "BetOutOnRiverIfHumanChecks"},
      {"pot of 28 big blinds",
       [](Scenario& s) { s.pot = 2800; },
       {},
       "Raise",
       "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we have a large "
       "pot-we're going for it (99348)."},
      {"the user's re-raised pot",
       [](Scenario& s) {
         s.pot = 2400;
         UserBets(s);
         s.preflopRaises = 3;
         After(s, [] { udtHand.lngPreflopRaiserPosition = udtSeats.at(1).lngPositionCode; });
       },
       {},
       "Raise",
       "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could be any game type, "
       "we think he has a big preflop hand due to multiple raises (44563)."},
      {"the user's stab after a checked flop",
       [](Scenario& s) {
         UserBets(s);
         SetFlopCheckedAround(s);
       },
       {50},
       "Raise",
       "Special semi-bluff raising only human with BOTH a FLUSH AND STRAIGHT DRAW after he bet "
       "out (56612)."},
  };
  for (const Case& c : cases) Expect(c, "Th 9h", "Jh 8h 2c 3d");
}

// The ace of a three-suited board against an advanced user whom the seat covers.
TEST_F(TurnDrawsTest, AceFlushBluff) {
  const auto spot = [](Scenario& s) {
    UserBets(s);
    SetSkill(s, 3);
    s.pot = 2400;
    s.seats[0].stack = 2000;
  };
  Expect({"the ace of spades",
          spot,
          {},
          "Raise",
          "Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, "
          "and I have human covered in tourney event, putting him to a decision (Vorrel366)."},
         "As 4c", "Ks 8s 2s 3d");
  Expect({"no ace of the suit", spot, {}, "Fold", ""}, "Ad 4c", "Ks 8s 2s 3d");
}

// GOOD-draw semi-bluffs at the user's table: the push into a big pot against the covered user,
// the raise of a frequent stabber, the call of a bet of up to 0.75 of the pot when the user bet
// (whatever the note says of 65%), and the raise with a piece of the board.
TEST_F(TurnDrawsTest, GoodDrawSemiBluffs) {
  const std::vector<Case> cases = {
      {"covered user, pot of 24 big blinds",
       [](Scenario& s) {
         s.pot = 2400;
         s.seats[0].stack = 2000;
         s.seats[2].gene = 60;
       },
       {50},
       "Raise",
       "Special semi-bluffing live human with a GOOD draw (23347)."},
      {"the user's stab of 0.75 of the pot",
       [](Scenario& s) {
         UserBets(s);
         s.pot = 2000;
         SetBetRatio(s, 0.75);
         s.seats[2].gene = 60;
       },
       {},
       "Call",
       "I'm smooth calling human with a GOOD draw (65090), since the bet was 65% of the pot or "
       "smaller."},
      {"a frequent stabber after a checked flop",
       [](Scenario& s) {
         UserBets(s);
         s.pot = 2000;
         SetFlopCheckedAround(s);
         s.human.lngHumanStabs = 50;
         s.human.lngHumanStabChances = 99;
         s.seats[2].gene = 60;
       },
       {},
       "Raise",
       "I'm semi-bluffing human over the top with a GOOD draw, since he makes so many stabs at "
       "flop (55989), to perhaps win it here."},
      {"an AI bet of 0.76 of the pot",
       [](Scenario& s) {
         s.pot = 2000;
         SetBetRatio(s, 0.76);
         s.seats[2].gene = 60;
       },
       {},
       "Fold",
       ""},
  };
  for (const Case& c : cases) Expect(c, "Ah 4h", "Kh 8h 2c 3d");
  Expect({"a pair and the draw",
          [](Scenario& s) {
            s.seats[2].gene = 60;
            s.pot = 2000;
          },
          {40},
          "Raise",
          "I'm semi-bluffing human over the top with a GOOD draw and some other piece of the "
          "board (22220)."},
         "Ah 8c", "Kh 8h 2h 3d");
}

TEST_F(TurnDrawsTest, DeadMoneyBigDrawCall) {
  Expect({"Dead Money with the nut flush draw",
          [](Scenario& s) {
            s.seats[2].personality = "Dead Money";
            SetBetRatio(s, 0.75);
          },
          {},
          "Call",
          "Special: DM player calling with a big draw at Table 1 with live human (32050)."},
         "Ah 4h", "Kh 8h 2c 3d");
}

// A bluffing-the-call plan against the user's small bet: a rare raise, a call that carries the
// play to the river, otherwise the plan is dropped and the later rules decide.
TEST_F(TurnDrawsTest, BluffingTheCallPlan) {
  const auto spot = [](Scenario& s) {
    UserBets(s);
    s.button = 3;  // the seat acts after the user
    s.seats[2].plan = "BluffingTheCallTurn";
    SetBetRatio(s, 0.65);
  };
  const std::vector<Case> cases = {
      {"roll 5",
       spot,
       {5},
       "Raise",
       "Special play 'Bluffing the Call' on the Turn, but the human made a smallish bet into me, "
       "so I've decided to raise him up (rare) and discontinue the play in case it doesn't work "
       "(40651). Danger here.",
       ""},
      {"roll 20",
       spot,
       {20},
       "Call",
       "Special play 'Bluffing the Call' on the Turn. We're simulating a slow play by continuing "
       "our bluff by smooth calling the Turn again, and we're going to try to take it on the "
       "River, if the human checks (40093). Danger here.",
       "BluffingTheCallRiver"},
  };
  for (const Case& c : cases) Expect(c, "Qs 5c", "Jc 8d 4h 2s");
  Scenario s = TurnSpot("Qs 5c");
  spot(s);
  s.draws = Rolls({21});
  const ScenarioOutcome o = RunTurn(s);
  EXPECT_EQ(o.plan, "");
  EXPECT_EQ(o.action, "Fold");
  EXPECT_EQ(o.draws, 1u);  // one roll for both plays
}

// A rock (gene 0) lays down less than top pair at a table of six or more dealt in.
TEST_F(TurnDrawsTest, RockFold) {
  const auto rock = [](Scenario& s) { s.seats[2].gene = 0; };
  Expect({"six dealt in",
          rock,
          {},
          "Fold",
          "Special: Rock player folding less than top pair to any bet into us (67800)."},
         "Qs Qc", "Kc 8d 4h 2s");
  Expect({"five dealt in",
          [&](Scenario& s) {
            rock(s);
            s.seats.pop_back();
          },
          {},
          "Fold",
          ""},
         "8s 6c", "Kc 9d 4h 2s");
}

}  // namespace
}  // namespace velmora
