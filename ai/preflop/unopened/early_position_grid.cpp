// The unopened pot from early position (codes 6 to 8, no blind marker).
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/unopened/open_grid.h"

namespace velmora::preflop {

namespace {

// "H only: when (code 6 or 7, or level >= L), roll <= n: raise; then skill <= 1 and RRL: call".
Decision AggressiveAce(P f, int32_t level, int32_t rollAtMost, float a, float b) {
  if (!f.humanInHand) return std::nullopt;
  // Position code 8 can only raise here once the level reaches `level`. For example,
  // AggressiveAce(f, 6, 70, 1, 3) at code 8 and level 5 skips straight to the call test.
  if ((f.position == 6 || f.position == 7 || f.level >= level) && Roll() <= rollAtMost) {
    return Raise(f, a, b);
  }
  if (SkillLevel() <= 1 && f.humanRarelyRaisesLimpers) return Call(f);
  return std::nullopt;
}

// Rows pass levels from 10 up to 16, so the weaker the row's hand, the later in the event this
// raise starts.
Decision HumanAtLevel(P f, int32_t level) {
  if (f.humanInHand && f.level >= level) return Raise(f, 0, 2);
  return std::nullopt;
}

// Only table one plays this. A roll at or below the gene raises; otherwise skill level 1 or lower
// calls.
Decision DeadMoneyGeneRaise(P f) {
  if (!f.tableOne) return std::nullopt;
  if (Roll() <= f.gene) return Raise(f, 1, 1);
  if (SkillLevel() <= 1) return Call(f);
  return std::nullopt;
}

Decision ToughConnectors(P f, int32_t callBBs) {
  if (!f.humanInHand || SkillLevel() <= 1) return std::nullopt;
  // BrannockRaises is tried before the limper-habit call, and its note is written before the raise
  // is built.
  if (BrannockRaises(f)) {
    WriteNote(kBrannockNote);
    return Raise(f, 0, 2);
  }
  // The stack floor is 24 big blinds for suited medium connectors and 28 for suited small
  // connectors.
  if (f.humanRarelyRaisesLimpers && f.stackBB >= callBBs) return Call(f);
  return std::nullopt;
}

Decision DeadMoneyConnectors(P f) {
  if (!f.tableOne) return std::nullopt;
  return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f);
}

const GridRow kRows[] = {
    {[](P f) { return IsClass(f, "AA"); },
     [](P f) -> Decision { return Roll() > 65 ? Call(f) : Raise(f, 0, 2); },
     [](P f) -> Decision { return Roll() <= 35 ? Raise(f, 3, 1) : Call(f); },
     [](P f) -> Decision { return Roll() <= 50 ? Raise(f, 3, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "KK"); },
     [](P f) -> Decision { return Roll() <= 99 || f.level >= 6 ? Raise(f, 0, 2) : Call(f); },
     [](P f) -> Decision { return Roll() <= 80 ? Raise(f, 3, 2) : Call(f); },
     [](P f) -> Decision { return Roll() <= 95 ? Raise(f, 4, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) -> Decision {
       // Off table one this always raises, whatever the roll.
       return Roll() <= 99 || f.level >= 6 || !f.tableOne ? Raise(f, 0, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 2, 3); }},
    {[](P f) { return IsClass(f, "JJ"); },
     [](P f) -> Decision {
       return Roll() <= 80 || f.level >= 4 || !f.tableOne ? Raise(f, 0, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "TT"); },
     [](P f) -> Decision {
       return Roll() <= 90 || f.level >= 6 || !f.tableOne ? Raise(f, 0, 2) : Call(f);
     },
     AsTough, [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       // Checked in order: a tight player in the hand first, then level 8 and up, and only then
       // the roll against DM().
       if (PlayRatio() < 0.12 && f.humanInHand) return Raise(f, 0, 2);
       if (f.level >= 8) return Raise(f, 1, 2);
       return Roll() <= DM() ? Call(f) : Raise(f, 2, 2);
     },
     [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision { return Raise(f, 4, 1); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       if (PlayRatio() < 0.1 && f.humanInHand) return Raise(f, 0, 2);
       return Roll() <= DM() ? Call(f) : Raise(f, 0, 2);
     },
     [](P f) -> Decision { return Roll() > 50 ? Call(f) : Raise(f, 3, 1); },
     [](P f) -> Decision {
       // Off table one this cell declines rather than calling.
       if (!f.tableOne) return std::nullopt;
       return Roll() > 35 ? Call(f) : Raise(f, 4, 1);
     }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision { return Roll() <= 98 || f.level >= 8 ? Raise(f, 0, 2) : Call(f); },
     [](P f) -> Decision { return Roll() <= 70 || f.level >= 8 ? Raise(f, 3, 1) : Call(f); },
     [](P f) -> Decision { return Roll() > 80 ? Call(f) : Raise(f, 2, 3); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision { return Roll() <= 99 || f.level >= 8 ? Raise(f, 0, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 4, 1); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision { return Roll() <= 95 || f.level >= 5 ? Raise(f, 0, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Roll() > 70 ? Call(f) : Raise(f, 3, 1); }},
    {[](P f) { return IsClass(f, "AT") && f.suited; }, [](P f) { return HumanAtLevel(f, 10); },
     [](P f) { return AggressiveAce(f, 6, 70, 1, 3); },
     [](P f) -> Decision {
       if (!f.tableOne) return std::nullopt;
       return Roll() > 95 ? Call(f) : Raise(f, 1, 1);
     }},
    {[](P f) { return IsClass(f, "AT") && !f.suited; }, [](P f) { return HumanAtLevel(f, 12); },
     [](P f) { return AggressiveAce(f, 6, 50, 2, 2); },
     [](P f) -> Decision {
       if (!f.tableOne) return std::nullopt;
       if (Roll() <= f.gene) return Raise(f, 1, 1);
       // Skill level 1 or lower also raises here, the same size as a gene roll win.
       if (SkillLevel() <= 1) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "A9") && f.suited; }, [](P f) { return HumanAtLevel(f, 13); },
     [](P f) { return AggressiveAce(f, 6, 70, 2, 2); }, DeadMoneyGeneRaise},
    {[](P f) { return IsClass(f, "A9"); }, [](P f) { return HumanAtLevel(f, 14); }, AsTough,
     nullptr},
    {[](P f) { return IsClass(f, "A8") && f.suited; }, [](P f) { return HumanAtLevel(f, 14); },
     [](P f) { return AggressiveAce(f, 8, 70, 2, 2); }, DeadMoneyGeneRaise},
    {[](P f) { return IsClass(f, "A8"); }, [](P f) { return HumanAtLevel(f, 15); }, AsTough,
     nullptr},
    {[](P f) { return IsClass(f, "Ace small") && f.suited; },
     [](P f) { return HumanAtLevel(f, 14); }, AsTough,
     [](P f) -> Decision {
       if (!f.tableOne) return std::nullopt;
       // The roll is tripled before the gene comparison. For example, a gene of 60 raises only on
       // rolls of 20 or lower.
       if (Roll() * 3 <= f.gene) return Raise(f, 1, 1);
       if (SkillLevel() <= 1) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "Ace small"); }, [](P f) { return HumanAtLevel(f, 16); }, AsTough,
     nullptr},
    {[](P f) { return IsClass(f, "KQ") && f.suited; },
     [](P f) -> Decision {
       if (!f.humanInHand) return std::nullopt;
       const int32_t roll = Roll();
       // All four conditions must hold for the call; anything else raises. For example, gene 40,
       // roll 55, code 7, level 2 in a tournament calls.
       if (roll > f.gene && f.position != 6 && f.level < 4 &&
           !(f.cashGame && f.humanRarelyRaisesLimpers)) {
         return Call(f);
       }
       return Raise(f, 0, 2);
     },
     AsTough, [](P f) -> Decision { return Roll() > 95 ? Call(f) : Raise(f, 3, 1); }},
    {[](P f) { return IsClass(f, "KQ") && !f.suited; },
     [](P f) -> Decision {
       if (!f.humanInHand) return std::nullopt;
       // The seat raises on a roll of 10 or lower, from position code 6, or from level 5.
       // Otherwise it returns nullopt.
       if (Roll() <= 10 || f.position == 6 || f.level >= 5) return Raise(f, 0, 2);
       return std::nullopt;
     },
     AsTough, [](P f) -> Decision { return Roll() > 98 ? Call(f) : Raise(f, 3, 1); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (f.humanInHand && f.level >= 10 && (f.gene > 50 || f.suited)) return Raise(f, 0, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // In cash games, skill level 0 always raises. Other skills call without the human in the
       // hand or when the human rarely raises limpers, and raise otherwise.
       if (f.cashGame) {
         if (SkillLevel() == 0) return Raise(f, 2, 2);
         if (!f.humanInHand || f.humanRarelyRaisesLimpers) return Call(f);
         return Raise(f, 2, 2);
       }
       // Outside cash games this cell acts only with the human in the hand from level 8.
       if (f.humanInHand && f.level >= 8) return Raise(f, 2, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.tableOne && Roll() <= f.gene) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "Big connectors"); }, [](P f) { return HumanAtLevel(f, 14); },
     [](P f) -> Decision {
       if (!f.humanInHand) return std::nullopt;
       // Two separate windows apply: level 8 up with at least 60 big blinds, or level 4 down with
       // at least 100. Levels 5 to 7 never raise here.
       if (f.level >= 8 && f.stackBB >= 60 && Roll() <= 35) return Raise(f, 2, 2);
       if (f.level <= 4 && f.stackBB >= 100 && Roll() <= 25) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // The roll is multiplied by 4. For example, a gene of 100 raises only on rolls of 25 or
       // lower.
       if (f.tableOne && f.suited && Roll() * 4 <= f.gene) return Raise(f, 1, 1);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "Medium connectors") && f.suited; },
     [](P f) { return ToughConnectors(f, 24); }, [](P f) -> Decision { return Raise(f, 1, 2); },
     DeadMoneyConnectors},
    {[](P f) { return IsClass(f, "Medium connectors"); }, nullptr,
     [](P f) -> Decision {
       // Needs the human in the hand, skill above 1 and at least 20 big blinds. It then raises
       // when the play ratio is below 0.14 or the level is 6 or lower.
       if (!f.humanInHand || SkillLevel() <= 1 || f.stackBB < 20) return std::nullopt;
       if (PlayRatio() < 0.14 || f.level <= 6) return Raise(f, 2, 2);
       return std::nullopt;
     },
     nullptr},
    {[](P f) { return IsClass(f, "Small connectors") && f.suited; },
     [](P f) { return ToughConnectors(f, 28); }, [](P f) -> Decision { return Raise(f, 1, 2); },
     DeadMoneyConnectors},
};

// The first hand test is the wider one: any key from HV(12.08), or both cards at least 10 and 8.
// The second needs HV(14.08) or both cards at least 11 and 10.
const RedzoneRow kRedzone{[](P f) { return f.handKey >= HV(12.08) || BothAtLeast(f, 10, 8); },
                          ": Tessaly Redzone Move (50004).",
                          [](P f) { return f.handKey >= HV(14.08) || BothAtLeast(f, 11, 10); },
                          ": Tessaly Redzone Move (50005).", 5};

}  // namespace

Decision DecideEarlyPosition(const PreflopFrame& f) {
  // Redzone moves are tried first. The grid runs only when they return nullopt.
  if (Decision d = RedzoneMoves(f, kRedzone)) return d;
  return RunGrid(kRows, f);
}

}  // namespace velmora::preflop
