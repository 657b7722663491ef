/*
 * Turns an amount into chip stacks and draws them. SplitIntoChipStacks spreads the amount over
 * udtChipDenominations. PlaceStacks lays the stacks out in a control array: element 0 is the
 * anchor and elements 1 to 16 are the stack images, set four to a row. The public calls clear the
 * old graphics before placing new ones, and they swallow any exception, so a failed draw leaves
 * whatever was already set.
 */
#include "table/view/chip_stacks.h"

#include <exception>
#include <string>

#include "core/chip_and_word_tables.h"
#include "core/event_state.h"
#include "core/sound_effects.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/table_picture_keys.h"

namespace velmora {

namespace {

constexpr int32_t kStacksPerRow = 4;
constexpr int32_t kChipWidth = 24;
constexpr int32_t kRowHeight = 18;
constexpr int32_t kChipThickness = 3;
constexpr int32_t kStackElements = 16;

void ClearChipGroup(ControlArray<Image>& group) {
  for (int32_t element = 1; element <= kStackElements; ++element) {
    Image& stack = group[element];
    stack.Picture.clear();
    stack.ToolTipText.clear();
    stack.Visible = false;
  }
}

std::string AmountToolTip(int32_t amount) {
  const char* pattern =
      udtEvent.strGameType == "Cash Game" ? "$###,###,###,##0" : "###,###,###,##0";
  return "  " + Format(amount, pattern) + "  ";
}

// A seat's rows grow upwards from its anchor, the pot's downwards.
void PlaceStacks(ControlArray<Image>& group, const std::vector<ChipStack>& stacks, int32_t amount,
                 bool growUpwards) {
  const int32_t count = static_cast<int32_t>(stacks.size());
  // The row count rounds up. Five stacks give (5 + 3) / 4 = 2 rows; no stacks still count as one
  // row.
  const int32_t rows = count == 0 ? 1 : (count + kStacksPerRow - 1) / kStacksPerRow;
  const Image& anchor = group[0];
  // Upward growth puts the last row on the anchor. With 2 rows and an anchor top of 300, the first
  // row starts at 282.
  const int32_t firstTop = growUpwards ? anchor.Top - kRowHeight * (rows - 1) : anchor.Top;
  // A single row is centred on the anchor: three stacks start 24 pixels left of it. Several rows
  // start 36 to the left, one and a half chip widths.
  const int32_t firstLeft =
      rows == 1 ? anchor.Left - kChipWidth / 2 * (count - 1) : anchor.Left - 36;
  const std::string toolTip = AmountToolTip(amount);
  for (int32_t k = 0; k < count; ++k) {
    const ChipStack& stack = stacks[static_cast<size_t>(k)];
    // A stack of more than 10 chips throws. The exception ends the whole draw in the caller's
    // catch, leaving the stacks already placed.
    if (stack.count > 10) {
      throw RuntimeError(errInvalidPropertyValue,
                         "No picture of " + std::to_string(stack.count) + " chips");
    }
    const int32_t row = k / kStacksPerRow;
    const int32_t column = k % kStacksPerRow;
    Image& image = group[k + 1];
    // Taller stacks start higher so that every stack's bottom chip sits on its row line. Four
    // chips start 9 pixels above the row top.
    image.Top = firstTop - kChipThickness * (stack.count - 1) + kRowHeight * row;
    // Each row shifts half a chip right of the one before.
    image.Left = firstLeft + kChipWidth * column + kChipWidth / 2 * row;
    image.Picture = ChipsKey(stack.count, stack.value);
    image.ToolTipText = toolTip;
    image.Visible = true;
    image.ZOrder(vbBringToFront);
  }
}

}  // namespace

std::vector<ChipStack> SplitIntoChipStacks(int32_t lngAmount) {
  std::vector<ChipStack> stacks;
  int32_t rest = lngAmount;
  // Element 0 of udtChipDenominations is skipped. The loop ends once nothing is left. Any rest
  // that the smallest denomination cannot cover is not shown.
  for (size_t row = 1; row < udtChipDenominations.size() && rest != 0; ++row) {
    const int32_t value = udtChipDenominations[row].lngAmount;
    if (value <= 0) continue;
    // A denomination is used only when the rest holds at least two of it, or exactly one. For
    // example, 150 against 100 gives 1.5, which is skipped, and 25 then gives 6 chips.
    if (static_cast<double>(rest) / value < 2 && rest != value) continue;
    const int32_t count = static_cast<int32_t>(Int(static_cast<double>(rest) / value));
    stacks.push_back({value, count});
    rest -= count * value;
  }
  return stacks;
}

void ClearChipGraphics(int32_t lngWhich) {
  try {
    TableForm& form = *frmTable;
    // 0 clears every seat, 1 to 10 clears that seat, and 99 clears the pot. Any other value does
    // nothing.
    if (lngWhich == kAllSeatChips) {
      for (int32_t seat = 1; seat <= 10; ++seat) ClearChipGroup(form.SeatChipGraphics(seat));
    } else if (lngWhich >= 1 && lngWhich <= 10) {
      ClearChipGroup(form.SeatChipGraphics(lngWhich));
    } else if (lngWhich == kPotChips) {
      ClearChipGroup(form.imgPotChipGraphics);
    }
  } catch (const std::exception&) {
  }
}

void DrawSeatChipStack(int32_t lngSeat, int32_t lngAmount) {
  try {
    if (lngSeat < 1 || lngSeat > 10) return;
    const std::vector<ChipStack> stacks = SplitIntoChipStacks(lngAmount);
    ClearChipGraphics(lngSeat);
    PlaceStacks(frmTable->SeatChipGraphics(lngSeat), stacks, lngAmount, true);
  } catch (const std::exception&) {
  }
}

void GatherChipsIntoPot(int32_t lngAmount) {
  try {
    // Every seat's chips disappear before the pot is redrawn with the whole amount.
    ClearChipGraphics(kAllSeatChips);
    const std::vector<ChipStack> stacks = SplitIntoChipStacks(lngAmount);
    ClearChipGraphics(kPotChips);
    PlaceStacks(frmTable->imgPotChipGraphics, stacks, lngAmount, false);
    PlaySoundEffect("CHIPSGATHERINTOPOT");
  } catch (const std::exception&) {
  }
}

}  // namespace velmora
