#include "core/event_state.h"
#include "table/model/frmTable.h"
#include "table/view/table_window.h"
#include "tests/engine_events/events_fixture.h"

namespace velmora {
namespace {

class BuyingChipsTest : public EventsTest {};

// F3 tops a short cash-game stack up only between hands, whatever buttons the hand has left
// enabled, so the chips of a hand in progress never change under it.
TEST_F(BuyingChipsTest, F3IsRefusedWhileAHandIsInProgress) {
  struct Case {
    const char* name;
    bool handInProgress;
    bool insideADeal;
    int32_t stackAfter;
  };
  const Case cases[] = {
      {"between hands", false, false, 1500},
      {"a hand at the table", true, false, 600},
      {"inside the Deal command", false, true, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmTable.Reset();
    udtEvent.strGameType = "Cash Game";
    udtEvent.lngStartingChips = 1500;
    udtEvent.lngBuyIn = 1500;
    SeatTable({600, 1500});
    udtEvent.booHandInProgress = c.handInProgress;
    frmTable->cmdShowGameOptions.Enabled = true;
    int32_t key = vbKeyF3;
    if (c.insideADeal) {
      SetDealHandler([&key] { frmTable_Form_KeyDown(key, 0); });
      RunDealCommand();
      SetDealHandler({});
    } else {
      frmTable_Form_KeyDown(key, 0);
    }
    EXPECT_EQ(Stack(1), c.stackAfter);
    EXPECT_EQ(udtEvent.lngBuyIn, c.stackAfter == 600 ? 1500 : 2400);
  }
}

}  // namespace
}  // namespace velmora
