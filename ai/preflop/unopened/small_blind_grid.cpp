// The unopened pot from the small blind when everybody before it has folded. This grid ends
// with its own fold and never reaches the common default.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/unopened/open_grid.h"

namespace velmora::preflop {

namespace {

// True only in a cash game with the user still in the hand and a user who rarely raises limpers;
// the rows check it first and then call instead of raising.
bool CashCallForRarelyRaisingUser(P f) {
  return f.cashGame && f.humanInHand && f.humanRarelyRaisesLimpers;
}

// A roll at or below the seat's gene raises and any higher roll calls, so a higher gene raises
// more often.
Decision GeneRaiseOrCall(P f) {
  return Roll() <= f.gene ? Raise(f, 1, 1) : Call(f);
}

// Steals only at table one with at least 15 big blinds and once ManyHandsDealt holds. Against the
// user it raises unless he plays at least 0.14 of hands and resteals at least 0.25; otherwise it
// needs an Aggressive seat with gene above 15, or a level above 4.
Decision Steal(P f) {
  if (!f.tableOne || f.stackBB < 15 || !ManyHandsDealt()) return std::nullopt;
  if (f.humanInHand && !(PlayRatio() >= 0.14 && RestealRatio() >= 0.25)) return Raise(f, 2, 2);
  if ((Is(f, "Aggressive") && f.gene > 15) || f.level > 4) return Raise(f, 2, 2);
  return std::nullopt;
}

const GridRow kRows[] = {
    {[](P f) { return f.level >= 8 && f.stackBB >= 14; },
     [](P f) -> Decision { return Raise(f, 1, 3); }, [](P f) -> Decision { return Raise(f, 1, 3); },
     nullptr},
    {[](P f) { return f.handKey >= HV(112); },
     [](P f) -> Decision { return Roll() > f.gene ? Call(f) : Raise(f, 2, 2); }, AsTough,
     [](P f) -> Decision { return Roll() > 65 ? Call(f) : Raise(f, 3, 1); }},
    {[](P f) { return IsPair(f) && f.handKey < HV(112); },
     [](P f) -> Decision {
       // Calls when the roll is above a quarter of the gene, for pairs up to HV(109) or below
       // level 6; with gene 60, any roll of 16 or more calls.
       const int32_t roll = Roll();
       if (roll * 4 > f.gene && (f.handKey <= HV(109) || f.level < 6)) return Call(f);
       return Raise(f, 1, 2);
     },
     AsTough, [](P f) -> Decision { return Roll() > 65 ? Call(f) : Raise(f, 1, 2); }},
    {[](P f) { return f.handKey == HV(14.13) || f.handKey == HV(14.12); },
     [](P f) -> Decision {
       // One roll decides: 35 or less raises, AK at level 8 or more raises on any roll, and
       // everything else calls.
       if (Roll() <= 35) return Raise(f, 1, 2);
       if (IsClass(f, "AK") && f.level >= 8) return Raise(f, 1, 2);
       return Call(f);
     },
     AsTough, [](P f) -> Decision { return Roll() > 80 ? Call(f) : Raise(f, 2, 2); }},
    {[](P f) { return f.handKey >= HV(13.08); },
     [](P f) -> Decision {
       if (CashCallForRarelyRaisingUser(f)) return Call(f);
       return Roll() <= 95 || f.level >= 4 ? Raise(f, 1, 3) : Call(f);
     },
     [](P f) -> Decision { return Raise(f, 1, 3); },
     [](P f) -> Decision {
       // Hands below HV(14.08) always call; the others call only on a roll above 90.
       if (f.handKey < HV(14.08)) return Call(f);
       return Roll() > 90 ? Call(f) : Raise(f, 1, 1);
     }},
    {[](P f) { return BothAtLeast(f, 10, 8); },
     [](P f) -> Decision {
       if (CashCallForRarelyRaisingUser(f) && f.suited) return Call(f);
       if (f.gene > 20 || f.level >= 6) return Raise(f, 1, 3);
       // No decision here leaves the hand to the grid's other handling.
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); }, GeneRaiseOrCall},
    {[](P f) { return f.suited; },
     [](P f) -> Decision {
       if (CashCallForRarelyRaisingUser(f)) return Call(f);
       if (f.gene > 35 || f.level >= 6) return Raise(f, 1, 3);
       return std::nullopt;
     },
     [](P f) -> Decision { return Raise(f, 2, 2); }, GeneRaiseOrCall},
    {[](P) { return true; }, nullptr, Steal, Steal},
};

// With orbits 3, 4 or (gene above 75) 5 only the second, tighter test applies; with orbits 2 or
// fewer the wider first test is tried before it.
const RedzoneRow kRedzone{[](P f) { return f.handKey >= HV(11.09) || BothAtLeast(f, 8, 8); },
                          ": Tessaly Redzone Move (50000).",
                          [](P f) { return f.handKey >= HV(13.1) || BothAtLeast(f, 10, 10); },
                          ": Tessaly Redzone Move (50001).", 4};

}  // namespace

Decision DecideSmallBlind(const PreflopFrame& f) {
  if (Decision d = RedzoneMoves(f, kRedzone)) return d;
  if (Decision d = RunGrid(kRows, f)) return d;
  // The punishing raise needs a user who plays below 0.14 of hands; without it the small blind
  // folds and never reaches the common default.
  if (PlayRatio() < 0.14 && f.humanInHand && !Is(f, "Dead Money") &&
      (Is(f, "Tough") || Is(f, "Aggressive"))) {
    WriteNote(
        ": Punishing Overly Tight Human behind me by raising with any two cards at all (39014).");
    return Raise(f, 1, 2);
  }
  return Fold();
}

}  // namespace velmora::preflop
