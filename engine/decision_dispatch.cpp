/*
 * Picks the computer player's decision procedure from the shared hand state in udtHand, udtSeats
 * and udtEvent. Preflop, the choice goes by whether anyone has entered, how many raises there have
 * been and the acting seat's own bet. After the flop it is a situation row and a street column of
 * a fixed table. DecideForComputerSeat runs the special checks first, and the situation procedure
 * only when those leave udtAIDecision's name empty. A function given to SetComputerDecider
 * replaces both.
 */
#include "engine/decision_dispatch.h"

#include <array>

#include "ai/headsup/facing_raises_decisions.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/preflop_decisions.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/facing_bet_decisions.h"
#include "ai/postflop/facing_raises_decisions.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/preflop/preflop_decisions.h"
#include "ai/preflop/reraised_pot_decisions.h"
#include "core/game_state.h"

// The # turns the argument into text, so a Decider's name always matches its function:
// VELMORA_DECIDER(DecideFlopVsBet) gives {"DecideFlopVsBet", &DecideFlopVsBet}.
#define VELMORA_DECIDER(procedure) \
  Decider {                        \
#procedure, &procedure         \
  }

namespace velmora {

namespace {

// One row of situations, by street: flop, turn, river.
using StreetDeciders = std::array<Decider, 3>;

// The values index the rows of PostflopDeciders, so this order must match that table's row order;
// reordering one alone hands seats the wrong procedure.
enum PostflopSituation {
  kMultiRaiseMultiWay,
  kMultiRaiseHeadsUp,
  kOneRaiseHeadsUp,
  kBetRaisedMultiWay,
  kOneRaiseMultiWay,
  kFacingBetMultiWay,
  kFacingBetHeadsUp,
  kFirstActionMultiWay,
  kFirstActionHeadsUp,
};

// Rows follow PostflopSituation and columns are flop, turn, river; the table is built once, on
// first use.
const std::array<StreetDeciders, 9>& PostflopDeciders() {
  static const std::array<StreetDeciders, 9> table{{
      {VELMORA_DECIDER(DecideFlopVsMultiRaise), VELMORA_DECIDER(DecideTurnVsMultiRaise),
       VELMORA_DECIDER(DecideRiverVsMultiRaise)},
      {VELMORA_DECIDER(DecideHeadsUpFlopVsMultiRaise),
       VELMORA_DECIDER(DecideHeadsUpTurnVsMultiRaise),
       VELMORA_DECIDER(DecideHeadsUpRiverVsMultiRaise)},
      {VELMORA_DECIDER(DecideHeadsUpFlopVsRaise), VELMORA_DECIDER(DecideHeadsUpTurnVsRaise),
       VELMORA_DECIDER(DecideHeadsUpRiverVsRaise)},
      {VELMORA_DECIDER(DecideFlopAfterBetRaised), VELMORA_DECIDER(DecideTurnAfterBetRaised),
       VELMORA_DECIDER(DecideRiverAfterBetRaised)},
      {VELMORA_DECIDER(DecideFlopVsRaise), VELMORA_DECIDER(DecideTurnVsRaise),
       VELMORA_DECIDER(DecideRiverVsRaise)},
      {VELMORA_DECIDER(DecideFlopVsBet), VELMORA_DECIDER(DecideTurnVsBet),
       VELMORA_DECIDER(DecideRiverVsBet)},
      {VELMORA_DECIDER(DecideHeadsUpFlopVsBet), VELMORA_DECIDER(DecideHeadsUpTurnVsBet),
       VELMORA_DECIDER(DecideHeadsUpRiverVsBet)},
      {VELMORA_DECIDER(DecideFlopFirstAction), VELMORA_DECIDER(DecideTurnFirstAction),
       VELMORA_DECIDER(DecideRiverFirstAction)},
      {VELMORA_DECIDER(DecideHeadsUpFlopFirstAction), VELMORA_DECIDER(DecideHeadsUpTurnFirstAction),
       VELMORA_DECIDER(DecideHeadsUpRiverFirstAction)},
  }};
  return table;
}

// Preflop (round 1) counts as heads-up with two or fewer dealt in; later rounds need exactly two.
bool HeadsUp() {
  return udtHand.lngBettingRound == 1 ? udtHand.lngPlayersDealtIn <= 2
                                      : udtHand.lngPlayersDealtIn == 2;
}

const SeatRecord& ActingSeat() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
}

// The acting seat's chips put in during the current round, indexed by the round number.
int32_t ActingRoundBet() {
  return ActingSeat().lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
}

Decider PreflopDecider() {
  const bool headsUp = HeadsUp();
  const int32_t raises = udtHand.lngRaisesThisRound;
  const SeatRecord& seat = ActingSeat();
  // Nobody has entered the pot yet, so the seat is first in.
  if (udtHand.lngPlayersEntered == 0) {
    return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopOpen) : VELMORA_DECIDER(DecidePreflopOpen);
  }
  if (raises == 0) {
    return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopVsLimp)
                   : VELMORA_DECIDER(DecidePreflopVsLimpers);
  }
  if (raises == 1) {
    // A seat other than the big blind holding exactly the big blind has limped and now faces the
    // raise; the big blind's forced bet is the same amount, hence the marker test.
    const bool limped = seat.strBlindMarker != "BB" && ActingRoundBet() == udtEvent.lngBigBlind;
    if (limped) {
      return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopVsRaiseAfterLimp)
                     : VELMORA_DECIDER(DecidePreflopVsRaiseAfterLimp);
    }
    return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopVsRaise)
                   : VELMORA_DECIDER(DecidePreflopVsRaise);
  }
  if (raises == 2) {
    // The level the first raise set: with a current bet of 600 and a last raise of 400, that is
    // 200. A seat not at that level that has not raised this round faces both raises at once; that
    // case has no heads-up procedure.
    const int64_t reraisedBet =
        static_cast<int64_t>(udtHand.lngCurrentBet) - udtHand.lngLastRaiseSize;
    if (ActingRoundBet() != reraisedBet && !seat.booRaisedThisRound) {
      return VELMORA_DECIDER(DecidePreflopVsDoubleRaise);
    }
    return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopVsReraise)
                   : VELMORA_DECIDER(DecidePreflopVsReraise);
  }
  // Three or more raises.
  return headsUp ? VELMORA_DECIDER(DecideHeadsUpPreflopVsMultiRaise)
                 : VELMORA_DECIDER(DecidePreflopVsMultiRaise);
}

