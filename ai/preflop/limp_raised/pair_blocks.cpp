// The pair blocks of the limper's grid: aces and kings, queens, jacks and tens, medium and
// small pairs. None writes a plan; only the medium pairs write notes.
#include "ai/common/computer_player_frame.h"
#include "ai/preflop/limp_raised/limp_raised_rules.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::preflop::limp_raised {

namespace {

// True when the last aggressor's stack at the current table is zero and only two players remain in
// the hand.
bool RaiserAllInHeadsUp() {
  return udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
                 .lngStacks.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)) == 0 &&
         udtHand.lngPlayersInHand == 2;
}

bool UserAllIn(P f) {
  return f.humanInHand && udtHand.booHumanAllIn;
}

// "Dead Money" with a big pair: a rare shove with the user in, a call above `callAbove`,
// otherwise an over-raise of k.
Decision DeadMoneyBigPair(P f, int32_t callAbove, float k) {
  // Draws one roll for all three outcomes. With callAbove 85, a roll of 86 calls and a roll of 50
  // over-raises by k. A roll of 1 shoves only if the user is in the hand.
  const int32_t roll = Roll();
  if (f.humanInHand && roll <= 1) return AllIn(f);
  if (roll > callAbove) return Call(f);
  return OverRaiseBy(f, k);
}

// Reads seat index 1 and round index 1 of its bets. True when those bets are below the current
// bet, the user is in, and seat 1 was not the last aggressor.
bool UserStillToAnswer(P f) {
  return udtSeats.at(1).lngRoundBets.at(1) < udtHand.lngCurrentBet && f.humanInHand &&
         udtHand.lngLastAggressorSeat != 1;
}

Decision AcesOrKings(P f) {
  // A heads-up raiser who is already all-in can only be called.
  if (RaiserAllInHeadsUp()) return Call(f);
  // At any table other than table one, aces or kings shove.
  if (!f.tableOne) return AllIn(f);
  if (Is(f, "Dead Money")) return DeadMoneyBigPair(f, 85, 20);
  if (f.raiseBB <= 6.5) return Raise2Wide(f);
  if (f.humanIsRaiser && f.raiseBB > 9 && Callers() > 0 && f.coversHuman) {
    // Shoves when the gene is at least four times the roll. A gene of 60 shoves on rolls up to 15;
    // otherwise the checks below go on.
    if (f.gene >= 4 * Roll()) return AllIn(f);
  }
  if (Callers() > 0 || RaiseFromEarly()) return Raise2(f);
  // Each slow-play check draws its own roll, so they fire independently.
  if (UserStillToAnswer(f) && Roll() <= 50) return Call(f);
  if (f.liveLimpers > 0 && Roll() <= 35) return Call(f);
  return Raise2(f);
}

// Reached only when the user raised.
Decision QueensAgainstUsersRaise(P f) {
  // Above 12 big blinds, a seat that does not cover the user calls. A seat that covers him shoves
  // if it is "Aggressive" or rolls at most 35.
  if (f.raiseBB > 12) {
    if (!f.coversHuman) return Call(f);
    const int32_t roll = Roll();
    return Is(f, "Aggressive") || roll <= 35 ? AllIn(f) : Call(f);
  }
  if (Callers() > 2) {
    const int32_t roll = Roll();
    if (Is(f, "Aggressive") || roll <= f.gene) return AllIn(f);
  }
  if (udtHand.lngPlayersInHand > 3) return OverRaiseBy(f, 4);
  // A seat at or below the raiser's position code calls, and a seat above it reraises wide.
  return f.position <= RaiserPosition() ? Call(f) : Raise2Wide(f);
}

Decision Queens(P f) {
  if (f.raiseBB > 24) return Fold();
  if (CallsAllInUser(f, 20, 0.65)) return Call(f);
  // A raise of at most 1.9 big blinds is reraised, even without the user in the hand.
  if (f.raiseBB <= 1.9) return Raise3(f);
  if (!f.humanInHand) return Call(f);
  if (Is(f, "Dead Money")) return DeadMoneyBigPair(f, 90, 14);
  // Above 12.1 big blinds the seat folds, unless the user is the raiser and the roll is above 90.
  if (f.raiseBB > 12.1) {
    const int32_t roll = Roll();
    if (roll <= 90 || !f.humanIsRaiser) return Fold();
    return QueensAgainstUsersRaise(f);
  }
  if (!f.humanIsRaiser) return Call(f);
  return QueensAgainstUsersRaise(f);
}

