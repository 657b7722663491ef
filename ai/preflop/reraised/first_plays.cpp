/*
 * Holds the re-raised pot's special plays, which run before the hand-class grid.
 * DecideBySpecialPlays tries them in a fixed order and stops at the first that returns true. Each
 * play shown here writes an action only on a path that returns true, so a play that returns false
 * leaves the draft for the next one. The plays share the read-only ReraiseTerms, the user's
 * profile counters and the acting seat's record, and several also set the seat's flop plan through
 * Plan() after choosing their action.
 */
#include "ai/preflop/reraised/first_plays.h"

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
constexpr const char* kPlanBetOut = "BetOutOnFlop";

// Returns a reference into the acting seat's record, so assigning to it changes that seat's plan
// string.
std::string& Plan() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).strAIPlan;
}

bool HumanReraisedLight() {
  return udtHumanProfile.lngHumanReraisesBelowKQ > 0;
}

// A short stack that has put in twice what it has left pushes.
bool PotCommittedPush(const ReraiseTerms& t, DraftDecision& d) {
  const int64_t handTotal = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).lngHandTotalBet;
  // Fires only at table 1 with at most 18 big blinds left, a hand total of at least twice the
  // remaining stack, and a key not below UnpairedKey(14, 11). For example, 400 left and 800
  // already in pushes.
  if (!t.table1 || t.stackBigBlinds > 18 || handTotal < 2LL * t.stack ||
      t.key < UnpairedKey(14, 11)) {
    return false;
  }
  AllIn(t, d);
  return true;
}

// A rock at a full table: a big pair pushes, a large re-raise is folded, a light re-raiser is
// pushed on.
bool RockCode(const ReraiseTerms& t, DraftDecision& d) {
  // Only a non-aggressive rock at table 1 with six or more dealt in reaches the branches, and once
  // it does it always decides.
  if (t.personality == kAggressive || !t.table1 || !t.Rock() || t.dealtIn < 6) return false;
  WriteNote(": 'Rock' code firing in preflop 'Should I Call a Reraise'(23236).");
  const double q = LightReraiseRatio();
  // The order matters: PairKey(12) and above pushes at any size, and every other hand, ace-king
  // included, folds to a re-raise above 10.5 big blinds.
  if (t.key >= PairKey(12)) {
    AllIn(t, d);
  } else if (t.raiseFacedBigBlinds > 10.5) {
    Fold(d);
  } else if (t.key == kAceKing) {
    Call(t, d);
  } else if (!t.humanHoldsLead || !HumanReraisedLight()) {
    Fold(d);
  } else if (q > 0.35 && t.key >= kAceQueen) {
    AllIn(t, d);
  } else if (q > 0.2 && t.key > PairKey(7)) {
    AllIn(t, d);
  } else {
    Fold(d);
  }
  return true;
}

// "BetOutOnFlop" when the seat is aggressive or a percentage roll is at most `limit`.
void MaybePlanBetOut(const ReraiseTerms& t, int32_t limit) {
  // An aggressive seat always gets the plan. Otherwise a limit of 35 sets it on rolls of 35 or
  // less.
  if (t.personality == kAggressive || PercentRoll() <= limit) Plan() = kPlanBetOut;
}

