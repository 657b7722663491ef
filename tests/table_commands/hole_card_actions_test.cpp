/*
 * Tests the user's hole-card actions. A left press on the user's cards shows the starting hand
 * guide box during the user's first preflop decision, with notices for short tables and late
 * tournament levels. A right press on a seat's face-down cards peeks at them where the preferences
 * allow. The rabbit cam button shows the next board card. UsersPreflopTurn seats ten players,
 * gives seat 1 ace-king and seat 4 a pair of nines, and installs a guide handler that counts its
 * calls and writes the advice.
 */
#include "table/commands/hole_card_actions.h"

#include <gmock/gmock.h>

#include "engine/hand/apply_action.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

class HoleCardActions : public TableCommandsTest {
 protected:
  // The user's preflop turn at a table of `dealtIn` players, the guide switched on.
  TableForm& UsersPreflopTurn(int32_t dealtIn, const std::string& gameType = "Tournament",
                              int32_t level = 3) {
    // Always ten seats; dealtIn changes only the player count the guide reads.
    TableForm& form = SeatEvent(10, gameType);
    udtPreferences.booEnableStartingHandGuide = true;
    udtEvent.lngBlindLevel = level;
    udtHand.lngPlayersDealtIn = dealtIn;
    udtHand.lngBettingRound = 1;
    udtHand.lngActingSeat = 1;
    for (int32_t seat = 1; seat <= 10; ++seat) udtSeats[static_cast<size_t>(seat)].booInHand = true;
    // Seats and hole cards are indexed from 1, with slot 0 holding 0.
    udtSeats[1].lngHoleCards = {0, CardNo("Ah"), CardNo("Kh")};
    udtSeats[4].lngHoleCards = {0, CardNo("9c"), CardNo("9d")};
    // The handler sets the text number, the caption and the green frame, which the tests read back
    // as the guide's own advice.
    SetStartingHandGuide([this, &form] {
      ++guideCalls_;
      udtHand.lngGuideTextNo = 17;
      form.lblGuideTextLogicDescription.Caption = "Raise with ace-king suited.";
      form.picGuideTextLogicDescription.Picture = "SHG Green Frame";
    });
    return form;
  }
  void TearDown() override {
    // Cleared before the base TearDown, so that no handler holding this test's form outlives it.
    SetStartingHandGuide(nullptr);
    TableCommandsTest::TearDown();
  }
  int32_t guideCalls_ = 0;
};

TEST_F(HoleCardActions, GuideBoxShowsTheSameAdviceAllTurnAndHidesOnRelease) {
  TableForm& form = UsersPreflopTurn(9);
  const PictureBox& box = form.picGuideTextLogicDescription;
  form.imgHumanCardsShown[2].RaiseMouseDown(vbLeftButton, 0, 1, 1);
  ASSERT_TRUE(box.Visible && box.Enabled);
  EXPECT_EQ(box.Left, 278);
  EXPECT_EQ(box.Top, 235);
  EXPECT_EQ(std::string(box.Picture), "SHG Green Frame");
  EXPECT_EQ(std::string(form.lblGuideTextLogicDescription.Caption), "Raise with ace-king suited.");
  form.imgHumanCardsShown[2].RaiseMouseUp(vbLeftButton, 0, 1, 1);
  EXPECT_FALSE(box.Visible || box.Enabled);
  // A second press, on the dealt-card image, shows the box again without calling the guide.
  form.imgDealtCards[1].RaiseMouseDown(vbLeftButton, 0, 1, 1);
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(guideCalls_, 1);  // chosen once a hand
}

TEST_F(HoleCardActions, GuideNoticesForShortTablesAndLateTournamentLevels) {
  struct Case {
    int32_t dealtIn;
    std::string gameType;
    int32_t level;
    std::string shown;  // "" for the guide's own advice
  };
  const std::vector<Case> cases = {
      {5, "Tournament", 3, "as players drop from the table"},
      {6, "Tournament", 3, ""},
      {9, "Tournament", 11, "as the blinds grow larger"},
      {9, "Sit and Go", 10, ""},
      {9, "Cash Game", 20, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gameType + " " + std::to_string(c.dealtIn) + " at " + std::to_string(c.level));
    frmTable.Reset();
    // Cleared so that each case chooses its advice afresh, since the advice is chosen once a hand.
    udtHand.lngGuideTextNo = 0;
    TableForm& form = UsersPreflopTurn(c.dealtIn, c.gameType, c.level);
    form.imgHumanCardsShown[1].RaiseMouseDown(vbLeftButton, 0, 1, 1);
    const std::string caption = form.lblGuideTextLogicDescription.Caption;
    if (c.shown.empty()) {
      EXPECT_EQ(caption, "Raise with ace-king suited.");
    } else {
      EXPECT_THAT(caption, ::testing::HasSubstr(c.shown));
      EXPECT_EQ(std::string(form.picGuideTextLogicDescription.Picture), "SHG Yellow Frame");
    }
    EXPECT_TRUE(form.picGuideTextLogicDescription.Visible);
  }
}

