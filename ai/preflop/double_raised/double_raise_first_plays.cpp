/*
 * Tries the special plays for a preflop double raise in fixed order; each returns true once it has
 * written a decision, so the later ones are skipped. After the shared tough check and the
 * tight-user laydown, a rock at a full table plays its short list. A user who re-raises light
 * meets a three-band defence table chosen by LightReraiseDefenceBand. Tables of four or fewer
 * dealt in get short-handed rules. When every play returns false, the caller falls back to the
 * hand-class grid.
 */
#include "ai/preflop/double_raised/double_raise_first_plays.h"

#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/preflop/reraised/tight_human_laydown.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr const char* kDeadMoney = "Dead Money";
constexpr const char* kAggressive = "Aggressive";

bool HumanReraisedLight() {
  // Any positive count of user re-raises below KQ counts as light, however rare.
  return udtHumanProfile.lngHumanReraisesBelowKQ > 0;
}

// A rock at a full table decides the double raise by its own short list.
bool RockCode(const ReraiseTerms& t, DraftDecision& d) {
  // Only a rock at table 1 that is not Aggressive, with six or more dealt in, uses this list; past
  // this test it always decides.
  if (!t.Rock() || t.personality == kAggressive || !t.table1 || t.dealtIn < 6) return false;
  WriteNote(": 'Rock' code firing in preflop 'Should I Call a Double Raise'(23235).");
  // Pair keys from queens up push. Above 12.5 big blinds everything else folds. Ace-king calls up
  // to 10.5, pushes outside cash games against a user lead, and folds otherwise.
  if (t.key >= PairKey(12)) {
    AllIn(t, d);
  } else if (t.raiseFacedBigBlinds > 12.5) {
    Fold(d);
  } else if (t.key == kAceKing) {
    if (t.raiseFacedBigBlinds <= 10.5) {
      Call(t, d);
    } else if (!t.cashGame && t.humanHoldsLead) {
      AllIn(t, d);
    } else {
      Fold(d);
    }
  } else if (!t.humanHoldsLead || t.raiseFacedBigBlinds > 11.1 || !t.humanInHand ||
             !HumanReraisedLight()) {
    Fold(d);
  } else if (LightReraiseRatio() > 0.3 && t.key >= kAceQueen) {
    AllIn(t, d);
  } else if (LightReraiseRatio() > 0.15 && t.key > PairKey(7)) {
    AllIn(t, d);
  } else {
    Fold(d);
  }
  return true;
}

// allInLimit is the highest percent roll that pushes in a pot above 20. callAbove is the roll a
// moderate hand must exceed to call, and callersAtMost caps the preflop callers for that call. Big
// rows leave callNote null because big hands never reach the call branch.
struct DefenceRow {
  int32_t allInLimit;
  const char* allInNote;
  int32_t callAbove;  // moderate hands only
  int32_t callersAtMost;
  const char* callNote;
  const char* raiseNote;
};

// bigPairFrom is the lowest pair key counted as big, bigAceQueen adds ace-queen to big hands, and
// moderateAceTo is passed to Unpaired as its third bound.
struct DefenceBand {
  int32_t bigPairFrom;
  bool bigAceQueen;
  int32_t moderateAceTo;
  DefenceRow big;
  DefenceRow moderate;
};

// Indexed by LightReraiseDefenceBand. Big hands start from pair keys 7, 6 and 2, and only band 2
// adds ace-queen. Moderate rows push on rolls up to 5, 35 or 25 and call only above 15, 35 or 50.
constexpr DefenceBand kDefenceBands[] = {
    {7,
     false,
     12,
     {70, ": Human SA DEFENSE-Raising All-in with big hand due to large pot (5024)", 0, 0, nullptr,
      ": Human SA DEFENSE-Raising with BS too often (5661)"},
     {5, ": Human SA DEFENSE-Raising with BS too often (1221)", 15, 1,
      ": Human SA DEFENSE-Raising with BS too often (7218)",
      ": Human SA DEFENSE-Raising with BS too often (5214)"}},
    {6,
     false,
     12,
     {70, ": Human SA DEFENSE-Raising All-in with big hand due to large pot (1524)", 0, 0, nullptr,
      ": Human SA DEFENSE-Raising with BS too often (7561)"},
     {35, ": Human SA DEFENSE-Raising with BS too often (5217)", 35, 0,
      ": Human SA DEFENSE-Raising with BS too often (2190)",
      ": Human SA DEFENSE-Raising with BS too often (8218)"}},
    {2,
     true,
     11,
     {70, ": Human SA DEFENSE-Raising All-in with big hand due to large pot (1054)", 0, 0, nullptr,
      ": Human SA DEFENSE-Raising with BS too often (7651)"},
     {25, ": Human SA DEFENSE-Raising with BS too often (2213)", 50, 0,
      ": Human SA DEFENSE-Raising with BS too often (2126)",
      ": Human SA DEFENSE-Raising with BS too often (6223)"}},
};

