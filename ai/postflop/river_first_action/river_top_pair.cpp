// The river's top pair: value bets by the pot and the pair's rank, a look at the kicker,
// slowing down after over-action or on dangerous boards, and the plans of a river that paired
// the seat or completed a flush it bet into.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// The pot ladder top pair passes to BetByPot for its value bets.
constexpr PotLadder kTopPairLadder{25, 65, 80, 40, 50, 65, 35, 50};

// With dead money, risky boards or heavy raising with a pair of 12 or lower check first; after
// that, how hard the seat bets depends on whether the human is in.
bool DeadMoneyTopPair(const RiverView& v) {
  const int32_t kicker = v.kicker;
  if ((v.boardValue > 200 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
      v.gutshotRank > 0 || (v.postflopRaises >= 3 && v.pairRank <= 12)) {
    return Check();
  }
  const bool bothHoleCards = v.holeCardsUsed == 2;
  if (v.humanInHand) {
    // Against the human the bar is lower: a kicker of 10 is enough, and a weaker hand still bets
    // 35–70 when the roll is at or under the gene.
    if (bothHoleCards || kicker >= 10 || v.turnChecked) return Bet(40, 75);
    return Roll() > v.gene ? Check() : Bet(35, 70);
  }
  // Without the human the kicker must be 12 or more, and there is no roll, so a weaker hand on a
  // bet turn checks.
  if (bothHoleCards || kicker >= 12 || v.turnChecked) return Bet(50, 75);
  return Check();
}

// Caution, over-action and the boards that stop a value bet: true when the pair checks or
// bets there.
bool EarlyChecks(const RiverView& v, int32_t kicker) {
  const int32_t r = v.pairRank;
  const bool streetBet = !v.flopChecked || !v.turnChecked;
  // A kicker of 11 or less alone is enough to check in a reraised pot with a pair of 12 or lower
  // after a street was bet.
  if (v.c.reraisedPotCaution && r <= 12 && streetBet &&
      (v.PlayersActAfter() || v.postflopRaises > 0 || kicker <= 11)) {
    return Check();
  }
  if (v.AtLeastBigBlinds(v.turnChips, 18) || v.AtLeastBigBlinds(v.flopChips, 18)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
  }
  // The hand limit is 20 big blinds with players behind and 24 otherwise.
  if ((v.AboveBigBlinds(v.handTotal, 20) && v.PlayersActAfter()) ||
      v.AboveBigBlinds(v.handTotal, 24)) {
    return CheckWithNote("Over-Action on this hand. Slowing down (OA:2229).");
  }
  if (v.ScaryBoard()) {
    if ((v.turnChecked || v.holdsLead) && v.inHand == 2) return Bet(40, 60);
    return Check();
  }
  if (v.boardValue >= 208 && v.boardValue < 215) return Check();
  if (v.boardValue >= 110 && v.boardValue < 200) {
    if (v.humanInHand && v.turnChecked && v.c.otherPlayers == 1) return Bet(65, 80);
    return Check();
  }
  // After two checked streets, the lower the pair the bigger the bet.
  if (v.flopChecked && v.turnChecked) return Bet(120 - 5 * r, 145 - 5 * r);
  // With both streets bet, only a pair of 14 with a kicker of 12 or better continues.
  if (!v.flopChecked && !v.turnChecked && (r < 14 || kicker < 12)) return Check();
  if (r <= 8 &&
      ((v.AboveBigBlinds(v.handTotal, 12) && v.PlayersActAfter()) || v.postflopRaises > 1)) {
    return Check();
  }
  // After a bet street, a pair of 10 or higher with a kicker of 10 or lower checks.
  if (streetBet && r >= 10 && kicker <= 10) return Check();
  if (v.postflopRaises > 1) return Check();
  // False leaves TopPair to choose the value bet.
  return false;
}

bool TexturedBoards(const RiverView& v, int32_t kicker) {
  if (v.ThreeSuitedOrRun() || v.gutshotRank > 0) {
    // A quiet pot with a pair of 11 or better and a kicker of 10 or more bets 65–100. Otherwise
    // only a bet flop checks, and a checked flop goes on to the next test.
    if (v.postflopRaises == 0 && v.pairRank >= 11 && kicker >= 10) return Bet(65, 100);
    if (!v.flopChecked) return Check();
  }
  if (v.ThreeSuitedOrRun() || v.threeHigh) {
    // The story is small when the hand total stays at or under 20 big blinds, the turn stays under
    // 18, there are few raises and the turn was checked; any larger story checks.
    const bool smallStory = !v.AboveBigBlinds(v.handTotal, 20) &&
                            !v.AtLeastBigBlinds(v.turnChips, 18) &&
                            (v.postflopRaises == 0 || (v.postflopRaises == 1 && v.inHand <= 2)) &&
                            v.turnChecked && (!v.AboveBigBlinds(v.handTotal, 12) || v.inHand <= 3);
    if (!smallStory) return Check();
    if (v.postflopRaises == 0) return Bet(50, 65);
    if (!v.flopChecked) return Check();
  }
  return false;
}

// The river card paired the seat.
bool PairedOnTheRiver(const RiverView& v) {
  if (v.humanHoldsLead || v.HyperAggressiveHumanBehind()) {
    // Against a human lead or a hyper-aggressive human behind, a gene above 70 bets; a lower gene
    // checks to check-raise.
    return v.gene > 70 ? Bet(55, 90) : CheckPlan("CheckraiseRiver");
  }
  if (!v.PlayersActAfter()) return Bet(35, 60);
  // With players behind, a gene roll decides between a 35–60 bet and a check-raise plan.
  return GeneRoll(v) ? Bet(35, 60) : CheckPlan("CheckraiseRiver");
}

}  // namespace

