/*
 * Decides by hand class when no special play fired while facing several raises.
 * DecideMultiRaiseByHandClass maps the seat's personality to a Style and the class string to one
 * handler, and each handler writes one word (fold, call, all-in or a sized multi-raise) into the
 * draft decision. Classes outside AA to AJ and the pairs fold, and the kOther style folds in every
 * handler. Handlers read shared hand state through udtHand and udtSeats, and the percent rolls
 * they draw depend on which earlier conditions held.
 */
#include "ai/preflop/multi_raised/multi_raise_grid.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/multi_raised/multi_raise_terms.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

enum class Style { kTough, kAggressive, kDeadMoney, kOther };

// Any other personality string becomes kOther, which folds every class.
Style StyleOf(const ReraiseTerms& t) {
  if (t.personality == "Tough") return Style::kTough;
  if (t.personality == "Aggressive") return Style::kAggressive;
  if (t.personality == "Dead Money") return Style::kDeadMoney;
  return Style::kOther;
}

void CallOrFold(const ReraiseTerms& t, bool call, DraftDecision& d) {
  call ? Call(t, d) : Fold(d);
}
bool OddsAtLeast(const ReraiseTerms& t, int64_t hundredths) {
  return t.PotOddsAtLeast(hundredths);
}
bool HumanStackAtMost(const ReraiseTerms& t, int32_t bigBlinds) {
  return AtMostBigBlinds(t, t.humanStack, bigBlinds);
}
// Both lookups use .at, so an acting seat index outside udtSeats throws std::out_of_range rather
// than reading past the end.
int64_t OwnRoundBet() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngRoundBets.at(1);
}
bool HeadsUpInHand(const ReraiseTerms& t) {
  return t.inHand == 2;
}

// ---- Aces and kings --------------------------------------------------------------------

void DecideAces(const ReraiseTerms& t, Style style, DraftDecision& d) {
  // A raise of 12 BB or more with the user leading in a big pot, or any hand without the user,
  // goes all in before style is considered.
  if (t.raiseFacedBigBlinds >= 12 && t.humanHoldsLead && BigPot(t)) return AllIn(t, d);
  if (!t.humanInHand) return AllIn(t, d);
  switch (style) {
    case Style::kTough:
      // "Tough" reraises with the kBigFourToSixteen size while the call is 8.5 BB or less; past
      // that, a roll above 95 calls and the rest take the caller-scaled raise.
      if (t.toCallBigBlinds <= 8.5) return SetMultiRaise(t, MultiRaiseSize::kBigFourToSixteen, d);
      if (t.humanHoldsLead) {
        const int32_t r = PercentRoll();
        if (BigPot(t) && (t.stackBigBlinds <= 18 || HumanStackAtMost(t, 18))) {
          return AllIn(t, d);
        }
        return r > 95 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kCallerScaled, d);
      }
      // With the user not leading, "Tough" calls on any roll above 5, so it raises only rarely.
      return PercentRoll() > 5 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kCallerScaled, d);
    case Style::kAggressive:
      if (t.toCallBigBlinds <= 10) return SetMultiRaise(t, MultiRaiseSize::kBigFourToTen, d);
      if (t.humanHoldsLead) {
        const int32_t r = PercentRoll();
        if (BigPot(t) && (t.stackBigBlinds <= 24 || HumanStackAtMost(t, 24))) {
          return AllIn(t, d);
        }
        // The aggressive seat goes all in only with a big pot, a roll at or below 50 and covering
        // the user; otherwise it calls.
        if (!BigPot(t) || r > 50 || !CoversHumanAnyGame()) return Call(t, d);
        return AllIn(t, d);
      }
      // When the user raised this round, short stacks (24 BB or less) in a big pot go all in, and
      // tournament-like play also shoves on a roll at or below 35.
      if (HumanRaisedThisRound(t)) {
        const int32_t r = PercentRoll();
        if (BigPot(t) && (AtMostBigBlinds(t, t.stack, 24) || HumanStackAtMost(t, 24))) {
          return AllIn(t, d);
        }
        if (BigPot(t) && t.tournamentLike && r <= 35 && CoversHumanAnyGame()) {
          return AllIn(t, d);
        }
        return Call(t, d);
      }
      return PercentRoll() > 5 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kCallerScaled, d);
    case Style::kDeadMoney: {
      const int32_t r = PercentRoll();
      // "Dead Money" shoves with a big pot at 24 BB or less, or on a roll at or below 25;
      // otherwise it raises two to four on rolls up to 95 and calls on the rest.
      if (BigPot(t) && (t.stackBigBlinds <= 24 || r <= 25)) return AllIn(t, d);
      return r <= 95 ? SetMultiRaise(t, MultiRaiseSize::kTwoToFour, d) : Call(t, d);
    }
    case Style::kOther:
      return Fold(d);
  }
}

