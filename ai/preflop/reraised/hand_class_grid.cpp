/*
 * Picks the re-raise reply from the seat's starting-hand class string, and separately holds the
 * short-handed rule for a "Dead Money" seat. DecideByHandClass sends the class to one block: aces
 * and kings, queens, the kMiddlePairs rows, small pairs, or the matching kUnpaired row. Each block
 * runs its checks in a fixed order and writes one decision through Call, Fold, AllIn or Raise.
 * Most blocks start with the user all-in rule and the no-user rule, then the "Dead Money" rules,
 * then fold limits, then the user-profile rules and a cash or event rule. Each PercentRoll call
 * draws a fresh roll, so checks that look alike still use separate draws.
 */
#include "ai/preflop/reraised/hand_class_grid.h"

#include <limits>
#include <string>

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr const char* kDeadMoney = "Dead Money";
constexpr const char* kAggressive = "Aggressive";
// As a pot-odds threshold this makes SuitedOddsCall fold unless potOddsHundredths equals the int64
// maximum. AT and AJ put it on the offsuit cash side; A9, A8 and Ace small put it on both offsuit
// sides.
constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

// Draws a new roll on each call, so a higher gene passes more often.
bool AggroRollPasses(const ReraiseTerms& t) {
  return PercentRoll() <= t.gene;
}

int32_t LightReraises() {
  return udtHumanProfile.lngHumanReraisesBelowKQ;
}

// Profiling on, more than 25 hands dealt and at least one light re-raise of the user.
bool ProfileTest(const ReraiseTerms& t) {
  return t.profilingOn && t.handsDealt > 25 && LightReraises() > 0;
}

bool HumanStackAtMost(const ReraiseTerms& t, int32_t bigBlinds) {
  // The limit is converted to chips, e.g. 20 big blinds at a big blind of 100 means a stack of
  // 2000 or less.
  return t.humanStack <= bigBlinds * t.bigBlind;
}

bool CoversHuman() {
  return CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
}

// The capped to-call is at least `share` of the stack.
bool ToCallShareAtLeast(const ReraiseTerms& t, Decimal share) {
  return CompareTimes(t.toCall, share, t.stack) >= 0;
}

// "The human all-in: Call unless the raise faced is above `limit` and the to-call share is at
// least `share`."
bool CallAllInHuman(const ReraiseTerms& t, double limit, Decimal share, DraftDecision& d) {
  // A call needs the user all-in and either a raise at or below `limit` or a to-call under
  // `share`. With the jacks row (14, 0.35), a 16 bb raise taking 30% of the stack calls; at 40% it
  // returns false and the block goes on.
  if (!t.humanAllIn || (t.raiseFacedBigBlinds > limit && ToCallShareAtLeast(t, share))) {
    return false;
  }
  Call(t, d);
  return true;
}

// "Call" when suited with pot odds of at least `suited`, or offsuit with at least `offsuit`.
void SuitedOddsCall(const ReraiseTerms& t, int64_t suited, int64_t offsuit, DraftDecision& d) {
  // Both thresholds are in hundredths, e.g. AQ's cash row has 2.4 on both sides, so any holding
  // needs odds of at least 240.
  if (t.potOddsHundredths >= (t.suited ? suited : offsuit)) {
    Call(t, d);
  } else {
    Fold(d);
  }
}

// The profile rule shared by the big pairs: a raise when the seat is passive and the roll
// is above both the gene and the light-reraise ratio, otherwise all-in.
void RaiseOrPushOnProfile(const ReraiseTerms& t, DraftDecision& d) {
  // One roll is compared against both the gene and the light-reraise ratio, so the raise needs a
  // single draw that clears both.
  const int32_t r = PercentRoll();
  if (t.personality != kAggressive && r > t.gene && RollAboveLightReraiseRatio(r)) {
    Raise(t, RaiseSize::kTwoToThree, d);
  } else {
    AllIn(t, d);
  }
}

