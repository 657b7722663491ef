// Plays the heads-up preflop answers to raises share, each with the bars and notes of the
// procedure that makes it. Every play returns true once it has decided.
#pragma once

#include <array>
#include <span>

#include "ai/common/decimal_compare.h"
#include "ai/common/facing_frame/closing_block.h"
#include "ai/headsup/preflop_frame/preflop_plays.h"
#include "ai/headsup/preflop_frame/preflop_terms.h"
#include "ai/headsup/preflop_frame/raise_faced.h"

namespace velmora {

// The short stack of at most 2.5 big blinds with chips in shoves any hand; at table 1 these
// bands shove by the stack facing one raise.
inline constexpr std::array<StackBand, 3> kOneRaiseShortStackBands{{
    {Dec("4"), {1205, 7, 7}},
    {Dec("8"), {1208, 8, 8}},
    {Dec("12"), {1305, 10, 10}},
}};
// ... and facing two or more raises.
bool ShovesShortStackVsReraises(const HeadsUpPreflopTerms& t, const HandBar& upTo4Point5,
                                const HandBar& upTo8Point5);

// Pressure on a short user facing one raise, by his stack as a share of the seat's.
inline constexpr std::array<ShareBand, 3> kOneRaisePressureBands{{
    {0.1, {1208, 8, 8}},
    {0.2, {1210, 9, 9}},
    {0.3, {1308, 11, 10}},
}};

// A hand kept against a raise: a pair, or a first or second rank at least `minFirst` or
// `minSecond` (pair or A) and (pair or B).
struct KeepBar {
  int32_t minFirst;
  int32_t minSecond;
};
struct KeptHand {
  KeepBar a;
  KeepBar b;
};
// The lay-downs of a volatile hand: against a raise of a tight user at a two-seat table, and
// by a rock while the user is in the hand.
struct LayDowns {
  Decimal tightAbove;  // the raise must be above this many big blinds
  KeptHand tightKeeps;
  const char* tightNote;
  KeptHand rockKeeps;
  const char* rockNote;
};
bool LaysDown(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
              const LayDowns& lay);

// Who calls a large raise of the user, by list: the raise must be below the limit.
struct LargeRaiseCall {
  bool (*matches)(const HeadsUpHand& h);
  Decimal tightBelow;  // 0: never
  Decimal generalBelow;
};
struct LargeHumanRaise {
  std::span<const LargeRaiseCall> calls;
  const char* generalFoldNote;
  // A pair of eights or nines not called, or nullptr to fold it like the rest.
  bool (*eightsOrNinesNotCalled)(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                 const RaiseFaced& r);
};
// The large opening raise of the user, answered by a Dead Money seat, by tens or better, and
// by the two call lists (tight user or not).
bool AnswersLargeHumanRaise(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
                            const LargeHumanRaise& large);

struct LargeOtherRaise {
  float pushUnitsAbove;  // the occasional push is Round(Rnd + this) units
  const char* pushNote;  // each procedure words the occasional push its own way
  bool deadMoneyShoves;  // the Dead Money seat's big hand shoves, or raises Round(Rnd + 1) units
};
// A large raise answered without reading the user: a premium hand now and then pushes,
// otherwise calls; the rest fold.
void AnswersLargeOtherRaise(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
                            const LargeOtherRaise& large);

// The defence against a user who plays most hands and seldom limps ("SA defence"): an
// aggressive or tough seat shoves now and then or reraises its better hands and calls the
// next ones. A side without a shove note draws no roll and never shoves.
struct SaNotes {
  const char* shove;
  const char* raise;
  const char* call;
};
struct SaDefence {
  bool bigBlindOnly;
  SaNotes aggressive;
  SaNotes tough;
};
bool DefendsAgainstOverlyAggressiveUser(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                        const RaiseFaced& r, const SaDefence& sa);

// The pass that calls a minimal raise the rules folded, with the user in the hand and the
// seat deep enough.
struct MinimalRaiseCall {
  Decimal atMost;     // the raise in big blinds
  bool seldomLimper;  // the user must also limp under a fifth of his pots
  std::array<HandBar, 2> hands;
  const char* note;
};
void CallsMinimalRaise(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
                       const MinimalRaiseCall& call);

// The "idiot defence": the user's all-in above 14 big blinds, who shoves weak hands more than
// 60 % of the time, is called with these hands.
bool CallsWeakAllInUser(DraftDecision& d, const HeadsUpPreflopTerms& t, const RaiseFaced& r,
                        bool (*calls)(const HeadsUpHand& h));

// At table 1 a short stack with twice its chips already in shoves these hands.
bool ShovesPotCommitted(DraftDecision& d, const HeadsUpPreflopTerms& t,
                        bool (*shoves)(const HeadsUpHand& h), const char* note);

// The user's reraise above 15.1 big blinds, answered by the seat's stack (no note).
bool ShovesOverVeryLargeHumanReraise(DraftDecision& d, const HeadsUpPreflopTerms& t,
                                     const RaiseFaced& r);

// The pass over a pending "Fold": once the blinds are this large, a big hand is not laid down.
struct BlindsTooLarge {
  bool tableOneOnly;
  int32_t minLevel;
  int32_t maxStackBigBlinds;  // for king-jack to ace-jack; ace-queen and better at any stack
  const char* note;
};
void ShovesOverLargeBlinds(DraftDecision& d, const HeadsUpPreflopTerms& t,
                           const BlindsTooLarge& blinds);

}  // namespace velmora
