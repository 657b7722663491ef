// The turn first action's made-hand grid for a high card, and the pot-committed bluff that ends
// the branches the grid leaves open.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_first_action/turn_sections.h"

namespace velmora::turn {

using namespace first_action_grid;

GridResult HighCard(const TurnView& v) {
  if (!v.deadMoney) {
    if (v.FlopChipsAtLeast(15)) {
      return GridCheckWithNote("Over-Action on this hand. Giving up my bluff (OA:1946).");
    }
    if (!v.humanInHand && v.flopChecked && v.inHand <= 3 && GeneRoll(v)) {
      return Bet(50, 75);
    }
    return kBluff;
  }
  if (!v.table1 || v.maxSuitCount >= 4 || !v.flopChecked) return kBluff;
  if ((v.c.draws.Any() || v.overcards == 2 || v.outs >= 7) && GeneRoll(v)) return Bet(40, 65);
  if (v.preflopRaises == 0) return Roll() <= 25 ? Bet(40, 65) : kBluff;
  if (v.preflopRaises == 1 && v.boardRank[2] < 10 && Roll() <= 15) return Bet(35, 60);
  return kBluff;
}

void PotCommittedBluff(const TurnView& v) {
  // Only a short stack (6 big blinds or less) with most of its starting chips in pushes.
  if (v.stack > 6 * v.bigBlind || !v.humanInHand) {
    SetCheck();
    return;
  }
  if (CommitmentRatio() > 0.65 && v.inHand <= 3 && v.flopChecked) {
    SetAllIn(v.stack);
    WriteNote(" felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (34499)");
    return;
  }
  SetCheck();
}

}  // namespace velmora::turn
