// The ace blocks of the limper's grid: ace-king and ace-queen, ace-jack, ace-ten, ace-nine and
// ace-eight, and the small aces, suited and offsuit.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// Every branch decides except the Dead Money one at its end, which can return nullopt and let the
// grid go on to later blocks.
Decision AceKing(P f) {
  if (CallsAllInUser(f, 18, 0.35)) return Call(f);
  if (!Is(f, "Tough") && f.humanIsRaiser && f.raiseBB > 9) return AllIn(f);
  // Raises above 18 BB fold unless the call against an all-in user or the non-Tough shove against
  // a user's raise above 9 BB came first.
  if (f.raiseBB > 18) return Fold();
  // At tables of six or fewer dealt in, this reraise comes before any check on whether the user is
  // in the hand.
  if (udtHand.lngPlayersDealtIn <= 6 && f.raiseBB <= 7.1) return RaiseCallers(f);
  if (!f.humanInHand) return f.raiseBB > 10.1 ? Fold() : Call(f);
  if (f.raiseBB <= 2.6) {
    const int32_t roll = Roll();
    // With an empty blind marker the seat always calls. In a blind it reraises when the roll is at
    // or below the gene: with gene 40, a roll of 30 gives Raise3.
    return f.blindMarker.empty() || roll > f.gene ? Call(f) : Raise3(f);
  }
  if (Is(f, "Dead Money")) {
    const int32_t roll = Roll();
    if (f.raiseBB <= 4.6 || (f.humanIsRaiser && f.raiseBB <= 6.5)) return OverRaiseBy(f, 10);
    if (f.humanInHand && roll <= 5 && f.raiseBB > 6.5) return AllIn(f);
    if (f.raiseBB <= 12.5 || f.potOddsHundredths >= Odds(2.4)) return Call(f);
    return std::nullopt;
  }
  if (f.raiseBB > 10.1) {
    if (!f.coversHuman) return Fold();
    const int32_t roll = Roll();
    // All-in needs the seat to cover the user, a roll at or below the gene, and either a suited
    // hand or level 8 or more; every other case folds.
    return roll <= f.gene && (f.suited || f.level >= 8) ? AllIn(f) : Fold();
  }
  if (LooseUserToReraise(f, 0.2, 0.3)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising "
                    "with a calling hand since we will be out of position after the flop "
                    "(22107). Was it warranted here?");
  }
  if (f.humanInHand && f.raiseBB <= 4.1 &&
      ((f.blindMarker.empty() && f.position >= 7) || f.position == 1)) {
    return Raise2(f);
  }
  if (!f.humanIsRaiser) {
    // Integer form of "raise above entered + 3.1 big blinds". With 3 entered and a 100-chip blind
    // the bound is 6100: a 610-chip raise gives 6100 and passes, while 620 folds.
    if (f.raiseChips * 10 > (int64_t{udtHand.lngPlayersEntered} * 10 + 31) * f.bigBlind) {
      return Fold();
    }
    return f.potOddsHundredths < Odds(1.75) ? Fold() : Call(f);
  }
  if (f.raiseBB > 6.5 && f.level >= 8) {
    const int32_t roll = Roll();
    if (Is(f, "Aggressive") || (roll <= f.gene && f.coversHuman)) return AllIn(f);
  }
  if (CanDisguiseAsBigPair(f)) {
    const int32_t roll = Roll();
    if (Is(f, "Aggressive") || roll <= 90) {
      return WithNote(RaiseCallersWide(f),
                      ": Trying to look like I limped with big pair (AA/KK), and now reraising "
                      "human who raised behind me (70912).");
    }
  }
  if ((Callers() >= 2 && f.level >= 8) || (Callers() >= 1 && f.level >= 10)) {
    const int32_t roll = Roll();
    if (Is(f, "Aggressive") || (roll <= 70 && f.coversHuman)) return AllIn(f);
  }
  if (f.raiseBB > 6 && Callers() > 1) {
    const int32_t roll = Roll();
    return Is(f, "Aggressive") || roll <= f.gene ? AllIn(f) : RaiseCallers(f);
  }
  // Acting at or before the raiser's position calls; acting after it reraises with Raise3.
  return f.position <= RaiserPosition() ? Call(f) : Raise3(f);
}

