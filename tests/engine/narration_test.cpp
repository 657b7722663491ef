/*
 * Tests the hand narration built by a full Deal click, frmTable_cmdDeal_Click. Scripted Rnd values
 * fix the cards and scripted actions fix every decision. The whole strActionReviewText is
 * compared, along with the final stacks and the state of the table form's controls after the hand.
 */
#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/preferences_state.h"
#include "engine/hand/deal_driver.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

// Fixture for narration tests, adding a helper that turns card codes into the Rnd values that draw
// them.
class NarrationTest : public EngineTest {
 protected:
  // The Rnd() values that draw the given cards, in order.
  static std::vector<double> Draws(const std::vector<std::string>& codes) {
    std::vector<double> values;
    // Each card maps to the lower edge of its 1/52 slice plus 1e-9, so the scripted value lands
    // inside that card's slice.
    for (const auto& code : codes) values.push_back((CardNo(code) - 1) / 52.0 + 1e-9);
    return values;
  }
};

// The eleven draws give seats 1, 2 and 3 two cards each in turn, then the five board cards.
// Preflop, P1 makes it 300, P2 gives up 50 and P3 calls 200 more, so the pot is 300 + 50 + 300 =
// 650. The flop adds 400 + 400 to reach 1,450, and the river adds 800 + 800 to reach 3,050. P3
// ends with 1500 - 300 - 400 - 800 = 0.
TEST_F(NarrationTest, AScriptedHandIsToldLineByLine) {
  // With this flag set, seat 1 also acts from the script, as P1's raise taking the first scripted
  // action shows.
  booUseAILogicForHumanPlay = true;
  udtPreferences.booDisableAIRealismActions = true;
  SeatTable({1500, 1500, 1500}, 1);
  ScriptRnd(Draws({"As", "Ad", "7c", "2d", "Kh", "Kc", "2h", "5s", "9c", "Jd", "3c"}));
  ScriptActions({{"Raise", 300},
                 {"Fold", 0},
                 {"Call", 200},  // preflop: button, blinds
                 {"Check", 0},
                 {"Bet", 400},
                 {"Call", 400},  // flop
                 {"Check", 0},
                 {"Check", 0},  // turn
                 {"Bet", 800},
                 {"Call", 800}});  // river
  frmTable_cmdDeal_Click();
  // An empty queue shows that each scripted decision was used, so no seat fell back to folding
  // because the script ran out.
  EXPECT_EQ(ActionsLeft(), 0u);
  EXPECT_EQ(udtHand.strActionReviewText,
            "Starting hands:\r\n\r\n"
            "Seat 1:  As - Ad\t(P1)\r\n"
            "Seat 2:  7c - 2d\t(P2)\r\n"
            "Seat 3:  Kh - Kc\t(P3)\r\n\r\n\r\n"
            "Hand 1:\r\n\r\n"
            "Antes/Blinds:  0/50/100\r\n\r\n"
            "1.P1(T) began w/1,500 chips.\r\n"
            "2.P2(T) began w/1,500 chips.\r\n"
            "3.P3(T) began w/1,500 chips.\r\n"
            "\r\nP1 has the Button.\r\n"
            "P2 posts Small Blind of 50.\r\n"
            "P3 posts Big Blind of 100.\r\n"
            "\r\nPREFLOP betting begins:\r\n\r\n"
            "P1 raises 200, making it 300 to go.\r\n"
            "P2 folds.\r\n"
            "P3 calls 200.\r\n"
            "\r\nThe pot is:  650\r\n\r\n"
            "\r\nThe FLOP comes:  2h - 5s - 9c\r\n\r\n"
            "P3 checks.\r\n"
            "P1 bets 400.\r\n"
            "P3 calls 400.\r\n"
            "\r\nThe pot is:  1,450\r\n\r\n"
            "\r\nThe TURN comes:  2h - 5s - 9c - Jd\r\n\r\n"
            "P3 checks.\r\n"
            "P1 checks.\r\n"
            "\r\nThe pot is:  1,450\r\n\r\n"
            "\r\nThe RIVER comes:  2h - 5s - 9c - Jd - 3c\r\n\r\n"
            "P3 pushes all-in, making it 800 to go.\r\n"
            "P1 calls all-in for 800.\r\n"
            "\r\nThe FINAL POT is:  3,050\r\n\r\n\r\nSHOWDOWN ...\r\n\r\n"
            "P1 shows As - Ad\r\n"
            "P3 shows Kh - Kc\r\n"
            "\r\nMain pot involving: \r\n\r\n  -P1\r\n  -P3\r\n"
            "  ***P1 wins 3,050 with a Pair of Aces.\r\n");
  EXPECT_EQ(Stack(1), 3050);
  EXPECT_EQ(Stack(2), 1450);
  EXPECT_EQ(Stack(3), 0);
  // The running notes hold only the new-hand line.
  EXPECT_EQ(frmTable->txtGMRunningNotes.Text, "New hand:  1\r\n");
  EXPECT_EQ(udtHand.lngDealtFirstCards[3], CardNo("Kh"));
  EXPECT_EQ(udtHand.strStartingPlayerNames[2], "P2");
  EXPECT_TRUE(frmTable->cmdDeal.Enabled);
  EXPECT_EQ(frmTable->cmdReview.Caption, "Review Action");
  EXPECT_FALSE(frmTable->cmdZip.Enabled);
}

// In a cash game, amounts carry a dollar sign and a zero-stack chair is told as an empty chair.
// The pot won, $150, is the two blinds, 50 + 100.
TEST_F(NarrationTest, CashGameAmountsEmptyChairsAndAnUncontestedEnd) {
  booUseAILogicForHumanPlay = true;
  udtPreferences.booDisableAIRealismActions = true;
  udtEvent.strGameType = "Cash Game";
  udtEvent.lngStartingChips = 200;  // nobody has lost or won enough to leave or buy chips
  SeatTable({200, 0, 150, 180}, 1);
  udtTables[1].strPlayerNames[2] = "Gone";  // a seated player without chips is an empty chair
  ScriptRnd({RndForRoll(100)});             // and no newcomer takes it
  ScriptActions({{"Fold", 0}, {"All-in", 150}, {"Fold", 0}});
  frmTable_cmdDeal_Click();
  // The starting hands of the statistics step come first; the narration follows them.
  const std::string& review = udtHand.strActionReviewText;
  // 19 is the length of "Starting hands:" plus its two line breaks.
  EXPECT_EQ(review.substr(0, 19), "Starting hands:\r\n\r\n");
  EXPECT_EQ(review.substr(review.find("Hand 1:")),
            "Hand 1:\r\n\r\n"
            "Antes/Blinds:  $0/$50/$100\r\n\r\n"
            "1.P1(T) began w/$200\r\n"
            "2.(Empty chair)\r\n"
            "3.P3(T) began w/$150\r\n"
            "4.P4(T) began w/$180\r\n"
            "\r\nP1 has the Button.\r\n"
            "P3 posts Small Blind of $50.\r\n"
            "P4 posts Big Blind of $100.\r\n"
            "\r\nPREFLOP betting begins:\r\n\r\n"
            "P1 folds.\r\n"
            "P4 folds.\r\n"
            "\r\nP3 wins a pot of $150 without a showdown (rake is turned off).\r\n");
}

}  // namespace
}  // namespace velmora
