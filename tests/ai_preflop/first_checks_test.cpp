#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_state.h"
#include "platform/runtime.h"
#include "tests/ai_preflop/preflop_test_draws.h"
#include "tests/support/scenario_fixture.h"

namespace velmora {
namespace {

class PreflopSpecialChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRuntime(); }
  void TearDown() override {
    ResetRuntime();
    ResetGameState();
  }
};

struct Case {
  const char* name;
  Scenario scenario;
  const char* action;
  int32_t amount;
  std::vector<std::string> notes{};
};

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const ScenarioOutcome o = RunScenario(c.scenario, "RunPreflopSpecialChecks");
  EXPECT_EQ(o.action, c.action);
  EXPECT_EQ(o.amount, c.amount);
  EXPECT_EQ(o.notes, c.notes);
  EXPECT_EQ(o.errorTails, 0);
}

// Six chairs, five dealt in, the button on seat 1, blinds 50 and 100 on seats 2 and 3; seat 4
// acts with `stack` behind. `raiseTo` above 100 is a raise by seat 5.
Scenario FacingABet(int32_t stack, const char* cards, int32_t raiseTo = 100) {
  Scenario s;
  s.tableSize = 6;
  s.button = 1;
  s.seats = {{.seat = 1, .stack = 5000},
             {.seat = 2, .stack = 5000, .roundBet = 50},
             {.seat = 3, .stack = 5000, .roundBet = 100},
             {.seat = 4, .stack = stack, .cards = cards},
             {.seat = 5, .stack = 5000, .roundBet = raiseTo}};
  s.acting = 4;
  if (raiseTo > 100) {
    s.raises = 1;
    s.preflopRaises = 1;
    s.lastAggressor = 5;
    s.lastRaiseSize = raiseTo - 100;
  }
  return s;
}

TEST_F(PreflopSpecialChecksTest, NothingToCallDoesNothing) {
  Scenario s = FacingABet(5000, "Ah Ad");
  s.acting = 3;
  Check({"the big blind unraised", s, "", 0});
}

TEST_F(PreflopSpecialChecksTest, TheShortStackPushTable) {
  Scenario s = FacingABet(1000, "Ah 8d");
  s.event.bigBlind = 100;
  Check({"10.00 big blinds, no raise: the line below 10 fails", s, "", 0});
  s.seats[3].stack = 999;  // 9.99
  Check({"9.99 big blinds pushes A-8", s, "Raise", 999});
  s.event.gameType = "Cash Game";
  Check({"never in a cash game", s, "", 0});
  Scenario blind = FacingABet(150, "7h 2d");
  blind.acting = 2;
  blind.seats[1].stack = 150;
  Check({"1.5 big blinds with a blind in pushes any two", blind, "Raise", 150});
  blind.seats[1].roundBet = 0;
  blind.acting = 4;
  blind.seats[3].stack = 150;
  Check({"1.5 big blinds with nothing in: only by value", blind, "", 0});
}

TEST_F(PreflopSpecialChecksTest, OneRaiseTwoEntered) {
  auto spot = [](const char* cards) {
    Scenario s = FacingABet(500, cards, 300);
    s.playersEntered = 2;
    return s;
  };
  Check({"A-8 by value", spot("Ah 8d"), "Raise", 500});
  Check({"K-Q by its cards", spot("Kh Qd"), "Raise", 500});
  Check({"Q-9 does not", spot("Qh 9d"), "", 0});
  Scenario shortOne = FacingABet(300, "Ah Kd", 400);
  Check({"a push of 3 BB facing 4 BB is a call of the stack", shortOne, "Call", 300});
}

// The user (seat 1) all-in: `allIn` chips in, none behind.
Scenario UserAllIn(int32_t stack, const char* cards, int32_t allIn) {
  Scenario s = FacingABet(stack, cards);
  s.seats[0].stack = 0;
  s.seats[0].roundBet = allIn;
  s.raises = 1;
  s.preflopRaises = 1;
  s.lastAggressor = 1;
  s.lastRaiseSize = allIn - 100;
  s.seats[4].folded = true;
  s.lastWord = [] { udtHand.booHumanAllIn = true; };
  return s;
}

TEST_F(PreflopSpecialChecksTest, CallingTheUsersShortAllIn) {
  const std::vector<std::string> note = {
      "Seat 4: Calling human's shortstack all-in bet of 2.5bb or less (all player types) (HA: "
      "12321)."};
  Check({"30 BB calls any two", UserAllIn(3000, "7h 2d", 200), "Call", 200, note});
  Check({"20 BB with Q-7 does not", UserAllIn(2000, "Qh 7d", 200), "", 0});
  Check({"20 BB with Q-9 calls", UserAllIn(2000, "Qh 9d", 200), "Call", 200, note});
}

// The idiot defence needs more than 14 big blinds to call.
TEST_F(PreflopSpecialChecksTest, TheIdiotDefence) {
  auto spot = [](int32_t allIn) {
    Scenario s = UserAllIn(5000, "6h 6d", allIn);
    s.human.lngHumanPreflopAllIns = 9;
    s.human.lngHumanPreflopAllInsBelowKQ = 7;  // 0.7
    return s;
  };
  Check({"14 big blinds", spot(1400), "", 0});
  Check({"15 big blinds",
         spot(1500),
         "Call",
         1500,
         {"Seat 4: Idiot Defense: Human is going all-in with less than KQ (on raises larger than "
          "14bb) more than 60% of time(ID:1231)."}});
}

