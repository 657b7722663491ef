// The flop facing a bet and one raise, for a seat that did not open, in a hand dealt to three
// or more.

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/after_one_raise_decisions.h"
#include "ai/postflop/flop_vs_raise/flop_vs_raise_sections.h"
#include "ai/postflop/raised_frame/made_hand_sections.h"
#include "ai/postflop/raised_frame/raised_pot_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace flop_raise {

bool ToughOrAggressive(const V& v) {
  return v.f.personality == "Tough" || v.aggressive;
}

// True for three of a suit without the seat's good flush draw, or for a three-card run with
// boardRank[3] of 7 or more without its good straight draw.
bool UncoveredDrawBoard(const V& v) {
  return (v.maxSuitCount == 3 && !v.f.goodFlushDraw) ||
         (v.longestRun == 3 && v.boardRank[3] >= 7 && !v.f.goodStraightDraw);
}

// True when the user is the last aggressor, raised before the flop, and the preflop round holds
// two or more raises.
bool UserReraisedPreflop(const V& v) {
  return v.f.humanIsLastAggressor && v.preflopRaises > 1 && v.f.humanRaisedPreflop;
}

// With 8 outs PotOdds must reach 523, since 9 times 523 is the first such product at or above
// 4700.
bool OutsPayTheOdds(const V& v) {
  return 4700 <= v.PotOdds() * (static_cast<int64_t>(v.outs) + 1);
}

// The extra is added after RaiseBy has sized the raise.
void RaisePlus(const V& v, D& d, SizeWord size, int64_t extra) {
  RaiseBy(v.f, d, size);
  d.amount += extra;
}

}  // namespace flop_raise

