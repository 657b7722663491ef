/*
 * Decides whether the acting seat's flagged flush and straight draws count as good for the given
 * reach, and writes a note for each draw it accepts. FindGoodDraws first stops on multi-way boards
 * valued 110 or more and on heads-up rivers. It then runs the flush test, which also stores the
 * better-flush-card count in the result, and the straight test on its own. Both tests begin from
 * the seat's flags (`booGoodFlushDraw`, `booGoodStraightDraw`) and add board checks to them.
 */
#include "ai/common/good_draws.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kRiver = 4;

const CardRecord& Card(int32_t card) {
  return udtCards.at(static_cast<size_t>(card));
}

bool BothHoleCardsOfSuit(const SeatRecord& seat, int32_t suit) {
  return Card(seat.lngHoleCards.at(1)).lngSuit == suit &&
         Card(seat.lngHoleCards.at(2)).lngSuit == suit;
}

bool FindGoodFlushDraw(const SeatRecord& seat, DrawReach reach, int32_t& better) {
  if (!seat.booGoodFlushDraw || seat.lngFlushDrawRank <= 0) return false;
  // The count is stored before the two-card test, so the result carries it even when both hole
  // cards are of the suit.
  better = BetterFlushCards(seat, BoardCardsOfStreet());
  if (BothHoleCardsOfSuit(seat, seat.lngFlushSuit)) {
    WriteColonNote(reach == DrawReach::kHeadsUp
                       ? "I found a 2-card hidden booDoIHaveAGOODFlushDraw (HU:12300)."
                       : "I found a 2-card hidden booDoIHaveAGOODFlushDraw.");
    return true;
  }
  // Example: a draw ranked 10 with no higher card of the suit on the board leaves 4 better cards,
  // accepted heads-up but not multi-way.
  const int32_t allowed = reach == DrawReach::kHeadsUp ? 4 : 1;
  if (better > allowed) return false;
  WriteColonNote("I found booDoIHaveAGOODFlushDraw (one card hidden) with " +
                 std::to_string(better) +
                 " better flush cards out there (same ID top of all logic sections).");
  return true;
}

bool FindGoodStraightDraw(const SeatRecord& seat) {
  // Three or more cards of one suit on the board reject the straight draw before any note.
  if (udtHand.lngBoardMaxSuitCount >= 3 || !seat.booGoodStraightDraw) return false;
  const std::string top = std::to_string(seat.lngTopRank);
  // Sorted place 1 is the board's highest card; a draw topping it is accepted first.
  if (seat.lngTopRank > Card(udtHand.lngSortedBoardCards.at(1)).lngRank) {
    WriteColonNote("I found a booDoIHaveAGOODStraightDraw where top card rank is " + top +
                   " (same ID top of all logic sections).");
    return true;
  }
  if (seat.lngDrawHoleCards == 2) {
    WriteColonNote(
        "I found a booDoIHaveAGOODStraightDraw with two hidden holecards, and the top card "
        "rank is " +
        top + " (same ID top of all logic sections).");
    return true;
  }
  // With a board run of three or more and one hidden draw card, the draw is rejected.
  if (udtHand.lngBoardLongestRun <= 2) {
    WriteColonNote("I found a booDoIHaveAGOODStraightDraw, where the top card rank is " + top +
                   " (same ID top of all logic sections).");
    return true;
  }
  return false;
}

}  // namespace

GoodDraws FindGoodDraws(DrawReach reach) {
  GoodDraws draws;
  // ValueDigits compares the board value exactly, so a board of exactly 110 already ends the
  // search with both draws false.
  if (reach == DrawReach::kMultiWay && ValueDigits(udtHand.dblBoardValue) >= ValueDigits(110)) {
    return draws;
  }
  // Heads-up, round 4 and beyond return the default with no draws and no notes.
  if (reach == DrawReach::kHeadsUp && udtHand.lngBettingRound >= kRiver) return draws;
  const SeatRecord& seat = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  draws.flush = FindGoodFlushDraw(seat, reach, draws.betterFlushCardsOut);
  draws.straight = FindGoodStraightDraw(seat);
  return draws;
}

}  // namespace velmora