PostflopSituation PostflopSituationOfActingSeat() {
  const bool headsUp = HeadsUp();
  const int32_t raises = udtHand.lngRaisesThisRound;
  // Raises are tested before the facing-a-bet case, since a raised round also leaves the current
  // bet above the seat's.
  if (raises >= 2) return headsUp ? kMultiRaiseHeadsUp : kMultiRaiseMultiWay;
  if (raises == 1) {
    if (headsUp) return kOneRaiseHeadsUp;
    // Multi-way with one raise: the seat that opened the betting is facing a raise of its own bet.
    return ActingSeat().booOpenedBetting ? kBetRaisedMultiWay : kOneRaiseMultiWay;
  }
  if (udtHand.lngCurrentBet > ActingRoundBet()) {
    return headsUp ? kFacingBetHeadsUp : kFacingBetMultiWay;
  }
  return headsUp ? kFirstActionHeadsUp : kFirstActionMultiWay;
}

// Empty until SetComputerDecider fills it; while set, it replaces all the choosing in
// DecideForComputerSeat.
std::function<void()>& ReplacementDecider() {
  static std::function<void()> decider;
  return decider;
}

}  // namespace

Decider SpecialChecksForActingSeat() {
  if (udtHand.lngBettingRound == 1) {
    // Preflop special checks run only at table 1; other tables get a Decider with a null decide.
    return udtEvent.lngCurrentTable == 1 ? VELMORA_DECIDER(RunPreflopSpecialChecks) : Decider{};
  }
  return HeadsUp() ? VELMORA_DECIDER(RunHeadsUpSpecialChecks)
                   : VELMORA_DECIDER(RunPostflopSpecialChecks);
}

Decider SituationDeciderForActingSeat() {
  if (udtHand.lngBettingRound == 1) return PreflopDecider();
  // Rounds 2, 3 and 4 become columns 0, 1 and 2; .at throws for any round outside that range.
  const auto street = static_cast<size_t>(udtHand.lngBettingRound - 2);
  return PostflopDeciders()[PostflopSituationOfActingSeat()].at(street);
}

void DecideForComputerSeat() {
  if (ReplacementDecider()) {
    ReplacementDecider()();
    return;
  }
  const Decider special = SpecialChecksForActingSeat();
  if (special.decide != nullptr) {
    special.decide();
    // A special check that set a decision name ends the choosing; an empty name falls through,
    // which relies on the caller clearing it first.
    if (!udtAIDecision.strName.empty()) return;
  }
  SituationDeciderForActingSeat().decide();
}

}  // namespace velmora

namespace velmora {

void SetComputerDecider(std::function<void()> decider) {
  ReplacementDecider() = std::move(decider);
}

}  // namespace velmora
