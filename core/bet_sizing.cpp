#include "core/bet_sizing.h"

#include <exception>
#include <string>

#include "core/event_state.h"
#include "core/running_notes.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// A spread size adds to the minimum raise a random whole percentage of the last raise, from
// `low` to `low + width - 1`, cut down to whole big blinds.
double Spread(double minimumRaise, double lastRaise, double bigBlind, int32_t width, int32_t low) {
  return minimumRaise + bigBlind * Int(Int(Rnd() * width + low) * lastRaise / 100 / bigBlind);
}

// Whole big blinds covering `chips`: at least one, one more when `chips` is not covered.
double BigBlindsCovering(double chips, double bigBlind) {
  double count = Int(chips / bigBlind);
  if (count < 1) count = 1;
  if (chips > count * bigBlind) count = count + 1;
  return count;
}

double RawRaiseSize(double toCall, SizeWord size) {
  const double pot = udtHand.lngPot;
  const double lastRaise = udtHand.lngLastRaiseSize;
  const double bigBlind = udtEvent.lngBigBlind;
  const double minimumRaise = toCall + lastRaise;
  const auto spread = [&](int32_t width, int32_t low) {
    return Spread(minimumRaise, lastRaise, bigBlind, width, low);
  };
  switch (size) {
    case SizeWord::kMinimum:
      return minimumRaise;
    case SizeWord::kStandard:
      return toCall + 2 * lastRaise;
    case SizeWord::kPotSize:
      return pot >= minimumRaise ? pot : minimumRaise;
    case SizeWord::kOverbetPot:
      if (minimumRaise > pot) return minimumRaise;
      return pot + Int(Rnd() * 30 + 20) * pot / 100;
    case SizeWord::kKillDraws: {
      const double amount = BigBlindsCovering(pot * 0.7, bigBlind) * bigBlind;
      return amount < minimumRaise ? minimumRaise : amount;
    }
    case SizeWord::kSmall:
      return spread(30, 20);
    case SizeWord::kMedium:
      return spread(50, 150);
    case SizeWord::kLarge:
      return spread(100, 225);
    case SizeWord::kTease:
      return spread(35, 0);
    case SizeWord::kTakeItHere:
      return spread(100, 300);
    case SizeWord::kSmallBluff:
    case SizeWord::kLittleBluff:
      return spread(75, 75);
    case SizeWord::kMidsizeBluff:
    case SizeWord::kMediumBluff:
      return spread(100, 100);
    case SizeWord::kBigBluff:
    case SizeWord::kLargeBluff:
      return spread(100, 200);
    case SizeWord::kRandomSize:
    case SizeWord::kRandomRaise:
      return spread(230, 20);
    case SizeWord::kAnyOtherWord:
      return spread(50, 50);
  }
  return minimumRaise;  // not reached: every size returns above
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

double GetAIRaiseSize(int32_t lngToCall, SizeWord size) {
  const double minimumRaise = static_cast<double>(lngToCall) + udtHand.lngLastRaiseSize;
  const double threeBigBlinds = 3.0 * udtEvent.lngBigBlind;
  double amount = RawRaiseSize(lngToCall, size);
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
