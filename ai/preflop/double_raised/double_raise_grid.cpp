/*
 * Decides a preflop double raise by hand class when no special play has. The acting seat's
 * position code must lie in 1 to 10, and the class string picks a routine: aces and kings, queens,
 * jacks and tens, medium and small pairs, ace-king, ace-queen, or a template row for the other
 * unpaired classes. Jacks, tens and the pair classes are driven by one parameter row each. Each
 * routine runs a fixed ladder of returns: all-in user, user out, Dead Money, price folds,
 * user-lead pushes, then game-type and blind-level defaults. Each path ends in one action.
 */
#include "ai/preflop/double_raised/double_raise_grid.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr const char* kDeadMoney = "Dead Money";
constexpr const char* kAggressive = "Aggressive";

bool AggroRollPasses(const ReraiseTerms& t) {
  // Each use asks PercentRoll again, so two aggro tests in one path use separate rolls.
  return PercentRoll() <= t.gene;
}
// "When the personality is "Aggressive" or on an aggro roll."
bool AggressiveOrAggroRoll(const ReraiseTerms& t) {
  return t.personality == kAggressive || AggroRollPasses(t);
}
int32_t LightReraises() {
  return udtHumanProfile.lngHumanReraisesBelowKQ;
}
bool HumanStackAtMost(const ReraiseTerms& t, int32_t bigBlinds) {
  // Compares chips, not big blinds: 20 big blinds at a 50 big blind is 1000 chips.
  return t.humanStack <= bigBlinds * t.bigBlind;
}
bool CoversHuman() {
  return CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
}
bool OwnCodeAboveRaisers(const ReraiseTerms& t) {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngPositionCode >
         t.lastRaiserPosition;
}
bool LastRaiserAllInHeadsUp(const ReraiseTerms& t) {
  // The big-pair and queens routines call at once in this spot.
  return t.lastRaiserStack == 0 && t.inHand == 2;
}
// Profiling on, more than 10 hands dealt and a light re-raise of the user.
bool ProfiledLightReraiser(const ReraiseTerms& t) {
  return t.profilingOn && t.handsDealt > 10 && LightReraises() > 0;
}
// The late push on a loose user: profiling on, a light re-raise, play ratio above 0.35, six
// or more dealt in and a raise below 9 big blinds.
bool LooseUserSmallRaise(const ReraiseTerms& t) {
  return t.profilingOn && LightReraises() > 0 && PlayRatio() > 0.35 && t.dealtIn >= 6 &&
         t.raiseFacedBigBlinds < 9;
}
// "Human all-in: Call when the to-call is at most `limit` big blinds or below `share` x the
// stack" (a share of 0: no stack test).
bool CallAllInHuman(const ReraiseTerms& t, double limit, Decimal share, DraftDecision& d) {
  if (!t.humanAllIn) return false;
  // With limit 15 and share 0.35, it calls a to-call of 15 big blinds or less, or any to-call
  // below 0.35 of the stack. When neither holds it returns false without acting.
  if (t.toCallBigBlinds <= limit ||
      (share.units > 0 && CompareTimes(t.toCall, share, t.stack) < 0)) {
    Call(t, d);
    return true;
  }
  return false;
}
void CallOrFold(const ReraiseTerms& t, bool call, DraftDecision& d) {
  call ? Call(t, d) : Fold(d);
}
bool OddsBelow(const ReraiseTerms& t, int64_t hundredths) {
  // Strict, in hundredths, so odds of exactly 4 (400) are not below 4.
  return t.potOddsHundredths < hundredths;
}

// ---- Aces and kings --------------------------------------------------------------------

