// The limped pot with three or four players dealt in, before the grids; the big blind skips it.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limped/limped_rules.h"
#include "core/event_state.h"

namespace velmora::preflop {

namespace {

Decision AgainstTheUser(P f) {
  if (!f.humanInHand) return std::nullopt;
  if (f.handKey > HV(110) || f.handKey == HV(14.13)) {
    const int32_t roll = Roll();
    return !Is(f, "Aggressive") && roll > f.gene ? Call(f) : Raise(f, 3, 2);
  }
  if (f.handKey >= HV(107) && f.handKey <= HV(110)) {
    Decision d = Raise(f, 2, 3);
    WriteNote(": Always raising large right out at Table 1 with Medium pairs (SH54119).");
    return d;
  }
  if (PlayRatio() < 0.28 && f.position == 1 && udtHand.lngPlayersInHand <= 3) {
    Decision d = Raise(f, 2, 2);
    WriteNote(
        ": Attacking human with a button raise, and no more than 3 players still in hand, since "
        "he is playing too few hands (SH541834).");
    return d;
  }
  if (f.stackBB >= 24 && IsPair(f)) {
    WriteNote(": Playing small ball with small pairs at human table if on decent stack (SH58009).");
    return Call(f);
  }
  return std::nullopt;
}

// One roll: call when the seat is not "Aggressive", the roll is above 90 and the level at most
// 10; otherwise raise[1, E + 2].
Decision StrongHand(P f) {
  const int32_t roll = Roll();
  return !Is(f, "Aggressive") && roll > 90 && f.level <= 10 ? Call(f) : RaiseOverLimpers(f, 1, 2);
}

// One roll: call when it is above 5 before the level; otherwise raise[1, E + 3].
Decision PlayableHand(P f, int32_t levelBelow) {
  const int32_t roll = Roll();
  return roll > 5 && f.level < levelBelow ? Call(f) : RaiseOverLimpers(f, 1, 3);
}

bool SuitedClass(P f, std::string_view handClass) {
  return IsClass(f, handClass) && f.suited;
}

Decision FourHanded(P f) {
  if (IsClass(f, "KQ") || IsClass(f, "KJ") || f.handKey >= HV(14.08)) return StrongHand(f);
  if (SuitedClass(f, "Medium connectors") || f.handKey >= HV(13.1) || BothAtLeast(f, 10, 10) ||
      (SuitedClass(f, "Small connectors") && Entered() >= 2)) {
    return PlayableHand(f, 18);
  }
  return std::nullopt;
}

Decision ThreeHanded(P f) {
  if (f.handKey >= HV(13.08)) return StrongHand(f);
  if (SuitedClass(f, "Medium connectors") || f.handKey >= HV(12.08) || BothAtLeast(f, 10, 10)) {
    return PlayableHand(f, 20);
  }
  return std::nullopt;
}

Decision DeadMoney(P f) {
  if (f.handKey >= HV(14.1) && Roll() <= 70) return Raise(f, 2, 1);
  if (Gap(f) <= 2 || f.handKey >= HV(12.09) || f.suited || BothAtLeast(f, 10, 8)) return Call(f);
  return std::nullopt;
}

}  // namespace

Decision LimpedShortHanded(const PreflopFrame& f) {
  if (udtHand.lngPlayersDealtIn > 4 || f.blindMarker == "BB") return std::nullopt;
  if (Is(f, "Dead Money")) return DeadMoney(f);
  if (Decision d = AgainstTheUser(f)) return d;
  return udtHand.lngPlayersDealtIn == 4 ? FourHanded(f) : ThreeHanded(f);
}

}  // namespace velmora::preflop