namespace {

using namespace flop_raise;

// Needs a pot of 24 BB or more, the user in the hand, and the good, flush and straight draw flags
// all set at once.
bool BothDraws(const V& v, D& d) {
  if (v.pot < v.BB(24) || !v.f.humanInHand || !v.f.goodDraw || !v.f.goodFlushDraw ||
      !v.f.goodStraightDraw) {
    return false;
  }
  AllIn(v.f, d);
  WriteNote(": Special semi-bluffing all-in with BOTH a FLUSH AND STRAIGHT DRAW (19832).");
  return true;
}

// A GOOD draw against the live user who put chips in this round.
bool SemiBluffs(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  if (v.deadMoney || !f.humanInHand || !v.table1 || !udtSeats.at(1).booEnteredPot ||
      udtHand.booHumanAllIn || !f.goodDraw || !f.stackOverPotAndCall) {
    return false;
  }
  // Only a non-aggressive seat with hand value 100 or less must see this price: 2 in cash games,
  // 2.5 otherwise.
  const int64_t lowOdds = v.cashGame ? InHundredths(Dec("2")) : InHundredths(Dec("2.5"));
  if (!v.aggressive && v.ownHandValue <= 100 && v.PotOdds() < lowOdds) return false;
  if (v.ownHandValue >= 214 || v.pot < v.BB(18)) return false;
  if (v.ownHandValue < 113 && f.dangerousPreflopRaises) return false;
  // The user must have put in less than half his stack: 300 in against a 500 stack fails, since
  // 600 is not below 500.
  if (!(2 * v.humanChipsIn < v.humanStack)) return false;
  const int32_t overcards = v.overcards;
  // The three pushes are tried in order, and each needs at least 20 or 24 BB in the pot.
  if (f.coverHuman && overcards > 0 && v.pot >= v.BB(20)) {
    AllIn(f, d);
    WriteNote(": Special semi-bluffing human with a GOOD draw (12834).");
    return true;
  }
  if ((v.ownHandValue > 100 || overcards == 2) && v.pot >= v.BB(24)) {
    AllIn(f, d);
    WriteNote(
        ": Special semi-bluffing live human all-in with a GOOD draw and some other piece of the "
        "board (22223).");
    return true;
  }
  if (HumanLightRaiseRate() > 0.25 && f.humanIsLastAggressor && v.pot >= v.BB(24)) {
    AllIn(f, d);
    WriteNote(
        ": Special semi-bluffing live human all-in with a GOOD draw since he often raises the "
        "initial bet with less than top pair (41127).");
    return true;
  }
  return false;
}

bool RockFold(const V& v, D& d) {
  // Folds only on table 1, for a non-aggressive seat with gene 0 and six or more dealt in. With a
  // top board rank of 11, hand values under 111 fold.
  if (!v.table1 || v.aggressive || v.gene != 0 || v.dealtIn < 6 ||
      v.ownHandValue >= 100 + v.boardRank[1]) {
    return false;
  }
  Fold(d);
  WriteNote(": Special: Rock player folding less than top pair to any bet into us (61205).");
  return true;
}

bool BigDraw(const V& v) {
  const SeatRecord& s = v.Seat();
  // Reads the seat's own draw flags rather than the frame's. A good flush draw counts only with
  // flushDrawRank 7 or more.
  return (s.booGoodFlushDraw && v.flushDrawRank >= 7) || s.booGoodStraightDraw || v.outs >= 12;
}

// Coming over the top on a big draw; always decides.
void BigDrawPlays(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  if (HumanLightRaiseRate() > 0.1 && f.humanIsLastAggressor && f.coverHuman && v.pot >= v.BB(24)) {
    AllIn(f, d);
    return WriteNote(
        ": Shorthanded play ... Coming over the top on a big Draw in tourney play where I have "
        "human covered (83213).");
  }
  if (v.aggressive && f.humanIsLastAggressor && v.gene > 50 && f.stackOverPotAndCall &&
      v.pot >= v.BB(24)) {
    AllIn(f, d);
    return WriteNote(
        ": Shorthanded play ... Aggro coming over the top on a big Draw in all games (11214).");
  }
  // Drawn only when neither push fired. A roll of 15 or less raises even without a made hand;
  // otherwise the seat calls.
  const int32_t roll = PercentRoll();
  if ((v.ownHandValue > 100 && f.humanInHand && f.stackOverPotAndCall) || roll <= 15) {
    RaiseBy(f, d, SizeWord::kMedium);
    return WriteNote(": Shorthanded play ... Coming over the top on a big Draw (28214).");
  }
  Call(f, d);
}

// Draws a fresh roll on each call.
bool LightRaisesReachRoll() {
  return HabitPercentReaches(udtHumanProfile.lngHumanRaisesBelowTopPair,
                             udtHumanProfile.lngHumanBetsFacedBelowTopPair, PercentRoll());
}

// Three or four dealt in, below two pair.
bool ShortHanded(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  const SeatRecord& s = v.Seat();
  // Tried first, so a committed seat with a draw pushes before the board-danger folds below.
  if (CommitmentRatio() > 0.8 && f.humanIsLastAggressor &&
      ((v.ownHandValue > 100 && v.gutshotDraw) || f.goodDraw)) {
    AllIn(f, d);
    WriteNote(
        ": I'm pot-committed on this hand, so going for it against human lead with a draw to "
        "back me up (E76477).");
    return true;
  }
  if ((v.threeHigh && !s.booGoodStraightDraw) || (v.maxSuitCount == 3 && !s.booGoodFlushDraw)) {
    if (v.ownHandValue < 106 || (v.ownHandValue < 112 && v.pairRank < v.boardRank[1])) {
      Fold(d);
      return true;
    }
  }
  // A board value above 107 and below 200 folds any hand value under 110.
  if (v.boardValue > 107 && v.boardValue < 200 && v.ownHandValue < 110) {
    Fold(d);
    return true;
  }
  // A pair at or above the top board card always decides here. Without a push, pairRank 14 calls
  // on a roll above 15, and every other roll or pair raises.
  if (v.ownHandValue > 100 && v.pairRank >= v.boardRank[1]) {
    if ((HumanLightRaiseRate() > 0.1 && f.humanIsLastAggressor && f.coverHuman &&
         v.pot >= v.BB(24)) ||
        (v.aggressive && f.humanIsLastAggressor && v.gene > 50 && v.pot >= v.BB(24))) {
      AllIn(f, d);
      return true;
    }
    const int32_t roll = PercentRoll();
    if (roll > 15 && v.pairRank == 14) {
      Call(f, d);
    } else {
      RaiseBy(f, d, SizeWord::kMedium);
    }
    return true;
  }
  if (BigDraw(v)) {
    BigDrawPlays(v, d);
    return true;
  }
  if (v.ownHandValue >= 111 && v.ownHandValue < 115) {
    if (HumanLightRaiseRate() > 0.35 && f.humanIsLastAggressor && f.coverHuman &&
        v.pot >= v.BB(24)) {
      AllIn(f, d);
      WriteNote(
          ": Shorthanded play ... Coming over the top with a big pair, since I have human covered "
          "in tourney (99851).");
      return true;
    }
    // One roll serves both tests. With gene over 65, rolls up to 15 raise; otherwise rolls up to
    // 65 call and higher rolls fall through.
    const int32_t roll = PercentRoll();
    if (v.gene > 65 && roll <= 15) {
      RaiseBy(f, d, SizeWord::kMedium);
      return true;
    }
    if (roll <= 65) {
      Call(f, d);
      WriteNote(": Shorthanded play ... Passive call with a big pair (95054).");
      return true;
    }
  }
  if (v.ownHandValue > 100 && f.humanIsLastAggressor && HumanLightRaiseRate() > 0.35 &&
      LightRaisesReachRoll() && f.stackOverPotAndCall) {
    RaiseBy(f, d, SizeWord::kSmallBluff);
    WriteNote(
        ": Shorthanded play ... Coming over the top of human due purely to the fact that he "
        "raises our inital bets more than 50% of time with less than Top Pair and we hav any "
        "piece of flop (47709).");
    return true;
  }
  if (v.PotOdds() >= InHundredths(Dec("3")) && f.humanIsLastAggressor &&
      (v.overcards == 2 || (v.overcards == 1 && v.gutshotDraw))) {
    if (LightRaisesReachRoll() && f.stackOverPotAndCall) {
      RaiseBy(f, d, SizeWord::kSmallBluff);
      WriteNote(
          ": Shorthanded strat ... Coming over top of human with overcards (or gutshot and 1 "
          "overcard) based on frequency human raises with less than top pair (98121).");
      return true;
    }
    const int32_t roll = PercentRoll();
    // This roll is separate from the one LightRaisesReachRoll drew above.
    if (v.gene >= 75 && HabitPercentReaches(udtHumanProfile.lngHumanRaisesBelowTopPair,
                                            udtHumanProfile.lngHumanBetsFacedBelowTopPair, roll)) {
      Call(f, d);
      WriteNote(
          ": Shorthanded strat ... Standing tough with just overcards (or gutshot and 1 "
          "overcard) based on aggro gene just to not be a patsy to raises (09921).");
      return true;
    }
  }
  // False lets OwnRules play the made-hand section.
  return false;
}

// Quads and straight flush share the full-house section; a category past them folds through
// FoldOutsideCategories.
constexpr RaisedPotSections<V> kSections{
    .highCard = NoPair,
    .overpair = Overpair,
    .topPair = TopPair,
    .lowerPair = BelowTopPair,
    .twoPair = TwoPair,
    .trips = ThreeOfAKind,
    .straight = Straight,
    .flush = Flush,
    .fullHouse = FullHouseOrBetter,
    .quads = FullHouseOrBetter,
    .straightFlush = FullHouseOrBetter,
    .beyond = [](const V&, RaisedPotDecision& d) { FoldOutsideCategories("DecideFlopVsRaise", d); },
};

bool OwnRules(const RaisedPotFrame& frame, D& d) {
  const V v = ReadRaisedPot(frame);
  // Each special play writes to d only when it returns true, and the short-circuit stops at the
  // first that does.
  if (BothDraws(v, d) || SemiBluffs(v, d) || RockFold(v, d)) return true;
  // The short-handed plays apply only to non-Dead-Money seats with four or fewer dealt in and hand
  // value under 200.
  if (!v.deadMoney && v.dealtIn <= 4 && v.ownHandValue < 200 && ShortHanded(v, d)) return true;
  // Whatever the section picks, OwnRules reports the decision as made.
  PlayMadeHandSection(kSections, v, d);
  return true;
}

}  // namespace

void DecideFlopVsRaise() {
  RunRaisedPotDecision(RaisedPotProcedure::kFlopVsRaise, {.main = OwnRules});
}

}  // namespace velmora
