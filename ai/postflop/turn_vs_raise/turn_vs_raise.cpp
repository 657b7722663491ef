// The turn facing a bet and one raise, for a seat that did not open, in a hand dealt to three
// or more.

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/turn_vs_raise/turn_raise_view.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

using namespace turn_raise;

// Index into udtSeats used by SemiBluffs to check whether the user entered the pot.
constexpr size_t kHumanSeat = 1;

// A 2-3-4-5 board without a pair: anyone holding an ace has the straight.
bool WheelBoard(const RaisedPotFrame& frame, D& d) {
  const RaisedPotView v = ReadRaisedPot(frame);
  // Folds only when all three board tests hold, ownHandValue is below 400 and three or more are in
  // hand. Heads-up, or at 400 or more, it returns false and the plan goes on.
  if (!(v.boardValue < 100 && v.boardRank[1] == 5 && v.longestRun == 4) || v.ownHandValue >= 400 ||
      v.inHand <= 2) {
    return false;
  }
  Fold(d);
  WriteNote(
      ": The board is 2-3-4-5, and I'm worried about opponent holding an ace. Giving it up to "
      "raise (63290).");
  return true;
}

bool BothDraws(const TurnView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Pushes only with a pot of at least 24 big blinds, the user in hand, all three good-draw flags,
  // and either gene above 50 or covering the user.
  if (v.pot < v.BB(24) || !f.humanInHand || !f.goodDraw || !f.goodFlushDraw ||
      !f.goodStraightDraw || !(v.gene > 50 || f.coverHuman)) {
    return false;
  }
  AllIn(f, d);
  WriteNote(": Special semi-bluffing all-in on turn with BOTH a FLUSH AND STRAIGHT DRAW (11187).");
  return true;
}

// A GOOD draw against the live user who put chips in this round.
bool SemiBluffs(const TurnView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Stops unless the user is in hand, entered the pot and is not all in, the seat has a good draw,
  // stackOverPotAndCall holds and there is no dead money.
  if (v.deadMoney || !f.humanInHand || !udtSeats.at(kHumanSeat).booEnteredPot ||
      udtHand.booHumanAllIn || !f.goodDraw || !f.stackOverPotAndCall) {
    return false;
  }
  // A seat that is not aggressive, with ownHandValue 100 or less, backs off at odds below 2.5 in
  // cash games or below 3 otherwise.
  if (!v.aggressive && v.ownHandValue <= 100 && v.OddsBelow(v.cashGame ? Dec("2.5") : Dec("3")))
    return false;
  if (v.pot < v.BB(24) || v.ownHandValue >= 214 || v.FlopBet() >= v.BB(20)) return false;
  if (v.ownHandValue < 113 && f.dangerousPreflopRaises) return false;
  // The user's chips in must be under half his stack: 400 in against 900 passes, 450 against 900
  // fails.
  if (!(2 * v.humanChipsIn < v.humanStack)) return false;
  // Checked before the general push, so a light-raising last aggressor we cover is pushed whatever
  // ownHandValue or overcards are.
  if (HumanLightRaiseRate() > 0.25 && f.humanIsLastAggressor && f.coverHuman) {
    AllIn(f, d);
    WriteNote(
        ": Shorthanded play ... Coming over the top with a big pair, since I have human covered "
        "in tourney (99851).");
    return true;
  }
  if (v.ownHandValue > 100 || v.overcards == 2) {
    AllIn(f, d);
    WriteNote(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (22223).");
    return true;
  }
  return false;
}

// Maps each made-hand category to its section; any category outside the table folds through
// FoldOutsideCategories under this procedure's name.
constexpr RaisedPotSections<TurnView> kSections{
    .highCard = NoPair,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = BelowTopPair,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = [](const TurnView&,
                 RaisedPotDecision& d) { FoldOutsideCategories("DecideTurnVsRaise", d); },
};

bool OwnRules(const RaisedPotFrame& frame, D& d) {
  const TurnView v{ReadRaisedPot(frame)};
  // Order sets priority: draw pushes, then the rock fold, then short-handed rules, and only then
  // the made-hand ladder. OwnRules returns true on every path.
  if (BothDraws(v, d) || SemiBluffs(v, d)) return true;
  if (RockFoldsBelowTopPair(
          v, 25, ": Special: Rock player folding less than top pair to any bet into us (60297).",
          d)) {
    return true;
  }
  // Short-handed rules run only with no dead money, four or fewer dealt in and ownHandValue below
  // 200.
  if (!v.deadMoney && v.dealtIn <= 4 && v.ownHandValue < 200 && ShortHanded(v, d)) return true;
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

// WheelBoard runs before the plan and OwnRules as its main step.
void DecideTurnVsRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kTurnVsRaise,
                       {.beforePlan = WheelBoard, .main = OwnRules});
}

}  // namespace velmora
