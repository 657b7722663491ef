// The turn first action's plays against the user at table 1 after a checked or a bet flop:
// giving up after heavy flop action, stabs, shots at scary boards, continuation bets and bluffs
// that represent an ace on the turn.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/card_records.h"
#include "core/human_profile_state.h"

namespace velmora::turn {

namespace {

// Returned when a helper made no play, so the || chains and the caller move on to the next option.
constexpr bool kGoOn = false;

// The checked flop's very scary board: nothing after it is tried.
bool VeryScaryAfterCheckedFlop(const TurnView& v) {
  if (v.inHand != 2) return CheckSilently();
  if (v.humanCheckedToMe) {
    // The roll is drawn before the test. Non-aggressive seats check on rolls above 50; aggressive
    // seats always bet.
    if (const int32_t roll = Roll(); !v.aggressive && roll > 50) return CheckSilently();
    return BetWithNote(65, 90,
                       "VERY scary board, Flop was checked, human is checking to me again. We're "
                       "taking a shot according to aggro gene (11230).");
  }
  if (v.humanActsAfter) {
    const int32_t roll = Roll();
    // Checks on rolls above 35 unless the seat is aggressive with a gene of 51+.
    if ((!v.aggressive || v.gene < 51) && roll > 35) return CheckSilently();
    return BetWithNote(65, 90,
                       "VERY scary board, Flop was checked, human is yet to act, but we're going "
                       "to take an occasional shot at it here (11231).");
  }
  // Reached when the user neither checked to this seat nor acts after it.
  return CheckSilently();
}

bool DryAfterCheckedFlop(const TurnView& v) {
  // Dry means all of these: a board value up to 109 or from 300, under three of a suit, no
  // four-card run, no three-card run with a third card above 6, a third card of 9 or less, no
  // three high cards, and a gutshot rank up to 10.
  return (v.boardValue <= 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && v.longestRun != 4 &&
         !(v.longestRun == 3 && v.boardRank[3] > 6) && v.boardRank[3] <= 9 && !v.threeHigh &&
         v.gutshotRank <= 10;
}

bool MildlyScaryAfterCheckedFlop(const TurnView& v) {
  if (v.inHand > 3) return CheckSilently();
  if (v.humanCheckedToMe) {
    if (const int32_t roll = Roll(); !v.aggressive && roll > 80) return CheckSilently();
    return BetWithNote(65, 100,
                       "MILDLY scary board, Flop was checked, human is checking to me again. "
                       "We're taking a shot most of the time (11330).");
  }
  if (v.humanActsAfter) {
    // It checks when StabRate is at most 0.25 or GeneRoll fails.
    if (StabRate() <= 0.25 || !GeneRoll(v)) return CheckSilently();
    return BetWithNote(50, 75,
                       "MILDLY scary board, Flop was checked, human is yet to act, but we're "
                       "going to take an occasional shot at it here if he stabs often (11331).");
  }
  // Reached only with at most three in hand, when the user neither checked nor acts after.
  return kGoOn;
}

bool AceOnTheTurn(const TurnView& v) {
  return v.inHand <= 3 && v.streetCardRank == 14 && v.boardRank[2] != 14;
}

bool DryBoardStabs(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  // The StabRate test sits first, so Roll is drawn only against a user below 0.25.
  if (StabRate() < 0.25 && v.humanCheckedToMe && v.inHand <= 3 && (Roll() <= 70 || v.aggressive)) {
    return BetWithNote(65, 100,
                       "The human has checked both the Flop and now the Turn, and he's not a big "
                       "stabber, we're going to try to take it here (33427).");
  }
  if (v.NoneActAfter()) {
    // Gene 50 bets on rolls up to 75. When that fails, a top board card of 10 to 12 still bets
    // with 75 and 100.
    if (v.gene + 25 >= Roll()) return BetSilently(65, 90);
    if (v.boardRank[1] >= 10 && v.boardRank[1] <= 12) return BetSilently(75, 100);
  }
  // Bets with ownHandValue above 100, any draw, a gutshot, more than 8 outs, two overcards, or an
  // AK starting class.
  if (v.ownHandValue > 100 || v.c.draws.Any() || v.gutshotDraw || v.outs > 8 || v.overcards == 2 ||
      s.strStartingHandClass == "AK") {
    return BetSilently(65, 90);
  }
  if (AceOnTheTurn(v)) {
    if (v.humanCheckedToMe) {
      if (Roll() <= 80 || v.aggressive) {
        return BetWithNote(65, 95, "Bluffing to represent the Ace that just hit the Turn (34273).");
      }
    } else if (v.humanActsAfter) {
      const int32_t roll = Roll();
      // Bets on a roll below gene, or for aggressive seats on rolls up to 70. Gene 40, aggressive,
      // roll 60 bets.
      if (!((!v.aggressive || roll > 70) && roll >= v.gene)) {
        return BetWithNote(65, 100,
                           "Bluffing to represent the Ace that just hit the Turn (48890).");
      }
    }
  }
  if (v.boardValue >= 106 && v.boardValue < 111 && (Roll() <= 69 || v.aggressive)) {
    return BetWithNote(75, 90, "Bluffing to represent the medium pair on board (49550).");
  }
  // A failed roll yields false through &&, so no bet is made and the caller moves on.
  if (v.c.otherPlayers == 3 && v.streetCardRank <= 7) return Roll() <= 15 && BetSilently(65, 80);
  if (v.c.otherPlayers <= 2 && v.streetCardRank <= 8) return Roll() <= 35 && BetSilently(65, 90);
  return kGoOn;
}

bool FlopCheckedAround(const TurnView& v) {
  if (v.inHand == 2 && v.streetCardRank == v.boardRank[1] && v.humanActsAfter) {
    const int32_t roll = Roll();
    if (v.gene > 70 || roll <= 80) {
      return BetWithNote(50, 90,
                         "I checked the flo, human checked behind me, and a top card hit turn, "
                         "we're stabbing most times (08201).");
    }
  }
  // Needs an unraised pot, a top card other than 14, a second card above 9 that differs from the
  // first, a third card below 8, at most three in hand, no three-card run or three of a suit, and
  // no twoSuitedPairs.
  if (v.preflopRaises == 0 && v.boardRank[1] != 14 && v.boardRank[2] > 9 &&
      v.boardRank[1] != v.boardRank[2] && v.boardRank[3] < 8 && v.inHand <= 3 && v.longestRun < 3 &&
      v.maxSuitCount < 3 && !v.twoSuitedPairs) {
    return BetWithNote(60, 80,
                       "Unraised pot, two big cards by the turn, the flop was checked, easy "
                       "pickings for a stab (98782).");
  }
  if (!v.aggressive && v.blindLevel < 4 && v.preflopRaises == 0 && v.humanActsAfter &&
      !GeneRoll(v)) {
    return CheckWithNote(
        "Checking to a small pot where there was no preflop raise (not worth bother). The flop "
        "was also checked, and the human is yet to act behind me. Meant to preserve my stabbing "
        "credibility (21911).");
  }
  // Everything after a VeryScary(209) board is handed to VeryScaryAfterCheckedFlop.
  if (v.VeryScary(209)) return VeryScaryAfterCheckedFlop(v);
  if (v.NoneActAfter() && v.inHand <= 4) {
    const int32_t roll = Roll();
    // Kept as the play is known: it holds back only at roll 100 with few outs and a gene of 10+.
    if (!(v.gene >= 10 && roll == 100 && v.outs < 5)) {
      return BetWithNote(
          65, 100, "Can be any board, Flop was checked, everyone checked to me on turn (15880).");
    }
  }
  // Bets unless gene is below the roll and outs are under 6. Gene 40, roll 55 and 3 outs does not
  // bet.
  if (v.c.playersActingAfter <= 1 && v.inHand <= 3) {
    const int32_t roll = Roll();
    if (!(v.gene < roll && v.outs < 6)) {
      return BetWithNote(65, 100,
                         "Sensing weakness, betting out with nothing to steal the pot (90020).");
    }
  }
  // Dry boards try stabs; all other boards take the milder shots.
  return DryAfterCheckedFlop(v) ? DryBoardStabs(v) : MildlyScaryAfterCheckedFlop(v);
}

// A shot at a scary board after this seat's own flop bet was called, two-handed only.
bool ShotAtScaryBoard(const TurnView& v, int32_t checkedChance, int32_t checkedAggressive,
                      const char* checkedNote, int32_t behindChance, int32_t behindAggressive,
                      const char* behindNote) {
  if (v.inHand != 2 || !v.holdsLead) return CheckSilently();
  if (v.humanCheckedToMe) {
    const int32_t roll = Roll();
    // Aggressive seats use the larger threshold. With 35 and 60, an aggressive seat bets on rolls
    // up to 60 and others on rolls up to 35.
    if (roll <= checkedChance || (v.aggressive && roll <= checkedAggressive)) {
      return BetWithNote(65, 90, checkedNote);
    }
    return CheckSilently();
  }
  if (v.humanActsAfter) {
    const int32_t roll = Roll();
    if (roll <= behindChance || (v.aggressive && roll <= behindAggressive)) {
      return BetWithNote(50, 65, behindNote);
    }
  }
  return CheckSilently();
}

bool MildlyScaryAfterBetFlop(const TurnView& v) {
  return (v.boardValue > 109 && v.boardValue < 300) || v.maxSuitCount > 2 || v.longestRun == 4 ||
         (v.longestRun == 3 && v.boardRank[3] > 6) || v.boardRank[3] > 9 || v.threeHigh ||
         v.gutshotRank > 0;
}

bool ContinuationBet(const TurnView& v) {
  // Continuation bets need all of these: a board value below 110, at most three in hand, no
  // postflop raise, no twoSuitedPairs, a top card other than 14, and the betting lead.
  if (v.boardValue >= 110 || v.inHand > 3 || v.postflopRaises != 0 || v.twoSuitedPairs ||
      v.boardRank[1] == 14 || !v.holdsLead) {
    return kGoOn;
  }
  const int32_t roll = Roll();
  // The threshold adds the raw count of the user's no-pair flop calls to a quarter of the gene.
  const bool belowThreshold =
      v.gene + 4 * int64_t{udtHumanProfile.lngHumanFlopCallsNoPair} < 4 * int64_t{roll};
  // A roll above the threshold still bets with a draw, a gutshot, two overcards, or a
  // FlopCallRatio above 0.2.
  if (belowThreshold && !v.c.draws.Any() && !v.gutshotDraw && v.overcards != 2 &&
      FlopCallRatio() <= 0.2) {
    return kGoOn;
  }
  // Cash games lower the bet's first number from 65 to 60.
  if (v.maxSuitCount == 2 || (v.twoHigh && !v.threeHigh)) {
    if (!v.cashGame) {
      return BetWithNote(65, 85,
                         "We're making a continuation bet, and attempting to kill the pot odds for "
                         "any draws (87903).");
    }
    return BetWithNote(60, 85,
                       "We're making a continuation bet in a cash game, and attempting to kill the "
                       "pot odds for any draws (87902).");
  }
  if (v.maxSuitCount == 3 || v.threeHigh) {
    return BetWithNote(65, 80,
                       "We're making a continuation bet, representing the MADE draw on board with "
                       "a bait size bet to look like we want a call (76412).");
  }
  if (v.boardRank[1] <= 9 && v.preflopRaises == 1 && !v.c.reraisedPotCaution) {
    return BetWithNote(50, 70,
                       "We're making a continuation bet against a board of low cards (2-9) "
                       "representing an overpair (88712).");
  }
  // Requires a top card of 10 to 12 that the street card did not pair.
  if (v.boardValue < 100 && v.boardRank[1] >= 10 && v.boardRank[1] <= 12 &&
      v.streetCardRank != v.boardRank[1]) {
    return BetWithNote(
        50, 75,
        "We're making a continuation bet, representing the Top Pair we bet on the flop (less than "
        "Kings). The Turn card should have been lower than our top card, making it look like "
        "we're continuing to bet the same hand (T-Q) (53922).");
  }
  return kGoOn;
}

bool AceAfterBetFlop(const TurnView& v) {
  if (v.postflopRaises != 0 || !AceOnTheTurn(v)) return kGoOn;
  if (v.humanCheckedToMe) {
    if (Roll() <= 75) {
      return BetWithNote(65, 95,
                         "Bluffing human to represent the Ace that just hit the Turn (89573).");
    }
  } else if (v.humanActsAfter) {
    const int32_t roll = Roll();
    // Bets on rolls up to 50 when aggressive, or on any roll below gene.
    if ((v.aggressive && roll <= 50) || roll < v.gene) {
      return BetWithNote(65, 100,
                         "Bluffing human to represent the Ace that just hit the Turn (402880).");
    }
  }
  return kGoOn;
}

bool HumanLedTheFlop(const TurnView& v) {
  if (v.humanHoldsLead && v.humanCheckedToMe && v.postflopRaises == 0 && !v.c.draws.Any() &&
      Roll() <= 65) {
    return BetWithNote(50, 75,
                       "The human player has the betting lead from the flop, but he just checked "
                       "into me. We're betting out to steal it since we have little hand to draw "
                       "to (22111).");
  }
  // Without the steal, it tries the high-top-card bluff at chance 35.
  return HighTopCardBluff(v, 35, 60, 85);
}

bool FlopBet(const TurnView& v) {
  if (v.VeryScary(208)) {
    return ShotAtScaryBoard(
        v, 25, 100,
        "VERY scary board, I bet the flop and was called, human is checking to me here and I "
        "will occasionally fire another bullet to see if he can take the heat (21230).",
        15, 30,
        "VERY scary board, I bet the flop and was called, human is yet to act behind me and I "
        "will occasionally fire another bullet to see if he can take the heat (21231).");
  }
  if (MildlyScaryAfterBetFlop(v)) {
    return ShotAtScaryBoard(
        v, 35, 60,
        "MILDLY scary board, I bet the flop and was called, human is checking to me here and I "
        "will occasionally fire another bullet to see if he can take the heat (21330).",
        20, 40,
        "MILDLY scary board, I bet the flop and was called, human is yet to act here and I'm "
        "firing another occasiaonl bullet to see if he can take the heat (21331).");
  }
  return ContinuationBet(v) || AceAfterBetFlop(v) || HumanLedTheFlop(v);
}

}  // namespace

bool HighTopCardBluff(const TurnView& v, int32_t chance, int32_t p1, int32_t p2) {
  // Aggressive seats fit with up to three in hand; tough seats fit only heads-up with a top card
  // of 11 to 13.
  const bool seatFits = (v.aggressive && v.inHand <= 3) ||
                        (v.tough && v.boardRank[1] >= 11 && v.boardRank[1] <= 13 && v.inHand == 2);
  // Roll is drawn only when every other term holds, including that the street card paired the top
  // card and this seat lacks the lead.
  if (v.boardValue < 100 && v.streetCardRank == v.boardRank[1] && v.boardRank[1] > 9 &&
      v.postflopRaises == 0 && !v.holdsLead && !v.c.reraisedPotCaution && seatFits &&
      Roll() <= chance) {
    return BetWithNote(p1, p2, "HTC bluff (HTC:111).");
  }
  return kGoOn;
}

bool PlaysAgainstTheHuman(const TurnView& v) {
  // Dead-money seats, an absent user, more than four in hand, skill of 1 or less, or a stack not
  // above the pot all skip these plays.
  if (v.deadMoney || !v.humanInHand || v.inHand > 4 || v.skill <= 1 || !v.c.stackExceedsPot) {
    return kGoOn;
  }
  // A hand using hole cards with Int(ownHandValue) of at least 100 plus the top board rank leaves
  // these bluffs to the caller.
  if (Int(v.ownHandValue) >= 100 + v.boardRank[1] && v.holeCardsUsed != 0) return kGoOn;
  if (v.c.reraisedPotCaution) return CheckSilently();
  if (v.FlopChipsAtLeast(15)) {
    return CheckWithNote("Over-Action on this hand. Giving up my bluff (OA:1945).");
  }
  // It checks on rolls below 71 when a frequent stabber (0.65+) checked a checked flop to this
  // seat.
  if (StabRate() >= 0.65 && v.flopChecked && v.humanCheckedToMe && Roll() < 71) {
    return CheckSilently();
  }
  // Checked flops take the stab paths; bet flops take the shot, continuation and ace paths.
  return v.flopChecked ? FlopCheckedAround(v) : FlopBet(v);
}

}  // namespace velmora::turn