// Re-steals: the user re-stole from a blind.
bool ReplyToHumanResteal(const ReraiseTerms& t, DraftDecision& d) {
  // The reply needs at least one user re-steal, a re-steal ratio above 0.2, and a raise faced of
  // at most three times the seat's own raise.
  if (udtHumanProfile.lngHumanResteals < 1 || !(RestealRatio() > 0.2) ||
      !(t.raiseFacedBigBlinds <= t.OwnRaiseTimes(Dec("3")))) {
    return false;
  }
  const bool twoHighCards = t.hole1Rank >= 10;
  if (t.key >= PairKey(9) || t.key == kAceKing) {
    Raise(t, RaiseSize::kTwoToFour, d);
    WriteNote(
        ": I'm being perceived by human to be making a steal attempt, and he reraised me. "
        "I'm playing here based on this data (59154)?");
    if (PercentRoll() <= 80) Plan() = kPlanBetOut;
    return true;
  }
  if (t.key >= PairKey(7) || t.key >= UnpairedKey(14, 10)) {
    const int32_t r = PercentRoll();
    // The seat calls when either test passes, the roll beating the re-steal ratio or exceeding the
    // gene. Otherwise it raises, and the raise path sets the flop plan more often (limit 65) than
    // the call path does (limit 35).
    if (RollAboveRestealRatio(r) || r > t.gene) {
      Call(t, d);
      MaybePlanBetOut(t, 35);
      WriteNote(": Human fights back often enough that we're making the call here (55329)?");
    } else {
      Raise(t, RaiseSize::kTwoToThree, d);
      WriteNote(
          ": I'm being perceived by human to be making a steal attempt, but have a good "
          "hand, and playing back based on the frequency he does this (58980)?");
      MaybePlanBetOut(t, 65);
    }
    return true;
  }
  if (t.key == kKingQueen || t.key >= UnpairedKey(14, 7)) {
    if (RollAboveRestealRatio(PercentRoll())) {
      Call(t, d);
      MaybePlanBetOut(t, 35);
      WriteNote(": Human fights back often enough that we're making the call here (86229)?");
    } else {
      Raise(t, RaiseSize::kTwoToThree, d);
      WriteNote(
          ": I'm being perceived by human to be making a steal attempt, but have a good "
          "hand, and playing back based on the frequency he does this (58980)?");
      MaybePlanBetOut(t, 35);
    }
    return true;
  }
  // twoHighCards tests only the first hole rank, so the second rank is checked here and in the
  // call tier below.
  const bool decentCards = t.key >= UnpairedKey(14, 0) || (twoHighCards && t.hole2Rank >= 9);
  if (decentCards &&
      (t.raiseFacedBigBlinds <= t.OwnRaiseTimes(Dec("2.1")) || WeakRestealRatio() > 0.25)) {
    const int32_t r = PercentRoll();
    // Calling needs both the roll above the weak re-steal ratio and a gene below 70; failing
    // either means a raise.
    if (RollAboveWeakRestealRatio(r) && t.gene < 70) {
      Call(t, d);
      MaybePlanBetOut(t, 65);
      WriteNote(
          ": The human raise was minimal, or human fights back often enough that we're "
          "making the call here with decent cards (002119)?");
    } else {
      Raise(t, RaiseSize::kTwoToThree, d);
      WriteNote(
          ": I'm being perceived by human to be making a steal attempt, and he plays back "
          "often with little in hand. I'm raising on an adequate hand due to his "
          "propensity to defend with nothing (22154)?");
      MaybePlanBetOut(t, 65);
    }
    return true;
  }
  // The last tier only calls, and only against a raise of at most 1.45 own raises or with pot odds
  // of at least 3, counted in hundredths.
  if ((t.raiseFacedBigBlinds <= t.OwnRaiseTimes(Dec("1.45")) ||
       t.PotOddsAtLeast(InHundredths(Dec("3")))) &&
      (t.key >= UnpairedKey(13, 8) || (twoHighCards && t.hole2Rank >= 8))) {
    Call(t, d);
    WriteNote(
        ": I'm being perceived by human to be making a steal attempt, and he reraised me, "
        "but not forcefully. I'm calling here with two cards 10 or larger (49011)?");
    return true;
  }
  // Every other hand falls through, so the later plays still get their turn.
  return false;
}

// Re-steals: another computer seat re-stole from a blind.
bool ReplyToComputerResteal(const ReraiseTerms& t, DraftDecision& d) {
  // A last raiser with the "Dead Money" personality gets no re-steal reply from here.
  if (t.lastRaiserPersonality == kDeadMoney) return false;
  if (t.key >= PairKey(13)) {
    AllIn(t, d);
    WriteNote(": AI coming over the top of another AI reraiser with a big hand (57654).");
    return true;
  }
  // Short of a big pair, the seat only calls, and only against a re-raise of at most 2.1 times its
  // own raise.
  if (t.raiseFacedBigBlinds <= t.OwnRaiseTimes(Dec("2.1")) &&
      (t.key >= UnpairedKey(14, 7) || (t.hole1Rank >= 10 && t.hole2Rank >= 10))) {
    Call(t, d);
    WriteNote(
        ": A tough AI player has come over the top of me, thinking I am stealing. I'm "
        "smooth calling if the raise isn't too large (00211)?");
    return true;
  }
  return false;
}

