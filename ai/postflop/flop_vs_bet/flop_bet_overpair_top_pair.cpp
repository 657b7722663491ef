// The overpair and top-pair branches facing a flop bet: lay-downs against overbets, dangerous
// preflop raises and several bettors, raises that charge draws, and the slow-played big pairs.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"

namespace velmora::flop_vs_bet {

namespace {

// Lets TopPairDrawingBoard report that it acted even though it discards the results of its own
// actions.
enum class Step { kActed, kGoOn };

bool Acted(Step s) {
  return s == Step::kActed;
}

// A board that makes dangerous preflop raises worse; its three-high-cards case needs a call
// above `threeHighCall` big blinds.
bool PreflopDangerBoard(const FlopBetView& v, Decimal threeHighCall) {
  // The last case is an unpaired board (value below 100) with boardRank[3] at 9 or more.
  return HighBoardPair(v) || (v.maxSuitCount == 3 && !v.c.draws.flush) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.c.draws.straight) ||
         (v.threeHigh && v.CallVs(threeHighCall) > 0) ||
         (v.boardValue < 100 && v.boardRank[3] >= 9);
}

struct PreflopRaiseFold {
  // Call size in big blinds above which a three-high board counts as dangerous.
  Decimal threeHighCall;
  Decimal severalCall;  // with more than 2 in the hand
  // Note passed to Fold when the lay-down happens.
  const char* note;
};

bool DangerousPreflopRaises(const FlopBetView& v, const PreflopRaiseFold& f) {
  // Only caution pots with a pair below 12, a bet ratio above 0.74 and no good draw are
  // considered.
  if (!v.c.reraisedPotCaution || v.pairRank >= 12 || v.betRatioHundredths <= H("0.74") ||
      v.c.draws.Any()) {
    return false;
  }
  // Folds on a danger board, on a costly call or a pair below 10 with more than two in the hand,
  // or on a pair below 10 facing a call above 10.5 big blinds.
  const bool fold = PreflopDangerBoard(v, f.threeHighCall) ||
                    (v.inHand > 2 && (v.CallVs(f.severalCall) > 0 || v.pairRank < 10)) ||
                    (v.pairRank < 10 && v.CallVs(Dec("10.5")) > 0);
  // Fold runs only when fold is true, thanks to &&.
  return fold && Fold(f.note);
}

bool FearOfHigherOverpair(const FlopBetView& v, const char* note) {
  // Only pairs of 10 or lower are at risk, and only facing a call above 12 big blinds, or above 10
  // in a caution pot.
  const bool big = v.pairRank <= 10 &&
                   (v.CallVs(Dec("12")) > 0 || (v.CallVs(Dec("10")) > 0 && v.c.reraisedPotCaution));
  // The fold is skipped only when a good draw comes with pot odds of at least 3.
  return big && (v.c.potOddsHundredths < H("3") || !v.c.draws.Any()) && Fold(note);
}

// A small pair folds to a stab of a rare stabber or to a big bet; `tournamentBelow` is the
// pair rank below which it is small outside a cash game.
bool SmallPairFold(const FlopBetView& v, int32_t tournamentBelow) {
  // Cash games always use 8 or lower; tournaments use the caller's limit, 7 for overpairs and 8
  // for top pair.
  const bool small = v.cashGame ? v.pairRank <= 8 : v.pairRank < tournamentBelow;
  return small &&
         ((v.stab < 0.25 && v.c.humanHoldsLead) || v.CallVs(Dec("5")) > 0 ||
          v.betRatioHundredths > H("0.65")) &&
         Fold();
}

bool CautiousBigCall(const FlopBetView& v) {
  // A caution pot with a pair of 12 or lower facing a call above 10.5 big blinds just calls,
  // without raising.
  return v.c.reraisedPotCaution && v.pairRank <= 12 && v.CallVs(Dec("10.5")) > 0 && Call(v);
}

// Heads-up with kings or aces the charge on draws is left out.
bool BigPairHeadsUp(const FlopBetView& v) {
  return v.c.otherPlayers <= 1 && v.pairRank > 12;
}

bool TwoSuitedFlop(const FlopBetView& v) {
  // Raises to kill draws when two of a suit show, the seat has no flush draw and it is not a
  // heads-up big pair.
  return v.maxSuitCount == 2 && !v.c.draws.flush && !BigPairHeadsUp(v) &&
         Raise(v, SizeWord::kKillDraws);
}

bool StraightDrawFlop(const FlopBetView& v) {
  // A two-card run or twoHigh without a straight draw kills draws. A heads-up big pair instead
  // small-bluffs, and only when twoHigh holds.
  if ((v.longestRun == 2 || v.twoHigh) && !v.c.draws.straight) {
    if (!BigPairHeadsUp(v)) return Raise(v, SizeWord::kKillDraws);
    return v.twoHigh && Raise(v, SizeWord::kSmallBluff);
  }
  // Holding the straight draw itself, only a twoHigh board gets the small-bluff raise.
  return v.twoHigh && v.c.draws.straight && Raise(v, SizeWord::kSmallBluff);
}

bool OverpairOverride(const FlopBetView& v, int32_t tolerance) {
  // Overrides the tolerance with an all-in for a pair of 12 or more with a good draw or at least
  // 12 outs, on a board value below 109.
  return v.betRatioHundredths > H("1.15") && OverTolerance(v, tolerance) && v.boardValue < 109 &&
         v.pairRank >= 12 && (v.c.draws.Any() || v.outs >= 12) &&
         AllIn(v,
               "Tolerance OVERRIDE ... I Have big pocket Overpair, AND I have a GOOD "
               "Flush/Straight DRAW (33299), so I couldn't fold it to tolerance.");
}

bool OverpairLayDowns(const FlopBetView& v, int32_t tolerance) {
  // Kept hands skip only the overbet lay-down below; the preflop-danger and higher-overpair folds
  // still apply to them.
  const bool kept = (v.boardValue <= 109 || v.boardValue >= 300) && v.pairRank > 12 &&
                    v.maxSuitCount != 3 && !v.threeHigh && v.entered <= 1 && v.preflopRaises >= 1 &&
                    v.c.humanInHand;
  // This fold also requires poor odds, no draw, CommitmentRatio below 0.75 and more than 14 big
  // blinds behind.
  if (v.betRatioHundredths > H("1.15") && OverTolerance(v, tolerance) && !kept &&
      v.c.potOddsHundredths < H("3") && !v.c.draws.Any() && CommitmentRatio() < 0.75 &&
      v.c.stackInBigBlinds > 14) {
    return Fold("Laying down big hand (A7782).");
  }
  // Overpairs tolerate larger calls here (14.5 and 12.5 big blinds) than top pair does (12.5 and
  // 10.5).
  return DangerousPreflopRaises(
             v, {Dec("14.5"), Dec("12.5"),
                 "Laying down a overpair to a bet with a dangerous board and dangerous preflop "
                 "raises (PR:2231)."}) ||
         FearOfHigherOverpair(
             v,
             "Laying down a small overpair to a raise, worried about a higher overpair "
             "(98769).");
}

bool OverpairOnHighBoardPair(const FlopBetView& v) {
  if (!HighBoardPair(v)) return false;
  // A cheap call (at most 14 big blinds and a bet ratio up to 1.75) on a board without a flush or
  // three-high threat is called.
  if (v.CallVs(Dec("14")) <= 0 && v.betRatioHundredths <= H("1.75") && v.maxSuitCount != 3 &&
      !v.threeHigh) {
    return Call(v);
  }
  if (v.c.otherPlayers > 1 && v.pairRank <= 12 && !v.c.draws.Any()) {
    return Fold("Laying down big hand (Z0002).");
  }
  // Every other high-board-pair case calls, so once HighBoardPair holds this function always acts.
  return Call(v);
}

bool OverpairProtection(const FlopBetView& v) {
  if (DrawHeavyBoard(v)) {
    // An aggressive seat with a pair of 12 or more and a pot of at least 28 goes all-in; otherwise
    // it raises to kill draws.
    return v.aggressive && v.pairRank >= 12 && v.PotAtLeast(28) ? AllIn(v)
                                                                : Raise(v, SizeWord::kKillDraws);
  }
  if (TwoSuitedFlop(v) || StraightDrawFlop(v)) return true;
  if (v.c.reraisedPotCaution && v.pairRank < 13) {
    // In a caution pot with a pair below 13, a tease raise needs gene of at least three times the
    // roll.
    return v.gene >= 3 * Roll() ? Raise(v, SizeWord::kTease) : Call(v);
  }
  // One roll feeds both the gene test and the 65 test below.
  const int32_t roll = Roll();
  if (v.gene >= 2 * roll || v.pairRank < 13 || v.aggressive || !v.table1) {
    return Raise(v, SizeWord::kMedium);
  }
  // Only aces or kings reach this line. They slow-play with a call on a top card above 8 or a roll
  // of 65 or more, and tease-raise otherwise.
  return v.boardRank[1] > 8 || roll >= 65 ? Call(v) : Raise(v, SizeWord::kTease);
}

bool DeadMoneyOverpair(const FlopBetView& v, int32_t tolerance) {
  // The Dead Money fold needs a call 14 big blinds over tolerance, a bet ratio above 1.35 and one
  // of the listed dangers.
  if (OverTolerance(v, tolerance, 14) && v.betRatioHundredths > H("1.35") &&
      ((v.boardValue > 109 && v.boardValue < 300) || v.pairRank < 10 || v.maxSuitCount == 3 ||
       v.entered > 2)) {
    return Fold();
  }
  return GeneRoll(v) ? Raise(v, SizeWord::kMedium) : Call(v);
}

bool TopPairOverride(const FlopBetView& v, int32_t tolerance) {
  // The top-pair all-in override needs a pair of 10 or more, a kicker of at least 13, a good draw
  // or 12 outs, and a board value below 110.
  return v.betRatioHundredths > H("1.05") && OverTolerance(v, tolerance) && v.boardValue < 110 &&
         v.pairRank >= 10 && v.kicker >= 13 && (v.c.draws.Any() || v.outs >= 12) &&
         AllIn(v,
               "Tolerance OVERRIDE ... I Have big top pair (at least 10 high), a kicker of A/K, "
               "AND I have a GOOD Flush/Straight DRAW (A4556), so I couldn't fold it to "
               "tolerance.");
}

bool TopPairLayDowns(const FlopBetView& v, int32_t tolerance) {
  // Kept top pairs are either low (9 or lower) or carry a kicker above 12.
  const bool kept = (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                    !v.threeHigh && (v.pairRank <= 9 || v.kicker > 12) && v.entered <= 1 &&
                    v.c.humanInHand;
  if (v.betRatioHundredths > H("1.15") && OverTolerance(v, tolerance) && !kept &&
      CommitmentRatio() < 0.75 && !v.c.draws.Any() && v.c.potOddsHundredths < H("3.5") &&
      v.c.stackInBigBlinds > 12) {
    return Fold("Overbet protection: I'm folding Top Pair (A7897).");
  }
  if (DangerousPreflopRaises(v, {Dec("12.5"), Dec("10.5"),
                                 "Laying down a top pair to a bet with a dangerous board and "
                                 "dangerous preflop raises (PR:7666)."})) {
    return true;
  }
  // The cap is the pair rank plus gene/10 in big blinds. A pairRank of 11 with gene 40 folds to
  // calls above 15 big blinds.
  if (v.entered > 2 && v.betRatioHundredths > H("0.85") && !v.c.draws.Any() &&
      (v.c.toCall > int64_t{v.pairRank + HalfEvenQuotient(v.gene, 10)} * v.bigBlind ||
       v.pairRank <= 8 || (v.kicker < 10 && v.pairRank >= 10))) {
    return Fold("Laying down big hand (Z0021).");
  }
  if (SmallPairFold(v, 8)) return true;
  if (FearOfHigherOverpair(
          v, "Laying down a small top pair to a raise, worried about a higher overpair (98769).")) {
    return true;
  }
  // A high pair with a kicker below 10 folds to a call above 10 big blinds when overbet and
  // drawless.
  if (v.pairRank >= 10 && v.kicker < 10 && v.CallVs(Dec("10")) > 0 &&
      v.betRatioHundredths > H("1.05") && !v.c.draws.Any()) {
    return Fold("Laying down big hand (Z0023).");
  }
  return false;
}

Step TopPairDrawingBoard(const FlopBetView& v) {
  // Only a flush or run board the seat is not drawing to, or a twoHigh board, triggers the special
  // handling.
  const bool drawing = (v.maxSuitCount == 3 && !v.c.draws.flush) ||
                       (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.c.draws.straight) ||
                       v.twoHigh;
  if (!drawing) return Step::kGoOn;
  if (v.aggressive && v.pairRank >= 12 && v.kicker >= 11 && v.PotAtLeast(28) &&
      v.c.humanHoldsLead && v.c.coversHumanInTournament) {
    // AllIn's result is ignored; the step reports kActed regardless.
    AllIn(v);
    return Step::kActed;
  }
  // A call above 18 big blinds, or above 12 on an overbet, is raised with a kicker above 10 and
  // folded otherwise.
  if (v.CallVs(Dec("18")) > 0 || (v.CallVs(Dec("12")) > 0 && v.betRatioHundredths > H("1.15"))) {
    if (v.kicker > 10) {
      Raise(v, SizeWord::kKillDraws);
    } else {
      Fold("Laying down big hand (Z3484).");
    }
    return Step::kActed;
  }
  return Step::kGoOn;
}

bool TopPairPlays(const FlopBetView& v) {
  if (Acted(TopPairDrawingBoard(v))) return true;
  // On a high board pair, weaker top pairs without a draw fold to pressure.
  if (HighBoardPair(v) &&
      (v.CallVs(Dec("14")) > 0 || v.betRatioHundredths > H("1.15") || v.entered > 1 ||
       v.c.otherPlayers > 2) &&
      (v.pairRank < 12 || v.kicker < 10) && !v.c.draws.Any()) {
    return Fold("Laying down big hand (Z4332).");
  }
  // These three helpers act themselves, so a true result ends the branch.
  if (CautiousBigCall(v) || TwoSuitedFlop(v) || StraightDrawFlop(v)) return true;
  // Middle pairs of 8 to 11 tease-raise before any of the call tests below.
  if (v.pairRank >= 8 && v.pairRank <= 11) return Raise(v, SizeWord::kTease);
  if (v.pairRank >= 7 && v.boardRank[1] <= 9) return Raise(v, SizeWord::kTease);
  if (v.c.reraisedPotCaution && v.pairRank <= 10) return Call(v);
  if (v.entered > 2 && v.betRatioHundredths > H("0.75") && v.pairRank >= 12) return Call(v);
  if (v.CallVs(Dec("14")) > 0) return Call(v);
  if (v.pairRank >= 10 && v.kicker <= 10) return Call(v);
  // A call of at most 6.5 big blinds medium-raises with a pair up to 12, or with gene above 10 and
  // a kicker of 11 or more.
  if (v.CallVs(Dec("6.5")) <= 0 && ((v.gene > 10 && v.kicker >= 11) || v.pairRank <= 12)) {
    return Raise(v, SizeWord::kMedium);
  }
  if (v.pairRank == 14) {
    // With aces against more than two others, rolls up to 95 small-bluff.
    if (v.c.otherPlayers > 2) return Roll() <= 95 ? Raise(v, SizeWord::kSmallBluff) : Call(v);
    return v.gene >= 2 * Roll() ? Raise(v, SizeWord::kTease) : Call(v);
  }
  // The other pairs, 13 in practice, medium-raise on rolls up to 90.
  return Roll() <= 90 ? Raise(v, SizeWord::kMedium) : Call(v);
}

bool DeadMoneyTopPair(const FlopBetView& v, int32_t tolerance) {
  // The fold needs the call to be 10 big blinds over tolerance and a bet ratio above 1.25.
  if (OverTolerance(v, tolerance, 10) && v.betRatioHundredths > H("1.25") &&
      ((v.boardValue > 109 && v.boardValue < 300) || !v.c.humanInHand || v.kicker < 12 ||
       v.maxSuitCount == 3 || v.entered > 2)) {
    return Fold();
  }
  // Because of >= 0, a call of exactly 18 big blinds already counts here.
  if (DrawHeavyBoard(v) && (v.CallVs(Dec("18")) >= 0 || v.c.otherPlayers >= 4 || v.entered >= 3 ||
                            v.pairRank < 10 || v.kicker < 10)) {
    return Fold();
  }
  const bool raises = GeneRoll(v) && v.kicker >= 10;
  if (!raises) return Call(v);
  // Kings or aces raise the small-bluff size; lower top pairs raise small.
  return Raise(v, v.pairRank >= 13 ? SizeWord::kSmallBluff : SizeWord::kSmall);
}

}  // namespace

bool Overpair(const FlopBetView& v) {
  // The tolerance is computed once and shared by every step below.
  const int32_t tolerance = CallTolerance(v, ToleranceBranch::kOverpair);
  // The override runs before the Dead Money split, so those seats can go all-in here too.
  if (OverpairOverride(v, tolerance)) return true;
  if (v.deadMoney) return DeadMoneyOverpair(v, tolerance);
  if (OverpairLayDowns(v, tolerance)) return true;
  // A board value between 300 and 400 exclusive takes a small-bluff raise before the other tests.
  if (v.boardValue > 300 && v.boardValue < 400) return Raise(v, SizeWord::kSmallBluff);
  if (SmallPairFold(v, 7) || OverpairOnHighBoardPair(v) || CautiousBigCall(v)) return true;
  return OverpairProtection(v);
}

bool TopPair(const FlopBetView& v) {
  const int32_t tolerance = CallTolerance(v, ToleranceBranch::kTopPair);
  if (TopPairOverride(v, tolerance)) return true;
  if (v.deadMoney) return DeadMoneyTopPair(v, tolerance);
  return TopPairLayDowns(v, tolerance) || TopPairPlays(v);
}

}  // namespace velmora::flop_vs_bet
