// The user's habits over the running event, read by the computer players.
#pragma once

#include <cstdint>

namespace velmora {

// Reset at every event launch, where the smallest open-raise size starts at 5.0.
struct HumanProfileRecord {
  // Every field has a default, so a value-initialized record, as ResetGameState assigns, is all
  // zeros and false.
  int32_t lngHumanHandsPlayed = 0;
  int32_t lngHumanLastHandPlayed = 0;
  int32_t lngHumanLimpChances = 0;
  int32_t lngHumanLimps = 0;
  int32_t lngHumanAggressionChances = 0;
  int32_t lngHumanPassiveCalls = 0;
  int32_t lngHumanPassiveChecks = 0;
  int32_t lngHumanAggressiveActions = 0;
  int32_t lngHumanFlopsSeen = 0;
  int32_t lngHumanFoldedBestHand = 0;
  int32_t lngHumanRebuys = 0;
  int32_t lngHumanAddOns = 0;
  bool booInTheMoneyNoticeShown = false;
  // Defaults to 0.0 here. The 5.0 start comes only from whatever sets it at launch, so a record
  // reset by assigning {} starts at 0.0.
  double dblHumanSmallestOpenRaiseBB = 0.0;
  double dblHumanLargestOpenRaiseBB = 0.0;
  int32_t lngHumanOpenRaisesSized = 0;
  // An int32, while the single sizes beside it are double, so any sum stored here keeps whole big
  // blinds only.
  int32_t lngHumanOpenRaiseSizeSumBB = 0;
  double dblHumanBestPreflopFold = 0.0;
  int32_t lngHumanOpenRaises = 0;
  int32_t lngHumanWeakOpenRaises = 0;
  int32_t lngHumanOversizedOpenRaises = 0;
  int32_t lngHumanOversizedOpenRaisesBelowKQ = 0;
  int32_t lngHumanReraises = 0;
  int32_t lngHumanReraisesBelowKQ = 0;
  int32_t lngHumanLimperRaiseChances = 0;
  int32_t lngHumanLimperRaises = 0;
  int32_t lngHumanLimperRaisesBelowA8 = 0;
  int32_t lngComputerStealRaises = 0;
  int32_t lngHumanResteals = 0;
  int32_t lngHumanRestealsBelowK8 = 0;
  int32_t lngHumanStealChances = 0;
  int32_t lngHumanStealsBelowK8 = 0;
  int32_t lngHumanStabChances = 0;
  int32_t lngHumanStabs = 0;
  int32_t lngHumanBigBetsNoPair = 0;
  int32_t lngHumanBigRaisesNoPair = 0;
  int32_t lngHumanFlopBetsFaced = 0;
  int32_t lngHumanFlopRaisesNoPair = 0;
  int32_t lngHumanFlopCallsNoPair = 0;
  int32_t lngHumanBetsFacedBelowTopPair = 0;
  int32_t lngHumanRaisesBelowTopPair = 0;
  int32_t lngHumanPreflopAllInsBelowKQ = 0;
  int32_t lngHumanPreflopAllIns = 0;
  int32_t lngHumanBluffBarrelStreet = 0;
};

}  // namespace velmora
