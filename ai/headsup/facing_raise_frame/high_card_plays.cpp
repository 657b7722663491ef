/*
 * Holds the high-card plays that the heads-up flop and turn procedures share when facing a raise;
 * each returns true once it has set the draft through a RaisePlay action, or false to let the next
 * rule run.
 */
#include "ai/headsup/facing_raise_frame/high_card_plays.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/preferences_state.h"

namespace velmora {

double HighCardTolerance(const RaisePlay& play) {
  // Example: a tolerance of 6 with 8 outs gives 6 + 4 + 4 = 14 big blinds.
  return udtTolerances.lngToleranceBelowTopPair + Round(play.seat.lngOuts / 2.0) + 4;
}

bool SemiBluffPush(RaisePlay& play, const char* note) {
  const HeadsUpRaiseTerms& t = play.t;
  const int32_t overcards = play.seat.lngOvercards;
  if (!(t.coversHumanInTournament && !t.inPositionOnRaiser &&
        (t.draws.Any() || (play.seat.booGutshotDraw && overcards == 2)) && t.PotAtLeast(20) &&
        udtHumanProfile.lngHumanRaisesBelowTopPair > 0)) {
    return false;
  }
  const int32_t roll = PercentRoll();
  // The test is negated: the seat pushes unless the roll misses the lying ratio, it holds no
  // overcard and it is not Aggressive.
  if (!(!play.LyingPercentReaches(roll) && overcards <= 0 && !t.Is("Aggressive"))) {
    return play.AllIn(note);
  }
  if (t.OddsAtLeast(300) || t.LyingRate() > 0.3) return play.Call();
  if (overcards == 2 && t.OddsAtLeast(240)) return play.Call();
  return false;
}

bool RadicalBluffOrFold(RaisePlay& play, const char* note) {
  const HeadsUpRaiseTerms& t = play.t;
  const bool bluffs = t.humanHoldsLead && udtHand.booFlopCheckedAround &&
                      udtPreferences.lngHumanPlayerSkillLevel >= 2 && t.deep &&
                      !t.inPositionOnRaiser && t.LyingRate() > 0.2 && t.stackBigBlinds >= 40;
  if (bluffs && play.LyingPercentReaches(PercentRoll()))
    return play.Raise(SizeWord::kMidsizeBluff, note);
  return play.Fold();
}

}  // namespace velmora
