// The written story of the hand at table 1, shown by the review window and kept with an
// archived hand.
#pragma once

#include <string>

namespace velmora {

// Appends the text and CR LF to udtHand.strActionReviewText.
void AppendActionReviewText(const std::string& strText);

}  // namespace velmora
