// The running event's prize pool: its totals, the places paid and each place's prize.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class DisplayPrizePoolForm : public Form {
 public:
  DisplayPrizePoolForm();

  Label labelTotalPrizePool{*this, "labelTotalPrizePool"};
  Label lblTotalPrizePool{*this, "lblTotalPrizePool"};
  Label labelEntryFee{*this, "labelEntryFee"};
  Label lblEntryFee{*this, "lblEntryFee"};
  Label labelNumPlayers{*this, "labelNumPlayers"};
  Label lblNumPlayers{*this, "lblNumPlayers"};
  Label labelNumPlayersRemaining{*this, "labelNumPlayersRemaining"};
  Label lblNumPlayersRemaining{*this, "lblNumPlayersRemaining"};
  Label labelNumPlacesPaid{*this, "labelNumPlacesPaid"};
  Label lblNumPlacesPaid{*this, "lblNumPlacesPaid"};
  Grid flxPrizeBreakdown{*this, "flxPrizeBreakdown"};
  Label labelNumRebuys{*this, "labelNumRebuys"};
  Label lblNumRebuys{*this, "lblNumRebuys"};
  Label labelNumAddons{*this, "labelNumAddons"};
  Label lblNumAddons{*this, "lblNumAddons"};
  CommandButton cmdExit{*this, "cmdExit"};
};

inline FormInstance<DisplayPrizePoolForm> frmDisplayPrizePool;

// The window's height in twips with and without the rebuy rows, and its client height in
// pixels for a window of that height (less the title bar and borders).
inline constexpr int32_t kPrizePoolHeightWithRebuys = 7320;
inline constexpr int32_t kPrizePoolHeightWithoutRebuys = 6915;
inline constexpr int32_t PrizePoolClientHeight(int32_t heightTwips) {
  return (heightTwips - 435) / 15;
}

}  // namespace velmora
