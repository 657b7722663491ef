// The river's pair below top pair: mostly a check; a bet that represents a flush card or small
// two pair on the board, a small bet after checked streets, or a bet at a lone opponent.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/river_first_action/river_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using namespace river;

constexpr int32_t kHumanSeat = 1;

// The seat acts after the last bettor of the hand. Nobody bet or raised when the last
// aggressor is seat 0: there is no bettor to act after, and seat 0 is never read.
bool ActsAfterLastBettor(const RiverView& v) {
  const int32_t bettor = udtHand.lngLastAggressorSeat;
  if (bettor == 0) return false;
  return v.Seat().lngPositionCode < udtSeats.at(static_cast<size_t>(bettor)).lngPositionCode;
}

bool AlwaysChecks(const RiverView& v) {
  return v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank > 0 ||
         (v.threeHigh && v.inHand > 2) || (v.humanInHand && v.humanPostflopCalls >= 2) ||
         v.postflopRaises > 1 || (v.boardValue >= 209 && v.boardValue < 215) ||
         v.c.otherPlayers > 2;
}

// A pair no higher than the fourth board card represents what the board shows.
bool SmallPairBluffs(const RiverView& v) {
  if (!v.cashGame && v.boardValue > 200 && v.boardValue < 209 && v.c.otherPlayers == 1 &&
      v.PotAtLeastBigBlinds(18) && v.preflopRaises <= 1 && v.c.stackExceedsPot && GeneRoll(v)) {
    return Bet(80, 110);
  }
  if (v.ThirdFlushCardRiver() && v.skill > 1 && GeneRoll(v)) return Bet(75, 100);
  if (v.streetCardRank != 14 && v.turnChecked) return Bet(65, 80);
  return false;
}

bool LaterBets(const RiverView& v) {
  const bool userBetTheFlop = udtHand.lngLastAggressorSeat == kHumanSeat;
  if (v.boardRank[1] <= 8 && !v.flushCardRiver && v.turnChecked && !v.flopChecked &&
      userBetTheFlop) {
    return Bet(40, 60);
  }
  const bool secondPairOrBetter =
      (v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
      (v.boardValue > 100 && v.boardValue < 200 && v.pairRank >= v.boardRank[3]);
  if (secondPairOrBetter && v.streetCardRank != 14 && v.turnChecked &&
      (v.flopChecked || userBetTheFlop)) {
    return Bet(40, 60);
  }
  if (v.c.otherPlayers == 1 && v.turnChecked) {
    if (v.flopChecked) return Bet(40, 60);
    if (Roll() <= 70) return Bet(50, 80);
  }
  return Check();
}

}  // namespace

bool LowerPair(const RiverView& v) {
  if (v.deadMoney) {
    if (v.humanInHand && v.turnChecked && v.c.otherPlayers == 1 && GeneRoll(v)) {
      return Bet(45, 70);
    }
    return Check();
  }
  if (!v.toughOrAggressive) return false;
  if (v.maxSuitCount == 4 && v.flushCardRiver && !v.cashGame && v.humanInHand && v.skill > 1 &&
      v.inHand == 2 && v.c.stackExceedsPot && v.postflopRaises == 0 && GeneRoll(v)) {
    return BetWithNote(
        65, 90,
        "Making a dangerous bluff into human (and perhaps 1 AI player) when the 4th suited card "
        "hit the River (32120).");
  }
  if (v.AtLeastBigBlinds(v.turnChips, 16) || v.AtLeastBigBlinds(v.flopChips, 16)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
  }
  if (AlwaysChecks(v)) return Check();
  if (!v.turnChecked && Roll() > v.gene) return Check();
  if (!v.humanInHand) return Check();
  if (v.inHand == 2 && v.turnChecked && v.postflopRaises == 0 && v.pairRank >= 9 &&
      v.pairRank >= v.boardRank[2] && v.humanActsAfter) {
    return Check();
  }
  if (v.pairRank <= v.boardRank[4] && SmallPairBluffs(v)) return true;
  const bool boardMadeTensOrBetter = v.boardValue >= 110 && v.boardValue < 300;
  if (!boardMadeTensOrBetter && !v.flopChecked && !v.turnChecked) return Check();
  if (boardMadeTensOrBetter && !v.turnChecked) return Check();
  if (v.flopChecked && v.turnChecked && v.pairRank <= v.boardRank[4] && GeneRoll(v)) {
    return Bet(60, 80);
  }
  if (!v.PlayersActAfter() || v.humanCheckedToMe || ActsAfterLastBettor(v)) return Check();
  return LaterBets(v);
}

}  // namespace velmora
