// The river facing a bet and one raise, for a seat that did not open, in a hand dealt to three
// or more.

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "ai/postflop/raised_frame/river_plays.h"
#include "ai/postflop/river_vs_raise/river_vs_raise_view.h"
#include "core/human_profile_state.h"

namespace velmora {

namespace river_raise {

// Adds the best straight top the board allows and the count of better flush cards held against the
// seat. The straight and flush rows compare against these two fields.
V ReadRiverVsRaise(const RaisedPotFrame& frame) {
  V v{ReadRaisedPot(frame)};
  v.boardBestTop = BoardStraightTop(BoardCardsOfStreet());
  v.betterFlush = BetterFlushCards(v.Seat(), BoardCardsOfStreet());
  return v;
}

// The view is taken by value, so setting the tolerance here leaves the caller's copy unchanged.
// Each section can therefore pass its own tolerance.
void PlayRows(std::span<const Row> rows, V v, double tolerance, D& d) {
  v.tolerance = tolerance;
  RunRuleRows(rows, v, d);
}

}  // namespace river_raise

namespace {

using namespace river_raise;

// Same five-flush lay-down as the multi-raise river, with its own tag; it runs as the early hook.
bool FiveFlushLayDown(const RaisedPotFrame&, D& d) {
  return FoldBelowFiveFlushBoard(d, "5F:024");
}

// Several rows ask whether the user made the last aggressive action.
bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

// Three or four dealt in, below two pair: the board, the user's lead and the price decide
// before the hand's section. Between the opening rows and the plays, several raises or a short
// price leave the block.
const Row kShortHandedOpening[] = {
    {W::kAny, [](const V& v) { return v.maxSuitCount == 4; }, A::kFold},
    {W::kAny,
     [](const V& v) { return v.ownHandValue >= 113 && UserLast(v) && CommitmentRatio() > 0.8; },
     A::kCall},
};

// More than one postflop raise, or a price of 1.5 or less, ends the short-handed block after its
// opening rows. The hand then goes to its made-hand section.
bool LeavesShortHanded(const V& v) {
  return v.postflopRaises > 1 || v.PotOdds() <= InHundredths(Dec("1.5"));
}

const Row kShortHandedPlays[] = {
    // Top pair or an overpair.
    {W::kAny,
     [](const V& v) {
       // One pair (value above 100 and below 200) at or above the top board card, i.e. top pair or
       // an overpair, calls at once.
       return v.ownHandValue > 100 && v.ownHandValue < 200 && v.pairRank >= v.boardRank[1];
     },
     A::kCall},
    {W::kAny,
     [](const V& v) { return UserLast(v) && udtHumanProfile.lngHumanRaisesBelowTopPair == 0; },
     A::kFold},
    {W::kAny, [](const V& v) { return v.ownHandValue < 110 && v.inHand > 3; }, A::kFold},
    {W::kAny,
     [](const V& v) {
       // The bluff raise needs a four-card run with the user still in, or a gutshot, plus at most
       // one raise and a stack over pot and call. Only then is a random roll drawn.
       if (!(((v.f.humanInHand && v.longestRun == 4) || v.gutshotRank > 0) &&
             v.postflopRaises <= 1 && v.f.stackOverPotAndCall)) {
         return false;
       }
       const int32_t roll = PercentRoll();
       // The roll must not exceed the gene, so a higher gene raises more often, and only against a
       // user whose light-raise rate is above 0.2.
       return roll <= v.gene && HumanLightRaiseRate() > 0.2;
     },
     A::kRaise,
     ": Shorthanded play ... I'm raising in representing the open-ended or gutshot straight on "
     "board (80998).",
     nullptr, SizeWord::kMidsizeBluff},
    {W::kAny,
     [](const V& v) {
       // The ace-on-the-river all-in bluff needs a pot of at least 24 big blinds, the user as last
       // aggressor, a stack over pot and call, and coverage of the user.
       if (!(v.pot >= v.BB(24) && UserLast(v) && v.streetCardRank == 14 &&
             v.f.stackOverPotAndCall && v.f.coverHuman)) {
         return false;
       }
       const int32_t roll = PercentRoll();
       // Strict less-than here, against the less-or-equal of the raise row above, and a higher
       // light-raise bar of 0.25.
       return roll < v.gene && HumanLightRaiseRate() > 0.25;
     },
     A::kAllIn,
     ": Making an aggressive bluff into human representing the Ace that just hit the River "
     "(which he is obviously representing). My reply is based on aggro gene with all types of "
     "hands, and the fact he lies regularly (32190)."},
    {W::kAny, [](const V& v) { return v.flopChecked && v.turnChecked && v.ownHandValue >= 110; },
     A::kCall},
    {W::kAny, [](const V& v) { return v.turnChecked && v.ownHandValue >= 111; }, A::kCall},
    {W::kAny, [](const V& v) { return v.ownHandValue >= 112 && UserLast(v); }, A::kCall},
    {W::kAny,
     [](const V& v) { return v.ownHandValue >= 110 && v.PotOdds() >= InHundredths(Dec("3.5")); },
     A::kCall},
    {W::kAny,
     [](const V& v) { return v.ownHandValue >= 108 && v.PotOdds() >= InHundredths(Dec("4")); },
     A::kCall},
    {W::kAny,
     [](const V& v) { return v.ownHandValue >= 100 && v.PotOdds() >= InHundredths(Dec("5")); },
     A::kCall},
};

// The opening rows run even when the block is about to be left. Only the plays wait for
// LeavesShortHanded.
bool ShortHanded(const V& v, D& d) {
  if (RunRuleRows<V>(kShortHandedOpening, v, d)) return true;
  if (LeavesShortHanded(v)) return false;
  return RunRuleRows<V>(kShortHandedPlays, v, d);
}

void NoPair(const V&, D& d) {
  Fold(d);
}

constexpr RaisedPotSections<V> kSections{
    .highCard = NoPair,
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
    .beyond = [](const V&,
                 RaisedPotDecision& d) { FoldOutsideCategories("DecideRiverVsRaise", d); },
};

bool OwnRules(const RaisedPotFrame& frame, D& d) {
  const V v = ReadRiverVsRaise(frame);
  if (RockFoldsBelowTopPair(
          v, 25, ": Special: Rock player folding less than top pair to any bet into us (60985).",
          d)) {
    return true;
  }
  // The short-handed rows apply only with no dead money, fewer than five dealt in, and less than
  // two pair. Otherwise the section decides.
  if (!v.deadMoney && v.dealtIn < 5 && v.ownHandValue < 200 && ShortHanded(v, d)) return true;
  // Reached when the short-handed rows made no decision or did not apply.
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

// The single-raise river shares the driver with the multi-raise river but uses its own early hook
// and rules.
void DecideRiverVsRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kRiverVsRaise,
                       {.beforeEarlyActions = FiveFlushLayDown, .main = OwnRules});
}

}  // namespace velmora
