/*
 * Rates the hand of every seat still in the hand at the current table from the global card, hand,
 * seat, event and table records. The board is read once into BoardFacts as rank bitsets and suit
 * counts. Each seat adds its two hole cards to a copy, GroupRanks sorts out pairs, trips and
 * quads, and a chain of tests from straight flush down to high card picks one Rate function. That
 * function writes the seat's hand value, the value its own cards earn and the hole cards used.
 * CountDrawsAndOuts then reads the working values left behind.
 */
#include "core/evaluator.h"

#include <algorithm>
#include <exception>

#include "core/decimal_digits.h"
#include "core/draws.h"
#include "core/evaluator_rank_counts.h"
#include "core/evaluator_rank_sets.h"
#include "core/evaluator_scale.h"
#include "core/evaluator_working_values.h"
#include "core/event_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Card number 0 reads the blank entry, so an empty slot gives rank 0 and suit 0.
struct Card {
  int32_t rank = 0;
  int32_t suit = 0;
};

// The shown board, the same for every seat of one call.
struct BoardFacts {
  RankCounts counts;
  // Per suit 1 to 4, the ranks of the board cards in that suit, which RateFlush and the straight
  // flush test build on.
  std::array<uint32_t, 5> suitRanks{};
  std::array<int32_t, 5> suitCounts{};
  // The last filled board slot, 0 before the flop; EvaluateSeat adds the two hole cards to it to
  // count the seat's cards.
  int32_t highestSlot = 0;
  int32_t topRank = 0;
  // The rank in sorted board slot 4, or 0 when that slot holds card 0; it is used as the kicker
  // floor for a one-pair hand.
  int32_t fourthSortedRank = 0;
};

// at() throws on a number outside the table, which ends EvaluateSeatHands quietly.
Card ReadCard(int32_t number) {
  const CardRecord& card = udtCards.at(static_cast<size_t>(number));
  return {card.lngRank, card.lngSuit};
}

BoardFacts ReadBoard() {
  BoardFacts board;
  for (int32_t slot = 1; slot <= 5; ++slot) {
    const int32_t number = udtHand.lngBoardCards[slot];
    // Empty slots are skipped, so before the flop the facts stay zero, except fourthSortedRank.
    if (number == 0) continue;
    const Card card = ReadCard(number);
    board.highestSlot = slot;
    board.counts.Add(card.rank);
    board.suitRanks.at(card.suit) |= RankBit(card.rank);
    ++board.suitCounts.at(card.suit);
    board.topRank = std::max(board.topRank, card.rank);
  }
  board.fourthSortedRank = ReadCard(udtHand.lngSortedBoardCards[4]).rank;
  return board;
}

// Returns 1 or 0 so that sums count hole cards of a rank; a pocket pair of that rank counts 2.
int32_t Matches(const Card& card, int32_t rank) {
  return card.rank == rank ? 1 : 0;
}

// A board full house of sixes or lower may be credited to a computer player's own cards, so
// that it plays the board like a made hand against the user at the watched table.
double BoardFullHouseCredit(int32_t seatNo, double value) {
  // The credit is given only at table 1 while seat 1 is in the hand, never to seat 1 itself or to
  // a "Dead Money" seat. With two players in the hand it is always given, otherwise only on a
  // PercentRoll of 35 or less.
  if (udtEvent.lngCurrentTable != 1 || !udtSeats[1].booInHand) return 0;
  const std::string& personality =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).strPersonalities.at(seatNo);
  // Both sides go through HandValueDecimals, so the eight decimals compare as whole numbers. For
  // example board 606.05 gives 6 <= 8 and 5000000 <= 8000000.
  const bool lowBoard = Int(udtHand.dblBoardValue) - 600 <= 8 &&
                        HandValueDecimals(udtHand.dblBoardValue, 8) <= HandValueDecimals(0.08, 8);
  if (personality == "Dead Money" || !lowBoard || seatNo == 1) return 0;
  if (udtHand.lngPlayersInHand == 2) return value;
  return PercentRoll() <= 35 ? value : 0;
}

void RateStraightFlush(SeatRecord& seat, const SeatWorkingValues& w, int32_t suit, int32_t top) {
  // A hole card counts when it is of the flush suit and inside top - 4 to top. An ace also counts
  // when top is 5, the wheel A-2-3-4-5.
  const auto used = [&](int32_t rank, int32_t cardSuit) {
    return cardSuit == suit && ((rank >= top - 4 && rank <= top) || (rank == kAce && top == 5));
  };
  seat.dblHandValue = ScaleValue(800 + top);
  seat.dblOwnHandValue = seat.dblHandValue;
  seat.lngTopRank = top;
  seat.lngFlushSuit = suit;
  seat.lngHoleCardsUsed =
      (used(w.firstRank, w.firstSuit) ? 1 : 0) + (used(w.secondRank, w.secondSuit) ? 1 : 0);
}

