// The reply of a seat that limped and now faces one raise: the special rules in their order,
// the grid of hand-class blocks and the checks on a pending fold.
#pragma once

#include <cstdint>
#include <string>

#include "ai/preflop/frame/preflop_grid.h"

namespace velmora::preflop::limp_raised {

// Pot odds as the key they are compared by: Odds(2.5) is 250 hundredths.
consteval int64_t Odds(double odds) {
  return static_cast<int64_t>(odds * 100 + 0.5);
}

// The raiser.
int32_t RaiserPosition();
const std::string& RaiserBlindMarker();
const std::string& RaiserPersonality();
// The raiser sits on the button or posted a blind.
bool RaiseFromButtonOrBlind();
// The seat acts after the raiser after the flop (a lower position code).
bool ActsAfterRaiser(P f);
// The seat acts after the user after the flop.
bool ActsAfterUser(P f);
int32_t WeakLimperRaises();  // the user's raises over limpers with less than ace-eight
// The user's habits read with profiling on, more than 10 hands dealt, the user the raiser.
bool UserProfiled(P f);
// The user's limper-raise ratio x 100 reaches the roll.
bool LimperRaiseRatioReaches(int32_t roll);
// `lngPreflopLimpers` + `extra` reaches the raise in big blinds (extra in tenths: 41 is 4.1).
bool LimpersPlusReachRaise(P f, int32_t limpers, int32_t extraTenths);

// The user is in the hand and all-in, and the raise is not above `raiseAbove` big blinds
// and `shareAbove` of the stack in big blinds at once (a stack below one big blind is
// committed).
bool CallsAllInUser(P f, double raiseAbove, double shareAbove);
// The loose user to reraise: weak opens above `weakAbove` of his open raises, hands played
// above `playAbove`, he does not rarely raise limpers, and the seat acts before him after the
// flop.
bool LooseUserToReraise(P f, double weakAbove, double playAbove);
// The seat limped from early position and the user raised behind it, not from early: a
// reraise now looks like a big pair.
bool CanDisguiseAsBigPair(P f);
// Against a raise from early position the seat folds, unless a suited hand faces a small
// raise from a seat that is not "Tough", with good odds, a caller and at most one early limper
// (and, with `needsUser`, the user in the hand).
bool FoldsToEarlyRaise(P f, bool needsUser);
bool RaiserPositionIn(int32_t low, int32_t high);

inline constexpr const char* kBetOut = "BetOutOnFlop";
inline constexpr const char* kBetOutIntoSuperAggro = "BetOutIntoSuperAggroOnFlop";

// The special rules, each deciding or passing on, in their order.
Decision PotCommitted(P f);
Decision OtherTableTightFold(P f);
Decision TightUser(P f);
Decision PressureValve(P f);
Decision RaiserAssault(P f);
Decision LimpRaisedRockRule(P f);
Decision LimperAssaultDefence(P f);
Decision SecondRaiseOnLooseUser(P f);
Decision AggressiveReraiseFromPosition(P f);
Decision AggressiveReraises(P f);
Decision DeadMoneyCalls(P f);
Decision ButtonOrBlindRaise(P f);
Decision StealRaiseDefence(P f);
Decision LimpAmbush(P f);

// The grid: the short-handed rules, then the block of the seat's hand class, which always
// decides (through the closing rule when the block goes on).
Decision LimpRaisedShortHanded(P f);
Decision PairBlock(P f);
Decision AceKingOrQueenBlock(P f);
Decision LowerAceBlock(P f);
Decision KingAndConnectorBlock(P f);
Decision ClosingRule(P f);

// The checks on a pending fold, run on every path before the exit block.
PreflopAction RunPendingFoldChecks(P f, PreflopAction pending);

}  // namespace velmora::preflop::limp_raised
