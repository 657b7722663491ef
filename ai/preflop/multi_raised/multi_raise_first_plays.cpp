/*
 * Special plays run before the hand-class grid when facing several raises. Each rule reads the
 * shared ReraiseTerms and either writes a word into the draft decision and returns true, or
 * returns false and leaves the decision untouched. DecideMultiRaiseBySpecialPlays chains them with
 * ||, so the first rule returning true stops the chain and their order is significant. Several
 * rules read the user's profile (PlayRatio, LightReraiseRatio) or draw a percent roll, and a roll
 * is drawn only when the conditions before it in the same expression hold.
 */
#include "ai/preflop/multi_raised/multi_raise_first_plays.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/multi_raised/multi_raise_terms.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

constexpr const char* kDeadMoney = "Dead Money";
constexpr const char* kAggressive = "Aggressive";

// A tough seat away from the user's table folds anything below kings.
bool ToughPreCheck(const ReraiseTerms& t, DraftDecision& d) {
  // Fires only for "Tough" away from table 1 with six or more dealt in; a key from PairKey(13) up
  // goes on to the later rules.
  if (t.personality != "Tough" || t.table1 || t.dealtIn < 6 || t.key >= PairKey(13)) return false;
  Fold(d);
  return true;
}

// Lay-downs to a user who plays few hands and holds the lead.
bool LayDownToTightHuman(const ReraiseTerms& t, DraftDecision& d) {
  // Never for "Dead Money"; needs the user leading, profiling on and the user playing under 10% of
  // hands.
  if (t.personality == kDeadMoney || !t.humanHoldsLead || !t.profilingOn || !(PlayRatio() < 0.1)) {
    return false;
  }
  // Ace-king, queens or better, and any pair getting pot odds of 4 or more are kept for the later
  // rules.
  if (t.key == kAceKing || t.key >= PairKey(12) ||
      (t.Pair() && t.PotOddsAtLeast(InHundredths(Dec("4"))))) {
    return false;
  }
  Fold(d);
  // Only keys from UnpairedKey(14, 10) up get the note; weaker folds are silent.
  if (t.key >= UnpairedKey(14, 10)) {
    WriteColonNote("I'm laying down " + t.handClass +
                   " to human's reraise (of my initial raise) because he's playing very "
                   "tight-less than 10% of his hands. Sense a big hand (06789).");
  }
  return true;
}

// A rock at a full table decides the raises by its own short list.
bool RockCode(const ReraiseTerms& t, DraftDecision& d) {
  if (!t.Rock() || t.personality == kAggressive || !t.table1 || t.dealtIn < 6) return false;
  WriteColonNote("'Rock' code firing in preflop 'Should I Call a Multi raises'(23237).");
  const double q = LightReraiseRatio();
  // Once past the gates this always decides: kings or better in a big pot go all in, and without a
  // big pot everything folds.
  if (t.key >= PairKey(13) && BigPot(t)) {
    AllIn(t, d);
  } else if (!BigPot(t)) {
    Fold(d);
  } else if (!(t.humanHoldsLead && t.humanInHand && udtHumanProfile.lngHumanReraisesBelowKQ > 0)) {
    Fold(d);
  } else if (q > 0.35 && t.key == kAceKing) {
    AllIn(t, d);
  } else if (q > 0.25 && t.key > PairKey(9)) {
    AllIn(t, d);
  } else {
    Fold(d);
  }
  return true;
}

// Against a user who re-raises light, a wider call.
bool DefendAgainstLightReraises(const ReraiseTerms& t, DraftDecision& d) {
  const double q = LightReraiseRatio();
  if (t.personality == kDeadMoney || !t.humanHoldsLead || !t.profilingOn || t.handsDealt <= 25 ||
      udtHand.lngLastRaiseSize > 18LL * t.bigBlind || PreflopRaises() > 3 || !(q > 0.3)) {
    return false;
  }
  // Below 0.5 the range is tens or better or AK with a 35 cut on the roll; from 0.5 it widens to
  // eights with a 50 cut. E.g. with q 0.4, pocket nines return false.
  const bool low = q < 0.5;
  if (!(t.key >= PairKey(low ? 10 : 8) || t.key == kAceKing)) return false;
  if (PercentRoll() > (low ? 35 : 50) || !BigPot(t)) return false;
  AllIn(t, d);
  WriteColonNote(low ? "Human SA DEFENSE-Raising All-in with big hand, despite multi raises to "
                       "occasionally keep human honest on 3rd raise (3322)"
                     : "Human SA DEFENSE-Raising All-in with big hand, despite multi raises to "
                       "occasionally keep human honest on 3rd raise (3323)");
  return true;
}

// Short-handed, a seat other than "Dead Money" left heads-up.
bool ShortHandedHeadsUp(const ReraiseTerms& t, DraftDecision& d) {
  // When the user leads, queens and AK need a big pot to go all in; pairs from nines to kings
  // call; other hands return false.
  if (t.humanHoldsLead) {
    if (BigPot(t) && (t.key == kAceKing || t.key == PairKey(12))) {
      AllIn(t, d);
    } else if (t.PairOf(9, 13)) {
      Call(t, d);
    } else if (t.key == PairKey(14)) {
      // A seat other than "Aggressive" traps with aces on a roll above the gene or without a big
      // pot; "Aggressive" always goes all in.
      if (t.personality != kAggressive && (PercentRoll() > t.gene || !BigPot(t))) {
        Call(t, d);
        WriteColonNote("Trapping human in shorthanded play (SH50018).");
      } else {
        AllIn(t, d);
      }
    } else {
      return false;
    }
    return true;
  }
  // With no user lead, queens or better go all in, and nines or better or AK call.
  if (t.key >= PairKey(12)) {
    AllIn(t, d);
  } else if (t.key >= PairKey(9) || t.key == kAceKing) {
    Call(t, d);
  } else {
    return false;
  }
  return true;
}

// Short-handed play, four or fewer dealt in.
bool ShortHandedPlay(const ReraiseTerms& t, DraftDecision& d) {
  // Five or more dealt in is not short-handed, so this returns false.
  if (t.dealtIn >= 5) return false;
  if (t.personality == kDeadMoney) {
    if (t.key >= PairKey(7) && t.PotAbove(18)) {
      AllIn(t, d);
    } else if (t.Pair() || t.key == kAceKing) {
      Call(t, d);
    } else {
      return false;
    }
    return true;
  }
  // Apart from "Dead Money", short-handed play acts only heads-up, that is with exactly two in the
  // hand.
  return t.inHand == 2 && ShortHandedHeadsUp(t, d);
}

}  // namespace

bool DecideMultiRaiseBySpecialPlays(const ReraiseTerms& t, DraftDecision& d) {
  return ToughPreCheck(t, d) || LayDownToTightHuman(t, d) || RockCode(t, d) ||
         DefendAgainstLightReraises(t, d) || ShortHandedPlay(t, d);
}

}  // namespace velmora
