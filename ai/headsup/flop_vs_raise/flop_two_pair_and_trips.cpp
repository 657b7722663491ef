/*
 * Decides the heads-up flop answer to a raise for two pair and three of a kind. FlopTwoPair first
 * works out whether the first hole card pairs the board's top rank, and derives a to-call
 * tolerance in big blinds from that. A strong draw then overrides the tolerance before the split
 * into Tough or Aggressive and Dead Money, and other personalities return false. Three of a kind
 * splits the same way, with Dead Money reusing DeadMoneyBigHand under its big-pot condition. Every
 * roll is a percentage, and most are compared with the seat's gene.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_raise/flop_board_reads.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/event_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// Looks up the rank of the hole card stored at index 1 in the card table; at() throws if either
// index is out of range.
int32_t FirstHoleRank(const RaisePlay& p) {
  return udtCards.at(static_cast<size_t>(p.seat.lngHoleCards.at(1))).lngRank;
}

// Adds 4 to the base tolerance, and 8 more with any GOOD draw. With top pair, each hole rank above
// 10 adds a further 2. Example: rank 14 with a draw gives base + 4 + 8 + 8, which is base + 20;
// without top pair and without a draw it is base + 4.
double TwoPairTolerance(const RaisePlay& p, bool withTopPair) {
  const int32_t draw = p.t.draws.Any() ? 8 : 0;
  if (!withTopPair) return udtTolerances.lngToleranceTwoPair + 4 + draw;
  const int32_t rank = FirstHoleRank(p);
  return udtTolerances.lngToleranceTwoPairWithTopPair + 4 + (rank > 10 ? (rank - 10) * 2 : 0) +
         draw;
}

bool ToughTwoPair(RaisePlay& p, double tolerance, bool withTopPair) {
  const HeadsUpRaiseTerms& t = p.t;
  // This is the only fold: odds below 200, more to call than the tolerance, three of a suit or
  // three high cards on board, and no draw.
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      (udtHand.lngBoardMaxSuitCount == 3 || udtHand.booBoardThreeHighCards) && !t.draws.Any()) {
    return p.Fold(": Laying down big hand (HU:B24192).");
  }
  // Short stacks push at 15 big blinds or fewer with top pair, and at 14 or fewer without.
  if (t.stackBigBlinds <= (withTopPair ? 15 : 14)) return p.AllIn();
  if ((udtHand.lngBoardMaxSuitCount == 3 && !t.draws.flush) || udtHand.lngBoardLongestRun == 3) {
    return p.Raise(SizeWord::kMedium);
  }
  // A user who rarely lies and holds the lead gets a medium raise with top pair, and a midsize
  // bluff size without it.
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) {
    return p.Raise(withTopPair ? SizeWord::kMedium : SizeWord::kMidsizeBluff);
  }
  PercentRoll();  // drawn, and read by none of the plays below
  if (udtHand.booBoardTwoHighCards || (udtHand.lngBoardMaxSuitCount == 2 && !t.draws.flush) ||
      (udtHand.lngBoardLongestRun == 2 && !t.draws.straight)) {
    return p.Raise(SizeWord::kMedium);
  }
  if (t.preflopReraisedByOpponent) return p.Raise(SizeWord::kMidsizeBluff);
  // Top pair splits call from raise by the gene. Without top pair, only a roll above 90 calls, so
  // most rolls raise medium.
  const int32_t roll = PercentRoll();
  if (withTopPair) return roll > p.gene ? p.Call() : p.Raise(SizeWord::kMidsizeBluff);
  return roll > 90 ? p.Call() : p.Raise(SizeWord::kMedium);
}

bool DeadMoneyTwoPair(RaisePlay& p, double tolerance, bool withTopPair) {
  const HeadsUpRaiseTerms& t = p.t;
  const bool bigPotAgainstUser = t.humanHoldsLead && t.PotAtLeast(24);
  if (withTopPair) {
    // Top pair calls only above the tolerance, while the other two pair also calls at it. With
    // tolerance 20 and 20 to call, top pair goes on to roll and the other two pair calls.
    if (t.toCallBigBlinds > tolerance) return p.Call();
    const int32_t roll = PercentRoll();
    if (roll * 4 <= p.gene && bigPotAgainstUser) return p.AllIn();
    if (roll > p.gene) return p.Call();
    return p.Raise(SizeWord::kMedium);
  }
  if (t.toCallBigBlinds >= tolerance) return p.Call();
  const int32_t roll = PercentRoll();
  // Without top pair and with gene 50, a roll of 10 or less pushes in a big pot against the user's
  // lead. A roll of 25 or less raises medium, which includes 10 or less when the push conditions
  // fail, and anything above calls.
  if (roll * 5 <= p.gene && bigPotAgainstUser) return p.AllIn();
  if (roll * 2 <= p.gene) return p.Raise(SizeWord::kMedium);
  return p.Call();
}

bool ToughThreeOfAKind(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // A failed roll here falls through to the rules below rather than deciding.
  if (t.Is("Aggressive") && ToCallAbove(p, 15) && t.PotAtLeast(28)) {
    if (PercentRoll() <= p.gene) return p.AllIn();
  }
  if (t.stackBigBlinds <= 18) return p.AllIn();
  // The branch covers two of a suit without a flush draw, or any run of two or more. Three of a
  // suit pushes on a roll of 25 or less whatever the gene; otherwise the gene splits call from a
  // medium raise.
  if ((udtHand.lngBoardMaxSuitCount >= 2 && !t.draws.flush) || udtHand.lngBoardLongestRun >= 2) {
    const int32_t roll = PercentRoll();
    if (udtHand.lngBoardMaxSuitCount == 3 && roll <= 25) return p.AllIn();
    return roll > p.gene ? p.Call() : p.Raise(SizeWord::kMedium);
  }
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) {
    return PercentRoll() > p.gene ? p.Call() : p.Raise(SizeWord::kMedium);
  }
  if (udtHand.booBoardTwoHighCards) {
    const int32_t roll = PercentRoll();
    if (roll * 4 <= p.gene && ToCallAbove(p, 18) && t.PotAtLeast(28)) return p.AllIn();
    return p.Raise(SizeWord::kMidsizeBluff);
  }
  return PercentRoll() > p.gene ? p.Call() : p.Raise(SizeWord::kMidsizeBluff);
}

}  // namespace

// Two pair counts as with top pair when the first hole card pairs the board's top card.
bool FlopTwoPair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  const bool withTopPair = FirstHoleRank(play) == t.boardRank[1];
  const double tolerance = TwoPairTolerance(play, withTopPair);
  // The override pushes for every personality, before the Tough, Aggressive and Dead Money split.
  // It needs a board value below 100 and a to-call above the tolerance, with a GOOD draw or 12
  // outs backing the hand.
  if (t.boardValue < 100 && t.toCallBigBlinds > tolerance &&
      (t.draws.Any() || play.seat.lngOuts >= 12)) {
    return play.AllIn(withTopPair
                          ? ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD "
                            "Flush/Straight DRAW (HU:B24170), so I couldn't fold it to tolerance."
                          : ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD "
                            "Flush/Straight DRAW (HU:B56781), so I couldn't fold it to tolerance.");
  }
  if (t.ToughOrAggressive()) return ToughTwoPair(play, tolerance, withTopPair);
  if (t.Is("Dead Money")) return DeadMoneyTwoPair(play, tolerance, withTopPair);
  return false;
}

bool FlopThreeOfAKind(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  if (t.ToughOrAggressive()) return ToughThreeOfAKind(play);
  if (t.Is("Dead Money")) return DeadMoneyBigHand(play, true);
  return false;
}

}  // namespace velmora