// The conditions of the late push on a light re-raiser: profiling on, light re-raises above
// 0.35 of his re-raises, six or more dealt in and a re-raise below 9 big blinds.
bool LightReraiserLatePush(const ReraiseTerms& t) {
  return t.profilingOn && LightReraises() > 0 && LightReraiseRatio() > 0.35 && t.dealtIn >= 6 &&
         t.raiseFacedBigBlinds < 9;
}

bool LastRaiserAllInHeadsUp(const ReraiseTerms& t) {
  // A last raiser with no chips left and only two players in the hand leaves nothing to raise
  // into, so both big-pair blocks just call.
  return t.lastRaiserStack == 0 && t.inHand == 2;
}

// ---- Aces and kings --------------------------------------------------------------------

void DecideBigPair(const ReraiseTerms& t, bool kings, DraftDecision& d) {
  // This check comes first, so it wins over every later all-in or raise.
  if (LastRaiserAllInHeadsUp(t)) return Call(t, d);
  if (!t.humanInHand) return AllIn(t, d);
  if (t.personality == kDeadMoney) {
    return AggroRollPasses(t) ? AllIn(t, d) : Raise(t, RaiseSize::kTwoToFour, d);
  }
  if (t.humanHoldsLead) {
    // Kings push at 14 bb or less of their own stack and aces at 18 or less; a user stack of 20 bb
    // or less pushes either pair.
    if (HumanStackAtMost(t, 20) || t.stackBigBlinds <= (kings ? 14 : 18)) return AllIn(t, d);
    if (ProfileTest(t) && LightReraiseRatio() > 0.2) return RaiseOrPushOnProfile(t, d);
    // Aces skip the CoversHuman test. Kings also need a roll of at most 70; if that roll fails,
    // kings fall through to the rules below.
    if (t.raiseFacedBigBlinds >= 12 && (!kings || CoversHuman()) &&
        (LightReraises() == 0 || t.humanPosition >= 6)) {
      if (!kings || PercentRoll() <= 70) return AllIn(t, d);
    }
  }
  // The test is on the last raiser having no blind marker and a position code of 6 or more.
  const bool earlyRaiser = t.lastRaiserBlind.empty() && t.lastRaiserPosition >= 6;
  if (earlyRaiser && t.raiseFacedBigBlinds >= 10 && AggroRollPasses(t)) return AllIn(t, d);
  if (t.cashGame) return Raise(t, RaiseSize::kTwo, d);
  if (t.blindLevel >= 10 && AggroRollPasses(t)) return AllIn(t, d);
  // Round(1.5 x own raise in big blinds). For an own raise of 4 bb this is 6: aces facing exactly
  // 6 bb raise 3 to 4 units, while kings (strictly below) go on.
  const int64_t small = t.OwnRaiseTimes(Dec("1.5"));
  if (kings ? t.raiseFacedBigBlinds < small : t.raiseFacedBigBlinds <= small) {
    return Raise(t, RaiseSize::kThreeToFour, d);
  }
  if (t.preflopCallers > 0 && AggroRollPasses(t)) return AllIn(t, d);
  if (kings) return Raise(t, RaiseSize::kTwoToThree, d);
  // Only aces reach here, since kings returned on the line above.
  if (t.inHand > 3) return Raise(t, RaiseSize::kTwoToThree, d);
  if (t.raiseFacedBigBlinds >= 8 && t.pendingFirstRaisePlayers > 0 && AggroRollPasses(t)) {
    return Call(t, d);
  }
  Raise(t, RaiseSize::kTwoToFour, d);
}

// ---- Queens ----------------------------------------------------------------------------

