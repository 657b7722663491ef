/*
 * Fills the heads-up preflop terms once per decision from the shared reading, the table and the
 * user's profile. Clears is the bar test the preflop plays apply to these hands.
 */
#include "ai/headsup/preflop_frame/preflop_terms.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr size_t kHumanSeat = 1;

// One orbit is an ante from each dealt-in seat plus both blinds. Example: 2 seats, ante 10 and
// blinds 50/100 make 220, so a 2000 stack gives M 9 (9.09 rounded).
int64_t MRatio(const SituationReading& r) {
  const int64_t orbit =
      static_cast<int64_t>(r.dealtIn) * udtEvent.lngAnte + udtEvent.lngSmallBlind + r.bigBlind;
  return static_cast<int64_t>(Round(static_cast<double>(r.stack) / static_cast<double>(orbit)));
}

}  // namespace

// Either the key reaches minKey or both ranks reach their minima. Example: {1210, 11, 10} passes
// queen-ten by key and jack-ten by ranks.
bool Clears(const HeadsUpHand& hand, const HandBar& bar) {
  return hand.key >= bar.minKey ||
         (hand.hole1Rank >= bar.minFirst && hand.hole2Rank >= bar.minSecond);
}

HeadsUpPreflopTerms ReadHeadsUpPreflopTerms(CoverStack cover) {
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  HeadsUpPreflopTerms t;
  // The shared reading is copied in first because the key, the stack in big blinds and the M ratio
  // below all read from it.
  static_cast<SituationReading&>(t) = ReadSituation();
  t.key = PreflopKey(t.handValue);
  t.toCall = ToCallCappedAtStack();
  t.stackBigBlinds = StackInBigBlinds(t.stack, t.bigBlind);
  t.mRatio = MRatio(t);
  t.coversHuman = CoversTheHuman(cover, CoverGames::kTournamentLike);
  t.humanStack = table.lngStacks.at(kHumanSeat);  // read only where the seat covers the user
  t.handsPlayedRatio = PlayRatio();
  t.limpRatio = HabitRatio(udtHumanProfile.lngHumanLimps, udtHumanProfile.lngHumanLimpChances);
  return t;
}

}  // namespace velmora
