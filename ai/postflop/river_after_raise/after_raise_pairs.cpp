// The river after the own bet was raised, without a pair or with one pair.
#include <cstdlib>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_notes.h"
#include "ai/postflop/river_after_raise/after_raise_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora::after_raise {

namespace {

using V = RaisedPotView;

constexpr RowWho kAnySeat = RowWho::kAny;  // Dead Money plays its own section first
constexpr RowAct kFold = RowAct::kFold;
constexpr RowAct kCall = RowAct::kCall;

// Rounds a tenth of gene to a whole number, for example gene 40 gives 4. The ladders add it to a
// raise cut, so gene 40 moves the two-pair-on-board fold from 18.5 to 22.5.
int32_t GeneTenths(const V& v) {
  return static_cast<int32_t>(Round(v.gene / 10.0));
}

bool UserLast(const V& v) {
  return v.f.humanIsLastAggressor;
}

int32_t RaisesBelowTopPair() {
  return udtHumanProfile.lngHumanRaisesBelowTopPair;
}

// The user raised: his light raises must reach a roll, and he must have raised light before.
bool UserRaiseIsReal(const V& v) {
  // Is false whenever the user was not the last aggressor. Otherwise it is true if
  // LightRaisesMissRoll() holds or no raise below top pair has been recorded for the user, so a
  // user never seen raising light always counts as holding a hand.
  return UserLast(v) && (LightRaisesMissRoll() || RaisesBelowTopPair() == 0);
}

// The board the overpair calls calm: no high two pair, open four, big gutshot or wheel run, and
// no paired board after re-raising.
bool OverpairCalmBoard(const V& v) {
  return (v.boardValue <= 209 || v.boardValue >= 300) &&
         !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
         !(v.boardValue >= 110 && v.boardValue < 200 && v.postflopRaises > 1) && !v.WheelRun();
}

// The calm board of top pair and the lower pairs: no paired board at all.
bool PairCalmBoard(const V& v) {
  // Differs from OverpairCalmBoard only in the 110 to 200 band, which fails here whatever the
  // number of postflop raises.
  return (v.boardValue <= 209 || v.boardValue >= 300) &&
         !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
         (v.boardValue < 110 || v.boardValue >= 200) && !v.WheelRun();
}

// A board without a straight or a flush to fear.
bool NoStraightOrFlushBoard(const V& v, double pairedBelow) {
  // The caller picks the paired-board cut with pairedBelow. With 110, a board value of 105 passes
  // and 112 fails. The 300-and-above band always passes. Only a suit count of exactly three fails
  // the suit test.
  return (v.boardValue < pairedBelow || v.boardValue >= 300) && v.maxSuitCount != 3 &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 10;
}

// ---- No pair -------------------------------------------------------------------------------

bool DangerousForBluff(const V& v) {
  // Negates a quiet-board test, so any one danger makes the board count for the bluff: the band
  // above 200 and below 215, a four-card run, any gutshot rank, three high cards after more than
  // one postflop raise, or the 110 to 200 band.
  return !((v.boardValue <= 200 || v.boardValue >= 215) && v.longestRun != 4 &&
           v.gutshotRank <= 0 && !(v.threeHigh && v.postflopRaises > 1) &&
           (v.boardValue < 110 || v.boardValue >= 200));
}

}  // namespace

void HighCard(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  // Dead money and a real user raise are checked before any note is written, so these folds leave
  // no note.
  if (v.deadMoney || UserRaiseIsReal(v)) return Fold(d);
  // A big flop or turn bet folds with the protection note before the bluff is considered.
  if (v.FlopOrTurnBetReached(15)) {
    Fold(d);
    return WriteNote(kBigBetActionProtectionNote);
  }
  // The bluff is tried only in a tournament, with the user as last aggressor, at most two players
  // in, and fewer than four of a suit on the board. Every other case folds here.
  if (v.cashGame || !UserLast(v) || v.inHand > 2 || v.maxSuitCount == 4) return Fold(d);
  // Because && stops early, PercentRoll() is drawn only after every other test passes. gene then
  // sets the odds: a roll at or below gene bluffs.
  if (DangerousForBluff(v) && f.humanInHand && v.inHand == 2 &&
      v.PotOdds() >= InHundredths(Dec("3")) && v.turnChecked && v.skill > 1 &&
      f.stackOverPotAndCall && f.stack > v.BB(60) && v.boardValue > 100 &&
      HumanLightRaiseRate() > 0.1 && PercentRoll() <= v.gene) {
    return RaiseWith(v, d, SizeWord::kMidsizeBluff,
                     ": Special: Radical bluff into very dangerous board, but human made the bet "
                     "after the turn was checked around, he's aggressive, and he likes raise my "
                     "stabs (68211).");
  }
  // Any high card that misses the bluff folds.
  Fold(d);
}