void DecideKings(const ReraiseTerms& t, Style style, DraftDecision& d) {
  if (t.raiseFacedBigBlinds >= 12 && t.humanHoldsLead && BigPot(t)) return AllIn(t, d);
  // Unlike aces, kings without the user go all in only when the pot is big; a small pot falls
  // through to the style rules.
  if (BigPot(t) && !t.humanInHand) return AllIn(t, d);
  switch (style) {
    case Style::kTough:
      if (t.toCallBigBlinds <= 8) return SetMultiRaise(t, MultiRaiseSize::kBigFourToTen, d);
      // Kept literally: the last raise from seat 1 at any table.
      if (udtHand.lngLastAggressorSeat == 1) {
        const int32_t r = PercentRoll();
        // The stack is read from slot 1 of the current table's stacks, matching the seat-1 check
        // above.
        const int32_t seatOneStack =
            udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(1);
        if (BigPot(t) && (t.stackBigBlinds <= 14 || AtMostBigBlinds(t, seatOneStack, 18))) {
          return AllIn(t, d);
        }
        if (BigPot(t) && t.dealtIn <= 4) return AllIn(t, d);
        if (BigPot(t) && t.tournamentLike && r <= 5 && CoversHumanAnyGame()) {
          return AllIn(t, d);
        }
        // A roll above 15 calls and the rest take the caller-scaled raise.
        return r > 15 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kCallerScaled, d);
      }
      return PercentRoll() > 2 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kCallerScaled, d);
    case Style::kAggressive: {
      if (t.toCallBigBlinds <= 8) return SetMultiRaise(t, MultiRaiseSize::kBigFourToTen, d);
      const int32_t r = PercentRoll();
      if (BigPot(t) && (t.stackBigBlinds <= 24 || HumanStackAtMost(t, 24))) return AllIn(t, d);
      if (BigPot(t) && t.dealtIn <= 6) return AllIn(t, d);
      if (BigPot(t) && t.tournamentLike && r <= 90 && CoversHumanAnyGame()) return AllIn(t, d);
      return Call(t, d);
    }
    case Style::kDeadMoney: {
      const int32_t r = PercentRoll();
      // A big pot or a stack of 25 BB or less shoves; otherwise a pot under 20 BB raises two to
      // four before the 20 BB rules are reached.
      if (BigPot(t) || t.stackBigBlinds <= 25) return AllIn(t, d);
      const bool potBelowTwenty = udtHand.lngPot < 20LL * t.bigBlind;
      if (potBelowTwenty) return SetMultiRaise(t, MultiRaiseSize::kTwoToFour, d);
      if (t.PotAbove(20) && r <= 65) return AllIn(t, d);
      return r > 90 ? Call(t, d) : SetMultiRaise(t, MultiRaiseSize::kTwoToFour, d);
    }
    case Style::kOther:
      return Fold(d);
  }
}

// ---- Queens, jacks and tens ------------------------------------------------------------

