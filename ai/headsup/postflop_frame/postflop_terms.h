// What the heads-up procedures after the flop work out on top of the shared reading before
// their first rule: the stack in big blinds, position, the hand's category, the GOOD draws, and
// the user's flags as these rules define them.
#pragma once

#include <cstdint>

#include "ai/common/good_draws.h"
#include "ai/common/situation_reading.h"

namespace velmora {

// The procedure that reads the terms: each forms only the quantities it uses.
enum class HeadsUpPostflopProcedure {
  kFlopFirstAction,
  kTurnFirstAction,
  kRiverFirstAction,
  kFlopVsBet,
};

// The shared reading plus what only the heads-up rules after the flop define.
struct HeadsUpPostflopTerms : SituationReading {
  int32_t actingSeat = 0;
  int64_t toCall = 0;            // facing a bet: capped at the stack
  int32_t stackInBigBlinds = 0;  // whole big blinds
  bool stackAbovePot = false;    // first action: the stack is more than the pot
  bool button = false;           // first action: position code 1, acting after a check
  int32_t category = 0;          // Int(ownHandValue / 100)
  int32_t pairRank = 0;          // Int(ownHandValue - 100): the pair's rank for one pair
  GoodDraws draws;               // flop and turn
  bool coversHuman = false;      // not a cash game, table 1; facing a bet: after the call
  // A third raise before the flop, the last of them the other player's, and less than tens.
  bool humanMultiRaisedPreflop = false;

  bool DeadMoney() const { return personality == "Dead Money"; }
  bool Aggressive() const { return personality == "Aggressive"; }
  bool Tough() const { return personality == "Tough"; }
  // Tough or Aggressive; the user's own personality is neither.
  bool ToughOrAggressive() const { return Tough() || Aggressive(); }
  // The seat made the last bet or raise of the hand so far.
  bool HoldsLead() const;
  // The pot is at least k big blinds.
  bool PotAtLeastBigBlinds(int64_t k) const { return pot >= k * bigBlind; }
};

// The terms of `procedure` for the acting seat: the shared reading (which writes nothing), then
// chips, position, the GOOD draws with their notes (flop and turn) and the user's flags.
HeadsUpPostflopTerms ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure procedure);

// The user's chips behind, read at the table being played.
int64_t HumanStack();
// The user has put in less than half of what he has left in this hand.
bool HumanNotPotCommitted();
// The acting seat acts before the user on this street (a higher position code than seat 1's).
bool ActsBeforeHuman(const HeadsUpPostflopTerms& t);
// The acting seat acts after the user on this street (a lower position code than seat 1's).
// The computer playing seat 1 does neither.
bool ActsAfterHuman(const HeadsUpPostflopTerms& t);

// A draw worth a bet: a pair with a gutshot, a GOOD draw, or overcards with a gutshot.
bool DrawOrGutshot(const HeadsUpPostflopTerms& t);
// Three of a suit or a run of three on the board without the matching GOOD draw, or three
// high cards.
bool ThreeCardDanger(const HeadsUpPostflopTerms& t);

// No overcard, the higher hole card seven or less and the lower six or less.
bool LowUnpairedCards(const HeadsUpPostflopTerms& t);
// Trips on the board whose side cards beat the seat's, read in exact digits.
bool BoardTripsOutkickTheSeat(const HeadsUpPostflopTerms& t);

// A check-and-call plan on the turn or river: below top pair it is cancelled and the rules go
// on; otherwise, below three of a kind, the seat checks to call what comes. True when it
// checked.
struct CheckAndCallNotes {
  const char* cancel;
  const char* keep;
};
bool CheckAndCallStep(const HeadsUpPostflopTerms& t, const CheckAndCallNotes& notes);

}  // namespace velmora
