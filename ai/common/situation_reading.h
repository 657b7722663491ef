// The situation as every computer-player procedure reads it alike: the acting seat, its hand,
// the board, the table, the betting and the user. One read of the shared records, with no roll
// drawn, no note written and nothing divided, so reading it never changes a decision; a
// procedure's own terms (what only its rules define) are worked out on top of it.
//
// The names here are the ones to use: a package that needs a quantity listed here reads this
// field rather than copying the record under a name of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/card_records.h"

namespace velmora {

struct SituationReading {
  // The acting seat (`lngActingSeat`) at the table being played.
  int32_t stack = 0;        // chips behind
  std::string personality;  // as stored: "Aggressive", "Tough", "Dead Money" ...
  int32_t gene = 0;         // the aggro gene, 0 to 100
  int64_t handTotal = 0;    // `lngHandTotalBet`: chips it has put in this hand

  // Its hand. Values are the evaluator's codes (`dblHandValue`, `dblOwnHandValue`: the part
  // of the hand the hole cards make, 0 when they make nothing).
  double handValue = 0;
  double ownHandValue = 0;
  int32_t hole1Rank = 0;  // 2 to 14; the first hole card ranks at least the second
  int32_t hole1Suit = 0;  // 1 to 4
  int32_t hole2Rank = 0;
  int32_t hole2Suit = 0;
  bool suited = false;
  int32_t kicker = 0;         // `lngKickerRank`
  int32_t outs = 0;           // `lngOuts`
  int32_t overcards = 0;      // `lngOvercards`
  bool gutshotDraw = false;   // `booGutshotDraw`
  int32_t holeCardsUsed = 0;  // `lngHoleCardsUsed`: 0 when the board plays the hand
  int32_t straightTop = 0;    // `lngTopRank`: the top card of its straight, made or drawn
  int32_t flushDrawRank = 0;  // `lngFlushDrawRank`: the highest hole card of the flush suit

  // The board of the street being played; all zero before the flop.
  double boardValue = 0;               // `dblBoardValue`
  std::array<int32_t, 6> boardRank{};  // 1 to 5: the board's ranks, highest first
  int32_t streetCardRank = 0;          // the card this street dealt (the flop: its third)
  int32_t streetCardSuit = 0;
  int32_t maxSuitCount = 0;  // cards of the board's most common suit
  int32_t maxSuit = 0;
  int32_t longestRun = 0;   // the longest run of ranks
  int32_t gutshotRank = 0;  // the top of a straight one gap would fill, 0 for none
  bool twoHigh = false;     // two or three board cards of ten or more
  bool threeHigh = false;
  // 2-3-4-5 on an unpaired board: anyone holding an ace has the straight.
  bool WheelBoard() const { return boardValue < 100 && boardRank[1] == 5 && longestRun == 4; }

  // The table and the event.
  bool table1 = false;          // the user's table
  bool tournamentLike = false;  // any game but "Cash Game"
  bool cashGame = false;
  int64_t bigBlind = 0;
  int32_t blindLevel = 0;
  int32_t handsDealt = 0;
  int32_t dealtIn = 0;  // players dealt in this hand
  int32_t inHand = 0;   // players not folded
  int32_t entered = 0;  // players who put chips in voluntarily
  int32_t allIn = 0;    // players all-in

  // The betting.
  int64_t pot = 0;
  int32_t preflopRaises = 0;
  int32_t postflopRaises = 0;  // raises since the flop
  int32_t preflopCallers = 0;  // calls of the last preflop raise
  int32_t raiseCallers = 0;    // calls of the last postflop raise
  double betRatio = 0;         // the round's opening bet over the pot before it
  bool flopChecked = false;    // the flop was checked around
  bool turnChecked = false;

  // The user (seat 1 of table 1; every flag is false at another table) and the preferences.
  bool humanInHand = false;     // seat 1 has not folded
  bool humanHoldsLead = false;  // seat 1 made the last bet or raise
  bool profilingOn = false;     // the user's habits are counted
  int32_t skill = 0;            // the user's chosen skill level

  // The acting seat's record, for the rare field read nowhere else.
  const SeatRecord& Seat() const;
};

// The situation of the acting seat now.
SituationReading ReadSituation();

}  // namespace velmora
