// High card on the flop facing a bet: an overbet beyond the tolerance, draws against a small
// bet, then the answers to a stab.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

// Both parts must hold: the call in big blinds above the below-top-pair tolerance and a bet over
// 1.15 of the pot.
bool BeyondTolerance(const FlopTerms& t) {
  return t.toCallBigBlinds > udtTolerances.lngToleranceBelowTopPair && t.betRatio > 1.15;
}

void RaiseMidsizeBluff(const FlopTerms& t, DraftDecision& d) {
  Raise(t, SizeWord::kMidsizeBluff, d);
}

// A draw, or two overcards against half the pot or less, priced by the user's small bet.
bool DrawAgainstSmallBet(const FlopTerms& t, DraftDecision& d) {
  const bool draw = t.goodDraw || t.draws.flush || t.gutshotDraw;
  // Two overcards without a draw qualify only against half the pot or less.
  if (!(draw || (t.overcards == 2 && t.betRatio <= 0.5))) return false;
  // The price is right when the user leads with at most 0.65 of the pot, or when the odds are at
  // least 3.5.
  if (!((t.humanHoldsLead && t.betRatio <= 0.65) || t.OddsAtLeast(Dec("3.5")))) return false;
  const int32_t r = PercentRoll();
  // For example, with gene 40, a roll of 40 calls and a roll of 39 raises; an aggressive seat
  // always raises here.
  if (r >= t.gene && !t.aggressive) {
    Call(t, d);
  } else {
    RaiseMidsizeBluff(t, d);
  }
  return true;
}

bool BluffingTheCall(const FlopTerms& t, DraftDecision& d) {
  // Passes bets under 0.51 of the pot, or under 0.7 when the user is covered.
  if (t.betRatio >= 0.51 && (!t.humanCovered || t.betRatio >= 0.7)) return false;
  if (StabRate() <= 0.35 || udtHand.lngPreflopRaiserPosition != t.Seat().lngPositionCode ||
      t.preflopRaises <= 0 || t.skill <= 1) {
    return false;
  }
  const int32_t r = PercentRoll();
  // The user's stab habit is tested against the roll plus 20, which makes the bluffed call rarer
  // than the raw roll.
  if (!HabitPercentAbove(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                         r + 20)) {
    return false;
  }
  Call(t, d);
  WritePlan("BluffingTheCallTurn");
  WriteNote(": Bluffing the call against human player (HU:89762).");
  return true;
}

bool SmallBetDeepStack(const FlopTerms& t, DraftDecision& d) {
  // Needs more than 27 big blinds and either 5-to-1 odds or a bet under 0.3 of the pot.
  if (t.stackBigBlinds <= 27 || !(t.OddsAtLeast(Dec("5")) || t.betRatio < 0.3)) return false;
  // A first roll over 80 skips this play; a second, fresh roll picks between the call and the
  // raise.
  if (PercentRoll() > 80) return false;
  if (!RollWithinGene(PercentRoll(), t)) {
    Call(t, d);
    WriteNote(
        ": Calling due to at least 5-1 pot odds to keep human from running over us with small "
        "bets (HU:29802).");
  } else {
    Raise(t, SizeWord::kSmallBluff, d);
    WriteNote(
        ": Human made miniscule bet into pot giving us at least 5-1 pot odds. We're raising (over "
        "calling) often as it is usually a show of weakness and to keep him from running over us "
        "with small bets (HU:20002).");
  }
  return true;
}

