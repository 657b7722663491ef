// Bluffs of a seat with nothing of its own, heads-up with the user on the river of a hand
// that began with five or more: the story of the hand and the board decide whether to bet.
// A false answer hands the decision on to the short-handed play.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// Bluffs are tried only heads-up with the user in, with five or more dealt, no dead money, a stack
// above the pot, at most one postflop raise, and a value under 100 or no hole card used.
bool Guard(const RiverView& v) {
  return !v.deadMoney && v.humanInHand && v.dealtIn >= 5 && v.inHand == 2 && v.c.stackExceedsPot &&
         v.postflopRaises <= 1 && (v.ownHandValue < 100 || v.holeCardsUsed == 0);
}

// A dry board has a value under 109, fewer than three of a suit, no run of three and no 14 as
// boardRank[1].
bool DryBoard(const RiverView& v) {
  return v.boardValue < 109 && v.maxSuitCount < 3 && v.longestRun < 3 && v.boardRank[1] != 14;
}

// Any one of these marks the board as four-something.
bool FourSomethingBoard(const RiverView& v) {
  return (v.boardValue > 208 && v.boardValue < 300) || v.maxSuitCount == 4 ||
         (v.longestRun == 4 && v.boardRank[3] >= 7) || v.gutshotRank > 10;
}

bool MildlyScaryBoard(const RiverView& v) {
  return (v.boardValue > 109 && v.boardValue < 200) || (v.longestRun == 3 && v.boardRank[3] >= 7) ||
         v.boardRank[3] >= 10 || v.threeHigh;
}

// The dry board: all draws missed.
bool MissedDraws(const RiverView& v) {
  // When the user checked, a roll of 65 or less or a checked turn bets; otherwise the result is
  // false and the caller goes on to the later board tests.
  if (v.humanCheckedToMe) {
    const int32_t roll = Roll();
    if (roll <= 65 || v.turnChecked) {
      return BetWithNote(65, 80,
                         "All draws missed at River and I have nothing! Because human showed "
                         "weakness by checking to me (52211). BAM!");
    }
    return false;
  }
  // When the user acts after, the roll is against the gene, and a checked turn bets regardless of
  // the roll.
  if (v.humanActsAfter) {
    const int32_t roll = Roll();
    if (roll <= v.gene || v.turnChecked) {
      return BetWithNote(65, 80,
                         "All draws missed at River and I have nothing! Since no postflop raises "
                         "and turn was checked, bet into him (88765)!");
    }
  }
  return false;
}

// Unlike MissedDraws, this always ends the decision with a bet or a check.
bool FourSomething(const RiverView& v) {
  if (v.humanCheckedToMe) {
    const int32_t roll = Roll();
    if (roll <= 65 || v.turnChecked) {
      return BetWithNote(65, 80,
                         "Nasty 4-something on board at River and I have nothing! Because human "
                         "showed weakness by checking to me (55678), he couldn't have THE big "
                         "hand. BAM!");
    }
    return Check();
  }
  // Without a check from the user, it bets only with no postflop raise, a checked turn and a
  // passed gene roll.
  if (v.postflopRaises == 0 && v.turnChecked && GeneRoll(v)) {
    return BetWithNote(65, 80,
                       "Nasty 4-something on board at River and I have nothing! Since no postflop "
                       "raises and turn was checked, bet into him (54395)!");
  }
  return Check();
}

bool MildlyScary(const RiverView& v) {
  if (v.humanCheckedToMe) {
    if (Roll() <= 65) {
      return BetWithNote(65, 90,
                         "MILDLY scary board, Turn was checked, human is checking to me again. "
                         "We're taking a shot (11030).");
    }
    return Check();
  }
  // With the user yet to act, it takes a shot only under 12 with no postflop raise and a passed
  // gene roll; otherwise it checks.
  if (v.ownHandValue < 12 && v.postflopRaises == 0 && GeneRoll(v)) {
    return BetWithNote(65, 80,
                       "MILDLY scary board, Turn was checked, human is yet to act, but we're going "
                       "to take an occasional shot at it here (11982).");
  }
  return Check();
}

// The turn was bet: only the flush card that reached the river is represented.
bool AfterABetTurn(const RiverView& v) {
  // Needs skill above 1, four or more of a suit with the flush card on the river, and a check from
  // the user.
  if (v.skill > 1 && v.maxSuitCount >= 4 && v.flushCardRiver && v.humanCheckedToMe) {
    const int32_t roll = Roll();
    if (v.aggressive || roll <= v.gene) {
      return BetWithNote(70, 95,
                         "Bluffing after human checked (and Turn was bet) to represent the 4th/5th "
                         "flush card hitting River (38902). Is bet large enough to pull it off?");
    }
  }
  return false;
}

