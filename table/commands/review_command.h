// The Review button: "Review Action" opens the hand's narration; "Review Hands", after a
// deal, turns every dealt seat's hole cards face up.
#pragma once

namespace velmora {

void frmTable_cmdReview_Click();

}  // namespace velmora
