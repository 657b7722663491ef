/*
 * Tests the Zip button's handler, frmTable_cmdZip_Click. The fixture turns on the big-hand
 * warning, puts seat 1 preflop facing 300 after one raise, and enables Zip; Hold sets the seat's
 * hand class and value. Each test queues the answer to the confirmation box before clicking, then
 * checks whether a box appeared, whether the zip became active, and what the window shows.
 */
#include "engine/user_turn/zip.h"

#include <string>
#include <vector>

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "core/table_state.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine_user/user_table.h"

namespace velmora {
namespace {

class ZipTest : public UserTableTest {
 protected:
  void SetUp() override {
    UserTableTest::SetUp();
    udtPreferences.booWarnOnZippingBigHands = true;
    Put({.round = 1, .currentBet = 300, .lastRaise = 200, .pot = 450, .stack = 5000});
    udtHand.lngPreflopRaises = 1;
    frmTable->cmdZip.Enabled = true;
  }
  void Hold(const std::string& handClass, double value) {
    udtSeats[1].strStartingHandClass = handClass;
    udtSeats[1].dblHandValue = value;
  }
};

TEST_F(ZipTest, BigHandsAreConfirmedFirst) {
  struct Row {
    const char* handClass;
    double value;
    int32_t raises;
    bool fromEarly;
    bool asks;
  };
  // Each row gives a hand, the preflop raise count and whether a raise came from early position.
  // Neighbouring rows, such as 99 after one raise and after two, or AQ with and without an early
  // raise, mark where the confirmation stops being asked.
  const std::vector<Row> rows = {
      {"AA", 114, 3, false, true},    {"TT", 110, 2, false, true},    {"AK", 14.13, 3, false, true},
      {"99", 109, 1, false, true},    {"99", 109, 2, false, false},   {"AQ", 14.12, 1, false, true},
      {"AQ", 14.12, 1, true, false},  {"AQ", 14.12, 2, false, false}, {"AJ", 14.11, 0, false, true},
      {"AJ", 14.11, 1, false, false}, {"KQ", 13.12, 0, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.handClass) + " after " + std::to_string(r.raises));
    Hold(r.handClass, r.value);
    udtHand.lngPreflopRaises = r.raises;
    udtHand.booRaiseFromEarly = r.fromEarly;
    const size_t shown = dialogs_->Shown().size();
    // The answer is queued before the click; No means any confirmation refuses the zip.
    dialogs_->Answer(vbNo);
    frmTable_cmdZip_Click();
    if (!r.asks) {
      EXPECT_EQ(dialogs_->Shown().size(), shown);
      EXPECT_TRUE(udtHand.booZipActive);
      dialogs_.emplace();  // the unused answer goes
      // Zip state and button go back to how the fixture left them, so the next row starts alike.
      udtHand.booZipActive = false;
      frmTable->cmdZip.Enabled = true;
      continue;
    }
    ASSERT_EQ(dialogs_->Shown().size(), shown + 1);
    const MsgBoxCall& box = dialogs_->Shown().back();
    EXPECT_EQ(box.title, "Zip Confirmation");
    EXPECT_EQ(box.buttons, vbYesNoCancel);
    EXPECT_EQ(box.prompt,
              "Are you sure you wish to 'Zip' your (" + std::string(r.handClass) + ")?");
    // Answering No leaves the zip off and Zip still enabled.
    EXPECT_FALSE(udtHand.booZipActive);
    EXPECT_TRUE(frmTable->cmdZip.Enabled);
  }
  // Yes goes through.
  Hold("AA", 114);
  dialogs_->Answer(vbYes);
  frmTable_cmdZip_Click();
  EXPECT_TRUE(udtHand.booZipActive);
}

TEST_F(ZipTest, AFreeBigBlindIsRefusedEvenAfterConfirming) {
  udtSeats[1].strBlindMarker = "BB";
  // The seat's own 100 already matches the bet, so the big blind has nothing to call.
  udtHand.lngCurrentBet = 100;
  Hold("KK", 113);
  dialogs_->Answer(vbYes);
  frmTable_cmdZip_Click();
  // The box was shown and answered Yes, yet a beep refuses the zip.
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Beeps(), 1);
  EXPECT_FALSE(udtHand.booZipActive);
  // Raised, or all-in, or with the warning off, the big blind may zip.
  udtPreferences.booWarnOnZippingBigHands = false;
  // With the warning off, the same spot zips at once.
  frmTable_cmdZip_Click();
  EXPECT_TRUE(udtHand.booZipActive);
}

TEST_F(ZipTest, ZippingClearsTheTableAndFoldsTheUserOnlyOnHisTurn) {
  TableForm& form = *frmTable;
  Hold("72", 7.02);
  // Seat 3 is acting, not the user, so the zip only marks the hand and tidies the table.
  udtHand.lngActingSeat = 3;
  form.imgFoldedCards[2].Visible = true;
  form.imgCheckmark[4].Visible = true;
  form.imgCheckmark[4].Enabled = true;
  udtAIDecision = NamedAmountRecord{};
  frmTable_cmdZip_Click();
  EXPECT_TRUE(udtHand.booZipActive);
  EXPECT_FALSE(form.cmdZip.Enabled);
  EXPECT_EQ(udtAIDecision.strName, "");  // folded at his next turn by the engine
  EXPECT_EQ(form.lblPlayerName[3].ForeColor, RGB(255, 255, 255));
  EXPECT_FALSE(form.imgFoldedCards[2].Visible);
  EXPECT_FALSE(form.imgCheckmark[4].Visible || form.imgCheckmark[4].Enabled);

  // During the user's turn the Zip button ends the turn with a fold.
  udtHand.booZipActive = false;
  form.cmdZip.Enabled = true;
  Put({.round = 2, .pot = 600});
  // Inside the user's turn, Zip posts a fold and starts the zip.
  PlayTurn([&] { Click(form.cmdZip); });
  EXPECT_EQ(udtAIDecision.strName, "Fold");
  EXPECT_TRUE(udtHand.booZipActive);
}

}  // namespace
}  // namespace velmora
