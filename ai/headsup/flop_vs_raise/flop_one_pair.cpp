/*
 * One-pair play for the heads-up flop facing a raise, split into overpair, top pair and below top
 * pair. Each entry works out a tolerance in big blinds from udtTolerances and the hand, and may
 * push past it on an override. It then sends Tough or Aggressive seats and Dead Money seats to
 * their own ladders and returns false for any other seat. The ladders fold large calls on scary or
 * draw boards and raise or call elsewhere. Several end on OutsOddsAbovePotOdds. Board shape comes
 * from udtHand, the user's habits from the terms and udtHumanProfile.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_raise/flop_board_reads.h"
#include "ai/headsup/flop_vs_raise/flop_vs_raise_rules.h"
#include "core/card_records.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

constexpr const char* kCheckAndCall = "CheckAndCallMaxPercentile110";

int32_t Outs(const RaisePlay& p) {
  return p.seat.lngOuts;
}

int32_t OutsAbove14(const RaisePlay& p) {
  // Counts only outs beyond 14: 17 outs gives 3, and 14 or fewer give 0.
  return Outs(p) > 14 ? Outs(p) - 14 : 0;
}

// Three of a suit without the GOOD flush draw, or three in a run without the GOOD straight draw.
bool FlushOrRunBoardWithoutDraw(const RaisePlay& p) {
  return (udtHand.lngBoardMaxSuitCount == 3 && !p.t.draws.flush) ||
         (udtHand.lngBoardLongestRun == 3 && !p.t.draws.straight);
}

double OverpairTolerance(const RaisePlay& p) {
  const int32_t pair = p.t.pairRank;
  // Example: a pair of 13 with a draw, on a board paired below tens, gives the base + 4 + 6 + 6 +
  // 6.
  return udtTolerances.lngToleranceOverpair + 4 + (pair > 10 ? (pair - 10) * 2 : 0) +
         (p.t.draws.Any() ? 6 : 0) + (BoardPairedBelowTens(p) ? 6 : 0);
}

bool ToughOverpair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t pair = t.pairRank;
  const bool anyDraw = t.draws.Any();
  // Overbet protection: short odds, a call above the tolerance and a scary board fold an overpair
  // that has no draw.
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance && ScaryBoard(p) && !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B3452).");
  }
  if (t.preflopReraisedByOpponent && PairTimesTenthsBelowToCall(p, 26) && pair < 8 && !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B3471).");
  }
  // Past the two lay-downs the overpair only pushes, raises or calls.
  if (t.stackBigBlinds <= 15) return p.AllIn();
  if (DrawBoard(p)) return p.Raise(SizeWord::kMedium);
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) return p.Raise(SizeWord::kMedium);
  // The roll is drawn here but read only at the last step.
  const int32_t roll = PercentRoll();
  // Two of a suit or a run of two on the board, without the matching draw, raises to protect the
  // pair.
  if ((udtHand.lngBoardMaxSuitCount == 2 && !t.draws.flush) ||
      (udtHand.lngBoardLongestRun == 2 && !t.draws.straight)) {
    return p.Raise(SizeWord::kMedium);
  }
  if (anyDraw || pair < 12) return p.Raise(SizeWord::kMedium);
  // A roll above the gene calls, so a higher gene raises more often; against a computer the seat
  // always calls here.
  if (roll > p.gene || !t.humanHoldsLead) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

bool DeadMoneyOverpair(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.stackBigBlinds <= 20) return p.AllIn();
  const int32_t roll = PercentRoll();
  // Queens or better let the gene choose between a push in a pot of 24, a call, and a random-size
  // raise.
  if (t.pairRank >= 12) {
    if (roll <= p.gene && t.PotAtLeast(24)) return p.AllIn();
    if (roll > p.gene) return p.Call();
    return p.Raise(SizeWord::kRandomSize);
  }
  // Smaller overpairs push on rolls of 15 or less in a pot of 24, call on rolls above 70, and
  // otherwise raise medium.
  if (t.PotAtLeast(24) && roll <= 15) return p.AllIn();
  if (roll > 70) return p.Call();
  return p.Raise(SizeWord::kMedium);
}

double TopPairTolerance(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t pair = t.pairRank;
  const int32_t kicker = p.seat.lngKickerRank;
  const bool lowBoardPair =
      BoardPairedBelowTens(p) && static_cast<int32_t>(t.boardValue) < pair + 100;
  // Example: pair 12, kicker 13, a draw and 17 outs give the base + 4 + 4 + 3 + 4 + 3 + any
  // low-board 3.
  return udtTolerances.lngToleranceTopPair + 4 + (pair >= 10 ? pair - 8 : 0) +
         (kicker > 10 ? kicker - 10 : 0) + (t.draws.Any() ? 4 : 0) + OutsAbove14(p) +
         (lowBoardPair ? 3 : 0);
}

bool ToughTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t pair = t.pairRank;
  const int32_t kicker = p.seat.lngKickerRank;
  const bool anyDraw = t.draws.Any();
  const bool drawOrGutshot = anyDraw || p.seat.booGutshotDraw;
  // Queens or better with a kicker below eight, where PairTimesTenthsBelowToCall(p, 15) holds,
  // only call.
  const bool bigPairSmallKicker = PairTimesTenthsBelowToCall(p, 15) && pair >= 12 && kicker < 8;
  const bool lightRaiser = t.LyingRate() > 0.35 && t.humanHoldsLead;
  // Beside a scary board, a run of three or more or a hand with no preflop raise also counts for
  // this fold.
  if (p.OddsBelow(200) && t.toCallBigBlinds > tolerance &&
      (ScaryBoard(p) || udtHand.lngBoardLongestRun >= 3 || udtHand.lngPreflopRaises == 0) &&
      !anyDraw) {
    return p.Fold(": Overbet protection: I'm folding Top Pair (HU:B7897).");
  }
  if (t.preflopReraisedByOpponent && ToCallAbove(p, pair * 2) && pair < 8 && !anyDraw) {
    return p.Fold(": Laying down big hand (HU:B0051).");
  }
  // On a draw board a draw or gutshot raises, a big pair with a small kicker calls, a light raiser
  // gets the bluff-size raise, and anything else calls.
  if (DrawBoard(p)) {
    if (drawOrGutshot) return p.Raise(SizeWord::kMedium);
    if (bigPairSmallKicker) return p.Call();
    if (lightRaiser) return p.Raise(SizeWord::kMidsizeBluff);
    return p.Call();
  }
  // Round(pair x 1.2): pair x 12 never ends in 5, so no half arises.
  if (ToCallAbove(p, (pair * 12 + 5) / 10) && kicker <= 6) return p.Call();
  if (t.LyingRate() < 0.15 && t.humanHoldsLead) return p.Call();
  PercentRoll();  // drawn, and read by none of the plays below
  // Any draw or gutshot, aces with a kicker of eight up, or queens and kings with a kicker of ten
  // up take the medium raise.
  if (drawOrGutshot || (pair == 14 && kicker >= 8) || (pair >= 12 && kicker >= 10)) {
    return p.Raise(SizeWord::kMedium);
  }
  if (bigPairSmallKicker) return p.Call();
  if (lightRaiser) return p.Raise(SizeWord::kMidsizeBluff);
  // A board rank above eight at index 3 calls; a lower one takes the bluff-size raise.
  if (t.boardRank[3] > 8) return p.Call();
  return p.Raise(SizeWord::kMidsizeBluff);
}

bool DeadMoneyTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  if (t.pairRank + tolerance < t.toCallBigBlinds && p.OddsBelow(200) && ScaryBoard(p) &&
      !t.draws.Any() && p.OddsBelow(350)) {
    return p.Fold();
  }
  // Three of a suit or three in a run, without the matching draw, only calls.
  if (FlushOrRunBoardWithoutDraw(p)) return p.Call();
  if (t.stackBigBlinds < 15) return p.AllIn();
  // Below kings the seat calls with the CheckAndCallMaxPercentile110 plan; kings and aces raise
  // small when roll x 3 is within the gene.
  if (t.pairRank < 13) return p.CallWithPlan(kCheckAndCall);
  if (PercentRoll() * 3 <= p.gene) return p.Raise(SizeWord::kSmall);
  return p.CallWithPlan(kCheckAndCall);
}

double BelowTopPairTolerance(const RaisePlay& p) {
  const int32_t pair = p.t.pairRank;
  // Example: a pair of 12 with a draw and 16 outs gives the base + 4 + 4 + 4 + 2.
  return udtTolerances.lngToleranceBelowTopPair + 4 + (pair > 10 ? (pair - 10) * 2 : 0) +
         (p.t.draws.Any() ? 4 : 0) + OutsAbove14(p);
}

bool GoodSecondPair(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // Two value bands: below 100 the pair must reach boardRank[2]; between 100 and 200 it must reach
  // boardRank[3].
  return (t.boardValue < 100 && t.pairRank >= t.boardRank[2]) ||
         (t.boardValue > 100 && t.boardValue < 200 && t.pairRank >= t.boardRank[3]);
}

// The draws and pieces of the board a below-top-pair hand calls with, tried in order.
bool WorthACall(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const SeatRecord& s = p.seat;
  // Any one clause calls, including a call that ToCallAbove(p, pairRank) finds not too large, or
  // pot odds of 300.
  return t.draws.Any() || Outs(p) >= 8 || s.booGoodStraightDraw || s.booGutshotDraw ||
         (s.booGoodFlushDraw && s.lngFlushDrawRank >= 8) ||
         (s.booGoodFlushDraw && udtHand.lngBoardMaxSuitCount < 3) || t.pairRank >= 10 ||
         GoodSecondPair(p) || (t.humanHoldsLead && t.pairRank >= t.boardRank[3]) ||
         !ToCallAbove(p, t.pairRank) || t.OddsAtLeast(300);
}

bool DeadMoneyWorthACall(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const SeatRecord& s = p.seat;
  return (t.OddsAtLeast(300) && Outs(p) >= 9) || t.draws.Any() || s.booGoodStraightDraw ||
         s.booGutshotDraw || (s.booGoodFlushDraw && s.lngFlushDrawRank >= 8) ||
         (s.booGoodFlushDraw && udtHand.lngBoardMaxSuitCount < 3) || t.pairRank >= 8 ||
         GoodSecondPair(p) || t.pairRank >= t.boardRank[3] || t.OddsAtLeast(300) ||
         !ToCallAbove(p, t.pairRank + 2);
}

bool ToughBelowTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t pair = t.pairRank;
  const bool anyDraw = t.draws.Any();
  // A tournament push needs cover, a draw, no position on the raiser, a board below 100 and a pot
  // of 24.
  if (t.coversHumanInTournament && anyDraw && !t.inPositionOnRaiser && t.boardValue < 100 &&
      t.PotAtLeast(24)) {
    return p.AllIn(
        ": Semi-bluff into human raiser on a GOOD draw with a piece of the board (HU:B6652).");
  }
  // After an opponent's preflop re-raise, a pair without a draw folds below tens, on a call above
  // 6.5 big blinds, or away from table 1.
  if (t.preflopReraisedByOpponent && !anyDraw &&
      (pair < 10 || t.toCallBigBlinds > 6.5 || !t.table1)) {
    return p.Fold();
  }
  if (p.OddsBelow(300) && t.humanHoldsLead && !anyDraw && t.LyingRate() < 0.1) return p.Fold();
  // Above the tolerance the pair is kept only when it is above tens and the user is in the hand,
  // on a board valued 100 or less or 300 or more, without three of a suit or three high cards.
  if (t.toCallBigBlinds > tolerance) {
    const bool keeps = (t.boardValue <= 100 || t.boardValue >= 300) &&
                       udtHand.lngBoardMaxSuitCount < 3 && !udtHand.booBoardThreeHighCards &&
                       pair > 10 && t.humanInHand;
    if (!keeps) return p.Fold();
  }
  if (t.coversHumanInTournament && p.seat.booGutshotDraw && t.deep && !t.inPositionOnRaiser &&
      t.LyingRate() > 0.15) {
    // The roll is read only when the large-pot push does not fire.
    const int32_t roll = PercentRoll();
    if (p.gene > 50 && t.PotAtLeast(24)) {
      return p.AllIn(
          ": Semi-bluff into human raiser due to large pot on a gutshot draw with a piece of the "
          "board (HU:B9220).");
    }
    if (roll <= p.gene) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Semi-bluff reraise into all human on a gutshot draw with a piece of the "
                     "board (HU:B33593).");
    }
  }
  // A good second pair with odds of 185, a value of 110 up and a user lying over 10 % of the time
  // always acts: it raises or calls.
  if (GoodSecondPair(p) && t.OddsAtLeast(185) && static_cast<int32_t>(p.value) >= 110 &&
      t.LyingRate() > 0.1) {
    const int32_t roll = PercentRoll();
    if (t.Is("Aggressive") || roll < p.gene || anyDraw) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Fighting back against human with 2nd pair (J-Q-K), since the human is "
                     "making a habit of coming over the top of our stabs (HU:B1809).");
    }
    return p.Call();
  }
  if (t.humanHoldsLead && udtHumanProfile.lngHumanRaisesBelowTopPair > 0) {
    // Two separate rolls: the first, or any draw, raises; the second only calls; missing both
    // falls through.
    if (t.LyingPercentAbove(PercentRoll()) || anyDraw) {
      return p.Raise(SizeWord::kMidsizeBluff,
                     ": Fighting back against human with using my 'Frequency Bluff' check, based "
                     "entirely on how often the human comes over the top of our stabs with less "
                     "than top pair (HU:B8223).");
    }
    if (t.LyingPercentAbove(PercentRoll())) {
      return p.Call(
          ": Calling here in fighting back against aggressive human using my 'Frequency Bluff' "
          "check, based entirely on how often the human comes over the top of our stabs with less "
          "than top pair (HU:B9092).");
    }
  }
  // A pair matching boardRank[3] below eights, without a draw, folds once ToCallAbove(p, pair + 2)
  // holds.
  if (pair == t.boardRank[3] && pair < 8 && !anyDraw && ToCallAbove(p, pair + 2)) return p.Fold();
  if (t.cashGame && pair < 10 && !anyDraw) return p.Fold();
  if ((DrawBoard(p) || udtHand.booBoardThreeHighCards) && ToCallAbove(p, pair + 2) && !anyDraw) {
    return p.Fold();
  }
  // Drawn before WorthACall and read only by the hollow-raise check after it.
  const int32_t roll = PercentRoll();
  if (WorthACall(p)) return p.Call();
  if (t.HollowPercentReaches(roll) && t.deep && !t.inPositionOnRaiser) {
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Fighting back against human any piece of board based purely on his stab "
                   "raising frequency (with nothing)(HU:B2359).");
  }
  if (!t.OutsOddsAbovePotOdds()) return p.Call();
  return p.Fold();
}

bool DeadMoneyBelowTopPair(RaisePlay& p, double tolerance) {
  const HeadsUpRaiseTerms& t = p.t;
  const int32_t pair = t.pairRank;
  // Against a user in the lead, any draw or ten outs calls before any lay-down is weighed.
  if (t.humanHoldsLead && (t.draws.Any() || Outs(p) >= 10)) return p.Call();
  const bool pairedOrSharpBoard = (t.boardValue > 100 && t.boardValue < 300) ||
                                  udtHand.lngBoardMaxSuitCount == 3 ||
                                  udtHand.booBoardThreeHighCards;
  // A call above pair + tolerance on a paired or sharp board folds.
  if (pair + tolerance < t.toCallBigBlinds && pairedOrSharpBoard) return p.Fold();
  if ((DrawBoard(p) || udtHand.booBoardThreeHighCards) && ToCallAbove(p, pair + 4)) {
    return p.Fold();
  }
  // A call within ToCallAbove(p, pair + 6), against a user, calls when DeadMoneyWorthACall finds a
  // reason.
  if (!ToCallAbove(p, pair + 6) && t.humanHoldsLead && DeadMoneyWorthACall(p)) return p.Call();
  if (!t.OutsOddsAbovePotOdds()) return p.Call();
  return p.Fold();
}

}  // namespace

bool FlopOverpair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  const double tolerance = OverpairTolerance(play);
  // Override: queens or better on a board below 100, with a draw or 12 outs, push past the
  // tolerance.
  if (t.toCallBigBlinds > tolerance && t.boardValue < 100 && t.pairRank >= 12 &&
      (t.draws.Any() || Outs(play) >= 12)) {
    return play.AllIn(
        ": Tolerance OVERRIDE ... I Have big hand, AND I have a GOOD Flush/Straight DRAW "
        "(HU:B3211), so I couldn't fold it to tolerance.");
  }
  if (t.ToughOrAggressive()) return ToughOverpair(play, tolerance);
  if (t.Is("Dead Money")) return DeadMoneyOverpair(play);
  return false;
}

bool FlopTopPair(RaisePlay& play) {
  const HeadsUpRaiseTerms& t = play.t;
  const double tolerance = TopPairTolerance(play);
  // The override needs pot odds not above 200, a user in the lead, queens or better with a kicker
  // of ten up, and a draw or nine outs.
  if (!t.OddsAbove(200) && t.humanHoldsLead && t.toCallBigBlinds > tolerance && t.pairRank >= 12 &&
      play.seat.lngKickerRank >= 10 && (t.draws.Any() || Outs(play) >= 9)) {
    return play.AllIn(
        ": Tolerance OVERRIDE ... I Have big hand (at least 12 high), a kicker of T or better, AND "
        "I have a GOOD Flush/Straight DRAW (HU:B4556), so I couldn't fold it to tolerance.");
  }
  if (t.ToughOrAggressive()) return ToughTopPair(play, tolerance);
  if (t.Is("Dead Money")) return DeadMoneyTopPair(play, tolerance);
  return false;
}

bool FlopBelowTopPair(RaisePlay& play) {
  const double tolerance = BelowTopPairTolerance(play);
  if (play.t.ToughOrAggressive()) return ToughBelowTopPair(play, tolerance);
  if (play.t.Is("Dead Money")) return DeadMoneyBelowTopPair(play, tolerance);
  return false;
}

}  // namespace velmora
