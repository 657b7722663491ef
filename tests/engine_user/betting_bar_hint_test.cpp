// The betting bar's hint goes for good at the first hover, and leaves no empty box behind;
// its area still opens the bar at later turns.
#include <gtest/gtest.h>

#include "engine/user_turn/bet_slider.h"
#include "engine/user_turn/human_turn.h"
#include "platform/forms/user_actions.h"
#include "table/model/frmTable.h"
#include "tests/engine_user/user_table.h"

namespace velmora {
namespace {

using BettingBarHintTest = UserTableTest;

TEST_F(BettingBarHintTest, TheHintLeavesNoEmptyBoxAndItsAreaStillOpensTheBar) {
  TableForm& form = *frmTable;
  Label& hint = form.lblDisplaySlideBettingBar;
  ASSERT_EQ(hint.BackStyle, vbOpaque);
  for (int turn = 1; turn <= 2; ++turn) {
    SCOPED_TRACE(turn);
    Put({.round = 2, .pot = 600});
    bool shown = false;
    PlayTurn([&] {
      MouseMove(hint, 0, 0, 10, 8);
      shown = form.picSliderBet.Visible;
      Click(form.cmdFoldOrCheck);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hint.Caption.empty());
    EXPECT_EQ(hint.BackStyle, vbTransparent);
  }
}

}  // namespace
}  // namespace velmora