TEST_F(HoleCardActions, GuideStaysShutOutsideTheUsersFirstPreflopDecision) {
  struct Case {
    const char* why;
    void (*set)();
  };
  const std::vector<Case> cases = {
      {"called already", [] { udtSeats[1].booEnteredPot = true; }},
      {"on the flop", [] { udtHand.lngBettingRound = 2; }},
      {"not the user's turn", [] { udtHand.lngActingSeat = 3; }},
      {"guide off", [] { udtPreferences.booEnableStartingHandGuide = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    frmTable.Reset();
    TableForm& form = UsersPreflopTurn(9);
    // Set false first, so that every case except "called already" starts from a user who has not
    // entered the pot.
    udtSeats[1].booEnteredPot = false;
    c.set();
    form.imgHumanCardsShown[1].RaiseMouseDown(vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(form.picGuideTextLogicDescription.Visible);
  }
}

TEST_F(HoleCardActions, GuideWithoutItsAdviceShowsTheCyanFrame) {
  TableForm& form = UsersPreflopTurn(9);
  // With no guide handler the box still opens, showing the cyan frame and no text number.
  SetStartingHandGuide(nullptr);
  form.imgHumanCardsShown[1].RaiseMouseDown(vbLeftButton, 0, 1, 1);
  EXPECT_TRUE(form.picGuideTextLogicDescription.Visible);
  EXPECT_EQ(std::string(form.picGuideTextLogicDescription.Picture), "SHG Cyan Frame");
  EXPECT_EQ(udtHand.lngGuideTextNo, 0);
}

TEST_F(HoleCardActions, PeekingShowsCardsOnlyWhereThePreferencesAllow) {
  TableForm& form = UsersPreflopTurn(10);
  form.imgDealtCards[4].Visible = true;
  // Peeking is off at this point, so the face-up image stays empty.
  form.imgDealtCards[4].RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_TRUE(form.img1stFaceUpCard[4].Picture.empty());

  udtPreferences.booAllowPeekingAtAICards = true;
  form.imgDealtCards[4].RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_EQ(std::string(form.img1stFaceUpCard[4].Picture), "Little-9c");
  EXPECT_EQ(std::string(form.img2ndFaceUpCard[4].Picture), "Little-9d");
  EXPECT_FALSE(form.imgDealtCards[4].Visible);
  form.imgDealtCards[4].RaiseMouseUp(vbRightButton, 0, 1, 1);
  EXPECT_TRUE(form.img1stFaceUpCard[4].Picture.empty());
  EXPECT_TRUE(form.imgDealtCards[4].Visible);

  // The user's own face-down cards, whatever the AI-peeking preference.
  udtPreferences.booAllowPeekingAtAICards = false;
  // The user's own cards can be looked at while they are hidden, even with AI peeking off.
  udtPreferences.booHideHumanCards = true;
  form.imgDealtCards[1].RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_EQ(std::string(form.img1stFaceUpCard[1].Picture), "Little-Ah");

  // A seat that folded shows nothing.
  udtSeats[4].booInHand = false;
  udtPreferences.booAllowPeekingAtAICards = true;
  form.imgDealtCards[4].RaiseMouseDown(vbRightButton, 0, 1, 1);
  EXPECT_TRUE(form.img1stFaceUpCard[4].Picture.empty());
}

TEST_F(HoleCardActions, APeekIsUndoneWhenThePlayerFoldsWhileItIsHeld) {
  TableForm& form = UsersPreflopTurn(10);
  udtPreferences.booAllowPeekingAtAICards = true;
  form.imgDealtCards[4].RaiseMouseDown(vbRightButton, 0, 1, 1);
  ASSERT_FALSE(form.img1stFaceUpCard[4].Picture.empty());
  udtHand.lngActingSeat = 4;
  udtHand.lngPlayersInHand = 10;
  RoundCounts counts;
  // Seat 4 folds while the peek is held, and the fold itself must clear the face-up cards.
  ApplyAction("Fold", 0, counts);
  EXPECT_TRUE(form.img1stFaceUpCard[4].Picture.empty());
  EXPECT_FALSE(form.img2ndFaceUpCard[4].Visible);
  // The release after the fold must not bring back the face-down image.
  form.imgDealtCards[4].RaiseMouseUp(vbRightButton, 0, 1, 1);
  EXPECT_FALSE(form.imgDealtCards[4].Visible);  // the fold's picture stays
  EXPECT_TRUE(form.imgFoldedCards[4].Visible);
}

TEST_F(HoleCardActions, RabbitCamShowsTheCardThatComesNext) {
  TableForm& form = UsersPreflopTurn(10);
  // The board cards sit at indexes 1 to 5; round 2 shows index 4 (Qs) and round 3 shows index 5
  // (3h).
  udtHand.lngDrawnBoardCards = {0,           CardNo("2c"), CardNo("7d"), CardNo("Jh"), CardNo("Qs"),
                                CardNo("3h")};
  const Image& card = form.imgRabbitCamCard;
  struct Case {
    int32_t round;
    std::string shown;
  };
  // Rounds 1 and 4 show no card; each release hides and empties the image.
  for (const Case& c : {Case{1, ""}, Case{2, "Little-Qs"}, Case{3, "Little-3h"}, Case{4, ""}}) {
    SCOPED_TRACE(c.round);
    udtHand.lngBettingRound = c.round;
    form.cmdRabbitCam.RaiseMouseDown(vbLeftButton, 0, 1, 1);
    EXPECT_EQ(std::string(card.Picture), c.shown);
    EXPECT_EQ(card.Visible, !c.shown.empty());
    form.cmdRabbitCam.RaiseMouseUp(vbLeftButton, 0, 1, 1);
    EXPECT_FALSE(card.Visible || card.Enabled);
    EXPECT_TRUE(card.Picture.empty());
    // Every release moves the focus to the result summary grid.
    EXPECT_EQ(form.ActiveControl(), &form.flxResultSummaryDisplay);
  }
}

}  // namespace
}  // namespace velmora
