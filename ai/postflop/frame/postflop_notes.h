// Notes that several postflop procedures write word for word, kept once.
#pragma once

namespace velmora {

// A bet raised after big action on the flop is laid down.
inline constexpr const char* kBigBetActionProtectionNote =
    ": Big Bet Action Protection, my bet is now being raised after big action on flop "
    "(OA:8812).";
// A big hand is laid down to a big bet.
inline constexpr const char* kBigBetProtectionNote = ": Big Bet Action Protection (OA:8766).";
// A big hand checks instead of betting into big action (a check's note, without ": ").
inline constexpr const char* kBigBetCheckNote = "Big Bet Action Protection (OA:9822).";

// A raised bet on a 2-3-4-5 board is given up.
inline constexpr const char* kWheelBoardFoldNote =
    ": The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it up to "
    "raise (63290).";

}  // namespace velmora