// Queens at a table of five or six (or fewer for "Tough"): one roll.
void QueensShortTable(const ReraiseTerms& t, DraftDecision& d) {
  const int32_t r = PercentRoll();
  // Goes all in only with a big pot, a roll at or below 70 and table 1; every other case calls.
  if (!BigPot(t) || r > 70 || !t.table1) return Call(t, d);
  AllIn(t, d);
}

// Queens at a full table: the folds against a tight raiser.
bool QueensFullTableFold(const ReraiseTerms& t, double raiseFrom, double toCallFrom) {
  // Any one condition folds: no user in the hand, the raise or the call at or above the limits, no
  // raise from this seat this round, more than three raises, or more than two in the hand.
  return !t.humanInHand || t.raiseFacedBigBlinds >= raiseFrom || t.toCallBigBlinds >= toCallFrom ||
         !SeatRaisedThisRound() || PreflopRaises() > 3 || t.inHand > 2;
}

void DecideQueens(const ReraiseTerms& t, Style style, DraftDecision& d) {
  switch (style) {
    case Style::kTough:
      // "Tough" shoves only in a big pot at table 1 with four or fewer dealt in; five or six dealt
      // in use the short-table roll.
      if (BigPot(t) && t.table1 && t.dealtIn <= 4) return AllIn(t, d);
      if (t.dealtIn <= 6) return QueensShortTable(t, d);
      if (!t.humanInHand || t.raiseFacedBigBlinds > 12 || t.toCallBigBlinds >= 18 ||
          !SeatRaisedThisRound() || PreflopRaises() > 3 || t.inHand > 2) {
        return Fold(d);
      }
      // Having put 20 BB or more in this round commits the seat; otherwise a stack above 12 BB
      // folds and 12 BB or less goes all in.
      if (OwnRoundBet() >= 20 * t.bigBlind) return AllIn(t, d);
      return t.stackBigBlinds > 12 ? Fold(d) : AllIn(t, d);
    case Style::kAggressive:
      if (t.dealtIn <= 4) return AllIn(t, d);
      if (t.dealtIn <= 6) return QueensShortTable(t, d);
      // "Aggressive" uses the full-table folds with a 14 BB raise limit and a 20 BB call limit,
      // and calls whatever passes them.
      return QueensFullTableFold(t, 14, 20) ? Fold(d) : Call(t, d);
    case Style::kDeadMoney: {
      const int32_t r = PercentRoll();
      // A pot above 18 BB with 25 BB or less shoves; above 20 BB a roll at or below 70 shoves; a
      // pot of 20 BB or more calls; smaller pots raise two to four.
      if (t.PotAbove(18) && t.stackBigBlinds <= 25) return AllIn(t, d);
      if (t.PotAbove(20) && r <= 70) return AllIn(t, d);
      if (udtHand.lngPot >= 20LL * t.bigBlind) return Call(t, d);
      return SetMultiRaise(t, MultiRaiseSize::kTwoToFour, d);
    }
    case Style::kOther:
      return Fold(d);
  }
}

bool LeadHeadsUp(const ReraiseTerms& t) {
  return t.humanHoldsLead && HeadsUpInHand(t);
}

void DecideJacks(const ReraiseTerms& t, Style style, DraftDecision& d) {
  switch (style) {
    case Style::kTough:
      // "Tough" needs a big pot for the four-handed shove, while "Aggressive" does not and
      // tolerates a 15 BB raise for the call.
      if (t.dealtIn <= 4 && t.raiseFacedBigBlinds <= 12 && LeadHeadsUp(t) && BigPot(t)) {
        return AllIn(t, d);
      }
      return CallOrFold(t, t.dealtIn <= 6 && t.raiseFacedBigBlinds <= 12 && LeadHeadsUp(t), d);
    case Style::kAggressive:
      if (t.dealtIn <= 4 && t.raiseFacedBigBlinds <= 12 && LeadHeadsUp(t)) return AllIn(t, d);
      return CallOrFold(t, t.dealtIn <= 6 && t.raiseFacedBigBlinds <= 15 && LeadHeadsUp(t), d);
    case Style::kDeadMoney:
      // "Dead Money" jacks go all in at table 1 and fold elsewhere, with no other test.
      return t.table1 ? AllIn(t, d) : Fold(d);
    case Style::kOther:
      return Fold(d);
  }
}