// ---- Overpair ------------------------------------------------------------------------------

namespace {

int32_t Gap(const V& v) {
  // Example: pairRank 13 against boardRank[1] 10 gives 3, which passes the Gap(v) > 2 tests below.
  // A gap of 2 or less takes the stricter folds.
  return v.pairRank - v.boardRank[1];
}

bool OverpairQuiet(const V& v) {
  // Also requires a preflop raise. It lifts the first overbet fold only when Gap(v) > 2 as well.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.postflopRaises <= 1 && v.raiseCallers <= 0 && v.preflopRaises != 0;
}

bool OverpairBigBetSafe(const V& v) {
  // Needs kings or better, and aces when the preflop raises were dangerous. The bet ratio must be
  // at most 55 hundredths, with a plain board and at most two players in.
  return (v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 10 && v.pairRank >= 13 &&
         (!v.f.dangerousPreflopRaises || v.pairRank >= 14) && v.inHand <= 2 &&
         v.betRatioHundredths <= 55;
}

bool OverpairTraitsCall(const V& v) {
  return StabRate() > 0.45 && UserLast(v) && v.maxSuitCount < 4 && v.raise <= 18 &&
         v.postflopRaises == 1 && v.turnChecked;
}

bool OverpairTraitsTest(const V& v) {
  return v.raise <= 28 && v.postflopRaises <= 1 && v.inHand <= 2 && v.pairRank >= 12 && Gap(v) > 2;
}

// maxRaises is 2 for the overpair and 1 for top pair, so top pair calls the board-set worry only
// after a single postflop raise.
bool HighSetCallsUser(const V& v, int32_t maxRaises) {
  return v.boardValue < 114 && UserLast(v) && v.skill > 2 && v.postflopRaises <= maxRaises &&
         v.inHand == 2;
}

constexpr const char* kHighSetCall =
    ":  Calling human with an overpair, worried about a high set on board (88878).";
constexpr const char* kHighSetFold =
    ": Laying down an overpair, worried about a high set on board (88878).";
constexpr const char* kDangerousPreflop =
    ": Laying down an overpair with a dangerous board and dangerous preflop raises (PR:4444).";

const Ladder kOverpair[] = {
    {kAnySeat,
     [](const V& v) {
       // The overbet fold spares only a quiet board where the pair is more than two ranks over the
       // board.
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > v.tolerance &&
              !(OverpairQuiet(v) && Gap(v) > 2);
     },
     kFold, ": Laying down big hand (F7782)."},
    {kAnySeat,
     [](const V& v) {
       return v.f.dangerousPreflopRaises && v.pairRank < 12 && v.raise > 18.5 &&
              (v.raise > 24 || v.postflopRaises > 1 || (v.postflopRaises >= 1 && v.inHand > 2));
     },
     kFold, kDangerousPreflop},
    {kAnySeat,
     [](const V& v) {
       return v.postflopRaises > 1 && v.raise > 18.5 &&
              (v.raise > 24 || v.pairRank < 13 || v.betRatioHundredths > 65 ||
               v.postflopRaises > 2 || v.inHand > 2) &&
              Gap(v) <= 2;
     },
     kFold, ": Laying down big hand to dangerous conditions (AI:9878)."},
    {kAnySeat,
     [](const V& v) {
       // Folds to a flop or turn bet of 20 big blinds. Three cases are spared: a raise of 20 or
       // less with the turn bet under 14 big blinds; a low board with a pair above 10 that sits
       // three or more ranks over the board; and the big-bet-safe overpair facing at most 24 with
       // a turn bet under 20 big blinds.
       return v.FlopOrTurnBetReached(20) && !(v.raise <= 20 && v.TurnBet() < v.BB(14)) &&
              !(v.boardValue < 110 && v.boardRank[1] <= v.pairRank - 3 && v.pairRank > 10) &&
              !(OverpairBigBetSafe(v) && v.raise <= 24 && v.TurnBet() < v.BB(20));
     },
     kFold, kBigBetActionProtectionNote},
    {kAnySeat,
     [](const V& v) {
       // The chip limit is the smaller of Gap*5+30 and 50 big blinds. A gap of 2 gives 40 big
       // blinds. A gap of 5 would give 55, so the 50 clause rules.
       return (v.handTotal > v.BB(Gap(v) * 5 + 30) || v.handTotal > v.BB(50)) && v.raise > 28;
     },
     kFold, ": Over-Action Protection, now facing another bet (OA:1334)."},
    {kAnySeat, [](const V& v) { return v.postflopRaises > 2 && v.raise > 24; }, kFold,
     ": Laying down an Overpair due to too much action (3 or more postflop raises) ... somethign "
     "is not right (70045)."},
    {kAnySeat, [](const V& v) { return v.maxSuitCount == 4; }, kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       // This row and the next two share the board and size test. Each later row drops one trait
       // test, so a hand that meets both traits satisfies all three rows.
       return !OverpairCalmBoard(v) && v.raise > 8.5 && OverpairTraitsTest(v) &&
              OverpairTraitsCall(v);
     },
     kCall,
     ": Making a human call into very dangerous board with an overpair due to human traits "
     "(HT111)."},
    {kAnySeat,
     [](const V& v) { return !OverpairCalmBoard(v) && v.raise > 8.5 && OverpairTraitsTest(v); },
     kFold, ": Laying down big hand (Z0320)."},
    {kAnySeat, [](const V& v) { return !OverpairCalmBoard(v) && v.raise > 8.5; }, kFold,
     ": Laying down big hand (Z3320)."},
    {kAnySeat,
     [](const V& v) {
       return ((v.raise > 24 && !v.turnChecked) || v.raiseCallers > 0) &&
              (v.pairRank < 13 || v.postflopRaises > 1);
     },
     kFold, ": Laying down big hand (Z0221)."},
    {kAnySeat,
     [](const V& v) {
       return !v.flopChecked && !v.turnChecked &&
              !(v.raise <= 24 && v.pairRank >= 13 && v.betRatioHundredths <= 70 &&
                v.postflopRaises <= 1 && v.inHand <= 2) &&
              Gap(v) <= 2;
     },
     kFold, ": Laying down big hand to dangerous conditions (AI:9878)."},
    {kAnySeat,
     [](const V& v) {
       // Uses the gene-widened cut. With gene 40, the two pair on board folds only above a raise
       // of 22.5, or at once with three or more in.
       return v.boardValue >= 210 && v.boardValue < 300 &&
              (v.raise > 18.5 + GeneTenths(v) || v.inHand > 2);
     },
     kFold, ": Laying down an Overpair to the two-pair on board.(37745)."},
    {kAnySeat, [](const V& v) { return v.raise > 18 && v.pairRank < 10; }, kFold,
     ": Laying down a small overpair to a large bet, worried about a higher overpair (94443)."},
    {kAnySeat,
     [](const V& v) {
       // Folds to a user who called at least twice after the flop but rarely calls flops. Exempt
       // are a board without straight or flush fear that faces at most 24, and aces.
       return UserLast(v) && v.humanPostflopCalls >= 2 && FlopCallRatio() < 0.1 && v.raise > 16.5 &&
              !(NoStraightOrFlushBoard(v, 110) && (v.raise <= 24 || v.pairRank >= 14));
     },
     kFold, ": Laying down big hand to smooth calling human (Z0033)."},
    {kAnySeat,
     [](const V& v) {
       return UserLast(v) && RaisesBelowTopPair() == 0 && v.raise > v.tolerance &&
              v.postflopRaises > 1 && Gap(v) <= 2;
     },
     kFold,
     ": Laying down low Overpair due to the human's large raise, and because he rarely raises "
     "without a hand (21245)."},
    {kAnySeat,
     [](const V& v) {
       // Identical to the next row except for HighSetCallsUser. A skilled seat heads-up against
       // the user calls where the next row folds.
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 32 && v.postflopRaises > 0) || v.postflopRaises > 1) &&
              HighSetCallsUser(v, 2);
     },
     kCall, kHighSetCall},
    {kAnySeat,
     [](const V& v) {
       return v.boardValue >= 110 && v.boardValue < 200 &&
              ((v.raise > 32 && v.postflopRaises > 0) || v.postflopRaises > 1);
     },
     kFold, kHighSetFold},
    {kAnySeat,
     [](const V& v) {
       return v.LooseBoard() && v.raise > 24 &&
              (v.postflopRaises > 1 || (!v.flopChecked && !v.turnChecked));
     },
     kFold, ": Laying down big hand (Z0034)."},
};

