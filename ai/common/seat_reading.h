// Quantities of the acting seat that several decision procedures define the same way.
// Each reads the shared records for `lngActingSeat` at the table being played.
#pragma once

#include <cstdint>

namespace velmora {

// Chips behind of the acting seat.
int32_t ActingStack();
// What the acting seat must put in to match the current bet: `lngCurrentBet` less its round
// bet, before any cap at the stack; 0 when nothing is to be called.
int64_t FullToCall();
// The same, lowered to the stack when the stack does not cover it (the call of a short stack).
int64_t ToCallCappedAtStack();

// Whole big blinds in a stack, Int(stack / BB). A big blind below 1 breaks an engine rule and
// raises errDivisionByZero, so the procedure leaves its error result.
int32_t StackInBigBlinds(int64_t stack, int64_t bigBlind);
// x / stack in big blinds, where a stack below one big blind (0 whole big blinds) is never
// divided by: the seat is committed, so the quotient counts as above every threshold
// (+infinity; a test "quotient < t" is then false).
double PerStackBigBlinds(double x, int32_t stackInBigBlinds);

// Pot odds in hundredths, halves away from zero: pot / to-call; when the stack does not cover
// the to-call, (pot - (to-call - stack)) / to-call, still divided by the uncapped to-call.
// 0 when nothing is to be called. A pot of 300 facing 120 with a stack of 100 gives 233.
int64_t PotOddsHundredths(int64_t pot, int64_t fullToCall, int64_t stack);

// The user's flags: the user is seat 1 of table 1 only, so each is false at every other
// table. In the hand: seat 1 has not folded. Holds the lead: seat 1 made the last bet or raise
// (`lngLastAggressorSeat`). Made the last preflop raise: `lngPreflopRaiserPosition` is seat
// 1's position code.
bool HumanInHand();
bool HumanHoldsTheLead();
bool HumanMadeLastPreflopRaise();
// A wild user (table 1 only): aggressive in more than 60 % of his chances, stabbing more than
// 35 %, stealing below K-8 more than 15 %, and at least once raising over limpers.
bool HumanIsWild();
// A bullying user (table 1 only): aggressive in more than 60 % of his chances, stabbing more
// than 35 %, raising flop bets with no pair more than 15 % and bets with less than top pair
// more than 20 %. No minimum of hands applies.
bool HumanBullies();
// Raises by others preflop that may hide a big pair: more than two raises, or two of which
// the last was not the acting seat's, with less than a pair of kings. When the user made the
// second raise, a roll is drawn and his light re-raising habit may talk the seat out of it.
bool DangerousPreflopRaises();

// Which stack "covers the human" compares, and in which events.
enum class CoverStack { kWholeStack, kAfterCall };    // after the (capped) call or not
enum class CoverGames { kAnyGame, kTournamentLike };  // tournament-like: not "Cash Game"
// At table 1 only: the acting seat's stack (less the capped to-call with kAfterCall) is at
// least the user's stack at seat 1. Always false at other tables.
bool CoversTheHuman(CoverStack stack, CoverGames games);

// The share of its stack at the deal that the acting seat has put in this hand:
// `lngHandTotalBet` / `lngStartingStacks`(seat).
double CommitmentRatio();
// The acting seat's stack is more than the pot and the uncapped to-call together ("deep",
// "stack beyond pot"; with nothing to call, more than the pot).
bool StackBeyondPot();

// A habit of the user as a ratio, count / (chances + 1), so no chances gives 0.
double HabitRatio(int32_t count, int32_t chances);
// "ratio x 100 >= roll" without rounding: count x 100 >= roll x (chances + 1).
bool HabitPercentReaches(int32_t count, int32_t chances, int32_t roll);
// "ratio x 100 > roll" without rounding: count x 100 > roll x (chances + 1).
bool HabitPercentAbove(int32_t count, int32_t chances, int32_t roll);
// How often the user stabs at a pot: `lngHumanStabs` / (`lngHumanStabChances` + 1).
double StabRate();
// How often the user bets or raises: `lngHumanAggressiveActions` / (chances + 1).
double AggressionRatio();
// How often the user calls a flop bet without a pair: `lngHumanFlopCallsNoPair` /
// (`lngHumanFlopBetsFaced` + 1).
double FlopCallRatio();
// How many hands the user plays: `lngHumanHandsPlayed` / (`lngHandsDealt` + 1).
double PlayRatio();
// How often the user re-steals: `lngHumanResteals` / (`lngComputerStealRaises` + 1).
double RestealRatio();

}  // namespace velmora
