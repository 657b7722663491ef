// Three or four players dealt in: a wider range against a single raise before the grid.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::single_raised {

namespace {

// A "Tough" seat's fresh roll above its gene holds a raise back early in the event, while the
// user's habits give no reason to raise.
bool HeldBack(P f, bool userGivesNoReason) {
  const int32_t roll = Roll();
  return roll > f.gene && !Is(f, "Aggressive") && f.level <= 10 && userGivesNoReason;
}

bool LooseUserRaised(P f) {
  return PlayRatio() > 0.6 && f.humanIsRaiser;
}

Decision FourStillIn(P f) {
  if (IsClass(f, "Medium pair") && f.handKey > HV(107)) return Raise3(f);
  if (f.handKey > HV(106) || IsClass(f, "AQ") || IsClass(f, "AK")) {
    if (!HeldBack(f, WeakOpenRatio() <= 0.25 || !f.humanIsRaiser)) return Raise2(f);
  }
  if (f.handKey >= HV(13.1) || (f.handKey == HV(12.11) && f.suited)) {
    return LooseUserRaised(f) || f.level >= 12 ? Raise2(f) : Call(f);
  }
  return std::nullopt;
}

Decision OtherCounts(P f) {
  if (f.handKey > HV(106) && f.handKey < HV(110)) return Raise2Wide(f);
  if (f.handKey > HV(14.1) && f.handKey < HV(100)) {
    if (!HeldBack(f, PlayRatio() <= 0.6 || !f.humanIsRaiser)) return Raise2(f);
  }
  if (IsClass(f, "Big connectors") || IsClass(f, "Medium connectors") || f.handKey >= HV(13.05) ||
      BothAtLeast(f, 10, 8)) {
    const int32_t roll = Roll();
    return LooseUserRaised(f) || roll <= 5 || f.level >= 12 ? Raise2(f) : Call(f);
  }
  return std::nullopt;
}

}  // namespace

Decision ShortHanded(P f) {
  if (Is(f, "Dead Money") || udtHand.lngPlayersDealtIn >= 5 || RaiseAbove(f, 5.5)) {
    return std::nullopt;
  }
  return udtHand.lngPlayersInHand == 4 ? FourStillIn(f) : OtherCounts(f);
}

Decision DeadMoneyShortHanded(P f) {
  if (!Is(f, "Dead Money") || udtHand.lngPlayersDealtIn >= 5 || RaiseAbove(f, 6.5)) {
    return std::nullopt;
  }
  if ((f.handKey >= HV(107) || f.handKey == HV(14.13)) && Roll() <= f.gene) return Raise2Wide(f);
  if (f.handKey >= HV(13.08) || BothAtLeast(f, 10, 9)) return Call(f);
  return std::nullopt;
}

}  // namespace velmora::preflop::single_raised
