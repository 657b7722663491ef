// The limped pot from early and middle position, the cut-off and the button.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limped/limped_rules.h"

namespace velmora::preflop {

namespace {

// True only for JJ, QQ and TT; KK and AA are left to TopPair, so the early table pairs "KK" with
// BigPair to cover kings down to tens in one row while aces keep their own row.
bool BigPair(P f) {
  return IsClass(f, "JJ") || IsClass(f, "QQ") || IsClass(f, "TT");
}
// Middle, cut-off and button tables use this as one row for KK and AA, so both share a row's
// decisions there; only the early table separates aces.
bool TopPair(P f) {
  return IsClass(f, "KK") || IsClass(f, "AA");
}

// "roll > t: call; otherwise" the raise.
Decision CallAbove(P f, int32_t t, Decision (*raise)(P)) {
  // The raise is a plain function pointer, so only captureless lambdas can be passed; with t = 98
  // a roll of 99 calls and a roll of 98 or less runs the raise.
  return Roll() > t ? Call(f) : raise(f);
}
Decision CallAboveGene(P f, float a, float b) {
  // The seat's gene is the cut-off here, so a higher gene means more raises: with gene 30, a roll
  // of 31 calls and 30 raises with Raise(f, a, b).
  return Roll() > f.gene ? Call(f) : Raise(f, a, b);
}

Decision DeadMoneyAceAtTableOne(P f, float a, float b) {
  // Off table one the row passes on with no decision; on table one it always decides, either
  // raising or calling.
  if (!f.tableOne) return std::nullopt;
  const int32_t roll = Roll();
  // A suited hand raises whatever the roll; offsuit raises only on a roll at or below the gene and
  // calls otherwise.
  return roll <= f.gene || f.suited ? Raise(f, a, b) : Call(f);
}

Decision CallIf(P f, bool fires) {
  // Never folds: the result is a call or no decision, so a false condition lets the next rule
  // decide.
  if (fires) return Call(f);
  return std::nullopt;
}

// "roll > gene and level < 6: call; otherwise raise[1, E + 3]".
Decision KingJackByGene(P f) {
  // The roll is drawn before the level test, so it is used up even when the level alone forces the
  // raise.
  const int32_t roll = Roll();
  return roll > f.gene && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 3);
}

// "cash: fold; H, suited and level >= 4: call; otherwise next".
Decision SuitedBigConnectorsAgainstTheUser(P f) {
  // The cash-game fold comes before the user test, so in cash this always decides; otherwise the
  // result is only a call or no decision.
  if (f.cashGame) return Fold();
  return CallIf(f, f.humanInHand && f.suited && f.level >= 4);
}

// ---- Early position ----

const GridRow kEarlyRows[] = {
    {[](P f) { return IsClass(f, "AA"); },
     [](P f) -> Decision {
       // The roll is drawn only when the user is in the hand and SkillLevel is above 1; a roll at
       // or below the gene then slow-plays aces with a call, and every other case raises over the
       // limpers.
       if (f.humanInHand && SkillLevel() > 1 && Roll() <= f.gene) return Call(f);
       return RaiseOverLimpers(f, 2, 2);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 3); }},
    {[](P f) { return IsClass(f, "KK") || BigPair(f); },
     [](P f) { return CallAbove(f, 98, [](P g) { return RaiseOverLimpers(g, 2, 2); }); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 3); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) { return CallAbove(f, 20, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) { return CallAbove(f, 50, [](P g) { return RaiseOverLimpers(g, 2, 1); }); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) { return CallAbove(f, 10, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) { return CallAbove(f, 70, [](P g) { return RaiseOverLimpers(g, 2, 2); }); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) { return CallAbove(f, 70, [](P g) { return RaiseOverLimpers(g, 1, 2); }); }, AsTough,
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // All three must hold to call, so offsuit ace-jack always raises here, as does any ace-jack
       // from level 6.
       return roll > f.gene && f.suited && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) { return CallAbove(f, 80, [](P g) { return Raise(g, 1, 2); }); }},
    {[](P f) { return IsClass(f, "AT") && f.suited; },
     [](P f) -> Decision {
       // Suited ace-ten raises only from level 8; below that this slot passes on.
       if (f.level >= 8) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     AsTough, [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 2, 1); }); }},
    {[](P f) { return IsClass(f, "AT") && !f.suited; },
     [](P f) -> Decision {
       // Offsuit ace-ten needs level 12 before this slot acts at all.
       if (f.level >= 12) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     AsTough,
     [](P f) -> Decision {
       // Half the rolls (at or below 50) give raise[1, 1]; the rest pass on.
       if (Roll() <= 50) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8") || IsClass(f, "Ace small"); },
     [](P f) -> Decision {
       // All three are needed: a key at or above HV(14.08), level 12 or more and suited; anything
       // else passes on.
       if (f.handKey >= HV(14.08) && f.level >= 12 && f.suited) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.level >= 8) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // Only suited hands on table one with a key from HV(14.06) reach the gene roll; the rest
       // pass on.
       if (!(f.tableOne && f.handKey >= HV(14.06) && f.suited)) return std::nullopt;
       return CallAboveGene(f, 1, 1);
     }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       // Offsuit king-queen in cash folds before the user test; with no user in the hand this
       // passes on, level 6 or more raises, and below that only suited calls while offsuit passes.
       if (f.cashGame && !f.suited) return Fold();
       if (!f.humanInHand) return std::nullopt;
       if (f.level >= 6) return RaiseOverLimpers(f, 1, 2);
       return CallIf(f, f.suited);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 95, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "Big connectors") || IsClass(f, "KJ"); }, nullptr, nullptr,
     [](P f) { return CallIf(f, f.tableOne && f.suited); }},
    {[](P f) { return IsClass(f, "Small connectors") || IsClass(f, "Medium connectors"); },
     [](P f) -> Decision {
       // Nothing happens without the user in the hand and a stack above 18 BB; from level 12 any
       // of these raise, below that only suited ones against a user who rarely raises limpers.
       if (!f.humanInHand || f.stackBB <= 18) return std::nullopt;
       if (f.level >= 12) return Raise(f, 1, 2);
       if (f.suited && f.humanRarelyRaisesLimpers) return Raise(f, 1, 2);
       return std::nullopt;
     },
     AsTough, [](P f) { return CallIf(f, f.tableOne && f.suited); }},
};