// The user raised oversized from the button area; seven dealt in, 30 hands dealt.
Scenario OversizedRaise(const char* personality, const char* cards, int32_t raiseTo, int32_t below,
                        int32_t raises) {
  Scenario s;
  s.tableSize = 7;
  s.button = 7;
  s.seats = {{.seat = 1, .stack = 5000, .roundBet = 50},
             {.seat = 2, .stack = 5000, .roundBet = 100},
             {.seat = 3, .stack = 5000},
             {.seat = 4, .stack = 5000},
             {.seat = 5, .stack = 5000},
             {.seat = 6, .stack = 5000},
             {.seat = 7, .stack = 5000, .personality = personality, .cards = cards}};
  s.acting = 7;
  s.lastWord = [raiseTo] {
    udtSeats[1].lngRoundBets[1] = raiseTo;
    udtHand.lngCurrentBet = raiseTo;
    udtHand.lngLastRaiseSize = raiseTo - 100;
    udtHand.lngLastAggressorSeat = 1;
    udtHand.lngPreflopRaises = 1;
    udtHand.lngPot += raiseTo - 50;
  };
  s.event.handsDealt = 30;
  s.human.lngHumanOversizedOpenRaises = raises;
  s.human.lngHumanOversizedOpenRaisesBelowKQ = below;
  return s;
}

TEST_F(PreflopSpecialChecksTest, MovesAgainstOversizedRaises) {
  const std::string ordm =
      "Seat 7: DM player making a preflop move against a human raiser who makes oversized "
      "initial raises 60% of the time with hands lower than KQ, based on quality of my hand "
      "(ORDM:7922).";
  Check({"dead money at 0.6 pushes K-Q",
         OversizedRaise("Dead Money", "Kh Qd", 600, 6, 9),
         "Raise",
         5000,
         {ordm}});
  Check({"dead money at 0.59", OversizedRaise("Dead Money", "Kh Qd", 600, 59, 99), "", 0});
  // A raise of exactly 7.1 big blinds falls in the lines of 7.1 or more: 0.7 pushes any ace.
  Check({"7.1 big blinds",
         OversizedRaise("Tough", "Ah 2d", 810, 7, 9),
         "Raise",
         5000,
         {"Seat 7: Making a preflop move against a human raiser who makes oversized initial "
          "raises 70% of the time, with hands lower than KQ, based on quality of my hand "
          "(OR:7662)."}});
  Check({"7.0 big blinds: below the line", OversizedRaise("Tough", "Ah 2d", 800, 7, 9), "", 0});
  Scenario fewHands = OversizedRaise("Dead Money", "Kh Qd", 600, 6, 9);
  fewHands.event.handsDealt = 20;
  Check({"hands dealt 20", fewHands, "", 0});
}

// "r x 100 >= roll" on the counts: 7 of 10 reaches a roll of 70 exactly, not 71.
TEST_F(PreflopSpecialChecksTest, TheTrickFrequencyRoll) {
  Scenario s = OversizedRaise("Tough", "Kh Td", 810, 7, 9);
  s.draws = Rolls({70});
  const std::vector<std::string> note = {
      "Seat 7: Making a preflop move against a human raiser who makes oversized initial raises "
      "70% of the time, with hands lower than KQ, based solely on his trick frequency "
      "(OR:7672)."};
  Check({"roll 70", s, "Raise", 5000, note});
  s.draws = Rolls({71});
  Check({"roll 71", s, "", 0});
}

// The stack in big blinds is rounded to two decimals, not cut: 9.996 counts as 10.00.
TEST_F(PreflopSpecialChecksTest, TheStackInBigBlindsRoundsToTwoDecimals) {
  Scenario s = FacingABet(2499, "Ah 8d");
  s.event.smallBlind = 125;
  s.event.bigBlind = 250;
  s.seats[1].roundBet = 125;
  s.seats[2].roundBet = 250;
  Check({"9.996 big blinds is 10.00: no push", s, "", 0});
  s.seats[3].stack = 2498;  // 9.992 is 9.99
  Check({"9.992 big blinds pushes A-8", s, "Raise", 2498});
}

// A call of 85 % of the stack or more goes all-in: "Raise" while another player can still act,
// "Call" of the to-call when every other player left is all-in.
TEST_F(PreflopSpecialChecksTest, ACallOfMostOfTheStackGoesAllIn) {
  auto idiotDefence = [](int32_t stack) {
    Scenario s = UserAllIn(stack, "6h 6d", 1500);
    s.human.lngHumanPreflopAllIns = 9;
    s.human.lngHumanPreflopAllInsBelowKQ = 7;
    return s;
  };
  const std::vector<std::string> note = {
      "Seat 4: Idiot Defense: Human is going all-in with less than KQ (on raises larger than "
      "14bb) more than 60% of time(ID:1231)."};
  Scenario s = idiotDefence(1700);  // floor(0.85 x 1,700) = 1,445
  Check({"1,500 of 1,700 with the blinds live", s, "Raise", 1700, note});
  s.seats[1].folded = true;
  s.seats[2].folded = true;
  Check({"1,500 of 1,700 with only the user left", s, "Call", 1500, note});
  Check({"a call below 85 %", idiotDefence(1800), "Call", 1500, note});
}

// Above 10 big blinds a deep seat calls with any king, queen or ace; the note has no tag, and a
// hand that does not qualify is not tried at pot odds.
TEST_F(PreflopSpecialChecksTest, ADeepStackCallsTheUsersAllIn) {
  Check({"K-2 with 150 big blinds",
         UserAllIn(15000, "Kh 2d", 1100),
         "Call",
         1100,
         {"Seat 4: Calling human's all-in bet with any K/Q/A, or any two big cards due to my large "
          "stack size."}});
  Check({"7-2 with 600 big blinds", UserAllIn(60000, "7h 2d", 1100), "", 0});
}

}  // namespace
}  // namespace velmora
