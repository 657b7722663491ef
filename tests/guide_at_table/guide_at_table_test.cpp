// The starting-hand guide as the table plays it: the press on the user's cards gets the
// guide's own advice, kept for the hand, and the next hand starts without it.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "engine/hand/hand_setup.h"
#include "guide/hand_guide_texts.h"
#include "platform/forms/vb_constants.h"
#include "platform/runtime.h"
#include "table/commands/hole_card_actions.h"
#include "table/model/frmTable.h"
#include "tests/support/card_codes.h"

namespace velmora {
namespace {

// A cash game at table 1, ten players, blinds 50/100 in seats 9 and 10; the user in seat 1
// faces his first decision, first in, holding ace-king of hearts.
class GuideAtTable : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    ClearRndScript();
    udtTables.assign(2, TableRecord{});
    udtTables[1].lngButtonSeat = 6;
    udtEvent.lngCurrentTable = 1;
    udtEvent.lngSeatsPerTable = 10;
    udtEvent.lngBigBlind = 100;
    udtEvent.strGameType = "Cash Game";
    udtPreferences.booEnableStartingHandGuide = true;
    udtHand.lngBettingRound = 1;
    udtHand.lngActingSeat = 1;
    udtHand.lngPlayersDealtIn = 10;
    udtHand.lngPot = 150;
    udtHand.lngCurrentBet = 100;
    for (int32_t seat = 1; seat <= 10; ++seat) {
      udtSeats[seat].booInHand = true;
      udtSeats[seat].lngPositionCode = (seat + 4) % 10 + 1;
      udtTables[1].lngStacks[seat] = 3000;
    }
    udtSeats[9].strBlindMarker = "SB";
    udtSeats[9].lngRoundBets[1] = 50;
    udtSeats[10].strBlindMarker = "BB";
    udtSeats[10].lngRoundBets[1] = 100;
    udtSeats[1].lngHoleCards = {0, CardNo("Ah"), CardNo("Kh")};
    udtSeats[1].booSuited = true;
    udtSeats[1].dblHandValue = 14.13;
  }
};

TEST_F(GuideAtTable, ThePressShowsTheGuidesAdviceForTheWholeTurn) {
  ScriptRnd({0.0});
  frmTable_imgDealtCards_MouseDown(1, vbLeftButton, 0, 0, 0);
  TableForm& form = *frmTable;
  // Suited ace-king first in from early position: "Greenlight", texts 1235-1239.
  EXPECT_EQ(udtHand.lngGuideTextNo, 1235);
  EXPECT_EQ(std::string(form.lblGuideTextLogicDescription.Caption), strHandGuideTexts[1235]);
  EXPECT_FALSE(strHandGuideTexts[1235].empty());
  EXPECT_EQ(std::string(form.picGuideTextLogicDescription.Picture), "SHG Green Frame");
  EXPECT_TRUE(form.picGuideTextLogicDescription.Visible);

  frmTable_imgDealtCards_MouseUp(1, vbLeftButton, 0, 0, 0);
  EXPECT_FALSE(form.picGuideTextLogicDescription.Visible);
  frmTable_imgHumanCardsShown_MouseDown(2, vbLeftButton, 0, 0, 0);
  EXPECT_EQ(udtHand.lngGuideTextNo, 1235);
  EXPECT_EQ(std::string(form.lblGuideTextLogicDescription.Caption), strHandGuideTexts[1235]);
}

TEST_F(GuideAtTable, TheNextHandAtTableOneStartsWithoutTheGuidesNumbers) {
  frmTable_imgDealtCards_MouseDown(1, vbLeftButton, 0, 0, 0);
  ASSERT_NE(udtHand.lngGuideTextNo, 0);
  ASSERT_NE(udtHand.lngHumanStartingHandClass, 0);
  udtEvent.lngHandsDealt = 1;
  ResetHandAndMoveButton();
  EXPECT_EQ(udtHand.lngGuideTextNo, 0);
  EXPECT_EQ(udtHand.lngHumanStartingHandClass, 0);
}

}  // namespace
}  // namespace velmora