void DecideBigPair(const ReraiseTerms& t, bool kings, DraftDecision& d) {
  // Kings differ from aces in three steps: they call rather than push with the user out, need more
  // than one preflop caller for the aggro push, and have their own call-or-raise ending.
  if (LastRaiserAllInHeadsUp(t)) return Call(t, d);
  if (!t.humanInHand) return kings ? Call(t, d) : AllIn(t, d);
  if (t.personality == kDeadMoney) {
    const int32_t r = PercentRoll();
    if (t.stackBigBlinds <= 25 || r <= t.gene) return AllIn(t, d);
    // On a roll above gene, the same roll calls above 95 and raises two to four otherwise.
    return r > 95 ? Call(t, d) : Raise(t, RaiseSize::kTwoToFour, d);
  }
  // Less than 9 big blinds to call always raises, ahead of every user-lead test.
  if (t.toCallBigBlinds < 9) return Raise(t, RaiseSize::kTwoToFour, d);
  if (t.humanHoldsLead) {
    if (HumanStackAtMost(t, 20) || t.stackBigBlinds <= 18) return AllIn(t, d);
    if (ProfiledLightReraiser(t) && !RollAboveLightReraiseRatio(PercentRoll())) {
      return AllIn(t, d);
    }
    // A raise of 12 big blinds or more is pushed when the user has no light re-raises on record or
    // the raiser's position is 6 or more.
    if (t.raiseFacedBigBlinds >= 12 && (LightReraises() == 0 || t.lastRaiserPosition >= 6)) {
      return AllIn(t, d);
    }
  }
  if (t.lastRaiserBlind.empty() && t.lastRaiserPosition >= 6 && t.raiseFacedBigBlinds >= 10 &&
      AggroRollPasses(t)) {
    return AllIn(t, d);
  }
  // Cash games stop here with a raise of two, so the blind-level and caller pushes apply only
  // outside cash games.
  if (t.cashGame) return Raise(t, RaiseSize::kTwo, d);
  if (t.blindLevel >= 10 && AggroRollPasses(t)) return AllIn(t, d);
  if (t.preflopCallers > (kings ? 1 : 0) && AggroRollPasses(t)) return AllIn(t, d);
  if (kings) return PercentRoll() > 90 ? Call(t, d) : Raise(t, RaiseSize::kTwo, d);
  if (t.inHand > 3) return Raise(t, RaiseSize::kTwoToFour, d);
  if (t.raiseFacedBigBlinds >= 8 && t.pendingFirstRaisePlayers > 0 && AggroRollPasses(t)) {
    return Call(t, d);
  }
  const bool userRaised = t.table1 && udtSeats.at(1).booRaisedThisRound;
  // If the user raised this round at table 1, aces call only on 65 or less instead of 90 or less,
  // and raise two to three above that.
  PercentRoll() <= (userRaised ? 65 : 90) ? Call(t, d) : Raise(t, RaiseSize::kTwoToThree, d);
}

// ---- Queens ----------------------------------------------------------------------------

void DecideQueens(const ReraiseTerms& t, DraftDecision& d) {
  if (LastRaiserAllInHeadsUp(t)) return Call(t, d);
  // With the user out, queens call unless the raise faced is 14.1 big blinds or more.
  if (!t.humanInHand) return CallOrFold(t, !(t.raiseFacedBigBlinds >= 14.1), d);
  if (t.personality == kDeadMoney) {
    const int32_t r = PercentRoll();
    if (r <= t.gene) return AllIn(t, d);
    return r > 35 ? Call(t, d) : Raise(t, RaiseSize::kTwoToFour, d);
  }
  if (t.dealtIn <= 6) return Raise(t, RaiseSize::kTwoToFour, d);
  // Folding needs both odds below 4 and a raise above 15.1 big blinds.
  if (OddsBelow(t, InHundredths(Dec("4"))) && t.raiseFacedBigBlinds > 15.1) return Fold(d);
  if (t.humanHoldsLead) {
    if (t.stackBigBlinds <= 14) return AllIn(t, d);
    if (ProfiledLightReraiser(t) && LightReraiseRatio() > 0.15) return AllIn(t, d);
    if (LooseUserSmallRaise(t) && (t.personality == kAggressive || t.preflopCallers == 0)) {
      return AllIn(t, d);
    }
  }
  if (t.blindLevel < 12) return Call(t, d);
  // From blind level 12, queens push when Aggressive or on an aggro roll, and call otherwise.
  AggressiveOrAggroRoll(t) ? AllIn(t, d) : Call(t, d);
}

