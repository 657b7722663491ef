/*
 * Holds the turn's special plays against one raise, tried before the made-hand grid.
 * TurnSpecialPlays chains six checks with short-circuit ||, so the first that acts ends the search
 * and the later ones never run or roll. A check that does not apply returns false and hands the
 * decision on. The checks read the terms, the seat record, the shared hand record and fresh
 * PercentRoll draws, and each acting branch returns the result of one Fold, Call, Raise or AllIn.
 */
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/facing_raise_frame/stabber_plays.h"
#include "ai/headsup/turn_vs_raise/turn_vs_raise_rules.h"
#include "core/developer_flags.h"
#include "core/event_state.h"

namespace velmora {

namespace {

bool FlopCheckedAround() {
  return udtHand.booFlopCheckedAround;
}

bool ShortStackPushes(RaisePlay& p) {
  const int32_t stack = p.t.stackBigBlinds;
  // A value of 110 or more pushes with at most 8 big blinds; from 6 big blinds down, a value above
  // 100 is enough once the flop was checked around.
  if (p.value >= 110 && stack <= 8) return p.AllIn();
  if (stack <= 6 && FlopCheckedAround() && p.value > 100) return p.AllIn();
  return false;
}

bool BothDraws(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (!(t.humanHoldsLead && t.draws.flush && t.draws.straight && p.value < 300)) return false;
  // This needs the user leading with both draws and a value under 300; with a pot passing
  // PotAtLeast(24) it pushes, otherwise a value at or under 100 with no overcard calls, and any
  // other hand raises medium.
  if (t.PotAtLeast(24)) {
    return p.AllIn(
        ": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW, since we have a large "
        "pot-we're going for it (HU:B42877).");
  }
  if (p.value <= 100 && p.seat.lngOvercards < 1) {
    return p.Call(
        ": Smooth calling with BOTH a FLUSH AND STRAIGHT DRAW after human/AI raised my initial bet "
        "(HU:B2368).");
  }
  return p.Raise(SizeWord::kMedium,
                 ": Special semi-bluffing raise with BOTH a FLUSH AND STRAIGHT DRAW, and piece of "
                 "the board, since we have a large pot-we're going for it (HU:B817).");
}

bool SemiBluffGate(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  // The gate closes for Dead Money, off table 1, without a draw, or when not deep. A weak hand
  // (value at most 100, odds below 2.50 in cash or 3.00 otherwise, not two overcards) passes only
  // for an Aggressive seat.
  if (t.Is("Dead Money") || !t.table1 || !t.draws.Any() || !t.deep) return false;
  const bool weak =
      p.value <= 100 && p.OddsBelow(t.cashGame ? 250 : 300) && p.seat.lngOvercards != 2;
  if (weak && !t.Is("Aggressive")) return false;
  return p.value < 210 && t.PotAtLeast(20) && (p.value >= 110 || !t.preflopReraisedByOpponent) &&
         t.HumanNotCommitted() && t.humanHoldsLead;
}

bool SemiBluffsAgainstUser(RaisePlay& p) {
  if (!SemiBluffGate(p)) return false;
  const HeadsUpRaiseTerms& t = p.t;
  // PercentRoll is called anew at each step, so no two tests below share one roll.
  if (t.coversHumanInTournament && p.gene >= PercentRoll()) {
    return p.AllIn(": Special semi-bluffing human only with a GOOD draw (HU:B12322).");
  }
  if (p.value > 100 || p.seat.lngOvercards == 2) {
    const int32_t roll = PercentRoll();
    if (t.PotAtLeast(24) && (t.Is("Aggressive") || p.gene >= roll)) {
      return p.AllIn(
          ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
          "board (HU:B6557).");
    }
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Coming over the top of human with a good draw and a piece of the board (or "
                   "overcards)(HU:B729).");
  }
  // With no piece and fewer than two overcards, the push needs the lying percent to reach a roll,
  // a checked flop and a pot passing PotAtLeast(24).
  if (p.LyingPercentReaches(PercentRoll()) && FlopCheckedAround() && t.PotAtLeast(24)) {
    return p.AllIn(
        ": Special semi-bluffing live human all-in with a GOOD draw since he often raises the "
        "initial bet with less than top pair (HU:B1627).");
  }
  // gene x 0.25 >= roll
  if (p.gene >= PercentRoll() * 4 && FlopCheckedAround()) {
    return p.Raise(SizeWord::kMidsizeBluff,
                   ": Coming over the top of human with a good draw based on his tricky raising "
                   "frequency (HU:B44569).");
  }
  // Below odds of 3.00, this returns false and the next special play is tried.
  if (t.OddsAtLeast(300))
    return p.Call(": Smooth calling human raise with a good draw (HU:B96829).");
  return false;
}

bool DeadMoneyBigDraw(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (!(t.Is("Dead Money") && t.humanHoldsLead && t.draws.Any() && p.value < 200 &&
        (FlopCheckedAround() || t.OddsAtLeast(200)))) {
    return false;
  }
  // A value at or under 100 still needs gene 66 or more, or at least one overcard, to go on.
  if (p.value <= 100 && p.gene < 66 && p.seat.lngOvercards < 1) return false;
  if (!t.PotAtLeast(24)) {
    return p.Call(
        ": Special: DM player calling with a big draw when the human raised him (HU:B45).");
  }
  return p.AllIn(": Special: Rare DM player semi-bluff with a big draw (HU:B699).");
}

bool RockLaysDown(RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  if (p.gene != 0 || t.Is("Aggressive") || !t.humanHoldsLead) return false;
  // Example: a top board card of 12 sets the line at 112, so a value of 110 is below top pair and
  // folds after either flop line, while 111 folds only when the flop was bet.
  const bool belowTopPair = p.value < 100 + t.boardRank[1];
  const bool folds = t.pairRank < t.boardRank[2] ||
                     (belowTopPair && !FlopCheckedAround() && p.value < 112) ||
                     (belowTopPair && FlopCheckedAround() && p.value < 110);
  if (!folds) return false;
  return p.Fold(
      ": Special: Rock player folding any low pair, third pair, etc., even 2nd pair if it is not "
      "high (if flop was also bet), to any raise (HU:B399).");
}

bool StabRaiserGate(const RaisePlay& p) {
  const HeadsUpRaiseTerms& t = p.t;
  const double hollow = t.HollowRaiseRate();
  if (!(hollow > 0.15 && t.humanHoldsLead && !booDeactivateHumanProfiling && !t.Is("Dead Money") &&
        FlopCheckedAround() && p.value < 300 && t.stackBigBlinds >= 24)) {
    return false;
  }
  // After the first tests pass, a stab rate under 0.5 with a hollow rate of at most 0.25 still
  // closes the gate; a hollow rate of 0.3 passes whatever the stab rate.
  return !((StabRate() < 0.5 && hollow <= 0.25) || t.preflopReraisedByOpponent ||
           udtHand.lngBoardMaxSuitCount >= 4);
}

bool AgainstStabRaiser(RaisePlay& p) {
  if (!StabRaiserGate(p)) return false;
  const HeadsUpRaiseTerms& t = p.t;
  if (t.coversHumanInTournament && udtHand.lngBoardLongestRun < 4 && t.PotAtLeast(28) &&
      t.draws.Any()) {
    return p.AllIn(
        ": Special semi-bluffing all-in with a GOOD DRAW against human stabber who also often "
        "raises my stabs with BS, and it's a tourney and we have him covered (HU:B7560).");
  }
  // The overcard push is tried first, and the pure bluff only when it returns false.
  return OvercardsPushAgainstStabber(
             p,
             ": Special semi-bluffing all-in with a 2 OVERCARDS or 1 OVERCARD and a GUTSHOT "
             "against human stabber who also often raises my stabs with BS, and it's a tourney "
             "and we have him covered (HU:B5590).") ||
         PureBluffAgainstStabber(p,
                                 ": Pure bluff reraise against prevalent human stabber based on "
                                 "his stabbing frequency (HU:B7219).");
}

}  // namespace

bool TurnSpecialPlays(RaisePlay& play) {
  return ShortStackPushes(play) || BothDraws(play) || SemiBluffsAgainstUser(play) ||
         DeadMoneyBigDraw(play) || RockLaysDown(play) || AgainstStabRaiser(play);
}

}  // namespace velmora