Decision JacksOrTens(P f) {
  if (f.raiseBB > 18) return Fold();
  if (UserAllIn(f)) return Call(f);
  // With six or fewer dealt in, this raise comes before every check on the user.
  if (udtHand.lngPlayersDealtIn <= 6) return RaiseCallers(f);
  if (!f.humanInHand) return f.raiseBB > 10.1 ? Fold() : Call(f);
  // This call comes before the 1.9 big-blind reraise, so that reraise only meets raises that did
  // not come from the user.
  if (f.raiseBB < 3.0 && f.humanIsRaiser) return Call(f);
  if (f.raiseBB <= 1.9) return Raise2(f);
  if (Is(f, "Dead Money")) {
    const int32_t roll = Roll();
    if (f.humanInHand && roll <= 1) return AllIn(f);
    return roll > 90 ? Call(f) : OverRaiseBy(f, 10);
  }
  if (f.raiseBB > 10.1) return Fold();
  if (Is(f, "Aggressive") && (Roll() <= 70 || ActsAfterRaiser(f))) return Raise2(f);
  return f.position <= RaiserPosition() ? Call(f) : Raise2Wide(f);
}

// The medium pairs' tail, for any personality.
Decision MediumPairTail(P f) {
  if (f.raiseBB <= 6.0 && udtHand.lngPlayersDealtIn <= 6) return Call(f);
  if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
  if (f.raiseBB > 4.5) return std::nullopt;
  return Call(f);
}

Decision ToughMediumPair(P f) {
  if (f.raiseBB > 7.1) return Fold();
  if (LooseUserToReraise(f, 0.24, 0.32)) {
    Decision d = Raise2(f);
    WriteNote(
        ": Intra-code response (not Special) to SA human. We're reraising with a calling hand "
        "since we will be out of position after the flop (22106). Was it warranted here?");
    return d;
  }
  if (RaiseFromEarly()) return Call(f);
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(4.0)) return Call(f);
    return f.raiseBB > 5.6 ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) return f.raiseBB > 5.1 ? Fold() : Call(f);
  if (Callers() > 0) return Call(f);
  if (CanDisguiseAsBigPair(f) && Roll() <= f.gene) {
    Decision d = RaiseCallersWide(f);
    WriteNote(
        ": Trying to look like I limped with big pair (AA/KK), and now reraising human who raised "
        "behind me (78752).");
    return d;
  }
  if (f.raiseBB <= 5.6) return Call(f);
  // The raise here is above 5.6 big blinds with odds below 350. The tail then calls only raises of
  // up to 6.0 big blinds with six or fewer dealt in, and goes on otherwise.
  if (f.potOddsHundredths < Odds(3.5)) return MediumPairTail(f);
  return Call(f);
}

Decision AggressiveMediumPair(P f) {
  if (f.raiseBB > 9.5) return Fold();
  // Needs a profiled user with more than three weak limper raises and no callers.
  if (UserProfiled(f) && WeakLimperRaises() > 3 && Callers() == 0) {
    Decision d = Raise2(f);
    WritePlan(f, kBetOutIntoSuperAggro);
    return d;
  }
  if (RaiseFromEarly()) return Call(f);
  if (Callers() == 1) return Call(f);
  // Two or more callers make a shove.
  if (Callers() >= 2) return AllIn(f);
  if (f.cashGame) {
    if (f.potOddsHundredths >= Odds(3.0)) return Call(f);
    return f.raiseBB > 7.6 ? Fold() : Call(f);
  }
  if (!f.humanIsRaiser) return f.raiseBB > 5.5 ? Fold() : Call(f);
  if (Roll() <= 50 || ActsAfterRaiser(f)) return Raise2(f);
  if (f.potOddsHundredths >= Odds(3.0)) return Call(f);
  // With the raise above 6.5 and odds below 300, none of the tail's calls apply, so the seat goes
  // on.
  if (f.raiseBB > 6.5) return MediumPairTail(f);
  return Call(f);
}

Decision DeadMoneyMediumPair(P f) {
  // Against a raise of more than 7.5 big blinds that did not come from the user, the tail calls
  // only at odds of 400 hundredths or more.
  if (!f.humanIsRaiser && f.raiseBB > 7.5) return MediumPairTail(f);
  const int32_t roll = Roll();
  if (f.humanInHand && roll <= 1) return AllIn(f);
  return roll > 50 ? Call(f) : OverRaiseBy(f, 10);
}

