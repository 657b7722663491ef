// Stabbing at the flop at table 1: a few direct bets and checks, then reasons to stab gathered
// in a marker, and a stab sized by the board's texture.
#include <cmath>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/card_records.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace {

bool PairOrGutshotOrGoodDraw(const FirstActionView& v, int32_t overcardsWithGutshot) {
  // A value of 2 demands exactly two overcards; any other value accepts one or more.
  const bool overcards = overcardsWithGutshot == 2 ? v.overcards == 2 : v.overcards > 0;
  return (v.ownHandValue > 100 && v.gutshotDraw) || v.c.draws.Any() || (overcards && v.gutshotDraw);
}

bool EntersStab(const FirstActionView& v) {
  if (v.deadMoney || !v.table1 || v.inHand > 4 || !v.c.stackExceedsPot ||
      v.c.stackInBigBlinds <= 18) {
    return false;
  }
  // Stays out while holding at least top pair with a hole card used. Example: with a top rank of
  // 12, an Int hand of 112 or more and holeCardsUsed nonzero returns false.
  return !(Int(v.ownHandValue) >= 100 + v.boardRank[1] && v.holeCardsUsed != 0);
}

// Direct checks and bets; one of them only marks the seat for a stab. Returns true when it
// acted; `ended` tells that too many opponents for the random count closed the section.
bool DirectPlays(const FirstActionView& v, bool& marked, bool& ended) {
  const int32_t others = v.c.otherPlayers;
  // A hand value below 112 checks whenever the reraised-pot caution is on.
  if (v.ownHandValue < 112 && v.c.reraisedPotCaution) {
    SetCheck();
    return true;
  }
  if (StabRate() >= 0.65 && v.humanInHand && v.humanCheckedToMe && Roll() <= 80) {
    SetCheck();
    return true;
  }
  if (v.c.playersActingAfter == 0 && v.inHand <= 3) {
    // Covers board values from 106 up to below 111. An aggressive seat always bets; others bet on
    // a roll under 70.
    if (v.boardValue >= 106 && v.boardValue < 111) {
      const int32_t roll = Roll();
      if (v.aggressive || roll < 70) {
        BetBetween(65, 90);
        WriteColonNote("Bluffing to represent the medium pair on board (49998).");
        return true;
      }
    }
    // Either an unraised pot with a top card above 10, or a raised pot with a top card of 10 or
    // lower.
    const bool raisesFitBoard = (v.preflopRaises == 0 && v.boardRank[1] > 10) ||
                                (v.preflopRaises > 0 && v.boardRank[1] <= 10);
    if (raisesFitBoard && GeneRoll(v)) {
      BetBetween(60, 100);
      WriteColonNote(
          "Can be any board, checked around to me, good conditions related to preflop raises. "
          "(99580).");
      return true;
    }
  }
  // "Otherwise" is tried whenever nothing was set, so a failed roll on three high cards still
  // meets the two-high-card check.
  if ((v.threeHigh && Roll() <= 70) || (v.twoHigh && v.preflopRaises > 0 && Roll() <= 50)) {
    SetCheck();
    return true;
  }
  // This only sets the marker and does not act, so the remaining direct plays are still tried.
  if (others >= 3 && v.preflopRaises <= 1 && PairOrGutshotOrGoodDraw(v, 1) && GeneRoll(v)) {
    marked = true;
  }
  // Needs an unraised pot, a top card that is not an ace, a second card of 10 or more that differs
  // from the top, and a third card below 8.
  if (v.preflopRaises == 0 && v.boardRank[1] != 14 && v.boardRank[2] >= 10 &&
      v.boardRank[2] != v.boardRank[1] && v.boardRank[3] < 8 && v.inHand <= 3) {
    BetBetween(60, 80);
    WriteColonNote("Unraised pot, two big cards on flop, easy pickings for a stab (98781).");
    return true;
  }
  if (!v.aggressive && v.blindLevel <= 4 && v.preflopRaises == 0 && others >= 2 && Roll() <= 90) {
    SetCheck();
    WriteColonNote(
        "Checking to a small pot where there was no preflop raise (not worth bother), to "
        "preserve my stabbing credibility (77801).");
    return true;
  }
  if (v.boardValue >= 107 && v.humanInHand && v.preflopRaises == 1 && v.inHand <= 3 &&
      Roll() <= 50) {
    BetBetween(60, 80);
    WriteColonNote(
        "A single preflop raise, the board is paired, human is live, two or less opponents, it's "
        "a perfect stabbing condition (32216).");
    return true;
  }
  // For Rnd values in [0, 1), r is 2 or 3. More than three others therefore always end the
  // section, and exactly three end it only when r is 2.
  const int32_t r = static_cast<int32_t>(std::floor(Rnd() * 2 + 2));
  // When ended is true, StabAtTheFlop returns false even if the marker was set above.
  ended = others > r;
  return false;
}

