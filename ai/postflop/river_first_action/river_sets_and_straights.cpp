// The river's set or trips and straight: value bets by the pot, checks after big money on a
// board that could beat the seat, and the straight measured against the best one the board
// allows.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/first_action_shared_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_first_action/river_sections.h"

namespace velmora {

namespace {

using namespace river;

// The pot ladder a set uses when nobody acts after it, passed to BetByPot.
constexpr PotLadder kSetLadderAlone{30, 70, 85, 60, 60, 75, 40, 60};

// top and boardTop come from NoteMadeStraight. The first check covers a five-card board run where
// the seat's straight tops out at or below the top board card and under the board's best straight.
bool DeadMoneyStraight(const RiverView& v, int32_t top, int32_t boardTop) {
  if (v.longestRun == 5 && top <= v.boardRank[1] && top < boardTop) return Check();
  if ((v.boardValue >= 210 && v.boardValue < 300) || v.maxSuitCount == 4 || v.gutshotRank > top)
    return Check();
  return Bet(45, 100);
}

// Paired boards and postflop raises that stop the straight's value bet.
bool BoardOrRaisesStopTheStraight(const RiverView& v) {
  // These board-value bands, joined to the listed card ranks, stop the bet before the raise count
  // is looked at.
  if ((Int(v.boardValue) == 114 && v.boardRank[4] >= 10) ||
      (v.boardValue >= 110 && v.boardValue < 114 && v.boardRank[1] == 14) ||
      (v.boardValue >= 110 && v.boardValue < 115 && v.boardRank[3] >= 9)) {
    return true;
  }
  const bool fewRaises = v.boardValue <= 100 || v.postflopRaises <= 2;
  const bool modestHand = !v.AboveBigBlinds(v.handTotal, 50) || v.boardValue < 110;
  const bool unpairedOrOneRaise = v.boardValue < 110 || v.postflopRaises <= 1;
  // Checks unless all three hold. A board value of 100 or less passes all three, so it never stops
  // the bet here; a value of 110 or more stops it on two raises or on more than 50 big blinds in
  // the hand.
  return !(fewRaises && modestHand && unpairedOrOneRaise);
}

// The only all-in of the river first action: an Aggressive seat with the user holding the
// lead in a big pot.
bool StraightAgainstUserBehind(const RiverView& v) {
  // One roll serves both branches. Rolls of 1–50 go all in when the other conditions hold; when
  // they fail, those same rolls fall through and bet 45–90 like any roll up to 95.
  const int32_t roll = Roll();
  if (v.aggressive && roll <= 50 && v.humanHoldsLead && v.PotAtLeastBigBlinds(24)) {
    SetAllIn(v.stack);
    return true;
  }
  return roll <= 95 ? Bet(45, 90) : CheckPlan("CheckraiseRiver");
}

}  // namespace

bool SetOrTrips(const RiverView& v) {
  if (v.deadMoney) {
    if (v.maxSuitCount == 4 || v.longestRun == 4 || v.gutshotRank >= 13) return Check();
    return Bet(45, 100);
  }
  // Each street must stay under 65 big blinds and the two together under 85, so 50 on the flop and
  // 40 on the turn is not small.
  const bool smallStreets = !v.AtLeastBigBlinds(v.turnChips, 65) &&
                            !v.AtLeastBigBlinds(v.flopChips, 65) &&
                            !v.AtLeastBigBlinds(v.turnChips + v.flopChips, 85);
  // After big money on a bet turn with players behind, a board that allows a flush, a straight or
  // a high gutshot gets a protective check.
  if (!smallStreets && v.PlayersActAfter() && !v.turnChecked &&
      (v.maxSuitCount >= 3 || (v.longestRun >= 3 && v.boardRank[3] >= 7) || v.gutshotRank > 9)) {
    return CheckWithNote(
        "Big Bet Action Protection, hoping to entice bet from opposing big hand, and keeping from "
        "being reraised if I'm beat (OA:9862).");
  }
  if (v.maxSuitCount == 4 || (v.longestRun == 4 && v.boardRank[3] >= 7) ||
      (v.gutshotRank > 12 && v.postflopRaises > 0)) {
    return Check();
  }
  if (!v.PlayersActAfter()) return BetByPot(v, kSetLadderAlone);
  // With the lead and a bet turn, a third flush card gets a bet only on a gene roll; otherwise the
  // seat checks with a plan to call everything.
  if (v.holdsLead && !v.turnChecked && v.ThirdFlushCardRiver()) {
    return GeneRoll(v) ? Bet(45, 90) : CheckPlan("CheckAndCallAll");
  }
  return BetByPot(v, kLadder25);
}

bool Straight(const RiverView& v) {
  // Both values are computed before the dead-money branch, so every path compares the same pair.
  const auto [top, boardTop] = NoteMadeStraight(v, "93003");
  if (v.deadMoney) return DeadMoneyStraight(v, top, boardTop);
  const bool bigStreet = v.AtLeastBigBlinds(v.turnChips, 80) || v.AtLeastBigBlinds(v.flopChips, 80);
  // A big street checks when a paired band, three suited cards or a better board straight could
  // beat the seat and someone still acts after a bet turn.
  if (bigStreet &&
      ((v.boardValue >= 309 && v.boardValue < 315) || v.maxSuitCount >= 3 || boardTop > top) &&
      v.PlayersActAfter() && !v.turnChecked) {
    return CheckWithNote(kBigBetCheckNote);
  }
  if (v.boardValue >= 209 && v.boardValue < 300) return Check();
  if (v.boardValue > 200 && v.boardValue < 209 && (v.c.otherPlayers > 2 || !v.humanInHand)) {
    return Check();
  }
  // The board alone makes the straight. Holding the board's best straight bets 50–75. A lower one
  // checks unless the human is in and the straight tops out below 9, which then bets 60–90 as a
  // bluff.
  if (v.longestRun == 5 && v.holeCardsUsed == 0 && v.maxSuitCount < 4) {
    if (top == boardTop) return Bet(50, 75);
    if (!v.humanInHand || top >= 9) return Check();
    return Bet(60, 90);
  }
  if (v.maxSuitCount == 4) return Check();
  if (v.longestRun == 4 && v.boardRank[2] >= 8 && top < boardTop) return Check();
  // The board allows a straight higher than the seat's own.
  if (v.gutshotRank > top) return Check();
  if (v.ThirdFlushCardRiver()) return Bet(35, 50);
  if (!v.PlayersActAfter()) return BetByPot(v, kLadder30);
  if (BoardOrRaisesStopTheStraight(v)) return Check();
  // Two raises that got past BoardOrRaisesStopTheStraight still bet, but in a narrow 50–70 range.
  if (v.postflopRaises >= 2) return Bet(50, 70);
  if ((v.longestRun == 4 && v.boardRank[1] >= 10 && top == boardTop) ||
      (v.gutshotRank > 10 && top > v.gutshotRank) || (v.boardValue >= 110 && v.boardValue < 200)) {
    return Bet(40, 65);
  }
  // Only with the human in and acting after does the all-in or check-raise branch apply; otherwise
  // the bet is sized by the pot.
  if (v.humanInHand && v.humanActsAfter) return StraightAgainstUserBehind(v);
  return BetByPot(v, kLadder25);
}

}  // namespace velmora