bool QueensAgainstHuman(const ReraiseTerms& t, DraftDecision& d) {
  // The user's short stack or the seat's own short stack ends the hand with a push before any
  // caller or profile test.
  if (HumanStackAtMost(t, 14) || t.stackBigBlinds <= 14) {
    AllIn(t, d);
    return true;
  }
  if (t.preflopCallers > 0) {
    const int32_t r = PercentRoll();
    // An "Aggressive" seat always pushes here; other seats push only on a roll of at most 15 while
    // covering the user.
    if (t.personality == kAggressive || (r <= 15 && CoversHuman())) {
      AllIn(t, d);
      return true;
    }
    // When the push test fails, a gene above 50 raises by callers plus two units; otherwise the
    // profile checks below are tried.
    if (t.gene > 50) {
      Raise(t, RaiseSize::kCallersPlusTwo, d);
      return true;
    }
  }
  if (ProfileTest(t) && LightReraiseRatio() > 0.2) {
    RaiseOrPushOnProfile(t, d);
    return true;
  }
  if (LightReraiserLatePush(t) &&
      (t.personality == kAggressive || (CoversHuman() && t.preflopCallers == 0))) {
    AllIn(t, d);
    return true;
  }
  return false;
}

void DecideQueens(const ReraiseTerms& t, DraftDecision& d) {
  if (LastRaiserAllInHeadsUp(t)) return Call(t, d);
  // Without the user in the hand there is no profile to read, so queens call raises up to 15 bb
  // and fold above.
  if (!t.humanInHand) return t.raiseFacedBigBlinds > 15 ? Fold(d) : Call(t, d);
  if (t.personality == kDeadMoney) {
    const int32_t r = PercentRoll();
    // The same roll r is used twice: at or below the gene pushes, otherwise above 65 calls and the
    // rest raise.
    if (t.toCallBigBlinds > 12 || r <= t.gene) return AllIn(t, d);
    return r > 65 ? Call(t, d) : Raise(t, RaiseSize::kTwoToFour, d);
  }
  // Six or fewer dealt in raises at once, before any fold limit or user-lead rule.
  if (t.dealtIn <= 6) return Raise(t, RaiseSize::kTwoToFour, d);
  // A raise above 18 bb folds on 90% of draws; on the other 10% the later rules still decide.
  if (t.raiseFacedBigBlinds > 18 && PercentRoll() <= 90) return Fold(d);
  // When QueensAgainstHuman returns false, the cash and blind-level rules below still apply.
  if (t.humanHoldsLead && QueensAgainstHuman(t, d)) return;
  if (t.cashGame) return Call(t, d);
  if (t.blindLevel >= 14) {
    const int32_t r = PercentRoll();
    // Pushes unless the roll is above the gene and the seat is not "Aggressive".
    if (!(r > t.gene && t.personality != kAggressive)) return AllIn(t, d);
  }
  // Up to four in the hand call; more than four push.
  t.inHand <= 4 ? Call(t, d) : AllIn(t, d);
}

// ---- Jacks, tens and medium pairs --------------------------------------------------------

enum class MiddlePair { kJacks, kTens, kMedium };

struct MiddlePairRow {
  MiddlePair pair;
  double allInHumanLimit;   // A
  Decimal allInHumanShare;  // B
  double foldToCallAbove;   // C, jacks and tens
  double foldRaiseAbove;    // E, jacks and tens
  double leadToCallLimit;   // H
  double toCallLimit;       // I
  int64_t callOddsAbove;    // J, hundredths
};

// The medium row's zero fields are never read, because the medium branches use their own constants
// and return before the leadToCallLimit, toCallLimit and callOddsAbove test.
constexpr MiddlePairRow kMiddlePairs[] = {
    {MiddlePair::kJacks, 14, Dec("0.35"), 12.1, 12.5, 15.1, 12.1, InHundredths(Dec("3.5"))},
    {MiddlePair::kTens, 10.5, Dec("0.3"), 10.1, 10.5, 14.6, 11.1, InHundredths(Dec("3.6"))},
    {MiddlePair::kMedium, 8.5, Dec("0.2"), 0, 0, 0, 0, 0},
};

