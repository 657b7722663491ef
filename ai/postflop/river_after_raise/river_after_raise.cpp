// The river after the seat's own opening bet was raised once, in a hand dealt to three or
// more.

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/river_after_raise/after_raise_sections.h"

namespace velmora {

namespace after_raise {

// Raises by the given size, then writes the note; it sits outside the unnamed namespace, so other
// files can call it.
void RaiseWith(const RaisedPotView& v, D& d, SizeWord size, const char* note) {
  RaiseBy(v.f, d, size);
  WriteNote(note);
}

}  // namespace after_raise

namespace {

using namespace after_raise;

// Nothing beats the five-flush board but a better flush: split at best.
bool FiveFlushLayDown(const RaisedPotFrame&, D& d) {
  // The frame goes unused, and FoldBelowFiveFlushBoard's result passes straight back. As the early
  // hook, this runs before OwnRules.
  return FoldBelowFiveFlushBoard(d, "5F:022");
}

// A seat without aggression at the user's full table keeps only top pair or better, and
// below two pair only while it has not put much in.
bool RockFold(const RaisedPotView& v, D& d) {
  // A true result from RockFoldsBelowTopPair ends OwnRules before any other rule is tried.
  return RockFoldsBelowTopPair(
      v, 40, ": Special: Rock player folding less than top pair to any bet into us (66615).", d);
}

// True when either hole card is rank 14 in the given suit.
bool HoldsAceOfSuit(const RaisedPotView& v, int32_t suit) {
  return (v.hole1Rank == 14 && v.hole1Suit == suit) || (v.hole2Rank == 14 && v.hole2Suit == suit);
}

// The ace of the board's three-flush suit puts a covered, advanced user to a decision.
bool AceFlushBluff(const RaisedPotView& v, D& d) {
  // Any one of these tests skips the bluff. The user must have put in under half his stack, so a
  // stack of 1000 with 500 in gives 1000 ≥ 1000 and no bluff.
  if (v.deadMoney || !v.f.humanIsLastAggressor || v.skill <= 2 || v.pot < v.BB(21) ||
      v.maxSuitCount != 3 || v.postflopRaises != 1 || !v.f.coverHuman || v.ownHandValue >= 200 ||
      v.f.dangerousPreflopRaises || 2 * v.humanChipsIn >= v.humanStack ||
      !HoldsAceOfSuit(v, v.maxSuit)) {
    return false;
  }
  // Goes all in, then writes the note; returning true stops OwnRules before the short-handed rules
  // and the section grid.
  AllIn(v.f, d);
  WriteNote(
      ": Special Vorrel Ace Flush Bluff. I have the Ace of the suit that has 3-flush on board, "
      "and I have human covered in tourney event, putting him to a decision (Vorrel241).");
  return true;
}

// Any one clause is enough to call. In the price clauses a lower value needs better odds, so 107
// calls at odds of 4 but 105 needs odds of 5.
bool ShortHandedCall(const RaisedPotView& v) {
  const int64_t odds = v.PotOdds();
  return (v.flopChecked && v.turnChecked && v.ownHandValue >= 108) ||
         (v.turnChecked && v.ownHandValue >= 110) ||
         (v.ownHandValue >= 110 && v.f.humanIsLastAggressor) ||
         (v.ownHandValue >= 110 && odds >= InHundredths(Dec("3"))) ||
         (v.ownHandValue >= 107 && odds >= InHundredths(Dec("4"))) ||
         (v.ownHandValue >= 100 && odds >= InHundredths(Dec("5")));
}

// Three or four dealt in, below two pair: the price and the user's habits decide before the
// hand's section.
bool ShortHanded(const RaisedPotView& v, D& d) {
  const RaisedPotFrame& f = v.f;
  if (v.maxSuitCount == 4) {
    Fold(d);
    return true;
  }
  // This is tested before the raise count, so the call holds even after several postflop raises.
  if (v.ownHandValue >= 112 && f.humanIsLastAggressor && CommitmentRatio() > 0.8) {
    Call(f, d);
    return true;
  }
  // More than one postflop raise leaves the choice to the section grid.
  if (v.postflopRaises > 1) return false;
  const bool pair = v.ownHandValue > 100;
  // Below odds of 2 the rule always ends here: a pair at least as high as boardRank[1] calls, and
  // anything else folds.
  if (v.PotOdds() < InHundredths(Dec("2"))) {
    if (pair && v.pairRank >= v.boardRank[1]) {
      Call(f, d);
    } else {
      Fold(d);
    }
    return true;
  }
  if (pair && v.pairRank > v.boardRank[1]) {
    RaiseBy(f, d, SizeWord::kSmallBluff);
    return true;
  }
  if (pair && v.pairRank == v.boardRank[1]) {
    Call(f, d);
    return true;
  }
  if (f.humanIsLastAggressor && LightRaisesMissRoll()) {
    Fold(d);
    return true;
  }
  // Below 112 with more than two players still in, the seat folds before any bluff is tried.
  if (v.ownHandValue < 112 && v.inHand > 2) {
    Fold(d);
    return true;
  }
  if (((f.humanInHand && v.longestRun == 4) || v.gutshotRank > 0) && v.postflopRaises <= 1 &&
      f.stackOverPotAndCall) {
    const int32_t roll = PercentRoll();
    // Needs both the habit above 0.2 and a roll no higher than the gene; otherwise it falls
    // through to the next rule.
    if (HumanLightRaiseRate() > 0.2 && roll <= v.gene) {
      RaiseWith(v, d, SizeWord::kMidsizeBluff,
                ": Shorthanded play ... I'm raising in representing the open-ended or gutshot "
                "straight on board (80221).");
      return true;
    }
  }
  if (v.pot >= v.BB(24) && f.humanIsLastAggressor && v.streetCardRank == 14 &&
      f.stackOverPotAndCall && f.coverHuman) {
    const int32_t roll = PercentRoll();
    // Here the roll must be strictly below the gene.
    if (HumanLightRaiseRate() > 0.25 && roll < v.gene) {
      AllIn(f, d);
      WriteNote(
          ": Making an aggressive bluff into human representing the Ace that just hit the River "
          "(which he is obviously representing). My reply is based on aggro gene with all types "
          "of hands, and the fact that he occasionally lies with his raises (65410).");
      return true;
    }
  }
  if (ShortHandedCall(v)) {
    Call(f, d);
    return true;
  }
  return false;
}

// Categories outside the named ones fold under this procedure's name.
constexpr RaisedPotSections<RaisedPotView> kSections{
    .highCard = HighCard,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = LowerPair,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouse,
    .quads = FourOfAKind,
    .straightFlush = StraightFlush,
    .beyond = [](const RaisedPotView&,
                 RaisedPotDecision& d) { FoldOutsideCategories("DecideRiverAfterBetRaised", d); },
};

bool OwnRules(const RaisedPotFrame& frame, D& d) {
  const RaisedPotView v = ReadRaisedPot(frame);
  if (RockFold(v, d) || AceFlushBluff(v, d)) return true;
  // The short-handed rules apply only without dead money, with fewer than five dealt in and a
  // value under 200. A false result drops to the grid, and OwnRules always returns true.
  if (!v.deadMoney && v.dealtIn < 5 && v.ownHandValue < 200 && ShortHanded(v, d)) return true;
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

void DecideRiverAfterBetRaised() {
  RunRaisedPotDecision(RaisedPotProcedure::kRiverAfterBetRaised,
                       {.beforeEarlyActions = FiveFlushLayDown, .main = OwnRules});
}

}  // namespace velmora
