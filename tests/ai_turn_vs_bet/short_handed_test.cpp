#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_turn_vs_bet/turn_fixture.h"

namespace velmora {
namespace {

class TurnShortHandedTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

// The user smooth-called the flop and bets the turn: he plays many hands, stabs, raises the
// flop without a pair and calls it without one half the time.
void DunvikSpot(Scenario& s) {
  UserBets(s);
  SetSkill(s, 2);
  s.human.lngHumanHandsPlayed = 10;  // 10 / 21 hands
  s.human.lngHumanStabs = 40;
  s.human.lngHumanStabChances = 99;
  s.human.lngHumanFlopRaisesNoPair = 1;
  s.human.lngHumanFlopCallsNoPair = 50;
  s.human.lngHumanFlopBetsFaced = 99;  // flop-call ratio 0.5
  After(s, [] { udtHand.lngHumanPostflopCalls = 1; });
}

const char* const kDunvikCall =
    "BLUFFING THE CALL on Turn in a Dunvik DEFENSE play (11268), using one of two options to "
    "play the River (human check, or betting out right into him.";

// With a flop-call ratio of 0.5 the call takes rolls up to 75 and the raise a fresh roll up to
// 50; a user who called the flop twice in the hand never meets the defence.
TEST_F(TurnShortHandedTest, DunvikDefence) {
  const std::vector<TurnCase> cases = {
      {"the covered user in a big pot",
       [](Scenario& s) {
         DunvikSpot(s);
         s.pot = 2400;
       },
       {},
       "Raise",
       "I'm pushing all-in in a Dunvik Defense play. The human smooth called the flop, and I "
       "think he is trying to take it here. We have GOOD draw (or Gutshot) to fall back on "
       "(22460).",
       nullptr,
       10000},
      {"the gene roll",
       DunvikSpot,
       {50},
       "Raise",
       "Reraising with part of the board as part of Dunvik DEFENSE (46652)."},
      {"a call on 75, the river if the user checks on 25",
       DunvikSpot,
       {51, 75, 25},
       "Call",
       kDunvikCall,
       "BetOutOnRiverIfHumanChecks"},
      {"a call on 75, the river bet on 26",
       DunvikSpot,
       {51, 75, 26},
       "Call",
       kDunvikCall,
       "BetOutOnRiver"},
      {"a raise on 50 drawn afresh",
       DunvikSpot,
       {51, 76, 50},
       "Raise",
       "Reraising in Dunvik DEFENSE (34997) based on the frequency human has been smooth calling "
       "flops, then betting into me on Turn."},
      {"nothing on 51", DunvikSpot, {51, 76, 51}, "Fold", ""},
      {"two flop calls by the user",
       [](Scenario& s) {
         DunvikSpot(s);
         After(s, [] { udtHand.lngHumanPostflopCalls = 2; });
       },
       {1, 1, 1},
       "Fold",
       ""},
  };
  for (const TurnCase& c : cases) ExpectTurn(c, "Kd Qc", "Jc 7d 4h 2s");
}

void CheckedShortHanded(Scenario& s) {
  ShortHanded(s);
  SetFlopCheckedAround(s);
}

// Dealt to four after a checked flop: raises of the user's stabs, a call that bluffs the river,
// the board's two pair, and the silent fold of a hand no play fits.
TEST_F(TurnShortHandedTest, AfterACheckedFlop) {
  const std::vector<TurnCase> cases = {
      {"a weak stab",
       [](Scenario& s) {
         CheckedShortHanded(s);
         UserBets(s);
         s.human.lngHumanStabs = 21;
         s.human.lngHumanStabChances = 99;
       },
       {50},
       "Raise",
       "Human's stab was weak, and my aggro gene said to attack just for this reason (67621)."},
      {"a stab ratio of 0.16 and a roll of 16",
       [](Scenario& s) {
         CheckedShortHanded(s);
         UserBets(s);
         s.human.lngHumanStabs = 16;
         s.human.lngHumanStabChances = 99;
       },
       {16},
       "Raise",
       "Raising human player due to his propensity to stab, whatever that level is (40921)."},
      {"nothing on a roll of 17",
       [](Scenario& s) {
         CheckedShortHanded(s);
         UserBets(s);
         s.human.lngHumanStabs = 16;
         s.human.lngHumanStabChances = 99;
       },
       {17},
       "Fold",
       ""},
  };
  for (const TurnCase& c : cases) ExpectTurn(c, "9s 3c", "Kc Jd 6h 2s");
  ExpectTurn({"bluffing the call with a pair",
              [](Scenario& s) {
                CheckedShortHanded(s);
                UserBets(s);
                s.human.lngHumanStabs = 40;
                s.human.lngHumanStabChances = 99;
              },
              {51, 41},
              "Call",
              "Due to human player propensity to stab, we're Bluffing the Call with a pair or "
              "better (32455).",
              "BluffingTheCallRiver"},
             "6s 3c", "Kc Jd 6h 2s");
  // A stab ratio of exactly 0.15 keeps the very dangerous board's silent fold away.
  ExpectTurn({"two pair on the board, the user's bet",
              [](Scenario& s) {
                CheckedShortHanded(s);
                UserBets(s);
                s.human.lngHumanStabs = 3;
                s.human.lngHumanStabChances = 19;
              },
              {49},
              "Raise",
              "Making an aggressive bluff here over the top of the human player in representing "
              "the two-pair on board (98889)."},
             "As Qc", "Jc Jd 4h 4s");
  ExpectTurn({"two pair on the board, a high pair of my own",
              CheckedShortHanded,
              {50},
              "Call",
              "Making high risk call of bet by any player with my own high pair (29805). Was this "
              "a bad idea in this spot?"},
             "Ts Tc", "Jc Jd 4h 4s");
}

void BetShortHanded(Scenario& s) {
  ShortHanded(s);
}

// Dealt to four after a bet flop: a pair at least the top card raises "Medium" (1,100) or goes
// all-in against an overbet; kings under an ace are not such a pair and raise a small bluff
// (900); a four-flush board folds with three in the hand; the ace on the turn and the big draw.
TEST_F(TurnShortHandedTest, AfterABetFlop) {
  ExpectTurn({"top pair against 1.3 of the pot",
              [](Scenario& s) {
                BetShortHanded(s);
                SetBetRatio(s, 1.3);
              },
              {},
              "Raise",
              "",
              nullptr,
              10000},
             "Ks 9c", "Kc 8d 4h 2s");
  ExpectTurn({"top pair", BetShortHanded, {}, "Raise", "", nullptr, 1100}, "Ks 9c", "Kc 8d 4h 2s");
  ExpectTurn({"kings under an ace", BetShortHanded, {}, "Raise", "", nullptr, 900}, "Ks Kd",
             "Ac 8d 4h 2s");
  ExpectTurn({"a four-flush board, three in the hand", BetShortHanded, {1}, "Fold", ""}, "Qs Jc",
             "Kh 9h 4h 2h");
  const auto userBets = [](Scenario& s) {
    BetShortHanded(s);
    UserBets(s);
  };
  ExpectTurn({"the ace on the turn",
              userBets,
              {49},
              "Raise",
              "Making an aggressive bluff into human representing the Ace that just hit the Turn "
              "(which he is obviously representing). My reply is based on aggro gene with all "
              "types of hands (45878)."},
             "Qs Jc", "9c 7d 4h Ad");
  ExpectTurn({"the ace on the turn, bluffing the call",
              userBets,
              {50, 49},
              "Call",
              "Bluffing the Call into human representing the Ace that just hit the Turn. My "
              "reply is based on aggro gene with all types of hands (93441).",
              "BluffingTheCallRiver"},
             "Qs Jc", "9c 7d 4h Ad");
  const auto bigDraw = [](Scenario& s) {
    BetShortHanded(s);
    SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 12; });
  };
  ExpectTurn({"a big draw, roll 50",
              bigDraw,
              {50},
              "Call",
              "We have a piece of the flop, and a big draw. We're smooth calling here and will "
              "bet out on the River whether we hit our hand or not (22340).",
              "BetOutOnRiver"},
             "Js 9c", "Qc 9d 4h 2s");
  ExpectTurn({"a big draw, roll 51",
              bigDraw,
              {51},
              "Call",
              "We have a piece of the flop, and a big draw. We're smooth calling here and will "
              "bet out on the River if the human checks to us even if we miss our hand (33240).",
              "BetOutOnRiverIfHumanChecks"},
             "Js 9c", "Qc 9d 4h 2s");
}

// Dealt to four after a checked flop, a draw facing a computer's bet of 0.6 of the pot: a roll
// below the gene raises; a roll at the gene with no pair is not raised and the later rules
// decide (the silent fold without a pair).
TEST_F(TurnShortHandedTest, DrawFacingAComputerBet) {
  const auto spot = [](Scenario& s) {
    CheckedShortHanded(s);
    SetBetRatio(s, 0.6);
    SetSeat3(s, [](SeatRecord& r) { r.lngOuts = 10; });
  };
  ExpectTurn({"roll 49",
              spot,
              {49},
              "Raise",
              "Making an aggressive bluff here, based on aggro gene, over the top of any player "
              "with our own good draw (43569)."},
             "9s 3c", "Kc Jd 6h 2s");
  ExpectTurn({"roll 50", spot, {50}, "Fold", ""}, "9s 3c", "Kc Jd 6h 2s");
}

}  // namespace
}  // namespace velmora
