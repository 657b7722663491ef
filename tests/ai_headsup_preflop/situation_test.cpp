#include <gtest/gtest.h>

#include <string>

#include "engine/hand/decision_dispatch.h"
#include "tests/ai_headsup_preflop/heads_up_scenarios.h"

namespace velmora {
namespace {

using SituationTest = HeadsUpPreflopTest;

std::string ProcedureFor(const Scenario& s) {
  SetUpScenario(s);
  return SituationDeciderForActingSeat().name;
}

// A hand dealt to two players ("two or fewer") is heads-up before the flop: each preflop
// situation goes to its heads-up procedure, except a cold double raise.
TEST_F(SituationTest, HandsDealtToTwoPlayHeadsUpPreflop) {
  EXPECT_EQ(ProcedureFor(ButtonOpens("Ah Kc")), "DecideHeadsUpPreflopOpen");
  EXPECT_EQ(ProcedureFor(BigBlindAfterLimp("Ah Kc")), "DecideHeadsUpPreflopVsLimp");

  Scenario limpRaised = ButtonOpens("Ah Kc");  // the button limped, the big blind raised
  limpRaised.seats[0].roundBet = 400;
  limpRaised.seats[1].roundBet = 100;
  limpRaised.raises = 1;
  limpRaised.playersEntered = 2;
  EXPECT_EQ(ProcedureFor(limpRaised), "DecideHeadsUpPreflopVsRaiseAfterLimp");

  Scenario raised = BigBlindAfterLimp("Ah Kc");  // the button raised
  raised.seats[0].roundBet = 300;
  raised.raises = 1;
  EXPECT_EQ(ProcedureFor(raised), "DecideHeadsUpPreflopVsRaise");

  EXPECT_EQ(ProcedureFor(ButtonRaiseReraised("Ah Kc")), "DecideHeadsUpPreflopVsReraise");
  // Two raises that the seat neither made nor matched: the cold double raise of hands dealt
  // to three or more, even heads-up.
  Scenario coldDoubleRaise = ButtonRaiseReraised("Ah Kc");
  coldDoubleRaise.seats[1].roundBet = 100;
  coldDoubleRaise.seats[1].raisedThisRound = false;
  EXPECT_EQ(ProcedureFor(coldDoubleRaise), "DecidePreflopVsDoubleRaise");

  Scenario threeRaises = raised;
  threeRaises.raises = 3;
  EXPECT_EQ(ProcedureFor(threeRaises), "DecideHeadsUpPreflopVsMultiRaise");

  // Three dealt in and one folded stays multi-way.
  Scenario threeDealt = ButtonOpens("Ah Kc");
  threeDealt.tableSize = 3;
  threeDealt.seats.push_back({.seat = 3, .folded = true});
  threeDealt.button = 2;
  EXPECT_NE(ProcedureFor(threeDealt), "DecideHeadsUpPreflopOpen");
}

}  // namespace
}  // namespace velmora
