// The made-hand grid of the turn facing a bet: the branch by the category of the seat's own
// cards, each branch's call tolerance, and the high-card branch.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/common/made_hand_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// Picks the turn action against a bet once the seat's made-hand category is known. MadeHandGrid
// hands the category to RunMadeHandSection together with a table holding one branch per category.
// Each branch either acts or returns the pending Fold, which PostPass may still convert into a
// call or a raise. The tolerance helpers start from a base in udtTolerances and adjust it by pair
// rank, kicker, draws and board, for use by the pair and two-pair branches. The high-card branch
// splits on the Dead Money flag: one path looks for raises against a stabbing user, the other
// calls with priced draws.
constexpr GridResult kPendingFold = GridResult::kPendingFold;

// True only with a GOOD draw and enough pot odds: 4 or better in general, 2.65 with two overcards,
// or 3 with a gutshot draw.
bool GoodDrawPriced(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  if (!v.c.draws.Any()) return false;
  return v.PotOddsAtLeast(InHundredths(Dec("4"))) ||
         (s.lngOvercards == 2 && v.PotOddsAtLeast(InHundredths(Dec("2.65")))) ||
         (s.booGutshotDraw && v.PotOddsAtLeast(InHundredths(Dec("3"))));
}

// Requires no wheel board, no four of a suit, no four-card run whose boardRank[3] is 7 or more, a
// gutshot rank of 10 or less and no threeHigh flag.
bool QuietBoard(const TurnView& v) {
  return !v.WheelBoard() && v.maxSuitCount != 4 && !(v.longestRun == 4 && v.boardRank[3] >= 7) &&
         v.gutshotRank <= 10 && !v.threeHigh;
}

// The rules run in order and the first match acts; every path ends in an action, so this path
// never leaves the pending Fold.
GridResult HighCardBluffs(const TurnView& v) {
  const bool lead = v.c.humanHoldsLead;
  const bool deep = v.c.stackExceedsPot;
  const char* const fourthSuited =
      "Making a dangerous bluff over the top of the human player, representing the 4th suited "
      "card that fell on turn (Bl:312).";
  // Folds at once in four cases: after more than 18 big blinds went in on the flop with more than
  // 4.5 to call, on a bet above 1.15 of the pot, after any postflop raise, or with four or more in
  // the hand.
  if ((v.flopChips > 18 * v.bigBlind && v.ToCallAbove(4.5)) || v.betRatio > 1.15 ||
      v.postflopRaises > 0 || v.inHand > 3) {
    return Acted(Fold());
  }
  // Heads-up bluff on a four-suited board against a hyper-aggressive user who holds the lead, only
  // when the bet is at most 0.65 of the pot and the stack exceeds the pot; the aggressive flag or
  // a gene roll decides.
  if (lead && v.maxSuitCount == 4 && v.skill > 1 && v.c.hyperAggressiveHuman && v.inHand == 2 &&
      deep && v.betRatio <= 0.65 && v.boardRank[2] < 10 && (v.aggressive || GeneRoll(v))) {
    return Acted(Raise(v, SizeWord::kMidsizeBluff, fourthSuited));
  }
  if (v.boardValue > 200 && v.boardValue <= 209 && lead && v.boardRank[1] != 14 && v.inHand == 2 &&
      deep && v.betRatio < 0.7 && v.skill > 1 && (v.aggressive || GeneRoll(v))) {
    return Acted(Raise(v, SizeWord::kMidsizeBluff,
                       "Making a dangerous bluff over the top of the human player, representing "
                       "the two small pair on board (Bl:623)."));
  }
  // The user's stab habit is tested against a fresh percent roll, so two identical spots can get
  // different answers here.
  if (v.stab > 0.3 && lead && v.c.stackInBigBlinds > 20 && v.maxSuitCount < 4 &&
      v.gutshotRank < 10 && v.boardValue >= 111 && v.boardValue < 200 && v.skill > 1 &&
      v.c.hyperAggressiveHuman && deep && v.betRatio <= 0.65 && v.boardRank[1] != 14 &&
      v.preflopRaises == 1 && (v.inHand == 2 || (v.entered == 2 && v.inHand == 3)) &&
      HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                          PercentRoll())) {
    return Acted(Raise(v, SizeWord::kMidsizeBluff,
                       "Making a dangerous bluff over the top of the human player, representing "
                       "the big pair on board (Bl:990)."));
  }
  // Past this gate only tournament hands remain, on a QuietBoard, with a board value below 110 or
  // at least 200, a checked flop and at most two players in.
  if (v.cashGame || !QuietBoard(v) || !(v.boardValue < 110 || v.boardValue >= 200) ||
      !v.flopChecked || v.inHand > 2) {
    return Acted(Fold());
  }
  if (v.stab > 0.6 && lead && v.flopChecked && v.boardRank[1] != 14 && v.inHand == 2 && deep &&
      v.betRatio < 0.76 &&
      (v.aggressive || v.c.draws.Any() || v.outs >= 5 || v.boardRank[1] < 10)) {
    return Acted(Raise(v, SizeWord::kMidsizeBluff,
                       "Making a dangerous bluff over the top of the human player, based on his "
                       "high stabbing frequency, after the flop was checked around (Bl:328)."));
  }
  if (v.stab > 0.25 && lead && v.c.stackInBigBlinds > 20 && v.skill > 0 && deep &&
      v.betRatio < 0.41 && v.flopChecked && v.boardRank[1] != 14 && (v.aggressive || GeneRoll(v))) {
    return Acted(Raise(v, SizeWord::kMidsizeBluff, fourthSuited));
  }
  // When nothing matched, a priced good draw calls and anything else folds outright.
  return Acted(GoodDrawPriced(v) ? Call(v) : Fold());
}

