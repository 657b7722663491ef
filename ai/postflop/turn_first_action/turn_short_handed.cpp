// Short-handed plays of the turn first action: with three or four dealt in, a seat below two
// pair represents what the board shows, leads its pairs and draws, and pushes a checking user.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"
#include "core/card_records.h"

namespace velmora::turn {

namespace {

// Returned where no short-handed play fits: false tells the caller nothing acted, so the later
// sections and the made-hand grid are tried.
constexpr bool kToTheGrid = false;

bool AggressiveAtFullGene(const TurnView& v) {
  return v.aggressive && v.gene == 100;
}

// Two pair on the board: nothing after it is tried.
bool TwoPairOnBoard(const TurnView& v) {
  // With more than two in the hand this check ends the section, so none of the two-pair-board bets
  // below are reached.
  if (v.inHand > 2) return CheckSilently();
  if (v.ownHandValue < 108 && v.humanInHand && v.flopChecked && v.c.stackExceedsPot) {
    return BetWithNote(65, 100,
                       "Shorthanded play ... I have little hand, and there has been 1 raise or "
                       "less since flop and I'm representing the two pair on the board since the "
                       "flop was checked (66588).");
  }
  // The bluff above needs no lead; this bet needs it, and also needs a stack that exceeds the pot.
  if (!v.holdsLead || !v.c.stackExceedsPot) return CheckSilently();
  const int32_t roll = Roll();
  // An aggressive seat at gene 100 bets without consulting the roll; any other seat bets only when
  // its gene reaches the roll.
  if (AggressiveAtFullGene(v) || v.gene >= roll) {
    return BetWithNote(65, 80,
                       "Shorthanded play ... I have the betting lead so I'm expected to bet out, "
                       "doing so here, regardless of hand, just to keep human guessing (77891).");
  }
  return CheckSilently();
}

bool FourOfASuit(const TurnView& v) {
  // Only the user's table, a four-suited board, three or fewer in, at most one raise and a stack
  // exceeding the pot reach the roll.
  if (!v.table1 || v.maxSuitCount != 4 || v.inHand > 3 || v.postflopRaises > 1 ||
      !v.c.stackExceedsPot) {
    return false;
  }
  const int32_t roll = Roll();
  // The roll limit falls by 50 for each extra opponent: one other player allows rolls up to 100,
  // two allow rolls up to 50.
  if (!AggressiveAtFullGene(v) && roll > 100 - 50 * (v.c.otherPlayers - 1)) return false;
  if (v.flopChecked) return BetSilently(65, 100);
  // With two other players this bets 70-95; BetPerPlayer answers a grid, so true is returned here.
  BetPerPlayer(v, 50, 75, 10);
  return true;
}

bool StraightShapes(const TurnView& v) {
  // Needs a four-card run with the user in the hand, or any board gutshot, plus at most one raise
  // and three or fewer in.
  if (!((v.humanInHand && v.longestRun == 4) || v.gutshotRank > 0) || v.postflopRaises > 1 ||
      v.inHand > 3) {
    return false;
  }
  if (GeneRoll(v) && v.c.stackExceedsPot) {
    return BetWithNote(60, 85,
                       "Shorthanded play ... There has been 1 raise or less since flop and I'm "
                       "representing the open-ended or gutshot straight on board (04211).");
  }
  return false;
}

// A pair at least as high as the top board card: nothing after it is tried.
bool TopPairOrOverpair(const TurnView& v, int32_t pairRank) {
  const int32_t roll = Roll();
  // Checks only on a high roll (above 90 after a checked flop, above 65 after a bet) with a pair
  // of rank 13 or 14; every other case bets per player.
  if (roll > (v.flopChecked ? 90 : 65) && pairRank > 12) return CheckSilently();
  BetPerPlayer(v, 50, 80, 10);
  return true;
}

bool BettingLead(const TurnView& v) {
  if (!v.holdsLead) return false;
  // Each Roll() draws anew. A failed roll or a seat count above two returns false, so LittleHand
  // goes on to its draw and push rules.
  if (v.ownHandValue >= 111) return Roll() <= 75 && BetSilently(50, 80);
  if (v.ownHandValue >= 100) return Roll() <= 50 && v.inHand == 2 && BetSilently(50, 70);
  return GeneRoll(v) && v.inHand == 2 && v.c.stackExceedsPot && BetSilently(50, 70);
}

bool LittleHand(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  // A threeHigh board ends the section with a check, before any bluff is tried.
  if (v.threeHigh) return CheckSilently();
  if (v.ownHandValue < 108 && v.humanInHand && v.streetCardRank == 14 && v.c.stackExceedsPot &&
      GeneRoll(v) && v.inHand == 2) {
    return BetWithNote(50, 100,
                       "Shorthanded play ... I have little hand, and there has been 1 raise or "
                       "less since flop and I'm representing the Ace that hit the Turn (much of "
                       "the time) (35490).");
  }
  if (BettingLead(v)) return true;
  // A flush draw counts only when its rank is above 7; a straight draw or twelve or more outs also
  // qualifies.
  if ((v.c.draws.flush && s.lngFlushDrawRank > 7) || v.c.draws.straight || v.outs >= 12) {
    const int32_t roll = Roll();
    if (v.ownHandValue >= 100 || v.gene >= roll) return BetSilently(65, 100);
  }
  if (v.humanInHand && v.humanCheckedToMe && v.c.stackExceedsPot && v.postflopRaises <= 1 &&
      v.streetCardRank == v.boardRank[1]) {
    const int32_t roll = Roll();
    // The roll limit drops by 15 per opponent: one other player allows rolls up to 85, two allow
    // up to 70.
    if (v.aggressive || roll <= 100 - 15 * v.c.otherPlayers) {
      return BetWithNote(65, 100,
                         "Shorthanded play ... There has been 1 raise or less since flop and "
                         "human has checked to me on Turn. I have little hand, but will often see "
                         "if I can push him off his with large bets (38790).");
    }
  }
  // The last bet, for a seat that nobody acts after, with few outs and a deep stack; failing it
  // hands over to the grid.
  if (v.NoneActAfter() && v.inHand <= 3 && v.outs < 6 && v.c.stackExceedsPot && GeneRoll(v)) {
    return BetSilently(50, 75);
  }
  return kToTheGrid;
}

}  // namespace

bool ShortHandedPlays(const TurnView& v) {
  // Dead money, five or more dealt in, or a hand value of 200 or more skip the short-handed plays
  // entirely.
  if (v.deadMoney || v.dealtIn >= 5 || v.ownHandValue >= 200) return kToTheGrid;
  if (v.flopChecked && v.inHand <= 3 && v.c.stackExceedsPot) {
    const int32_t roll = Roll();
    // After a checked flop the bet limit is 90 - 35 per extra opponent: 90 with one other player,
    // 55 with two, 20 with three.
    if (v.aggressive || roll <= 90 - 35 * (v.c.otherPlayers - 1)) return BetSilently(65, 100);
  }
  // After more than one raise, only a heads-up seat with a hand value of 106 or more gets past
  // this check.
  if (v.postflopRaises > 1 && (v.inHand > 2 || v.ownHandValue < 106)) return CheckSilently();
  if (v.boardValue > 200 && v.boardValue < 300) return TwoPairOnBoard(v);
  if (FourOfASuit(v) || StraightShapes(v)) return true;
  // A value of 100-199 encodes a pair: 112.x gives pairRank 12, which beats a top board rank of 11
  // and goes to TopPairOrOverpair.
  const int32_t pairRank = static_cast<int32_t>(Int(v.ownHandValue)) - 100;
  if (pairRank >= v.boardRank[1]) return TopPairOrOverpair(v, pairRank);
  return LittleHand(v);
}

}  // namespace velmora::turn
