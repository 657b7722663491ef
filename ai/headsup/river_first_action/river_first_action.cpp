// The first action on the river of a hand dealt to two: plans from earlier streets, bluffs on
// boards that look like a missed or completed draw, then the made-hand grid.
#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/headsup/postflop_decisions.h"
#include "ai/headsup/river_first_action/river_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// Chooses the first river action of a heads-up hand. It tries, in order, a short-stack push, the
// check-and-call step, the bluff-the-call plan and the bluffs, and runs the made-hand grid only
// when none of them decided. ReadRiver builds the single view of board texture and position that
// every step reads. Steps set the action through the shared setters and return only whether they
// decided; ExitFirstAction then finishes with the seat's stack in every case.
HeadsUpRiverView ReadRiver() {
  HeadsUpRiverView v;
  v.t = ReadHeadsUpPostflopTerms(HeadsUpPostflopProcedure::kRiverFirstAction);
  const HeadsUpPostflopTerms& t = v.t;
  // boardValue is read in bands: below 100 unpaired, 100 to 200 one pair, 200 to 300 two pair.
  // Values of exactly 100 or 200 set none of the flags.
  v.boardUnpaired = t.boardValue < 100;
  v.boardOnePair = t.boardValue > 100 && t.boardValue < 200;
  v.boardTwoPair = t.boardValue > 200 && t.boardValue < 300;
  v.riverMakesSuit = t.streetCardSuit == t.maxSuit;
  v.fourFlush = t.maxSuitCount == 4;
  v.fourStraight = t.longestRun == 4;
  v.gutshotBoard = t.gutshotRank > 0;
  // The seat without the button counts as first to act.
  v.first = !t.button;
  // Set from ActsBeforeHuman, so it is true when the seat acts before the user.
  v.humanActsAfter = ActsBeforeHuman(t);
  v.lead = t.HoldsLead();
  return v;
}

bool ShortStackPush(const HeadsUpRiverView& v) {
  // A push needs a hand value above 100, at most 8 big blinds and at most one postflop raise.
  if (v.t.ownHandValue <= 100 || v.t.stackInBigBlinds > 8 || v.t.postflopRaises > 1) return false;
  SetAllIn(v.t.stack);
  return true;
}

bool BluffTheCall(const HeadsUpRiverView& v) {
  const std::string& plan = v.t.Seat().strAIPlan;
  // The play needs a bluff-the-call plan and the user holding the lead.
  if (!IsBluffingTheCallPlan(plan) || !v.t.humanHoldsLead) return false;
  // Acting before the user, the bluff fires on a roll at or below the gene.
  if (v.humanActsAfter && PercentRoll() <= v.t.gene) {
    BetBetween(65, 90);
    WriteNote(
        ": Special play 'Bluffing the Call'. This is a rare River bluff in the human's face after "
        "bluiffing the call on the Turn (HU:524).");
    return true;
  }
  // Otherwise only the river form of the plan bluffs, and only from the button.
  if (plan == "BluffingTheCallRiver" && v.t.button) {
    BetBetween(65, 90);
    WriteNote(
        ": Special play 'Bluffing the Call'. This is a major bluff after human has checked on "
        "the end (HU:5221).");
    return true;
  }
  // Writes an empty plan, so a plan that did not fire is not carried further.
  WritePlan("");
  return false;
}

// A Tough or Aggressive seat without a hand of its own bluffs where the board tells a story.
// False when the grid decides.
bool ToughBluffs(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  // A hand value of 100 or more that uses hole cards leaves the choice to the grid.
  if (t.ownHandValue >= 100 && t.holeCardsUsed != 0) return false;
  // After more than two preflop raises or more than one postflop raise, the seat checks instead of
  // bluffing, and that check counts as the decision.
  if (t.preflopRaises > 2 || t.postflopRaises > 1) {
    SetCheck();
    return true;
  }
  if (v.fourFlush && v.riverMakesSuit) {
    const int32_t r = PercentRoll();
    // A fourth suited card arriving on the river draws a bluff from an Aggressive seat, from the
    // button, or on a roll of 35 or less.
    if (t.Aggressive() || r <= 35 || t.button) {
      BetBetween(65, 90);
      WriteNote(": Bluffing to represent the 4th flush card hitting the River (HU:38902).");
      return true;
    }
  }
  if (v.boardTwoPair && (t.turnChecked || t.button) && PercentRoll() <= 65) {
    BetBetween(75, 90);
    WriteNote(": Bluffing the two pair on board (HU:8902).");
    return true;
  }
  // When both flop and turn were checked, the bet is made without a note.
  if (t.flopChecked && t.turnChecked) {
    BetBetween(65, 90);
    return true;
  }
  // This covers a first-to-act seat with a checked turn after a postflop raise; such a seat skips
  // the next two bets.
  const bool afterRaise = t.turnChecked && v.first && t.postflopRaises != 0;
  if (t.turnChecked && !afterRaise) {
    if (t.button) {
      BetBetween(65, 80);
    } else {
      BetBetween(75, 100);
    }
    return true;
  }
  if (t.button && !afterRaise) {
    // A button that has seen a postflop raise leaves the decision to the grid.
    if (t.postflopRaises != 0) return false;
    if (t.gene > 25 && v.fourFlush && v.riverMakesSuit) {
      BetBetween(50, 65);
      WriteNote(
          ": Bluffing after human checked river (and Turn was bet) to represent the 4th flush "
          "card hitting the River (HU:38902).");
      return true;
    }
    if (t.maxSuitCount < 3 && t.longestRun < 3 && !t.threeHigh && !v.gutshotBoard) {
      BetBetween(50, 65);
      WriteNote(
          ": Bluffing after human checked river, and there have been no postflop raises, and "
          "board looks like he might have missed draw (HU:67892).");
      return true;
    }
    return false;
  }
  // The roll must be at most half the gene: gene 50 bluffs on rolls of 25 or less.
  if (t.skill > 2 && t.maxSuitCount == 3 && v.riverMakesSuit && t.gene / 2.0 >= PercentRoll()) {
    BetBetween(65, 80);
    WriteNote(
        ": Bluffing into a good human player to represent the third flush card that just hit "
        "River (HU:7903).");
    return true;
  }
  return false;
}

