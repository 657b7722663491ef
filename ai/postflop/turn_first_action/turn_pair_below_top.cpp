// The turn first action's made-hand grid for one pair below the top board card: second or
// bottom pair, an underpair, or the board's own pair.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::turn {

namespace {

using namespace first_action_grid;

bool ScaryBoard(const TurnView& v) {
  return v.VeryScary(209) || v.threeHigh;
}

bool QuietBoard(const TurnView& v) {
  // Three of a suit counts as quiet only with this seat's own flush draw, and a three-card run
  // topped above 6 only with its own straight draw. Board values from 211 to 299 are never quiet.
  return (v.boardValue <= 210 || v.boardValue >= 300) && (v.maxSuitCount < 3 || v.c.draws.flush) &&
         !(v.longestRun >= 3 && v.boardRank[3] > 6 && !v.c.draws.straight) && v.gutshotRank <= 10 &&
         !v.threeHigh;
}

bool FewOuts(const TurnView& v, int32_t most) {
  return v.outs <= most;
}

GridResult DeadMoney(const TurnView& v) {
  // A board valued between 200 and 300, a four-flush, a four-card run, a gutshot rank above 10 or
  // three high cards all check before anything else.
  if ((v.boardValue > 200 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
      v.gutshotRank > 10 || v.threeHigh) {
    return Check();
  }
  if (v.flopChecked) {
    if (v.c.draws.Any() || v.overcards == 2 || v.gutshotDraw) return Bet(40, 75);
    if (GeneRoll(v)) return Bet(35, 65);
    // The chance falls with each other player: a roll of 60 or below with one, 40 with two, 20
    // with three and 0 with four.
    return Roll() <= 80 - 20 * v.c.otherPlayers ? Bet(35, 60) : kBluff;
  }
  if (!v.c.draws.Any() && !v.gutshotDraw) return kBluff;
  return GeneRoll(v) ? Bet(35, 50) : kBluff;
}

// The last word after a checked flop or away from the user.
GridResult RuleY(const TurnView& v) {
  if (!v.flopChecked) return Check();
  if (v.c.otherPlayers <= 2) {
    // The roll is drawn even for an aggressive seat, which bets regardless; three or more others
    // fall to kBluff.
    const int32_t roll = Roll();
    if (v.aggressive || v.gene >= roll) return Bet(50, 75);
  }
  return kBluff;
}

// A draw-shaped board after a bet flop.
GridResult RuleX(const TurnView& v) {
  // RuleX is reached only from WithTheLead after a bet flop, so each RuleY call here comes to
  // Check().
  if (v.c.otherPlayers > 1) return RuleY(v);
  if (v.aggressive && v.stack >= v.humanStack && v.outs >= 13) return Bet(100, 200);
  if (v.streetCardRank > 8) return RuleY(v);
  if (QuietBoard(v)) return GeneRoll(v) ? Bet(65, 80) : RuleY(v);
  // A board that is not quiet bets 70-80 only on a roll of 10 or below.
  return Roll() <= 10 ? Bet(70, 80) : Check();
}

// The turn brought the third card of a suit, two-handed against the user: true when it acted.
bool ThirdOfASuit(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  // Reads the seat's hole card at index 1 and tests it for rank 14 in the board's most common
  // suit.
  const CardRecord& firstHole = udtCards.at(static_cast<size_t>(s.lngHoleCards.at(1)));
  const bool aceOfSuit = firstHole.lngRank == 14 && firstHole.lngSuit == v.maxSuit;
  if (v.PotAtLeastBigBlinds(24) && v.c.coversHuman &&
      (v.c.draws.Any() || v.outs >= 15 || aceOfSuit)) {
    const int32_t roll = Roll();
    // An aggressive seat always shoves here; others shove on a roll of 25 or below.
    if (v.aggressive || roll <= 25) return AllIn(v) == kActed;
  }
  // Compares the grid result with kActed to hand the caller a bool; a flush draw bets 90-120 when
  // covering the user and 50-60 otherwise.
  if (v.c.draws.flush) return (v.c.coversHuman ? Bet(90, 120) : Bet(50, 60)) == kActed;
  if (v.outs >= 12 && v.c.coversHuman) return Bet(90, 120) == kActed;
  return false;
}

GridResult AgainstTheUsersLead(const TurnView& v) {
  if (v.humanHoldsLead && v.postflopRaises == 0) {
    // When the user checked to this seat with at most three in, a user stabbing over 30 percent is
    // bet at. It holds back only if the gene is below the roll with no three of a suit, no three
    // high cards and under 12 outs.
    if (v.humanCheckedToMe && v.inHand <= 3) {
      if (StabRate() > 0.3) {
        const int32_t roll = Roll();
        const bool holdBack = v.gene < roll && v.maxSuitCount != 3 && !v.threeHigh && v.outs < 12;
        if (!holdBack) return Bet(65, 80);
      }
    } else if (v.humanActsAfter && v.inHand == 2 && StabRate() > 0.35) {
      const int32_t roll = Roll();
      // The roll is the percentage the user's stabs must reach: a roll of 40 needs stabs on at
      // least 40 percent of stab chances.
      if (HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                              roll)) {
        return Bet(65, 105);
      }
    }
  }
  if (v.c.otherPlayers == 1) {
    if (v.stack >= v.humanStack && v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit) {
      // ThirdOfASuit sets its own action, so a true result ends the grid with kActed.
      if (ThirdOfASuit(v)) return kActed;
    }
    if (v.streetCardRank == 14) {
      // A turn card of 14 checks on a board that is not quiet; a quiet one bets on a roll of 20 or
      // below and otherwise falls to RuleY.
      if (!QuietBoard(v)) return Check();
      if (Roll() <= 20) return Bet(50, 110);
    }
  }
  // This is reached only after a bet flop, so RuleY checks here.
  return RuleY(v);
}

GridResult WithTheLead(const TurnView& v) {
  if (v.postflopRaises != 0) {
    if (v.c.otherPlayers != 1 || v.streetCardRank > 8) return RuleY(v);
    if (!QuietBoard(v)) return Check();
    if (!v.c.draws.Any() && !(v.outs >= 12 && v.c.coversHuman)) return RuleY(v);
    // A heads-up, quiet board with a turn card of 8 or below and a draw, or 12 outs covering the
    // user, bets 100-140 on a roll of 80 or below.
    return Roll() <= 80 ? Bet(100, 140) : RuleY(v);
  }
  const HumanProfileRecord& h = udtHumanProfile;
  if (v.humanCheckedToMe) {
    if (v.inHand > 3) return Check();
    if (v.twoHigh || v.maxSuitCount == 2) {
      return GridBetWithNote(65, 100,
                             "Human seems to be on a draw, betting out to kill pot odds (80981).");
    }
    // A flop-call ratio below 0.15 skips the roll. Otherwise it holds back only when the gene and
    // the user's no-pair flop-call percentage are both below the same roll, with at most 11 outs
    // and not three of a suit; e.g. gene 30, roll 50 and a 40 percent caller hold back.
    if (FlopCallRatio() < 0.15) return RuleX(v);
    const int32_t roll = Roll();
    const bool holdBack =
        v.gene < roll &&
        !HabitPercentReaches(h.lngHumanFlopCallsNoPair, h.lngHumanFlopBetsFaced, roll) &&
        v.maxSuitCount != 3 && FewOuts(v, 11);
    return holdBack ? RuleX(v) : Bet(65, 80);
  }
  if (v.humanActsAfter) {
    if (v.inHand > 3) return Check();
    if (v.twoHigh || v.maxSuitCount == 2) {
      return GridBetWithNote(65, 100,
                             "Human seems to be on a draw, betting out to kill pot odds (80665).");
    }
    // When the user acts after this seat the floor is 0.1, not 0.15, and three of a suit no longer
    // prevents a hold-back.
    if (FlopCallRatio() < 0.1) return RuleX(v);
    const int32_t roll = Roll();
    const bool holdBack =
        !HabitPercentReaches(h.lngHumanFlopCallsNoPair, h.lngHumanFlopBetsFaced, roll) &&
        v.gene < roll && FewOuts(v, 11);
    return holdBack ? RuleX(v) : Bet(65, 80);
  }
  return RuleY(v);
}

GridResult ToughOrAggressive(const TurnView& v) {
  if (v.FlopChipsAtLeast(18)) {
    return GridCheckWithNote("Over-Action on this hand. Slowing down (OA:1943).");
  }
  if (v.c.reraisedPotCaution && v.boardRank[1] > 9) return Check();
  if (v.postflopRaises >= 2) return Check();
  if (ScaryBoard(v)) {
    if (v.postflopRaises != 0) return Check();
    const int32_t roll = Roll();
    if (v.flopChecked && v.c.otherPlayers == 1) return Bet(65, 80);
    // The roll is drawn first but only matters on a bet flop or multiway, where it bets when the
    // roll is below the gene with the lead heads up.
    return roll < v.gene && v.holdsLead && v.c.otherPlayers == 1 ? Bet(65, 80) : Check();
  }
  if (v.humanInHand && v.inHand <= 3 && v.streetCardRank == 14 && v.boardRank[2] != 14) {
    if (v.flopChecked) {
      if (Roll() <= 90) {
        return GridBetWithNote(55, 80,
                               "Bluffing to represent the Ace that just hit the Turn (4267).");
      }
    } else if (GeneRoll(v)) {
      return GridBetWithNote(55, 80,
                             "Bluffing to represent the Ace that just hit the Turn (4265).");
    }
  }
  // HighTopCardBluff reports whether it acted, and a true result ends the grid with kActed.
  if (!v.flopChecked && v.c.stackExceedsPot && HighTopCardBluff(v, 50, 65, 85)) return kActed;
  // A top board card of 14 not matched by the second card checks on a roll of 65 or below; above
  // 65 it goes on.
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14 && Roll() <= 65) return Check();
  if (v.humanInHand && v.inHand <= 3 && v.holdsLead && v.maxSuitCount < 4 &&
      !(v.longestRun >= 3 && v.boardRank[3] > 6) && v.boardRank[1] != 14 && v.boardRank[2] < 10 &&
      GeneRoll(v)) {
    return GridBetWithNote(55, 80,
                           "Bluffing on aggro gene on the Turn because we have betting lead, and "
                           "conditions look good (1669).");
  }
  if (v.NoneActAfter() && !v.holdsLead) return GeneRoll(v) ? Bet(65, 80) : Check();
  // A checked flop or an absent user is settled through RuleY, so the lead-based branches below
  // see only a bet flop with the user in.
  if (v.flopChecked || !v.humanInHand) return RuleY(v);
  if (v.anotherHoldsLead) return AgainstTheUsersLead(v);
  if (v.holdsLead) return WithTheLead(v);
  return RuleY(v);
}

}  // namespace

GridResult PairBelowTop(const TurnView& v) {
  if (v.deadMoney) return DeadMoney(v);
  // Only tough or aggressive seats get a rule list here.
  if (v.tough || v.aggressive) return ToughOrAggressive(v);
  // Kept as the play is known: no rule list for any other personality, so it checks.
  return Check();
}

}  // namespace velmora::turn
