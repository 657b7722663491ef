// The river with three or four dealt in and less than two pair, and the grid's high card.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/river_first_action/river_sections.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using namespace river;

// Seat 1 and table 1 are read as the human's when HighCard asks whether the user folded.
constexpr int32_t kHumanSeat = 1;
constexpr int32_t kHumanTable = 1;

// Two pair on the board: represent it, or bet the lead with a wild gene.
bool TwoPairOnBoard(const RiverView& v) {
  if (v.inHand > 2) return Check();
  // An ownHandValue below 100 lies under the one-pair band that ShortHandedPlay reads, so the seat
  // bets on the board's two pair only after a checked turn.
  if (v.ownHandValue < 100 && v.humanInHand && v.turnChecked && v.c.stackExceedsPot) {
    return BetWithNote(65, 100,
                       "Shorthanded play ... I have little hand, and there has been 1 raise or "
                       "less since flop and I'm representing the two pair on the board since the "
                       "turn was checked (67788).");
  }
  // Regardless of hand, the lead is bet only with a gene above 90; every other case checks.
  if (v.holdsLead && v.c.stackExceedsPot && v.gene > 90) {
    return BetWithNote(65, 80,
                       "Shorthanded play ... I have the betting lead so I'm expected to bet out, "
                       "doing so here, regardless of hand, but only if aggro gene >90, just to "
                       "keep human guessing (79871).");
  }
  return Check();
}

// Two separate rolls: a first roll at or under the gene bets heads up on a fresh fourth flush
// card. If it fails, a wild gene above 75 gets a second roll that needs 10 or less.
bool FourFlushBluffs(const RiverView& v) {
  if (v.humanInHand && v.maxSuitCount == 4 && v.flushCardRiver && v.c.stackExceedsPot) {
    if (Roll() <= v.gene && v.inHand == 2) {
      return BetWithNote(80, 90,
                         "Shorthanded play ... Representing the 4th flush card that just hit the "
                         "River (34491).");
    }
  }
  // Boards without four suited cards return false, so the caller keeps looking. A four-suited
  // board that misses both bluffs checks.
  if (v.maxSuitCount != 4) return false;
  const int32_t roll = Roll();
  if (v.gene > 75 && v.humanInHand && roll <= 10 && v.inHand == 2 && v.c.stackExceedsPot) {
    return BetWithNote(80, 90,
                       "Shorthanded play ... Making a huge bluff on the 4 flush cards, perhaps "
                       "even taking a second shot at it (31291). Was this ill-advised under "
                       "conditions? ");
  }
  return Check();
}

bool LittleHand(const RiverView& v) {
  if (v.ownHandValue < 100 && v.humanInHand && v.humanCheckedToMe && v.c.stackExceedsPot &&
      v.postflopRaises <= 1 && v.inHand == 2 && v.streetCardRank == v.boardRank[1] && GeneRoll(v)) {
    return BetWithNote(65, 90,
                       "Shorthanded play ... There has been 1 raise or less since flop and human "
                       "has checked to me on Turn. I have little hand, but will often see if I "
                       "can push him off his with large bets (32443).");
  }
  // A second bluff applies when nobody acts after the seat. It is tried only if the first bluff's
  // conditions failed.
  if (v.ownHandValue < 100 && v.humanInHand && !v.PlayersActAfter() && v.inHand <= 3 &&
      v.c.stackExceedsPot && GeneRoll(v)) {
    return Bet(60, 95);
  }
  return Check();
}

}  // namespace

bool ShortHandedPlay(const RiverView& v) {
  // False sets no action, so these hands go on to the other sections.
  if (v.deadMoney || v.dealtIn >= 5 || v.ownHandValue >= 200) return false;
  // After two checked streets, 108 and up bets: an ownHandValue of 112 bets 65–90, while 105
  // checks.
  if (v.flopChecked && v.turnChecked) return v.ownHandValue >= 108 ? Bet(65, 90) : Check();
  if (v.postflopRaises > 2 || (v.postflopRaises == 2 && v.ownHandValue < 113)) return Check();
  // Board values from 201 to 299 take the two-pair-on-board rules.
  if (v.boardValue > 200 && v.boardValue < 300) return TwoPairOnBoard(v);
  // A checked turn with ownHandValue of 100 or less and a stack not above the pot sets nothing
  // here and falls through to the bluffs below.
  if (v.turnChecked) {
    if (v.ownHandValue >= 108) return Bet(50, 100);
    if (v.ownHandValue > 100) return Check();
    if (v.c.stackExceedsPot) return Bet(50, 85);
  }
  if (FourFlushBluffs(v)) return true;
  // One pair no lower than the top board card bets more the more players are left.
  if (v.ownHandValue > 100 && v.ownHandValue < 200 && Int(v.ownHandValue) - 100 >= v.boardRank[1]) {
    // One other player gives 60–95; three others give 80–115.
    const int32_t low = 50 + 10 * v.c.otherPlayers;
    return Bet(low, low + 35);
  }
  return LittleHand(v);
}

bool HighCard(const RiverView& v) {
  if (v.deadMoney) {
    if (!v.humanInHand) return Check();
    if (((v.flopChecked && v.turnChecked) || (v.turnChecked && v.c.otherPlayers == 1)) &&
        v.gene >= 25) {
      return Bet(35, 60);
    }
    if (v.turnChecked && v.inHand <= 3 && Roll() <= 25 && v.boardRank[2] < 10) {
      return Bet(35, 60);
    }
    return Check();
  }
  if (v.AtLeastBigBlinds(v.turnChips, 15) || v.AtLeastBigBlinds(v.flopChips, 15)) {
    return CheckWithNote("Over-Action on this hand. Giving up my bluff (OA:1946).");
  }
  const bool userFolded =
      udtEvent.lngCurrentTable == kHumanTable && !udtSeats.at(kHumanSeat).booInHand;
  // The only live bluff with high card: the user is out, no raises since the flop, both streets
  // checked, at most three in the hand, and a roll of 50 or less.
  if (userFolded && v.postflopRaises == 0 && v.flopChecked && v.turnChecked && v.inHand <= 3 &&
      Roll() <= 50) {
    return Bet(65, 80);
  }
  return Check();
}

}  // namespace velmora
