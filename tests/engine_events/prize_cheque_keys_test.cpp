// The prize cheque answers to the keys a user tries first: Return and Escape both accept it.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/event_state.h"
#include "engine/event_end/frmInTheMoneyCheck.h"
#include "events_fixture.h"
#include "platform/forms/user_actions.h"
#include "platform/runtime.h"

namespace velmora {
namespace {

using PrizeChequeKeysTest = EventsTest;

TEST_F(PrizeChequeKeysTest, ReturnAndEscapeAcceptTheCheque) {
  udtEvent.strGameType = "Sit and Go";
  udtEvent.lngHumanFinishPlace = 2;
  udtEvent.lngBuyIn = 100;
  udtEvent.dblHumanPrizeMoney = 300;
  // Each key gets a fresh Show; the doEvents hook runs while the modal form waits and presses the
  // key once the cheque is visible.
  for (const int32_t key : {vbKeyReturn, vbKeyEscape}) {
    SCOPED_TRACE(key);
    int32_t pressed = 0;
    SetWaitHooks({.doEvents =
                      [&] {
                        // Before the form exists, or once it is hidden, the hook does nothing.
                        if (!frmInTheMoneyCheck.Exists() || !frmInTheMoneyCheck->Visible()) return;
                        ++pressed;
                        PressKey(*frmInTheMoneyCheck, key, 0, key);
                      },
                  .waitUntil = nullptr});
    frmInTheMoneyCheck->Show(vbModal);
    // One press is enough: the form hid itself and ended the modal wait before the hook could
    // press again.
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(frmInTheMoneyCheck.Exists() && frmInTheMoneyCheck->Visible());
  }
}

}  // namespace
}  // namespace velmora
