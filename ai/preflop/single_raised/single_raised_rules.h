// The single-raised pot: the terms its rules are written in, the special rules in their order,
// the position grid's branches and the checks on a pending fold.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ai/preflop/frame/preflop_grid.h"

namespace velmora::preflop::single_raised {

// ---- The raise faced ---------------------------------------------------------------------
// The raise in big blinds against a threshold of at most one decimal, compared exactly.
bool RaiseAbove(P f, double bigBlinds);
bool RaiseAtMost(P f, double bigBlinds);
bool RaiseBelow(P f, double bigBlinds);
// Pot odds against a threshold of at most two decimals, in hundredths.
bool OddsAtLeast(P f, double odds);
bool OddsAbove(P f, double odds);
// `lngLastRaiseSize` at most k big blinds (k with at most one decimal).
bool LastRaiseAtMost(double bigBlinds);
// limit a: a - Int(dealt in / 2), with the live limpers added for limit a + limpers.
bool RaiseAboveLimit(P f, double a, bool addLimpers = false);
// TB(a, b) and TB+(a, b): above the limit, and the raiser still has chips or the raise is
// above b; `more` holds the block's extra conditions, joined to the limit half.
bool TooBig(P f, double a, double b, bool more = true, bool addLimpers = false);

// ---- Who raised --------------------------------------------------------------------------
int32_t Raiser();
int32_t RaiserPosition();      // `lngPreflopRaiserPosition`
int32_t RaiserSeatPosition();  // the raiser seat's own position code
bool RaiserHasChips();
bool RaiserIs(std::string_view personality);
bool RaiserHasBlindMarker();
bool RaiserIsSmallBlind();
int32_t EarlyLimpers();
int32_t UserPosition();
bool UserIsBlind(std::string_view marker);

// ---- The user's habits ---------------------------------------------------------------------
// The loose-raiser gate: Fold unless the user raised, plays at least 15 % of hands and has
// made a weak open raise; a seat that passes goes on with its block.
Decision LooseRaiserGate(P f);
// The user raised and opens weak hands more than 10 % of the time or plays more than p.
bool LooseRaiser(P f, double p);

// ---- The special rules, in their order -----------------------------------------------------
Decision OtherTableTightFold(P f);
Decision TightUserLayDown(P f);
Decision PressureValve(P f);
Decision OrskAssault(P f);
Decision TamberlinAssault(P f);
Decision RockCode(P f);
Decision LimperAssaultDefence(P f);
Decision BlindDefence(P f);
Decision QuindlePlay(P f);
Decision AggressiveReraises(P f);
Decision WeakOpenDefence(P f);
Decision UserPlaysTooManyHands(P f);
Decision DeadMoneyShortStack(P f);
Decision DeadMoneyStealCall(P f);
Decision ShortHanded(P f);
Decision DeadMoneyShortHanded(P f);

// ---- The position grid ---------------------------------------------------------------------
// A block of a branch: a hand test, the cell of every seat that is not "Dead Money" and the
// cell of "Dead Money" seats. A cell that decides nothing goes on to the branch's closing
// rules; a cell left empty goes on at once.
struct Block {
  RowTest applies;
  Cell notDeadMoney;
  Cell deadMoney;
};
// The first block whose hand test holds decides, or goes on (nullopt).
Decision RunBlocks(std::span<const Block> blocks, P f);

Decision BigBlindBranch(P f);
Decision SmallBlindBranch(P f);
Decision EarlyBranch(P f);
Decision MiddleBranch(P f);
Decision CutOffBranch(P f);
Decision ButtonBranch(P f);
// The branch of the seat's blind marker or position; Fold for a code no branch takes.
PreflopAction DecideByPositionGrid(P f);

// ---- What the branches' blocks share ------------------------------------------------------
// Blinds slow play with aces: Call or Raise-callers.
Decision BlindsSlowPlayAces(P f);
// A roll at most `atMost`, or callers: Raise-callers; a raise not by the user, or not from
// early position: Call; otherwise Raise-callers.
Decision ReraiseUnlessRollAbove(P f, int32_t atMost);
// A raise from early position or an early limper: Fold.
Decision FoldToEarlyPlay();
// Ace-king against a large raise: when the raise is above the limit, large for the pot odds
// and not a short all-in, call when the odds and size allow it, otherwise go on.
struct AceKingLimits {
  double limit;
  bool addLimpers;
  double oddsAtMost;
  double raiseAbove;
  double shortAllInAbove;
  double callOddsAtLeast;
  double callRaiseAtMost;
  bool callRaiseStrictlyBelow;
};
// Nullopt when the raise is not large; otherwise the block's decision (Call or go on).
std::optional<Decision> AceKingAgainstLargeRaise(P f, const AceKingLimits& limits);
// "Dead Money" ace-king: Over-raise 10 up to `upTo`, or up to `userUpTo` against the user;
// Call up to 14 big blinds; otherwise go on.
Decision DeadMoneyAceKing(P f, double upTo, double userUpTo);
// Call up to `upTo`, or up to `userUpTo` when `user` holds; otherwise go on.
Decision CallUpTo(P f, double upTo, double userUpTo, bool user);
// Suited, and up to `upTo` or up to `userUpTo` with the user in the hand: Call.
Decision SuitedCallUpTo(P f, double upTo, double userUpTo);
// The blinds' answer to the user's cheesy steal: call, or reraise on the user's habit.
struct CheesySteal {
  double raiseAtMost;
  bool userInSmallBlindCounts;
  int32_t aceKickerFrom;
  int32_t highFrom;
  int32_t highKickerFrom;
  int32_t geneAtMost;
  std::string_view callNote;
  std::string_view raiseNote;
};
Decision AnswerCheesySteal(P f, const CheesySteal& steal);
// Medium or small suited connectors: an early limper folds; up to the limit, the three hands
// of `keys` call when suited with more than `callersAbove` callers; otherwise go on.
Decision ConnectorsWithCallers(P f, double limit, const double (&keys)[3], int32_t callersAbove);
constexpr double kMediumConnectorKeys[3] = {10.09, 9.08, 8.07};
constexpr double kSmallConnectorKeys[3] = {7.06, 6.05, 5.04};
// Ace-jack's loose-raiser gate: against a "Tough" raiser from early position (raise above 1.2
// big blinds), behind early limpers with an offsuit hand, and, when `earlyWithoutCallers`,
// against any early raise above 1.2 big blinds without callers.
Decision AceJackGate(P f, bool earlyWithoutCallers);
// Call unless the user raised from the late positions with a record of weak opens and the
// seat's gene is above `geneAtMost`; then reraise Raise-scaled with the note.
Decision AlleyReraise(P f, int32_t geneAtMost, std::string_view note);

// ---- The checks on a pending fold ----------------------------------------------------------
PreflopAction CheckPendingFold(P f, PreflopAction pending);

}  // namespace velmora::preflop::single_raised
