/*
 * Rates the community cards on their own and records what they show in udtHand for the evaluator
 * and the board observer. AnalyzeBoard clears the board fields, then sorts the shown cards into a
 * BoardCards holding ranks high first, rank counts, and per-suit counts and rank masks, writing
 * the sorted card numbers into udtHand as it goes. CountSuits sets the suit facts and LongestRun
 * gives the run. RateBoard then tries the categories from straight flush down to high card and
 * writes dblBoardValue through ScaleValue as a category base (800, 700 and so on down to 100) plus
 * ranks. BoardNotes narrates each finding, and ShowBoardObserver reads the fields last.
 */
#include "core/board_analysis.h"

#include <algorithm>
#include <bit>
#include <exception>
#include <string>

#include "core/board_observer.h"
#include "core/evaluator_rank_counts.h"
#include "core/evaluator_rank_sets.h"
#include "core/evaluator_scale.h"
#include "core/event_state.h"
#include "core/running_notes.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Indexed from 1: ranks[1..count], and suitCounts and suitRanks by suit 1 to 4; rank slots past
// count stay 0.
struct BoardCards {
  int32_t count = 0;
  std::array<int32_t, 6> ranks{};  // sorted, highest first
  RankCounts counts;
  std::array<int32_t, 5> suitCounts{};
  std::array<uint32_t, 5> suitRanks{};
};

// Board notes are written at table 1 only, and built only when they will be written.
class BoardNotes {
 public:
  // Decided once at construction; RateBoard builds one BoardNotes, so every note of one analysis
  // follows the same decision.
  BoardNotes() : wanted_(udtEvent.lngCurrentTable == 1 && GMRunningNotesWanted()) {}
  void Add(const char* text) {
    if (wanted_) AddGMRunningNote(std::string("Board Calc: ") + text);
  }
  void Add(const char* text, int32_t rank) {
    if (wanted_) AddGMRunningNote(std::string("Board Calc: ") + text + Format(rank, "#0") + ".");
  }
  void AddTwoPair(int32_t high, int32_t low) {
    if (wanted_) {
      AddGMRunningNote("Board Calc: Displaying TWO PAIR, at ranks of " + Format(high, "#0") +
                       " and " + Format(low, "#0") + ".");
    }
  }

 private:
  bool wanted_;
};

// Must run first: CountSuits only raises lngBoardMaxSuitCount above its current value, and the
// flag fields are only ever set, so values from the previous street would otherwise survive.
void ClearBoardAnalysis() {
  udtHand.lngSortedBoardCards = {};
  udtHand.dblBoardValue = 0;
  udtHand.lngBoardMaxSuitCount = 0;
  udtHand.lngBoardMaxSuit = 0;
  udtHand.booBoardTwoSuitedPairs = false;
  udtHand.lngBoardLongestRun = 0;
  udtHand.booBoardTwoHighCards = false;
  udtHand.booBoardThreeHighCards = false;
  udtHand.lngBoardGutshotRank = 0;
}

// Inserts each card before the first one of strictly lower rank, so equal ranks keep the
// order they were dealt in.
BoardCards SortBoard(int32_t count) {
  BoardCards board;
  board.count = count;
  for (int32_t slot = 1; slot <= count; ++slot) {
    const int32_t number = udtHand.lngBoardCards.at(static_cast<size_t>(slot));
    const CardRecord& card = udtCards.at(static_cast<size_t>(number));
    int32_t place = 1;
    while (place < slot && board.ranks[place] >= card.lngRank) ++place;
    for (int32_t moved = slot; moved > place; --moved) {
      board.ranks[moved] = board.ranks[moved - 1];
      udtHand.lngSortedBoardCards[moved] = udtHand.lngSortedBoardCards[moved - 1];
    }
    board.ranks[place] = card.lngRank;
    udtHand.lngSortedBoardCards[place] = number;
    board.counts.Add(card.lngRank);
    // at() throws for a suit outside 0 to 4, which AnalyzeBoard catches; this check also guards
    // the suitRanks index on the next line.
    ++board.suitCounts.at(static_cast<size_t>(card.lngSuit));
    board.suitRanks[card.lngSuit] |= RankBit(card.lngRank);
  }
  return board;
}

// Returns the suit holding all five board cards, 0 when there is none.
int32_t CountSuits(const BoardCards& board) {
  int32_t flushSuit = 0;
  int32_t suitsWithTwo = 0;
  for (int32_t suit = 1; suit <= 4; ++suit) {
    const int32_t count = board.suitCounts[suit];
    if (count == 5) flushSuit = suit;
    // Strictly greater, so on a tie the lower-numbered suit keeps lngBoardMaxSuit.
    if (count > udtHand.lngBoardMaxSuitCount) {
      udtHand.lngBoardMaxSuitCount = count;
      udtHand.lngBoardMaxSuit = suit;
    }
    if (count == 2) ++suitsWithTwo;
  }
  // Example: a turn with two hearts and two spades sets it; a three-card flop never can, having at
  // most one suit with two cards.
  udtHand.booBoardTwoSuitedPairs = suitsWithTwo == 2;
  return flushSuit;
}