GridResult DeadMoneyHighCard(const TurnView& v) {
  const SeatRecord& s = v.Seat();
  const GoodDraws& d = v.c.draws;
  const int64_t po = v.c.potOddsHundredths;
  // Folds at once on a bet above 1.01 of the pot, off table1, with more than two in, or on a board
  // with a value from 201 to 299, four of a suit, a four-card run or any gutshot rank.
  if (v.betRatio > 1.01 || !v.table1 || v.inHand > 2 ||
      (v.boardValue > 200 && v.boardValue < 300) || v.maxSuitCount == 4 || v.longestRun == 4 ||
      v.gutshotRank > 0) {
    return Acted(Fold());
  }
  const bool draw =
      (s.booGoodFlushDraw && s.lngFlushDrawRank >= 10) || s.booGoodStraightDraw || s.lngOuts >= 9;
  // A strong draw calls when the call is at most 10 big blinds, the bet is at most 0.65 of the
  // pot, or the pot odds are at least 2.5.
  if (draw &&
      (v.c.toCallInBigBlinds <= 10 || v.betRatio <= 0.65 || po >= InHundredths(Dec("2.5")))) {
    return Acted(Call(v));
  }
  if (po >= InHundredths(Dec("3")) && d.Any()) return Acted(Call(v));
  const bool priced = po >= InHundredths(Dec("2.4"));
  // Only with the user in the hand do the weaker draw combinations call, for example any good draw
  // at pot odds of 2.4, or a good draw with an overcard or a gutshot.
  if (v.c.humanInHand && ((d.Any() && priced) || (d.flush && s.lngFlushDrawRank == 14 && priced) ||
                          (d.flush && s.lngFlushDrawRank > v.boardRank[1] && priced) ||
                          (d.Any() && s.lngOvercards >= 1) || (d.Any() && s.booGutshotDraw))) {
    return Acted(Call(v));
  }
  if (v.PotOddsMeetOuts(47)) return Acted(Call(v));
  // Unlike the bluff path, this path leaves the Fold pending, so PostPass can still turn it into a
  // call or a raise.
  return kPendingFold;
}

}  // namespace

