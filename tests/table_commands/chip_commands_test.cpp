/*
 * Tests the rebuy command at the table. In a tournament it refuses by rule (rebuys off, past hand
 * 60, a stack above the starting 1,500), or otherwise offers a Yes/No/Cancel purchase. In a cash
 * game it tops the stack up to the buy-in maximum and adds the difference to the buy-in. While a
 * hand is in progress it does nothing. Each test seats a six-seat event through the fixture and
 * reads the shown boxes back with TakeBoxes.
 */
#include "table/commands/chip_commands.h"

#include <gmock/gmock.h>

#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

class ChipCommands : public TableCommandsTest {
 protected:
  // Opens the options menu before returning, so each test can check that the rebuy command closes
  // it. The stack and the hand count are set after SeatEvent, which sets the hand count to 1.
  TableForm& RebuyTournament(int32_t stack, int32_t handsDealt, bool rebuys = true) {
    TableForm& form = SeatEvent(6);
    udtEvent.booRebuysAllowed = rebuys;
    udtEvent.lngHandsDealt = handsDealt;
    udtTables[1].lngStacks[1] = stack;
    form.cmdShowGameOptions.RaiseClick();
    return form;
  }
};

TEST_F(ChipCommands, RebuyRefusalsInATournament) {
  struct Refusal {
    bool rebuys;
    int32_t hands, stack;
    std::string text;
  };
  // 61 is the first hand count past the limit; 1501 is one chip above the 1,500 starting stack,
  // with 60 hands still allowed.
  const std::vector<Refusal> cases = {
      {false, 1, 0, "Rebuys are not permitted in this event."},
      {true, 61, 0, "Rebuys are no longer allowed after the first 60 hands of play."},
      {true, 60, 1501,
       "You may only 'Rebuy' when you have equal-to or less-than your starting chipstack."},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    // A freshly shown form for each case, so no case sees the menu or captions left by the one
    // before.
    frmTable.Reset();
    TableForm& form = RebuyTournament(c.stack, c.hands, c.rebuys);
    form.cmdRebuy.RaiseClick();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Rules Clarification");
    EXPECT_EQ(boxes[0].prompt, c.text);
    EXPECT_EQ(udtTables[1].lngStacks[1], c.stack);
    EXPECT_EQ(udtHumanProfile.lngHumanRebuys, 0);
    EXPECT_FALSE(form.picGameOptionsBox.Visible);
  }
}

TEST_F(ChipCommands, RebuyOfferAtTheStartingStackOnHandSixty) {
  for (VbMsgBoxResult answer : {vbNo, vbCancel, vbYes}) {
    SCOPED_TRACE(answer);
    frmTable.Reset();
    // Reset each pass so that every answer sees the prompt's "(0) rebuy(s)".
    udtHumanProfile.lngHumanRebuys = 0;
    TableForm& form = RebuyTournament(1500, 60);
    dialogs_->Answer(answer);
    form.cmdRebuy.RaiseClick();
    const auto boxes = TakeBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Cashier Rebuy");
    EXPECT_EQ(boxes[0].buttons, vbYesNoCancel);
    EXPECT_EQ(boxes[0].prompt,
              "Would you like to purchase a Rebuy? For record keeping purposes any additional "
              "cost\r\nwill be added to your original entry fee. You have made (0) rebuy(s) to "
              "this point.");
    const bool bought = answer == vbYes;
    // A bought rebuy adds one starting stack: 1,500 + 1,500 = 3,000. No and Cancel both leave the
    // stack alone.
    EXPECT_EQ(udtTables[1].lngStacks[1], bought ? 3000 : 1500);
    EXPECT_EQ(udtHumanProfile.lngHumanRebuys, bought ? 1 : 0);
    EXPECT_EQ(std::string(form.lblStackSize[1].Caption), bought ? "3,000" : "1,500");
    EXPECT_FALSE(form.picGameOptionsBox.Visible);
  }
}

TEST_F(ChipCommands, CashTopUpCreditsTheDifferenceAndRefusesAtTheMaximum) {
  TableForm& form = SeatEvent(6, "Cash Game");
  udtTables[1].lngStacks[1] = 1000;
  // A face-up card on the user's seat, to show that the top-up clears it.
  form.img1stFaceUpCard[1].Picture = "Little-As";
  form.img1stFaceUpCard[1].Visible = true;
  form.cmdRebuy.RaiseClick();
  auto boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Cashier");
  EXPECT_EQ(boxes[0].prompt,
            "You have been credited $500 in chips to bring your chipstack to the maximum\r\n"
            "allowed under the current session's parameters. These additional chips have\r\n"
            "been added to your original buy-in for accurate record keeping, which now\r\n"
            "stands at $2,000.");
  EXPECT_EQ(udtTables[1].lngStacks[1], 1500);
  EXPECT_EQ(udtEvent.lngBuyIn, 2000);
  EXPECT_EQ(std::string(form.lblStackSize[1].Caption), "$1,500");
  EXPECT_TRUE(form.img1stFaceUpCard[1].Picture.empty());
  EXPECT_FALSE(form.img1stFaceUpCard[1].Visible);

  // The stack is now at the maximum, so the second press gives only a refusal box and leaves the
  // buy-in alone.
  form.cmdRebuy.RaiseClick();
  boxes = TakeBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].prompt,
            "In a No-limit game you may only buy more chips if your chipstack has\r\nfallen "
            "below the maximum buy-in allowed.");
  EXPECT_EQ(udtEvent.lngBuyIn, 2000);
}

TEST_F(ChipCommands, NoChipsChangeHandsWhileAHandIsInProgress) {
  TableForm& form = SeatEvent(6, "Cash Game");
  udtTables[1].lngStacks[1] = 1000;
  udtEvent.booHandInProgress = true;
  form.cmdRebuy.RaiseClick();
  EXPECT_TRUE(TakeBoxes().empty());
  EXPECT_EQ(udtTables[1].lngStacks[1], 1000);
  EXPECT_EQ(udtEvent.lngBuyIn, 1500);
}

}  // namespace
}  // namespace velmora