// Two or three ranks of a five-rank window from ten up, or from nine up, make straights likely.
void MarkHighCardWindows(uint32_t ranks) {
  for (const uint32_t window :
       {RankBit(14) | RankBit(13) | RankBit(12) | RankBit(11) | RankBit(10),
        RankBit(13) | RankBit(12) | RankBit(11) | RankBit(10) | RankBit(9)}) {
    // Example: a mask holding Q, J and 10 has three ranks in both windows and sets both flags; one
    // holding only Q and J has two and sets just the first.
    const int32_t held = std::popcount(ranks & window);
    if (held == 2 || held == 3) udtHand.booBoardTwoHighCards = true;
    if (held == 3) udtHand.booBoardThreeHighCards = true;
  }
}

// Values of boards that make less than a straight; the notes of the board's own gutshot and
// of the board's hand come in that order.
void RateLowBoard(const BoardCards& board, const RankGroups& groups, BoardNotes& notes) {
  MarkHighCardWindows(board.counts.once);
  if (board.count >= 4) {
    // Only from the turn on; a flop never gets a gutshot rank here.
    udtHand.lngBoardGutshotRank = InsideDrawTop(board.counts.once);
    if (udtHand.lngBoardGutshotRank != 0) {
      notes.Add("Displaying Gutshot, with high card at rank of ", udtHand.lngBoardGutshotRank);
    }
  }
  if (groups.trips != 0) {
    uint32_t others = board.counts.once & ~RankBit(groups.trips);
    const int32_t k1 = PopHighestRank(others);
    // Example: a board of 7, 7, 7, K, 2 gives ScaleValue(307, 13, 2): the set's rank, then the two
    // other ranks, highest first.
    udtHand.dblBoardValue = ScaleValue(300 + groups.trips, k1, HighestRank(others));
    notes.Add("Displaying a SET of rank ", groups.trips);
  } else if (groups.lowPair != 0) {
    const uint32_t others =
        board.counts.once & ~RankBit(groups.highPair) & ~RankBit(groups.lowPair);
    udtHand.dblBoardValue = ScaleValue(200 + groups.highPair, groups.lowPair, HighestRank(others));
    notes.AddTwoPair(groups.highPair, groups.lowPair);
  } else if (groups.highPair != 0) {
    uint32_t others = board.counts.once & ~RankBit(groups.highPair);
    const int32_t k1 = PopHighestRank(others);
    const int32_t k2 = PopHighestRank(others);
    udtHand.dblBoardValue = ScaleValue(100 + groups.highPair, k1, k2, HighestRank(others));
    notes.Add("Displaying ONE PAIR, at a rank of ", groups.highPair);
  } else {
    const auto& r = board.ranks;
    // On a flop r[4] and r[5] are still 0, and on a turn r[5] is.
    udtHand.dblBoardValue = ScaleValue(r[1], r[2], r[3], r[4], r[5]);
    notes.Add("Displaying a HIGH CARD only board, with the top card a rank of ", r[1]);
  }
}

void RateBoard(const BoardCards& board, int32_t flushSuit, RunFacts run) {
  BoardNotes notes;
  const RankGroups groups = GroupRanks(board.counts);
  const auto& r = board.ranks;
  // All five cards must share flushSuit, which only a river board can give.
  if (run.length >= 5 && flushSuit != 0 && StraightFlushTop(board.suitRanks[flushSuit]) != 0) {
    udtHand.dblBoardValue = ScaleValue(800 + run.top);
    notes.Add("Displaying STRAIGHT FLUSH, with top card rank of ", run.top);
  } else if (groups.quads != 0) {
    udtHand.dblBoardValue =
        ScaleValue(700 + groups.quads, HighestRank(board.counts.once & ~RankBit(groups.quads)));
    notes.Add("Displaying QUADS.");
  } else if (groups.fullHouseTrips != 0) {
    udtHand.dblBoardValue = ScaleValue(600 + groups.fullHouseTrips, groups.fullHousePair);
    notes.Add("Displaying FULL HOUSE, with UPPER SET rank of ", groups.fullHouseTrips);
  } else if (flushSuit != 0) {
    udtHand.dblBoardValue = ScaleValue(500 + r[1], r[2], r[3], r[4], r[5]);
    udtHand.lngBoardMaxSuit = flushSuit;
    udtHand.lngBoardMaxSuitCount = 5;
    notes.Add("Displaying FLUSH.");
  } else if (run.length == 5) {
    udtHand.dblBoardValue = ScaleValue(400 + run.top);
    notes.Add("Displaying STRAIGHT, with high card at rank of ", run.top);
  } else {
    RateLowBoard(board, groups, notes);
  }
}

}  // namespace

void AnalyzeBoard() {
  try {
    ClearBoardAnalysis();
    // Card count from the betting round: round 2 (the flop) shows 3 cards, round 3 shows 4 and
    // round 4 shows 5.
    const BoardCards board = SortBoard(udtHand.lngBettingRound + 1);
    const int32_t flushSuit = CountSuits(board);
    RunFacts run = LongestRun(board.counts.once);
    // Floors the run at 1, so lngBoardLongestRun is at least 1 whatever LongestRun returns.
    run.length = std::max<uint8_t>(run.length, 1);
    udtHand.lngBoardLongestRun = run.length;
    RateBoard(board, flushSuit, run);
    // Called only after every field is written, because the observer reads dblBoardValue, the suit
    // count and the flags set above.
    ShowBoardObserver();
  } catch (const std::exception&) {
    // Quietly: the fields not yet computed keep their cleared values.
  }
}

}  // namespace velmora