// Returns nullopt when neither test holds, so an AQ that reaches this falls through the grid.
Decision AceQueenTail(P f) {
  if (udtHand.lngPlayersDealtIn <= 6 && f.raiseBB <= 7.5) return Call(f);
  if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 2.5) return Call(f);
  return std::nullopt;
}

// The odds test is strict here, so odds of exactly 1.75 fold.
Decision CallOnLimpersOrOdds(P f) {
  if (LimpersPlusReachRaise(f, udtHand.lngPreflopLimpers, 41)) return Call(f);
  return f.potOddsHundredths > Odds(1.75) ? Call(f) : Fold();
}

Decision AceQueen(P f) {
  if (CallsAllInUser(f, 12, 0.15)) return Call(f);
  if (f.raiseBB > 10.5) return Fold();
  if (!f.humanInHand) return CallOnLimpersOrOdds(f);
  if (Is(f, "Dead Money")) {
    if (f.raiseBB <= 8.5 || f.potOddsHundredths >= Odds(1.5)) return Call(f);
    return AceQueenTail(f);
  }
  if (f.raiseBB > 7.1) return Fold();
  // Against an early raise the seat calls on odds above 2.0, a suited hand or a raise of 3.6 BB or
  // less; otherwise it calls only when someone has already called the raise.
  if (RaiseFromEarly()) {
    if (f.potOddsHundredths > Odds(2.0) || f.suited || f.raiseBB <= 3.6) return Call(f);
    return Callers() == 0 ? Fold() : Call(f);
  }
  if (LooseUserToReraise(f, 0.2, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising "
                    "with a calling hand since we will be out of position after the flop "
                    "(22104). Was it warranted here?");
  }
  if (f.cashGame) {
    if (f.raiseBB <= 6.6) return Call(f);
    return f.potOddsHundredths >= Odds(1.75) ? Call(f) : Fold();
  }
  if (!f.humanIsRaiser) return CallOnLimpersOrOdds(f);
  // Short-circuiting means the roll is drawn only when the disguise test passes, and the suit is
  // checked last.
  if (CanDisguiseAsBigPair(f) && Roll() <= f.gene && f.suited) {
    return WithNote(RaiseCallers(f),
                    ": Trying to look like I limped with big pair (AA/KK), and now reraising "
                    "human who raised behind me (73392).");
  }
  if (f.suited) return Call(f);
  if (f.gene >= 50 && f.position > RaiserPosition()) return Raise2(f);
  if (LimpersPlusReachRaise(f, udtHand.lngPreflopLimpers, 51)) return Call(f);
  if (f.potOddsHundredths >= Odds(1.75)) return Call(f);
  return AceQueenTail(f);
}

Decision AceJack(P f) {
  if (f.raiseBB > 9.5) return Fold();
  if (!f.humanInHand) {
    if (f.raiseBB <= 4.1) return Call(f);
    return f.potOddsHundredths > Odds(1.75) ? Call(f) : Fold();
  }
  if (Is(f, "Dead Money")) {
    if (f.raiseBB <= 6.9 || f.potOddsHundredths >= Odds(1.65)) return Call(f);
    return std::nullopt;
  }
  if (f.raiseBB > 6.1) return Fold();
  // An early raise folds unless all four hold: odds of at least 2.0, a suited hand, a raise of 1.6
  // BB or less, and at least one caller.
  if (RaiseFromEarly() &&
      (f.potOddsHundredths < Odds(2.0) || !f.suited || f.raiseBB > 1.6 || Callers() == 0)) {
    return Fold();
  }
  if (Is(f, "Aggressive") && CanDisguiseAsBigPair(f) && Roll() <= f.gene) {
    return WithNote(RaiseCallers(f),
                    ": Aggro player trying to look like I limped with big pair (AA/KK), and now "
                    "reraising human who raised behind me (79112).");
  }
  if (LooseUserToReraise(f, 0.26, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising "
                    "with a calling hand since we will be out of position after the flop "
                    "(22109). Was it warranted here?");
  }
  if (f.cashGame && !Is(f, "Aggressive")) {
    if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 3.1) return Call(f);
    return Fold();
  }
  if (!f.humanIsRaiser) {
    if (f.raiseBB <= 4.1) return Call(f);
    return f.potOddsHundredths >= Odds(2.2) ? Call(f) : Fold();
  }
  // The roll is drawn only at tables of five or fewer dealt in, and only when the seat is
  // Aggressive or the raise is 3.2 BB or less.
  if (udtHand.lngPlayersDealtIn <= 5 && (Is(f, "Aggressive") || f.raiseBB <= 3.2) &&
      Roll() <= f.gene) {
    return RaiseCallers(f);
  }
  if (f.gene >= 50 && f.position > RaiserPosition() && !f.humanRarelyRaisesLimpers) {
    return Raise2(f);
  }
  if (f.raiseBB <= 4.1 || f.potOddsHundredths >= Odds(2.1)) return Call(f);
  // Only a suited AJ with odds of at least 1.75 calls here; everything else returns nullopt to the
  // grid.
  if (!f.suited || f.potOddsHundredths < Odds(1.75)) return std::nullopt;
  return Call(f);
}