void DeadMoneyOverpair(const V& v, double tol, D& d) {
  // The dead-money overpair stays if the raise is within pairRank plus tolerance, the adjusted pot
  // odds reach 2, it holds kings or better, or the board is dry heads-up at table1.
  const bool stays = v.pairRank + tol >= v.raise || v.AdjustedPotOdds() >= InHundredths(Dec("2")) ||
                     v.pairRank >= 13 ||
                     ((v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                      !v.threeHigh && v.gutshotRank <= 0 && v.inHand <= 2 && v.table1);
  if (!stays || v.maxSuitCount == 4) return Fold(d);
  const bool plain =
      (v.boardValue < 110 || v.boardValue >= 300) && v.longestRun != 4 && v.gutshotRank <= 0;
  // A board that is not plain folds unless the user is in the hand and the raise is 14 or less.
  if (!plain && (v.raise > 14 || !v.f.humanInHand)) return Fold(d);
  // All-in needs every one of these: a board value under 100, a raise above tol, queens or better,
  // and at most two postflop raises. Example: aces facing a raise above tol on a 95 board push.
  // The same aces on a 104 board call.
  if (v.boardValue >= 100 || v.raise <= tol || v.pairRank < 12 || v.postflopRaises > 2)
    return Call(v.f, d);
  AllIn(v.f, d);
}

}  // namespace

