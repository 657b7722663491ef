// Plays the heads-up preflop rules share: raise sizes in big blinds, grids of hand rows, and
// the short-stack shoves that the open and the big blind's option write with their own bars.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"

namespace velmora {

// The to-call plus Round(Rnd x a + b) big blinds, drawn now.
int64_t DrawnRaise(const HeadsUpPreflopTerms& terms, float a, float b);
// The to-call plus k big blinds, nothing drawn.
int64_t FixedRaise(const HeadsUpPreflopTerms& terms, int64_t k);

// One line of a hand grid: the first line whose hand matches decides; a line may leave the
// word empty to let the rules after the grid run.
struct HandGridRow {
  bool (*matches)(const HeadsUpHand& hand);
  void (*decide)(DraftDecision& draft, const HeadsUpPreflopTerms& terms);
};
// Runs the first matching line; false when none matched.
bool RunHandGrid(std::span<const HandGridRow> grid, DraftDecision& draft,
                 const HeadsUpPreflopTerms& terms);

// The shove of a short stack: at table 1 the hand must clear the bar of the first band whose
// limit in big blinds the stack does not exceed.
struct StackBand {
  Decimal maxBigBlinds;
  HandBar bar;
};
bool ClearsStackBand(const HeadsUpPreflopTerms& terms, std::span<const StackBand> bands);
// A stack of at most `postedBigBlinds` that has chips in shoves any hand at every table;
// otherwise the stack bands decide.
bool ShortStackShoves(const HeadsUpPreflopTerms& terms, Decimal postedBigBlinds,
                      std::span<const StackBand> bands);

// Pressure on a user with at most `maxHumanBigBlinds` whom the seat covers: the hand must
// clear the bar of the band of the user's stack as a share of the seat's (below 0.1, 0.2, 0.3;
// never from 0.3), and then a roll must be at most the gene.
struct ShareBand {
  double belowShare;
  HandBar bar;
};
bool PressuresShortHuman(const HeadsUpPreflopTerms& terms, int32_t maxHumanBigBlinds,
                         std::span<const ShareBand> bands);
// Its note.
inline constexpr const char* kPressureNote =
    ": Putting major pressure on the human player by pushing All-in when he's on a shortstack "
    "and I have an appropriate hand (HU:2009).";

// Both ranks at least these.
struct RankBar {
  int32_t minFirst;
  int32_t minSecond;
};

// The first three rules of the open and of the big blind's option, each with its own bars:
// the short stack that has posted shoves anything, then, at table 1, the stack bands; the
// pressure on a short user; the redzone defence in tournaments.
struct EarlyShoves {
  Decimal postedStackBigBlinds;  // a stack at most this many big blinds, chips posted
  std::array<StackBand, 3> stackBands;
  std::array<ShareBand, 3> pressureBands;
  int64_t redzoneMaxM;
  std::array<RankBar, 2> redzoneHands;
  const char* redzoneNote;
};
// Sets "All-in" of the whole stack and writes the rule's note when one of them fires.
bool RunEarlyShoves(DraftDecision& draft, const HeadsUpPreflopTerms& terms,
                    const EarlyShoves& shoves);

}  // namespace velmora
