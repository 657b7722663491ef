// Seats without a blind marker and with players behind them: early and middle positions play
// tight, the cut-off traps more and reraises the user from the late positions. Every hand that
// goes on folds.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::single_raised {

namespace {

// A small pair in early or middle position: an early limper with no caller folds it; a raise
// too large for the pot odds goes on; otherwise it calls.
Decision SmallPairFromEarlyOrMiddle(P f) {
  if (EarlyLimpers() > 0 && Callers() == 0) return Fold();
  // Example: a raise of 3 with odds of 3, two callers and the limit not exceeded calls, because
  // the third test needs the limit exceeded or at most one caller. With one caller and a raiser
  // who has chips, the same raise folds.
  if (RaiseAbove(f, 2) && !OddsAtLeast(f, 3.5) && (RaiseAboveLimit(f, 9.1) || Callers() <= 1) &&
      (RaiserHasChips() || RaiseAbove(f, 8))) {
    return std::nullopt;
  }
  return Call(f);
}

// Ace-king in early or middle position once the raise is not too large: reraise the user with
// callers or after his limp, a crowd with Raise-3; call a normal raise; otherwise Raise-2.
Decision AceKingFromEarlyOrMiddle(P f, const AceKingLimits& limits, double reraiseUpTo,
                                  int32_t callGeneAtMost) {
  // A large raise is settled here, by a call or by no play, before any reraise is considered.
  if (auto large = AceKingAgainstLargeRaise(f, limits)) return *large;
  const bool sized = RaiseAtMost(f, reraiseUpTo);
  // The early table passes 1000 as reraiseUpTo and the middle table 5.6, so only the middle caps
  // both Raise2Wide lines.
  if (f.humanIsRaiser && Callers() > 0 && sized) return Raise2Wide(f);
  if (f.gene > 35 && f.humanInHand && udtHand.booHumanLimped && sized) return Raise2Wide(f);
  if (Callers() > 1) return Raise3(f);
  // Example with callGeneAtMost 80: a raise of 3 at level 3 calls with gene 60 but gets Raise-2
  // with gene 90. Above 4.1 both gene tests pass and it calls. Below 2 it always gets Raise-2.
  if (!RaiseBelow(f, 2) && (f.level < 5 || RaiseAbove(f, 4.1)) &&
      (f.gene <= callGeneAtMost || RaiseAbove(f, 4.1))) {
    return Call(f);
  }
  return Raise2(f);
}

Decision AceQueenFromEarlyOrMiddle(P f) {
  // An empty result from LooseRaiserGate lets the hand go on to the size test instead of folding.
  if (RaiserIs("Tough") && RaiseFromEarly() && RaiseAbove(f, 1.5)) {
    if (Decision fold = LooseRaiserGate(f)) return fold;
  }
  if (TooBig(f, 9.1, 9)) return std::nullopt;
  return Call(f);
}

// Every personality: a suited small ace calls a small raise with a caller in a cash game.
Decision SuitedSmallAceInCash(P f) {
  // This serves as both cells of the cut-off's Ace small block, so Dead Money plays it the same
  // way.
  if (f.cashGame && f.humanInHand && f.suited && RaiseAtMost(f, 2.1) && RaiserPosition() <= 4 &&
      Callers() > 0) {
    return Call(f);
  }
  return std::nullopt;
}

Decision OnTableOne(P f, Decision d) {
  // Off table one the wrapped play is dropped and the branch folds.
  return f.tableOne ? d : std::nullopt;
}

// Blocks are matched top to bottom, so a hand in two classes takes the earlier block. The second
// entry is the play for other personalities and the third the play for Dead Money, as
// DeadMoneyAceKing shows. A null second entry folds that hand outside Dead Money.
const Block kEarlyBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); },
     [](P f) -> Decision {
       // Reraise when the roll is at most the gene or anyone has called. Example: gene 40, roll 70
       // and no callers smooth-calls.
       if (Roll() <= f.gene || Callers() > 0) return RaiseCallers(f);
       return Call(f);
     },
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, [](P f) { return ReraiseUnlessRollAbove(f, 95); },
     [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) { return TooBig(f, 13.1, 13) ? std::nullopt : Call(f); },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) { return TooBig(f, 11.1, 13) ? std::nullopt : Call(f); },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) {
       // The early medium pair sets its extra flag from a raise above 2; the middle table uses a
       // raise above 2.5.
       return TooBig(f, 9.1, 10, RaiseAbove(f, 2) && !OddsAbove(f, 3.4)) ? std::nullopt : Call(f);
     },
     [](P f) { return CallUpTo(f, 8, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); }, SmallPairFromEarlyOrMiddle,
     [](P f) { return CallUpTo(f, 7, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) {
       return AceKingFromEarlyOrMiddle(f, {10.1, false, 2.4, 7.1, 8.1, 2, 5.1, false}, 1000, 80);
     },
     [](P f) { return DeadMoneyAceKing(f, 4.1, 6.5); }},
    {[](P f) { return IsClass(f, "AQ"); }, AceQueenFromEarlyOrMiddle,
     [](P f) { return CallUpTo(f, 7.6, 7.6, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, false)) return fold;
       return TooBig(f, 8.1, 8) ? std::nullopt : Call(f);
     },
     [](P f) { return CallUpTo(f, 6.5, 6.5, false); }},
    {[](P f) { return IsClass(f, "AT"); }, nullptr,
     [](P f) { return OnTableOne(f, CallUpTo(f, 3.6, 3.6, false)); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); }, nullptr,
     [](P f) { return OnTableOne(f, SuitedCallUpTo(f, 3.6, 3.6)); }},
    {[](P f) { return IsClass(f, "KQ"); }, nullptr,
     [](P f) { return OnTableOne(f, SuitedCallUpTo(f, 4, 4)); }},
    {[](P f) { return IsClass(f, "KJ"); }, nullptr,
     [](P f) { return OnTableOne(f, SuitedCallUpTo(f, 3.6, 3.6)); }},
};

