/*
 * Tests AwardUncontestedPot, which pays a pot to the only seat left in and takes a cash-game rake,
 * and RefreshSeatLabels for the seat labels. WinAlone seats three players and leaves seat 2 alone
 * in the hand with a given round, pot and uncalled bet. The review text, stacks and result grid
 * are then checked.
 */
#include "engine/hand/uncontested_pot.h"

#include "core/event_state.h"
#include "core/preferences_state.h"
#include "engine/hand/seat_labels.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "tests/engine/engine_fixture.h"

namespace velmora {
namespace {

class UncontestedPotTest : public EngineTest {
 protected:
  // Seat 2's hole cards are cards 1 and 2, in slots 1 and 2.
  void WinAlone(int32_t round, int32_t pot, int32_t uncalled) {
    SeatTable({1000, 1000, 1000}, 1);
    udtHand = HandRecord{};
    for (auto& seat : udtSeats) seat = SeatRecord{};
    udtSeats[2].booInHand = true;
    udtSeats[2].lngHoleCards = {0, 1, 2};
    udtHand.lngBettingRound = round;
    udtHand.lngPot = pot;
    udtHand.lngUncalledBet = uncalled;
    AwardUncontestedPot(udtHand.lngPot);
  }
};

struct UncontestedCase {
  std::string gameType;
  int32_t rakeSetting, round, pot, uncalled;
  int32_t won;
  std::string ending, grid;
};

// Preflop, the whole pot of 400 is won unraked, and the grid shows 300, the pot less the uncalled
// 100. In round 2, 208 less 200 uncalled leaves 8, which does not qualify. In round 2, 40 less 10
// leaves 30, which is raked 2, so 38 is won and the grid shows 28. In round 4, the pot of 70 pays
// a rake of 3 and 67 is won. A tournament has no rake, and its grid shows 1200 - 300 = 900.
TEST_F(UncontestedPotTest, RakeOnlyAfterTheFlopOnTheCalledPart) {
  const std::vector<UncontestedCase> cases = {
      {"Cash Game", -1, 1, 400, 100, 400, " without a showdown (no rake, non-qualified pot).",
       "$300"},
      {"Cash Game", -1, 2, 208, 200, 208, " without a showdown (no rake, non-qualified pot).",
       "$8"},
      {"Cash Game", -1, 2, 40, 10, 38, " without a showdown ($2 rake).", "$28"},
      {"Cash Game", -1, 3, 50, 0, 48, " without a showdown ($2 rake).", "$48"},
      {"Cash Game", -1, 4, 70, 0, 67, " without a showdown ($3 rake).", "$67"},
      {"Cash Game", 0, 4, 70, 0, 70, " without a showdown (rake is turned off).", "$70"},
      {"Tournament", -1, 4, 1200, 300, 1200, " without a showdown.", "900"},
  };
  for (const auto& c : cases) {
    udtEvent.strGameType = c.gameType;
    udtPreferences.lngCashGameRakeThePot = c.rakeSetting;
    WinAlone(c.round, c.pot, c.uncalled);
    EXPECT_EQ(Stack(2), 1000 + c.won) << c.ending;
    EXPECT_EQ(udtHand.lngPot, c.won);
    const std::string amount =
        Format(c.won, c.gameType == "Cash Game" ? "$###,###,###,##0" : "###,###,###,##0");
    EXPECT_EQ(udtHand.strActionReviewText, "\r\nP2 wins a pot of " + amount + c.ending + "\r\n");
    EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 2), c.grid);
    EXPECT_EQ(frmTable->flxResultSummaryDisplay.TextMatrix(1, 3), "------");
  }
  // The label still shows the 3 taken from the pot of 70. The rake-off and tournament cases after
  // it leave the label as it was.
  EXPECT_EQ(frmTable->lblRake.Caption, "Rake: $3");
}

// Seat 2, a computer seat, wins, so its first card, card 1, is shown face up in place of the
// face-down dealt card.
TEST_F(UncontestedPotTest, OnlyAComputerWinnersCardsAreShown) {
  udtPreferences.booShowAllWinningHands = true;
  WinAlone(2, 300, 0);
  EXPECT_EQ(frmTable->img1stFaceUpCard[2].Picture, "Little-2c");
  EXPECT_TRUE(frmTable->img1stFaceUpCard[2].Visible);
  EXPECT_FALSE(frmTable->imgDealtCards[2].Visible);
}

// Seat 1 is named and then given a stack of 0, so it reads All-in and marks the human as all-in.
// Seat 2 was seated with 0 and is an empty chair, so its name and personality labels are hidden.
TEST_F(UncontestedPotTest, SeatLabelsShowStacksAllInAndEmptyChairs) {
  SeatTable({1500, 0, 2500}, 1);
  udtTables[1].strPlayerNames[1] = "Hero";
  udtTables[1].lngStacks[1] = 0;
  udtEvent.lngCurrentTable = 2;  // another table being played still shows table 1
  RefreshSeatLabels();
  TableForm& form = *frmTable;
  EXPECT_EQ(form.lblStackSize[1].Caption, "All-in");
  EXPECT_TRUE(udtHand.booHumanAllIn);
  EXPECT_FALSE(form.lblPlayerName[2].Visible);
  EXPECT_FALSE(form.lblPlayerPersonality[2].Visible);
  EXPECT_EQ(form.lblStackSize[3].Caption, "2,500");
}

}  // namespace
}  // namespace velmora
