/*
 * Tests the Review button's two steps. With the caption "Review Hands", a click turns every dealt
 * seat's cards face up and relabels the button "Review Action". A second click opens the action
 * narration as a modal form. The onEvents hook inspects and closes that form while it is shown,
 * since a modal click returns only once the form closes. A plain "Review" caption only closes the
 * menu.
 */
#include <gmock/gmock.h>

#include "table/commands/review_command.h"
#include "table/model/frmActionReview.h"
#include "table/view/table_picture_keys.h"
#include "tests/table_commands/commands_fixture.h"

namespace velmora {
namespace {

class Review : public TableCommandsTest {};

TEST_F(Review, ReviewHandsTurnsUpEveryDealtSeatThenOpensTheNarration) {
  TableForm& form = SeatEvent(6);
  form.Left = 1500;
  form.Top = 300;
  // Seat 3 folded, seat 4 empty, seat 5 shown at the showdown.
  udtHand.lngDealtFirstCards = {0, CardNo("As"), CardNo("Kd"), CardNo("7c"),
                                0, CardNo("Qh"), CardNo("2s")};
  udtHand.lngDealtSecondCards = {0, CardNo("Ah"), CardNo("Kc"), CardNo("2d"),
                                 0, CardNo("Qs"), CardNo("3s")};
  form.img1stFaceUpCard[5].Picture = "Little-Qh";
  // Seat 5's shaded second card from the showdown is left as it was.
  form.img2ndFaceUpCard[5].Picture = ShadedCardKey(CardNo("Qs"));
  form.imgFoldedCards[3].Visible = true;
  // The user's large shown cards are cleared and hidden, and the small face-up cards replace them.
  form.imgHumanCardsShown[1].Picture = "Big-As";
  form.imgHumanCardsShown[1].Visible = true;
  udtHand.strActionReviewText = "Hand #3\r\nPlayer 2 raises.\r\n";
  form.cmdReview.Caption = "Review Hands";
  form.cmdReview.Enabled = true;
  form.cmdReview.RaiseClick();

  EXPECT_EQ(std::string(form.img1stFaceUpCard[1].Picture), "Little-As");
  EXPECT_EQ(std::string(form.img2ndFaceUpCard[1].Picture), "Little-Ah");
  EXPECT_EQ(std::string(form.img1stFaceUpCard[3].Picture), "Little-7c");
  EXPECT_TRUE(form.img1stFaceUpCard[3].Visible);
  EXPECT_FALSE(form.imgFoldedCards[3].Visible);
  EXPECT_TRUE(form.img1stFaceUpCard[4].Picture.empty());
  EXPECT_EQ(std::string(form.img2ndFaceUpCard[5].Picture), ShadedCardKey(CardNo("Qs")));
  EXPECT_TRUE(form.imgHumanCardsShown[1].Picture.empty());
  EXPECT_FALSE(form.imgHumanCardsShown[1].Visible);
  EXPECT_EQ(form.cmdReview.Caption, "Review Action");

  std::string shown;
  onEvents = [&] {
    if (!frmActionReview.Exists() || !frmActionReview->Visible()) return;
    ActionReviewForm& review = *frmActionReview;
    shown = review.txtActionReview.Text;
    EXPECT_EQ(review.Caption, "Hand Action Review");
    // The narration opens 3,600 twips right of and 1,200 below the table's corner.
    EXPECT_EQ(review.Left, 1500 + 3600);
    EXPECT_EQ(review.Top, 300 + 1200);
    EXPECT_TRUE(review.IsModal());
    review.cmdExit.RaiseClick();
  };
  form.cmdReview.RaiseClick();
  EXPECT_EQ(shown, udtHand.strActionReviewText);
  EXPECT_FALSE(frmActionReview.Exists());
}

TEST_F(Review, PlainReviewCaptionDoesNothingButCloseTheBoxes) {
  TableForm& form = SeatEvent(6);
  form.cmdShowGameOptions.RaiseClick();
  form.cmdReview.Caption = "Review";
  form.cmdReview.Enabled = true;
  form.cmdReview.RaiseClick();
  EXPECT_FALSE(form.picGameOptionsBox.Visible);
  EXPECT_FALSE(frmActionReview.Exists());
  // Focus goes back to the result summary grid.
  EXPECT_EQ(form.ActiveControl(), &form.flxResultSummaryDisplay);
}

}  // namespace
}  // namespace velmora
