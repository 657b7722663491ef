/*
 * Builds the heads-up raise terms and runs a procedure's rules on them. The base after-raise part
 * is read first. Then come only the field for the raise count asked for, the bully flag and the
 * preflop re-raise flag. The rules fill a fresh draft, which the heads-up facing-bet closing block
 * then settles.
 */
#include "ai/headsup/facing_raise_frame/heads_up_raise_terms.h"

#include <algorithm>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

double RaiseFacedBigBlinds(const HeadsUpRaiseTerms& t) {
  if (t.toCall <= 0) return 0;
  int64_t raise = udtHand.lngLastRaiseSize;
  // Example: last raise 600, full to-call 900, stack 400. The call is not covered, so 400 counts,
  // and with a 100 big blind that gives 4.
  if (t.fullToCall > t.stack) raise = std::min<int64_t>(raise, t.stack);
  return static_cast<double>(raise) / static_cast<double>(t.bigBlind);
}

bool PreflopReraisedByOpponent(const HeadsUpRaiseTerms& t) {
  return t.preflopRaises > 2 && udtHand.lngPreflopRaiserPosition != t.Seat().lngPositionCode &&
         t.ownHandValue < 110;
}

}  // namespace

HeadsUpRaiseTerms ReadHeadsUpRaiseTerms(RaisesFaced raises) {
  HeadsUpRaiseTerms t;
  static_cast<AfterRaiseTerms&>(t) = ReadRaisedBetTerms(DrawReach::kHeadsUp);
  if (raises == RaisesFaced::kOne) {
    const SeatRecord& raiser = udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat));
    t.inPositionOnRaiser = t.Seat().lngPositionCode < raiser.lngPositionCode;
  } else {
    t.raiseBigBlinds = RaiseFacedBigBlinds(t);
  }
  t.trickyHuman = HumanBullies();
  t.preflopReraisedByOpponent = PreflopReraisedByOpponent(t);
  return t;
}

void RunHeadsUpRaiseDecision(RaisesFaced raises, HeadsUpRaiseRules rules) {
  const HeadsUpRaiseTerms terms = ReadHeadsUpRaiseTerms(raises);
  DraftDecision draft;
  rules(terms, draft);
  CloseFacingDecision(draft, kHeadsUpFacingBetClosing);
}

}  // namespace velmora