bool TopPair(const RiverView& v) {
  if (v.deadMoney) return DeadMoneyTopPair(v);
  const int32_t kicker = v.kicker;
  if (EarlyChecks(v, kicker)) return true;
  const bool quietStory = v.turnChecked && v.postflopRaises == 0;
  // Board values from 109 to 299 bet only heads up, after a quiet turn, with nobody acting after
  // the seat.
  if (v.boardValue >= 109 && v.boardValue < 300) {
    if (v.inHand <= 2 && quietStory && !v.PlayersActAfter()) {
      return BetByPot(v, kTopPairLadder);
    }
    return Check();
  }
  // Being last to act or facing a checked turn, with no raises, sizes the bet by the pot.
  if ((!v.PlayersActAfter() || v.turnChecked) && v.postflopRaises == 0)
    return BetByPot(v, kTopPairLadder);
  if (v.humanInHand && v.humanActsAfter && v.humanPostflopCalls >= 2 && !v.flopChecked &&
      !v.turnChecked) {
    return Check();
  }
  if (TexturedBoards(v, kicker)) return true;
  // The river card has the pair's rank, so the seat paired on the river.
  if (v.streetCardRank == v.pairRank) return PairedOnTheRiver(v);
  if (v.holdsLead && !v.turnChecked && v.ThirdFlushCardRiver()) {
    const int32_t roll = Roll();
    // A gene under 35 against a hyper-aggressive human behind checks to call everything, before
    // the roll is looked at.
    if (v.gene < 35 && v.HyperAggressiveHumanBehind()) return CheckPlan("CheckAndCallAll");
    return roll <= v.gene ? Bet(40, 75) : CheckPlan("CheckraiseRiver");
  }
  if (v.humanInHand && v.humanCheckedToMe) return Bet(45, 80);
  // Up to 10 big blinds in the hand, or after a checked turn, bets 65–90; between 10 and 12 bets
  // 65–110.
  if (!v.AboveBigBlinds(v.handTotal, 10) || v.turnChecked) return Bet(65, 90);
  if (!v.AboveBigBlinds(v.handTotal, 12)) return Bet(65, 110);
  if (kicker >= 12) return Bet(45, 80);
  // EarlyChecks already checked more than one raise, so only zero or one reach here. With one, a
  // roll above 65 checks; with none, the seat always bets 50–100.
  return Roll() > 100 - 35 * v.postflopRaises ? Check() : Bet(50, 100);
}

}  // namespace velmora