// ---- Jacks and tens ----------------------------------------------------------------------

struct HighPairRow {
  // jacks switches on the jacks-only steps: >= instead of > for the user-out fold, and a raise of
  // two in short-handed and profile spots.
  bool jacks;
  // allInHumanShare feeds CallAllInHuman. foldToCallAbove is the to-call above which odds below 4
  // fold, and leadCallUpTo and callUpTo are the call limits with and without a user lead.
  Decimal allInHumanShare;
  double foldToCallFrom;  // the user out: jacks fold at least this, tens above it
  double foldToCallAbove;
  double leadCallUpTo;
  double callUpTo;
};

// Jacks call an all-in user up to 15 big blinds or below 0.35 of the stack. With the user out they
// fold from 12.1, and they call up to 14.6 against a user lead or 12.1 otherwise; tens use tighter
// values.
constexpr HighPairRow kJacks{true, Dec("0.35"), 12.1, 15, 14.6, 12.1};
constexpr HighPairRow kTens{false, Dec("0.3"), 10.1, 14, 14.1, 11.1};

// The two profile pushes: true when one decided.
bool HighPairProfilePush(const ReraiseTerms& t, const HighPairRow& row, DraftDecision& d) {
  // Returns true when it acted: Aggressive or an aggro roll pushes, otherwise jacks raise two.
  // Tens return false and go on to the later steps.
  if (AggressiveOrAggroRoll(t)) {
    AllIn(t, d);
    return true;
  }
  if (row.jacks) {
    Raise(t, RaiseSize::kTwo, d);
    return true;
  }
  return false;
}

void DecideHighPair(const ReraiseTerms& t, const HighPairRow& row, DraftDecision& d) {
  if (CallAllInHuman(t, 15, row.allInHumanShare, d)) return;
  if (!t.humanInHand) {
    // With tens, a to-call of exactly 10.1 still calls; jacks fold at 12.1 itself.
    const bool fold = row.jacks ? t.toCallBigBlinds >= row.foldToCallFrom
                                : t.toCallBigBlinds > row.foldToCallFrom;
    return CallOrFold(t, !fold, d);
  }
  if (t.personality == kDeadMoney) {
    // Pushes on a roll above gene or above 12.5 big blinds to call, and calls otherwise.
    if (PercentRoll() > t.gene || t.toCallBigBlinds > 12.5) return AllIn(t, d);
    return Call(t, d);
  }
  if (t.toCallBigBlinds > row.foldToCallAbove && OddsBelow(t, InHundredths(Dec("4")))) {
    return Fold(d);
  }
  if (t.humanHoldsLead) {
    if (t.stackBigBlinds <= 14) return AllIn(t, d);
    if (row.jacks && t.dealtIn <= 6) return Raise(t, RaiseSize::kTwo, d);
    if (ProfiledLightReraiser(t) && LightReraiseRatio() > 0.25 && HighPairProfilePush(t, row, d)) {
      return;
    }
    if (LooseUserSmallRaise(t) && CoversHuman() && t.preflopCallers == 0 &&
        HighPairProfilePush(t, row, d)) {
      return;
    }
  }
  if (t.blindLevel >= 12) return AllIn(t, d);
  if (t.humanHoldsLead && t.toCallBigBlinds <= row.leadCallUpTo) return Call(t, d);
  if (t.toCallBigBlinds <= row.callUpTo) return Call(t, d);
  // The last resort calls only at odds above 3.6; exactly 3.6 folds.
  CallOrFold(t, t.potOddsHundredths > InHundredths(Dec("3.6")), d);
}

// ---- Medium and small pairs --------------------------------------------------------------