// Column G: the user holds the lead.
bool MiddlePairAgainstHuman(const ReraiseTerms& t, const MiddlePairRow& row, DraftDecision& d) {
  // Medium pairs use their own short-stack and caller rules. A false return sends them back to the
  // medium call-or-fold rule.
  if (row.pair == MiddlePair::kMedium) {
    if (HumanStackAtMost(t, 12) || t.stackBigBlinds < 12) {
      AllIn(t, d);
      return true;
    }
    if (t.preflopCallers > 0) {
      Call(t, d);
      return true;
    }
    return false;
  }
  if (row.pair == MiddlePair::kJacks && t.stackBigBlinds <= 15) {
    AllIn(t, d);
    return true;
  }
  if (ProfileTest(t) && LightReraiseRatio() > 0.2) {
    RaiseOrPushOnProfile(t, d);
    return true;
  }
  if (LightReraiserLatePush(t) && CoversHuman() && t.preflopCallers == 0) {
    const int32_t r = PercentRoll();
    // The same hold-back test as queens' blind-level rule: a roll above the gene from a seat that
    // is not "Aggressive". Jacks then raise two units; tens return false.
    const bool holdBack = r > t.gene && t.personality != kAggressive;
    if (!holdBack) {
      AllIn(t, d);
      return true;
    }
    if (row.pair == MiddlePair::kJacks) {
      Raise(t, RaiseSize::kTwo, d);
      return true;
    }
  }
  return false;
}

void DecideMiddlePair(const ReraiseTerms& t, const MiddlePairRow& row, DraftDecision& d) {
  const bool medium = row.pair == MiddlePair::kMedium;
  if (CallAllInHuman(t, row.allInHumanLimit, row.allInHumanShare, d)) return;
  if (!t.humanInHand) {
    // Medium pairs fold when the raise faced is above gene/10 big blinds. With a gene of 60 and a
    // big blind of 100, they fold above 600 chips.
    const bool fold = medium ? t.raiseFacedChips * 10 > static_cast<int64_t>(t.gene) * t.bigBlind
                             : t.toCallBigBlinds > row.foldToCallAbove;
    return fold ? Fold(d) : Call(t, d);
  }
  if (t.personality == kDeadMoney) {
    if (medium) return t.raiseFacedBigBlinds > 15.5 ? Fold(d) : Call(t, d);
    const int32_t r = PercentRoll();
    // Jacks and tens call only when the to-call is at most 10 bb and the roll is above the gene;
    // every other case pushes.
    return t.toCallBigBlinds <= 10 && r > t.gene ? Call(t, d) : AllIn(t, d);
  }
  // Medium pairs fold only when both the odds are below 4 and the to-call is above 10.1 bb. Jacks
  // and tens fold above their row limit: 12.5 bb for jacks and 10.5 for tens.
  if (medium ? !t.PotOddsAtLeast(InHundredths(Dec("4"))) && t.toCallBigBlinds > 10.1
             : t.raiseFacedBigBlinds > row.foldRaiseAbove) {
    return Fold(d);
  }
  if (t.dealtIn <= 6) return medium ? Call(t, d) : Raise(t, RaiseSize::kTwoToFour, d);
  if (t.humanHoldsLead && MiddlePairAgainstHuman(t, row, d)) return;
  if (medium) {
    return t.toCallBigBlinds <= 9.1 || t.potOddsHundredths > InHundredths(Dec("3.4")) ? Call(t, d)
                                                                                      : Fold(d);
  }
  // Jacks and tens push at blind level 12 or more, after the user-lead rules have had their
  // chance.
  if (t.blindLevel >= 12) return AllIn(t, d);
  // Example for tens: with the user holding the lead, a 14 bb to-call is within 14.6 and calls.
  // Without the lead it needs 11.1 bb or less, or odds above 3.6.
  if ((t.humanHoldsLead && t.toCallBigBlinds <= row.leadToCallLimit) ||
      t.toCallBigBlinds <= row.toCallLimit || t.potOddsHundredths > row.callOddsAbove) {
    return Call(t, d);
  }
  Fold(d);
}

