// The flop's reads of a user who often bets without a pair: raise him, call to take the pot on
// the turn, or re-raise by the seat's gene and stack depth. Off while the profiler is off.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

// Returns the global human profile, so the reads below take every habit count from one record.
const HumanProfileRecord& Habits() {
  return udtHumanProfile;
}

double LightReraiseRate() {
  return HabitRatio(Habits().lngHumanReraisesBelowKQ, Habits().lngHumanReraises);
}

// The gate shared by both stabber reads: the human holds the lead, the seat is not Dead Money, own
// value is below 300, the stack is at least 18 big blinds and the stab rate is above the floor
// (0.6 for the first read, 0.4 for the second). A multi-raised preflop shuts the gate when
// LightReraiseRate is 0.35 or lower.
bool ReadEntry(const FlopTerms& t, double stabRateAbove) {
  return t.humanHoldsLead && !t.deadMoney && t.OwnBelow(300) && t.stackBigBlinds >= 18 &&
         StabRate() > stabRateAbove && !(LightReraiseRate() <= 0.35 && t.multiRaisedPreflop);
}

void RaiseMidsizeBluff(const FlopTerms& t, DraftDecision& d, const char* note) {
  Raise(t, SizeWord::kMidsizeBluff, d);
  if (note != nullptr) WriteNote(note);
}

void CallBluffingTheCall(const FlopTerms& t, DraftDecision& d, const char* note) {
  Call(t, d);
  PlanBluffingTheCallByRoll();
  WriteNote(note);
}

// Reached only with no draw, no piece of the board and no overcard. Each test draws a fresh roll,
// so the branches are separate chances and not one roll split into bands.
bool FirstReadWithNothing(const FlopTerms& t, DraftDecision& d) {
  const int32_t setRoll = PercentRoll();
  if (t.PairedBoard() && StabsReach(setRoll)) {
    RaiseMidsizeBluff(t, d,
                      ": Senses human may be representing small set, and doesn't buy it with "
                      "exactly 1 preflop raise (HU:28328).");
    return true;
  }
  if (PercentRoll() <= 35) {
    CallBluffingTheCall(t, d,
                        ": BLUFFING THE CALL (HU:45822), using one of two options to play Turn "
                        "(human check, or scare card).");
    return true;
  }
  const int32_t r = PercentRoll();
  const int32_t deep = t.stackBigBlinds;
  // The gene window widens with depth: half the gene at any stack, two thirds from 32 big blinds,
  // the whole gene from 50.
  if (RollWithinGene(r, t, 1, 2) || (RollWithinGene(r, t, 2, 3) && deep >= 32) ||
      (RollWithinGene(r, t) && deep >= 50)) {
    RaiseMidsizeBluff(t, d, ": Reraising prevalent human stabber (HU:77653).");
    return true;
  }
  // With a stab rate of 0.70 the threshold is 70 - 15 = 55, so rolls up to 55 re-raise.
  if (StabsReach(PercentRoll(), 15)) {
    RaiseMidsizeBluff(t, d, ": Reraising prevalent human stabber (HU:55607).");
    return true;
  }
  return false;
}

bool FirstStabberRead(const FlopTerms& t, DraftDecision& d) {
  // Takes only bets under 1.15 pots, on a board with at most two of a suit and without three high
  // cards or two suited pairs.
  if (!ReadEntry(t, 0.6) || t.betRatio >= 1.15 || t.maxSuitCount > 2 || t.threeHigh ||
      udtHand.booBoardTwoSuitedPairs) {
    return false;
  }
  if (t.humanCovered && t.PotAtLeast(20) && t.goodDraw) {
    const int32_t r = PercentRoll();
    // Pushes unless the hand has no pair and no overcard and the roll is above 90; only that
    // narrow case goes on to the next tests.
    if (!(!t.OwnAbove(100) && r > 90 && t.overcards == 0)) {
      AllIn(t, d);
      WriteNote(
          ": Special semi-bluffing all-in against prevalent human stabber with GOOD DRAW, since "
          "we're in tourney and we have him covered (HU:5889).");
      return true;
    }
  }
  if (t.HasSomething()) {
    RaiseMidsizeBluff(t, d,
                      ": Reraising prevalent human stabber (HU:44590) with any draw, piece of the "
                      "flop, or at least one overcard.");
    return true;
  }
  return FirstReadWithNothing(t, d);
}

bool SecondStabberRead(const FlopTerms& t, DraftDecision& d) {
  // The looser 0.4 floor comes with bets allowed up to exactly 1.15 pots.
  if (!ReadEntry(t, 0.4) || t.betRatio > 1.15) return false;
  const int32_t r = PercentRoll();
  const int32_t deep = t.stackBigBlinds;
  // The same depth ladder as the first read, starting at a fifth of the gene and reaching two
  // thirds at 100 big blinds.
  if (RollWithinGene(r, t, 1, 5) || (RollWithinGene(r, t, 1, 4) && deep >= 32) ||
      (RollWithinGene(r, t, 1, 3) && deep >= 50) || (RollWithinGene(r, t, 1, 2) && deep >= 75) ||
      (RollWithinGene(r, t, 2, 3) && deep >= 100)) {
    RaiseMidsizeBluff(t, d,
                      ": Reraising prevalent human stabber according to my aggro gene and stack "
                      "size (HU:76009).");
    return true;
  }
  if (!t.HasSomething()) return false;
  if (t.PairedBoard()) {
    const int32_t roll = PercentRoll();
    // Only a low board pair, with a board value of at most 108, is read as a possible bluffed set.
    if (!t.BoardAbove(108) && StabsReach(roll)) {
      RaiseMidsizeBluff(t, d,
                        ": Senses human may be representing set, and doesn't buy it (HU:28328).");
      return true;
    }
  }
  if (StabRate() > 0.35) {
    const int32_t roll = PercentRoll();
    if (t.PairedBoard() || RollWithinGene(roll, t)) {
      CallBluffingTheCall(t, d,
                          ": BLUFFING THE CALL (HU:33411) against basic stabber, using one of two "
                          "options to play Turn (human check, or scare card.");
      return true;
    }
  }
  return false;
}

bool AnyDrawOrOvercards(const FlopTerms& t) {
  return t.goodDraw || t.Seat().booGoodStraightDraw || t.Seat().booGoodFlushDraw ||
         t.overcards == 2 || (t.gutshotDraw && t.overcards >= 1);
}

// A re-raise by frequency, without a note.
bool FrequencyReraise(const FlopTerms& t, DraftDecision& d) {
  if (t.deadMoney || !t.humanHoldsLead || StabRate() <= 0.3 || !t.OwnBelow(110) ||
      t.preflopRaises > 1) {
    return false;
  }
  if (t.ToCallAbove(Dec("2.6")) && t.OddsBelow(Dec("2.8")) && t.betRatio > 0.5) return false;
  if (!AnyDrawOrOvercards(t)) return false;
  const int32_t r = PercentRoll();
  // An aggressive seat raises on rolls up to 90; any other seat needs the roll within its gene.
  if (t.aggressive ? r > 90 : !RollWithinGene(r, t)) return false;
  RaiseMidsizeBluff(t, d, nullptr);
  return true;
}

}  // namespace

// The reads run in order and stop at the first one that acts.
bool DecideFlopByStabberReads(const FlopTerms& t, DraftDecision& d) {
  if (!t.profilingOn) return false;
  return FirstStabberRead(t, d) || SecondStabberRead(t, d) || FrequencyReraise(t, d);
}

}  // namespace velmora
