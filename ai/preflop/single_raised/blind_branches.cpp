// The blinds facing one raise: the big blind closes the action with wide defences, the small
// blind still has the big blind behind it.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/event_state.h"

namespace velmora::preflop::single_raised {

namespace {

// Pairs to the all-in of a seat left alone with a short all-in, or a small to-call among more.
Decision CallShortAllIn(P f, Decimal headsUpToCallBB) {
  // Needs a seat all-in. With two players left in the hand, the to-call is compared with
  // headsUpToCallBB big blinds; with more players it must be at most one big blind. Example: big
  // blind 100 and a to-call of 150 heads-up: the small blind's limit of 1.5 calls, while a limit
  // of 1 does not.
  if (udtHand.lngPlayersAllIn <= 0) return std::nullopt;
  if (udtHand.lngPlayersInHand == 2) {
    if (CompareTimes(f.toCall, headsUpToCallBB, f.bigBlind) <= 0) return Call(f);
    return std::nullopt;
  }
  if (f.toCall <= f.bigBlind) return Call(f);
  return std::nullopt;
}

// Rows run strongest class first. Each row pairs a hand-class test with two handlers for
// RunBlocks.
const Block kBigBlindBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); }, BlindsSlowPlayAces,
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, RaiseCallers, [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) -> Decision {
       // QQ slow-plays by calling only when a roll beats the gene, nobody has called, the raise is
       // above 4.1 and the raiser is not loose at 0.3. Example: a seat with gene 70 can call only
       // on rolls above 70 and otherwise raises the callers.
       if (TooBig(f, 13.1, 13)) return std::nullopt;
       const int32_t roll = Roll();
       if (roll > f.gene && Callers() == 0 && RaiseAbove(f, 4.1) && !LooseRaiser(f, 0.3)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) -> Decision {
       // JJ and TT use the QQ rule with a lower TooBig bound and a 0.35 looseness limit.
       if (TooBig(f, 11.1, 13)) return std::nullopt;
       const int32_t roll = Roll();
       if (roll > f.gene && Callers() == 0 && RaiseAbove(f, 4.1) && !LooseRaiser(f, 0.35)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       // The extra TooBig condition holds only for a raise above 2.5 without odds above 3.4. A
       // small blind's raise of at most 4.1 is raised by one unit, and otherwise only raises up to
       // 3.6, or pots with callers, are called.
       if (TooBig(f, 9.1, 10, RaiseAbove(f, 2.5) && !OddsAbove(f, 3.4))) return std::nullopt;
       if (RaiseAtMost(f, 4.1) && RaiserIsSmallBlind()) return Raise1(f);
       if (RaiseAtMost(f, 3.6) || Callers() > 0) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 8.1, 10, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       // Small pairs pass a bare odds test to TooBig and call only raises up to 3.1 or pots that
       // already have callers.
       if (TooBig(f, 9.1, 10, !OddsAbove(f, 3.5))) return std::nullopt;
       if (RaiseAtMost(f, 4.1) && RaiserIsSmallBlind()) return Raise1(f);
       if (RaiseAtMost(f, 3.1) || Callers() > 0) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 8, 12, f.humanInHand); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       // The large-raise rule, with this seat's parameter set, answers first. Whatever it leaves
       // goes to the same slow-play test as QQ.
       if (auto large = AceKingAgainstLargeRaise(f, {10.6, true, 2.4, 6.5, 10, 2, 6.1, false})) {
         return *large;
       }
       const int32_t roll = Roll();
       if (roll > f.gene && Callers() == 0 && RaiseAbove(f, 4.1) && !LooseRaiser(f, 0.3)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return DeadMoneyAceKing(f, 3.1, 5.5); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       // Against an early raise above 2.1, the loose-raiser gate can fold AQ, but only when the
       // raiser is Tough or nobody has called.
       if (RaiseFromEarly() && RaiseAbove(f, 2.1) && (RaiserIs("Tough") || Callers() == 0)) {
         if (Decision fold = LooseRaiserGate(f)) return fold;
       }
       if (TooBig(f, 10.1, 9, true, true)) return std::nullopt;
       // An Aggressive seat calls on a roll above its gene or when there are no callers, and
       // otherwise uses RaiseCallers1.
       if (Is(f, "Aggressive")) {
         if (Roll() > f.gene || Callers() == 0) return Call(f);
         return RaiseCallers1(f);
       }
       // A seat that is neither Aggressive nor Tough gets no AQ decision. A Tough seat raises the
       // callers against a user raise from position 3 or lower; otherwise it calls on a roll above
       // its gene and raises on any other roll.
       if (!Is(f, "Tough")) return std::nullopt;
       if (f.humanIsRaiser && RaiserPosition() <= 3) return RaiseCallers(f);
       return Roll() > f.gene ? Call(f) : Raise2(f);
     },
     [](P f) { return CallUpTo(f, 8.5, 8.5, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, true)) return fold;
       // The suited-with-odds branch lets suited AJ call even past the 9.1 limit.
       if (!RaiseAboveLimit(f, 9.1) || (f.suited && OddsAbove(f, 2.5))) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 7.5, 7.5, false); }},
    {[](P f) { return IsClass(f, "AT"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       // Only suited AT calls, and only within the 7.6 limit.
       if (!RaiseAboveLimit(f, 7.6) && f.suited) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 4.1, 4.1, false); }},
    {[](P f) { return IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision {
       // A raise from the small blind is raised by one unit whatever the suits; against other
       // raisers only suited hands call.
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (RaiseAboveLimit(f, 7.6)) return std::nullopt;
       if (RaiserIsSmallBlind()) return Raise1(f);
       if (f.suited) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 2.5, 3.1, f.humanInHand); }},
    {[](P f) { return IsClass(f, "Ace small"); },
     [](P f) -> Decision {
       // Small aces only reraise a small blind's raise of at most 3.1.
       if (RaiseAtMost(f, 3.1) && RaiserIsSmallBlind()) return Raise1(f);
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 3.1, 4.1); }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (RaiseAboveLimit(f, 8.6)) return std::nullopt;
       // The Wexley reraise needs an Aggressive seat, the user still in the hand and a raise of at
       // most 2.5. Otherwise KQ calls only when suited and facing a raiser in position 4 or lower.
       if (Is(f, "Aggressive") && f.humanInHand && RaiseAtMost(f, 2.5)) {
         return WithNote(Raise3(f), ": Aggro player making a Wexley reraise with KQ (54795).");
       }
       if (f.suited && RaiserPosition() <= 4) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 3.5, 5.5, f.humanInHand); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!RaiseAboveLimit(f, 7.6) && f.suited && RaiserPosition() <= 3) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 2.6, 3.6, f.humanInHand); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       // Only these two connector keys are played, and only suited, with callers already in and a
       // raiser in position 3 or lower.
       if (!RaiseAboveLimit(f, 7.6) && (f.handKey == HV(11.1) || f.handKey == HV(12.11)) &&
           f.suited && Callers() > 0 && RaiserPosition() <= 3) {
         return Call(f);
       }
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 2.6, 3.6); }},
    {[](P f) { return IsClass(f, "Medium connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.6, kMediumConnectorKeys, 0); },
     [](P f) { return SuitedCallUpTo(f, 2.6, 3.6); }},
    {[](P f) { return IsClass(f, "Small connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.6, kSmallConnectorKeys, 1); },
     [](P f) { return SuitedCallUpTo(f, 2.6, 3.6); }},
};

// Mirrors the big blind's rows with their own limits. There is no one-unit reraise of a small
// blind raiser, since this seat is that blind, and KK reraises unless a roll is above 98.
const Block kSmallBlindBlocks[] = {
    {[](P f) { return IsClass(f, "AA"); }, BlindsSlowPlayAces,
     [](P f) { return OverRaiseBy(f, 14); }},
    {[](P f) { return IsClass(f, "KK"); }, [](P f) { return ReraiseUnlessRollAbove(f, 98); },
     [](P f) { return OverRaiseBy(f, 12); }},
    {[](P f) { return IsClass(f, "QQ"); },
     [](P f) -> Decision {
       if (TooBig(f, 13.1, 14)) return std::nullopt;
       // QQ calls a raise above 5.1 and reraises with Raise2Wide otherwise.
       return RaiseAbove(f, 5.1) ? Call(f) : Raise2Wide(f);
     },
     [](P f) { return OverRaiseBy(f, 10); }},
    {[](P f) { return IsClass(f, "JJ") || IsClass(f, "TT"); },
     [](P f) -> Decision {
       if (TooBig(f, 10.6, 13)) return std::nullopt;
       // JJ and TT call a raise above 4.1 and reraise otherwise.
       return RaiseAbove(f, 4.1) ? Call(f) : Raise2(f);
     },
     [](P f) { return OverRaiseBy(f, 8); }},
    {[](P f) { return IsClass(f, "Medium pair"); },
     [](P f) -> Decision {
       if (TooBig(f, 9.1, 10, RaiseAbove(f, 2.5) && !OddsAbove(f, 3.4))) return std::nullopt;
       if (RaiseAtMost(f, 2.6) || Callers() > 0) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 8, 10, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "Small pair"); },
     [](P f) -> Decision {
       // For small pairs the extra TooBig condition starts at a raise above 2, rather than the
       // medium pair's 2.5.
       if (TooBig(f, 9.1, 10, RaiseAbove(f, 2) && !OddsAbove(f, 3.5))) return std::nullopt;
       if (RaiseAtMost(f, 2.6) || Callers() > 0) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 7, 12, f.humanIsRaiser); }},
    {[](P f) { return IsClass(f, "AK"); },
     [](P f) -> Decision {
       // The large-raise limit here is lower than the big blind's.
       if (auto large = AceKingAgainstLargeRaise(f, {10.1, true, 2.4, 6.5, 10, 2, 7.1, false})) {
         return *large;
       }
       const int32_t roll = Roll();
       if (roll > f.gene && Callers() == 0 && RaiseAbove(f, 4.1) && !LooseRaiser(f, 0.3)) {
         return Call(f);
       }
       return RaiseCallers(f);
     },
     [](P f) { return DeadMoneyAceKing(f, 4.1, 6.5); }},
    {[](P f) { return IsClass(f, "AQ"); },
     [](P f) -> Decision {
       // Here the early-raise gate starts at a raise above 1.5, lower than the big blind's 2.1.
       if (RaiseFromEarly() && RaiseAbove(f, 1.5) && (RaiserIs("Tough") || Callers() == 0)) {
         if (Decision fold = LooseRaiserGate(f)) return fold;
       }
       if (TooBig(f, 9.6, 9, true, true)) return std::nullopt;
       if (Is(f, "Aggressive")) {
         // Here an Aggressive seat also calls whenever the user is not the raiser.
         if (Roll() > f.gene || !f.humanIsRaiser || Callers() == 0) return Call(f);
         return RaiseCallers1(f);
       }
       if (!Is(f, "Tough")) return std::nullopt;
       if (f.humanIsRaiser && RaiserPosition() <= 3) return RaiseCallers(f);
       return Roll() > f.gene ? Call(f) : Raise2(f);
     },
     [](P f) { return CallUpTo(f, 8, 8, false); }},
    {[](P f) { return IsClass(f, "AJ"); },
     [](P f) -> Decision {
       if (Decision fold = AceJackGate(f, true)) return fold;
       if (!RaiseAboveLimit(f, 8.6) || (OddsAbove(f, 3) && f.suited)) return Call(f);
       return std::nullopt;
     },
     [](P f) { return CallUpTo(f, 7, 7, false); }},
    {[](P f) { return IsClass(f, "AT") || IsClass(f, "A9") || IsClass(f, "A8"); },
     [](P f) -> Decision {
       // AT, A9 and A8 share one first handler here; only their second handler tells AT apart.
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!RaiseAboveLimit(f, 6.6) && f.suited) return Call(f);
       return std::nullopt;
     },
     [](P f) { return IsClass(f, "AT") ? CallUpTo(f, 4.1, 4.1, false) : SuitedCallUpTo(f, 2, 2); }},
    {[](P f) { return IsClass(f, "Ace small"); }, nullptr,
     [](P f) { return SuitedCallUpTo(f, 2, 2); }},
    {[](P f) { return IsClass(f, "KQ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (RaiseAboveLimit(f, 8.6)) return std::nullopt;
       if (Is(f, "Aggressive") && f.humanInHand && RaiseAtMost(f, 2.6)) {
         return WithNote(Raise3(f), ": Aggro player making a Wexley reraise with KQ (54795).");
       }
       // Unlike the big blind, this KQ needs no suit, only a raiser in position 4 or lower.
       if (RaiserPosition() > 4) return std::nullopt;
       return Call(f);
     },
     [](P f) { return CallUpTo(f, 5.5, 5.5, false); }},
    {[](P f) { return IsClass(f, "KJ"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!RaiseAboveLimit(f, 6.6) && f.suited && RaiserPosition() <= 3) return Call(f);
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 3.1, 4.1); }},
    {[](P f) { return IsClass(f, "Big connectors"); },
     [](P f) -> Decision {
       if (Decision fold = FoldToEarlyPlay()) return fold;
       if (!RaiseAboveLimit(f, 6.6) && (f.handKey == HV(11.1) || f.handKey == HV(12.11)) &&
           f.suited && Callers() > 0 && RaiserPosition() <= 4) {
         return Call(f);
       }
       return std::nullopt;
     },
     [](P f) { return SuitedCallUpTo(f, 2.1, 3.6); }},
    {[](P f) { return IsClass(f, "Medium connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.1, kMediumConnectorKeys, 0); },
     [](P f) { return SuitedCallUpTo(f, 2.1, 3.6); }},
    {[](P f) { return IsClass(f, "Small connectors"); },
     [](P f) { return ConnectorsWithCallers(f, 7.1, kSmallConnectorKeys, 1); },
     [](P f) { return SuitedCallUpTo(f, 2.1, 3.6); }},
};

// The big blind and small blind sets for AnswerCheesySteal differ only in their numbers and note
// tags.
constexpr CheesySteal kBigBlindCheesySteal = {
    2.1,
    true,
    7,
    11,
    9,
    80,
    ": Making the call with a decent hand because human is trying a 'cheesy' steal from "
    "Button/CO (37809).",
    ": Reraising due to frequency of human stealing (or I'm Aggro) from Button/CO (and we have a "
    "decent hand) (96589)."};

constexpr CheesySteal kSmallBlindCheesySteal = {
    1.6,
    false,
    8,
    12,
    10,
    90,
    ": Making the call with a decent hand because human is trying a 'cheesy' steal from "
    "Button/CO (65809).",
    ": Reraising due to frequency of human stealing (or I'm Aggro) from Button/CO (and we have a "
    "decent hand) (91249)."};

Decision SuitedAceOrKing(P f, std::string_view note) {
  // Tough seats are left out. The top card must be at least 13 and the hand suited, and a call
  // needs odds above 5 or a raise of at most 1.6.
  if (Is(f, "Tough") || f.rank1 < 13 || !f.suited) return std::nullopt;
  if (OddsAbove(f, 5) || RaiseAtMost(f, 1.6)) return WithNote(Call(f), note);
  return std::nullopt;
}

Decision BigBlindStackKiller(P f) {
  if (Is(f, "Dead Money") || !f.tableOne || udtHand.lngPlayersAllIn <= 0) return std::nullopt;
  // Heads-up, the big blind calls with any two cards when the to-call is at most two big blinds on
  // top of its posted one, which is the all-in for three of the note.
  if (udtHand.lngPlayersInHand == 2) {
    if (f.toCall > 2 * f.bigBlind) return std::nullopt;
    return WithNote(Call(f),
                    ": BB stack killer. A single player is all-in for 3xbb or less, so we're "
                    "calling with anything to take him out (67829).");
  }
  // Heads-up was handled above, so only CallShortAllIn's one-big-blind rule for three or more
  // players can apply.
  return CallShortAllIn(f, Dec("1"));
}

Decision LooseUserMinimalRaise(P f) {
  if (PlayRatio() <= 0.21 || !f.humanIsRaiser) return std::nullopt;
  const bool deadMoney = Is(f, "Dead Money");
  // A Dead Money seat accepts a raise up to 1.9 and a lower hand key; other seats stop at 1.6.
  if (!RaiseAtMost(f, deadMoney ? 1.9 : 1.6)) return std::nullopt;
  if (BothAtLeast(f, 10, 10) || f.handKey >= (deadMoney ? HV(13.1) : HV(14.07))) {
    return WithNote(Call(f),
                    ": Human has made a minimal raise and plays lots of hands, so tough player "
                    "calling here from the BB with any decent holding (78909).");
  }
  return std::nullopt;
}

Decision BigBlindTwoBigCards(P f) {
  // Away from table one this rule returns Fold() rather than passing on to the odds fallback.
  if (!f.tableOne) return Fold();
  // Needs a top card of 10 to 12, a second card of at least 9, a stack of 20 big blinds or more
  // and no early limpers.
  if (f.rank1 < 10 || f.rank1 > 12 || f.rank2 < 9 || f.stackBB < 20 || EarlyLimpers() != 0) {
    return std::nullopt;
  }
  // Example: at level 10, odds above 3 are enough, and from level 13 on, odds above 2.5 are
  // enough.
  if (OddsAtLeast(f, 4) || RaiseAtMost(f, 1.6) || (OddsAbove(f, 3) && f.level > 8) ||
      (f.level > 12 && OddsAbove(f, 2.5))) {
    return WithNote(Call(f),
                    ": Advanced blinds, minimal raise, or very high pot odds, making the call "
                    "with two big cards (not an ace or king-dom.), no early limpers (92211).");
  }
  return std::nullopt;
}

Decision IrresistibleOdds(P f, std::string_view note) {
  // The last rule of each branch, so whatever it does not call it folds. A call needs table one, a
  // stack of 28 big blinds or more and odds of at least 7.
  if (f.tableOne && f.stackBB >= 28 && OddsAtLeast(f, 7)) return WithNote(Call(f), note);
  return Fold();
}

Decision SmallBlindShortAllIn(P f) {
  if (Is(f, "Dead Money") || !f.tableOne) return std::nullopt;
  return CallShortAllIn(f, Dec("1.5"));
}

Decision SmallBlindTwoBigCards(P f) {
  // Stricter than the big blind's rule: the top card may reach 13, the second card must be at
  // least 10, and a raise from early also stops it.
  if (!f.tableOne || f.rank1 < 10 || f.rank1 > 13 || f.rank2 < 10 || f.stackBB < 20 ||
      EarlyLimpers() != 0 || RaiseFromEarly()) {
    return std::nullopt;
  }
  if (OddsAtLeast(f, 4.5) || (f.level > 8 && OddsAbove(f, 3.5)) ||
      (f.level > 12 && OddsAbove(f, 2.5))) {
    return WithNote(Call(f),
                    ": Advanced blinds (or very high pot odds), making the call with two big "
                    "cards (not an ace-dom.), no early limpers or raiser, and the pot odds to "
                    "draw to my hand (40121).");
  }
  return std::nullopt;
}

}  // namespace

Decision BigBlindBranch(P f) {
  // The order sets the priority: hand-class rows, then the cheesy-steal answer, suited ace or
  // king, the three special rules, and last the odds fallback, which either calls or returns
  // Fold().
  if (Decision d = RunBlocks(kBigBlindBlocks, f)) return d;
  if (Decision d = AnswerCheesySteal(f, kBigBlindCheesySteal)) return d;
  if (Decision d = SuitedAceOrKing(
          f, ": Playing any suited ace/king due to minimal raise or high pot odds (56999).")) {
    return d;
  }
  for (const auto rule : {BigBlindStackKiller, LooseUserMinimalRaise, BigBlindTwoBigCards}) {
    if (Decision d = rule(f)) return d;
  }
  return IrresistibleOdds(
      f, ": Irresistable pot odds (7-1 or better) begged for a call with any two cards (76899).");
}

Decision SmallBlindBranch(P f) {
  if (Decision d = RunBlocks(kSmallBlindBlocks, f)) return d;
  if (Decision d = AnswerCheesySteal(f, kSmallBlindCheesySteal)) return d;
  if (Decision d = SuitedAceOrKing(
          f, ": Playing any suited ace/king due to minimal raise or high pot odds (50199).")) {
    return d;
  }
  for (const auto rule : {SmallBlindShortAllIn, SmallBlindTwoBigCards}) {
    if (Decision d = rule(f)) return d;
  }
  // With the user in the big blind behind, the small blind folds rather than chase odds.
  if (UserIsBlind("BB")) return Fold();
  return IrresistibleOdds(
      f, ": Irresistable pot odds (7-1 or better) begged for a call with any two cards (90099).");
}

}  // namespace velmora::preflop::single_raised
