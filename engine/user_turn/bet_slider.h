// The betting slider box: the slider, the amount box and its three pairs of arrows.
#pragma once

#include <cstdint>

#include "engine/user_turn/user_spot.h"

namespace velmora {

// Chips per slider step and the slider's top position for the chips between the minimum bet
// and the stack. The top position always stands for the whole stack.
struct SliderScale {
  int32_t unit = 0;
  int32_t max = 0;
  bool operator==(const SliderScale&) const = default;
};
SliderScale SliderScaleFor(int64_t span, int32_t bigBlind);

// The small-step arrows' step for a big blind.
int32_t SmallStepFor(int32_t bigBlind);

// Sets the slider up for the user's turn: offered only when the stack covers more than the
// minimum and a big blind and somebody else can still act. Leaves the minimum in the amount
// box's Tag (its floor) and the chips per step in the slider's Tag ("" when not offered).
void OfferBetSlider(const UserSpot& spot, int64_t minimum);

// The amount the box shows, in chips.
int64_t SliderBoxAmount();

void frmTable_lblDisplaySlideBettingBar_MouseMove(int32_t button, int32_t shift, float x, float y);
void frmTable_sldSliderBet_MouseMove(int32_t button, int32_t shift, float x, float y);
void frmTable_updSliderUpDownBBTicks_DownClick();
void frmTable_updSliderUpDownBBTicks_UpClick();
void frmTable_updSliderUpDownSingleTicks_DownClick();
void frmTable_updSliderUpDownSingleTicks_UpClick();
void frmTable_updSliderUpDownSmallTicks_DownClick();
void frmTable_updSliderUpDownSmallTicks_UpClick();

}  // namespace velmora
