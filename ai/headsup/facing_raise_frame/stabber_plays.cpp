/*
 * Implements the two stabber plays; each acts and returns true only when its test passes, else
 * false so the next rule runs.
 */
#include "ai/headsup/facing_raise_frame/stabber_plays.h"

#include "ai/common/computer_player_frame.h"

namespace velmora {

bool OvercardsPushAgainstStabber(RaisePlay& play, const char* note) {
  const HeadsUpRaiseTerms& t = play.t;
  const int32_t overcards = play.seat.lngOvercards;
  // One overcard pushes only with a gutshot; two need no draw.
  if (t.HumanNotCommitted() && t.coversHumanInTournament && t.PotAtLeast(24) &&
      (overcards == 2 || (overcards > 0 && play.seat.booGutshotDraw))) {
    return play.AllIn(note);
  }
  return false;
}

bool PureBluffAgainstStabber(RaisePlay& play, const char* note) {
  // roll <= the ratio in per cent + 1
  if (play.t.HollowPercentReaches(PercentRoll() - 1))
    return play.Raise(SizeWord::kMidsizeBluff, note);
  return false;
}

}  // namespace velmora