void RateFourOfAKind(SeatRecord& seat, const Card& first, const Card& second,
                     const RankCounts& counts, int32_t quads) {
  // The kicker is the highest rank among all the cards other than the quads.
  seat.dblHandValue = ScaleValue(700 + quads, HighestRank(counts.once & ~RankBit(quads)));
  seat.lngHoleCardsUsed = Matches(first, quads) + Matches(second, quads);
  // An ace in the hand is the best kicker to quads on the board.
  seat.dblOwnHandValue = seat.lngHoleCardsUsed > 0 || first.rank == kAce ? seat.dblHandValue : 0;
}

void RateFullHouse(int32_t seatNo, SeatRecord& seat, const Card& first, const Card& second,
                   const RankGroups& groups) {
  seat.dblHandValue = ScaleValue(600 + groups.fullHouseTrips, groups.fullHousePair);
  // Only a hole card matching the trips part is counted. With board K-K-K-4-4 and hole A-4,
  // GroupRanks gives kings full of fours, no hole card is used, and the own value falls to
  // BoardFullHouseCredit.
  seat.lngHoleCardsUsed =
      Matches(first, groups.fullHouseTrips) + Matches(second, groups.fullHouseTrips);
  seat.dblOwnHandValue = seat.lngHoleCardsUsed > 0
                             ? seat.dblHandValue
                             : BoardFullHouseCredit(seatNo, seat.dblHandValue);
}

void RateFlush(SeatRecord& seat, const Card& first, const Card& second, const BoardFacts& board,
               int32_t suit) {
  uint32_t ranks = board.suitRanks[suit];
  if (first.suit == suit) ranks |= RankBit(first.rank);
  if (second.suit == suit) ranks |= RankBit(second.rank);
  // Four ranks are popped and the fifth is the highest left, giving the five best cards of the
  // suit among board and hole cards.
  const int32_t r1 = PopHighestRank(ranks);
  const int32_t r2 = PopHighestRank(ranks);
  const int32_t r3 = PopHighestRank(ranks);
  const int32_t r4 = PopHighestRank(ranks);
  seat.dblHandValue = ScaleValue(500 + r1, r2, r3, r4, HighestRank(ranks));
  seat.lngFlushSuit = suit;
  // The second card first, so that the first card's rank is the one kept when both are suited.
  for (const Card* card : {&second, &first}) {
    if (card->suit != suit) continue;
    // Every hole card of the suit is counted, whether or not it ranks among the five.
    ++seat.lngHoleCardsUsed;
    seat.lngFlushDrawRank = card->rank;
  }
  seat.dblOwnHandValue = seat.lngHoleCardsUsed > 0 ? seat.dblHandValue : 0;
}

void RateStraight(SeatRecord& seat, const Card& first, const Card& second, uint32_t boardRanks,
                  int32_t top) {
  const auto used = [&](const Card& card) {
    const bool inStraight =
        (card.rank >= top - 4 && card.rank <= top) || (card.rank == kAce && top == 5);
    // A hole card counts only if the board lacks its rank. With board 5-6-7-8-K and hole 9-8, only
    // the 9 is used.
    return inStraight && (boardRanks & RankBit(card.rank)) == 0;
  };
  seat.dblHandValue = ScaleValue(400 + top);
  // A straight on the board is credited to every seat.
  seat.dblOwnHandValue = seat.dblHandValue;
  seat.lngTopRank = top;
  const bool firstUsed = used(first);
  const bool secondUsed = used(second);
  seat.lngHoleCardsUsed = (firstUsed ? 1 : 0) + (secondUsed ? 1 : 0);
  // A pocket pair inside the straight adds one card, not two: with hole 9-9 on 5-6-7-8, the count
  // is 1.
  if (firstUsed && secondUsed && first.rank == second.rank) seat.lngHoleCardsUsed = 1;
}

void RateThreeOfAKind(SeatRecord& seat, const Card& first, const Card& second,
                      const RankCounts& counts, int32_t trips) {
  uint32_t others = counts.once & ~RankBit(trips);
  const int32_t k1 = PopHighestRank(others);
  seat.dblHandValue = ScaleValue(300 + trips, k1, HighestRank(others));
  seat.lngHoleCardsUsed = Matches(first, trips) + Matches(second, trips);
  // Trips made wholly on the board give the seat no value of its own.
  seat.dblOwnHandValue = seat.lngHoleCardsUsed > 0 ? seat.dblHandValue : 0;
}