// Replies to a re-steal of the seat's own steal raise.
bool ReplyToResteal(const ReraiseTerms& t, DraftDecision& d) {
  const SeatRecord& me = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  // Applies only heads-up with no callers, after the seat's own steal raise, when the last raiser
  // sits in a blind, at table 1 with six or more dealt in.
  if (t.personality == kDeadMoney || !t.table1 || t.dealtIn < 6 || !me.booStealRaise ||
      t.preflopCallers != 0 || t.inHand != 2 || t.lastRaiserBlind.empty()) {
    return false;
  }
  return t.humanHoldsLead ? ReplyToHumanResteal(t, d) : ReplyToComputerResteal(t, d);
}

// An aggressive seat with ace-king or better pushes on a user who re-raises light from the blinds
// or the last two positions.
bool AggressivePushOnLightReraiser(const ReraiseTerms& t, DraftDecision& d) {
  // The roll is drawn before the gate, so it is used up even when the play does not fire.
  const int32_t r = PercentRoll();
  if (!(r < t.gene || t.dealtIn >= 6) || !(!t.humanBlind.empty() || t.humanPosition <= 2) ||
      !HumanReraisedLight() || t.key < kAceKing) {
    return false;
  }
  // Covering the user is checked first. Without cover, only a cash game still pushes.
  if (CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike)) {
    AllIn(t, d);
    WriteNote(
        ": Since I'm Aggro player, the human seems to be fighting back, we have him "
        "covered, so we're gonna push hard (88765).");
    return true;
  }
  if (t.cashGame && (t.key >= PairKey(8) || t.key == kAceKing)) {
    AllIn(t, d);
    WriteNote(
        ": Since I'm Aggro player, the human seems to be fighting back, in cash game with "
        "big hand (AK=>88), so we're gonna push hard (88765).");
    return true;
  }
  return false;
}

// An aggressive seat's replies to the user's re-raise.
bool AggressiveReplyToHuman(const ReraiseTerms& t, DraftDecision& d) {
  // The inner test covers an aggressive seat with skill above 1 when the user is in the hand but
  // does not hold the lead: PairKey(10) and above or ace-king calls.
  if (t.personality != kAggressive || !t.humanHoldsLead || t.skill <= 1) {
    if (t.personality == kAggressive && t.humanInHand && t.skill > 1 &&
        (t.key >= PairKey(10) || t.key == kAceKing)) {
      Call(t, d);
      WriteNote(
          ": I'm aggro player, not getting away from AK or a big pair without seeing a "
          "flop (99391).");
      return true;
    }
    return false;
  }
  if (t.key >= PairKey(9) || t.key == kAceKing) {
    // A user counts as honest when they play at most 18% of hands, have no light re-raise on
    // record, and have a bluff-barrel street count below 2. Against such a user, a re-raise of at
    // most 14 big blinds skips straight to the light-reraiser push.
    const bool honest = PlayRatio() <= 0.18 && !HumanReraisedLight() &&
                        udtHumanProfile.lngHumanBluffBarrelStreet < 2;
    if (!(honest && t.raiseFacedBigBlinds <= 14)) {
      if (t.key >= PairKey(12) || t.key == kAceKing ||
          CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike)) {
        AllIn(t, d);
        WriteNote(
            ": Since I'm Aggro player, the human seems to be fighting back, we have him "
            "covered, so we're gonna push hard (54467).");
        return true;
      }
      // Reached only by the pairs between PairKey(9) and PairKey(12) without cover. Nines, and
      // every hand in tournament-like games, fall through instead.
      if (!t.tournamentLike && t.key != PairKey(9)) {
        // With a gene of 50, this pushes on rolls of 10 or less and calls on the rest.
        if (5 * PercentRoll() <= t.gene) {
          AllIn(t, d);
          WriteNote(
              ": Since I'm Aggro player, the human seems to be fighting back, in cash "
              "game with big hand (TT/JJ), so we're going to occasionally push back "
              "(79982).");
        } else {
          Call(t, d);
          WriteNote(
              ": Human reraised my raise, and I'm aggro. Not going to fold TT/JJ, but "
              "rather smooth call here most of the time (77291).");
        }
        return true;
      }
    }
  }
  return AggressivePushOnLightReraiser(t, d);
}

