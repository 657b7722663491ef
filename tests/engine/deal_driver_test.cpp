/*
 * Plays whole hands through frmTable_cmdDeal_Click and checks what the user would see and hear:
 * dialogs, sounds, the action review text, card pictures and stacks. The other seats' decisions
 * come from ScriptActions. With booUseAILogicForHumanPlay the computer decides for the user's seat
 * too; otherwise SetWaitHooks answers for the user. The dialogs and sounds recorded by EngineTest
 * are read afterwards.
 */
#include "engine/hand/deal_driver.h"

#include <algorithm>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/preferences_state.h"
#include "engine/user_turn/betting_controls.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class DealDriverTest : public EngineTest {
 protected:
  bool Played(const std::string& sound) const {
    // True if the sound was played at any point since SetUp.
    const auto& played = sounds_->Played();
    return std::find(played.begin(), played.end(), sound) != played.end();
  }
};

TEST_F(DealDriverTest, ATableWithOnePlayerLeftPlaysNoHand) {
  booUseAILogicForHumanPlay = true;
  udtEvent.lngPlayersRemaining = 4;  // two tables are still needed: none is broken
  SeatTable({0, 0, 0}, 1, 3);        // nobody with chips: passed over too
  SeatTable({1000, 1000, 1000}, 1, 2);
  SeatTable({1000, 0, 0}, 1, 1);
  ScriptActions({{"Fold", 0}, {"Fold", 0}});
  frmTable_cmdDeal_Click();
  // No hand header is written for table 1, where only one seat has chips.
  EXPECT_EQ(udtHand.strActionReviewText.find("Hand 1:"), std::string::npos);
  EXPECT_EQ(Stack(1, 1), 1000);
  // Table 2 plays its hand, and its 3,000 chips are all still there.
  EXPECT_EQ(Stack(1, 2) + Stack(2, 2) + Stack(3, 2), 3000);
  EXPECT_EQ(ActionsLeft(), 0u);
}

TEST_F(DealDriverTest, UncalledChipsAreRefundedWithTheDealersWord) {
  udtEvent.lngPlayersRemaining = 10;  // not yet in the money
  SeatTable({0, 300, 1000}, 2);       // seat 1 empty: the user does not take part
  // Heads-up with button 2: P2 adds 250 to its 50 blind, all-in for 300, and P3 adds 700 to its
  // 100 blind for 800, so 500 is uncalled and the pot is 300 + 300 = 600.
  ScriptActions({{"Raise", 250}, {"Raise", 700}});
  frmTable_cmdDeal_Click();
  ASSERT_GE(dialogs_->Shown().size(), 1u);  // then the empty seat 1 counts as the user's bust
  EXPECT_EQ(dialogs_->Shown()[0].title, "Dealer");
  EXPECT_EQ(dialogs_->Shown()[0].prompt, "500 chips have been refunded to P3.");
  EXPECT_NE(udtHand.strActionReviewText.find("\r\nP3 is refunded 500.\r\n\r\nThe pot is:  600\r\n"),
            std::string::npos);
  EXPECT_NE(udtHand.strActionReviewText.find("The RIVER comes:"), std::string::npos);
  // The refund keeps both stacks together at 1,300.
  EXPECT_EQ(Stack(2) + Stack(3), 1300);
}

TEST_F(DealDriverTest, TheInTheMoneyNoticeComesOnceAndNeverForTheComputer) {
  udtEvent.strGameType = "Sit and Go";
  udtEvent.lngPlacesPaid = 3;
  // Three players left and three places paid, so the field is already in the money.
  udtEvent.lngPlayersRemaining = 3;
  SeatTable({1000, 1000, 1000}, 1);
  ScriptActions({});  // everybody folds to the big blind
  SetWaitHooks({[] { frmTable_cmdFoldOrCheck_Click(); }, nullptr});  // and so does the user
  frmTable_cmdDeal_Click();
  frmTable_cmdDeal_Click();
  // Two deals give a single notice.
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Shown()[0].title, "Tournament Director");
  EXPECT_EQ(dialogs_->Shown()[0].prompt,
            "The Cashier is advising that you have made the money. Good luck!");
  EXPECT_TRUE(Played("LETSPLAYGAMEBEEP"));

  // With the shown flag cleared but the computer playing for the user, a third deal adds no
  // notice.
  udtHumanProfile.booInTheMoneyNoticeShown = false;
  booUseAILogicForHumanPlay = true;
  frmTable_cmdDeal_Click();
  EXPECT_EQ(dialogs_->Shown().size(), 1u);
}

TEST_F(DealDriverTest, FoldingSeatOneZipsTheRestOfTheHand) {
  booUseAILogicForHumanPlay = true;
  udtPreferences.booZipToEndOfHandWhenFolded = true;
  SeatTable({1000, 1000, 1000}, 1);
  ScriptActions({{"Fold", 0},
                 {"Call", 50},
                 {"Check", 0},
                 {"Check", 0},
                 {"Check", 0},
                 {"Check", 0},
                 {"Check", 0},
                 {"Check", 0},
                 {"Check", 0}});
  frmTable_cmdDeal_Click();
  EXPECT_EQ(ActionsLeft(), 0u);
  // After the user's fold the rest of the hand is zipped, and no check, board or payout sound
  // plays.
  EXPECT_TRUE(udtHand.booZipActive);
  EXPECT_TRUE(Played("AIFOLDING"));  // the folding sound of seat 1
  EXPECT_FALSE(Played("CHECKMARK"));
  EXPECT_FALSE(Played("BOARDCARDSBEINGDEALT"));
  EXPECT_FALSE(Played("CHIPSPAIDOUT"));
  EXPECT_EQ(Stack(2) + Stack(3), 2000);
}

TEST_F(DealDriverTest, DealtCardsShowFaceDownOrFaceUp) {
  booUseAILogicForHumanPlay = true;
  booDealAllCardsFaceup = true;
  udtPreferences.booHideHumanCards = true;
  SeatTable({1000, 1000}, 1);
  ScriptActions({{"Fold", 0}});
  frmTable_cmdDeal_Click();
  TableForm& form = *frmTable;
  // booHideHumanCards shows the user's seat 1 as a face-down picture named after the deck style
  // and seat, even with faceup dealing on, while seat 2 shows each card's Little picture.
  EXPECT_EQ(form.imgDealtCards[1].Picture, "Purple Haze-2 Dealt-Seat 1");
  EXPECT_EQ(form.img1stFaceUpCard[2].Picture,
            "Little-" + udtCards[udtHand.lngDealtFirstCards[2]].strCardCode);
  EXPECT_EQ(form.img2ndFaceUpCard[2].Picture,
            "Little-" + udtCards[udtHand.lngDealtSecondCards[2]].strCardCode);
}

}  // namespace
}  // namespace velmora