// ---- Small pairs ----------------------------------------------------------------------

void DecideSmallPair(const ReraiseTerms& t, DraftDecision& d) {
  if (CallAllInHuman(t, 8.5, Dec("0.12"), d)) return;
  // Small pairs fold whenever the user is not leading, even for a "Dead Money" seat. Only the
  // all-in call above can come earlier.
  if (!t.humanHoldsLead) return Fold(d);
  if (t.personality == kDeadMoney) return t.toCallBigBlinds > 10.5 ? Fold(d) : Call(t, d);
  // The fold needs both low odds and a to-call above 8.1 bb, so a cheap call survives poor odds.
  if (!t.PotOddsAtLeast(InHundredths(Dec("4"))) && t.toCallBigBlinds > 8.1) return Fold(d);
  if (HumanStackAtMost(t, 12) || t.stackBigBlinds < 10) return AllIn(t, d);
  if (t.preflopCallers > 0) return Call(t, d);
  t.toCallBigBlinds <= 8.1 || t.potOddsHundredths > InHundredths(Dec("3.4")) ? Call(t, d) : Fold(d);
}

// ---- Unpaired classes -------------------------------------------------------------------

// Column H, the profile rule when the user holds the lead.
enum class ProfileRule {
  kAceKing,
  kAceQueen,     // all-in or raise by the ratio, then the AK late push and a tournament push
  kAceHigh,      // AQ's first rule only
  kRaiseOrCall,  // A9, A8: call above the ratio, raise at or below
  kRollRaise,    // a roll at most the ratio raises
  kRollCall,     // a roll at most the ratio calls
  kNone,
};

struct UnpairedRow {
  const char* handClass;
  double allInHumanLimit;    // A
  Decimal allInHumanShare;   // B
  bool awayFromLeadOnly;     // the caution read on "does not hold the lead" (KJ, connectors)
  bool foldAwayFromHuman;    // C: "Fold"; else call unless the odds are low
  int64_t awayCallOddsFrom;  // C: hundredths from which it calls
  // D (Dead Money): fold above a raise, or a suited-odds call.
  double deadMoneyFoldAbove;  // 0: suited-odds call below
  int64_t deadMoneySuited, deadMoneyOffsuit;
  double pendingFoldAbove;  // E: 0 always; kNoPending never
  double foldRaiseAbove;    // F
  bool foldToTough;         // G
  ProfileRule profile;      // H
  double profileRatioAbove;
  int64_t cashSuited, cashOffsuit;    // I: suited-odds call
  int64_t eventSuited, eventOffsuit;  // J: suited-odds call
};

constexpr double kNoPending = -1;
consteval int64_t H(Decimal d) {
  return InHundredths(d);
}

