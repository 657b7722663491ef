/*
 * Turns showdown results into text. A hand value carries its category in the hundreds and a rank
 * in the units, which WinningHandDescription and ResultGridHandText read. PotReviewText and
 * PotCaptionText build the review and caption wording of one PotAnnouncement. ShareOfPot is the
 * split used by both the wording and the payout, so the shares shown match those paid to every
 * winner but the drawn one.
 */
#include "engine/hand/showdown_texts.h"

#include "core/chip_and_word_tables.h"
#include "engine/hand/hand_context.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

std::string RankLetter(int32_t rank) {
  static const char* const kLetters[] = {"T", "J", "Q", "K", "A"};
  // Ranks 10 to 14 become T, J, Q, K and A; any other rank prints as its number.
  if (rank >= 10 && rank <= 14) return kLetters[rank - 10];
  return CStr(rank);
}

std::string Repeated(int32_t rank, int32_t times) {
  std::string text;
  for (int32_t i = 0; i < times; ++i) text += RankLetter(rank);
  return text;
}

// The hundreds of the value, so 312 gives category 3.
int32_t Category(double handValue) {
  return static_cast<int32_t>(Int(handValue / 100));
}

std::string JoinedNames(const std::vector<std::string>& names, const std::string& separator) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) text += (i > 0 ? separator : "") + names[i];
  return text;
}

std::string InvolvingLines(const std::string& heading, const PotAnnouncement& pot) {
  std::string text = vbCrLf + heading + vbCrLf;
  for (const auto& name : pot.eligibleNames) text += vbCrLf + "  -" + name;
  return text;
}

}  // namespace

std::string WinningHandDescription(double handValue) {
  const int32_t category = Category(handValue);
  if (category == 1) {
    // Example: 109 gives category 1 and rank 9, read from the plural rank names.
    const auto rank = static_cast<size_t>(Int(handValue - 100));
    return "a Pair of " + strRankPluralNames.at(rank) + ".";
  }
  return strHandCategoryNames.at(static_cast<size_t>(category)) + ".";
}

std::string ResultGridHandText(double handValue, int32_t flushSuit) {
  switch (Category(handValue)) {
    case 0:
      return "High Card";
    case 1:
      return "Pair (" + Repeated(static_cast<int32_t>(Int(handValue - 100)), 2) + ")";
    case 2: {
      // Example: 213.05 gives top 13 and decimals .05, so second is 5, giving "Two-Pair (KK/55)".
      const auto top = static_cast<int32_t>(Int(handValue - 200));
      // The second pair sits in the first two decimals; whole it, so 4.9999... names fives.
      const double decimals = Val(Format(handValue - 200 - top, ".##"));
      const int32_t second = CLng(Round(decimals * 100));
      return "Two-Pair (" + Repeated(top, 2) + "/" + Repeated(second, 2) + ")";
    }
    case 3:
      return "Set (" + Repeated(static_cast<int32_t>(Int(handValue - 300)), 3) + ")";
    case 4:
      return "Straight";
    case 5:
      // flushSuit indexes the suit names and is read only for a flush.
      return strSuitNames.at(static_cast<size_t>(flushSuit)) + " Flush";
    case 6:
      return "Full House";
    case 7:
      return "Quads";
    // Category 8, and anything higher, reads as a straight flush.
    default:
      return "Straight Flush";
  }
}

int32_t ShareOfPot(int32_t amount, int32_t winners) {
  const int32_t rounded = CLng(Round(static_cast<double>(amount) / winners));
  // The drawn winner takes what the others' shares leave. Where a share rounded up leaves
  // less than nothing (9 among 6), the share is rounded down and the drawn winner takes the
  // remainder, so no chip is made and no tied winner is paid below zero.
  const int64_t left = int64_t{amount} - int64_t{winners - 1} * rounded;
  return left < 0 ? amount / winners : rounded;  // pots are never negative
}

std::string PotReviewText(const PotAnnouncement& pot) {
  const std::string amount = AmountText(pot.amount);
  const auto winners = static_cast<int32_t>(pot.winnerNames.size());
  // A side pot with one contender names no hand and no other players.
  if (!pot.mainPot && pot.eligibleNames.size() == 1) {
    return vbCrLf + "Uncontested sidepot: " + vbCrLf + vbCrLf + "  ***" + pot.winnerNames[0] +
           " takes sidepot of " + amount + " without opposition.";
  }
  std::string text =
      InvolvingLines(pot.mainPot ? "Main pot involving: " : "Sidepot involving: ", pot);
  if (winners == 1) {
    return text + vbCrLf + "  ***" + pot.winnerNames[0] +
           (pot.mainPot ? " wins " : " takes pot of ") + amount + " with " +
           WinningHandDescription(pot.winnerValues[0]);
  }
  // Every winner is printed with the same share; the drawn winner's odd chips are not mentioned.
  const std::string share = AmountText(ShareOfPot(pot.amount, winners));
  text += vbCrLf + vbCrLf + (pot.mainPot ? "Main pot SPLIT: " : "Sidepot SPLIT: ") + vbCrLf;
  for (int32_t i = 0; i < winners; ++i) {
    text += vbCrLf + "  ***" + pot.winnerNames[static_cast<size_t>(i)] +
            (pot.mainPot ? " receives " : " receives share of ") + share + " with " +
            WinningHandDescription(pot.winnerValues[static_cast<size_t>(i)]);
  }
  return text;
}

std::string PotCaptionText(const PotAnnouncement& pot) {
  const std::string amount = AmountText(pot.amount);
  const auto winners = static_cast<int32_t>(pot.winnerNames.size());
  // Read before any branch, so the announcement needs at least one winner; a split caption
  // describes every winner by the first one's hand.
  const std::string desc = WinningHandDescription(pot.winnerValues[0]);
  if (!pot.mainPot && pot.eligibleNames.size() == 1) {
    return "Uncontested sidepot: " + pot.winnerNames[0] + " takes " + amount +
           " without opposition.";
  }
  const std::string share = AmountText(ShareOfPot(pot.amount, winners));
  std::string eachWinner;
  for (const auto& name : pot.winnerNames) eachWinner += name + ", ";
  if (pot.mainPot) {
    if (winners == 1)
      return pot.winnerNames[0] + " wins the main pot of " + amount + " with " + desc;
    // eachWinner ends with ", ", which the following "each with" completes.
    return "The pot was split evenly at " + share + " each by " + eachWinner + "each with " + desc;
  }
  // Side-pot captions list every contender before the result.
  const std::string involving = "Sidepot involving " + JoinedNames(pot.eligibleNames, ", ") + ". ";
  if (winners == 1) {
    return involving + pot.winnerNames[0] + " takes pot of " + amount + " with " + desc;
  }
  return involving + "The pot was split evenly at " + share + " each by " + eachWinner + "with " +
         desc;
}

}  // namespace velmora
