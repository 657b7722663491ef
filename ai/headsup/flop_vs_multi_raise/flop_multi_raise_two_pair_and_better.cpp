/*
 * Plays for two pair and every stronger category on the flop after the seat's raise was re-raised,
 * one function per category. kFlopMultiRaisePlays lists the plays by category index, high card
 * first, and FlopMultiRaiseMadeHand hands that table to PlayByCategory to pick the entry. Each
 * play shown here ends on the Fold, Call, Raise or AllIn it returns. In every play a Dead Money
 * seat takes its own branch first. The others weigh CommitmentRatio, stack depth, the board and a
 * PercentRoll against p.gene.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_reads.h"
#include "ai/headsup/flop_vs_multi_raise/flop_multi_raise_rules.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Dead Money's ending of every strong hand: all-in with more than 65 % of its chips in.
bool DeadMoneyEnding(RaisePlay& p) {
  // The test is strictly above 0.65, so a seat with exactly 65 % of its chips in calls.
  return CommitmentRatio() > 0.65 ? p.AllIn() : p.Call();
}

bool DeadMoneyStrongHand(RaisePlay& p, double pushAbove) {
  // A re-raise above pushAbove big blinds pushes at once; every caller in this file passes 24.
  if (p.t.raiseBigBlinds > pushAbove) return p.AllIn();
  return DeadMoneyEnding(p);
}

bool DrawCallOrPush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Pushing needs both a user who lies more than 15 % of the time and tournament cover of the
  // user; missing either calls.
  if (t.LyingRate() <= 0.15 || !t.coversHumanInTournament) return p.Call();
  return p.AllIn();
}

const char* const kEightyPercentNote =
    ": At least 80% of my chips were already in the middle, so we're pushing all-in on this hand "
    "(HU:C1290).";
const char* const kSixtyFivePercentNote =
    ": At least 65% of my chips are already in the middle, so we're pushing all-in on this hand "
    "(HU:C290).";

bool TwoPair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // The second hole card's rank, matched against boardRank[1], which the one-pair split reads as
  // top pair, decides the top-pair tolerance.
  const int32_t h = CardRank(p.seat.lngHoleCards.at(1));
  const bool withTopPair = h == t.boardRank[1];
  const int32_t drawBonus = t.draws.Any() ? 8 : 0;
  // Example: with top pair, a hole card of 13 and a draw, the tolerance is the base + 4 + 6 + 8;
  // without top pair the high-card bonus is not added.
  const double tolerance = withTopPair ? udtTolerances.lngToleranceTwoPairWithTopPair + 4 +
                                             (h > 10 ? 2 * (h - 10) : 0) + drawBonus
                                       : udtTolerances.lngToleranceTwoPair + 4 + drawBonus;
  // Only against a user in the lead can a draw override a re-raise beyond the tolerance.
  if (t.humanHoldsLead && t.raiseBigBlinds > tolerance && t.draws.Any()) {
    return p.AllIn(withTopPair
                       ? ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, "
                         "AND I have a GOOD Flush/Straight DRAW (HU:C1251), so I couldn't fold it "
                         "to large bet."
                       : ": Tolerance OVERRIDE ... Table 1 only (live human): I Have big hand, "
                         "AND I have a GOOD Flush/Straight DRAW (HU:C51), so I couldn't fold it "
                         "to large bet.");
  }
  if (t.Is("Dead Money")) {
    if (t.raiseBigBlinds > tolerance || MultiRaiseDeadMoneyDraw(p, 8) || p.seat.booGutshotDraw) {
      return p.AllIn();
    }
    return DeadMoneyEnding(p);
  }
  // A seat that is neither Dead Money nor Tough or Aggressive folds two pair here.
  if (!t.ToughOrAggressive()) return p.Fold();
  const double share = CommitmentRatio();
  if (withTopPair) {
    // With top pair the push starts at 75 % committed, against 80 % without it; both branches also
    // push under 10 big blinds.
    if (share >= 0.75 || t.stackBigBlinds < 10) return p.AllIn(kEightyPercentNote);
    if (MultiRaiseOverbetProtection(p, tolerance)) {
      return p.Fold(": Overbet protection: I'm folding big hand (HU:C953).");
    }
    if (t.draws.Any() || p.seat.booGutshotDraw) return DrawCallOrPush(p);
    if (t.stackBigBlinds < 12) return p.AllIn();
    if (MultiRaiseScareBoard(p)) return p.Call();
    if (udtHand.lngPostflopRaises > 2 || !t.humanHoldsLead || t.LyingRate() < 0.1) {
      return p.Call();
    }
    // A roll above the seat's gene calls, so a higher gene pushes more often; without tournament
    // cover the seat always calls here.
    const int32_t roll = PercentRoll();
    if (roll > p.gene || !t.coversHumanInTournament) return p.Call();
    return p.AllIn();
  }
  if (share >= 0.8 || t.stackBigBlinds < 10) return p.AllIn(kEightyPercentNote);
  if (MultiRaiseOverbetProtection(p, tolerance)) {
    return p.Fold(": Overbet protection: I'm folding big hand (HU:C3953).");
  }
  if (t.draws.Any()) return DrawCallOrPush(p);
  if (MultiRaiseScareBoard(p)) return p.seat.booGutshotDraw ? p.AllIn() : p.Call();
  if (udtHand.lngPostflopRaises > 2 || !t.humanHoldsLead || t.LyingRate() < 0.12) {
    return p.Call();
  }
  const int32_t roll = PercentRoll();
  // Without top pair the gene is lowered by 15, so this push comes less often than the top-pair
  // one.
  if (roll > p.gene - 15 || !t.coversHumanInTournament) return p.Call();
  return p.AllIn();
}

bool ThreeOfAKind(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyStrongHand(p, 24);
  if (!t.ToughOrAggressive()) return p.Fold();
  if (CommitmentRatio() >= 0.65 || t.stackBigBlinds < 10) return p.AllIn(kSixtyFivePercentNote);
  // A re-raise above 32 big blinds, a stack under 14 big blinds, or a scare board all push trips.
  if (t.raiseBigBlinds > 32 || t.stackBigBlinds < 14 || MultiRaiseScareBoard(p)) {
    return p.AllIn();
  }
  if (t.LyingRate() < 0.1 && t.humanHoldsLead) return p.AllIn();
  const int32_t roll = PercentRoll();
  // The roll is drawn before this check but is read only by the checks after it.
  if (t.PotAtLeast(28) && !t.humanHoldsLead) return p.AllIn();
  if (roll <= p.gene && t.coversHumanInTournament && t.PotAtLeast(28)) return p.AllIn();
  if (!t.humanHoldsLead) return p.Call();
  // Against a user in the lead, a roll above 70 calls and every other roll raises a random size.
  if (roll > 70) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

bool Straight(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyStrongHand(p, 24);
  const int32_t suits = udtHand.lngBoardMaxSuitCount;
  if (CommitmentRatio() > 0.75 || t.stackBigBlinds < 10) return p.AllIn(kSixtyFivePercentNote);
  // A re-raise above the straight tolerance at pot odds under 200 pushes against a user; against a
  // computer it folds only when three or more board cards share a suit.
  if (t.raiseBigBlinds > udtTolerances.lngToleranceStraight && p.OddsBelow(200)) {
    if (t.humanHoldsLead) return p.AllIn();
    return suits >= 3 ? p.Fold() : p.AllIn();
  }
  if (suits == 3) return p.AllIn();
  // Three board cards in a run, from a rank of eight up, push when the seat's top rank is below
  // what BoardStraightTop returns for the street's board cards.
  if (udtHand.lngBoardLongestRun == 3 && t.boardRank[2] >= 8 &&
      p.seat.lngTopRank < BoardStraightTop(BoardCardsOfStreet())) {
    return p.AllIn();
  }
  const int32_t roll = PercentRoll();
  // Two board cards of one suit push as well, like the Aggressive style and a roll within the
  // gene.
  if (t.Is("Aggressive") || roll <= p.gene || suits >= 2) return p.AllIn();
  return p.Call();
}

bool Flush(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyStrongHand(p, 24);
  // When BetterFlushCards counts cards above the seat's flush, only a user's re-raise of 18.1 big
  // blinds or more is pushed; any other re-raise is met with a pot-size raise that passes toCall.
  if (BetterFlushCards(p.seat, BoardCardsOfStreet()) > 0) {
    if (t.humanHoldsLead && t.raiseBigBlinds * 10 >= 181) return p.AllIn();
    return p.Raise(SizeWord::kPotSize, nullptr, t.toCall);
  }
  const int32_t roll = PercentRoll();
  if (t.Is("Aggressive") || t.coversHumanInTournament) return p.AllIn();
  if (roll > p.gene) return p.Call();
  return p.Raise(SizeWord::kRandomSize);
}

// The user's share of his chips at the deal already in this hand.
double HumanCommitmentRatio() {
  // Index 1 of udtSeats and of lngStartingStacks is read as the user.
  return static_cast<double>(udtSeats.at(1).lngHandTotalBet) / udtHand.lngStartingStacks.at(1);
}

bool FullHouseAndBetter(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.Is("Dead Money")) return DeadMoneyStrongHand(p, 24);
  if (CommitmentRatio() >= 0.7 || t.stackBigBlinds < 10) return p.AllIn();
  if (!t.humanHoldsLead) return p.Call();
  // Against a user in the lead, a user with 65 % of his starting chips in gets the push.
  if (HumanCommitmentRatio() >= 0.65) return p.AllIn();
  if (t.Is("Aggressive") && t.PotAtLeast(25)) return p.AllIn();
  if (t.stackBigBlinds <= 14) return p.AllIn();
  return p.Call();
}

// Nine entries by category index: high card, one pair, two pair, trips, straight and flush, then
// three entries that share FullHouseAndBetter.
const PlaysByCategory kFlopMultiRaisePlays{
    FlopMultiRaiseHighCard, FlopMultiRaiseOnePair, TwoPair,           ThreeOfAKind, Straight, Flush,
    FullHouseAndBetter,     FullHouseAndBetter,    FullHouseAndBetter};

}  // namespace

bool FlopMultiRaiseMadeHand(RaisePlay& play) {
  return PlayByCategory(play, kFlopMultiRaisePlays);
}

}  // namespace velmora