void DecideTens(const ReraiseTerms& t, Style style, DraftDecision& d) {
  switch (style) {
    case Style::kTough:
    case Style::kAggressive:
      if (t.dealtIn <= 4 && t.raiseFacedBigBlinds <= 10 && LeadHeadsUp(t)) return AllIn(t, d);
      // The call limit on the raise is 8 BB for "Tough" and 12 BB for "Aggressive"; e.g. a 10 BB
      // raise heads-up against the user's lead at six dealt in folds for "Tough" and calls for
      // "Aggressive".
      return CallOrFold(t,
                        t.dealtIn <= 6 &&
                            t.raiseFacedBigBlinds <= (style == Style::kTough ? 8 : 12) &&
                            LeadHeadsUp(t),
                        d);
    case Style::kDeadMoney:
      if (t.dealtIn <= 6 && LeadHeadsUp(t)) return AllIn(t, d);
      // Away from the heads-up lead case, "Dead Money" shoves only at table 1 after raising this
      // round, with three or fewer raises and a roll at or below the gene.
      if (!t.table1 || !SeatRaisedThisRound() || PreflopRaises() > 3 || PercentRoll() > t.gene) {
        return Fold(d);
      }
      return AllIn(t, d);
    case Style::kOther:
      return Fold(d);
  }
}

// ---- Medium and small pairs ------------------------------------------------------------

// The folds both lower pair classes share; what is left is heads-up against the user's raise.
bool LowPairFolds(const ReraiseTerms& t) {
  // Folds on any of these; what remains has at most six dealt in, two in the hand, the user
  // leading and this seat having raised.
  return t.inHand > 2 || t.pendingFirstRaisePlayers > 0 || t.raiseFacedBigBlinds >= 10 ||
         t.toCallBigBlinds >= 14 || !SeatRaisedThisRound() || PreflopRaises() > 3 ||
         t.dealtIn > 6 || !t.humanHoldsLead;
}

struct MediumPairRow {
  // The push needs a roll at or below this.
  int32_t pushRollAtMost;
  // The push needs a raise faced of at most this many big blinds.
  double pushRaiseAtMost;
  int64_t callOddsFrom;  // "Tough": pot odds from which it calls; 0: none
  // Fold when the call exceeds this many big blinds, subject to foldOddsBelow.
  double foldToCallAbove;
  int64_t foldOddsBelow;  // with the to-call above the limit; 0: any odds
};

constexpr MediumPairRow kMediumTough{5, 10, InHundredths(Dec("5")), 9.1, 0};
constexpr MediumPairRow kMediumAggressive{15, 10, 0, 8, InHundredths(Dec("4"))};
// E.g. "Aggressive" with a call of 9 BB at odds of 3.5 folds since 9 > 8 and 350 < 400, while at
// odds of 4 it calls; "Tough" calls at odds of 5 first, then folds any call above 9.1 BB.
constexpr MediumPairRow kMediumDeadMoney{25, 12, 0, 10, InHundredths(Dec("3"))};

void DecideMediumPair(const ReraiseTerms& t, Style style, DraftDecision& d) {
  if (style == Style::kOther || LowPairFolds(t)) return Fold(d);
  const MediumPairRow& row = style == Style::kTough        ? kMediumTough
                             : style == Style::kAggressive ? kMediumAggressive
                                                           : kMediumDeadMoney;
  // The push is tried only with exactly three dealt in.
  if (t.dealtIn == 3 && t.raiseFacedBigBlinds <= row.pushRaiseAtMost &&
      PercentRoll() <= row.pushRollAtMost) {
    return AllIn(t, d);
  }
  if (row.callOddsFrom > 0 && OddsAtLeast(t, row.callOddsFrom)) return Call(t, d);
  if (t.toCallBigBlinds > row.foldToCallAbove &&
      (row.foldOddsBelow == 0 || t.potOddsHundredths < row.foldOddsBelow)) {
    return Fold(d);
  }
  Call(t, d);
}

