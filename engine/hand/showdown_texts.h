// The words of a showdown: hand descriptions, the result grid's hand text, and the review
// and caption texts of one pot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// "a Pair of Eights." or the category's name and a full stop ("a Flush.").
std::string WinningHandDescription(double handValue);
// The result grid's short hand text: "Two-Pair (KK/88)", "Set (777)", "Heart Flush" ...
std::string ResultGridHandText(double handValue, int32_t flushSuit);

// One settled pot as the announcement needs it; names and values in seat order.
struct PotAnnouncement {
  bool mainPot = false;
  int32_t amount = 0;  // the main pot after the rake
  std::vector<std::string> eligibleNames;
  std::vector<std::string> winnerNames;
  std::vector<double> winnerValues;
};

// Round(amount / winners), halves to even: what each winner receives and is said to receive;
// rounded down instead where the rounded share would leave the drawn winner less than nothing.
int32_t ShareOfPot(int32_t amount, int32_t winners);
// The text appended to the action review for the pot.
std::string PotReviewText(const PotAnnouncement& pot);
// The one-line caption of lblTextHandOutcome for the pot.
std::string PotCaptionText(const PotAnnouncement& pot);

}  // namespace velmora
