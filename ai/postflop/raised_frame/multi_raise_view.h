// What the procedures facing two or more raises read beside the raised-pot view: the share of
// the stack committed, the chips put in this round, and the tests of pot, pot odds, call
// tolerance and the user's reads their rules share.
#pragma once

#include <cstdint>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/raised_frame/raised_pot_view.h"
#include "core/human_profile_state.h"

namespace velmora {

struct MultiRaiseView : RaisedPotView {
  double committed = 0.0;  // share of the starting stack put in this hand
  int32_t ownRoundBet = 0;

  bool Is(const char* personality) const { return f.personality == personality; }
  bool PotAtLeastBB(int64_t n) const { return pot >= BB(n); }
  bool PotAboveBB(int64_t n) const { return pot > BB(n); }
  bool OddsAbove(int64_t hundredths) const { return f.potOddsHundredths > hundredths; }
  bool OddsBelow(int64_t hundredths) const { return f.potOddsHundredths < hundredths; }
  // Most chips in, the user leads and a draw backs the push: a GOOD draw or a gutshot.
  bool CommittedAgainstLeadWithDraw() const {
    return committed > 0.8 && f.humanIsLastAggressor && (f.goodDraw || gutshotDraw);
  }
  // The user in, a big pot and both a GOOD flush and a GOOD straight draw.
  bool BothGoodDrawsIntoBigPot() const {
    return f.humanInHand && PotAtLeastBB(24) && f.goodDraw && f.goodFlushDraw && f.goodStraightDraw;
  }
  // A big overpair with a GOOD draw against a user who leads, raises light and is covered.
  bool OverpairWithDrawIntoLightRaiser() const {
    return PotAtLeastBB(28) && f.goodDraw && f.humanIsLastAggressor && f.coverHuman &&
           udtHumanProfile.lngHumanRaisesBelowTopPair > 0 && pairRank >= 13;
  }
  // Top pair most of whose chips are in, the user in and something more to hope for.
  bool CommittedWithTopPairAndMore() const {
    return committed > 0.8 && f.humanInHand &&
           (f.goodDraw || gutshotDraw || overcards > 0 || (pairRank >= 12 && kicker >= 12));
  }
  // A tight user who never raises light leads into a pair of tens or better with a weak kicker.
  bool TightUserLeadsIntoWeakKicker() const {
    return f.humanIsLastAggressor && udtHumanProfile.lngHumanRaisesBelowTopPair == 0 &&
           handsDealt > 25 && PlayRatio() < 0.14 && pairRank >= 10 && kicker < 10;
  }
  // A pair of tens or better whose kicker is below a queen, facing a big raise, or below ten.
  bool WeakKickerFacingRaise() const {
    return pairRank >= 10 && kicker < 12 && (f.raiseInBB > 14.5 || kicker < 10);
  }
  bool DangerousRaisesOverSmallTopPair() const {
    return f.raiseInBB > 15 && f.dangerousPreflopRaises && pairRank < 12;
  }
  // The top pair's call tolerance, with a GOOD draw and many outs adding to it.
  double TopPairTolerance(int32_t lowBoardPairBonus) const {
    double t = RaisedPotView::TopPairTolerance(lowBoardPairBonus);
    if (f.goodDraw) t += 4;
    if (outs > 14) t += outs - 14;
    return t;
  }
  // The raise faced in big blinds over the stack in chips is above 0.65.
  bool RaiseToStack() const { return f.raiseInBB / f.stack > 0.65; }
  // Not heads-up facing a raise of at most `x` big blinds.
  bool ExceptHeadsUp(double x) const { return !(inHand <= 2 && f.raiseInBB <= x); }
  bool OverTolerance() const { return f.raiseInBB > tolerance; }
  // Outs against the pot: k / (outs + 1) at most the pot odds, with the procedure's own k
  // (47 on the flop, 46 on the turn), in hundredths.
  bool OutsPayTheOdds(int64_t k) const {
    return 100 * k <= f.potOddsHundredths * (static_cast<int64_t>(outs) + 1);
  }
};

MultiRaiseView ReadMultiRaise(const RaisedPotFrame& frame);

// The notes of a made straight against the best the board allows, and of a made flush against
// the better flush cards still hidden, with the procedure's tag.
void WriteMadeStraightNote(int32_t made, int32_t boardBest, const char* tag);
void WriteMadeFlushNote(int32_t betterCards, const char* tag);
// Four of a kind on the board: only the ace as kicker plays on, with a raise of random size.
void PlayBoardQuads(const RaisedPotView& v, RaisedPotDecision& d);

// The eight decimals of a hand or board value (the side cards, the lower pair), exactly.
int64_t FractionDigits(double value);
inline constexpr int64_t kFractionScale = 100000000;

// Notes several procedures write.
inline constexpr const char* kPotCommittedNote =
    ": I'm pot-committed on this hand, so going for it against human lead with a draw to back me "
    "up (E5661).";
inline constexpr const char* kOverpairIntoUserNote =
    ": Pushing all-in into human raiser with an overpair and a GOOD draw. It's likley we're "
    "behind here, but we have a chance to take him out (53290).";
inline constexpr const char* kTopPairPreflopDangerNote =
    ": Laying down top pair with a dangerous board and dangerous preflop raises (PR:4444).";

}  // namespace velmora