void Overpair(const V& v, D& d) {
  double tol = udtTolerances.lngToleranceOverpair;
  // Cuts tolerance by the pair's distance from aces plus 2 per raise caller. Jacks with the turn
  // checked and one raise caller lose 3+2=5. The cut starts at queens or below when the turn was
  // checked, and at kings or below when it was bet.
  if ((v.turnChecked && v.pairRank < 12) || (!v.turnChecked && v.pairRank < 13)) {
    tol -= std::abs(v.pairRank - 14) + 2 * v.raiseCallers;
  }
  // The +10 for the low-pair band applies after the cut, and tol reaches both the dead-money path
  // and the ladder.
  if (v.boardValue > 100 && v.boardValue < 110) tol += 10;
  if (v.deadMoney) return DeadMoneyOverpair(v, tol, d);
  // When RunLadder returns false, the overpair calls.
  if (!RunLadder(kOverpair, v, tol, d)) Call(v.f, d);
}

// ---- Top pair ------------------------------------------------------------------------------

namespace {

bool TopPairQuiet(const V& v) {
  // Unlike OverpairQuiet, this needs no preflop raise.
  return (v.boardValue <= 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         v.gutshotRank <= 0 && v.postflopRaises <= 1 && v.raiseCallers <= 0;
}

bool TopPairBigBetSafe(const V& v) {
  // Protects only aces of top pair on a dry board, heads-up, facing a bet ratio of at most 50
  // hundredths.
  return (v.boardValue < 108 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
         (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 0 && v.pairRank >= 14 &&
         v.inHand <= 2 && v.betRatioHundredths <= 50;
}

bool TopPairTraitsTest(const V& v) {
  return v.raise <= 18 && v.postflopRaises <= 1 && v.inHand <= 2 && v.pairRank >= 13;
}

bool TopPairTraitsCall(const V& v) {
  return StabRate() > 0.45 && UserLast(v) && v.maxSuitCount < 4 && v.postflopRaises == 1 &&
         v.turnChecked && v.raise < 14.5;
}

bool SetOnBoardWorry(const V& v) {
  return v.boardValue >= 110 && v.boardValue < 200 &&
         ((v.raise > 24 && v.postflopRaises > 0) || v.postflopRaises > 1);
}

constexpr const char* kTopPairDanger = ": Laying down top pair to dangerous conditions (All:0098).";
constexpr const char* kHumanTraitsCall =
    ": Making a human call into very dangerous board with top pair due to human traits (HT311).";

const Ladder kTopPair[] = {
    {kAnySeat,
     [](const V& v) {
       // Folds a top pair of tens or better with a kicker below ten to a user who raised last, has
       // never raised below top pair, and has played under one hand in eight over more than 25
       // hands. No note is written.
       return UserLast(v) && RaisesBelowTopPair() == 0 && v.handsDealt > 25 &&
              PlayRatio() < 0.125 && v.pairRank >= 10 && v.kicker < 10;
     },
     kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       // The top-pair overbet fold also needs pot odds below 3.5. It spares only aces with a
       // kicker above ten on a quiet board while the user is in the hand.
       return v.AdjustedPotOdds() < InHundredths(Dec("2")) && v.raise > v.tolerance &&
              v.PotOdds() < InHundredths(Dec("3.5")) &&
              !(TopPairQuiet(v) && v.pairRank == 14 && v.kicker > 10 && v.f.humanInHand);
     },
     kFold, ": Overbet protection: I'm folding Top Pair (F7897)."},
    {kAnySeat,
     [](const V& v) {
       return v.f.dangerousPreflopRaises && v.pairRank < 12 && v.raise > 16.5 &&
              (v.raise > 20 || v.postflopRaises > 1 || v.inHand > 2 || v.kicker < 10);
     },
     kFold, kDangerousPreflop},
    {kAnySeat, [](const V& v) { return v.postflopRaises > 1 && v.raise > 24; }, kFold,
     kTopPairDanger},
    {kAnySeat,
     [](const V& v) {
       // The big-bet fold spares a raise of 14 or less, or a big-bet-safe top pair facing up to
       // 20. Both exemptions need a turn bet under 14 big blinds.
       return v.FlopOrTurnBetReached(20) && !(v.raise <= 14 && v.TurnBet() < v.BB(14)) &&
              !(TopPairBigBetSafe(v) && v.raise <= 20 && v.TurnBet() < v.BB(14));
     },
     kFold, kBigBetActionProtectionNote},
    {kAnySeat, [](const V& v) { return v.handTotal > v.BB(24) && v.raise >= 24; }, kFold, nullptr},
    {kAnySeat, [](const V& v) { return v.postflopRaises > 2; }, kFold,
     ": Laying down big hand (Z3222)."},
    {kAnySeat, [](const V& v) { return v.maxSuitCount == 4; }, kFold, nullptr},
    {kAnySeat,
     [](const V& v) {
       return !PairCalmBoard(v) && v.raise > 6.5 && TopPairTraitsTest(v) && TopPairTraitsCall(v);
     },
     kCall, kHumanTraitsCall},
    {kAnySeat,
     [](const V& v) { return !PairCalmBoard(v) && v.raise > 6.5 && TopPairTraitsTest(v); }, kFold,
     ": Laying down big hand (Z0320)."},
    {kAnySeat, [](const V& v) { return !PairCalmBoard(v) && v.raise > 6.5; }, kFold,
     ": Laying down big hand (Z3320)."},
    {kAnySeat,
     [](const V& v) {
       // Folds a weaker top pair when others are involved: a raise caller, more than two entered,
       // or more than three in. The raise must reach 14 or the turn must have been bet. A pair
       // below kings, a kicker below queens or a re-raise makes the pair weaker.
       return (v.raiseCallers > 0 || v.entered > 2 || v.inHand > 3) &&
              (v.raise >= 14 || !v.turnChecked) &&
              (v.pairRank < 13 || v.kicker < 12 || v.postflopRaises > 1);
     },
     kFold, ": Laying down big hand (Z0071)."},
    {kAnySeat, [](const V& v) { return v.raise > 18 && v.pairRank <= 10; }, kFold,
     ": Laying down a small top pair to a large bet, worried about a higher overpair (94443)."},
    {kAnySeat,
     [](const V& v) {
       return UserLast(v) && v.humanPostflopCalls >= 2 && FlopCallRatio() < 0.12 &&
              v.raise > 15.5 &&
              !((v.boardValue < 109 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                (v.longestRun < 3 || v.boardRank[3] < 7) && v.gutshotRank <= 9 && v.raise <= 24 &&
                v.pairRank >= 12 && v.kicker >= 12);
     },
     kFold, ": Laying down big hand to smooth calling human (Z0733)."},
    {kAnySeat,
     [](const V& v) {
       // Two pair on the board folds above 20 plus the gene tenths, for example above 24 with gene
       // 40.
       return v.boardValue >= 200 && v.boardValue <= 209 && v.raise > 20 + GeneTenths(v);
     },
     kFold, ": Laying down big hand (Z0095)."},
    {kAnySeat,
     [](const V& v) { return SetOnBoardWorry(v) && HighSetCallsUser(v, 1) && v.turnChecked; },
     kCall, kHighSetCall},
    {kAnySeat, [](const V& v) { return SetOnBoardWorry(v); }, kFold, kHighSetFold},
    {kAnySeat,
     [](const V& v) {
       // On a loose board, any one of these clauses folds: a raise past tolerance plus gene
       // tenths, a big raise after betting both streets, a re-raise over 20, more than two in, a
       // pair of queens or lower, or a kicker below queens.
       return v.LooseBoard() && (v.raise > v.tolerance + GeneTenths(v) ||
                                 (!v.flopChecked && !v.turnChecked && v.raise > 24) ||
                                 (v.postflopRaises > 1 && v.raise > 20) || v.inHand > 2 ||
                                 v.pairRank <= 12 || v.kicker < 12);
     },
     kFold, ": Laying down big hand (Z0034)."},
    {kAnySeat,
     [](const V& v) {
       return !v.flopChecked && !v.turnChecked && v.raise > 18.5 &&
              (v.raise > 24 || v.pairRank < 13 || v.postflopRaises > 1 || v.inHand > 2 ||
               v.kicker < 13);
     },
     kFold, kTopPairDanger},
    {kAnySeat,
     [](const V& v) {
       return UserLast(v) && RaisesBelowTopPair() == 0 && v.raise > 20 &&
              (v.pairRank < 12 || v.kicker <= 10 || v.postflopRaises > 1);
     },
     kFold,
     ": Laying down Top Pair since raise was made by human, and he rarely raises without big "
     "hand (99819)."},
    {kAnySeat,
     [](const V& v) {
       // The bad-kicker cut is 16 when the turn was checked and 20 when it was bet.
       return v.pairRank >= 10 && v.kicker < 10 &&
              ((v.raise > 20 && !v.turnChecked) || (v.raise > 16 && v.turnChecked));
     },
     kFold, ": Tossing Top Pair to River raise because I have a bad kicker (12159)."},
    {kAnySeat,
     [](const V& v) {
       return ((v.raise > 15 && v.threeHigh) || v.maxSuitCount == 3 ||
               (v.longestRun == 3 && v.boardRank[3] >= 7)) &&
              v.raise > 18.5 &&
              (v.raise > 24 || v.pairRank < 12 || v.postflopRaises > 1 || v.inHand > 2 ||
               v.kicker < 12);
     },
     kFold, ": Laying down top pair to dangerous conditions (A:6634)."},
};

void DeadMoneyTopPair(const V& v, double tol, D& d) {
  // The dead-money top pair stays within pairRank plus tolerance or at adjusted pot odds of 2. It
  // also stays with queens or better and a king-plus kicker on a dry board, against the user, with
  // no raise callers.
  const bool stays =
      v.pairRank + tol >= v.raise || v.AdjustedPotOdds() >= InHundredths(Dec("2")) ||
      ((v.boardValue <= 109 || v.boardValue >= 300) && v.f.humanInHand && v.pairRank >= 12 &&
       v.kicker >= 13 && v.maxSuitCount < 3 && v.gutshotRank <= 12 && v.raiseCallers <= 0);
  if (!stays || v.maxSuitCount == 4) return Fold(d);
  // More than two postflop raises fold everything except aces with a queen or better kicker.
  if (v.postflopRaises > 2 && !(v.pairRank == 14 && v.kicker >= 12)) {
    Fold(d);
    return WriteNote(": Laying down big hand (Z3222).");
  }
  // A plain board calls at once. Any other board calls only with the user in and a raise of 12.5
  // or less.
  if ((v.boardValue < 110 || v.boardValue >= 300) && v.longestRun != 4 && v.gutshotRank <= 0)
    return Call(v.f, d);
  if (!v.f.humanInHand || v.raise > 12.5) return Fold(d);
  Call(v.f, d);
}

}  // namespace

void TopPair(const V& v, D& d) {
  double tol = udtTolerances.lngToleranceTopPair;
  // Each rank above ten adds one, and each kicker rank above ten adds one. Kings with a queen
  // kicker gain 3+2=5.
  if (v.pairRank > 10) tol += v.pairRank - 10;
  if (v.kicker > 10) {
    tol += v.kicker - 10;
  } else if (v.pairRank >= 10 && v.kicker < 10) {
    tol -= v.kicker - 10;
  }
  // Adds 5 on the low-pair band when the board pair is at least as high as the top pair. Example:
  // top pair of sevens on a board valued 108 gains 5.
  if (v.boardValue > 100 && v.boardValue < 110 && Int(v.boardValue) >= v.pairRank + 100) tol += 5;
  if (v.deadMoney) return DeadMoneyTopPair(v, tol, d);
  if (!RunLadder(kTopPair, v, tol, d)) Call(v.f, d);
}

// ---- Lower pair ----------------------------------------------------------------------------

namespace {

// The bluff-catching all-ins against a user who stabs and raises light: each draws its roll
// once its other conditions hold.
bool BluffCatch(const V& v) {
  // Every branch needs a pot of at least 24 big blinds. Each branch draws its own roll, so one
  // call can consume several rolls. An aggressive seat catches on the first two bands and the last
  // two branches without regard to its roll.
  const bool bigPot = v.pot >= v.BB(24);
  if (v.boardValue >= 200 && v.boardValue < 210 && bigPot) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 50) return true;
  }
  if (v.boardValue >= 100 && v.boardValue < 110 && bigPot) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 35) return true;
  }
  // A river ace that did not pair an ace already on the board, with at most one preflop raise,
  // catches one time in four.
  if (v.streetCardRank == 14 && v.boardRank[2] != 14 && bigPot && v.preflopRaises <= 1 &&
      PercentRoll() <= 25) {
    return true;
  }
  // A river card that brings the third of a suit catches half the time. This holds unless that
  // card is an ace.
  if (v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.streetCardRank != 14) {
    const int32_t roll = PercentRoll();
    if (bigPot && roll <= 50) return true;
  }
  if (bigPot && v.turnChecked && v.streetCardRank <= 8) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 50) return true;
  }
  if (bigPot && v.flopChecked && v.turnChecked && v.boardRank[1] <= 9 && v.preflopRaises == 1) {
    const int32_t roll = PercentRoll();
    if (v.aggressive || roll <= 35) return true;
  }
  return false;
}

