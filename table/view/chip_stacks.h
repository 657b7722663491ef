// Chips in front of the seats and in the pot, drawn as stacks of chip pictures.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// Which chips ClearChipGraphics removes besides one seat's (1 to 10).
inline constexpr int32_t kAllSeatChips = 0;
inline constexpr int32_t kPotChips = 99;

// 0 clears every seat's chips, 1 to 10 that seat's, 99 the pot's; anything else nothing.
void ClearChipGraphics(int32_t lngWhich);
// Shows `lngAmount` in front of seat 1 to 10, replacing what it showed.
void DrawSeatChipStack(int32_t lngSeat, int32_t lngAmount);
// Clears every seat's chips, shows `lngAmount` as the pot and plays the gathering sound.
void GatherChipsIntoPot(int32_t lngAmount);

// One stack of an amount: `count` chips of `value`.
struct ChipStack {
  int32_t value = 0;
  int32_t count = 0;
  bool operator==(const ChipStack&) const = default;
};
// The stacks an amount is shown as, largest value first (udtChipDenominations).
std::vector<ChipStack> SplitIntoChipStacks(int32_t lngAmount);

}  // namespace velmora