void RateTwoPair(SeatRecord& seat, const Card& first, const Card& second, const RankCounts& counts,
                 int32_t high, int32_t low) {
  // With three pairs, counts.once still holds the third pair's rank, which can then be the kicker.
  const int32_t kicker = HighestRank(counts.once & ~RankBit(high) & ~RankBit(low));
  seat.dblHandValue = ScaleValue(200 + high, low, kicker);
  seat.lngKickerRank = kicker;
  const bool pocketPair = first.rank == second.rank;
  // A pocket pair counts 2 whether or not it is one of the two pairs rated.
  seat.lngHoleCardsUsed = pocketPair ? 2
                                     : Matches(first, high) + Matches(first, low) +
                                           Matches(second, high) + Matches(second, low);
  if (seat.lngHoleCardsUsed == 0) {
    // Both pairs on the board: the own value is the bare rank of the first card, for example 14
    // for an ace, not a scaled value.
    seat.dblOwnHandValue = first.rank;
  } else if (pocketPair) {
    seat.dblOwnHandValue = first.rank == kAce ? seat.dblHandValue : ScaleValue(100 + first.rank);
  } else if (seat.lngHoleCardsUsed == 2) {
    seat.dblOwnHandValue = seat.dblHandValue;
  } else if (first.rank != high && first.rank != low) {
    seat.dblOwnHandValue = ScaleValue(100 + second.rank);
  } else {
    // Here the first card makes a pair: aces keep the full two-pair value, and others are rated as
    // one pair of that rank.
    seat.dblOwnHandValue = first.rank == kAce ? seat.dblHandValue : ScaleValue(100 + first.rank);
  }
}

void RateOnePair(SeatRecord& seat, const Card& first, const Card& second, const RankCounts& counts,
                 int32_t fourthSortedRank, int32_t pair) {
  uint32_t others = counts.once & ~RankBit(pair);
  const int32_t k1 = PopHighestRank(others);
  const int32_t k2 = PopHighestRank(others);
  seat.dblHandValue = ScaleValue(100 + pair, k1, k2, HighestRank(others));
  seat.lngHoleCardsUsed = Matches(first, pair) + Matches(second, pair);
  if (seat.lngHoleCardsUsed == 2) {
    seat.dblOwnHandValue = seat.dblHandValue;
  } else if (seat.lngHoleCardsUsed == 1) {
    // The own value is the pair with the other hole card as its kicker. The kicker rank is at
    // least the fourth sorted board rank.
    const Card& other = first.rank == pair ? second : first;
    seat.dblOwnHandValue = ScaleValue(100 + pair, other.rank);
    seat.lngKickerRank = std::max(fourthSortedRank, other.rank);
  } else {
    // The pair is on the board: the hole cards are rated as high cards.
    seat.dblOwnHandValue = ScaleValue(first.rank, std::max(fourthSortedRank, second.rank));
  }
}

void RateHighCard(SeatRecord& seat, const Card& first, const Card& second, uint32_t ranks) {
  uint32_t rest = ranks;
  const int32_t r1 = PopHighestRank(rest);
  const int32_t r2 = PopHighestRank(rest);
  const int32_t r3 = PopHighestRank(rest);
  const int32_t r4 = PopHighestRank(rest);
  const int32_t r5 = PopHighestRank(rest);
  seat.dblHandValue = ScaleValue(r1, r2, r3, r4, r5);
  // The ranks the five pops removed: a hole card outside them contributes 0 to the own value. With
  // board A-K-Q-J-9 and hole 3-2, both parts are 0.
  const uint32_t bestFive = ranks & ~rest;
  const int32_t firstPart = (bestFive & RankBit(first.rank)) != 0 ? first.rank : 0;
  const int32_t secondPart = (bestFive & RankBit(second.rank)) != 0 ? second.rank : 0;
  seat.dblOwnHandValue = ScaleValue(firstPart, secondPart);
}

