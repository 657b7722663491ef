// The button facing one raise: the widest blocks of the seats without a blind, reraises of the
// user's late raises, and closing answers to a user who steals from the cut-off.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::preflop::single_raised {

namespace {

// The button's rows run strongest class first, as the blinds' rows do, but here AA reraises unless
// a roll is above 95 instead of slow-playing.
const Block kButtonBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); }, [](P f) { return ReraiseUnlessRollAbove(f, 95); },
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, RaiseCallers, [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) -> Decision {
       if (TooBig(f, 14.1, 13)) return std::nullopt;
       const int32_t roll = Roll();
       // QQ calls only on a roll above the gene, with no callers, a level below 5 and a raiser not
       // loose at 0.35; unlike in the blinds there is no raise-size test.
       if (roll > f.gene && Callers() == 0 && f.level < 5 && !LooseRaiser(f, 0.35)) return Call(f);
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) -> Decision {
       if (TooBig(f, 12.6, 13)) return std::nullopt;
       const int32_t roll = Roll();
       // JJ and TT add a raise above 4.1 to the QQ call test.
       if (roll > f.gene && RaiseAbove(f, 4.1) && Callers() == 0 && f.level < 5 &&
           !LooseRaiser(f, 0.35)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       if (TooBig(f, 10.1, 10, !OddsAbove(f, 3) && RaiseAbove(f, 4.1))) return std::nullopt;
       const int32_t roll = Roll();
       // Example: with gene 60, rolls above 30 call and lower rolls raise; an Aggressive seat
       // always raises.
       return 2 * roll > f.gene && !Is(f, "Aggressive") ? Call(f) : Raise2(f);
     },
     [](P f) { return CallUpTo(f, 10, 14, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       // The small pair gets no decision only when all of these hold: odds below 3, a raise above
       // 4.1, a raise past the 9.1 limit or no callers, and RaiserHasChips() or a raise above 8.
       // Any other case calls.
       if (!OddsAtLeast(f, 3) && RaiseAbove(f, 4.1) &&
           (RaiseAboveLimit(f, 9.1) || Callers() == 0) && (RaiserHasChips() || RaiseAbove(f, 8))) {
         return std::nullopt;
       }
       return Call(f);
     },
     [](P f) { return CallUpTo(f, 8, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       if (auto large =
               AceKingAgainstLargeRaise(f, {12.6, true, 2.2, 6.5, 10.1, 1.75, 7.6, false})) {
         return *large;
       }
       const int32_t roll = Roll();
       if (roll > f.gene && RaiseAbove(f, 4.1) && Callers() == 0 && f.level < 5 &&
           !LooseRaiser(f, 0.35)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return DeadMoneyAceKing(f, 4.1, 6.5); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       // Here the loose-raiser gate needs a Tough raiser raising from early, whatever the callers.
       if (RaiserIs("Tough") && RaiseFromEarly() && RaiseAbove(f, 1.5)) {
         if (Decision fold = LooseRaiserGate(f)) return fold;
       }
       if (TooBig(f, 9.6, 9, true, true)) return std::nullopt;
       // An Aggressive seat calls on a roll above its gene and otherwise uses RaiseCallersScaled.
       if (Is(f, "Aggressive")) return Roll() > f.gene ? Call(f) : RaiseCallersScaled(f);
       if (!Is(f, "Tough")) return std::nullopt;
       // A Tough seat reraises only a user raise from position 3 or lower and calls any other
       // raise.
       if (!f.humanIsRaiser || RaiserPosition() > 3) return Call(f);
       return WithNote(RaiseScaled(f),
                       ": The human player made a raise from The Alley (Pos 3/2/1), and I have a "
                       "strong hand. Going to reraise here under ideal circumstances for this "
                       "hand (67898).");
     },
     [](P f) { return CallUpTo(f, 8.5, 8.5, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, false)) return fold;
       if (RaiseAboveLimit(f, 8.6)) return std::nullopt;
       return AlleyReraise(f, 65,
                           ": The human player made a raise from The Alley (Pos 3/2/1), and I "
                           "have a strong hand. Going to reraise here under ideal circumstances "
                           "for this hand (60098).");
     },
     [](P f) { return CallUpTo(f, 7.5, 7.5, false); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       return RaiseAboveLimit(f, 7.6) ? std::nullopt : Call(f);
     },
     [](P f) { return CallUpTo(f, 4.1, 4.1, false); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       // A9 and A8 call only when suited, with the user in the hand and a raiser in position 3 or
       // lower.
       if (!RaiseAboveLimit(f, 7.1) && f.humanInHand && f.suited && RaiserPosition() <= 3) {
         return Call(f);
       }
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 3.6, 3.6, false); }},
    {[](P f) { return IsClass(f, "Ace small"); }, nullptr,
     [](P f) { return f.tableOne ? SuitedCallUpTo(f, 3.6, 3.6) : std::nullopt; }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (RaiseAboveLimit(f, 9.1)) return std::nullopt;
       // The Wexley reraise here uses Raise2 and allows a raise of up to 4.1.
       if (Is(f, "Aggressive") && f.humanInHand && RaiseAtMost(f, 4.1)) {
         return WithNote(Raise2(f), ": Aggro player making a Wexley reraise with KQ (54795).");
       }
       if (RaiserPosition() > 4) return std::nullopt;
       return Call(f);
     },
     [](P f) { return CallUpTo(f, 4, 4, false); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!RaiseAboveLimit(f, 7.1) && f.suited && RaiserPosition() <= 3) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 3.6, 3.6, false); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       // The special reraise comes before the early-play fold. Suited HV(11.1) therefore reraises
       // even an early raise, while HV(12.11) reraises only a raise that did not come from early.
       if (f.humanInHand && f.suited && RaiseAtMost(f, 4.1) &&
           (f.handKey == HV(11.1) || (f.handKey == HV(12.11) && !RaiseFromEarly()))) {
         return WithNote(Raise2Fixed(f),
                         ": Special: Tough player making a reraise with suited JT from CO "
                         "position (21443).");
       }
       if (Decision fold = FoldToEarlyPlay()) return fold;
       // Failing that, the same two keys call when suited, within 7.2, with callers in and a
       // raiser in position 4 or lower.
       if (!RaiseAboveLimit(f, 7.2) && (f.handKey == HV(11.1) || f.handKey == HV(12.11)) &&
           f.suited && Callers() > 0 && RaiserPosition() <= 4) {
         return Call(f);
       }
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 3.6, 3.6); }},
    {[](P f) { return IsClass(f, "Medium connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.1, kMediumConnectorKeys, 0); },
     [](P f) { return SuitedCallUpTo(f, 3.6, 3.6); }},
    {[](P f) { return IsClass(f, "Small connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.1, kSmallConnectorKeys, 1); },
     [](P f) { return SuitedCallUpTo(f, 3.1, 3.1); }},
};

// The user raised from the cut-off: with a decent hand, call or reraise on his stealing habit.
Decision CutOffStealAnswer(P f) {
  // Needs the user raising from position 2 for at most 3.1, and an ace with an 8 or better or two
  // cards of at least 10.
  if (!f.humanIsRaiser || UserPosition() != 2 || !RaiseAtMost(f, 3.1) ||
      !((f.rank1 == 14 && f.rank2 >= 8) || BothAtLeast(f, 10, 10))) {
    return std::nullopt;
  }
  // When the user's steal ratio is 0.25 or less, only a Dead Money seat facing at most 2.1 calls.
  if (StealRatio() <= 0.25) {
    if (Is(f, "Dead Money") && RaiseAtMost(f, 2.1)) return Call(f);
    return std::nullopt;
  }
  const int32_t roll = Roll();
  // roll > steal ratio x 10 + 15, in whole numbers.
  const int64_t chances = int64_t{udtHumanProfile.lngHumanStealChances} + 1;
  // Example: 5 steals in 9 chances give 10 x roll > 50 + 150, so rolls above 20 call and lower
  // rolls reraise.
  if (roll * chances > 10 * int64_t{udtHumanProfile.lngHumanStealsBelowK8} + 15 * chances) {
    return WithNote(Call(f),
                    ": Making a button call with a decent hand because human is trying a cheesy "
                    "steal from CO (92213).");
  }
  return WithNote(Raise2(f),
                  ": Making a button raise with a decent hand on frequency of human trying a "
                  "cheesy steal from CO (92212).");
}

Decision SuitedBigCards(P f) {
  if (!f.suited || !(BothAtLeast(f, 13, 8) || BothAtLeast(f, 10, 10))) return std::nullopt;
  // Tough seats play these hands only in a cash game, against a user raise from position 3 or
  // lower.
  if (Is(f, "Tough") && !(f.cashGame && f.humanIsRaiser && UserPosition() <= 3)) {
    return std::nullopt;
  }
  if (OddsAtLeast(f, 4) || RaiseAtMost(f, 2.1)) return Call(f);
  return std::nullopt;
}

Decision OffBalanceReraise(P f) {
  // Read before the guards, so the current table and its stack entry at index 1 must exist.
  const int64_t userStack =
      udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable)).lngStacks.at(1);
  // Each failed guard folds, and as the button's last rule this ends the branch. The play needs
  // skill level 3, a user raise of at most 2.1 from position 3 or lower, no limpers or callers, a
  // stack of 60 big blinds here, and a userStack between 20 and 40 big blinds.
  if (!f.humanIsRaiser || f.liveLimpers != 0 || SkillLevel() != 3 || RaiserPosition() > 3 ||
      !RaiseAtMost(f, 2.1) || Callers() != 0 || f.stackBB < 60 || userStack <= 20 * f.bigBlind ||
      userStack >= 40 * f.bigBlind || Is(f, "Dead Money")) {
    return Fold();
  }
  const int32_t roll = Roll();
  // A rare random reraise: it takes a roll of 1 or 2 for an Aggressive seat and only a roll of 1
  // for a Tough seat.
  if ((Is(f, "Aggressive") && roll <= 2) || (Is(f, "Tough") && roll == 1)) {
    return WithNote(Raise2(f),
                    ": Human raised from CO, the DM% is very low, and I have made a RND button "
                    "reraise with a hand that coudn't otherwise call the raise. This is just to "
                    "keep the human off balance (80912).");
  }
  return Fold();
}

}  // namespace

Decision ButtonBranch(P f) {
  // Rows first, then the cut-off steal answer and suited big cards. OffBalanceReraise reraises or
  // returns Fold().
  if (Decision d = RunBlocks(kButtonBlocks, f)) return d;
  for (const auto rule : {CutOffStealAnswer, SuitedBigCards}) {
    if (Decision d = rule(f)) return d;
  }
  return OffBalanceReraise(f);
}

}  // namespace velmora::preflop::single_raised
