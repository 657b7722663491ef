// The unopened pot from the cut-off (code 2) and the button (code 1). Pairs and big aces are
// told apart by hand-value bands before the class words.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/unopened/open_grid.h"

namespace velmora::preflop {

namespace {

// Decides an unopened pot from the cut-off and the button. Each Decide function first tries
// RedzoneMoves with its RedzoneRow, and only when that yields no decision hands the frame to
// RunGrid with a table of GridRow entries. A row pairs a hand predicate with three response cells;
// the cells are free functions or lambdas returning a Decision or std::nullopt, and nullptr leaves
// a cell empty. The small predicates and helpers here are shared between the two tables.
// ButtonConnectors feeds one routine different thresholds for medium and small suited connectors.
bool BigPair(P f) {
  return f.handKey > HV(109);
}
// Splits pairs at HV(109): above it is BigPair, at or below it is SmallPair.
bool SmallPair(P f) {
  return IsPair(f) && f.handKey <= HV(109);
}
// Pairs are excluded explicitly, so BigAce never overlaps the pair rows.
bool BigAce(P f) {
  return !IsPair(f) && f.handKey >= HV(14.1);
}
// Needs all three: a cash game, the human in the hand, and that human rarely raising limpers.
bool CashCallForRarelyRaisingUser(P f) {
  return f.cashGame && f.humanInHand && f.humanRarelyRaisesLimpers;
}
bool IsOneOfTheTopConnectors(P f) {
  return f.handKey == HV(12.11) || f.handKey == HV(11.1);
}

// Raises when DM() comes in under the roll or from level 8 on; otherwise limps.
Decision SmallPairByDeadMoney(P f) {
  const int32_t roll = Roll();
  return DM() < roll || f.level >= 8 ? Raise(f, 2, 2) : Call(f);
}

// "H and BBs >= 40: roll; roll < gene and HP < x, or level >= 6: raise[1, 2]."
Decision CutOffConnectorRaise(P f, double playRatioBelow) {
  // The cut-off's big connector cells pass 0.14 when suited and 0.13 when not. Level 6 or more
  // raises without the roll, but only after the human and 40-big-blind gate has passed.
  if (!f.humanInHand || f.stackBB < 40) return std::nullopt;
  const int32_t roll = Roll();
  if ((roll < f.gene && PlayRatio() < playRatioBelow) || f.level >= 6) return Raise(f, 1, 2);
  return std::nullopt;
}

Decision CutOffSuitedConnectors(P f) {
  // Three tries in order: raise into a very tight human on a deep stack, raise late in the levels,
  // then limp when the human rarely raises limpers.
  if (PlayRatio() < 0.14 && ManyHandsDealt() && f.humanInHand && f.stackBB >= 80) {
    return Raise(f, 1, 2);
  }
  if (f.level >= 8 && f.stackBB > 21) return Raise(f, 1, 2);
  if (f.humanRarelyRaisesLimpers && f.stackBB >= 20) return Call(f);
  return std::nullopt;
}

// The roll against the gene picks a raise or a limp, so a higher gene raises more often.
Decision GeneRaiseOrCall(P f) {
  return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f);
}

Decision UserInHandGeneRaise(P f) {
  if (!f.humanInHand) return std::nullopt;
  return GeneRaiseOrCall(f);
}

// The tight-human read must hold together with the big-card test and the 12 big blind floor.
Decision CutOffTightUser(P f) {
  if (PlayRatio() < 0.1 && ManyHandsDealt() && f.humanInHand &&
      (f.handKey >= HV(13.08) || BothAtLeast(f, 10, 8)) && f.stackBB > 12) {
    WriteNote(
        ": Punishing Overly Tight Human behind me by raising with any two big cards (30871).");
    return Raise(f, 2, 2);
  }
  return std::nullopt;
}

// Rows run from pairs through aces, kings and connectors, then any suited hand, then a row that
// accepts every hand. AsTough fills some second cells.
const GridRow kCutOffRows[] = {
    {BigPair,
     [](P f) -> Decision { return Roll() <= 70 || f.level >= 6 ? Raise(f, 1, 2) : Call(f); },
     [](P f) -> Decision { return Roll() > 35 ? Call(f) : Raise(f, 3, 1); },
     [](P f) -> Decision { return Roll() > 70 ? Call(f) : Raise(f, 2, 3); }},
    {SmallPair, SmallPairByDeadMoney, AsTough,
     [](P f) -> Decision { return Roll() <= f.gene ? Raise(f, 4, 1) : Call(f); }},
    {BigAce,
     [](P f) -> Decision { return Roll() <= 80 || f.level >= 5 ? Raise(f, 2, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Roll() > 95 ? Call(f) : Raise(f, 3, 1); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision { return Raise(f, 1, 2); }, [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small") && f.suited; },
     [](P f) -> Decision {
       // A human in the hand is enough at 12 big blinds. Otherwise a late level or a rarely
       // raising human is needed, at 14 big blinds.
       if (f.humanInHand && f.stackBB >= 12) return Raise(f, 1, 2);
       if (f.level >= 8 && f.stackBB > 14) return Raise(f, 1, 2);
       if (f.humanRarelyRaisesLimpers && f.stackBB >= 14) return Call(f);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 1, 2); },
     [](P f) -> Decision { return Roll() > 35 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small") && !f.suited; },
     [](P f) -> Decision {
       if (f.level >= 8 && f.stackBB > 14) return Raise(f, 2, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision {
       // This cell never raises: half the rolls limp and the rest give no decision.
       if (Roll() <= 50) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "KQ"); }, [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Roll() > 95 ? Call(f) : Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "KJ"); }, [](P f) -> Decision { return Raise(f, 1, 2); },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Roll() > 85 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors") && f.suited; },
     [](P f) -> Decision {
       // CutOffConnectorRaise comes first. If it returns std::nullopt, the two top connectors
       // raise, and after them anything from level 8.
       if (Decision d = CutOffConnectorRaise(f, 0.14)) return d;
       if (IsOneOfTheTopConnectors(f)) return Raise(f, 2, 2);
       if (f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision {
       if (!f.tableOne) return std::nullopt;
       return GeneRaiseOrCall(f);
     }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (Decision d = CutOffConnectorRaise(f, 0.13)) return d;
       if (f.gene > 50 && IsOneOfTheTopConnectors(f)) return Raise(f, 1, 2);
       if (f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision {
       if (!f.humanInHand) return std::nullopt;
       // The gene is cut by 20 here: gene 60 raises on a roll of 40 or less and limps otherwise.
       return Roll() <= f.gene - 20 ? Raise(f, 1, 1) : Call(f);
     }},
    {[](P f) { return IsClass(f, "Medium connectors") && f.suited; }, CutOffSuitedConnectors,
     [](P f) -> Decision { return Raise(f, 1, 2); }, UserInHandGeneRaise},
    {[](P f) { return IsClass(f, "Medium connectors") && !f.suited; },
     [](P f) -> Decision {
       if (f.level >= 6 && f.stackBB > 20) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision {
       if (f.humanInHand && Roll() <= f.gene) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "Small connectors") && f.suited; }, CutOffSuitedConnectors,
     [](P f) -> Decision { return Raise(f, 1, 2); },
     [](P f) -> Decision { return Roll() <= 15 ? Raise(f, 1, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "Small connectors") && !f.suited; },
     [](P f) -> Decision {
       if (f.level >= 6 && f.stackBB > 24) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision {
       // Gene 70 limps on a roll of 45 or less; any higher roll gives no decision.
       if (Roll() <= f.gene - 25) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return f.suited; },
     [](P f) -> Decision {
       if (f.level >= 10 && f.stackBB > 20) return Raise(f, 1, 2);
       return std::nullopt;
     },
     AsTough,
     [](P f) -> Decision {
       if (f.gene > 80 && f.stackBB > 80) return Call(f);
       return std::nullopt;
     }},
    {[](P) { return true; }, CutOffTightUser, CutOffTightUser, nullptr},
};

// "cash game, suited, H and RRL: call".
bool SuitedCashCall(P f) {
  return CashCallForRarelyRaisingUser(f) && f.suited;
}

Decision ButtonSuitedOrAnyHand(P f) {
  // Needs table one and 50 big blinds. Every branch below gives the same raise, so the result is
  // that raise whenever any test holds.
  if (!f.tableOne || f.stackBB < 50) return std::nullopt;
  if ((PlayRatio() < 0.12 && ManyHandsDealt()) || f.level >= 10) return Raise(f, 0, 2);
  if (f.humanInHand && RestealRatio() < 0.2 && ManyHandsDealt()) return Raise(f, 0, 2);
  if (f.level >= 6) return Raise(f, 0, 2);
  return std::nullopt;
}

Decision ButtonSteal(P f) {
  // Used for the second and third cells of the button's steal row, whose first cell is empty.
  if (!f.tableOne || f.stackBB < 20 || !ManyHandsDealt()) return std::nullopt;
  if (f.humanInHand && (RestealRatio() < 0.2 || PlayRatio() < 0.12)) return Raise(f, 2, 2);
  if ((Is(f, "Aggressive") && f.gene > 15) || f.level > 5) return Raise(f, 2, 2);
  return std::nullopt;
}

Decision ButtonTightUser(P f) {
  if (PlayRatio() < 0.1 && ManyHandsDealt() && f.humanInHand && BothAtLeast(f, 8, 7)) {
    WriteNote(
        ": Punishing Overly Tight Human behind me by raising with any two big cards (38171).");
    return Raise(f, 1, 2);
  }
  return std::nullopt;
}

// The button's connectors: a limp in a cash game against a user who rarely raises limpers,
// then a raise into the user, a limp on a deep stack, else a raise by gene or level.
struct ButtonConnectors {
  // ButtonSuitedConnectors reads these in order: the stack floor for the cash limp, the gene and
  // the level that let it raise into the human, the stack that limps, and the level that forces
  // the last raise.
  int32_t cashBBsAtLeast;
  int32_t userGeneAtLeast;
  int32_t userLevelAtLeast;
  int32_t limpBBsAtLeast;
  int32_t raiseLevelAtLeast;
};

// Worked example with the medium suited values {20, 90, 6, 28, 8}: there is no cash limp and no
// human, and 25 big blinds misses the 28 limp. At 20 or more big blinds it then raises on a roll
// at or under the gene, or at level 8.
Decision ButtonSuitedConnectors(P f, const ButtonConnectors& c) {
  if (f.stackBB >= c.cashBBsAtLeast && CashCallForRarelyRaisingUser(f)) return Call(f);
  if (f.humanInHand && (f.gene >= c.userGeneAtLeast || f.level >= c.userLevelAtLeast)) {
    return Raise(f, 0, 2);
  }
  if (f.stackBB >= c.limpBBsAtLeast) return Call(f);
  if (f.stackBB >= 20 && (Roll() <= f.gene || f.level >= c.raiseLevelAtLeast)) {
    return Raise(f, 1, 2);
  }
  return std::nullopt;
}

Decision ButtonOffsuitConnectors(P f, bool cashCall, int32_t raiseLevelAtLeast) {
  // The caller builds cashCall. For medium offsuit connectors it needs over 50 big blinds; for
  // small ones it needs at least 40 and a gene over 75.
  if (cashCall) return Call(f);
  if (f.level >= raiseLevelAtLeast) return Raise(f, 1, 2);
  if (f.stackBB >= 30) return Call(f);
  if (f.stackBB >= 20 && (Roll() <= f.gene || f.level >= 10)) return Raise(f, 1, 2);
  return std::nullopt;
}

// Same row shape as the cut-off table, ending in two rows that accept every hand. The first of
// them leaves its first cell empty and the second leaves its last cell empty.
const GridRow kButtonRows[] = {
    {BigPair, [](P f) -> Decision { return Roll() > 50 ? Call(f) : Raise(f, 2, 2); },
     [](P f) -> Decision { return f.humanInHand ? Raise(f, 3, 1) : Call(f); },
     [](P f) -> Decision { return Roll() > 70 ? Call(f) : Raise(f, 3, 1); }},
    {SmallPair, SmallPairByDeadMoney, AsTough,
     [](P f) -> Decision { return Roll() > 95 ? Call(f) : Raise(f, 2, 2); }},
    {BigAce,
     [](P f) -> Decision {
       if (SuitedCashCall(f)) return Call(f);
       return Roll() <= 65 || f.level >= 5 ? Raise(f, 1, 3) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision {
       if (SuitedCashCall(f)) return Call(f);
       // Offsuit A9 or A8 always raises here. Suited ones raise on a roll of 35 or less or from
       // level 5, and limp otherwise.
       return Roll() <= 35 || f.level >= 5 || !f.suited ? Raise(f, 0, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small") && f.suited; },
     [](P f) -> Decision {
       if (SuitedCashCall(f)) return Call(f);
       return Roll() <= 15 || f.level >= 8 ? Raise(f, 1, 2) : Call(f);
     },
     [](P f) -> Decision { return Raise(f, 3, 1); }, GeneRaiseOrCall},
    {[](P f) { return IsClass(f, "Ace small") && !f.suited; },
     [](P f) -> Decision {
       if (Roll() <= f.gene || f.level >= 6) return Raise(f, 2, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); }, GeneRaiseOrCall},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision { return Roll() <= 99 || f.level >= 6 ? Raise(f, 2, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision { return Roll() <= 98 || f.level >= 4 ? Raise(f, 1, 3) : Call(f); },
     [](P f) -> Decision { return Roll() <= 99 || f.level >= 4 ? Raise(f, 2, 2) : Call(f); },
     [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (SuitedCashCall(f)) return Call(f);
       // Offsuit big connectors always raise; suited ones need a roll within the gene or level 5.
       return Roll() <= f.gene || f.level >= 5 || !f.suited ? Raise(f, 1, 2) : Call(f);
     },
     [](P f) -> Decision { return Raise(f, 1, 3); }, GeneRaiseOrCall},
    {[](P f) { return IsClass(f, "Medium connectors") && f.suited; },
     [](P f) {
       return ButtonSuitedConnectors(f, {20, 90, 6, 28, 8});
     },
     [](P f) -> Decision {
       if (f.gene > 50 || f.level >= 4) return Raise(f, 2, 2);
       if (f.stackBB >= 20) return Call(f);
       return std::nullopt;
     },
     GeneRaiseOrCall},
    {[](P f) { return IsClass(f, "Medium connectors") && !f.suited; },
     [](P f) {
       return ButtonOffsuitConnectors(f, f.stackBB > 50 && CashCallForRarelyRaisingUser(f), 4);
     },
     [](P f) -> Decision {
       if (Roll() <= 80) return Raise(f, 1, 3);
       if (f.stackBB >= 20) return Call(f);
       return std::nullopt;
     },
     GeneRaiseOrCall},
    {[](P f) { return IsClass(f, "Small connectors") && f.suited; },
     [](P f) {
       return ButtonSuitedConnectors(f, {20, 95, 8, 30, 8});
     },
     [](P f) -> Decision {
       if (f.gene > 50 || f.level >= 4) return Raise(f, 2, 2);
       if (f.stackBB >= 21) return Call(f);
       return std::nullopt;
     },
     [](P f) -> Decision { return Roll() * 2 <= f.gene ? Raise(f, 1, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "Small connectors") && !f.suited; },
     [](P f) {
       return ButtonOffsuitConnectors(
           f, f.stackBB >= 40 && f.gene > 75 && CashCallForRarelyRaisingUser(f), 5);
     },
     [](P f) -> Decision {
       if (Roll() <= 70) return Raise(f, 1, 3);
       if (f.stackBB >= 24) return Call(f);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (Roll() <= f.gene) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return f.handKey >= HV(13) && f.tableOne; },
     [](P f) -> Decision {
       // Level 5 raises outright. Below that, more than 10 big blinds and a roll within the gene
       // are both needed.
       if (f.level >= 5) return Raise(f, 1, 2);
       if (f.stackBB > 10 && Roll() <= f.gene) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 1, 2); },
     [](P f) -> Decision { return Raise(f, 1, 1); }},
    {[](P f) { return f.suited; }, ButtonSuitedOrAnyHand, AsTough,
     [](P f) -> Decision {
       if (Roll() <= f.gene) return Call(f);
       return std::nullopt;
     }},
    {[](P) { return true; }, nullptr, ButtonSteal, ButtonSteal},
    {[](P) { return true; }, ButtonTightUser, ButtonTightUser, nullptr},
};

// Holds two tests, each paired with its note, and a trailing 4 passed as is. The second test asks
// for both cards to be at least 10 rather than 8.
const RedzoneRow kCutOffRedzone{
    [](P f) { return f.handKey >= HV(12.1) || BothAtLeast(f, 8, 8); },
    ": Tessaly Redzone Move (50008).",
    [](P f) { return f.handKey >= HV(14.06) || BothAtLeast(f, 10, 10); },
    ": Tessaly Redzone Move (50009).", 4};

const RedzoneRow kButtonRedzone{
    [](P f) { return f.handKey >= HV(11.1) || BothAtLeast(f, 8, 8); },
    ": Tessaly Redzone Move (50010).",
    [](P f) { return f.handKey >= HV(13.08) || BothAtLeast(f, 10, 10); },
    ": Tessaly Redzone Move (50011).", 4};

}  // namespace

Decision DecideCutOff(const PreflopFrame& f) {
  // The grid only runs when the redzone check returns no decision.
  if (Decision d = RedzoneMoves(f, kCutOffRedzone)) return d;
  return RunGrid(kCutOffRows, f);
}

Decision DecideButton(const PreflopFrame& f) {
  if (Decision d = RedzoneMoves(f, kButtonRedzone)) return d;
  return RunGrid(kButtonRows, f);
}

}  // namespace velmora::preflop
