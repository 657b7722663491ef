// What the position grid's branches share: the block runner and the plays several branches
// write alike.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/single_raised/single_raised_rules.h"
#include "core/human_profile_state.h"

namespace velmora::preflop::single_raised {

// Blocks are tried in order, and the first block whose applies test passes decides alone. Its Dead
// Money cell or its other cell is picked by personality. A null cell, or a cell that returns
// nothing, ends the search with no play; later blocks are not tried.
Decision RunBlocks(std::span<const Block> blocks, P f) {
  for (const Block& block : blocks) {
    if (!block.applies(f)) continue;
    const Cell cell = Is(f, "Dead Money") ? block.deadMoney : block.notDeadMoney;
    return cell == nullptr ? std::nullopt : cell(f);
  }
  return std::nullopt;
}

// The blind marker is tested before the seat number, so a blind seat takes its blind branch
// whatever its position. A position outside 1 to 8, or a branch with no play, ends as a fold,
// which CheckPendingFold may still turn into another action.
PreflopAction DecideByPositionGrid(P f) {
  Decision d;
  if (f.blindMarker == "BB") {
    d = BigBlindBranch(f);
  } else if (f.blindMarker == "SB") {
    d = SmallBlindBranch(f);
  } else if (f.position == 1) {
    d = ButtonBranch(f);
  } else if (f.position == 2) {
    d = CutOffBranch(f);
  } else if (f.position >= 3 && f.position <= 5) {
    d = MiddleBranch(f);
  } else if (f.position >= 6 && f.position <= 8) {
    d = EarlyBranch(f);
  }
  return d.value_or(FoldAction());
}

Decision BlindsSlowPlayAces(P f) {
  const int32_t roll = Roll();
  // The smooth call needs all of these at once: the raiser is not loose at 0.35, the user is in
  // the hand, the roll is above 90, there are no callers and the level is below 5. Anything else
  // reraises.
  if (!LooseRaiser(f, 0.35) && f.humanInHand && roll > 90 && Callers() == 0 && f.level < 5) {
    return Call(f);
  }
  return RaiseCallers(f);
}

// Example with atMost 95: a roll of 97 with no callers calls, unless the user raised from early
// position, which still reraises. Any caller forces the reraise whatever the roll.
Decision ReraiseUnlessRollAbove(P f, int32_t atMost) {
  if (Roll() <= atMost || Callers() > 0) return RaiseCallers(f);
  if (!f.humanIsRaiser || !RaiseFromEarly()) return Call(f);
  return RaiseCallers(f);
}

Decision FoldToEarlyPlay() {
  if (RaiseFromEarly() || EarlyLimpers() > 0) return Fold();
  return std::nullopt;
}

// An empty outer result means the raise is not large, and the caller goes on with its own rules. A
// held Call means call. A held empty Decision leaves the cell with no play, which the branch turns
// into a fold.
std::optional<Decision> AceKingAgainstLargeRaise(P f, const AceKingLimits& l) {
  if (!RaiseAboveLimit(f, l.limit, l.addLimpers) ||
      !(!OddsAbove(f, l.oddsAtMost) || RaiseAbove(f, l.raiseAbove)) ||
      !(RaiserHasChips() || RaiseAbove(f, l.shortAllInAbove))) {
    return std::nullopt;
  }
  const bool sizeAllows = l.callRaiseStrictlyBelow ? RaiseBelow(f, l.callRaiseAtMost)
                                                   : RaiseAtMost(f, l.callRaiseAtMost);
  if (OddsAtLeast(f, l.callOddsAtLeast) && sizeAllows) return Call(f);
  return std::optional<Decision>(std::in_place, std::nullopt);  // go on
}

// Example with 4.1 and 6.5: a raise of 5 is over-raised when the user made it and only called
// otherwise. Above 14 there is no play.
Decision DeadMoneyAceKing(P f, double upTo, double userUpTo) {
  if (RaiseAtMost(f, upTo)) return OverRaiseBy(f, 10);
  if (f.humanIsRaiser && RaiseAtMost(f, userUpTo)) return OverRaiseBy(f, 10);
  if (RaiseAtMost(f, 14)) return Call(f);
  return std::nullopt;
}

Decision CallUpTo(P f, double upTo, double userUpTo, bool user) {
  if (RaiseAtMost(f, upTo) || (user && RaiseAtMost(f, userUpTo))) return Call(f);
  return std::nullopt;
}

Decision SuitedCallUpTo(P f, double upTo, double userUpTo) {
  if (f.suited && (RaiseAtMost(f, upTo) || (f.humanInHand && RaiseAtMost(f, userUpTo)))) {
    return Call(f);
  }
  return std::nullopt;
}

Decision AnswerCheesySteal(P f, const CheesySteal& s) {
  const bool userStealSeat = (s.userInSmallBlindCounts && UserIsBlind("SB")) || UserPosition() <= 2;
  const bool decent =
      (f.rank1 == 14 && f.rank2 >= s.aceKickerFrom) || BothAtLeast(f, s.highFrom, s.highKickerFrom);
  if (Is(f, "Dead Money") || !f.humanIsRaiser || !RaiseAtMost(f, s.raiseAtMost) || !userStealSeat ||
      !decent) {
    return std::nullopt;
  }
  const int32_t roll = Roll();
  const bool rarelySteals = !HabitPercentReaches(udtHumanProfile.lngHumanStealsBelowK8,
                                                 udtHumanProfile.lngHumanStealChances, roll);
  if (rarelySteals && (!Is(f, "Aggressive") || f.gene <= s.geneAtMost)) {
    return WithNote(Call(f), s.callNote);
  }
  return WithNote(Raise2(f), s.raiseNote);
}

Decision ConnectorsWithCallers(P f, double limit, const double (&keys)[3], int32_t callersAbove) {
  if (EarlyLimpers() > 0) return Fold();
  if (RaiseAboveLimit(f, limit)) return std::nullopt;
  const bool listed = PreflopKey(keys[0]) == f.handKey || PreflopKey(keys[1]) == f.handKey ||
                      PreflopKey(keys[2]) == f.handKey;
  if (listed && f.suited && Callers() > callersAbove) return Call(f);
  return std::nullopt;
}

// The three conditions only route the hand to LooseRaiserGate. Whatever it returns, even nothing,
// is passed back, and callers go on when it is empty.
Decision AceJackGate(P f, bool earlyWithoutCallers) {
  if ((RaiserIs("Tough") && RaiseFromEarly() && RaiseAbove(f, 1.2)) ||
      (EarlyLimpers() > 0 && !f.suited) ||
      (earlyWithoutCallers && RaiseFromEarly() && Callers() == 0 && RaiseAbove(f, 1.2))) {
    return LooseRaiserGate(f);
  }
  return std::nullopt;
}

Decision AlleyReraise(P f, int32_t geneAtMost, std::string_view note) {
  if (f.gene <= geneAtMost || !f.humanIsRaiser || RaiserPosition() > 3 ||
      udtHumanProfile.lngHumanWeakOpenRaises == 0) {
    return Call(f);
  }
  return WithNote(RaiseScaled(f), note);
}

}  // namespace velmora::preflop::single_raised
