// The unopened pot from middle position (codes 3 to 5, no blind marker).
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/unopened/open_grid.h"

namespace velmora::preflop {

namespace {

// Decides an unopened pot from middle position. DecideMiddlePosition tries RedzoneMoves with
// kRedzone, and when that gives no decision it runs the kRows grid. Each row is a hand-class
// predicate with three response cells, in the same GridRow shape as the late-position tables, and
// the helpers here serve as shared cells. Unlike those tables, no row accepts every hand, and many
// cells loosen for position code 3 and sometimes 4.
Decision RaiseOrLimpBigPair(P f, int32_t rollAtMost) {
  // Away from table one it always raises. At table one it raises when the roll is within the bound
  // (95 for QQ, 98 for JJ, 99 for TT) or from level 6.
  return Roll() <= rollAtMost || f.level >= 6 || !f.tableOne ? Raise(f, 1, 3) : Call(f);
}

// Needs many hands dealt, the human in the hand, and SkillLevel() above 1. Then a very tight
// human, or a late level with 20 big blinds, draws a noted raise; otherwise a rarely raising human
// draws a limp.
Decision ToughConnectors(P f) {
  if (!ManyHandsDealt() || !f.humanInHand || SkillLevel() <= 1) return std::nullopt;
  if (PlayRatio() < 0.12 || (f.level >= 8 && f.stackBB >= 20)) {
    WriteNote(kBrannockNote);
    return Raise(f, 1, 2);
  }
  if (f.humanRarelyRaisesLimpers && f.stackBB >= 20) return Call(f);
  return std::nullopt;
}

Decision DeadMoneyAtTableOne(P f) {
  if (!f.tableOne) return std::nullopt;
  return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f);
}

// The top pairs get a row each, from AA to TT, before the medium and small pair classes. The
// suited KJ and big connector rows sit above rows whose predicates also accept suited hands.
const GridRow kRows[] = {
    {[](P f) { return IsClass(f, "AA"); },
     [](P f) -> Decision { return Roll() <= 95 || f.level >= 6 ? Raise(f, 2, 2) : Call(f); },
     [](P f) -> Decision { return Roll() > 50 ? Call(f) : Raise(f, 3, 1); },
     [](P f) -> Decision { return Roll() <= 70 ? Raise(f, 3, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "KK"); },
     [](P f) -> Decision { return Roll() <= 98 || f.level >= 6 ? Raise(f, 2, 2) : Call(f); },
     [](P f) -> Decision { return Roll() <= 70 ? Raise(f, 3, 1) : Call(f); },
     [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "QQ"); }, [](P f) { return RaiseOrLimpBigPair(f, 95); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "JJ"); }, [](P f) { return RaiseOrLimpBigPair(f, 98); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "TT"); }, [](P f) { return RaiseOrLimpBigPair(f, 99); }, AsTough,
     [](P f) -> Decision { return Raise(f, 3, 2); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       // A larger DM() means more limps: the medium pair calls when the roll is at or under DM()
       // and raises otherwise. A tight human or level 7 forces the raise before that test.
       if (PlayRatio() < 0.12 && f.humanInHand) return Raise(f, 1, 2);
       if (f.level >= 7) return Raise(f, 1, 2);
       return Roll() <= DM() ? Call(f) : Raise(f, 1, 2);
     },
     [](P f) -> Decision { return Raise(f, 3, 1); },
     [](P f) -> Decision { return Raise(f, 4, 1); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       if (PlayRatio() < 0.1 && f.humanInHand) return Raise(f, 1, 2);
       return Roll() <= DM() ? Call(f) : Raise(f, 1, 2);
     },
     [](P f) -> Decision { return Roll() > 50 ? Call(f) : Raise(f, 3, 1); },
     [](P f) -> Decision { return Roll() <= f.gene ? Raise(f, 4, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision { return Roll() <= 90 || f.level >= 8 ? Raise(f, 2, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Raise(f, 2, 3); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision { return Roll() <= 98 || f.level >= 8 ? Raise(f, 2, 2) : Call(f); },
     AsTough, [](P f) -> Decision { return Raise(f, 4, 1); }},
    {[](P f) { return IsClass(f, "AJ"); }, [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       // Level 7 raises from any seat. Before that, AT raises from 3 always and from 4 only when
       // suited.
       if (f.position == 3 || (f.suited && f.position <= 4) || f.level >= 7) {
         return Raise(f, 2, 2);
       }
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 1, 3); },
     [](P f) -> Decision {
       if (Roll() <= 90) return Raise(f, 1, 1);
       // A roll over 90 still limps when SkillLevel() is 1 or less; otherwise there is no
       // decision.
       if (SkillLevel() <= 1) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "A9"); },
     [](P f) -> Decision {
       if ((f.position <= 4 && (f.gene > 50 || f.suited)) || f.position == 3 || f.level >= 7) {
         return Raise(f, 1, 2);
       }
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision {
       if (Roll() <= f.gene) return Raise(f, 1, 1);
       if (SkillLevel() <= 1) return Call(f);
       return std::nullopt;
     }},
    {[](P f) { return IsClass(f, "A8"); },
     [](P f) -> Decision {
       // A8 raises in this cell only from position 3 with a gene over 50 or suited cards, or from
       // level 7 on.
       if ((f.position == 3 && (f.gene > 50 || f.suited)) || f.level >= 7) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.position == 3 || (f.suited && f.position <= 4)) return Raise(f, 1, 3);
       return std::nullopt;
     },
     [](P f) -> Decision { return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f); }},
    {[](P f) { return IsClass(f, "Ace small") && f.suited; },
     [](P f) -> Decision {
       // In a cash game against a human who rarely raises limpers, this limps before the level
       // test. After level 8 it raises.
       if (f.cashGame && f.humanRarelyRaisesLimpers) return Call(f);
       if (f.level > 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.cashGame && f.stackBB >= 80 && f.humanInHand && f.humanRarelyRaisesLimpers) {
         return Raise(f, 2, 2);
       }
       if (Roll() <= f.gene) return Raise(f, 2, 2);
       if (f.level > 10) return Raise(f, 2, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       // Position 5 gives no decision; positions 3 and 4 raise or limp by the gene.
       if (f.position > 4) return std::nullopt;
       return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f);
     }},
    {[](P f) { return IsClass(f, "Ace small") && !f.suited; },
     [](P f) -> Decision {
       if (f.position <= 4 && f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.level >= 8) return Raise(f, 1, 3);
       return std::nullopt;
     },
     nullptr},
    {[](P f) { return IsClass(f, "KQ") && f.suited; },
     [](P f) -> Decision { return Roll() > 98 ? Call(f) : Raise(f, 2, 2); }, AsTough,
     [](P f) -> Decision { return Roll() > 95 ? Call(f) : Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "KQ") && !f.suited; },
     [](P f) -> Decision { return Roll() > 98 ? Call(f) : Raise(f, 1, 2); }, AsTough,
     [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 2, 2); }},
    {[](P f) { return IsClass(f, "KJ") && f.suited; },
     [](P f) -> Decision {
       // Suited KJ opens with lower gene bars, 35 and 70, than the plain KJ row below, which wants
       // 50 and 80.
       if ((f.position <= 4 && f.gene > 35) || f.position == 3 || f.gene > 70 || f.level >= 6) {
         return Raise(f, 2, 2);
       }
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Roll() > 90 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if ((f.position <= 4 && f.gene > 50) || f.position == 3 || f.gene > 80 || f.level >= 6) {
         return Raise(f, 2, 2);
       }
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision { return Roll() > 80 ? Call(f) : Raise(f, 1, 1); }},
    {[](P f) { return IsClass(f, "Big connectors") && f.suited; },
     [](P f) -> Decision {
       if (f.cashGame && f.stackBB >= 40 && f.humanInHand && f.humanRarelyRaisesLimpers) {
         return Call(f);
       }
       // Only the key HV(12.11) raises without a position or level condition.
       if (f.handKey == HV(12.11)) return Raise(f, 1, 2);
       if (f.position == 3 && f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); }, DeadMoneyAtTableOne},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (f.position == 3 && f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.position <= 4 && f.level >= 8) return Raise(f, 1, 2);
       return std::nullopt;
     },
     [](P f) -> Decision {
       if (f.position > 4) return std::nullopt;
       return DeadMoneyAtTableOne(f);
     }},
    {[](P f) { return IsClass(f, "Medium connectors") && f.suited; }, ToughConnectors,
     [](P f) -> Decision { return Raise(f, 2, 2); }, DeadMoneyAtTableOne},
    {[](P f) { return IsClass(f, "Medium connectors") && !f.suited; }, nullptr,
     [](P f) -> Decision {
       // Like ToughConnectors, but with no many-hands test and no limp, and the play-ratio bar at
       // 0.14.
       if (!f.humanInHand || SkillLevel() <= 1) return std::nullopt;
       if (PlayRatio() < 0.14 || (f.level >= 8 && f.stackBB >= 20)) return Raise(f, 1, 2);
       return std::nullopt;
     },
     nullptr},
    {[](P f) { return IsClass(f, "Small connectors") && f.suited; }, ToughConnectors,
     [](P f) -> Decision { return Raise(f, 2, 2); },
     [](P f) -> Decision {
       if (!f.tableOne) return std::nullopt;
       // The gene is cut by 20: gene 50 raises on a roll of 30 or less.
       return Roll() <= f.gene - 20 ? Raise(f, 1, 1) : Call(f);
     }},
};

// The second test asks for both cards to be at least 11, where the first asks for 10.
const RedzoneRow kRedzone{[](P f) { return f.handKey >= HV(12.1) || BothAtLeast(f, 10, 10); },
                          ": Tessaly Redzone Move (50006).",
                          [](P f) { return f.handKey >= HV(14.08) || BothAtLeast(f, 11, 11); },
                          ": Tessaly Redzone Move (50007).", 4};

}  // namespace

Decision DecideMiddlePosition(const PreflopFrame& f) {
  // The grid runs only when no redzone move is made.
  if (Decision d = RedzoneMoves(f, kRedzone)) return d;
  return RunGrid(kRows, f);
}

}  // namespace velmora::preflop