struct LowPairRow {
  // deadMoneyCallUpTo caps a Dead Money call, foldToCallAbove pairs with odds below 4 to fold, and
  // ownStackBelow is the stack in big blinds under which a user lead pushes.
  double allInHumanLimit;
  Decimal allInHumanShare;
  double deadMoneyCallUpTo;
  double foldToCallAbove;
  bool shortHandedCall;  // six or fewer dealt in call
  int32_t ownStackBelow;
};

// Medium pairs call an all-in user up to 12 big blinds or below 0.2 of the stack. Small pairs use
// 10 and 0.1 and skip the short-handed call.
constexpr LowPairRow kMediumPair{12, Dec("0.2"), 12.5, 9.1, true, 10};
constexpr LowPairRow kSmallPair{10, Dec("0.1"), 10.5, 7.1, false, 8};

void DecideLowPair(const ReraiseTerms& t, const LowPairRow& row, DraftDecision& d) {
  if (CallAllInHuman(t, row.allInHumanLimit, row.allInHumanShare, d)) return;
  // With the user out, a low pair folds whatever the price.
  if (!t.humanInHand) return Fold(d);
  if (t.personality == kDeadMoney) {
    return CallOrFold(t, t.toCallBigBlinds <= row.deadMoneyCallUpTo, d);
  }
  if (OddsBelow(t, InHundredths(Dec("4"))) && t.toCallBigBlinds > row.foldToCallAbove) {
    return Fold(d);
  }
  if (row.shortHandedCall && t.dealtIn <= 6) return Call(t, d);
  if (t.humanHoldsLead) {
    if (HumanStackAtMost(t, 12) || t.stackBigBlinds < row.ownStackBelow) return AllIn(t, d);
    if (t.preflopCallers > 1) return Call(t, d);
  }
  // Otherwise 7.1 big blinds or less call, and beyond that only odds above 3.5 call.
  if (t.toCallBigBlinds <= 7.1) return Call(t, d);
  CallOrFold(t, t.potOddsHundredths > InHundredths(Dec("3.5")), d);
}

// ---- Ace-king and ace-queen --------------------------------------------------------------

void DecideAceKing(const ReraiseTerms& t, DraftDecision& d) {
  if (CallAllInHuman(t, 15, Dec("0.35"), d)) return;
  // With the user out, ace-king calls unless the raise is above 10.5 big blinds.
  if (!t.humanInHand) return CallOrFold(t, !(t.raiseFacedBigBlinds > 10.5), d);
  if (t.personality == kDeadMoney) {
    if (t.raiseFacedBigBlinds > 12) return AllIn(t, d);
    // A roll above gene minus 50 calls: gene 80 pushes on 30 or less, and gene 50 pushes only on 0
    // or less.
    return PercentRoll() > t.gene - 50 ? Call(t, d) : AllIn(t, d);
  }
  // Folds at odds below 2, or below 4 when the raise is above 12.5 big blinds.
  if (OddsBelow(t, InHundredths(Dec("2"))) ||
      (OddsBelow(t, InHundredths(Dec("4"))) && t.raiseFacedBigBlinds > 12.5)) {
    return Fold(d);
  }
  if (t.personality == kAggressive && t.raiseFacedBigBlinds > 10.5) return AllIn(t, d);
  if (t.humanHoldsLead) {
    if (ProfiledLightReraiser(t) && LightReraiseRatio() > 0.2 && AggressiveOrAggroRoll(t)) {
      return AllIn(t, d);
    }
    if (LooseUserSmallRaise(t) && CoversHuman() && t.preflopCallers == 0 &&
        AggressiveOrAggroRoll(t)) {
      return AllIn(t, d);
    }
    if (t.preflopCallers > 1 && AggroRollPasses(t)) return AllIn(t, d);
    if (t.tournamentLike && OwnCodeAboveRaisers(t)) return AllIn(t, d);
  }
  // Cash games raise two to three when Aggressive or on a roll of 5 or less, and call otherwise.
  if (t.cashGame) {
    if (t.personality == kAggressive || PercentRoll() <= 5) {
      return Raise(t, RaiseSize::kTwoToThree, d);
    }
    return Call(t, d);
  }
  // Outside cash games, blind level 12 or more with a position code above the raiser's pushes;
  // everything left calls.
  if (t.blindLevel >= 12 && OwnCodeAboveRaisers(t)) return AllIn(t, d);
  Call(t, d);
}

