// The turn first action's made-hand grid for a flush, a full house, four of a kind and a
// straight flush.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/turn_first_action/turn_sections.h"

namespace velmora::turn {

namespace {

using namespace first_action_grid;

// The fraction of a hand or board value in 10^-8 units, compared exactly.
int64_t FractionDigits(double value) {
  return ValueDigits(value) - ValueDigits(Int(value));
}

// After a bet flop: this seat's lead bets `leadP1`-`leadP2`, otherwise 65-90.
GridResult AfterBetFlop(const TurnView& v, int32_t leadP1, int32_t leadP2) {
  return v.holdsLead ? Bet(leadP1, leadP2) : Bet(65, 90);
}

// An all-in chance against a user it covers in a big pot, for an Aggressive seat.
bool AggressiveShove(const TurnView& v, int32_t chance) {
  return v.aggressive && v.maxSuitCount <= 3 && v.humanInHand && v.PotAtLeastBigBlinds(24) &&
         v.c.coversHuman && Roll() <= chance;
}

// Four of a kind on the board, credited to the seat for its ace: only the kicker plays.
GridResult BoardQuads(const TurnView& v) {
  const int32_t kicker = QuadsKicker(v.handValue);
  if (!v.humanInHand) return kicker == 14 ? Bet(40, 60) : Check();
  if (kicker == 14) return Bet(65, 90);
  if (kicker == 13) return Roll() > 70 ? Check() : Bet(40, 90);
  return Roll() > 25 ? Check() : Bet(40, 75);
}

}  // namespace

GridResult Flush(const TurnView& v) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteColonNote("I have a made Flush, which can only be beaten by " + std::to_string(better) +
                 " hidden cards out there (89112).");
  if (v.deadMoney) return v.maxSuitCount == 4 && better > 4 ? Check() : Bet(55, 110);
  if (v.FlopChipsAtLeast(80) && !((v.boardValue <= 200 || v.boardValue >= 400) && better == 0)) {
    return GridCheckWithNote(kBigBetCheckNote);
  }
  if (v.NoneActAfter()) return Bet(40, 70);
  if (v.maxSuitCount == 4 && better > 2) return Check();
  if (BoardMayHoldFullHouse(v, 8, 10)) {
    SetCheck();
    if (better <= 1) WritePlan("CheckAndCallAll");
    return kActed;
  }
  if (TooMuchInForTheBoard(v)) return Check();
  if (v.aggressive && v.PotAtLeastBigBlinds(24) && v.humanInHand) {
    return Roll() <= 15 && v.c.coversHuman ? AllIn(v) : Bet(80, 120);
  }
  if ((v.longestRun == 4 && v.boardRank[3] > 6) || v.gutshotRank > 10) {
    // Reads the roll drawn last before the grid, without a new draw.
    return v.lastRoll > 50 && v.flushDrawRank > 12 ? Check() : Bet(40, 60);
  }
  if (v.postflopRaises >= 2) return Bet(40, 70);
  if (v.flopChecked) return BetPerPlayer(v, 20, 50, 10);
  if (v.holdsLead) return Bet(50, 70);
  return Roll() > 35 ? Check() : Bet(40, 105);
}

GridResult FullHouse(const TurnView& v) {
  if (v.deadMoney) return Bet(55, 110);
  if (v.boardValue >= 210 && v.boardValue < 300) {
    const int32_t boardHighPair = static_cast<int32_t>(Int(v.boardValue - 200));
    const bool holeCardMatches = v.hole1Rank == boardHighPair || v.hole2Rank == boardHighPair;
    if (!holeCardMatches) {
      if (!v.NoneActAfter() && (boardHighPair == 14 || !(v.flopChecked && v.c.otherPlayers == 1))) {
        return Check();
      }
      return Bet(40, 60);
    }
  }
  if (v.boardValue >= 300 && v.boardValue < 400) {
    const int64_t boardFraction = FractionDigits(v.boardValue);
    if (boardFraction > FractionDigits(v.ownHandValue) && boardFraction >= ValueDigits(0.1)) {
      return v.humanInHand ? Bet(40, 50) : Check();
    }
  }
  if (v.FourFlushOrLongRun()) {
    if (v.PotAtLeastBigBlinds(24) && v.humanHoldsLead && v.NoneActAfter()) return AllIn(v);
    return Roll() > 90 ? Check() : Bet(40, 75);
  }
  if (v.postflopRaises >= 2) {
    if (v.PotAtLeastBigBlinds(24) && v.humanInHand && Roll() <= 15) return AllIn(v);
    return Bet(40, 70);
  }
  if (v.NoneActAfter()) return Bet(40, 60);
  if (v.flopChecked) return BetPerPlayer(v, 20, 30, 10);
  return AfterBetFlop(v, 40, 75);
}

GridResult FourOfAKind(const TurnView& v) {
  if (v.holeCardsUsed == 0) return BoardQuads(v);
  if (v.deadMoney) return Bet(55, 110);
  if (v.FourFlushOrLongRun()) return Bet(40, 45);
  if (v.postflopRaises >= 2) {
    if (v.PotAtLeastBigBlinds(24) && v.humanInHand && Roll() <= 10) return AllIn(v);
    return Bet(40, 70);
  }
  if (AggressiveShove(v, 35)) return AllIn(v);
  if (v.NoneActAfter()) return Bet(40, 60);
  if (v.flopChecked) return BetPerPlayer(v, 20, 30, 10);
  return AfterBetFlop(v, 45, 70);
}

GridResult StraightFlush(const TurnView& v) {
  if (v.deadMoney) return Bet(55, 110);
  if (v.FourFlushOrLongRun()) return Bet(40, 45);
  if (v.postflopRaises > 1) return Bet(40, 70);
  if (AggressiveShove(v, 50)) return AllIn(v);
  if (v.NoneActAfter()) return Bet(40, 60);
  if (!v.flopChecked) return AfterBetFlop(v, 45, 70);
  return BetPerPlayer(v, 20, 30, 10);
}

}  // namespace velmora::turn