void EvaluateSeat(int32_t seatNo, SeatRecord& seat, const BoardFacts& board) {
  const Card first = ReadCard(seat.lngHoleCards[1]);
  const Card second = ReadCard(seat.lngHoleCards[2]);

  SeatWorkingValues w;
  w.firstRank = first.rank;
  w.firstSuit = first.suit;
  w.secondRank = second.rank;
  w.secondSuit = second.suit;
  w.boardTopRank = board.topRank;
  w.boardRanks = board.counts.once;
  // From the flop on, the count is board slots plus two, so a flop gives 5. Before it, the count
  // is the hole cards present.
  if (board.highestSlot > 0) {
    w.cardCount = board.highestSlot + 2;
  } else {
    w.cardCount = seat.lngHoleCards[2] > 0 ? 2 : (seat.lngHoleCards[1] > 0 ? 1 : 0);
  }

  RankCounts counts = board.counts;
  counts.Add(first.rank);
  counts.Add(second.rank);
  w.ranks = counts.once;

  w.suitCounts = board.suitCounts;
  // An empty hole card adds to suitCounts[0], which the flush search, starting at suit 1, never
  // reads.
  ++w.suitCounts.at(first.suit);
  ++w.suitCounts.at(second.suit);
  int32_t flushSuit = 0;
  // At most seven cards leave room for only one suit with five or more, so the first suit found is
  // the flush.
  for (int32_t suit = 1; suit <= 4 && flushSuit == 0; ++suit) {
    if (w.suitCounts[suit] >= 5) flushSuit = suit;
  }

  // Below five cards, longestRun and runTop keep their initial values, and no straight can be
  // rated.
  if (w.cardCount >= 5) {
    const RunFacts run = LongestRun(w.ranks);
    w.longestRun = run.length;
    w.runTop = run.top;
  }

  const RankGroups groups = GroupRanks(counts);
  int32_t straightFlushTop = 0;
  // The run may mix suits, so StraightFlushTop looks at the flush suit's ranks alone.
  if (w.longestRun >= 5 && flushSuit != 0) {
    uint32_t suitRanks = board.suitRanks[flushSuit];
    if (first.suit == flushSuit) suitRanks |= RankBit(first.rank);
    if (second.suit == flushSuit) suitRanks |= RankBit(second.rank);
    straightFlushTop = StraightFlushTop(suitRanks);
  }

  // The first test that holds decides the category, so trips that also make a flush are rated a
  // flush. A full house is tested before the flush.
  if (straightFlushTop != 0) {
    w.category = kStraightFlush;
    RateStraightFlush(seat, w, flushSuit, straightFlushTop);
  } else if (groups.quads != 0) {
    w.category = kFourOfAKind;
    RateFourOfAKind(seat, first, second, counts, groups.quads);
  } else if (groups.fullHouseTrips != 0) {
    w.category = kFullHouse;
    RateFullHouse(seatNo, seat, first, second, groups);
  } else if (flushSuit != 0) {
    w.category = kFlush;
    RateFlush(seat, first, second, board, flushSuit);
  } else if (w.longestRun >= 5) {
    w.category = kStraight;
    RateStraight(seat, first, second, board.counts.once, w.runTop);
  } else if (groups.trips != 0) {
    w.category = kThreeOfAKind;
    RateThreeOfAKind(seat, first, second, counts, groups.trips);
  } else if (groups.lowPair != 0) {
    w.category = kTwoPair;
    RateTwoPair(seat, first, second, counts, groups.highPair, groups.lowPair);
  } else if (groups.highPair != 0) {
    w.category = kOnePair;
    RateOnePair(seat, first, second, counts, board.fourthSortedRank, groups.highPair);
  } else {
    w.category = kHighCard;
    RateHighCard(seat, first, second, counts.once);
  }

  // Last, because it reads the category and the working values this function has filled.
  CountDrawsAndOuts(seat, w);
}

// lngFlushDrawRank is left alone: it keeps its last value until it is written again.
void ClearSeatEvaluation(SeatRecord& seat) {
  // Every field must start at zero: the Rate functions write only some of them (lngKickerRank only
  // for pairs), and CountDrawsAndOuts adds to lngOuts and lngDrawHoleCards.
  seat.dblHandValue = 0;
  seat.dblOwnHandValue = 0;
  seat.lngKickerRank = 0;
  seat.lngHoleCardsUsed = 0;
  seat.lngDrawHoleCards = 0;
  seat.lngOvercards = 0;
  seat.lngOuts = 0;
  seat.booGoodStraightDraw = false;
  seat.booGutshotDraw = false;
  seat.lngTopRank = 0;
  seat.booGoodFlushDraw = false;
  seat.lngFlushSuit = 0;
}

}  // namespace

void EvaluateSeatHands() {
  try {
    // Seats out of the hand are cleared too, so they show zeros rather than an earlier round's
    // values.
    const int32_t seats = udtEvent.lngSeatsPerTable;
    for (int32_t seat = 1; seat <= seats; ++seat) {
      ClearSeatEvaluation(udtSeats.at(static_cast<size_t>(seat)));
    }
    // Read after clearing, so a failure here leaves every seat cleared.
    const BoardFacts board = ReadBoard();
    for (int32_t seat = 1; seat <= seats; ++seat) {
      SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
      // Each seat gets a fresh SeatWorkingValues but shares the one board read.
      if (record.booInHand) EvaluateSeat(seat, record, board);
    }
  } catch (const std::exception&) {
    // Quietly: seats already rated keep their fields, later ones keep the cleared values.
  }
}

}  // namespace velmora