// ---- Middle position ----

Decision MiddleSmallAce(P f) {
  // The cash fold comes first; the roll is then drawn every time, but it matters only at position
  // code 3.
  if (f.cashGame) return Fold();
  const int32_t roll = Roll();
  // Level 6 or more raises regardless of the roll and position; e.g. position 5 at level 4 skips
  // the raise and calls only if suited with no early limpers.
  if ((roll <= f.gene && f.position == 3) || f.level >= 6) return RaiseOverLimpers(f, 1, 2);
  return CallIf(f, f.suited && EarlyLimpers() == 0);
}

Decision MiddleAggressiveSmallAce(P f) {
  // Position codes 4 or lower, or level 6 or more, raise; anything else passes on, so this never
  // calls or folds.
  if (f.position <= 4 || f.level >= 6) return RaiseOverLimpers(f, 1, 2);
  return std::nullopt;
}

Decision MiddleConnectors(P f) {
  // All four gates must hold: table one, suited, at least two players already entered and a stack
  // of 24 BB or more.
  if (f.tableOne && f.suited && Entered() >= 2 && f.stackBB >= 24) return Call(f);
  return std::nullopt;
}

Decision MiddleAggressiveConnectors(P f) {
  // Same gates as MiddleConnectors but without the entered count; once past them, the gene roll
  // chooses between a call and raise[1, E + 3].
  if (!(f.tableOne && f.suited && f.stackBB >= 24)) return std::nullopt;
  return Roll() > f.gene ? Call(f) : RaiseOverLimpers(f, 1, 3);
}

