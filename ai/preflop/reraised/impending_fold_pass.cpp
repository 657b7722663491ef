/*
 * Takes a last look at a drafted "Fold" at table 1, either pushing big hands when the blinds are
 * high or turning the fold into a call at high pot odds, and writes a note for each change.
 */
#include "ai/preflop/reraised/impending_fold_pass.h"

#include "ai/common/computer_player_frame.h"

namespace velmora {

namespace {

bool BigHandForHighBlinds(const ReraiseTerms& t) {
  // This means pairs of nines or better, AK, or pairs of sevens or better when the seat has 12 bb
  // or less.
  return t.key >= PairKey(9) || t.key == kAceKing ||
         (t.key >= PairKey(7) && t.stackBigBlinds <= 12);
}

}  // namespace

void PassOverImpendingFold(const ReraiseTerms& t, DraftDecision& d) {
  if (d.word == "Fold" && t.table1 && t.blindLevel >= 12 && BigHandForHighBlinds(t)) {
    AllIn(t, d);
    WriteNote(
        ": Special: The blinds are too large so I can't lay down big hand to any "
        "conditions. Impending fold to an All-in (88766).");
  }
  // Once the first block has pushed, the word is no longer "Fold" and this returns. Going on needs
  // at most two players in the hand who are not all-in: e.g. four in the hand with two all-in
  // continues.
  if (d.word != "Fold" || !t.table1 || t.raiseFacedBigBlinds > 15 || t.inHand - t.allIn > 2) {
    return;
  }
  const bool raiserAllIn = t.lastRaiserStack == 0;
  const auto oddsAtLeast = [&t](int64_t hundredths) { return t.PotOddsAtLeast(hundredths); };
  if (oddsAtLeast(InHundredths(Dec("7"))) || (raiserAllIn && oddsAtLeast(InHundredths(Dec("5"))))) {
    Call(t, d);
    WriteNote(
        ": We have such high pot odds (or raiser is all-in with decent odds), we've "
        "decided to turn our fold into a Call (21578).");
  }
  const bool oddsForHand = oddsAtLeast(t.personality == "Dead Money" ? InHundredths(Dec("3"))
                                                                     : InHundredths(Dec("4"))) ||
                           (raiserAllIn && oddsAtLeast(InHundredths(Dec("3"))));
  // The three later checks do not re-test the word, so each one that passes sets Call and writes
  // its own note. Keys above UnpairedKey(14, 10) are AJ, AQ, AK and every pair.
  if (oddsForHand && (t.key == kKingQueen || t.key > UnpairedKey(14, 10))) {
    Call(t, d);
    WriteNote(
        ": We have such high pot odds (Tough 4-1, DM 3-1), we've decided to turn a fold "
        "into a Call (26707).");
  }
  if (oddsAtLeast(InHundredths(Dec("7"))) || (raiserAllIn && oddsAtLeast(InHundredths(Dec("4"))))) {
    Call(t, d);
    WriteNote(
        ": We have such high pot odds (or raiser is all-in with decent odds), we've "
        "decided to turn our fold into a Call (21877).");
  }
}

}  // namespace velmora
