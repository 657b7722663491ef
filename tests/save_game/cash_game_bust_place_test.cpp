// A cash game's user busted in a hand that also empties more seats than the field counted at
// the last Deal (newcomers sat down since): the finishing place stays a place, a buy-back
// puts the user back in the field without one, and the session can still be saved.
#include "core/board_analysis.h"
#include "core/evaluator.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/event_end/human_outcome.h"
#include "engine/hand/showdown.h"
#include "tests/save_game/save_fixture.h"
#include "tests/support/card_codes.h"

namespace velmora {
namespace {

constexpr int32_t kAllIn = 200;

class CashGameBustPlaceTest : public SaveGameTest {
 protected:
  // Seat 1 (the user), the big stack on seat 2 and seat 3 were the field the last Deal
  // counted; three newcomers took seats 4 to 6 at the start of this one. Everyone is all-in
  // for 200 and seat 2 wins.
  void BustUserWithFourOthers() {
    TableRecord& table = udtTables[1];
    const std::vector<int32_t> stacks{0, kAllIn, 5000, kAllIn, kAllIn, kAllIn, kAllIn};
    for (size_t seat = 1; seat < table.lngStacks.size(); ++seat) {
      const int32_t stack = seat < stacks.size() ? stacks[seat] : 0;
      if (seat > 1) {
        table.strPlayerNames[seat] = stack > 0 ? "Seat " + std::to_string(seat) : "";
        table.strPersonalities[seat] = stack > 0 ? "Tough" : "";
      }
      table.lngStacks[seat] = stack;
    }
    udtEvent.lngPlayersRemaining = 3;
    udtEvent.lngCurrentTable = 1;

    // Aces on seat 2 against kings and queens, on a board that makes no straight or flush.
    const std::vector<std::pair<const char*, const char*>> holeCards{
        {"", ""},     {"Kh", "Qd"}, {"As", "Ad"}, {"Ks", "8d"},
        {"Qh", "8c"}, {"Kc", "6d"}, {"Qc", "6h"}};
    const std::vector<const char*> board{"", "2c", "7d", "9h", "Js", "3c"};
    udtHand.lngBettingRound = 4;
    udtHand.lngPlayersInHand = 0;
    udtHand.lngPot = 0;
    udtHand.lngStartingStacks.fill(0);
    for (size_t card = 1; card < board.size(); ++card)
      udtHand.lngBoardCards[card] = CardNo(board[card]);
    for (size_t seat = 1; seat < udtSeats.size(); ++seat) udtSeats[seat] = SeatRecord{};
    for (size_t seat = 1; seat < stacks.size(); ++seat) {
      udtHand.lngStartingStacks[seat] = stacks[seat];
      table.lngStacks[seat] -= kAllIn;
      udtHand.lngPot += kAllIn;
      udtSeats[seat].booInHand = true;
      udtSeats[seat].lngHoleCards = {0, CardNo(holeCards[seat].first),
                                     CardNo(holeCards[seat].second)};
      ++udtHand.lngPlayersInHand;
    }
    AnalyzeBoard();
    EvaluateSeatHands();
    ResolveShowdownAndPots(udtHand.lngPot);
  }
};

// Back in the field by a buy-back or a Never-Go-Broke credit, the session saves.
TEST_F(CashGameBustPlaceTest, AReturnAfterABigBustLeavesASessionThatSaves) {
  for (const bool neverGoBroke : {false, true}) {
    SCOPED_TRACE(neverGoBroke ? "Never-Go-Broke" : "buy-back");
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(StartProgram(81));
    ASSERT_NO_FATAL_FAILURE(LaunchEvent(kCashGame));
    Play(1);
    ASSERT_FALSE(EventOver());

    BustUserWithFourOthers();
    ASSERT_EQ(udtTables[1].lngStacks[1], 0);
    EXPECT_GE(udtEvent.lngHumanFinishPlace, 1);

    UpdateEndOfHandStats();
    udtPreferences.booNeverGoBroke = neverGoBroke;
    if (!neverGoBroke) {
      dialogs_->Answer(vbOK);
      dialogs_->Answer(vbYes);
    }
    HandleHumanOutcome();
    EXPECT_FALSE(udtEvent.booLeaveTable);
    EXPECT_EQ(udtTables[1].lngStacks[1], udtEvent.lngStartingChips);
    EXPECT_EQ(udtEvent.lngHumanFinishPlace, 0);

    ASSERT_NO_FATAL_FAILURE(SaveFromMenu(vbYes));
  }
}

}  // namespace
}  // namespace velmora
