// A Dead Money seat on the turn: its light bets before the made-hand grid, its own list in each
// branch of the grid, and the pot-committed push that a short stack ends in.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"

namespace velmora {

namespace {

// Two pairs on the board, or four to a flush or a straight.
bool Dangerous(const TurnView& v) {
  return v.boardTwoPair || v.fourToFlushOrStraight;
}

bool BigRaisedPot(const TurnView& v) {
  return v.PotAtLeastBigBlinds(24) && v.t.postflopRaises >= 2;
}

const TurnRule kBeforeGrid[] = {
    {.when = [](const TurnView& v) { return v.t.ownHandValue >= 100 && v.t.holeCardsUsed != 0; },
     .pass = kToGrid},
    {.when = [](const TurnView& v) { return v.t.humanMultiRaisedPreflop; }, .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return v.boardTwoPair || v.t.maxSuitCount == 4 || v.t.longestRun == 4 ||
                  v.t.gutshotRank > 0 || v.t.boardRank[4] >= 9;
         },
     .pass = kCheck},
    // A checked flop, on the button.
    {.when =
         [](const TurnView& v) {
           return v.t.flopChecked && v.t.button &&
                  (v.t.draws.Any() || v.t.outs >= 12 || v.t.overcards == 2 ||
                   v.t.preflopRaises == 0);
         },
     .pass = Bet(35, 60)},
    {.when = [](const TurnView& v) { return v.t.flopChecked && v.t.button; },
     .roll = GeneOver<1.5>,
     .pass = Bet(35, 60),
     .fail = kToGrid},
    // A checked flop, acting first.
    {.when =
         [](const TurnView& v) {
           return v.t.flopChecked &&
                  (v.t.draws.Any() || v.t.outs >= 12 ||
                   (v.t.overcards == 2 && v.t.hole1Rank >= 10 && v.t.hole2Rank >= 9));
         },
     .pass = Bet(35, 60)},
    {.when = [](const TurnView& v) { return v.t.flopChecked && v.t.preflopRaises == 0; },
     .roll = GenePlus<>,
     .pass = Bet(35, 60)},
    {.when = FlopChecked, .roll = GeneOver<2.5>, .pass = Bet(35, 60), .fail = kToGrid},
    // A bet flop.
    {.when = AnyGoodDraw, .roll = GeneOver<2.0>, .pass = Bet(25, 60)},
    {.when = [](const TurnView& v) { return v.t.outs < 12; }, .pass = kCheck},
    {.roll = GeneOver<1.5>, .pass = Bet(25, 60), .fail = kCheck},
};

// The roll is drawn whatever the flop; only after a bet flop does one above 98 check.
double CheckAbove98AfterABetFlop(const TurnView& v) {
  return v.t.flopChecked ? 100 : 98;
}

const TurnRule kCheckAlways[] = {{.pass = kCheck}};

const TurnRule kOverpair[] = {
    {.when = Dangerous, .pass = kCheck},
    {.when = DrawOrGutshotHeld, .pass = Bet(50, 100)},
    {.when = [](const TurnView& v) { return v.t.postflopRaises >= 3; }, .pass = kCheck},
    {.when = OnButton, .pass = Bet(40, 65)},
    {.roll = CheckAbove98AfterABetFlop, .fail = kCheck},
    {.pass = Bet(40, 80)},
};

const TurnRule kTopPair[] = {
    {.when = Dangerous, .pass = kCheck},
    {.when = AnyGoodDraw, .pass = Bet(50, 100)},
    {.when = [](const TurnView& v) { return v.t.postflopRaises >= 2 && v.t.pairRank < 14; },
     .pass = kCheck},
    {.when = OnButton, .pass = Bet(45, 70)},
    {.roll = CheckAbove98AfterABetFlop, .fail = kCheck},
    {.pass = Bet(40, 80)},
};

const TurnRule kLowerPair[] = {
    {.when = [](const TurnView& v) { return Dangerous(v) || v.t.postflopRaises > 1; },
     .pass = kCheck},
    {.when = OnButton, .roll = AtMost<15>, .pass = Bet(35, 60), .fail = kCheck},
    {.when = AnyGoodDraw, .roll = GenePlus<>, .pass = Bet(40, 75)},
    {.roll = GenePlus<-35>, .pass = Bet(35, 50)},
    {.pass = kPotCommitted},
};

// Two pair, three of a kind and straights: a big raised pot goes all in, a checked flop bets
// small, the button mostly small, and a seat acting first mostly bigger.
constexpr std::array<TurnRule, 6> StrongHand(TurnTest danger, TurnLimit buttonRoll, int32_t p2) {
  return {{
      {.when = danger, .pass = kCheck},
      {.when = BigRaisedPot, .pass = kAllIn},
      {.when = FlopChecked, .pass = Bet(35, 60)},
      {.when = OnButton, .roll = buttonRoll, .pass = Bet(35, 60)},
      {.when = OnButton, .roll = AtMost<98>, .pass = Bet(45, p2), .fail = kCheck},
      {.roll = AtMostAtTheUsersTable<98>, .pass = Bet(45, p2), .fail = kCheck},
  }};
}
constexpr auto kTwoPair = StrongHand(FourToFlushOrStraight, AtMostAtTheUsersTable<90>, 90);
constexpr auto kTrips = StrongHand(FourFlushBoard, AtMostAtTheUsersTable<90>, 75);
constexpr auto kStraight = StrongHand(FourFlushBoard, AtMostAtTheUsersTable<95>, 75);

const TurnRule kFlush[] = {
    {.when = [](const TurnView& v) { return v.t.maxSuitCount == 4 && v.t.flushDrawRank < 10; },
     .pass = kCheck},
    {.pass = Bet(50, 100)},
};

const TurnRule kBetBig[] = {{.pass = Bet(50, 100)}};

const TurnRule kQuads[] = {
    {.when = [](const TurnView& v) { return v.t.holeCardsUsed == 0; }, .pass = kCheck},
    {.pass = Bet(50, 100)},
};

}  // namespace

bool TurnDeadMoneyRules(const TurnView& v) {
  return RunTurnRules(kBeforeGrid, v) == TurnOutcome::kDecided;
}

std::span<const TurnRule> DeadMoneyGridRules(TurnBranch branch) {
  // In the order of TurnBranch.
  const std::span<const TurnRule> lists[] = {kCheckAlways, kOverpair, kTopPair, kLowerPair,
                                             kTwoPair,     kTwoPair,  kTrips,   kStraight,
                                             kFlush,       kBetBig,   kQuads,   kBetBig};
  return lists[static_cast<size_t>(branch)];
}

void TurnPotCommittedPush(const TurnView& v) {
  const bool committed = v.t.stack <= 6 * v.t.bigBlind && v.t.humanInHand &&
                         v.t.handTotal >= 2 * static_cast<int64_t>(v.t.stack) && v.t.flopChecked;
  if (!committed) return SetCheck();
  SetAllIn(v.t.stack);
  WriteNote(" felt 'pot committed' so Bluffed at pot in Postflop_AI-1 (HU:499)");
}

}  // namespace velmora