// Rows are matched by their handClass string. The AK row's zero odds and profile fields are never
// read, because AK uses its own constants in DecideUnpaired and DecideByProfile and decides
// through DecideAceKingByGame.
constexpr UnpairedRow kUnpaired[] = {
    {"AK", 14, Dec("0.35"), false, false, 0, 0, 0, 0, kNoPending, 14.5, false,
     ProfileRule::kAceKing, 0, 0, 0, 0, 0},
    {"AQ", 12, Dec("0.15"), false, false, H(Dec("3.01")), 14.5, 0, 0, 6.5, 9.6, true,
     ProfileRule::kAceQueen, 0.24, H(Dec("2.4")), H(Dec("2.4")), H(Dec("2.2")), H(Dec("2.2"))},
    {"AJ", 10, Dec("0.15"), false, false, H(Dec("3.51")), 12.5, 0, 0, 4.5, 9.5, true,
     ProfileRule::kAceHigh, 0.26, H(Dec("2.5")), kNever, H(Dec("2.6")), H(Dec("2.8"))},
    {"AT", 8, Dec("0.1"), false, true, 0, 10.5, 0, 0, 0, 9.5, true, ProfileRule::kAceHigh, 0.28,
     H(Dec("3.4")), kNever, H(Dec("3")), H(Dec("4"))},
    {"A9", 8, Dec("0.1"), false, true, 0, 0, H(Dec("3")), H(Dec("4")), 0, 8.5, true,
     ProfileRule::kRaiseOrCall, 0.3, H(Dec("3.5")), kNever, H(Dec("4")), kNever},
    {"A8", 8, Dec("0.1"), false, true, 0, 0, H(Dec("3")), H(Dec("4")), 0, 8.5, true,
     ProfileRule::kRaiseOrCall, 0.3, H(Dec("3.5")), kNever, H(Dec("4")), kNever},
    {"Ace small", 7, Dec("0.1"), false, true, 0, 0, H(Dec("3")), H(Dec("4")), 0, 8.5, true,
     ProfileRule::kRollRaise, 0.3, H(Dec("3.5")), kNever, H(Dec("4")), kNever},
    {"KQ", 8, Dec("0.12"), false, true, 0, 10.5, 0, 0, 0, 9.5, true, ProfileRule::kRollRaise, 0.25,
     H(Dec("2.6")), H(Dec("2.6")), H(Dec("2.5")), H(Dec("2.5"))},
    {"KJ", 7, Dec("0.1"), true, true, 0, 9.1, 0, 0, 0, 8.5, true, ProfileRule::kRollRaise, 0.25,
     H(Dec("2.8")), H(Dec("2.8")), H(Dec("3")), H(Dec("3"))},
    {"Big connectors", 6.5, Dec("0.1"), true, true, 0, 0, H(Dec("2.4")), H(Dec("2.4")), 0, 7.5,
     true, ProfileRule::kRollRaise, 0.28, H(Dec("3.2")), H(Dec("3.2")), H(Dec("3.5")),
     H(Dec("3.5"))},
    {"Medium connectors", 6, Dec("0.1"), true, true, 0, 0, H(Dec("3")), H(Dec("4")), 0, 8.5, false,
     ProfileRule::kRollCall, 0.25, H(Dec("3.4")), H(Dec("4")), H(Dec("4")), H(Dec("5"))},
    {"Small connectors", 6, Dec("0.1"), true, true, 0, 0, H(Dec("3")), H(Dec("4")), 0, 8.5, false,
     ProfileRule::kNone, 0, H(Dec("3.6")), H(Dec("4.2")), H(Dec("4")), H(Dec("5"))},
};

// AQ's first profile rule: all-in when a roll is at most the ratio, otherwise a raise when
// the ratio is above `raiseAbove` or the seat is aggressive.
bool PushOrRaiseByRatio(const ReraiseTerms& t, double raiseAbove, DraftDecision& d) {
  // A roll at or below the ratio pushes. Otherwise the seat raises only when the ratio is above
  // `raiseAbove` or the seat is "Aggressive". For AQ (0.24), a ratio of 0.3 with a roll above it
  // raises.
  if (!ProfileTest(t)) return false;
  if (!RollAboveLightReraiseRatio(PercentRoll())) {
    AllIn(t, d);
    return true;
  }
  if (LightReraiseRatio() > raiseAbove || t.personality == kAggressive) {
    Raise(t, RaiseSize::kTwoToThree, d);
    return true;
  }
  return false;
}

bool AceKingLatePushConditions(const ReraiseTerms& t) {
  return LightReraiserLatePush(t) && CoversHuman() && t.preflopCallers == 0;
}

bool OwnCodeAboveRaisers(const ReraiseTerms& t) {
  // Compares the position codes of the acting seat and the last raiser.
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngPositionCode >
         t.lastRaiserPosition;
}