// Unlike early, aces and kings here use ReraiseUnlessRollAbove with 95 and 98 instead of a roll
// against the gene.
const Block kMiddleBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); }, [](P f) { return ReraiseUnlessRollAbove(f, 95); },
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, [](P f) { return ReraiseUnlessRollAbove(f, 98); },
     [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) { return TooBig(f, 13.1, 13) ? std::nullopt : Call(f); },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) { return TooBig(f, 11.6, 13) ? std::nullopt : Call(f); },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) {
       return TooBig(f, 9.1, 10, RaiseAbove(f, 2.5) && !OddsAbove(f, 3.4)) ? std::nullopt : Call(f);
     },
     [](P f) { return CallUpTo(f, 8, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); }, SmallPairFromEarlyOrMiddle,
     [](P f) { return CallUpTo(f, 7, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) {
       // Middle calls a normal raise only with gene 70 or less, against early's 80, before falling
       // to Raise-2.
       return AceKingFromEarlyOrMiddle(f, {11.6, false, 2.4, 6.5, 8.1, 2, 6.1, true}, 5.6, 70);
     },
     [](P f) { return DeadMoneyAceKing(f, 4.1, 6.5); }},
    {[](P f) { return IsClass(f, "AQ"); }, AceQueenFromEarlyOrMiddle,
     [](P f) { return CallUpTo(f, 6.5, 6.5, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, false)) return fold;
       return RaiseAboveLimit(f, 8.1) ? std::nullopt : Call(f);
     },
     [](P f) { return CallUpTo(f, 6, 6, false); }},
    {[](P f) { return IsClass(f, "AT"); }, nullptr,
     [](P f) { return OnTableOne(f, CallUpTo(f, 4.1, 4.1, false)); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); }, nullptr,
     [](P f) { return OnTableOne(f, SuitedCallUpTo(f, 3.6, 3.6)); }},
    {[](P f) { return IsClass(f, "KQ"); }, nullptr,
     [](P f) { return OnTableOne(f, CallUpTo(f, 4, 4, false)); }},
    {[](P f) { return IsClass(f, "KJ"); }, nullptr,
     [](P f) { return OnTableOne(f, CallUpTo(f, 3.6, 3.6, false)); }},
};