void DecideSmallPair(const ReraiseTerms& t, Style style, DraftDecision& d) {
  if (style == Style::kOther || LowPairFolds(t)) return Fold(d);
  // Pot odds of 4 or more always call; otherwise the call may be at most 6.1 BB ("Tough"), 9.1
  // ("Aggressive") or 5.1 ("Dead Money"), e.g. "Dead Money" facing 5.5 BB folds.
  if (OddsAtLeast(t, InHundredths(Dec("4")))) return Call(t, d);
  const double foldAbove = style == Style::kTough ? 6.1 : style == Style::kAggressive ? 9.1 : 5.1;
  CallOrFold(t, !(t.toCallBigBlinds > foldAbove), d);
}

// ---- Ace-king ----------------------------------------------------------------------------

bool OwnRoundBetAtLeast(const ReraiseTerms& t, int32_t bigBlinds) {
  return OwnRoundBet() >= bigBlinds * t.bigBlind;
}

void DecideAceKingSuited(const ReraiseTerms& t, Style style, DraftDecision& d) {
  // The odds floor of 2 applies only with more than two in the hand; any of the other conditions
  // folds regardless of players.
  if ((t.potOddsHundredths < InHundredths(Dec("2")) && t.inHand > 2) ||
      t.pendingFirstRaisePlayers > 0 || t.raiseFacedBigBlinds >= 12 || t.toCallBigBlinds >= 18 ||
      !SeatRaisedThisRound() || PreflopRaises() > 3 || !t.humanInHand) {
    return Fold(d);
  }
  // Heads-up at odds of 2 or more is the fallback call for "Tough" and "Aggressive".
  const bool callAtOdds = HeadsUpInHand(t) && OddsAtLeast(t, InHundredths(Dec("2")));
  switch (style) {
    case Style::kTough:
    case Style::kAggressive:
      if (t.dealtIn <= 5) {
        const int32_t r = PercentRoll();
        // With five or fewer dealt in, a heads-up shove needs a roll at or below 35 ("Tough") or
        // 50 ("Aggressive").
        const int32_t limit = style == Style::kTough ? 35 : 50;
        if (HeadsUpInHand(t) && CoversHumanAnyGame() && r <= limit) return AllIn(t, d);
        if (t.inHand == 3 && !t.humanHoldsLead && t.tournamentLike && CoversHumanAnyGame()) {
          return AllIn(t, d);
        }
      }
      // An "Aggressive" seat in cash that already has 18 BB in this round calls instead of risking
      // a fold.
      if (style == Style::kAggressive && t.cashGame && OwnRoundBetAtLeast(t, 18)) {
        return Call(t, d);
      }
      return CallOrFold(t, callAtOdds, d);
    case Style::kDeadMoney:
      // "Dead Money" goes all in on every path except the cash-game call with 18 BB already in
      // this round.
      if (!t.humanHoldsLead || udtHand.booHumanAllIn) return AllIn(t, d);
      if (t.dealtIn <= 5 && HeadsUpInHand(t) && CoversHumanAnyGame() && PercentRoll() <= 80) {
        return AllIn(t, d);
      }
      if (t.cashGame && OwnRoundBetAtLeast(t, 18)) return Call(t, d);
      return AllIn(t, d);
    case Style::kOther:
      return Fold(d);
  }
}

