// How the rules of the heads-up decisions facing a raise act: each action sets the draft word
// and chips once and writes the rule's note, if it has one. Rules run in order until one acts.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ai/headsup/facing_raise_frame/heads_up_raise_terms.h"
#include "core/bet_sizing.h"

namespace velmora {

class RaisePlay {
 public:
  RaisePlay(const HeadsUpRaiseTerms& terms, DraftDecision& draft);

  const HeadsUpRaiseTerms& t;
  const SeatRecord& seat;
  const double value;  // the seat's own hand value
  const int32_t gene;

  bool Decided() const { return !draft_.word.empty(); }
  bool Is(const char* personality) const { return t.Is(personality); }

  // Each returns true, so a rule reads `return play.Call(...)`.
  bool Fold(const char* note = nullptr);
  bool Call(const char* note = nullptr);
  bool AllIn(const char* note = nullptr);
  // "Raise" of GetAIRaiseSize for the to-call and the size word, plus `extra` chips where the
  // rule adds the pot or the to-call on top.
  bool Raise(SizeWord size, const char* note = nullptr, int64_t extra = 0);
  bool CallWithPlan(const char* plan, const char* note = nullptr);

  // Pot odds in hundredths against a threshold in hundredths.
  bool OddsBelow(int64_t hundredths) const { return !t.OddsAtLeast(hundredths); }
  // The user's habits against a roll: count x 100 >= roll x (chances + 1).
  bool LyingPercentReaches(int32_t roll) const { return t.LyingPercentReaches(roll); }
  bool StabPercentReaches(int32_t roll) const;

 private:
  DraftDecision& draft_;
};

// One play per made-hand category, high card (0) to the straight flush (8); a category beyond
// them folds.
using RaisePlayRule = bool (*)(RaisePlay&);
using PlaysByCategory = std::array<RaisePlayRule, 9>;
bool PlayByCategory(RaisePlay& play, const PlaysByCategory& plays);

// The to-call is more than `bigBlinds` big blinds (a whole number), compared in chips.
bool ToCallAbove(const RaisePlay& p, int64_t bigBlinds);

// The pair rank x tenths / 10 is below the to-call in big blinds, compared in whole chips.
bool PairTimesTenthsBelowToCall(const RaisePlay& p, int64_t tenths);

}  // namespace velmora