// The cut-off has blocks for more classes than early or middle and adds reraise options. Kings
// always take RaiseCallers here, with no roll and no size check.
const Block kCutOffBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); }, [](P f) { return ReraiseUnlessRollAbove(f, 95); },
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, RaiseCallers, [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) -> Decision {
       if (TooBig(f, 13.1, 13)) return std::nullopt;
       const int32_t roll = Roll();
       // Example: gene 60 and roll 31 give 62 > 60, which smooth-calls when nobody has called and
       // the raiser is not loose; roll 30 reraises.
       if (2 * roll > f.gene && Callers() == 0 && !LooseRaiser(f, 0.35)) return Call(f);
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) -> Decision {
       if (TooBig(f, 12.1, 13)) return std::nullopt;
       const int32_t roll = Roll();
       // Tripling the roll makes the call likelier than with queens, and one caller is still
       // allowed. With gene 60, roll 21 calls and roll 20 reraises.
       if (3 * roll > f.gene && Callers() <= 1 && !LooseRaiser(f, 0.35)) return Call(f);
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       // Tough keeps the early medium-pair rule. Aggressive calls when the roll beats its gene and
       // plays Raise-2 otherwise, and any other personality folds.
       if (Is(f, "Tough")) {
         return TooBig(f, 9.1, 10, RaiseAbove(f, 2) && !OddsAbove(f, 3.4)) ? std::nullopt : Call(f);
       }
       if (!Is(f, "Aggressive") || TooBig(f, 10.1, 10, RaiseAbove(f, 2.5))) return std::nullopt;
       return Roll() > f.gene ? Call(f) : Raise2(f);
     },
     [](P f) { return CallUpTo(f, 8, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       // This is stricter than early and middle: it uses odds of 3.2 and a raise above 2.5, and
       // within the limit it folds only when there are no callers, rather than at most one.
       if (RaiseAbove(f, 2.5) && !OddsAtLeast(f, 3.2) &&
           (RaiseAboveLimit(f, 9.1) || Callers() == 0) && (RaiserHasChips() || RaiseAbove(f, 8))) {
         return std::nullopt;
       }
       return Call(f);
     },
     [](P f) { return CallUpTo(f, 7, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       if (auto large = AceKingAgainstLargeRaise(f, {12.1, false, 2.2, 6.5, 9.1, 2, 7.1, false})) {
         return *large;
       }
       const int32_t roll = Roll();
       // Smooth-calls only when the roll beats the gene, nobody has called, the level is below 5
       // and the raiser is not loose; otherwise it reraises.
       if (roll > f.gene && Callers() == 0 && f.level < 5 && !LooseRaiser(f, 0.35)) return Call(f);
       return RaiseCallers(f);
     },
     [](P f) { return DeadMoneyAceKing(f, 4.1, 6.5); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       if (RaiserIs("Tough") && RaiseFromEarly() && RaiseAbove(f, 1.5)) {
         if (Decision fold = LooseRaiserGate(f)) return fold;
       }
       if (TooBig(f, 9.1, 9)) return std::nullopt;
       // The user's raise from raiser position 3 or lower is reraised rather than called.
       if (f.humanIsRaiser && RaiserPosition() <= 3) return RaiseCallers(f);
       return Call(f);
     },
     [](P f) { return CallUpTo(f, 6.5, 6.5, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, false)) return fold;
       // Past the 8.1 limit, only a suited hand facing a raise of at most 3.6 from raiser position
       // 5 or lower still calls.
       if (RaiseAboveLimit(f, 8.1)) {
         if (f.suited && RaiseAtMost(f, 3.6) && RaiserPosition() <= 5) return Call(f);
         return std::nullopt;
       }
       return AlleyReraise(f, 80,
                           ": The human player made a raise from The Alley (Pos 3/2/1), and I "
                           "have a strong hand. Going to reraise here under ideal circumstances "
                           "for this hand (11298).");
     },
     [](P f) { return CallUpTo(f, 6, 6, false); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       // Early play folds first. Otherwise only a suited hand facing at most 2.6 from raiser
       // position 4 or lower calls.
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (f.suited && RaiseAtMost(f, 2.6) && RaiserPosition() <= 4) return Call(f);
       return std::nullopt;
     },
     [](P f) { return OnTableOne(f, CallUpTo(f, 4.1, 4.1, false)); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!f.humanInHand || !f.suited) return std::nullopt;
       // Any one of the three size-and-seat pairs calls, once the user is in the hand and the hand
       // is suited.
       if ((RaiseAtMost(f, 3) && RaiserPosition() <= 3) || RaiseAtMost(f, 1.1) ||
           (RaiseAtMost(f, 2.1) && RaiserPosition() <= 4)) {
         return Call(f);
       }
       return std::nullopt;
     },
     [](P f) { return OnTableOne(f, SuitedCallUpTo(f, 3.6, 3.6)); }},
    {[](P f) { return IsClass(f, "Ace small"); }, SuitedSmallAceInCash, SuitedSmallAceInCash},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (RaiseAboveLimit(f, 9)) return std::nullopt;
       // Aggressive seats reraise against the user up to 4.1. Others call when pot odds beat 2 if
       // suited or 2.25 if not.
       if (Is(f, "Aggressive") && f.humanInHand && RaiseAtMost(f, 4.1)) {
         return WithNote(Raise2(f), ": Aggro player making a Wexley reraise with KQ (54795).");
       }
       if (f.suited ? OddsAbove(f, 2) : OddsAbove(f, 2.25)) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 4, 4, false); }},
    {[](P f) { return IsClass(f, "KJ"); }, nullptr,
     [](P f) { return CallUpTo(f, 3.6, 3.6, false); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       // Only the single hand key tested here reraises, and only when suited, with the user in the
       // hand and a raise of at most 4.1. Every other big connector folds outside Dead Money.
       if (f.humanInHand && f.suited && RaiseAtMost(f, 4.1) && f.handKey == HV(11.1)) {
         return WithNote(Raise2Fixed(f),
                         ": Special: Tough player making a reraise with suited JT from CO "
                         "position (21443).");
       }
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 2.5, 2.5); }},
    {[](P f) { return IsClass(f, "Medium connectors"); }, nullptr,
     [](P f) { return SuitedCallUpTo(f, 3.5, 3.5); }},
    {[](P f) { return IsClass(f, "Small connectors"); }, nullptr,
     [](P f) { return SuitedCallUpTo(f, 3, 3); }},
};

}  // namespace

// An empty result from RunBlocks becomes a fold here, so each of these branches always returns an
// action and the grid's own fold default is not needed for these seats.
Decision EarlyBranch(P f) {
  return RunBlocks(kEarlyBlocks, f).value_or(FoldAction());
}

Decision MiddleBranch(P f) {
  return RunBlocks(kMiddleBlocks, f).value_or(FoldAction());
}

Decision CutOffBranch(P f) {
  return RunBlocks(kCutOffBlocks, f).value_or(FoldAction());
}

}  // namespace velmora::preflop::single_raised
