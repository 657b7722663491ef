/*
 * Turns the user's habit shares into the short verdicts the statistics tooltips show. Each verdict
 * comes from a constant table scanned in order, where the first matching row wins. The tables are
 * per-seat bands with low and high bounds, ladders of upper limits for ten seats and for the
 * folded-best-hand share, and ladders of lower limits for aggression and flops seen. Appended
 * verdicts begin with a blank so they can follow the tooltip's own sentence directly.
 */
#include "engine/between_hands/habit_verdicts.h"

#include <array>

#include "platform/runtime.h"

namespace velmora {

namespace {

// A band applies only to a table of exactly `seats` seats, and a share from low to high inclusive
// counts as good.
struct BandVerdicts {
  int32_t seats;
  double low;
  double high;
  const char* loose;  // below low
  const char* tight;  // above high
  const char* good;
};

// Bands cover two to nine seats, and eight and nine share the same bounds and words. For example,
// six seats at a share of 0.18 lies within 0.16 to 0.20, giving " Good (6 Handed)."
constexpr std::array<BandVerdicts, 8> kBands{{
    {2, 0.45, 0.75, " Loosen up a bit (headsup).", " Tighten up a bit (headsup).",
     " Good (headsup)."},
    {3, 0.40, 0.65, " Loosen up a bit (3 Handed).", " Tighten up a bit (3 Handed).",
     " Good (3 Handed)."},
    {4, 0.25, 0.35, " Loosen up a bit (4 Handed).", " Tighten up a bit (4 Handed).",
     " Good (4 Handed)."},
    {5, 0.20, 0.30, " Loosen up a bit (5 Handed).", " Tighten up a bit (5 Handed).",
     " Good (5 Handed)."},
    {6, 0.16, 0.20, " Loosen up a bit (6 Handed).", " Tighten up a bit (6 Handed).",
     " Good (6 Handed)."},
    {7, 0.15, 0.18, " Loosen up a bit (7 Handed).", " Tighten up a bit (7 Handed).",
     " Good (7 Handed)."},
    {8, 0.14, 0.18, " Loosen up a bit (8/9 Handed).", " Tighten up a bit (8/9 Handed).",
     " Good (8/9 Handed)."},
    {9, 0.14, 0.18, " Loosen up a bit (8/9 Handed).", " Tighten up a bit (8/9 Handed).",
     " Good (8/9 Handed)."},
}};

// A share matches a rung when it is at most `atMost`, so the ladders run upward and the first
// match is the narrowest.
struct Rung {
  double atMost;
  const char* verdict;
};

// Ten seats: the first rung whose limit the share does not exceed.
constexpr std::array<Rung, 13> kTenSeatLadder{{
    {0.08, " Too tight, or running badly (10 Handed)."},
    {0.10, " Rock tight (10 Handed)."},
    {0.11, " Perhaps a bit tight (10 Handed)."},
    {0.125, " Tight/Solid; Outstanding (10 Handed)."},
    {0.135, " Excellent patience (10 Handed)."},
    {0.145, " Good patience (10 Handed)."},
    {0.155, " Decent patience (10 Handed)."},
    {0.17, " A bit loose (10 Handed)."},
    {0.185, " A little loose (10 Handed)."},
    {0.20, " Too loose (10 Handed)."},
    {0.30, " You must tighten your starting hand choices (10 Handed)."},
    {0.40, " If a novice, you must play fewer hands (10 Handed)."},
    {0.50, " If a novice, FAR too many hands (10 Handed)."},
}};

struct FlopsSentence {
  int32_t atLeast;
  const char* sentence;
};

// Rows run from most flops down, and the last, at zero, catches any count that is not negative.
constexpr std::array<FlopsSentence, 7> kNeverFolded{{
    {500, "You've never given up the best hand. Unbelievable."},
    {300, "You've never given up the best hand. Outstanding instincts."},
    {200, "You've never given up the best hand. Excellent reads."},
    {100, "You've never given up the best hand. Great reads."},
    {50, "You've never given up the best hand. Good concentration."},
    {25, "You've never given up the best hand. Nice playing."},
    {0, "You've never laid down the best hand."},
}};

// Shares above 0.12 pass this ladder and get the flops-dependent sentences below.
constexpr std::array<Rung, 6> kFoldedShare{{
    {0.05, " Amazing instincts."},
    {0.065, " Outstanding instincts."},
    {0.08, " Great instincts."},
    {0.10, " Solid instincts."},
    {0.11, " Adequate instincts."},
    {0.12, " Decent instincts."},
}};

struct AggressionRung {
  double atLeast;
  const char* verdict;
};

// Rows run downward, and the -1.0 row catches any share from zero up.
constexpr std::array<AggressionRung, 8> kAggression{{
    {0.9, " Killer instinct."},
    {0.8, " Power Poker."},
    {0.7, " Nice aggression."},
    {0.6, " Solid aggression."},
    {0.5, " Mediocre aggression."},
    {0.4, " Lacking adequate aggression."},
    {0.2, " Passive (a 4-letter word)."},
    {-1.0, " Calling Station."},
}};

// Beyond the share ladder the verdict depends on how many flops the share is measured over.
const char* FoldedShareVerdict(double share, int32_t flopsSeen) {
  // For example, a share of 0.07 passes 0.05 and 0.065 and stops at 0.08, giving " Great
  // instincts."
  for (const Rung& rung : kFoldedShare) {
    if (share <= rung.atMost) return rung.verdict;
  }
  // More than 40 flops counts as a long run and picks the blunter sentence of each pair.
  const bool longRun = flopsSeen > 40;
  if (share < 0.165) {
    return longRun ? " Your instincts need sharpening."
                   : " Hopefully, you'll improve over the long run.";
  }
  if (share <= 0.20) {
    return longRun ? " Try to 'play back' a little more on borderline folds."
                   : " Don't sweat the short run.";
  }
  return longRun ? " Dreadful. You must be more aggressive!"
                 : " Hopefully more hands played will even this out.";
}

}  // namespace

// For example, at ten seats a share of 0.13 stops at the 0.135 rung, " Excellent patience"; any
// share above 0.50 reaches the line after the loop.
std::string HandsPlayedVerdict(int32_t seats, double share) {
  if (seats == 10) {
    for (const Rung& rung : kTenSeatLadder) {
      if (share <= rung.atMost) return rung.verdict;
    }
    return " If a novice, you're likely Dead Money (10 Handed).";
  }
  for (const BandVerdicts& band : kBands) {
    if (band.seats != seats) continue;
    if (share < band.low) return band.loose;
    if (share > band.high) return band.tight;
    return band.good;
  }
  // A seat count with no band adds nothing to the tooltip.
  return "";
}

std::string FoldedBestHandTip(int32_t folded, int32_t flopsSeen) {
  if (folded == 0) {
    for (const FlopsSentence& row : kNeverFolded) {
      if (flopsSeen >= row.atLeast) return row.sentence;
    }
    // This is reached only for a negative flops count.
    return kNeverFolded.back().sentence;
  }
  // The tiny addend keeps the division finite when no flop was seen. For example, 3 folds over 40
  // flops gives 0.075, shown as about 7.5% with " Great instincts."
  const double share = folded / (flopsSeen + 0.000001);
  return " Approximately " + Format(share, "##0.0%") + " of the " +
         Format(flopsSeen, "###,###,###,##0") + " flops seen." +
         FoldedShareVerdict(share, flopsSeen);
}

std::string AggressionVerdict(double share) {
  for (const AggressionRung& rung : kAggression) {
    if (share >= rung.atLeast) return rung.verdict;
  }
  // This is reached only when no comparison holds, as for a NaN share.
  return kAggression.back().verdict;
}

}  // namespace velmora