// Reasons to stab, each tried in turn; none acts.
bool MarkingRules(const FirstActionView& v) {
  const SeatRecord& s = v.Seat();
  const int32_t others = v.c.otherPlayers;
  bool marked = false;
  // Every rule still runs after a mark. The argument of mark is evaluated before the call, so each
  // rule whose condition holds draws its roll regardless.
  auto mark = [&marked](bool holds) { marked = marked || holds; };
  if (v.holdsLead && v.boardRank[2] < 10 && v.boardRank[1] != 14 && others <= 2) mark(Roll() <= 70);
  if (v.inHand == 2) mark(Roll() <= 80);
  if (v.boardRank[1] >= 11 && v.boardRank[1] <= 13 && v.boardRank[2] <= 8) mark(Roll() <= 65);
  if (v.boardValue > 100 && v.boardValue < 200) mark(Roll() <= 65);
  if (v.maxSuitCount == 3 && others <= 2 && v.boardRank[1] != 14 && (!v.cashGame || others == 1))
    mark(GeneRoll(v));
  if (PairOrGutshotOrGoodDraw(v, 2) && others >= 2 && v.boardRank[1] != 14) {
    const int32_t roll = Roll();
    // Cash games mark on a fixed roll of 35 or less; other games mark when the gene reaches the
    // roll.
    mark(v.cashGame ? roll <= 35 : v.gene >= roll);
  }
  if (StabRate() > 0.65 && v.humanInHand && v.humanActsAfter) mark(GeneRoll(v));
  if (v.c.playersActingAfter == 0 && v.inHand <= 3) {
    const int32_t roll = Roll();
    // One roll serves the whole test. It marks when the gene reaches the roll, when there is no
    // good draw and fewer than 5 outs, or when the top card is 9 to 12.
    mark(v.gene >= roll || (!v.c.draws.Any() && v.outs < 5) ||
         (v.boardRank[1] >= 9 && v.boardRank[1] <= 12));
  }
  if (PlayRatio() > 0.35 && (v.overcards == 2 || v.ownHandValue > 100)) mark(Roll() <= 70);
  if (s.strStartingHandClass == "AK") mark(Roll() <= 70);
  return marked;
}

void Stab(const FirstActionView& v) {
  // Any board with two or more of one suit takes this first branch, so the twoHigh branch is
  // reached only on boards below that suit count that also miss the run test.
  if (v.maxSuitCount >= 2 || (v.longestRun >= 2 && v.boardRank[2] >= 8)) {
    BetBetween(75, 100);
    WriteColonNote(
        "STABBING at FLOP (86882) with a draw killing bet due to presence of draw dangers.");
  } else if (v.twoHigh) {
    BetBetween(60, 80);
    WriteColonNote(
        "STABBING at FLOP (86881) with a potsize bet due to presence of gutshot dangers.");
  } else if (v.boardRank[1] >= 8 && v.boardRank[1] <= 12) {
    BetBetween(75, 115);
    WriteColonNote("STABBING at FLOP (83321).");
  } else {
    BetBetween(50, 75);
    WriteColonNote("STABBING at FLOP (88121).");
  }
}

}  // namespace

bool StabAtTheFlop(const FirstActionView& v) {
  if (!EntersStab(v)) return false;
  bool marked = false;
  bool ended = false;
  if (DirectPlays(v, marked, ended)) return true;
  // An ended section skips the marking rules and the low-board roll.
  if (ended) return false;
  if (MarkingRules(v)) marked = true;
  if (v.boardRank[1] <= 8) {
    if (v.gene < 35 && v.humanInHand && PlayRatio() < 0.15 && v.skill > 1 &&
        udtHumanProfile.lngHumanFlopRaisesNoPair > 0 && Roll() <= 50) {
      SetCheck();
      return true;
    }
    const int32_t roll = Roll();
    // In cash games 35 is taken off the gene: a gene of 50 marks only on a roll of 15 or less.
    if (v.cashGame ? v.gene - 35 >= roll : v.gene >= roll) marked = true;
  }
  // Without any mark the section returns false, and the next section in order is tried.
  if (!marked) return false;
  Stab(v);
  return true;
}

}  // namespace velmora
