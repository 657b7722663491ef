// The early plays facing a flop bet: the big-hand pushes, the folds while a player is all-in
// in a tournament, the preplanned check-raise, the combination draw and the ace-flush bluff.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_sections.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

bool AceOfTheFlushSuit(const FlopBetView& v) {
  // Looks at hole-card slots 1 and 2; .at throws if the seat's list is too short.
  for (const size_t i : {size_t{1}, size_t{2}}) {
    const CardRecord& card = udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(i)));
    if (card.lngRank == 14 && card.lngSuit == v.maxSuit) return true;
  }
  return false;
}

}  // namespace

bool EarlyActions(const FlopBetView& v) {
  // Example: a top board rank of 12 gives 112, so only hand values strictly above top pair
  // qualify.
  const double topPair = 100 + v.boardRank[1];
  if (v.deadMoney && v.ownHandValue > topPair && v.PotAbove(40)) {
    return AllIn(v, "Special: DM player jumping the gun on his big hand (EA:1123).");
  }
  if (v.aggressive && v.gene > 50 && v.PotAbove(50) && v.c.humanInHand &&
      v.c.coversHumanInTournament && (v.ownHandValue > topPair || v.c.draws.Any())) {
    return AllIn(v,
                 "Special: Aggro player pushing his big hand in tourney play only (and if human "
                 "is covered) in order to look suspicious (EA:1191).");
  }
  return false;
}

bool FoldsWhileAllIn(const FlopBetView& v) {
  // Applies only to tournaments at table 1 while someone is all-in.
  if (v.cashGame || !v.table1 || v.allIn <= 0) return false;
  if (v.c.humanHoldsLead) {
    // Skill 1 or lower keeps any value of 14 or more; skill 2 keeps 200 or more; higher skill
    // keeps only 300 or more.
    const bool keeps = v.ownHandValue >= 14 && (v.ownHandValue >= 300 || v.skill <= 2) &&
                       (v.ownHandValue >= 200 || v.skill <= 1);
    if (keeps) return false;
    return Fold(
        "Tough player folding to a human bet when another AI player is all-in, my folding "
        "tolerance according to the game's overall DM percentile (01123).");
  }
  // Against a bettor without dead money it stays with its own dead money or 300 or more. Against a
  // dead-money bettor it stays with its own dead money or 114 or more.
  const bool a = v.bettorDeadMoney || v.deadMoney || v.ownHandValue >= 300;
  const bool b = !v.bettorDeadMoney || v.deadMoney || v.ownHandValue >= 114;
  if (a && b) return false;
  return Fold(
      "Tough player folding to an AI bet when the human is all-in. If with less than a set with "
      "tough bettor, if less than two-pair with DM bettor (09223).");
}

bool PreplannedCheckraise(const FlopBetView& v) {
  if (v.Seat().strAIPlan != "CheckraiseFlop") return false;
  // The plan is cleared first, so a second bet on this street is not check-raised again by this
  // rule.
  WritePlan("");
  return Raise(v, SizeWord::kMedium, "Checkraising as a preplanned play (23508).");
}

bool ComboDrawAndAceFlushBluff(const FlopBetView& v) {
  const GoodDraws& d = v.c.draws;
  // Once a combination draw enters here it always acts, ending with a call when no push or raise
  // applies.
  if (v.table1 && d.Any() && d.flush && d.straight && v.ownHandValue < 300) {
    if (v.PotAtLeast(28) && v.c.humanHoldsLead && v.c.reraisedPotCaution) {
      return AllIn(v,
                   "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, could be any "
                   "game type, we think he has a big preflop hand due to multiple raises "
                   "(44563).");
    }
    if (v.c.humanInHand && v.c.coversHumanInTournament && v.PotAtLeast(28)) {
      return AllIn(
          v,
          "Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in "
          "tourney and we have him covered (33249).");
    }
    // GeneRoll is drawn before the lead test, so the roll is taken even when the human does not
    // hold the lead.
    if (GeneRoll(v) && v.c.humanHoldsLead) {
      return Raise(v, SizeWord::kSmallBluff,
                   "Special semi-bluff raising only human with BOTH a FLUSH AND STRAIGHT DRAW "
                   "after he bet out (77512).");
    }
    return Call(v,
                "Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI bet out "
                "(88322).");
  }
  if (!v.deadMoney && v.c.humanHoldsLead && v.skill > 2 && v.betRatioHundredths < H("1.15") &&
      v.PotAtLeast(24) && v.maxSuitCount == 3 && v.c.coversHumanInTournament &&
      v.ownHandValue < 200 && !v.c.reraisedPotCaution && v.HumanDeep() && AceOfTheFlushSuit(v)) {
    return Raise(v, SizeWord::kLarge,
                 "Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on "
                 "board, and I have human covered in tourney event, putting him to a decision "
                 "(Vorrel123).");
  }
  return false;
}

}  // namespace velmora::flop_vs_bet