bool DeadMoneyBluffs(const HeadsUpRiverView& v) {
  const HeadsUpPostflopTerms& t = v.t;
  // Dead Money bluffs need a hand value below 100 or a hand that uses no hole cards.
  if (!(t.ownHandValue < 100 || t.holeCardsUsed == 0)) return false;
  if ((t.flopChecked && t.turnChecked && t.gene > 25) || (t.turnChecked && PercentRoll() <= 25) ||
      (t.button && PercentRoll() <= 15)) {
    BetBetween(35, 60);
    return true;
  }
  return false;
}

bool Bluffs(const HeadsUpRiverView& v) {
  // No seat bluffs unless the user is in the hand and the stack is above the pot.
  if (!v.t.humanInHand || !v.t.stackAbovePot) return false;
  return v.t.DeadMoney() ? DeadMoneyBluffs(v) : ToughBluffs(v);
}

void CheckSection(const HeadsUpRiverView&) {
  SetCheck();
}

constexpr MadeHandSections<HeadsUpRiverView, void> kSections{
    .highCard = CheckSection,
    .overpair = RiverPairAboveOrOnTop,
    .topPair = RiverPairAboveOrOnTop,
    .lowerPair = RiverPairBelowTop,
    .twoPair = RiverTwoPair,
    .trips = RiverTrips,
    .straight = RiverStraight,
    .flush = RiverFlush,
    .fullHouse = RiverFullHouse,
    .quads = RiverQuads,
    .straightFlush = RiverStraightFlush,
    .beyond = CheckSection,
};

// Without a made hand every seat checks; with one, only a Tough, Aggressive or Dead Money seat
// plays it (the computer playing the user's seat leaves no decision, which the exit makes a
// check).
void RiverMadeHandGrid(const HeadsUpRiverView& v) {
  if (v.t.category != 0 && !v.t.ToughOrAggressive() && !v.t.DeadMoney()) return;
  RunMadeHandSection(kSections, v.t.category, v.t.pairRank, v.t.boardRank[1], v);
}

}  // namespace

bool HeadsUpRiverView::HumanKeepsCalling() const {
  // True when the user is in the hand, the seat acts before the user, the user has called at least
  // twice postflop, and neither the flop nor the turn was checked.
  return t.humanInHand && humanActsAfter && udtHand.lngHumanPostflopCalls >= 2 && !t.flopChecked &&
         !t.turnChecked;
}

void DecideHeadsUpRiverFirstAction() {
  const HeadsUpRiverView v = ReadRiver();
  const CheckAndCallNotes notes{
      ": I was using Special play 'Check and call (all kinds)', but have fallen below Top Pair "
      "in strength, so I'm cancelling the 'Check and Call' mode so we don't keep calling big "
      "bets with weak hands (HU:44502). Is that okay under circumstances?",
      ": Special play 'Check and call (any kind)', could be to human or another AI player "
      "(HU:3341)."};
  // The || chain stops at the first step that reports a decision, so the order sets the priority.
  const bool decided =
      ShortStackPush(v) || CheckAndCallStep(v.t, notes) || BluffTheCall(v) || Bluffs(v);
  if (!decided) RiverMadeHandGrid(v);
  // Runs whether or not a step decided, so it finishes the action in every case.
  ExitFirstAction(v.t.stack);
}

}  // namespace velmora