Decision AceTen(P f) {
  if (f.raiseBB > 6.5) return Fold();
  if (!f.humanInHand) {
    if (f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths > Odds(2.1) ? Call(f) : Fold();
  }
  if (Is(f, "Dead Money")) {
    if (f.potOddsHundredths >= Odds(2.0) || f.raiseBB <= 5.6) return Call(f);
    return std::nullopt;
  }
  if (f.raiseBB > 5.6 || FoldsToEarlyRaise(f, false)) return Fold();
  if (RaiserPositionIn(4, 5)) return Fold();
  if (f.gene >= 50 && LooseUserToReraise(f, 0.28, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising "
                    "with a calling hand since we will be out of position after the flop "
                    "(32109). This was on Aggro Gene (with AT). Was it warranted here?");
  }
  if (f.cashGame) {
    if (f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths >= Odds(2.2) ? Call(f) : Fold();
  }
  if (!f.humanIsRaiser) {
    if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
    return f.raiseBB > 2.6 ? Fold() : Call(f);
  }
  // A 15 percent reraise is limited to four or fewer dealt in and raises of 2.5 BB or less.
  if (udtHand.lngPlayersDealtIn <= 4 && f.raiseBB <= 2.5 && Roll() <= 15) return RaiseCallers(f);
  if (f.suited) {
    if (f.potOddsHundredths >= Odds(3.0)) return Call(f);
    return f.raiseBB > 3.4 ? std::nullopt : Call(f);
  }
  if (f.raiseBB <= 2.8) return Call(f);
  return f.potOddsHundredths < Odds(3.5) ? std::nullopt : Call(f);
}

Decision SuitedAceNineOrEight(P f) {
  if (f.raiseBB > 5.5) return Fold();
  if (!f.humanInHand) {
    if (f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths > Odds(2.2) ? Call(f) : Fold();
  }
  if (Is(f, "Dead Money")) {
    if (f.raiseBB <= 5.1 || f.potOddsHundredths >= Odds(2.5)) return Call(f);
    return std::nullopt;
  }
  // The flag passed to FoldsToEarlyRaise is false for A9/A8 suited but true for the suited small
  // aces.
  if (FoldsToEarlyRaise(f, false) || RaiserPositionIn(3, 5)) return Fold();
  if (f.cashGame) {
    if (f.raiseBB <= 2.6) return Call(f);
    return f.potOddsHundredths >= Odds(2.4) ? Call(f) : Fold();
  }
  if (!f.humanIsRaiser) {
    if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
    return f.raiseBB > 2.5 ? Fold() : Call(f);
  }
  if (f.gene >= 70 && LooseUserToReraise(f, 0.3, 0.35)) {
    return WithNote(Raise2(f),
                    ": Intra-code response (not Special) to SA human. We're reraising "
                    "with a calling hand since we will be out of position after the flop "
                    "(42109). This was on Aggro Gene (with A9/A8 suited). Was it "
                    "warranted here?");
  }
  if (f.raiseBB <= 3.1) return Call(f);
  return f.potOddsHundredths < Odds(3.2) ? std::nullopt : Call(f);
}

Decision OffsuitAceNineOrEight(P f) {
  if (f.raiseBB > 5.1) return Fold();
  if (!f.humanInHand) return f.raiseBB > 2.1 ? Fold() : Call(f);
  if (Is(f, "Dead Money")) {
    if (f.raiseBB <= 4.1 || f.potOddsHundredths >= Odds(2.8)) return Call(f);
    return std::nullopt;
  }
  // The Tough and Aggressive seats fold here on any early raise, while the suited version only
  // folds when FoldsToEarlyRaise says so.
  if (f.raiseBB > 4.5 || RaiseFromEarly() || RaiserPositionIn(3, 5)) return Fold();
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(6.0)) return Call(f);
    return f.raiseBB > 1.5 ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) return f.potOddsHundredths < Odds(5.0) ? Fold() : Call(f);
  if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
  return f.raiseBB > 2.4 ? std::nullopt : Call(f);
}

Decision SuitedSmallAce(P f) {
  // This fold runs before the user-in-hand test, so it also applies to hands the user is not in.
  if (f.raiseBB > 4.6 || FoldsToEarlyRaise(f, true)) return Fold();
  if (!f.humanInHand) {
    if (f.potOddsHundredths > Odds(4.0)) return Call(f);
    return f.raiseBB > 2.8 ? Fold() : Call(f);
  }
  if (Is(f, "Dead Money")) {
    if (f.raiseBB <= 3.4 || f.potOddsHundredths >= Odds(3.5)) return Call(f);
    return std::nullopt;
  }
  if (RaiserPositionIn(3, 5)) return Fold();
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
    return f.raiseBB > 2.6 ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) return f.potOddsHundredths < Odds(5.0) ? Fold() : Call(f);
  if (f.potOddsHundredths >= Odds(5.0)) return Call(f);
  return f.raiseBB > 2.5 ? std::nullopt : Call(f);
}

