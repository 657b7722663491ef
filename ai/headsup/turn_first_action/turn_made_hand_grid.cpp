// The made-hand grid of the heads-up first action on the turn: the hand's category, and for a
// pair its rank against the board, choose a list; a Tough or Aggressive seat takes the lists
// below, a Dead Money seat its own.
#include <array>

#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// Four to a flush or a straight: the seat acting first protects its hand unless the pot was
// raised twice; on the button it checks behind.
constexpr TurnRule kFourToFlushOrStraightChecks = {
    .when =
        [](const TurnView& v) {
          return v.fourToFlushOrStraight && (v.t.button || v.t.postflopRaises > 1);
        },
    .pass = kCheck};
constexpr TurnRule kFourToFlushOrStraightBets = {.when = FourToFlushOrStraight,
                                                 .pass = Bet(65, 80)};

bool MultiRaisedBelow(const TurnView& v, int32_t rank) {
  return v.t.humanMultiRaisedPreflop && !v.t.flopChecked && v.t.pairRank < rank;
}

// A bet when no raise came after the flop, or on a roll at most the gene after one.
double GeneAfterOneRaise(const TurnView& v) {
  if (v.t.postflopRaises == 0) return 100;
  return v.t.postflopRaises == 1 ? v.t.gene : 0;
}

const TurnRule kOverpair[] = {
    {.when = [](const TurnView& v) { return MultiRaisedBelow(v, 8); }, .pass = kCheck},
    kFourToFlushOrStraightChecks,
    kFourToFlushOrStraightBets,
    {.when = AnyGoodDraw, .pass = Bet(65, 90)},
    {.when =
         [](const TurnView& v) {
           return v.t.postflopRaises == 2 && (!v.lead || v.t.pairRank >= 12);
         },
     .pass = Bet(65, 80)},
    {.when = [](const TurnView& v) { return v.t.postflopRaises >= 2; }, .pass = kCheck},
    {.when = [](const TurnView& v) { return v.threeCardDanger; }, .pass = Bet(75, 110)},
    {.when = OnButton, .roll = GenePlus<>, .pass = Bet(65, 100)},
    {.when = FlopChecked, .pass = Bet(50, 100)},
    {.when = [](const TurnView& v) { return v.t.pairRank >= 10; },
     .roll = [](const TurnView& v) { return v.t.button ? 100.0 : 98.0; },
     .pass = Bet(65, 100),
     .fail = kTrap},
    {.roll = GeneAfterOneRaise, .pass = Bet(65, 90), .fail = kCheck},
};

const TurnRule kTopPair[] = {
    {.when = [](const TurnView& v) { return MultiRaisedBelow(v, 8); }, .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.postflopRaises >= 3; }, .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.postflopRaises == 2 && v.t.pairRank <= 9; },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return (v.fourToFlushOrStraight || v.t.gutshotRank > 0) &&
                  (v.t.button || v.t.postflopRaises > 1);
         },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.fourToFlushOrStraight || v.t.gutshotRank > 0; },
     .pass = Bet(65, 80)},
    {.when = DrawOrGutshotHeld, .pass = Bet(60, 85)},
    {.when =
         [](const TurnView& v) {
           return !v.t.flopChecked && v.t.kicker < 7 && v.t.postflopRaises > 1;
         },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.pairRank <= 10 && v.t.postflopRaises > 1; },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.threeCardDanger; }, .pass = Bet(75, 100)},
    {.when = FlopChecked, .pass = Bet(50, 100)},
    {.when = OnButton, .pass = Bet(65, 100)},
    {.when = [](const TurnView& v) { return v.t.pairRank >= 8; },
     .roll = AtMost<98>,
     .pass = Bet(65, 100),
     .fail = kTrap},
    {.roll = GeneAfterOneRaise, .pass = Bet(65, 100), .fail = kCheck},
};

// Two pairs on the board, four to a flush or straight, a one-gap straight or three high cards.
bool LowerPairDanger(const TurnView& v) {
  return v.boardTwoPair || v.fourToFlushOrStraight || v.t.gutshotRank > 0 || v.t.threeHigh;
}