void DecideAceQueen(const ReraiseTerms& t, DraftDecision& d) {
  if (CallAllInHuman(t, 12, Dec("0.25"), d)) return;
  if (!t.humanInHand) {
    // With the user out, odds above 2 call; otherwise it calls at 12.1 big blinds or less.
    if (t.potOddsHundredths > InHundredths(Dec("2"))) return Call(t, d);
    return CallOrFold(t, !(t.toCallBigBlinds > 12.1), d);
  }
  if (t.personality == kDeadMoney) return CallOrFold(t, !(t.toCallBigBlinds > 14.5), d);
  if (OddsBelow(t, InHundredths(Dec("2"))) ||
      (OddsBelow(t, InHundredths(Dec("4"))) && t.toCallBigBlinds > 9.1)) {
    return Fold(d);
  }
  // A Tough raiser makes ace-queen fold before any user-lead call.
  if (t.lastRaiserPersonality == "Tough") return Fold(d);
  if (t.humanHoldsLead) {
    if (t.profilingOn && t.handsDealt > 25 && LightReraises() > 0 && LightReraiseRatio() > 0.2) {
      return Call(t, d);
    }
    // This second user-lead call needs more than one preflop caller, gene above 50 and suited
    // cards.
    if (t.preflopCallers > 1 && t.gene > 50 && t.suited) return Call(t, d);
  }
  if (t.cashGame) return Fold(d);
  // Outside cash games, 20 big blinds or less at blind level 10 or more, with a position code
  // above the raiser's, pushes. Otherwise odds of at least 4 call.
  if (t.stackBigBlinds <= 20 && t.blindLevel >= 10 && OwnCodeAboveRaisers(t)) {
    return AllIn(t, d);
  }
  CallOrFold(t, t.PotOddsAtLeast(InHundredths(Dec("4"))), d);
}

// ---- The other unpaired classes ----------------------------------------------------------

struct TemplateRow {
  // handClass is matched as a string against the seat's class. toughRaiserFolds folds against a
  // Tough raiser, and finalCallSuited demands suited cards for the last call.
  const char* handClass;
  double allInHumanLimit;     // A
  Decimal allInHumanShare;    // B; 0: no stack test
  double foldToCallAbove;     // C
  bool deadMoneyNeedsSuited;  // D: "Fold" above the limit, else call when suited
  double deadMoneyCallUpTo;   // D: the limit
  bool toughRaiserFolds;
  double ratioFloor;      // the profile call: q above this; negative: no floor
  int64_t finalCallOdds;  // F
  bool finalCallSuited;
};

// Searched in order by class string. KQ calls an all-in user up to 10 big blinds or below 0.15 of
// the stack, folds above 6.5, and finally calls at odds of 2 with any suit. Ace small has share 0,
// so only its 6.5 limit applies.
constexpr TemplateRow kTemplateRows[] = {
    {"AJ", 10.5, Dec("0.2"), 12.5, false, 12.5, true, -1, InHundredths(Dec("5")), false},
    {"AT", 10, Dec("0.12"), 6.5, false, 9.6, true, -1, InHundredths(Dec("5")), true},
    {"A9", 8, Dec("0.1"), 5.6, false, 8.1, true, -1, InHundredths(Dec("5")), true},
    {"A8", 8, Dec("0.1"), 5.1, false, 8.1, true, -1, InHundredths(Dec("5")), true},
    {"Ace small", 6.5, Dec("0"), 5.1, true, 7.1, true, -1, InHundredths(Dec("5")), true},
    {"KQ", 10, Dec("0.15"), 6.5, false, 9.6, true, -1, InHundredths(Dec("2")), false},
    {"KJ", 8, Dec("0.12"), 5.5, false, 8.6, true, -1, InHundredths(Dec("2.2")), false},
    {"Big connectors", 6.5, Dec("0.1"), 5.1, true, 6.5, true, 0.2, InHundredths(Dec("2.8")), true},
    {"Medium connectors", 5.5, Dec("0.1"), 5.1, true, 6.1, false, 0.25, InHundredths(Dec("3.5")),
     true},
    {"Small connectors", 4.5, Dec("0.5"), 5.1, true, 5.5, false, 0.3, InHundredths(Dec("4")), true},
};