// Holds one band's thresholds: the lowest big pair, whether ace-queen counts as big, the top
// kicker of the moderate aces from eight, the roll limits for a moderate push and raise, and the
// caller count above which a moderate hand raises. The five strings are the notes written for each
// outcome.
struct DefenceBand {
  int32_t bigPairFrom;
  bool bigAceQueen;
  int32_t moderateAceTo;  // A8 up to this kicker
  int32_t pushLimit;
  int32_t raiseLimit;
  int32_t callerLimit;
  const char* bigAllIn;
  const char* bigRaise;
  const char* moderateAllIn;
  const char* moderateRaise;
  const char* moderateCall;
};

constexpr DefenceBand kDefenceBands[] = {
    {7, false, 12, 5, 15, 1,
     ": Human SA DEFENSE-Raising All-in with big hand due to large pot (5624)",
     ": Human SA DEFENSE-Raising with BS too often (6661)",
     ": Human SA DEFENSE-Raising with BS too often (1231)",
     ": Human SA DEFENSE-Raising with BS too often (5314)",
     ": Human SA DEFENSE-Raising with BS too often (7238)"},
    {6, false, 12, 35, 35, 0,
     ": Human SA DEFENSE-Raising All-in with big hand due to large pot (5064)",
     ": Human SA DEFENSE-Raising with BS too often (5666)",
     ": Human SA DEFENSE-Raising with BS too often (5237)",
     ": Human SA DEFENSE-Raising with BS too often (3218)",
     ": Human SA DEFENSE-Raising with BS too often (2193)"},
    {2, true, 11, 25, 50, 0,
     ": Human SA DEFENSE-Raising All-in with big hand due to large pot (7024)",
     ": Human SA DEFENSE-Raising with BS too often (7661)",
     ": Human SA DEFENSE-Raising with BS too often (2313)",
     ": Human SA DEFENSE-Raising with BS too often (6323)",
     ": Human SA DEFENSE-Raising with BS too often (2136)"},
};

// Against a user who re-raises light, the defence bands decide.
bool DefendAgainstLightReraises(const ReraiseTerms& t, DraftDecision& d) {
  // A negative index means no band applies, and the play passes.
  const int32_t bandIndex = LightReraiseDefenceBand(t);
  if (bandIndex < 0) return false;
  const DefenceBand& band = kDefenceBands[bandIndex];
  const bool aces = t.key == PairKey(14);
  // PairOf stops at 13, so aces never count as big here and are handled as moderate.
  const bool big = t.PairOf(band.bigPairFrom, 13) || t.key == kAceKing ||
                   (band.bigAceQueen && t.key == kAceQueen);
  const bool moderate = aces || t.Unpaired(14, 8, band.moderateAceTo) || t.key == kKingQueen;
  if (!big && !moderate) return false;
  const int32_t r = PercentRoll();
  if (big) {
    // Big hands push on a roll of 70 or less when the pot is above 20 big blinds, and raise
    // otherwise.
    if (t.PotAbove(20) && r <= 70) {
      AllIn(t, d);
      WriteNote(band.bigAllIn);
    } else {
      Raise(t, RaiseSize::kTwoToThree, d);
      WriteNote(band.bigRaise);
    }
    return true;
  }
  // In band 0, a moderate hand pushes only on a roll of at most 5 when the pot is above 20. It
  // raises when the seat is aggressive, the roll is at most 15, or there is more than one caller.
  // Otherwise it calls.
  if (t.PotAbove(20) && r <= band.pushLimit) {
    AllIn(t, d);
    WriteNote(band.moderateAllIn);
  } else if (t.personality == kAggressive || r <= band.raiseLimit ||
             t.preflopCallers > band.callerLimit) {
    Raise(t, RaiseSize::kTwoToThree, d);
    WriteNote(band.moderateRaise);
  } else if (aces) {
    return false;
  } else {
    Call(t, d);
    WriteNote(band.moderateCall);
  }
  return true;
}