// The ace fell on the turn, alone on the board, and the seat raised first before the flop.
bool AceOnTheTurn(const TurnView& v) {
  return v.t.streetCardRank == 14 && v.t.boardRank[2] != 14 &&
         udtHand.lngFirstPreflopRaiserSeat == v.t.actingSeat;
}

const TurnRule kLowerPair[] = {
    {.when = [](const TurnView& v) { return MultiRaisedBelow(v, 10); }, .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.postflopRaises > 1; }, .pass = kCheck},
    // The dangerous board scares the user with a big bluff.
    {.when = [](const TurnView& v) { return LowerPairDanger(v) && !v.t.humanInHand; },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return LowerPairDanger(v) && !v.t.button && v.t.postflopRaises == 0;
         },
     .roll = GenePlus<>,
     .pass = Bet(65, 80),
     .fail = kCheck,
     .note = ": Big bluff, acting first, facing no postflop raise, using the dangerous board to "
             "scare (HU:23554)."},
    {.when =
         [](const TurnView& v) {
           return LowerPairDanger(v) && v.t.button && (v.lead || v.t.postflopRaises == 0);
         },
     .roll = AtMost<65>,
     .pass = Bet(65, 80),
     .fail = kCheck,
     .note = ": Big bluff, the human has checked to me, using the dangerous board to scare "
             "(HU:23509)."},
    {.when = LowerPairDanger, .pass = kCheck},
    // Representing the ace.
    {.when = [](const TurnView& v) { return AceOnTheTurn(v) && v.t.button; },
     .roll = AtMost<65>,
     .pass = Bet(55, 80),
     .note = ": Bluffing to represent the Ace that just hit the Turn after opp checked into me "
             "(HU:08867)."},
    {.when = [](const TurnView& v) { return AceOnTheTurn(v) && v.t.flopChecked; },
     .roll = AtMost<65>,
     .pass = Bet(55, 80),
     .note = ": Bluffing to represent the Ace that just hit the Turn (HU:04267)."},
    {.when = [](const TurnView& v) { return AceOnTheTurn(v) && !v.t.flopChecked; },
     .roll = GenePlus<>,
     .pass = Bet(60, 75),
     .note = ": Bluffing to represent the Ace that just hit the Turn (HU:24265)."},
    {.when = DrawOrGutshotHeld, .pass = Bet(60, 75)},
    {.when = FlopChecked, .roll = GenePlus<-20>, .pass = Bet(50, 75)},
    {.when = OnButton, .roll = GeneOver<1.25>, .pass = Bet(50, 75)},
    {.when = [](const TurnView& v) { return v.t.postflopRaises == 0; }, .pass = Bet(50, 75)},
    {.when =
         [](const TurnView& v) {
           return v.t.postflopRaises == 1 && v.t.pairRank >= (v.lead ? 10 : 12);
         },
     .pass = Bet(50, 75)},
    {.pass = kCheck},
};

// Two pair: with the top board card in the seat's higher hole card, and any other.
struct TwoPairShape {
  TurnTest raisesCheck;
  TurnTest drawBets;
  TurnAct drawBet;
  TurnAct dangerBet;
  TurnAct lowCardsBet;
  TurnLimit buttonRoll;
  TurnAct buttonBet;
  TurnAct firstToActBet;
};

constexpr std::array<TurnRule, 10> TwoPair(const TwoPairShape& s) {
  return {{
      kFourToFlushOrStraightChecks,
      kFourToFlushOrStraightBets,
      {.when = s.raisesCheck, .pass = kCheck},
      {.when = s.drawBets, .pass = s.drawBet},
      {.when =
           [](const TurnView& v) {
             return v.threeCardDanger &&
                    (v.t.postflopRaises <= 1 || (v.t.postflopRaises == 2 && v.lead));
           },
       .pass = s.dangerBet},
      {.when = [](const TurnView& v) { return v.threeCardDanger; }, .pass = kCheck},
      {.when = [](const TurnView& v) { return v.t.hole1Rank < 12; }, .pass = s.lowCardsBet},
      {.when = FlopChecked, .pass = Bet(50, 100)},
      {.when = OnButton, .roll = s.buttonRoll, .pass = s.buttonBet, .fail = kCheck},
      {.roll = AtMostAtTheUsersTable<98>, .pass = s.firstToActBet, .fail = kCheck},
  }};
}