// The answers to a stab at the flop, in their order; the last always decides.
void AnswerTheStab(const FlopTerms& t, DraftDecision& d) {
  if (!t.humanHoldsLead) return Fold(d);
  // A user who rarely stabs, or a stack under 14 big blinds, gets a fold.
  if (StabRate() <= 0.25 || t.stackBigBlinds < 14) return Fold(d);
  if (t.aggressive && t.outs > 4 && t.betRatio < 0.5 && PercentRoll() <= 70) {
    return RaiseMidsizeBluff(t, d);
  }
  // This raises a small pot, at most 12 big blinds, on a board with one card above 10 and the
  // second card below 10.
  if (StabRate() > 0.35 && t.betRatio <= 0.65 && t.pot <= 12 * t.bigBlind &&
      !t.multiRaisedPreflop && t.boardRank[1] > 10 && t.boardRank[2] < 10 && t.gene > 15 &&
      StabsReach(PercentRoll())) {
    return RaiseMidsizeBluff(t, d);
  }
  // Each helper writes its own decision when it returns true.
  if (BluffingTheCall(t, d) || SmallBetDeepStack(t, d)) return;
  if ((t.PairedBoard() || t.maxSuitCount == 3 || t.longestRun == 3 || t.threeHigh) && t.gene > 25 &&
      t.betRatio <= 0.71 && StabsReach(PercentRoll())) {
    return RaiseMidsizeBluff(t, d);
  }
  if (t.Seat().strStartingHandClass == "AK" && t.betRatio <= 0.51 && StabsReach(PercentRoll())) {
    return RaiseMidsizeBluff(t, d);
  }
  // At the end, a failed odds test folds; otherwise a roll above the gene calls and a roll within
  // it raises.
  if (t.OddsFail(47)) return Fold(d);
  if (PercentRoll() > t.gene) return Call(t, d);
  RaiseMidsizeBluff(t, d);
}

void HighCardOthers(const FlopTerms& t, DraftDecision& d) {
  if (BeyondTolerance(t)) {
    // The overbet gamble needs a pot of 24, a call of at least 10 big blinds, the user covered and
    // a real draw.
    if (t.PotAtLeast(24) && t.toCallBigBlinds >= 10 && t.humanCovered &&
        (t.goodDraw || t.outs >= 10)) {
      AllIn(t, d);
      return WriteNote(
          ": Human player has overbet the pot (maybe screwing around), but I have a good draw, "
          "and have him covered in tourney event. Going to gamble (HU:90762).");
    }
    return Fold(d);
  }
  if (DrawAgainstSmallBet(t, d)) return;
  AnswerTheStab(t, d);
}

// Dead Money's calls with high card, tried in order; the first that holds calls.
using CallTest = bool (*)(const FlopTerms&);
const std::array<CallTest, 7> kDeadMoneyCalls{
    [](const FlopTerms& t) { return t.goodDraw; },
    [](const FlopTerms& t) { return t.Seat().booGoodFlushDraw && t.flushDrawRank > 9; },
    [](const FlopTerms& t) { return t.Seat().booGoodStraightDraw; },
    [](const FlopTerms& t) { return t.outs > 7; },
    [](const FlopTerms& t) { return t.overcards == 2; },
    [](const FlopTerms& t) { return t.humanHoldsLead && t.overcards == 1 && t.betRatio <= 0.6; },
    [](const FlopTerms& t) {
      // The last test also needs the user leading and more than 19 big blinds behind.
      return t.humanHoldsLead && t.stackBigBlinds > 19 &&
             (t.OddsAtLeast(Dec("4")) || t.betRatio <= 0.35 || t.ToCallAtMost(Dec("3.1")));
    },
};

void HighCardDeadMoney(const FlopTerms& t, DraftDecision& d) {
  if (BeyondTolerance(t)) {
    // Unlike the other seats, Dead Money gambles on 9 outs and has no minimum pot.
    if (t.toCallBigBlinds >= 10 && t.humanCovered && (t.goodDraw || t.outs >= 9)) {
      AllIn(t, d);
      return WriteNote(
          ": Human player has overbet the pot (maybe screwing around), but I have a good draw, "
          "and have him covered in tourney event. Going to gamble (HU:90112).");
    }
    return Fold(d);
  }
  for (const CallTest holds : kDeadMoneyCalls) {
    if (holds(t)) return Call(t, d);
  }
  if (t.OddsFail(47)) return Fold(d);
  // Dead Money calls even when the odds test passes; only its failure folds.
  Call(t, d);
}

}  // namespace

void DecideFlopHighCard(const FlopTerms& t, DraftDecision& d) {
  // Dead Money seats take their own path with a wider set of calls.
  if (t.deadMoney) return HighCardDeadMoney(t, d);
  HighCardOthers(t, d);
}

}  // namespace velmora
