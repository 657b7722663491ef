// The first action on the flop of a hand dealt to two, and the special plays tried first.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_first_action/flop_sections.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// The share of his stack the user must hold against the seat's for a push, the hand it takes,
// and the roll that pushes without two pair.
struct PressureBand {
  // The bands are tried in order, and the first one whose share is above the user's share applies.
  double belowShare;
  double minOwn;
  // A flag that picks between a strict and a non-strict comparison with minOwn.
  bool ownAbove;  // own value above minOwn, not at least
  int32_t rollAtMost;
};
constexpr PressureBand kPressureBands[] = {
    {0.1, 100, true, 70},
    {0.2, 110, false, 60},
    {0.3, 112, false, 50},
};

}  // namespace

bool ShortStackPush(const HeadsUpPostflopTerms& t) {
  // Pushes with a value above 100 and at most 8 big blinds behind, writing no note.
  if (t.ownHandValue <= 100 || t.stackInBigBlinds > 8) return false;
  SetAllIn(t.stack);
  return true;
}

bool PressureOnShortStackedHuman(const HeadsUpPostflopTerms& t) {
  // Only when the seat covers the user and he holds at most 12 big blinds.
  if (!t.coversHuman || HumanStack() > 12 * t.bigBlind) {
    return false;
  }
  // Example: a user with 600 and a seat with 3000 give 0.2, which skips the 0.1 and 0.2 bands and
  // uses 0.3.
  const double share = static_cast<double>(HumanStack()) / t.stack;
  for (const PressureBand& band : kPressureBands) {
    if (share >= band.belowShare) continue;
    const bool hand = band.ownAbove ? t.ownHandValue > band.minOwn : t.ownHandValue >= band.minOwn;
    // The first band reached ends the search: a missed hand or roll returns false rather than
    // trying a wider band, and a value above 200 skips the roll.
    if (!hand || !(t.ownHandValue > 200 || PercentRoll() <= band.rollAtMost)) return false;
    SetAllIn(t.stack);
    WriteNote(
        ": Putting major pressure on the human player by pushing All-in when he's on a "
        "shortstack and I have an appropriate hand (HU:2009).");
    return true;
  }
  return false;
}

bool FlushAndStraightDraw(const HeadsUpPostflopTerms& t) {
  if (!t.draws.flush || !t.draws.straight || t.ownHandValue >= 300 || t.humanMultiRaisedPreflop) {
    return false;
  }
  // Covering the user in the hand with a pot of 28 big blinds pushes before any roll.
  if (t.humanInHand && t.coversHuman && t.PotAtLeastBigBlinds(28)) {
    SetAllIn(t.stack);
    WriteNote(
        ": Special semi-bluffing human with BOTH a FLUSH AND STRAIGHT DRAW, since we're in "
        "tourney and we have him covered (HU:94432).");
    return true;
  }
  // Otherwise a roll up to the gene semi-bluffs; a miss lets the next play run.
  if (PercentRoll() > t.gene) return false;
  BetBetween(50, 110);
  WriteNote(": Making Semi-bluff bet with BOTH a FLUSH AND STRAIGHT DRAW (HU:09081).");
  return true;
}

bool CheckraiseAgainstStabber(const HeadsUpPostflopTerms& t) {
  // The seat must act before the user so the planned check-raise can follow his stab.
  if (t.DeadMoney() || !t.humanInHand || !ActsBeforeHuman(t)) return false;
  const bool draw = t.draws.Any() || (t.overcards == 2 && t.gutshotDraw);
  // Skipped with an own value of 100 or more, a boardRank[1] of 14, a stab rate of 0.3 or less, or
  // a user no longer short of pot commitment.
  if (t.ownHandValue >= 100 || !draw || t.humanMultiRaisedPreflop || t.boardRank[1] == 14 ||
      StabRate() <= 0.3 || !HumanNotPotCommitted()) {
    return false;
  }
  CheckWithPlan("CheckraiseFlop");
  WriteNote(
      ": I have a GOOD draw, and human will often take a stab at the pot, so we're setting up a "
      "checkraise with our draw (HU:76121).");
  return true;
}

bool GoodDrawStab(const HeadsUpPostflopTerms& t) {
  if (t.DeadMoney() || !t.draws.Any() || t.ownHandValue >= 214 || !t.PotAtLeastBigBlinds(18) ||
      t.boardRank[1] == 14 || t.humanMultiRaisedPreflop) {
    return false;
  }
  // Against no user the gene must pass 50; with the user in the hand he must not be pot committed.
  if (!((t.gene > 50 && !t.humanInHand) || (t.humanInHand && HumanNotPotCommitted()))) {
    return false;
  }
  BetBetween(60, 110);
  WriteNote(": I have a GOOD draw, so I'm making a STAB to try to win it here (HU:09238).");
  return true;
}

bool AggressiveLead(const HeadsUpPostflopTerms& t) {
  if (!t.Aggressive() || !t.humanInHand || !t.HoldsLead()) return false;
  if (t.preflopRaises == 2 && udtHand.lngPreflopRaiserPosition == t.Seat().lngPositionCode) {
    BetBetween(75, 100);
    WriteNote(
        ": Aggro player, and I made the second raise preflop, so betting out here (HU:09459).");
    return true;
  }
  // Other counts, such as two raises not made by the seat, fall through to the next play.
  if (t.preflopRaises <= 1 && PercentRoll() <= 70) {
    BetBetween(65, 90);
    WriteNote(
        ": Aggro player, and I have the betting lead, so betting out on Flop often with any "
        "holding (HU:43209).");
    return true;
  }
  return false;
}

void DecideHeadsUpFlopFirstAction() {
  const HeadsUpPostflopTerms t =
      ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kFlopFirstAction);
  // Order matters: the pushes come before the draw plays, and the first play that acts ends the
  // chain by short-circuit; the grid runs only when none acted.
  const bool decided = ShortStackPush(t) || PressureOnShortStackedHuman(t) ||
                       FlushAndStraightDraw(t) || CheckraiseAgainstStabber(t) || GoodDrawStab(t) ||
                       AggressiveLead(t) || StabOrDeadMoneySection(t);
  if (!decided) FlopMadeHandGrid(t);
  // Reached on every path, whichever play acted.
  ExitFirstAction(t.stack);
}

}  // namespace velmora
