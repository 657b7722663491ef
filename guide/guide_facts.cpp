/*
 * Gathers everything the advisors test into one GuideFacts value, taken from the event, the table,
 * the user's seat, the card table and the user's starting-hand row. Suitedness picks which columns
 * of the row are read. Reads that go through a hand index use at(), so a bad index throws and
 * Advise shows the error look.
 */
#include "guide/guide_facts.h"

#include <cstdlib>

#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"
#include "platform/runtime.h"

namespace velmora {

namespace {

// Numbers read from the hand index through at(), so a bad one is an error, not a stray read
// (a negative number wraps far out of range).
size_t Index(int64_t n) {
  return static_cast<size_t>(n);
}

}  // namespace

bool GuideFacts::NameDigitsAdjacent() const {
  if (rowName.empty()) return false;
  // Val of a letter is 0. "98" gives 9 and 8, which are adjacent, but "T9" gives 0 and 9, which
  // are not.
  const double first = Val(Left(rowName, 1));
  const double last = Val(Right(rowName, 1));
  return std::abs(first - last) == 1;
}

GuideFacts ReadGuideFacts(bool suited, int32_t lngEntrants, int32_t lngLimpers,
                          int32_t lngAmountToCall, int64_t potOddsHundredths) {
  // Throws when there is no table 1.
  const TableRecord& table = udtTables.at(1);
  const SeatRecord& user = udtSeats[1];
  GuideFacts f;
  f.entrants = lngEntrants;
  f.limpers = lngLimpers;
  f.toCall = lngAmountToCall;
  f.oddsH = potOddsHundredths;

  f.stack = table.lngStacks[1];
  f.bb = udtEvent.lngBigBlind;
  // A big blind below 1 is refused before any comparison in multiples of the big blind can use it.
  if (f.bb < 1) throw RuntimeError(errDivisionByZero, "Division by zero");
  f.code = PreflopKey(user.dblHandValue);
  f.high = udtCards.at(Index(user.lngHoleCards[1])).lngRank;
  f.low = udtCards.at(Index(user.lngHoleCards[2])).lngRank;
  f.position = user.lngPositionCode;
  f.marker = user.strBlindMarker;
  // at() throws on a betting round outside the seat's per-round bets.
  f.roundChips = user.lngRoundBets.at(Index(udtHand.lngBettingRound));
  f.handTotal = user.lngHandTotalBet;

  f.handClass = udtHand.lngHumanStartingHandClass;
  const StartingHandRecord& row = udtStartingHands.at(Index(f.handClass));
  f.rowName = row.strHandName;
  f.rowPositions = suited ? row.lngSuitedPositions : row.lngOffsuitPositions;
  f.ratingH =
      static_cast<int64_t>(Round((suited ? row.dblSuitedRating : row.dblOffsuitRating) * 100));
  f.strong = suited ? row.booSuitedStrong : row.booOffsuitStrong;
  f.premium = suited ? row.booSuitedPremium : row.booOffsuitPremium;
  f.speculative = row.booSpeculative;
  f.dominated = row.booDominated;
  f.marginal = row.booMarginal;

  f.raises = udtHand.lngPreflopRaises;
  f.raisesThisRound = udtHand.lngRaisesThisRound;
  f.raiseSize = udtHand.lngLastRaiseSize;
  f.raiseCallers = udtHand.lngPreflopRaiseCallers;
  f.raiserPosition = udtHand.lngPreflopRaiserPosition;
  // The last aggressor's seat number indexes both the seats and the stacks through at(), so an
  // out-of-range seat throws.
  f.raiserMarker = udtSeats.at(Index(udtHand.lngLastAggressorSeat)).strBlindMarker;
  f.raiserStack = table.lngStacks.at(Index(udtHand.lngLastAggressorSeat));
  f.earlyLimpers = udtHand.lngEarlyLimpers;
  f.raiseFromEarly = udtHand.booRaiseFromEarly;
  f.level = udtEvent.lngBlindLevel;
  f.ante = udtEvent.lngAnte;
  return f;
}

}  // namespace velmora