// Against a user who re-raises light, the defence bands decide.
bool DefendAgainstLightReraises(const ReraiseTerms& t, DraftDecision& d) {
  const int32_t bandIndex = LightReraiseDefenceBand(t);
  // A negative index means the defence does not apply, and the later plays get their turn.
  if (bandIndex < 0) return false;
  const DefenceBand& band = kDefenceBands[bandIndex];
  const bool big = t.key >= PairKey(band.bigPairFrom) || t.key == kAceKing ||
                   (band.bigAceQueen && t.key == kAceQueen);
  const bool moderate = t.Unpaired(14, 8, band.moderateAceTo) || t.key == kKingQueen;
  if (!big && !moderate) return false;
  const DefenceRow& row = big ? band.big : band.moderate;
  // One roll serves both tests. In band 1, a moderate hand in a pot above 20 pushes on 35 or less.
  // On 36 or more it calls when the seat is not Aggressive and there are no preflop callers, and
  // raises two to three otherwise.
  const int32_t r = PercentRoll();
  if (t.PotAbove(20) && r <= row.allInLimit) {
    AllIn(t, d);
    WriteNote(row.allInNote);
  } else if (!big && t.personality != kAggressive && r > row.callAbove &&
             t.preflopCallers <= row.callersAtMost) {
    Call(t, d);
    WriteNote(row.callNote);
  } else {
    Raise(t, RaiseSize::kTwoToThree, d);
    WriteNote(row.raiseNote);
  }
  return true;
}

// Short-handed, a seat other than "Dead Money" against the user holding the lead.
bool ShortHandedAgainstHuman(const ReraiseTerms& t, DraftDecision& d) {
  // These hands always decide: they push above 12 big blinds, with PairOf(8, 12) or with ace-king.
  // Any other hand here pushes when Aggressive or on a roll at or below gene, and otherwise calls
  // to trap.
  if (t.key >= PairKey(8) || t.handClass == "AK") {
    if (t.raiseFacedBigBlinds > 12 || t.PairOf(8, 12) || t.handClass == "AK") {
      AllIn(t, d);
    } else if (t.personality == kAggressive || PercentRoll() <= t.gene) {
      AllIn(t, d);
    } else {
      Call(t, d);
      WriteNote(": Trapping human in shorthanded play (SH53318).");
    }
    return true;
  }
  // Above 14 big blinds to call, only ace-queen or sevens push. That needs tournament-like play, a
  // light re-raiser, no preflop callers and a roll not above the play ratio; everything else
  // folds.
  if (t.toCallBigBlinds > 14) {
    if (t.tournamentLike && HumanReraisedLight() && t.preflopCallers == 0 &&
        (t.key == kAceQueen || t.key == PairKey(7)) && !RollAbovePlayRatio(PercentRoll())) {
      AllIn(t, d);
    } else {
      Fold(d);
    }
    return true;
  }
  if (t.handClass == "AJ" || t.handClass == "AQ" || t.key == PairKey(7)) {
    Call(t, d);
    // After the call, a roll not above the light re-raise ratio sets the acting seat's plan to bet
    // out on the flop.
    if (!RollAboveLightReraiseRatio(PercentRoll())) {
      udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan = "BetOutOnFlop";
    }
    return true;
  }
  return false;
}

// Short-handed play, four or fewer dealt in.
bool ShortHandedPlay(const ReraiseTerms& t, DraftDecision& d) {
  if (t.dealtIn > 4) return false;
  // A Dead Money seat skips the user-lead rules. Above 14.5 big blinds it passes. A pair or
  // ace-king pushes on a roll at or below gene, and keys from UnpairedKey(13, 11) up call.
  if (t.personality == kDeadMoney) {
    if (t.toCallBigBlinds > 14.5) return false;
    if ((t.Pair() || t.key == kAceKing) && PercentRoll() <= t.gene) {
      AllIn(t, d);
      return true;
    }
    if (t.key >= UnpairedKey(13, 11)) {
      Call(t, d);
      return true;
    }
    return false;
  }
  // Otherwise tens or better push, and ace-queen, ace-king or any lower pair call up to 10.5 big
  // blinds.
  if (t.humanHoldsLead) return ShortHandedAgainstHuman(t, d);
  if (t.key >= PairKey(10)) {
    AllIn(t, d);
    return true;
  }
  if ((t.key == kAceQueen || t.key == kAceKing || t.Pair()) && t.toCallBigBlinds <= 10.5) {
    Call(t, d);
    return true;
  }
  return false;
}

}  // namespace

bool DecideDoubleRaiseBySpecialPlays(const ReraiseTerms& t, DraftDecision& d) {
  // Short-circuit order sets priority: the first play to return true writes the decision, and the
  // rest never run.
  return ToughPreCheck(t, d) || LayDownToTightHuman(t, kDoubleRaiseLayDowns, d) || RockCode(t, d) ||
         DefendAgainstLightReraises(t, d) || ShortHandedPlay(t, d);
}

}  // namespace velmora