constexpr auto kTwoPairWithTopCard = TwoPair({
    .raisesCheck = [](const TurnView& v) { return v.t.postflopRaises >= 3; },
    .drawBets = [](const TurnView& v) { return v.t.draws.Any() || v.t.gutshotDraw; },
    .drawBet = Bet(60, 75),
    .dangerBet = Bet(75, 100),
    .lowCardsBet = Bet(70, 100),
    .buttonRoll = AtMost<90>,
    .buttonBet = Bet(50, 70),
    .firstToActBet = Bet(60, 75),
});
constexpr auto kOtherTwoPair = TwoPair({
    .raisesCheck =
        [](const TurnView& v) {
          return v.t.postflopRaises >= 3 || (v.t.postflopRaises == 2 && !v.lead);
        },
    .drawBets = AnyGoodDraw,
    .drawBet = Bet(65, 90),
    .dangerBet = Bet(65, 85),
    .lowCardsBet = Bet(70, 80),
    .buttonRoll = AtMost<95>,
    .buttonBet = Bet(60, 75),
    .firstToActBet = Bet(65, 90),
});

// After three raises a made hand checks only where the board shows three of a suit.
constexpr TurnRule kThreeRaisesSuitedBoardChecks = {
    .when = [](const TurnView& v) { return v.t.postflopRaises >= 3 && v.t.maxSuitCount >= 3; },
    .pass = kCheck};
constexpr TurnRule kThreeRaisesBet = {
    .when = [](const TurnView& v) { return v.t.postflopRaises >= 3; }, .pass = Bet(50, 65)};
constexpr TurnRule kLeadAfterBetFlop = {
    .when = [](const TurnView& v) { return v.lead && !v.t.flopChecked; }, .pass = Bet(65, 80)};
// First to act after the user raised a bet flop: a bet on a roll at most gene + 25.
constexpr TurnRule kAfterUsersRaise = {.when =
                                           [](const TurnView& v) {
                                             return !v.lead && v.t.postflopRaises > 0 &&
                                                    !v.t.flopChecked && !v.t.button;
                                           },
                                       .roll = GenePlus<25>,
                                       .pass = Bet(50, 65),
                                       .fail = kCheck};
constexpr TurnRule kCheckedFlopBet = {.when = FlopChecked, .pass = Bet(50, 100)};

const TurnRule kTrips[] = {
    kFourToFlushOrStraightChecks,
    kFourToFlushOrStraightBets,
    kThreeRaisesSuitedBoardChecks,
    kThreeRaisesBet,
    {.when = [](const TurnView& v) { return v.t.draws.Any() || v.t.gutshotDraw; },
     .pass = Bet(60, 75)},
    {.when = [](const TurnView& v) { return v.threeCardDanger; }, .pass = Bet(75, 100)},
    kLeadAfterBetFlop,
    kAfterUsersRaise,
    kCheckedFlopBet,
    {.pass = Bet(65, 90)},
};

const TurnRule kStraight[] = {
    {.when =
         [](const TurnView& v) {
           return FourFlushBoard(v) && (v.t.button || v.t.postflopRaises > 1);
         },
     .pass = kCheck},
    {.when = FourFlushBoard, .pass = Bet(65, 80)},
    kThreeRaisesSuitedBoardChecks,
    kThreeRaisesBet,
    {.when = [](const TurnView& v) { return v.t.boardValue > 100; }, .pass = Bet(65, 85)},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount == 3 && !v.t.draws.flush; },
     .pass = Bet(65, 85)},
    kLeadAfterBetFlop,
    kAfterUsersRaise,
    kCheckedFlopBet,
    {.pass = Bet(50, 75)},
};