// The middle-position table, in the same layout as the early one but with TopPair and BigPair as
// row tests and ace-ten in a single row for both suits.
const GridRow kMiddleRows[] = {
    {TopPair, [](P f) { return CallAbove(f, 80, [](P g) { return RaiseOverLimpers(g, 2, 2); }); },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 3); }},
    {BigPair, [](P f) { return CallAbove(f, 99, [](P g) { return RaiseOverLimpers(g, 2, 2); }); },
     AsTough, [](P f) -> Decision { return Raise(f, 6, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) { return CallAbove(f, 5, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) -> Decision { return Raise(f, 4, 2); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) { return CallAbove(f, 5, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // LaterThanUser forces the raise, so the call happens only on a roll above 70 when the user
       // is not acting before this seat.
       return roll <= 70 || LaterThanUser(f) ? RaiseOverLimpers(f, 2, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) { return CallAbove(f, 70, [](P g) { return RaiseOverLimpers(g, 1, 2); }); }, AsTough,
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 1); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // The call needs all four: a roll above the gene, offsuit, level below 5 and at least one
       // early limper; e.g. suited ace-jack always raises.
       return roll > f.gene && !f.suited && f.level < 5 && EarlyLimpers() > 0
                  ? Call(f)
                  : RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       // Cash folds first; after that, position code 3 raises whatever the roll, while position
       // codes 4 or lower raise only on a roll at or below the gene.
       if (f.cashGame) return Fold();
       const int32_t roll = Roll();
       if ((roll <= f.gene && f.position <= 4) || f.position == 3 || f.level >= 6) {
         return RaiseOverLimpers(f, 1, 2);
       }
       // Only suited ace-ten with no limpers from position codes 6 to 8 calls; the rest pass on.
       return CallIf(f, f.suited && EarlyLimpers() == 0);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); }, MiddleSmallAce,
     MiddleAggressiveSmallAce, [](P f) { return DeadMoneyAceAtTableOne(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small"); },
     [](P f) -> Decision {
       // Cash folds; in tournaments only suited small aces from level 8 raise, and the rest pass
       // on.
       if (f.cashGame) return Fold();
       if (f.suited && f.level >= 8) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // A suited hand at position code 4 or lower, or any at level 8 or more, raises; otherwise
       // only suited with no early limpers calls.
       if ((f.position <= 4 && f.suited) || f.level >= 8) return RaiseOverLimpers(f, 1, 2);
       return CallIf(f, f.suited && EarlyLimpers() == 0);
     },
     [](P f) { return CallIf(f, f.tableOne && f.suited); }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       // As in the early table, but position code 3 also raises, whatever the level.
       if (f.cashGame && !f.suited) return Fold();
       if (!f.humanInHand) return std::nullopt;
       if (f.position == 3 || f.level >= 6) return RaiseOverLimpers(f, 1, 2);
       return CallIf(f, f.suited);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 80, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       // Outside cash, king-jack always decides: below level 8 it calls and from 8 it raises.
       if (f.cashGame) return Fold();
       return f.level < 8 ? Call(f) : RaiseOverLimpers(f, 1, 2);
     },
     KingJackByGene, [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors"); }, SuitedBigConnectorsAgainstTheUser,
     [](P f) -> Decision {
       if (f.cashGame) return Fold();
       // Without the user in the hand, or below level 4, this passes on.
       if (!(f.humanInHand && f.level >= 4)) return std::nullopt;
       return Roll() > f.gene ? Call(f) : RaiseOverLimpers(f, 1, 3);
     },
     [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Medium connectors") || IsClass(f, "Small connectors"); },
     MiddleConnectors, MiddleAggressiveConnectors,
     [](P f) { return CallIf(f, f.tableOne && f.suited); }},
};

// ---- Cut-off and button ----

Decision LateAceCompletes(P f, int32_t raiseLevel, float a) {
  // Every branch needs suited, so offsuit always passes on; cash suited calls before the level is
  // checked, e.g. a suited A8 on the button in a tournament at level 7 (raiseLevel 6, a 2) gives
  // raise[2, E + 2].
  if (f.cashGame && f.suited) return Call(f);
  if (f.suited && f.level >= raiseLevel) return RaiseOverLimpers(f, a, 2);
  return CallIf(f, f.suited && EarlyLimpers() == 0);
}

Decision CutOffAggressiveConnectors(P f) {
  // Passes on unless the user is in the hand and the hand is suited; past that it always raises or
  // calls.
  if (!(f.humanInHand && f.suited)) return std::nullopt;
  const int32_t roll = Roll();
  return roll <= f.gene || f.level >= 5 ? RaiseOverLimpers(f, 1, 2) : Call(f);
}

// The cut-off table: the premium rows raise far more often than in middle position (95 instead of
// 70 for ace-king).
const GridRow kCutOffRows[] = {
    {TopPair, [](P f) { return CallAbove(f, 95, [](P g) { return RaiseOverLimpers(g, 2, 2); }); },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 3); }},
    {BigPair, [](P f) { return CallAbove(f, 99, [](P g) { return RaiseOverLimpers(g, 2, 2); }); },
     AsTough, [](P f) -> Decision { return Raise(f, 4, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) { return CallAbove(f, 10, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 2, 2); }); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) { return CallAbove(f, 5, [](P g) { return Raise(g, 1, 2); }); }, AsTough,
     [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Raises on a roll of 95 or less or when the user acts before; calls only on a roll above
       // 95 with the user not acting first.
       return roll <= 95 || LaterThanUser(f) ? RaiseOverLimpers(f, 2, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       return roll <= 95 || LaterThanUser(f) ? RaiseOverLimpers(f, 1, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return RaiseOverLimpers(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Like middle position, but the user acting before also rules out the call.
       return roll > f.gene && !f.suited && f.level < 5 && EarlyLimpers() > 0 && !LaterThanUser(f)
                  ? Call(f)
                  : RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) { return CallAboveGene(f, 1, 2); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       if (f.cashGame) return Fold();
       // The roll is drawn first every time; level 6 or more raises even when the roll is above
       // the gene.
       if (Roll() <= f.gene || f.level >= 6) return RaiseOverLimpers(f, 1, 2);
       return CallIf(f, f.suited && EarlyLimpers() == 0);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) { return LateAceCompletes(f, 6, 1); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); },
     [](P f) { return DeadMoneyAceAtTableOne(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small"); },
     [](P f) -> Decision {
       // Only suited small aces from level 8 raise; the rest pass on.
       if (f.suited && f.level >= 8) return RaiseOverLimpers(f, 1, 2);
       return std::nullopt;
     },
     AsTough, [](P f) { return CallIf(f, f.tableOne && (f.gene > 80 || f.suited)); }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // The call needs a roll above the gene and a level below 6; anything else raises.
       return roll > f.gene && f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 2);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (f.cashGame) return Fold();
       // Outside cash, king-jack calls below level 6 and raises[1, E + 3] from level 6.
       return f.level < 6 ? Call(f) : RaiseOverLimpers(f, 1, 3);
     },
     KingJackByGene, [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors"); }, SuitedBigConnectorsAgainstTheUser,
     [](P f) -> Decision {
       // A roll at or below the gene or level 4 raises; otherwise suited calls and offsuit passes
       // on.
       if (Roll() <= f.gene || f.level >= 4) return RaiseOverLimpers(f, 1, 2);
       return CallIf(f, f.suited);
     },
     [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Medium connectors") || IsClass(f, "Small connectors"); },
     [](P f) { return CallIf(f, f.tableOne && f.suited && Entered() >= 3 && f.stackBB >= 24); },
     CutOffAggressiveConnectors, [](P f) { return CallIf(f, f.tableOne && f.suited); }},
};

Decision ButtonConnectors(P f) {
  // With the user in the hand and more than three entered, the raise uses 0 as its first factor;
  // otherwise the hand calls when suited or when more than one has entered, e.g. offsuit with one
  // entered passes on.
  if (f.humanInHand && Entered() > 3) return Raise(f, 0, 2);
  return CallIf(f, f.suited || Entered() > 1);
}

Decision ButtonAggressiveConnectors(P f) {
  // A roll at or below the gene or level 5 raises; otherwise suited calls and offsuit passes on.
  if (Roll() <= f.gene || f.level >= 5) return RaiseOverLimpers(f, 1, 2);
  return CallIf(f, f.suited);
}

Decision ButtonPair(P f) {
  // Never passes on: either the raise against the user with more than three entered, or a call.
  if (f.humanInHand && Entered() > 3) return Raise(f, 0, 2);
  return Call(f);
}

Decision CashSuitedCallOrFold(P f) {
  // Always decides: outside cash every hand folds, and in cash only suited calls.
  return f.cashGame && f.suited ? Call(f) : Fold();
}

// The button table: aces and kings never call in their first slot, and the top aces call only on
// rolls above 95 to 99.
const GridRow kButtonRows[] = {
    {TopPair,
     [](P f) -> Decision {
       // Never calls: with the user in the hand and three or more entered the raise is raise[3, E
       // + 3], otherwise raise[1, E + 2].
       if (f.humanInHand && Entered() >= 3) return RaiseOverLimpers(f, 3, 3);
       return RaiseOverLimpers(f, 1, 2);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {BigPair, [](P f) { return CallAbove(f, 99, [](P g) { return RaiseOverLimpers(g, 2, 2); }); },
     AsTough, [](P f) -> Decision { return Raise(f, 5, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); }, ButtonPair, AsTough,
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 2, 2); }); }},
    {[](P f) { return IsClass(f, "Small pair"); }, ButtonPair, AsTough,
     [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Calls only on a roll above 95 with the user not acting first.
       return roll <= 95 || LaterThanUser(f) ? RaiseOverLimpers(f, 2, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 4, 2); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Calls only on a roll above 98 with the user not acting first.
       return roll <= 98 || LaterThanUser(f) ? RaiseOverLimpers(f, 2, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       const int32_t roll = Roll();
       // Raises on a roll of 99 or less, and on any roll when the user acts first; otherwise
       // calls.
       return roll <= 99 || LaterThanUser(f) ? RaiseOverLimpers(f, 1, 3) : Call(f);
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); },
     [](P f) { return CallAboveGene(f, 2, 1); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "A9"); },
     [](P f) -> Decision {
       // Suited, level 6 or more, or the user acting first raises; offsuit below level 6 passes
       // on.
       if (f.suited || f.level >= 6 || LaterThanUser(f)) return RaiseOverLimpers(f, 2, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return DeadMoneyAceAtTableOne(f, 1, 2); }},
    {[](P f) { return IsClass(f, "A8"); }, [](P f) { return LateAceCompletes(f, 6, 2); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return DeadMoneyAceAtTableOne(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Ace small"); }, [](P f) { return LateAceCompletes(f, 8, 1); },
     AsTough,
     [](P f) -> Decision {
       // Off table one this passes on; on table one it calls on a roll at or below the gene or
       // when suited, and never raises.
       if (!f.tableOne) return std::nullopt;
       const int32_t roll = Roll();
       return CallIf(f, roll <= f.gene || f.suited);
     }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 1, 2); },
     [](P f) -> Decision { return RaiseOverLimpers(f, 2, 2); },
     [](P f) { return CallAbove(f, 90, [](P g) { return Raise(g, 1, 1); }); }},
    {[](P f) { return IsClass(f, "KJ"); }, CashSuitedCallOrFold,
     [](P f) { return CallAbove(f, 90, [](P g) { return RaiseOverLimpers(g, 1, 3); }); },
     [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors"); }, CashSuitedCallOrFold,
     [](P f) -> Decision {
       // Cash always calls; outside cash this never passes on, either raising[1, E + 3] or
       // calling.
       if (f.cashGame) return Call(f);
       const int32_t roll = Roll();
       return roll <= f.gene || f.level >= 4 ? RaiseOverLimpers(f, 1, 3) : Call(f);
     },
     [](P f) { return CallAboveGene(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Medium connectors"); }, ButtonConnectors,
     ButtonAggressiveConnectors, [](P f) { return CallIf(f, f.tableOne); }},
    {[](P f) { return IsClass(f, "Small connectors"); }, ButtonConnectors,
     ButtonAggressiveConnectors, [](P f) { return CallIf(f, f.tableOne && f.suited); }},
};

}  // namespace

// Each public entry point hands its seat's table to RunGrid; the rows and slots that fire are
// chosen there.
Decision DecideLimpedEarly(const PreflopFrame& f) {
  return RunGrid(kEarlyRows, f);
}

Decision DecideLimpedMiddle(const PreflopFrame& f) {
  return RunGrid(kMiddleRows, f);
}

Decision DecideLimpedCutOff(const PreflopFrame& f) {
  return RunGrid(kCutOffRows, f);
}

Decision DecideLimpedButton(const PreflopFrame& f) {
  return RunGrid(kButtonRows, f);
}

}  // namespace velmora::preflop
