#include "core/bet_sizing.h"

#include <array>
#include <exception>
#include <string_view>

#include "core/game_state.h"
#include "core/running_notes.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// A spread size adds to the minimum raise a random whole percentage of the last raise, from
// `low` to `low + width - 1`, cut down to whole big blinds.
struct SpreadSize {
  std::string_view word;
  int32_t width;
  int32_t low;
};

constexpr std::array<SpreadSize, 13> kSpreadSizes = {{
    {"Small", 30, 20},
    {"Medium", 50, 150},
    {"Large", 100, 225},
    {"Tease", 35, 0},
    {"TakeItHere", 100, 300},
    {"Small bluff", 75, 75},
    {"Little bluff", 75, 75},
    {"Midsize bluff", 100, 100},
    {"Medium bluff", 100, 100},
    {"Big bluff", 100, 200},
    {"Large bluff", 100, 200},
    {"Random size", 230, 20},
    {"Random raise", 230, 20},
}};

constexpr SpreadSize kOtherWordSize = {"", 50, 50};

double Spread(double minimumRaise, double lastRaise, double bigBlind, const SpreadSize& size) {
  return minimumRaise +
         bigBlind * Int(Int(Rnd() * size.width + size.low) * lastRaise / 100 / bigBlind);
}

const SpreadSize* FindSpread(const std::string& word) {
  for (const SpreadSize& size : kSpreadSizes) {
    if (size.word == word) return &size;
  }
  return nullptr;
}

// Whole big blinds covering `chips`: at least one, one more when `chips` is not covered.
double BigBlindsCovering(double chips, double bigBlind) {
  double count = Int(chips / bigBlind);
  if (count < 1) count = 1;
  if (chips > count * bigBlind) count = count + 1;
  return count;
}

double RawRaiseSize(double toCall, const std::string& word) {
  const double pot = udtHand.lngPot;
  const double lastRaise = udtHand.lngLastRaiseSize;
  const double bigBlind = udtEvent.lngBigBlind;
  const double minimumRaise = toCall + lastRaise;
  if (word == "Minimum") return minimumRaise;
  if (word == "Standard") return toCall + 2 * lastRaise;
  if (word == "Pot size") return pot >= minimumRaise ? pot : minimumRaise;
  if (word == "Overbet pot") {
    if (minimumRaise > pot) return minimumRaise;
    return pot + Int(Rnd() * 30 + 20) * pot / 100;
  }
  if (word == "Kill draws") {
    const double amount = BigBlindsCovering(pot * 0.7, bigBlind) * bigBlind;
    return amount < minimumRaise ? minimumRaise : amount;
  }
  const SpreadSize* spread = FindSpread(word);
  return Spread(minimumRaise, lastRaise, bigBlind, spread != nullptr ? *spread : kOtherWordSize);
}

}  // namespace

int64_t PotPercentChips(int32_t percent) {
  const double bigBlind = udtEvent.lngBigBlind;
  // The percentage is applied as a fraction in doubles on purpose: 7 % of 700 is a hair above
  // 49, which makes a second big blind of 49.
  const double share = udtHand.lngPot * (percent / 100.0);
  return static_cast<int64_t>(BigBlindsCovering(share, bigBlind) * bigBlind);
}

int32_t GetPotPercentBet(int32_t lngPercent) {
  try {
    return CLng(static_cast<double>(PotPercentChips(lngPercent)));
  } catch (const std::exception&) {
    return 0;  // a bet beyond the chip range is no bet
  }
}

double GetAIRaiseSize(int32_t lngToCall, const std::string& strSize) {
  const double minimumRaise = static_cast<double>(lngToCall) + udtHand.lngLastRaiseSize;
  const double threeBigBlinds = 3.0 * udtEvent.lngBigBlind;
  double amount = RawRaiseSize(lngToCall, strSize);
  try {
    const int32_t seat = udtHand.lngActingSeat;
    const std::string& personality = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
                                         .strPersonalities.at(static_cast<size_t>(seat));
    if (personality != "Dead Money" && amount < threeBigBlinds) {
      if (GMRunningNotesWanted()) {
        AddGMRunningNote("Seat " + Format(seat, "#0") +
                         ": ADMIN: The raising function had to increase this tough player's "
                         "raise from " +
                         Format(amount, "########0") +
                         " to a minimum of 3bb so it didn't look Zezu Zoz (34022).");
      }
      amount = threeBigBlinds;
    }
  } catch (const std::exception&) {
    // An unknown seat or table skips the three-big-blind floor; the legal minimum still holds.
  }
  if (amount < minimumRaise) amount = minimumRaise;
  return amount;
}

}  // namespace velmora