bool DecideByProfile(const ReraiseTerms& t, const UnpairedRow& row, DraftDecision& d) {
  // The ratio is read once here; every draw below is a separate PercentRoll.
  const double q = LightReraiseRatio();
  switch (row.profile) {
    case ProfileRule::kAceKing:
      if (PushOrRaiseByRatio(t, 0.15, d)) return true;
      if (AceKingLatePushConditions(t)) {
        const int32_t r = PercentRoll();
        if (!(r > t.gene && t.personality != kAggressive)) {
          AllIn(t, d);
          return true;
        }
      }
      if (t.preflopCallers > 1 && AggroRollPasses(t)) {
        AllIn(t, d);
        return true;
      }
      if (t.tournamentLike && OwnCodeAboveRaisers(t)) {
        AllIn(t, d);
        return true;
      }
      return false;
    case ProfileRule::kAceQueen:
      if (PushOrRaiseByRatio(t, row.profileRatioAbove, d)) return true;
      // A gene of 65 or less would need a roll at or below zero to pass this test.
      if (AceKingLatePushConditions(t) && PercentRoll() <= t.gene - 65) {
        AllIn(t, d);
        return true;
      }
      if (t.tournamentLike && t.stackBigBlinds < 40 && OwnCodeAboveRaisers(t) &&
          t.preflopCallers > 1 && t.blindLevel >= 10) {
        AllIn(t, d);
        return true;
      }
      return false;
    case ProfileRule::kAceHigh:
      return PushOrRaiseByRatio(t, row.profileRatioAbove, d);
    case ProfileRule::kRaiseOrCall:
      // A roll above the ratio calls; a roll at or below it raises.
      if (!ProfileTest(t) || !(q > row.profileRatioAbove)) return false;
      if (RollAboveLightReraiseRatio(PercentRoll())) {
        Call(t, d);
      } else {
        Raise(t, RaiseSize::kTwoToThree, d);
      }
      return true;
    case ProfileRule::kRollRaise:
    case ProfileRule::kRollCall:
      // This repeats ProfileTest's profiling and hands-dealt tests but not its light-reraise
      // count. A roll above the ratio returns false, so the cash or event odds rule decides.
      if (!(q > row.profileRatioAbove) || !t.profilingOn || t.handsDealt <= 25) return false;
      if (RollAboveLightReraiseRatio(PercentRoll())) return false;
      if (row.profile == ProfileRule::kRollCall) {
        Call(t, d);
      } else {
        Raise(t, RaiseSize::kTwoToThree, d);
      }
      return true;
    case ProfileRule::kNone:
      return false;
  }
  return false;
}

void DecideAceKingByGame(const ReraiseTerms& t, DraftDecision& d) {
  if (t.cashGame) {
    const int32_t r = PercentRoll();
    if (t.personality == kAggressive) return Raise(t, RaiseSize::kTwoToThree, d);
    // Without the user's lead every roll calls; with the lead, a roll of 10 or less raises.
    if (!t.humanHoldsLead || r > 10) return Call(t, d);
    return Raise(t, RaiseSize::kTwoToThree, d);
  }
  // In an event, the position test at blind level 10 or more pushes; otherwise AK needs odds of
  // 1.65 to call.
  if (OwnCodeAboveRaisers(t) && t.blindLevel >= 10) return AllIn(t, d);
  t.PotOddsAtLeast(H(Dec("1.65"))) ? Call(t, d) : Fold(d);
}