void DecideByTemplate(const ReraiseTerms& t, const TemplateRow& row, DraftDecision& d) {
  const bool aceJack = t.handClass == "AJ";
  if (CallAllInHuman(t, row.allInHumanLimit, row.allInHumanShare, d)) return;
  if (!t.humanInHand) {
    if (!aceJack) return Fold(d);
    // Only AJ continues with the user out: it calls at 9.1 big blinds or less or at odds above
    // 2.5.
    return CallOrFold(t, t.toCallBigBlinds <= 9.1 || t.potOddsHundredths > InHundredths(Dec("2.5")),
                      d);
  }
  if (t.personality == kDeadMoney) {
    return CallOrFold(
        t, t.toCallBigBlinds <= row.deadMoneyCallUpTo && (!row.deadMoneyNeedsSuited || t.suited),
        d);
  }
  // This fold limit applies whatever the odds, unlike the pair routines, which also need odds
  // below 4.
  if (t.toCallBigBlinds > row.foldToCallAbove) return Fold(d);
  if (row.toughRaiserFolds && t.lastRaiserPersonality == "Tough") return Fold(d);
  // The profile call needs a user lead, profiling on, more than 25 hands and a light re-raise. The
  // ratio must be above the row's floor, which rows with -1 skip, and the roll must not be above
  // the light re-raise ratio.
  if (t.humanHoldsLead && t.profilingOn && t.handsDealt > 25 && LightReraises() > 0 &&
      (row.ratioFloor < 0 || LightReraiseRatio() > row.ratioFloor) &&
      !RollAboveLightReraiseRatio(PercentRoll())) {
    return Call(t, d);
  }
  if (t.cashGame) return Fold(d);
  if (aceJack && t.stackBigBlinds <= 18 && t.blindLevel >= 10 && OwnCodeAboveRaisers(t)) {
    return AllIn(t, d);
  }
  // AT at odds of 5 still folds when offsuit, because its row sets finalCallSuited.
  CallOrFold(t, t.PotOddsAtLeast(row.finalCallOdds) && (!row.finalCallSuited || t.suited), d);
}

}  // namespace

void DecideDoubleRaiseByHandClass(const ReraiseTerms& t, DraftDecision& d) {
  const int32_t code = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngPositionCode;
  // Position codes outside 1 to 10 fold before the class is read.
  if (code < 1 || code > 10) return Fold(d);
  const std::string& c = t.handClass;
  // Classes are exact strings; any class not named here or in kTemplateRows reaches the closing
  // fold.
  if (c == "AA" || c == "KK") return DecideBigPair(t, c == "KK", d);
  if (c == "QQ") return DecideQueens(t, d);
  if (c == "JJ") return DecideHighPair(t, kJacks, d);
  if (c == "TT") return DecideHighPair(t, kTens, d);
  if (c == "Medium pair") return DecideLowPair(t, kMediumPair, d);
  if (c == "Small pair") return DecideLowPair(t, kSmallPair, d);
  if (c == "AK") return DecideAceKing(t, d);
  if (c == "AQ") return DecideAceQueen(t, d);
  for (const TemplateRow& row : kTemplateRows) {
    if (c == row.handClass) return DecideByTemplate(t, row, d);
  }
  Fold(d);
}

}  // namespace velmora
