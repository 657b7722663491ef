/*
 * Builds the turn view from the raised-pot view and walks its ladders. ClimbFor picks the Dead
 * Money or main ladder, and Climb applies the first rung that holds, then writes that rung's note.
 * The last two functions read the user's habits from the stored profile.
 */
#include "ai/postflop/turn_vs_raise/turn_raise_view.h"

#include "core/human_profile_state.h"

namespace velmora::turn_raise {

TurnView::TurnView(const RaisedPotView& base) : RaisedPotView(base) {
  userOpened = UserOpened(*this);
}

int32_t TurnView::Roll() const {
  roll = PercentRoll();
  return roll;
}

bool Climb(std::span<const Rung> rungs, const TurnView& v, double tolerance, D& d) {
  // The copy carries this climb's tolerance. Rolls drawn by rungs land in the copy, not in the
  // caller's view.
  TurnView at = v;
  at.tolerance = tolerance;
  for (const Rung& rung : rungs) {
    if (!rung.holds(at)) continue;
    switch (rung.move.act) {
      case Act::kFold:
        Fold(d);
        break;
      case Act::kCall:
        Call(at.f, d);
        break;
      case Act::kAllIn:
        AllIn(at.f, d);
        break;
      case Act::kRaise:
        RaiseBy(at.f, d, rung.move.size.value());
        break;
    }
    if (rung.note != nullptr) WriteNote(rung.note);
    return true;
  }
  return false;
}

void ClimbFor(const TurnView& v, std::span<const Rung> main, std::span<const Rung> deadMoney,
              double tolerance, D& d) {
  Climb(v.deadMoney ? deadMoney : main, v, tolerance, d);
}

double FlopNoPairRaiseRate() {
  return HabitRatio(udtHumanProfile.lngHumanFlopRaisesNoPair,
                    udtHumanProfile.lngHumanFlopBetsFaced);
}

int32_t RaisesBelowTopPair() {
  return udtHumanProfile.lngHumanRaisesBelowTopPair;
}

}  // namespace velmora::turn_raise