Decision OffsuitSmallAce(P f) {
  // This is the tightest ace block: raises above 3.6 BB, early raises and raiser positions 3 to 5
  // all fold before anything else.
  if (f.raiseBB > 3.6 || RaiseFromEarly() || RaiserPositionIn(3, 5)) return Fold();
  if (!f.humanInHand) {
    if (f.potOddsHundredths > Odds(5.0)) return Call(f);
    return f.raiseBB > 2.1 ? Fold() : Call(f);
  }
  if (Is(f, "Dead Money")) {
    if (f.potOddsHundredths >= Odds(4.0) || f.raiseBB <= 2.4) return Call(f);
    return std::nullopt;
  }
  if (f.raiseBB > 2.6) return Fold();
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(6.0)) return Call(f);
    return f.raiseBB > 1.4 ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) return f.potOddsHundredths < Odds(6.0) ? Fold() : Call(f);
  if (f.potOddsHundredths >= Odds(6.0)) return Call(f);
  return f.raiseBB > 1.4 ? std::nullopt : Call(f);
}

}  // namespace

// Other hand classes return nullopt so DecideByGrid moves on to the next block.
Decision AceKingOrQueenBlock(P f) {
  if (IsClass(f, "AK")) return AceKing(f);
  if (IsClass(f, "AQ")) return AceQueen(f);
  return std::nullopt;
}

// A9 and A8, and the "Ace small" class, are split by suit into separate rules.
Decision LowerAceBlock(P f) {
  if (IsClass(f, "AJ")) return AceJack(f);
  if (IsClass(f, "AT")) return AceTen(f);
  if (IsClass(f, "A9") || IsClass(f, "A8")) {
    return f.suited ? SuitedAceNineOrEight(f) : OffsuitAceNineOrEight(f);
  }
  if (IsClass(f, "Ace small")) return f.suited ? SuitedSmallAce(f) : OffsuitSmallAce(f);
  return std::nullopt;
}

}  // namespace velmora::preflop::limp_raised
