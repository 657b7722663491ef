// The two all-in pushes with a big hand that every raised-pot procedure tries first.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// The three readings both condition tables test, taken once per call.
struct Hand {
  double own;  // the seat's own hand value
  // The rank of the card at index 1 of the sorted board.
  double top;  // the top board rank
  int raises;  // raises after the flop in this hand
};

using Condition = bool (*)(const RaisedPotFrame&, const Hand&);

// Each procedure's own conditions of the Dead Money push (EA:1123) and the aggressive one
// (EA:1191), in the order of RaisedPotProcedure.
struct EarlyConditions {
  Condition deadMoney;
  Condition aggressive;
};

// Indexed by the procedure's value, so the entries must follow the order of RaisedPotProcedure; a
// procedure beyond the seven makes at() throw std::out_of_range.
constexpr std::array<EarlyConditions, 7> kEarlyConditions{{
    {[](const RaisedPotFrame&, const Hand& h) { return h.raises == 1 && h.own > 100 + h.top; },
     [](const RaisedPotFrame&, const Hand& h) {
       // own > 100 + top holds for a pair of the top rank with any side cards, or better: with a
       // top of 13, 113.4 passes and 113.0 fails.
       return h.raises == 1 && h.own >= 213 && h.top <= 12;
     }},
    {[](const RaisedPotFrame&, const Hand& h) { return h.own > 100 + h.top && h.top >= 13; },
     [](const RaisedPotFrame& f, const Hand& h) {
       // This aggressive test can pass with no big hand at all when the user made the last
       // aggression and a GOOD draw is held.
       return h.own > 200 || (f.humanIsLastAggressor && f.goodDraw);
     }},
    {[](const RaisedPotFrame&, const Hand& h) {
       return h.raises == 1 && (h.own > 200 || (h.own > 100 + h.top && h.top >= 13));
     },
     [](const RaisedPotFrame&, const Hand& h) { return h.raises == 1 && h.own >= 213; }},
    {[](const RaisedPotFrame&, const Hand& h) {
       return h.raises == 1 && (h.own > 200 || (h.own > 100 + h.top && h.top <= 12));
     },
     [](const RaisedPotFrame&, const Hand& h) { return h.raises == 1 && h.own > 300; }},
    {[](const RaisedPotFrame&, const Hand& h) {
       // This Dead Money push is refused in cash games, whatever the hand.
       return udtEvent.strGameType != "Cash Game" && h.own > 200;
     },
     [](const RaisedPotFrame&, const Hand& h) { return h.own >= 213; }},
    {[](const RaisedPotFrame&, const Hand& h) { return h.own > 200; },
     [](const RaisedPotFrame&, const Hand& h) { return h.own > 300; }},
    {[](const RaisedPotFrame&, const Hand& h) { return h.raises == 2 && h.own > 200; },
     [](const RaisedPotFrame&, const Hand& h) { return h.raises == 2 && h.own > 300; }},
}};

}  // namespace

bool RunEarlyActions(const RaisedPotFrame& frame, RaisedPotDecision& decision) {
  const auto seat = static_cast<size_t>(udtHand.lngActingSeat);
  const Hand hand{
      udtSeats.at(seat).dblOwnHandValue,
      static_cast<double>(udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards[1])).lngRank),
      udtHand.lngPostflopRaises};
  const EarlyConditions& own = kEarlyConditions.at(static_cast<size_t>(frame.procedure));
  const int64_t bigBlind = udtEvent.lngBigBlind;
  // The Dead Money push is tried first, so it wins whenever both pushes would hold.
  if (frame.personality == "Dead Money" && udtHand.lngPot > 40 * bigBlind &&
      own.deadMoney(frame, hand)) {
    AllIn(frame, decision);
    WriteNote(": Special: DM player jumping the gun on his big hand (EA:1123).");
    return true;
  }
  // The seat's aggro gene at its table, read only for the aggressive push.
  const int32_t gene =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngAggroGenes.at(seat);
  // Example: a pot of 60 big blinds and a gene of 51, with the user in the hand and covered, pass
  // the guards; the entry's own test then decides.
  if (frame.personality == "Aggressive" && gene > 50 && udtHand.lngPot > 50 * bigBlind &&
      frame.humanInHand && frame.coverHuman && own.aggressive(frame, hand)) {
    AllIn(frame, decision);
    WriteNote(
        ": Special: Aggro player pushing his big hand in tourney play only (and if human is "
        "covered) in order to look suspicious (EA:1191).");
    return true;
  }
  // False means neither push was made and the decision was not written.
  return false;
}

}  // namespace velmora