const TurnRule kFlush[] = {
    {.when = [](const TurnView& v) { return FourFlushBoard(v) && v.t.flushDrawRank < 8; },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return FourFlushBoard(v) && v.t.postflopRaises >= 3 &&
                  BetterFlushCards(v.t.Seat(), BoardCardsOfStreet()) > 2;
         },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return v.t.postflopRaises >= 3 &&
                  (v.t.boardValue > 100 || (v.t.maxSuitCount >= 3 && v.t.flushDrawRank < 12));
         },
     .pass = kCheck},
    {.pass = Bet(50, 75)},
};

// Two pairs on the board, the upper one not the seat's and not aces, after a checked flop.
bool BoardTwoPairAboveTheSeat(const TurnView& v) {
  if (v.t.boardValue < 200 || v.t.boardValue >= 300 || !v.t.flopChecked) return false;
  const auto upper = static_cast<int32_t>(Int(v.t.boardValue - 200));
  return upper != v.t.hole1Rank && upper != v.t.hole2Rank && upper != 14;
}

const TurnRule kFullHouse[] = {
    {.when = BoardTwoPairAboveTheSeat, .pass = kCheck},
    {.when =
         [](const TurnView& v) { return BoardTripsOutkickTheSeat(v.t) && v.t.postflopRaises > 1; },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return BoardTripsOutkickTheSeat(v.t); }, .pass = Bet(50, 65)},
    {.pass = Bet(50, 75)},
};

const TurnRule kQuads[] = {
    {.when =
         [](const TurnView& v) {
           return v.t.holeCardsUsed == 0 && (!v.t.humanInHand || v.t.postflopRaises > 1);
         },
     .pass = kCheck},
    {.pass = Bet(60, 75)},
};

const TurnRule kStraightFlush[] = {{.pass = Bet(60, 75)}};
const TurnRule kCheckAlways[] = {{.pass = kCheck}};

template <TurnBranch B>
TurnBranch Branch(const TurnView&) {
  return B;
}

// Two pair splits by whether the seat's higher hole card pairs the board's top card.
TurnBranch TwoPairBranch(const TurnView& v) {
  return v.t.hole1Rank == v.t.boardRank[1] ? TurnBranch::kTwoPairWithTopCard
                                           : TurnBranch::kOtherTwoPair;
}

constexpr MadeHandSections<TurnView, TurnBranch> kBranches{
    .highCard = Branch<TurnBranch::kHighCard>,
    .overpair = Branch<TurnBranch::kOverpair>,
    .topPair = Branch<TurnBranch::kTopPair>,
    .lowerPair = Branch<TurnBranch::kLowerPair>,
    .twoPair = TwoPairBranch,
    .trips = Branch<TurnBranch::kTrips>,
    .straight = Branch<TurnBranch::kStraight>,
    .flush = Branch<TurnBranch::kFlush>,
    .fullHouse = Branch<TurnBranch::kFullHouse>,
    .quads = Branch<TurnBranch::kQuads>,
    .straightFlush = Branch<TurnBranch::kStraightFlush>,
    .beyond = Branch<TurnBranch::kHighCard>,
};

std::span<const TurnRule> ToughGridRules(TurnBranch branch) {
  // In the order of TurnBranch.
  const std::span<const TurnRule> lists[] = {
      kCheckAlways, kOverpair, kTopPair,   kLowerPair, kTwoPairWithTopCard, kOtherTwoPair, kTrips,
      kStraight,    kFlush,    kFullHouse, kQuads,     kStraightFlush};
  return lists[static_cast<size_t>(branch)];
}

}  // namespace

void TurnMadeHandGrid(const TurnView& v) {
  const TurnBranch branch =
      RunMadeHandSection(kBranches, v.t.category, v.t.pairRank, v.t.boardRank[1], v);
  if (branch == TurnBranch::kHighCard) return SetCheck();
  if (v.t.ToughOrAggressive()) {
    RunTurnRules(ToughGridRules(branch), v);
  } else if (v.t.DeadMoney()) {
    RunTurnRules(DeadMoneyGridRules(branch), v);
  } else if (branch == TurnBranch::kLowerPair) {
    // The computer playing the user's seat: a lower pair goes to the pot-committed push, any
    // other hand leaves no decision, which the exit block makes a check.
    TurnPotCommittedPush(v);
  }
}

}  // namespace velmora
