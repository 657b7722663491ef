// Turning a computer player's sizing intention into chips.
#pragma once

#include <cstdint>

namespace velmora {

// `lngPercent` percent of the pot, rounded up to whole big blinds and at least one big blind.
int32_t GetPotPercentBet(int32_t lngPercent);
// The same bet in 64 bits, for a pot share beyond the 32-bit chip range (a bet of twice a pot
// of more than a billion chips); the caller caps it at the stack.
int64_t PotPercentChips(int32_t percent);

// The sizes a computer player's raise is named by, one for each size word of the rules
// ("Minimum", "Small", "Pot size", "Big bluff" ...). Words that size alike ("Small bluff" and
// "Little bluff") stay apart so each rule names the size as its rule does.
enum class SizeWord {
  kMinimum,
  kSmall,
  kMedium,
  kLarge,
  kStandard,
  kPotSize,
  kOverbetPot,
  kTease,
  kTakeItHere,
  kSmallBluff,
  kLittleBluff,
  kMidsizeBluff,
  kMediumBluff,
  kBigBluff,
  kLargeBluff,
  kRandomSize,
  kRandomRaise,
  kKillDraws,
  // The table's last row, "any other word": a medium spread of 50 to 99 % of the last raise.
  kAnyOtherWord,
};

// The chips a raise by the acting seat puts in, the call of `lngToCall` included, for a size,
// lifted to three big blinds for players who are not "Dead Money" and to the legal minimum
// raise. Whole for every size but "Overbet pot"; callers round it into chips.
double GetAIRaiseSize(int32_t lngToCall, SizeWord size);

}  // namespace velmora