double OverpairTolerance(const TurnView& v) {
  double t = udtTolerances.lngToleranceOverpair;
  // Only low overpairs lose tolerance: pair ranks below 12 after a checked flop, or below 13 after
  // a bet flop.
  if ((v.flopChecked && v.pairRank < 12) || (!v.flopChecked && v.pairRank < 13)) {
    // Example: pair rank 11, a checked flop and 2 entered players give 11 < 12, so t drops by |11
    // - 14| + 2 * (2 - 1) = 3 + 2 = 5.
    t -= std::abs(v.pairRank - 14) + 2 * (v.entered - 1);
  }
  if (v.c.draws.Any()) t += 6;
  // A board value from 101 to 109 adds 8.
  if (v.boardValue > 100 && v.boardValue < 110) t += 8;
  return t;
}

double TopPairTolerance(const TurnView& v) {
  double t = udtTolerances.lngToleranceTopPair;
  // Example: pair rank 13 with kicker 8 gets 3 for the pair and 10 - 8 = 2 for the kicker, so +5;
  // kicker 12 instead gives +3 and +2.
  if (v.pairRank > 10) t += v.pairRank - 10;
  // A weak kicker raises the tolerance too.
  if (v.kicker > 10) {
    t += v.kicker - 10;
  } else if (v.pairRank >= 10 && v.kicker < 10) {
    t += 10 - v.kicker;
  }
  if (v.c.draws.Any()) t += 4;
  if (v.outs > 14) t += v.outs - 14;
  // Example: board value 105 with pair rank 9 passes because 105 < 109, so it adds 4; pair rank 4
  // gives 104, and 105 < 104 fails.
  if (v.boardValue > 100 && v.boardValue < 110 && Int(v.boardValue) < 100 + v.pairRank) t += 4;
  return t;
}

// Applies the same pair-rank, draw and outs bonuses as top pair, without the kicker or board
// terms.
double BelowTopPairTolerance(const TurnView& v) {
  double t = udtTolerances.lngToleranceBelowTopPair;
  if (v.pairRank > 10) t += v.pairRank - 10;
  if (v.c.draws.Any()) t += 4;
  if (v.outs > 14) t += v.outs - 14;
  return t;
}

double TwoPairWithTopPairTolerance(const TurnView& v) {
  // Rank of the seat's second hole card (index 1), looked up in udtCards; both .at calls throw
  // std::out_of_range on a bad index.
  const int32_t hole = udtCards.at(static_cast<size_t>(v.Seat().lngHoleCards.at(1))).lngRank;
  double t = udtTolerances.lngToleranceTwoPairWithTopPair;
  // Example: hole rank 12 adds 2 * (12 - 10) = 4.
  if (hole > 10) t += 2 * (hole - 10);
  if (v.c.draws.Any()) t += 8;
  // On a paired board after a raise the tolerance grows for a low hole card.
  if (v.PairedBoard() && hole <= 11 && v.postflopRaises > 0) t += 3 * (14 - hole);
  return t;
}

double TwoLowerPairTolerance(const TurnView& v) {
  double t = udtTolerances.lngToleranceTwoPair;
  if (v.c.draws.Any()) t += 8;
  // A paired board costs 12, so a draw on a paired board nets -4.
  if (v.PairedBoard()) t -= 12;
  return t;
}

// Routes on the Dead Money flag alone.
GridResult HighCard(const TurnView& v) {
  return v.deadMoney ? DeadMoneyHighCard(v) : HighCardBluffs(v);
}

namespace {

// Fills the table's beyond slot, so that category gets the pending Fold without any action being
// set.
GridResult PendingFold(const TurnView&) {
  return kPendingFold;
}

// Only HighCard and PendingFold are defined here; the other branches come from the branch files
// through turn_sections.h.
constexpr MadeHandSections<TurnView, GridResult> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = PairBelowTopCard,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = PendingFold,
};

}  // namespace

// The pair rank and the top board rank travel with the category and the table into
// RunMadeHandSection.
GridResult MadeHandGrid(const TurnView& v) {
  return RunMadeHandSection(kSections, v.category, v.pairRank, v.boardRank[1], v);
}

}  // namespace velmora::turn_vs_bet
