/*
 * Checks the chip purchases that computer players make between hands. ProcessAIRebuys tops short
 * stacks up by the starting chips. OfferTournamentAddOns asks the user first and then lets
 * computer seats roll for an add-on. Each case seats a table through the fixture, fixes a
 * personality and scripts the random draw, then reads stacks, counters and the message boxes the
 * fixture recorded.
 */
#include "engine/between_hands/ai_rebuys.h"

#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "table/model/frmTable.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class AIRebuysTest : public EventsTest {
 protected:
  // Sets up a rebuy tournament with a 1,000-chip start and a $20 buy-in. It is called at the head
  // of every case so these fields are put back before each one.
  void SetUpRebuyEvent() {
    udtEvent.strGameType = "Tournament";
    udtEvent.lngStartingChips = 1000;
    udtEvent.lngBuyIn = 20;
    udtEvent.booRebuysAllowed = true;
    udtEvent.booAddOnAllowed = true;
  }
};

TEST_F(AIRebuysTest, ShortComputerPlayersMayBuyTheStartingChipsAgain) {
  struct Case {
    const char* personality;
    int32_t stack;
    int32_t roll;
    bool rebuys;
  };
  // The cases pin the edges: a stack above the 1,000 start does not rebuy, Tough buys on a roll of
  // 50 and not 51, and Dead Money buys on 25 but not 50.
  const Case cases[] = {
      {"Tough", 1000, 50, true},      {"Tough", 1001, 1, false},
      {"Tough", 1, 51, false},        {"Dead Money", 1000, 50, false},
      {"Dead Money", 1000, 25, true}, {"Aggressive", 400, 25, true},
  };
  for (const Case& c : cases) {
    SetUpRebuyEvent();
    SeatTable({1000, c.stack});
    Personality(2) = c.personality;
    udtEvent.lngAIRebuys = 0;
    // Drops any scripted draw an earlier case left unused, so each case's roll is the one its own
    // decision reads.
    ClearRndScript();
    ScriptRnd({RndForRoll(c.roll)});
    ProcessAIRebuys();
    SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.stack));
    EXPECT_EQ(Stack(2), c.rebuys ? c.stack + 1000 : c.stack);
    EXPECT_EQ(udtEvent.lngAIRebuys, c.rebuys ? 1 : 0);
    EXPECT_EQ(Stack(1), 1000);  // the user's seat never takes part
  }
}

TEST_F(AIRebuysTest, OnlyTableOnesRebuysAreAnnounced) {
  SetUpRebuyEvent();
  udtPreferences.booAdviseOnNPCChipPurchases = true;
  // Table 1 holds the user at seat 1 and an empty chair; table 2 has two short seats around an
  // empty one. Three rebuys happen, but only one box is shown.
  SeatTable({1000, 500, 0}, 1);
  SeatTable({700, 0, 800}, 2);
  ScriptRnd({RndForRoll(1), RndForRoll(1), RndForRoll(1)});
  ProcessAIRebuys();
  EXPECT_EQ(udtEvent.lngAIRebuys, 3);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].prompt, "P2 is making a Rebuy.");
  EXPECT_EQ(Shown()[0].title, "Cashier");
  // The seat's label shows 500 + 1,000 with a thousands separator; table 2's new stack of 700 +
  // 1,000... rather 800 + 1,000 is checked in the model only.
  EXPECT_EQ(frmTable->lblStackSize[2].Caption, "1,500");
  EXPECT_EQ(Stack(3, 2), 1800);
}

TEST_F(AIRebuysTest, TheAddOnIsOfferedToTheUserAndBoughtByComputerPlayers) {
  struct Case {
    const char* personality;
    int32_t roll;
    bool buys;
  };
  const Case cases[] = {{"Aggressive", 90, true},
                        {"Aggressive", 91, false},
                        {"Dead Money", 50, true},
                        {"Dead Money", 51, false}};
  for (const Case& c : cases) {
    SetUpRebuyEvent();
    SeatTable({1000, 10000, 0});  // ten times the start still rolls; the empty chair does not
    Personality(2) = c.personality;
    // Both counters are zeroed per case, so each case's expected count stands alone.
    udtEvent.lngAIAddOns = 0;
    udtHumanProfile.lngHumanAddOns = 0;
    // The user declines the offer, so only the computer seat's roll can change a stack.
    Answer(vbNo);
    ClearRndScript();
    ScriptRnd({RndForRoll(c.roll)});
    OfferTournamentAddOns();
    SCOPED_TRACE(std::string(c.personality) + " " + std::to_string(c.roll));
    EXPECT_EQ(Stack(2), c.buys ? 11000 : 10000);
    EXPECT_EQ(udtEvent.lngAIAddOns, c.buys ? 1 : 0);
    EXPECT_EQ(udtHumanProfile.lngHumanAddOns, 0);
    EXPECT_EQ(Stack(1), 1000);
    EXPECT_EQ(Shown().back().prompt,
              std::string("There were ") + (c.buys ? "1" : "0") +
                  " total Add-ons purchased by AI players throughout the tournament.");
  }
  // Shown() keeps every box across the loop, so index 0 is the first case's offer box.
  const MsgBoxCall& offer = Shown()[0];
  EXPECT_EQ(offer.title, "Cashier Add-on");
  EXPECT_EQ(offer.buttons, vbYesNo);
  EXPECT_EQ(offer.prompt.substr(offer.prompt.find("\r\n\r\n")),
            "\r\n\r\nWould you like to now purchase an Add-on (1,000 more chips) for $20? For "
            "record keeping purposes (your history tracking) the additional cost will be added "
            "to your original entry fee.");

  SetUpRebuyEvent();
  SeatTable({1000, 0});
  // With Yes, the user's 1,000 grows to 2,000 and is counted as the user's add-on.
  Answer(vbYes);
  OfferTournamentAddOns();
  EXPECT_EQ(Stack(1), 2000);
  EXPECT_EQ(udtHumanProfile.lngHumanAddOns, 1);
  EXPECT_EQ(frmTable->lblStackSize[1].Caption, "2,000");
}

}  // namespace
}  // namespace velmora
