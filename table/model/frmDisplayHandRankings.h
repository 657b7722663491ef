// The poker hand rankings: ten ranks from the royal flush down, each with an example hand of
// five small cards and a short description.
#pragma once

#include "platform/forms/forms.h"

namespace velmora {

class DisplayHandRankingsForm : public Form {
 public:
  DisplayHandRankingsForm();

  ControlArray<Label> lblRankName{*this, "lblRankName", 1, 10};
  // Five cards per rank: rank r's cards are elements 5 x (r - 1) + 1 to 5 x r.
  ControlArray<Image> imgCardImages{*this, "imgCardImages", 1, 50};
  ControlArray<Label> lblRankDescription{*this, "lblRankDescription", 1, 10};
};

inline FormInstance<DisplayHandRankingsForm> frmDisplayHandRankings;

}  // namespace velmora
