/*
 * Revisits a pending Fold at table 1 in two stages. From blind level 12, big pair keys, ace-king,
 * or sevens and up with 10 big blinds or less are pushed. Then, if the raise is at most 12 big
 * blinds and at most two players in hand are not all in, pot-odds thresholds can turn the fold
 * into a call.
 */
#include "ai/preflop/double_raised/double_raise_fold_pass.h"

#include "ai/common/computer_player_frame.h"

namespace velmora {

void PassOverDoubleRaiseFold(const ReraiseTerms& t, DraftDecision& d) {
  if (d.word == "Fold" && t.table1 && t.blindLevel >= 12 &&
      (t.key >= PairKey(10) || t.key == kAceKing ||
       (t.key >= PairKey(7) && t.stackBigBlinds <= 10))) {
    AllIn(t, d);
    WriteNote(
        ": Special: The blinds are too large so I can't lay down big hand to any "
        "conditions. Impending fold to an All-in (88765).");
  }
  if (d.word != "Fold" || !t.table1 || t.raiseFacedBigBlinds > 12 || t.inHand - t.allIn > 2) {
    return;
  }
  const bool raiserAllIn = t.lastRaiserStack == 0;
  const bool deadMoney = t.personality == "Dead Money";
  const auto oddsAtLeast = [&t](int64_t hundredths) { return t.PotOddsAtLeast(hundredths); };
  // Odds are compared in hundredths, so 7 becomes 700. Any hand calls at 7, or at 4 when the last
  // raiser has no chips left.
  if (oddsAtLeast(InHundredths(Dec("7"))) || (raiserAllIn && oddsAtLeast(InHundredths(Dec("4"))))) {
    Call(t, d);
    WriteNote(
        ": We have such high pot odds (or raiser is all-in with decent odds), we've "
        "decided to turn our fold into a Call (20297).");
  }
  const bool aceJackOrBetter = t.key > UnpairedKey(14, 10);
  // KQ or keys above UnpairedKey(14, 10) call at 5, at 4 for Dead Money, or at 3.5 when the raiser
  // is all in.
  if ((t.key == kKingQueen || aceJackOrBetter) &&
      (oddsAtLeast(deadMoney ? InHundredths(Dec("4")) : InHundredths(Dec("5"))) ||
       (raiserAllIn && oddsAtLeast(InHundredths(Dec("3.5")))))) {
    Call(t, d);
    WriteNote(": We have such high pot odds, we've decided to turn a fold into a Call (26889).");
  }
  // Against an Aggressive raiser or a user lead, keys above UnpairedKey(14, 10) call at 4, or at
  // 3.5 for Dead Money.
  if ((t.lastRaiserPersonality == "Aggressive" || t.humanHoldsLead) && aceJackOrBetter &&
      oddsAtLeast(deadMoney ? InHundredths(Dec("3.5")) : InHundredths(Dec("4")))) {
    Call(t, d);
    WriteNote(
        ": We have such high pot odds (Tough 4-1, DM 3-1), we've decided to see the flop "
        "(82117), since either the human or an AI Aggro player made the reraise.");
  }
}

}  // namespace velmora