// The turn was checked around.
bool AfterACheckedTurn(const RiverView& v) {
  // An aggressive seat bets here before any board test.
  if (v.aggressive) {
    return BetWithNote(75, 90,
                       "Aggro player only, Turn was checked. We're taking a shot, regardless of "
                       "board conditions (24689).");
  }
  if (v.ownHandValue < 12 && v.humanCheckedToMe && v.postflopRaises == 0) {
    return BetWithNote(65, 80,
                       "Sensing weakness, Turn was checked, human is checking to me again. We're "
                       "taking a shot, regardless of board conditions (25229).");
  }
  // A mildly scary board always ends here, so the later bluffs run only on calmer boards.
  if (MildlyScaryBoard(v)) return MildlyScary(v);
  if (!v.PlayersActAfter() && Roll() <= 65) return Bet(65, 90);
  if (v.ownHandValue < 13 && v.humanCheckedToMe && v.postflopRaises == 0 && Roll() <= 50) {
    return BetWithNote(65, 90,
                       "I have nothing, my only real chance to win is to bet out in a pure bluff "
                       "(32444). The Turn was checked, and human has checked to me here. Was my "
                       "bet large enough?");
  }
  if (v.skill > 1 && v.ThirdFlushCardRiver() && v.humanCheckedToMe && v.postflopRaises == 0 &&
      Roll() <= 90) {
    return BetWithNote(75, 95,
                       "Bluffing to represent the Third flush card that just hit River (37903).");
  }
  // With a low river card, a roll of 35 or less bets without a note.
  if (v.ownHandValue < 14 && v.streetCardRank <= 7 && v.postflopRaises == 0 && Roll() <= 35)
    return Bet(65, 90);
  // Tournaments only: the roll must be at most 100 minus the gene, so a gene of 30 passes on rolls
  // up to 70.
  if (!v.cashGame && v.boardValue > 200 && v.boardValue < 210 && v.ownHandValue < 14 &&
      v.PotAtLeastBigBlinds(20) && v.c.stackInBigBlinds >= 40 && !v.c.reraisedPotCaution &&
      Roll() <= 100 - v.gene) {
    return BetWithNote(80, 100,
                       "Major bluff representing FH with the two small/medium pair on board "
                       "(66210)? Does it work");
  }
  return false;
}

}  // namespace

bool BluffsAgainstLoneHuman(const RiverView& v) {
  if (!Guard(v)) return false;
  // Fifteen or more big blinds put in on the flop or the turn gives up the bluff with a check.
  if (v.AtLeastBigBlinds(v.flopChips, 15) || v.AtLeastBigBlinds(v.turnChips, 15)) {
    return CheckWithNote("Over-Action on this hand. Giving up my bluff (OA:1945).");
  }
  if (v.c.reraisedPotCaution && (!v.flopChecked || !v.turnChecked)) return Check();
  // With both streets checked after a single preflop raise, the seat steals at once, before the
  // board is judged.
  if (v.ownHandValue < 14 && v.flopChecked && v.turnChecked && v.preflopRaises == 1) {
    return BetWithNote(65, 100,
                       "Both the flop and turn were checked, betting out to steal with nothing "
                       "(52091).");
  }
  // On a dry board where MissedDraws declines, the tests below still run.
  if (DryBoard(v) && MissedDraws(v)) return true;
  if (FourSomethingBoard(v)) return FourSomething(v);
  if (v.ownHandValue < 14 && v.flopChecked && v.turnChecked) {
    const int32_t roll = Roll();
    // Bets unless a non-aggressive seat rolls above 90 with players still behind; a roll of 95
    // with nobody behind still bets.
    if (!(!v.aggressive && roll > 90 && v.PlayersActAfter())) {
      return BetWithNote(70, 100,
                         "I have nothing, my only real chance to win is to bet out in a pure "
                         "bluff (43567). Both the Flop/Turn were checked. Was my bet large "
                         "enough?");
    }
  }
  // The turn's action picks the last branch, and either branch may answer false.
  if (!v.turnChecked) return AfterABetTurn(v);
  return AfterACheckedTurn(v);
}

}  // namespace velmora
