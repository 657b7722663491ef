#include "ai/preflop/unopened/open_grid.h"

#include "ai/common/computer_player_frame.h"
#include "core/human_profile_state.h"

namespace velmora::preflop {

namespace {

constexpr int64_t kRedzoneOrbits = 4;
constexpr int64_t kRedzoneWideOrbits = 5;
constexpr int32_t kRedzoneWideGeneAbove = 75;
constexpr int64_t kMove1OrbitsAtMost = 2;

}  // namespace

// Gate: (not "Dead Money", the user in the hand, not a cash game) and (orbits <= 4, or
// orbits <= 5 with gene above 75).
Decision RedzoneMoves(const PreflopFrame& f, const RedzoneRow& row) {
  const bool gate = !Is(f, "Dead Money") && f.humanInHand && !f.cashGame &&
                    (f.orbitsLeft <= kRedzoneOrbits ||
                     (f.orbitsLeft <= kRedzoneWideOrbits && f.gene > kRedzoneWideGeneAbove));
  if (!gate) return std::nullopt;
  if (f.orbitsLeft <= kMove1OrbitsAtMost && row.test1(f)) return AllInWithNote(f, row.note1);
  if (f.orbitsLeft <= row.move2OrbitsAtMost && row.test2(f)) return AllInWithNote(f, row.note2);
  return std::nullopt;
}

bool BrannockRaises(const PreflopFrame& f) {
  const bool staysOut = PlayRatio() >= 0.14 && (f.level < 8 || f.stackBB < 24) &&
                        udtHumanProfile.lngHumanWeakOpenRaises != 0 && f.gene <= 65;
  return !staysOut;
}

}  // namespace velmora::preflop
