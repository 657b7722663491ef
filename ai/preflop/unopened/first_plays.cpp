// The unopened pot's plays before the position grids.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/unopened/open_grid.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop {

namespace {

// Picks preflop plays for an unopened pot outside the position grids: a rock's fixed raise or
// fold, a late-position steal, an aggressive squeeze, a short-stack shove for the Dead Money
// class, and three-handed play. Each public function returns a Decision or std::nullopt, and
// std::nullopt leaves the frame to whatever the caller tries next. They read the frame together
// with the shared udtHand and udtSeats tables. AggressiveSqueeze also writes a plan into the
// deciding player's seat.
constexpr int32_t kStealDealtInAtLeast = 6;
constexpr int32_t kStealLevelAtLeast = 4;
constexpr int32_t kHumanSeat = 1;
constexpr double kRestealBelow = 0.25;
constexpr int32_t kSqueezeDealtInAtLeast = 6;
constexpr int32_t kShortStackBBsAtMost = 4;
constexpr int32_t kThreeHanded = 3;

bool InBand(const PreflopFrame& f, int64_t low, int64_t below) {
  return f.handKey >= low && f.handKey < below;
}

// "HV > n - level": a pair above the level's bar.
bool AbovePairBar(const PreflopFrame& f, int32_t bar) {
  // The level lowers the bar. Bar 110 at level 4 needs a key above (110 - 4) * 100 = 10600, while
  // at level 6 it needs only 10400. The difference is widened to int64_t before the multiply.
  return f.handKey > static_cast<int64_t>(bar - f.level) * 100;
}

Decision StealByPosition(const PreflopFrame& f) {
  const bool aggressive = Is(f, "Aggressive") && f.stackBB >= 14;
  const bool tough = Is(f, "Tough") && f.stackBB >= 24;
  const bool deadMoney = Is(f, "Dead Money") && f.stackBB >= 28;
  // Position 2 has no Dead Money play. A seat in neither position 1 nor 2 falls to the last block,
  // where Aggressive raises any hand when the gene is over 90 or the roll is 90 or less.
  if (f.position == 2) {
    if (aggressive && (f.handKey >= HV(13.08) || BothAtLeast(f, 10, 8))) return Raise(f, 2, 2);
    if (tough && (InBand(f, HV(14.08), HV(15)) || AbovePairBar(f, 110) || BothAtLeast(f, 11, 10))) {
      return Raise(f, 2, 2);
    }
    return std::nullopt;
  }
  if (f.position == 1) {
    if (aggressive && (f.handKey >= HV(12.08) || BothAtLeast(f, 9, 8))) return Raise(f, 1, 3);
    if (tough && (InBand(f, HV(14.07), HV(15)) || AbovePairBar(f, 111) || BothAtLeast(f, 10, 9))) {
      return Raise(f, 2, 2);
    }
    if (deadMoney && (f.handKey >= HV(13.11) || BothAtLeast(f, 11, 10))) return Raise(f, 1, 1);
    return std::nullopt;
  }
  if (aggressive && (f.gene > 90 || Roll() <= 90)) return Raise(f, 0, 4);
  if (tough && (InBand(f, HV(13.08), HV(15)) || AbovePairBar(f, 112) || BothAtLeast(f, 9, 8))) {
    return Raise(f, 1, 3);
  }
  if (deadMoney && (f.handKey >= HV(13.08) || BothAtLeast(f, 11, 10))) return Raise(f, 1, 1);
  return std::nullopt;
}

Decision ThreeHandedAgainstTheUser(const PreflopFrame& f) {
  if (!f.humanInHand) return std::nullopt;
  if (f.handKey >= HV(110) || f.handKey == HV(14.13)) {
    const int32_t roll = Roll();
    // A higher gene means more raises: with gene 70 a roll of 71 or more calls, except for
    // Aggressive, who always raises.
    return roll > f.gene && !Is(f, "Aggressive") ? Call(f) : Raise(f, 2, 2);
  }
  if (f.handKey >= HV(107)) {
    WriteNote(": Always raising large right out at Table 1 with Medium pairs (SH54118).");
    return Raise(f, 1, 3);
  }
  const double hp = PlayRatio();
  if (hp < 0.25 || (hp < 0.4 && f.position == 1)) {
    WriteNote(
        ": Attacking human with a button raise since he is playing too few hands (SH541833).");
    return Raise(f, 2, 2);
  }
  if (f.stackBB >= 40 && (IsPair(f) || f.suited || Gap(f) <= 2)) {
    WriteNote(
        ": Playing small ball (small pairs, suited, connectors) at human table if on decent stack "
        "(SH58008).");
    return Call(f);
  }
  if (BothAtLeast(f, 9, 8)) {
    WriteNote(
        ": Attacking live human with an opening raise with any two cards 10 or laregr "
        "(SH599823).");
    return Raise(f, 2, 2);
  }
  return std::nullopt;
}

Decision ThreeHandedDeadMoney(const PreflopFrame& f) {
  if (f.handKey >= HV(14.12)) return Raise(f, 3, 2);
  if (f.handKey >= HV(13.1)) return Roll() > f.gene ? Call(f) : Raise(f, 2, 1);
  if (Gap(f) <= 2 || f.handKey >= HV(12.09) || f.suited || BothAtLeast(f, 9, 8)) return Call(f);
  return std::nullopt;
}

}  // namespace