bool SkipsBluffCatch(const V& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  // The bluff catch needs at least 3 recorded user stabs and 3 light raises. The seat must also
  // keep twice the last raise after calling, unless it outstacks the user.
  return (v.postflopRaises > 1 && !v.turnChecked) || h.lngHumanStabs < 3 ||
         h.lngHumanRaisesBelowTopPair < 3 ||
         (v.f.stack - v.f.toCall < 2 * static_cast<int64_t>(udtHand.lngLastRaiseSize) &&
          !v.f.outstackHuman);
}

void DeadMoneyLowerPair(const V& v, double tol, D& d) {
  // Folds past ten over tolerance. With tol 8, a raise of 19 folds at once.
  if (v.raise > tol + 10 || v.maxSuitCount == 4) return Fold(d);
  const bool quiet = (v.boardValue <= 200 || v.boardValue >= 215) && v.longestRun != 4 &&
                     v.gutshotRank <= 0 && !(v.threeHigh && v.postflopRaises > 2) &&
                     (v.boardValue < 110 || v.boardValue >= 200) && !v.WheelRun();
  if (!quiet && (!v.f.humanInHand || v.raise > 6.5)) return Fold(d);
  if (v.raise > 18 || !v.f.humanInHand) return Fold(d);
  // The dead-money lower pair calls if it holds jacks or better, or if it beats the board's second
  // card on an unpaired low board. It also calls if it beats the third card on a paired board, or
  // against a small raise by the user after a checked turn. Pot odds of 4 against the user also
  // call.
  if (v.pairRank >= 11 || (v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
      (v.boardValue > 100 && v.boardValue < 200 && v.pairRank >= v.boardRank[3]) ||
      (v.raise <= 12 && UserLast(v) && v.turnChecked && v.pairRank >= v.boardRank[3]) ||
      (v.PotOdds() >= InHundredths(Dec("4")) && UserLast(v))) {
    return Call(v.f, d);
  }
  Fold(d);
}

}  // namespace