Decision MediumPair(P f) {
  if (CallsAllInUser(f, 12, 0.35)) return Call(f);
  if (f.raiseBB > 12) return Fold();
  // At a table of five or fewer dealt in, a roll of at most the gene makes a Raise3 before any
  // size or personality check.
  if (udtHand.lngPlayersDealtIn <= 5 && Roll() <= f.gene) return Raise3(f);
  if (!f.tableOne && f.raiseBB > 6.1) return Fold();
  if (!f.humanInHand && f.raiseBB > 6.5) return Fold();
  // A raise under 2.9 big blinds calls for every personality.
  if (f.raiseBB < 2.9) return Call(f);
  if (Is(f, "Tough")) return ToughMediumPair(f);
  if (Is(f, "Aggressive")) return AggressiveMediumPair(f);
  if (Is(f, "Dead Money")) return DeadMoneyMediumPair(f);
  // Personalities other than "Tough", "Aggressive" and "Dead Money" use only the tail.
  return MediumPairTail(f);
}

Decision SmallPairLastChance(P f) {
  if (f.potOddsHundredths >= Odds(4.0) || f.raiseBB <= 3.6) return Call(f);
  return std::nullopt;
}

Decision SmallPairAgainstOthers(P f) {
  if (f.potOddsHundredths > Odds(3.0) || f.raiseBB <= 3.6) return Call(f);
  // Folds above level 5, above 4.6 big blinds, or heads-up. Otherwise a raise of 3.6 to 4.6 big
  // blinds at odds up to 300 still calls.
  if (f.level > 5 || f.raiseBB > 4.6 || udtHand.lngPlayersInHand <= 2) return Fold();
  return Call(f);
}

Decision SmallPairAgainstUser(P f) {
  if (f.raiseBB <= 2.9) return Call(f);
  // Roll() is drawn only for an "Aggressive" seat, because && short-circuits.
  if (Is(f, "Aggressive") &&
      (Roll() <= 35 || ActsAfterRaiser(f) || Callers() > 0 || f.position > 6)) {
    return Raise2(f);
  }
  if (Callers() > 0) return Call(f);
  // Here the raise is above 4.6 with odds at most 350, so both of SmallPairLastChance's tests fail
  // and the seat goes on.
  if (!Is(f, "Aggressive") && RaiserPersonality() != "Aggressive" && RaiserBlindMarker().empty() &&
      f.raiseBB > 4.6 && f.potOddsHundredths <= Odds(3.5) && f.position != 1) {
    return SmallPairLastChance(f);
  }
  return Call(f);
}

Decision SmallPair(P f) {
  if (CallsAllInUser(f, 10, 0.25)) return Call(f);
  if (f.raiseBB > 12) return Fold();
  if (!f.humanInHand) {
    if (f.raiseBB <= 3.6) return Call(f);
    // Without the user, a multiway pot at level 4 or lower calls up to 4.1 big blinds.
    if (f.level <= 4 && f.raiseBB <= 4.1 && udtHand.lngPlayersInHand > 2) return Call(f);
    return f.potOddsHundredths > Odds(3.5) ? Call(f) : Fold();
  }
  if (Is(f, "Dead Money")) {
    // "Dead Money" calls up to 7.0 big blinds, or up to 10.5 when the user raised. Larger raises
    // need odds of 400 hundredths.
    if (f.raiseBB <= 7.0 || (f.humanIsRaiser && f.raiseBB <= 10.5)) return Call(f);
    return SmallPairLastChance(f);
  }
  if (f.raiseBB > 5.6) return Fold();
  if (f.cashGame) {
    if (f.raiseBB <= 4.6) return Call(f);
    return f.potOddsHundredths > Odds(2.4) ? Call(f) : Fold();
  }
  if (!f.humanIsRaiser) return SmallPairAgainstOthers(f);
  return SmallPairAgainstUser(f);
}

}  // namespace

// Checks each pair class in turn. Any other hand returns std::nullopt.
Decision PairBlock(P f) {
  if (IsClass(f, "AA") || IsClass(f, "KK")) return AcesOrKings(f);
  if (IsClass(f, "QQ")) return Queens(f);
  if (IsClass(f, "JJ") || IsClass(f, "TT")) return JacksOrTens(f);
  if (IsClass(f, "Medium pair")) return MediumPair(f);
  if (IsClass(f, "Small pair")) return SmallPair(f);
  return std::nullopt;
}

}  // namespace velmora::preflop::limp_raised