void DecideUnpaired(const ReraiseTerms& t, const UnpairedRow& row, DraftDecision& d) {
  const bool aceKing = row.profile == ProfileRule::kAceKing;
  if (CallAllInHuman(t, row.allInHumanLimit, row.allInHumanShare, d)) return;
  // KJ and the connector rows take the away case whenever the user does not hold the lead; other
  // rows take it only when the user is out of the hand.
  if (row.awayFromLeadOnly ? !t.humanHoldsLead : !t.humanInHand) {
    if (row.foldAwayFromHuman) return Fold(d);
    // AK away from the user folds above 10.5 bb or below 1.75 odds. Other rows need their own
    // awayCallOddsFrom.
    const bool fold = aceKing ? t.raiseFacedBigBlinds > 10.5 || !t.PotOddsAtLeast(H(Dec("1.75")))
                              : !t.PotOddsAtLeast(row.awayCallOddsFrom);
    return fold ? Fold(d) : Call(t, d);
  }
  if (t.personality == kDeadMoney) {
    if (aceKing) {
      if (t.raiseFacedBigBlinds > 15) return AllIn(t, d);
      // AK as "Dead Money" pushes above 15 bb; below that it calls when the roll is above gene
      // minus 50.
      return PercentRoll() > t.gene - 50 ? Call(t, d) : AllIn(t, d);
    }
    // A positive deadMoneyFoldAbove means a raise-size limit; zero means the suited-odds call is
    // used.
    if (row.deadMoneyFoldAbove > 0) {
      return t.raiseFacedBigBlinds > row.deadMoneyFoldAbove ? Fold(d) : Call(t, d);
    }
    return SuitedOddsCall(t, row.deadMoneySuited, row.deadMoneyOffsuit, d);
  }
  if (t.pendingFirstRaisePlayers > 0 && row.pendingFoldAbove != kNoPending &&
      t.raiseFacedBigBlinds > row.pendingFoldAbove) {
    return Fold(d);
  }
  // AK also folds here on odds below 1.5, even within the 14.5 bb raise limit.
  if (t.raiseFacedBigBlinds > row.foldRaiseAbove || (aceKing && !t.PotOddsAtLeast(H(Dec("1.5"))))) {
    return Fold(d);
  }
  if (row.foldToTough && t.lastRaiserPersonality == "Tough") return Fold(d);
  // When the profile rule returns false, the game rule below decides.
  if (t.humanHoldsLead && DecideByProfile(t, row, d)) return;
  if (aceKing) return DecideAceKingByGame(t, d);
  if (t.cashGame) {
    PercentRoll();  // drawn and not used: only the pot odds decide
    return SuitedOddsCall(t, row.cashSuited, row.cashOffsuit, d);
  }
  SuitedOddsCall(t, row.eventSuited, row.eventOffsuit, d);
}

}  // namespace

bool DecideDeadMoneyShortHanded(const ReraiseTerms& t, DraftDecision& d) {
  // Applies only to a "Dead Money" seat with fewer than five dealt in, facing at most 10.5 bb.
  if (t.personality != kDeadMoney || t.dealtIn >= 5 || t.raiseFacedBigBlinds > 10.5) return false;
  // Any key from PairKey(6) up is a pair of sixes or better, because unpaired keys stay below
  // 1500.
  if ((t.key >= PairKey(6) || t.key == kAceKing) && AggroRollPasses(t)) {
    AllIn(t, d);
    return true;
  }
  // From UnpairedKey(13, 10) up covers K-T to K-Q, every ace-high key and every pair. This
  // includes pairs whose push roll failed above. Two hole ranks of 10 or more also call.
  if (t.key >= UnpairedKey(13, 10) || (t.hole1Rank >= 10 && t.hole2Rank >= 10)) {
    Call(t, d);
    return true;
  }
  return false;
}

void DecideByHandClass(const ReraiseTerms& t, DraftDecision& d) {
  const std::string& c = t.handClass;
  // Classes are compared as exact strings; a class that matches no block or row reaches the Fold
  // at the end.
  if (c == "AA" || c == "KK") return DecideBigPair(t, c == "KK", d);
  if (c == "QQ") return DecideQueens(t, d);
  if (c == "JJ") return DecideMiddlePair(t, kMiddlePairs[0], d);
  if (c == "TT") return DecideMiddlePair(t, kMiddlePairs[1], d);
  if (c == "Medium pair") return DecideMiddlePair(t, kMiddlePairs[2], d);
  if (c == "Small pair") return DecideSmallPair(t, d);
  for (const UnpairedRow& row : kUnpaired) {
    if (c == row.handClass) return DecideUnpaired(t, row, d);
  }
  Fold(d);
}

}  // namespace velmora