void DecideAceKingOffsuit(const ReraiseTerms& t, Style style, DraftDecision& d) {
  // Offsuit ace-king folds any multiway pot outright, unlike the suited hand.
  if (t.inHand > 2 || t.pendingFirstRaisePlayers > 0 || t.raiseFacedBigBlinds >= 12 ||
      t.toCallBigBlinds >= 18 || !SeatRaisedThisRound() || PreflopRaises() > 3 || !t.humanInHand) {
    return Fold(d);
  }
  switch (style) {
    case Style::kTough:
      if (t.dealtIn <= 4 && BigPot(t) && CoversHumanAnyGame() && PercentRoll() <= 35) {
        return AllIn(t, d);
      }
      return CallOrFold(t, OddsAtLeast(t, InHundredths(Dec("2"))), d);
    case Style::kAggressive:
      if (t.dealtIn <= 5 && CoversHumanAnyGame() && t.PotAbove(15) && PercentRoll() <= 35) {
        return AllIn(t, d);
      }
      if (t.cashGame && OwnRoundBetAtLeast(t, 18)) return Call(t, d);
      return CallOrFold(t, OddsAtLeast(t, InHundredths(Dec("1.75"))), d);
    case Style::kDeadMoney:
      // "Dead Money" folds when CompareTimes of its round bet against 1.5 big blinds is not
      // positive, and goes all in otherwise.
      return CompareTimes(OwnRoundBet(), Dec("1.5"), t.bigBlind) <= 0 ? Fold(d) : AllIn(t, d);
    case Style::kOther:
      return Fold(d);
  }
}

// ---- Ace-queen and ace-jack --------------------------------------------------------------

void DecideAceQueen(const ReraiseTerms& t, Style style, DraftDecision& d) {
  // Only heads-up may call; "Tough" needs suited at odds of 3, "Aggressive" 2.5 and "Dead Money"
  // 2.2, and anything else folds.
  bool call = false;
  if (HeadsUpInHand(t)) {
    if (style == Style::kTough) call = t.suited && OddsAtLeast(t, InHundredths(Dec("3")));
    if (style == Style::kAggressive) call = OddsAtLeast(t, InHundredths(Dec("2.5")));
    if (style == Style::kDeadMoney) call = OddsAtLeast(t, InHundredths(Dec("2.2")));
  }
  CallOrFold(t, call, d);
}

void DecideAceJack(const ReraiseTerms& t, Style style, DraftDecision& d) {
  // As for ace-queen, with dealt-in caps: four for "Tough" and "Aggressive", five for "Dead
  // Money".
  bool call = false;
  if (HeadsUpInHand(t)) {
    if (style == Style::kTough) {
      call = t.dealtIn <= 4 && t.suited && OddsAtLeast(t, InHundredths(Dec("3")));
    }
    if (style == Style::kAggressive) {
      call = t.dealtIn <= 4 && OddsAtLeast(t, InHundredths(Dec("2.5")));
    }
    if (style == Style::kDeadMoney) {
      call = t.dealtIn <= 5 && OddsAtLeast(t, InHundredths(Dec("2.4")));
    }
  }
  CallOrFold(t, call, d);
}

}  // namespace

void DecideMultiRaiseByHandClass(const ReraiseTerms& t, DraftDecision& d) {
  const Style style = StyleOf(t);
  const std::string& c = t.handClass;
  // Dispatch is by exact string match on the class, so a class spelled any other way falls through
  // to the fold.
  if (c == "AA") return DecideAces(t, style, d);
  if (c == "KK") return DecideKings(t, style, d);
  if (c == "QQ") return DecideQueens(t, style, d);
  if (c == "JJ") return DecideJacks(t, style, d);
  if (c == "TT") return DecideTens(t, style, d);
  if (c == "Medium pair") return DecideMediumPair(t, style, d);
  if (c == "Small pair") return DecideSmallPair(t, style, d);
  // Ace-king splits by suit, since the suited handler allows multiway play that the offsuit
  // handler folds.
  if (c == "AK")
    return t.suited ? DecideAceKingSuited(t, style, d) : DecideAceKingOffsuit(t, style, d);
  if (c == "AQ") return DecideAceQueen(t, style, d);
  if (c == "AJ") return DecideAceJack(t, style, d);
  Fold(d);
}

}  // namespace velmora
