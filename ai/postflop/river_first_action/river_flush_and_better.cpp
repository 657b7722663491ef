// The river's flush, full house, four of a kind and straight flush: monsters bet for value by
// the pot and bigger into a user who checked; the flush counts the hidden cards that beat it
// and checks with a limited check-and-call plan where it may be second best; hands the board
// makes for everybody are bet as bluffs or checked.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_first_action/river_sections.h"
#include "core/decimal_digits.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using namespace river;

// The board's lower pair, or its highest side card beside trips: the first two decimals.
int32_t FirstTwoDecimals(double value) {
  return HandValueDecimals(value, 2);
}

// The bets of a full house, quads or straight flush once the board-made case is settled.
struct MonsterBets {
  int32_t checkedToLow, checkedToHigh;  // the user checked to the seat
  int32_t skilledLow, skilledHigh;      // a skilled user still to act after a bet turn
};

bool MonsterValueBets(const RiverView& v, const MonsterBets& bets) {
  if (v.deadMoney) return Bet(45, 110);
  if (!v.PlayersActAfter() || v.postflopRaises == 0) return BetByPot(v, kLadder30);
  if (v.humanInHand && v.humanCheckedToMe) return Bet(bets.checkedToLow, bets.checkedToHigh);
  if (v.humanInHand && v.skill > 1 && !v.turnChecked) {
    return Roll() > 95 ? Check() : Bet(bets.skilledLow, bets.skilledHigh);
  }
  return BetByPot(v, kLadder25);
}

// The board makes the hand for everybody: bet it at the user now and then.
bool BoardMadeHand(const RiverView& v, int32_t low, int32_t high, const char* plan) {
  if (!v.deadMoney && v.humanInHand && Roll() <= 70) return Bet(low, high);
  return CheckPlan(plan);
}

bool TwoHighPairsOnBoard(const RiverView& v) {
  return v.boardValue >= 210 && FirstTwoDecimals(v.boardValue) >= 10;
}

bool DeadMoneyFlush(const RiverView& v, int32_t better) {
  if (v.boardValue > 200 && v.boardValue < 215 &&
      (TwoHighPairsOnBoard(v) || (v.boardValue >= 210 && v.c.otherPlayers > 1))) {
    return Check();
  }
  if (v.flushDrawRank == 0) return Check();
  if (v.maxSuitCount >= 4 && better > 5) return Check();
  return Bet(50, 70);
}

bool FlushOnPairedBoard(const RiverView& v) {
  if (TwoHighPairsOnBoard(v)) return CheckPlan("CheckAndCallMaxPercentile070");
  if (v.boardValue >= 210 && v.c.otherPlayers > 1) return CheckPlan("CheckAndCallMaxPercentile080");
  if (v.boardValue < 210 && v.c.otherPlayers > 2) return CheckPlan("CheckAndCallMaxPercentile100");
  return false;
}

bool HighPairOnBoard(const RiverView& v) {
  return (Int(v.boardValue) == 114 && v.boardRank[4] >= 8) ||
         (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
         (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 10);
}

bool TooMuchAction(const RiverView& v) {
  const bool fewRaises = v.boardValue <= 100 || v.postflopRaises <= 2;
  const bool modestHand = !v.AboveBigBlinds(v.handTotal, 50) || v.boardValue < 110;
  const bool unpairedOrOneRaise = v.boardValue < 110 || v.postflopRaises <= 1;
  return !(fewRaises && modestHand && unpairedOrOneRaise);
}

}  // namespace

bool Flush(const RiverView& v) {
  const int32_t better = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  WriteColonNote("I have a made Flush, which can only be beaten by " + std::to_string(better) +
                 " hidden cards out there (89113).");
  if (v.deadMoney) return DeadMoneyFlush(v, better);
  if (!v.toughOrAggressive) return false;
  if (v.AtLeastBigBlinds(v.flopChips, 80) &&
      ((v.boardValue > 200 && v.boardValue < 400) || better > 0) && v.PlayersActAfter() &&
      !v.turnChecked) {
    return CheckWithNote(kBigBetCheckNote);
  }
  if (v.boardValue > 200 && v.boardValue < 215 && FlushOnPairedBoard(v)) return true;
  if (v.flushDrawRank == 0) {
    if (v.c.otherPlayers > 1 || !v.humanInHand || !v.humanCheckedToMe) return Check();
    return Roll() <= 50 ? Bet(60, 80) : Check();
  }
  if (v.maxSuitCount >= 4 && better > 1) {
    Check();
    if (v.humanInHand) WritePlan("CheckAndCallMaxPercentile065");
    return true;
  }
  if (!v.PlayersActAfter()) return BetByPot(v, kLadder30);
  if (better > 0 && HighPairOnBoard(v)) return CheckPlan("CheckAndCallMaxPercentile110");
  if (TooMuchAction(v)) return Check();
  return BetByPot(v, kLadder25);
}

bool FullHouse(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    return BoardMadeHand(v, 50, 85, "CheckAndCallMaxPercentile065");
  }
  if (v.deadMoney) return Bet(45, 110);
  if (v.boardValue >= 210 && v.boardValue < 300) {
    const int32_t boardHighPair = static_cast<int32_t>(Int(v.boardValue - 200));
    const auto rankOf = [&v](size_t i) {
      return udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(i))).lngRank;
    };
    if (rankOf(1) != boardHighPair && rankOf(2) != boardHighPair) {
      if (!v.PlayersActAfter()) return Bet(40, 60);
      if (boardHighPair != 14 && v.c.otherPlayers == 1 && v.flopChecked) return Bet(40, 60);
      return CheckPlan("CheckAndCallMaxPercentile120");
    }
  }
  // Trips on the board with a side card above the seat's pair.
  if (v.boardValue >= 300 && v.boardValue < 400 &&
      HandValueDecimals(v.boardValue, 8) > HandValueDecimals(v.ownHandValue, 8) &&
      FirstTwoDecimals(v.boardValue) >= 10) {
    return v.humanInHand ? Bet(35, 50) : CheckPlan("CheckAndCallMaxPercentile120");
  }
  return MonsterValueBets(v, {40, 120, 35, 70});
}

bool FourOfAKind(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    const int32_t kicker = QuadsKicker(v.handValue);
    if (!v.humanInHand) return kicker == 14 ? Bet(35, 50) : Check();
    if (kicker == 14) return Bet(65, 90);
    if (kicker == 13) return Roll() <= 70 ? Bet(35, 90) : Check();
    return Roll() <= 25 ? Bet(35, 70) : Check();
  }
  return MonsterValueBets(v, {50, 120, 35, 100});
}

bool StraightFlush(const RiverView& v) {
  if (v.holeCardsUsed == 0) {
    return BoardMadeHand(v, 65, 120, "CheckAndCallMaxPercentile120");
  }
  return MonsterValueBets(v, {50, 120, 35, 100});
}

}  // namespace velmora
