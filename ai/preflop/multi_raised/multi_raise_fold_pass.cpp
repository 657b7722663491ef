/*
 * Revisits a decision whose word is still "Fold" after the special plays or the grid. At table 1
 * with blind level 14 or more, a big enough hand is turned into an all-in first. The pot-odds
 * passes that follow return early unless the word is still "Fold", so an all-in from the first
 * step is never downgraded. They also need the user in the hand, a raise faced of at most 12 BB
 * and at most two players in the hand who are not all in.
 */
#include "ai/preflop/multi_raised/multi_raise_fold_pass.h"

#include "ai/common/computer_player_frame.h"

namespace velmora {

namespace {

bool BigHandForHighBlinds(const ReraiseTerms& t, bool deadMoney) {
  // Tens or better always count; eights or better count with a stack of 10 BB or less; AK counts
  // for "Dead Money" or at 14 BB or less. E.g. AK at 16 BB for a "Tough" seat is not enough.
  return t.key >= PairKey(10) || (t.key >= PairKey(8) && t.stackBigBlinds <= 10) ||
         (t.key == kAceKing && (deadMoney || t.stackBigBlinds <= 14));
}

}  // namespace

void PassOverMultiRaiseFold(const ReraiseTerms& t, DraftDecision& d) {
  const bool deadMoney = t.personality == "Dead Money";
  if (d.word == "Fold" && t.table1 && t.blindLevel >= 14 && BigHandForHighBlinds(t, deadMoney)) {
    AllIn(t, d);
    WriteColonNote(
        "Special: The blinds are too large so I can't lay down big hand to any "
        "conditions. Impending fold to an All-in (88767).");
  }
  if (d.word != "Fold" || !t.humanInHand || t.raiseFacedBigBlinds > 12 || t.inHand - t.allIn > 2) {
    return;
  }
  // A last raiser with no chips left is taken as all in, which lowers the odds needed to 5 in the
  // first pass.
  const bool raiserAllIn = t.lastRaiserStack == 0;
  const bool kingQueenOrBetter = t.key == kKingQueen || t.key > UnpairedKey(14, 10);
  const auto odds = [&t](int64_t hundredths) { return t.PotOddsAtLeast(hundredths); };
  const bool raiserAllInAtFive = raiserAllIn && odds(InHundredths(Dec("5")));
  // Any hand calls at pot odds of 8 or more, or at 5 when the raiser is all in.
  if (odds(InHundredths(Dec("8"))) || raiserAllInAtFive) {
    Call(t, d);
    WriteColonNote(
        "We have such high pot odds (or raiser is all-in with decent odds), we've "
        "decided to turn our fold into a Call (20337).");
  }
  // KQ or better than UnpairedKey(14, 10) calls at 6 for "Dead Money" and at 8 for other seats, or
  // at 5 against an all-in raiser.
  if ((odds(deadMoney ? InHundredths(Dec("6")) : InHundredths(Dec("8"))) || raiserAllInAtFive) &&
      kingQueenOrBetter) {
    Call(t, d);
    WriteColonNote("We have such high pot odds, we've decided to turn a fold into a Call (26764).");
  }
  // When the last raiser is "Aggressive" or the user leads, the same hands call at just 3.5 ("Dead
  // Money") or 4 (other seats).
  if ((t.lastRaiserPersonality == "Aggressive" || t.humanHoldsLead) &&
      odds(deadMoney ? InHundredths(Dec("3.5")) : InHundredths(Dec("4"))) && kingQueenOrBetter) {
    Call(t, d);
    WriteColonNote(
        "We have such high pot odds (Tough 4-1, DM 3-1), we've decided to see the flop "
        "(44987), since either the human or an AI Aggro player made the reraise.");
  }
}

}  // namespace velmora