Decision RockRule(const PreflopFrame& f) {
  // Past this gate the rule always ends in a raise or a fold.
  if (!IsRockPlayer(f)) return std::nullopt;
  WriteNote(RockNote(f.procedure));
  bool raises = false;
  if (f.blindMarker == "SB") {
    raises = f.handKey >= HV(13) || BothAtLeast(f, 10, 10);
  } else if (f.position <= 2) {
    raises = f.handKey >= HV(14.1);
  } else {
    raises = f.handKey > HV(107) || (f.handKey >= HV(14.12) && f.handKey <= HV(14.13));
  }
  return raises ? Raise(f, 2, 2) : Fold();
}

Decision LatePositionSteal(const PreflopFrame& f) {
  const bool stealSeat = f.blindMarker == "SB" || f.position == 1 || f.position == 2;
  if (!f.tableOne || udtHand.lngPlayersDealtIn < kStealDealtInAtLeast ||
      f.level < kStealLevelAtLeast || !stealSeat) {
    return std::nullopt;
  }
  // This path needs the human in a blind and in the hand, re-stealing under a quarter of the time,
  // with 14 big blinds behind. When it applies, a tighter hand bar replaces StealByPosition. The
  // Dead Money class never takes this path.
  if (!Is(f, "Dead Money") && !udtSeats.at(kHumanSeat).strBlindMarker.empty() && f.humanInHand &&
      RestealRatio() < kRestealBelow && f.stackBB >= 14) {
    // Otherwise the rule ends here without a decision.
    if (f.handKey >= HV(12.08) || BothAtLeast(f, 8, 8)) return Raise(f, 2, 2);
    return std::nullopt;
  }
  return StealByPosition(f);
}

Decision AggressiveSqueeze(const PreflopFrame& f) {
  if (!Is(f, "Aggressive") || !f.humanInHand) return std::nullopt;
  const int32_t rollA = Roll();
  // Goes on with a roll under the gene, or with any roll once six or more players were dealt in.
  if (!(rollA < f.gene || udtHand.lngPlayersDealtIn >= kSqueezeDealtInAtLeast)) {
    return std::nullopt;
  }
  if (!((Gap(f) <= 1 && f.suited) || f.position <= 3)) return std::nullopt;
  const int32_t rollB = Roll();
  if (!(DM() < rollB || f.gene == 100)) return std::nullopt;
  WriteNote(
      ": Since I'm Aggro player, making SA move at the pot from later position or with suited "
      "connectors (from any position) (44356).");
  Decision raise = Raise(f, 2, 2);
  const int32_t rollC = Roll();
  // The raise stands either way. This roll only decides whether the player's own seat is marked to
  // bet the flop, and gene 100 always marks it. The mark is kept in udtSeats, outside this frame.
  if (f.gene == 100 || rollC <= 75) {
    udtSeats.at(static_cast<size_t>(f.seat)).strAIPlan = "BetOutOnFlop";
  }
  return raise;
}

Decision DeadMoneyShortStack(const PreflopFrame& f) {
  // Tournament only: it needs the Dead Money class, table one and at most 4 big blinds.
  if (!Is(f, "Dead Money") || !f.tableOne || f.cashGame || f.stackBB > kShortStackBBsAtMost) {
    return std::nullopt;
  }
  if (f.handKey == HV(11.1) || f.handKey == HV(12.11) || f.handKey >= HV(13.11)) {
    return AllInWithNote(f, ": Dead Money Shortstack Defense (SP: 23688).");
  }
  return std::nullopt;
}

Decision ThreeHanded(const PreflopFrame& f) {
  if (udtHand.lngPlayersDealtIn != kThreeHanded) return std::nullopt;
  // Whatever the Dead Money helper returns, std::nullopt included, ends the three-handed rule.
  if (Is(f, "Dead Money")) return ThreeHandedDeadMoney(f);
  if (Decision d = ThreeHandedAgainstTheUser(f)) return d;
  if (IsPair(f)) {
    const int32_t roll = Roll();
    return Is(f, "Aggressive") || roll <= 35 ? Raise(f, 2, 2) : Call(f);
  }
  if (f.handKey >= HV(13.08) || BothAtLeast(f, 10, 9)) {
    const int32_t roll = Roll();
    return roll > f.gene && !Is(f, "Aggressive") ? Call(f) : Raise(f, 2, 2);
  }
  if (Is(f, "Aggressive")) {
    const int32_t roll = Roll();
    // One roll feeds both tests, so the limp needs a gene below 15. With gene 10, a roll of 12
    // misses the raise and, at 40 big blinds, calls.
    if (roll <= f.gene) return Raise(f, 2, 2);
    if (roll <= 15 && f.stackBB >= 40) return Call(f);
  }
  return std::nullopt;
}

}  // namespace velmora::preflop
