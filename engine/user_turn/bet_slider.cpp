/*
 * Runs the betting slider box on frmTable. OfferBetSlider sizes the slider for the chips between
 * the minimum and the user's stack, and stores the chips per step as text in the slider's Tag. The
 * mouse and arrow handlers then change the amount shown in txtSliderBetAmount. That text is the
 * shared state: SliderBoxAmount parses it back, the arrows keep it between the floor read from the
 * box's Tag and seat 1's stack at table 1, and the slider box's Bet button posts it. Only the
 * slider and ShowInAmountBox change the box's font; the arrows leave it as it is.
 */
#include "engine/user_turn/bet_slider.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/event_state.h"
#include "core/table_state.h"
#include "engine/hand/hand_context.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// The most slider positions used when stepping in round chip units rather than in big blinds.
constexpr int32_t kMostSteps = 160;
constexpr int32_t kBoxLeft = 447;
constexpr int32_t kBoxTop = 423;

struct SmallStepRow {
  int32_t upToBigBlind;
  int32_t step;
};

// Rows are searched in order, and the first row whose upToBigBlind is at least the big blind gives
// the step. For example, a big blind of 20 gives 5, and 600 gives 100.
constexpr std::array<SmallStepRow, 10> kSmallSteps{{
    {10, 1},
    {50, 5},
    {100, 10},
    {500, 50},
    {1'000, 100},
    {5'000, 500},
    {10'000, 1'000},
    {50'000, 5'000},
    {100'000, 10'000},
    {500'000, 50'000},
}};
// Used for any big blind above 500,000.
constexpr int32_t kLargestSmallStep = 100'000;

std::string Digits(int64_t value) {
  return Format(static_cast<double>(value), "############");
}

// Amounts too wide for the box's usual font are shown in a smaller one.
void ShowInAmountBox(int64_t amount) {
  TextBox& box = frmTable->txtSliderBetAmount;
  // The threshold for switching to the small font is 9,999,999 in a cash game and 99,999,999
  // otherwise.
  const int64_t widest = IsCashGame() ? 9'999'999 : 99'999'999;
  if (amount > widest) {
    box.Font.Name = "Small Fonts";
    box.Font.Size = 7;
  } else {
    box.Font.Name = "MS Sans Serif";
    box.Font.Size = 8;
  }
  box.Text = AmountText(amount);
}

// The arrows write the amount only; the font stays as the turn or the slider left it.
void WriteAmount(int64_t amount) {
  frmTable->txtSliderBetAmount.Text = AmountText(amount);
}

// The floor is the number stored as text in the amount box's Tag, rounded to whole chips.
int64_t BetFloor() {
  return static_cast<int64_t>(Round(Val(frmTable->txtSliderBetAmount.Tag)));
}

int64_t UserStack() {
  return udtTables.at(1).lngStacks[1];
}

// Does nothing when the amount is already at the floor; otherwise it never goes below the floor.
// For example, with a floor of 40, an amount of 60 and a step of 50, the box shows 40.
void StepDown(int64_t step) {
  const int64_t floor = BetFloor();
  const int64_t amount = SliderBoxAmount();
  if (amount == floor) return;
  WriteAmount(std::max(amount - step, floor));
}

void StepUp(int64_t step) {
  // Capped at seat 1's stack.
  WriteAmount(std::min(SliderBoxAmount() + step, UserStack()));
}

}  // namespace

SliderScale SliderScaleFor(int64_t span, int32_t bigBlind) {
  // Throws rather than dividing by a zero or negative big blind.
  if (bigBlind <= 0) throw RuntimeError(errDivisionByZero, "Division by zero");
  const auto bigBlindSteps = static_cast<int64_t>(Int(static_cast<double>(span) / bigBlind));
  // The + 1 adds a top position beyond the last whole step, which the slider handler maps to the
  // whole stack. For example, a span of 1,000 with a big blind of 20 gives 50 steps, so the result
  // is {20, 51}.
  if (bigBlindSteps <= kMostSteps) return {bigBlind, ToLong(bigBlindSteps + 1)};
  // Steps of a round number of chips, never fewer than five.
  double unit = Int(static_cast<double>(span) / kMostSteps);
  // The unit is rounded to a multiple of 5, with Round taking halves to even. For example, a span
  // of 10,000 gives Int(62.5) = 62, then Round(12.4) * 5 = 60, and the step count Int(10000 / 60)
  // = 166 is capped to 160, so the result is {60, 160}.
  unit = std::max(5 * Round(unit / 5), 5.0);
  const double steps = std::min(Int(static_cast<double>(span) / unit), double{kMostSteps});
  return {CLng(unit), CLng(steps)};
}

int32_t SmallStepFor(int32_t bigBlind) {
  for (const SmallStepRow& row : kSmallSteps) {
    if (bigBlind <= row.upToBigBlind) return row.step;
  }
  return kLargestSmallStep;
}

void OfferBetSlider(const UserSpot& spot, int64_t minimum) {
  TableForm& form = *frmTable;
  // When the slider is not offered, its Tag is cleared, so the slider handler's Val(Tag) would
  // read 0.
  if (spot.stack <= minimum + spot.bigBlind || spot.ableToAct == 1) {
    form.lblDisplaySlideBettingBar.Enabled = false;
    form.sldSliderBet.Tag.clear();
    return;
  }
  form.lblDisplaySlideBettingBar.Enabled = true;
  form.sldSliderBet.Value = 0;
  form.sldSliderBet.Min = 0;
  const SliderScale scale = SliderScaleFor(spot.stack - minimum, spot.bigBlind);
  // The unit is stored as text in the Tag and read back by the slider's MouseMove handler.
  form.sldSliderBet.Tag = Digits(scale.unit);
  form.sldSliderBet.Max = scale.max;
  ShowInAmountBox(minimum);
}

int64_t SliderBoxAmount() {
  std::string digits;
  // Strips dollar signs and commas before Val. For example, "$1,250" reads as 1250.
  for (const char c : frmTable->txtSliderBetAmount.Text) {
    if (c != '$' && c != ',') digits += c;
  }
  return static_cast<int64_t>(Round(Val(digits)));
}

void frmTable_lblDisplaySlideBettingBar_MouseMove(int32_t, int32_t, float, float) {
  TableForm& form = *frmTable;
  Label& hint = form.lblDisplaySlideBettingBar;
  // The caption is cleared only once, on the first hover that finds it non-empty.
  if (!hint.Caption.empty()) {
    hint.Caption = "";
    // The hint's area still opens the bar, but an empty box would say nothing.
    hint.BackStyle = vbTransparent;
  }
  // The box always opens at the same fixed position on the form.
  form.picSliderBet.Move(kBoxLeft, kBoxTop);
  form.picSliderBet.Enabled = true;
  form.picSliderBet.Visible = true;
}

void frmTable_sldSliderBet_MouseMove(int32_t button, int32_t, float, float) {
  // The slider only updates the box while the left button is held.
  if ((button & vbLeftButton) == 0) return;
  const Slider& slider = frmTable->sldSliderBet;
  const int64_t stack = UserStack();
  // The top position shows the whole stack, whatever the unit.
  if (slider.Value == slider.Max) {
    ShowInAmountBox(stack);
    return;
  }
  const int64_t unit = static_cast<int64_t>(Round(Val(slider.Tag)));
  // The shown amount is position times unit plus the floor, capped at the stack. For example, a
  // unit of 60 at position 10 with a floor of 40 shows 640.
  ShowInAmountBox(std::min(slider.Value * unit + BetFloor(), stack));
}

void frmTable_updSliderUpDownBBTicks_DownClick() {
  StepDown(udtEvent.lngBigBlind);
}

void frmTable_updSliderUpDownBBTicks_UpClick() {
  StepUp(udtEvent.lngBigBlind);
}

void frmTable_updSliderUpDownSingleTicks_DownClick() {
  const int64_t amount = SliderBoxAmount();
  // The single-chip arrows stop at the floor going down and at the stack going up.
  if (amount > BetFloor()) WriteAmount(amount - 1);
}

void frmTable_updSliderUpDownSingleTicks_UpClick() {
  const int64_t amount = SliderBoxAmount();
  if (amount + 1 <= UserStack()) WriteAmount(amount + 1);
}

void frmTable_updSliderUpDownSmallTicks_DownClick() {
  StepDown(SmallStepFor(udtEvent.lngBigBlind));
}

void frmTable_updSliderUpDownSmallTicks_UpClick() {
  StepUp(SmallStepFor(udtEvent.lngBigBlind));
}

}  // namespace velmora