void LowerPair(const V& v, D& d) {
  const RaisedPotFrame& f = v.f;
  double tol = udtTolerances.lngToleranceBelowTopPair;
  if (v.pairRank > 10) tol += v.pairRank - 10;
  if (v.deadMoney) return DeadMoneyLowerPair(v, tol, d);
  if (UserRaiseIsReal(v)) return Fold(d);
  // Folds a raise above twice the tolerance. Only a queen-or-better pair on a dry board at table1,
  // with at most two entered, is spared.
  if (v.raise > 2 * tol &&
      !((v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 && !v.threeHigh &&
        v.gutshotRank <= 0 && v.entered <= 2 && v.pairRank >= 12 && v.table1)) {
    return Fold(d);
  }
  if (v.FlopOrTurnBetReached(15)) {
    Fold(d);
    return WriteNote(kBigBetActionProtectionNote);
  }
  if (v.inHand > 2 || v.postflopRaises >= 3 || v.maxSuitCount == 4) return Fold(d);
  // An uncalm board facing more than 4.5 calls only a single user stab after a checked turn, under
  // 8.5, against a frequent stabber. Everything else on that board folds with a note.
  if (!PairCalmBoard(v) && v.raise > 4.5) {
    if (v.postflopRaises > 1 || v.inHand > 2 || v.pairRank < 10 || v.raise > 8.5) {
      Fold(d);
      return WriteNote(": Laying down big hand (Z3320).");
    }
    if (StabRate() > 0.5 && UserLast(v) && v.postflopRaises == 1 && v.turnChecked &&
        v.raise < 8.5) {
      Call(f, d);
      return WriteNote(kHumanTraitsCall);
    }
    Fold(d);
    return WriteNote(": Laying down big hand (Z0320).");
  }
  // Past this point only the user's raise in a tournament is answered.
  if (v.cashGame || !UserLast(v)) return Fold(d);
  if (FlopCallRatio() < 0.15 && v.humanPostflopCalls >= 2) return Fold(d);
  // The skip test runs first and && stops early, so a skipped catch draws no roll.
  if (!SkipsBluffCatch(v) && BluffCatch(v)) return AllIn(f, d);
  // Closes on price. Pot odds of 8 call with any pair. Pot odds of 6 call when the pair beats the
  // board's second card. A raise of 4 or less calls with queens or better.
  if (v.PotOdds() >= InHundredths(Dec("8")) ||
      (v.PotOdds() >= InHundredths(Dec("6")) && v.pairRank >= v.boardRank[2]) ||
      (v.raise <= 4 && v.pairRank >= 12)) {
    return Call(f, d);
  }
  Fold(d);
}

}  // namespace velmora::after_raise
