/*
 * Turns an advisor outcome into the guide box's text and frame, and also provides the box's error
 * look.
 */
#include "guide/guide_display.h"

#include "core/event_state.h"
#include "guide/hand_guide_texts.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

const char* FrameOf(Verdict verdict) {
  switch (verdict) {
    case Verdict::Greenlight:
      return kGuideGreenFrame;
    case Verdict::Redlight:
      return kGuideRedFrame;
    case Verdict::Optional:
    case Verdict::None:
      break;
  }
  // Optional and None both get the cyan frame.
  return kGuideCyanFrame;
}

}  // namespace

void ShowGuideOutcome(const AdviceOutcome& outcome) {
  int32_t n = 0;
  if (outcome.kind == AdviceOutcome::Kind::Leaf) {
    // For a leaf with first 3 and last 5 the width is 3, so the draw gives 3, 4 or 5.
    const int32_t width = outcome.last - outcome.first + 1;
    n = static_cast<int32_t>(Int(Rnd() * width + outcome.first));
  }
  udtHand.lngGuideTextNo = n;
  // at() throws on a text number outside the table; the advisors' handler then shows the error
  // look.
  frmTable->lblGuideTextLogicDescription.Caption = strHandGuideTexts.at(static_cast<size_t>(n));
  frmTable->picGuideTextLogicDescription.Picture = FrameOf(outcome.verdict);
}

void ShowGuideError() {
  udtHand.lngGuideTextNo = 0;
  frmTable->lblGuideTextLogicDescription.Caption = "";
  frmTable->picGuideTextLogicDescription.Picture = kGuideCyanFrame;
}

}  // namespace velmora