// Short-handed, the user holding the lead.
bool ShortHandedAgainstHuman(const ReraiseTerms& t, DraftDecision& d) {
  // Ace-king is tested here through the hand-class string rather than kAceKing.
  if (t.key >= PairKey(10) || t.handClass == "AK") {
    // Kings or aces facing less than 12 big blinds raise when the re-raise is under 1.6 own
    // raises. Otherwise they push on a roll at most the gene, or else call.
    if (t.key >= PairKey(13) && t.raiseFacedBigBlinds < 12) {
      if (t.raiseFacedBigBlinds < t.OwnRaiseTimes(Dec("1.6"))) {
        Raise(t, RaiseSize::kCallersPlusTwoToThree, d);
      } else if (PercentRoll() <= t.gene) {
        AllIn(t, d);
      } else {
        Call(t, d);
        WriteNote(": Trapping human in shorthanded play (SH52118).");
      }
      return true;
    }
    // Every other hand at PairKey(10) or above, or ace-king, pushes.
    AllIn(t, d);
    return true;
  }
  // A re-raise above 2.6 own raises is folded. The exception is outside cash games, against a
  // light re-raiser with no callers, holding ace-queen or a pair from 5 to 9: that hand folds only
  // when the roll beats the play ratio and the gene is at least 25, and pushes otherwise.
  if (t.raiseFacedBigBlinds > t.OwnRaiseTimes(Dec("2.6"))) {
    if (t.cashGame || !HumanReraisedLight() || t.preflopCallers != 0 ||
        !(t.key == kAceQueen || t.PairOf(5, 9))) {
      Fold(d);
      return true;
    }
    const int32_t r = PercentRoll();
    if (RollAbovePlayRatio(r) && t.gene >= 25) {
      Fold(d);
    } else {
      AllIn(t, d);
    }
    return true;
  }
  // These hands call unless every push condition holds: a loose light-reraising user, no callers,
  // cover, PairKey(6) and above or "AQ", a tournament-like game, and a roll at most the gene.
  if (t.key == kKingQueen || t.Unpaired(14, 10, 12) || t.PairOf(2, 9)) {
    if (PlayRatio() > 0.6 && HumanReraisedLight() && t.preflopCallers == 0 &&
        CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame) &&
        (t.key >= PairKey(6) || t.handClass == "AQ") && t.tournamentLike &&
        PercentRoll() <= t.gene) {
      AllIn(t, d);
    } else {
      Call(t, d);
    }
    return true;
  }
  // A loose user (play ratio at least 0.6) with a re-raise of at most 10.5 big blinds is called
  // from UnpairedKey(13, 10) up.
  if (PlayRatio() >= 0.6 && t.raiseFacedBigBlinds <= 10.5 && t.key >= UnpairedKey(13, 10)) {
    Call(t, d);
    return true;
  }
  return false;
}

// Short-handed play, four or fewer dealt in.
bool ShortHandedPlay(const ReraiseTerms& t, DraftDecision& d) {
  // The dealtIn below 5 test means four or fewer dealt in, and dead-money seats are excluded.
  if (t.personality == kDeadMoney || t.dealtIn >= 5) return false;
  if (t.humanHoldsLead) return ShortHandedAgainstHuman(t, d);
  // Against a computer re-raiser, PairKey(10) and above pushes, and UnpairedKey(14, 10) and above
  // calls a re-raise of at most 9.5 big blinds.
  if (t.key >= PairKey(10)) {
    AllIn(t, d);
    return true;
  }
  if (t.key >= UnpairedKey(14, 10) && t.raiseFacedBigBlinds <= 9.5) {
    Call(t, d);
    return true;
  }
  return false;
}

}  // namespace

bool DecideBySpecialPlays(const ReraiseTerms& t, DraftDecision& decision) {
  // The short-circuit order sets precedence. A pot-committed push, for example, is taken before
  // the rock code or any reply to the user can fire.
  return PotCommittedPush(t, decision) || ToughPreCheck(t, decision) ||
         LayDownToTightHuman(t, kReraiseLayDowns, decision) || RockCode(t, decision) ||
         ReplyToResteal(t, decision) || AggressiveReplyToHuman(t, decision) ||
         DefendAgainstLightReraises(t, decision) || ShortHandedPlay(t, decision);
}

}  // namespace velmora
