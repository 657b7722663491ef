// A pair below the top board card facing a flop bet, second part: second pair and staying
// power, the silent folds, and the reads of a stabbing user (bluff raises, calls that set up a
// later bluff, plain calls); the Dead Money seat's shorter list.
#include <array>
#include <optional>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_vs_bet/flop_bet_pair_below_top.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

// On an unpaired board the pair must reach the second card; on a paired board (101 to 199) it must
// reach boardRank[3].
bool SecondPairOrBetter(const FlopBetView& v) {
  return (v.boardValue < 100 && v.pairRank >= v.boardRank[2]) ||
         (v.boardValue > 100 && v.boardValue < 200 && v.pairRank >= v.boardRank[3]);
}

bool UserStabbed(const FlopBetView& v) {
  return v.c.humanHoldsLead;
}

// The plan is written before Call, so it is recorded whatever Call returns.
bool CallWithPlan(const FlopBetView& v, const char* plan, const char* note = "") {
  WritePlan(plan);
  return Call(v, note);
}

bool StayingPowerCall(const FlopBetView& v, int64_t base) {
  // Besides the staying-power sum, it refuses three of a suit, threeHigh and an ace on top.
  return WithinStayingPower(v, base) && v.maxSuitCount < 3 && !v.threeHigh && v.boardRank[1] != 14;
}

constexpr const char* kStayingPowerNote =
    "Staying power with 2nd pair. Using a base level tolerance, plus aggro gene bonus, plus "
    "'outs' bonus to decide how large of a call we make (00911).";

enum class Step { kActed, kNext };

// Maps a false result to kNext, so a failed call falls through to the later rules.
Step Acts(bool acted) {
  return acted ? Step::kActed : Step::kNext;
}

Step SecondPairFightBack(const FlopBetView& v) {
  // A stab above 0.25 with the human leading, or a bet of half the pot ratio or less, counts as
  // weak.
  const bool weakBetOrStab50 =
      (v.stab > 0.25 && UserStabbed(v)) || v.betRatioHundredths <= H("0.5");
  // ownWhole of 111 or more with one entrant takes the higher branch, with a staying-power base of
  // 0.75.
  if (v.ownWhole >= 111 && v.entered == 1) {
    // Raises unless all three hold: gene at most 65, not aggressive and no weak bet.
    if (!(v.gene <= 65 && !v.aggressive && !weakBetOrStab50)) {
      return Acts(Raise(v, SizeWord::kSmallBluff,
                        "Fighting back with 2nd pair (J-Q-K), RND coming back over the top (or if "
                        "human lead, or bet was 50% of pot or smaller), to try to win it here "
                        "(31209)."));
    }
    return Acts(StayingPowerCall(v, H("0.75")) && Call(v, kStayingPowerNote));
  }
  // ownWhole 108 to 110 uses a 0.65 base and also needs GeneRoll before it calls.
  if (v.ownWhole >= 108 && v.entered == 1) {
    const int32_t roll = Roll();
    const bool reason =
        (v.stab >= 0.3 && UserStabbed(v)) || roll <= 15 || v.betRatioHundredths <= H("0.35");
    if (!(v.gene <= 50 && !v.aggressive && !reason)) {
      return Acts(Raise(v, SizeWord::kSmallBluff,
                        "Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if "
                        "human lead, or bet was 35% of pot or smaller), to try to win it here "
                        "(54109)."));
    }
    return Acts(StayingPowerCall(v, H("0.65")) && GeneRoll(v) && Call(v, kStayingPowerNote));
  }
  if (UserStabbed(v) && v.entered == 1) {
    // A failed stab roll skips both the raise and the call.
    if (!v.StabPercentReaches(Roll())) return Step::kNext;
    const int32_t roll = Roll();
    // Raises unless the stab is low, the roll beats gene and the bet ratio is above 0.5 — all
    // three together.
    if (!(v.stab <= 0.35 && roll > v.gene && v.betRatioHundredths > H("0.5"))) {
      return Acts(Raise(v, SizeWord::kMidsizeBluff,
                        "Semi-bluff into human only according to his stab frequency, my aggro "
                        "gene, or the size of the bet (=<50%), and with a small piece of the "
                        "board (13110)."));
    }
    if (v.c.potOddsHundredths >= H("3") && !v.humanAllIn) {
      return Acts(CallWithPlan(v, "BluffingTheCallTurn",
                               "Smooth calling into human only with a small piece of the board, "
                               "and 'Bluffing the Call', with 4-1 pot odds or better, and we have "
                               "a piece of the board (13910)."));
    }
  }
  return Step::kNext;
}

bool SecondPair(const FlopBetView& v) {
  // Enters only below a 1.15 bet ratio, with at most three in the hand, outside caution pots.
  if (!(SecondPairOrBetter(v) && v.betRatioHundredths < H("1.15") && v.inHand <= 3 &&
        !v.c.reraisedPotCaution)) {
    return false;
  }
  if (SecondPairFightBack(v) == Step::kActed) return true;
  // Calls with a turn plan only in unraised pots, or after one raise with a top card of 8 or
  // lower.
  if (v.preflopRaises == 0 || (v.preflopRaises == 1 && v.boardRank[1] <= 8)) {
    if (UserStabbed(v)) WritePlan("BetOutOnTurnIfHumanChecks");
    return Call(v,
                "Smooth calling human only with second pair under right conditions and will bet "
                "out if he checks the turn (42356).");
  }
  return false;
}

bool HighUnderpairAgainstStab(const FlopBetView& v) {
  // Needs one entrant, a human stab above 0.15, a safe board without an ace, a bet ratio below
  // 1.05 and an ownWhole of 110 or more.
  if (!(v.stab > 0.15 && UserStabbed(v) && v.inHand <= 3 && v.maxSuitCount < 3 && !v.threeHigh &&
        !v.c.reraisedPotCaution && v.boardRank[1] != 14 && v.entered == 1 &&
        v.betRatioHundredths < H("1.05") && v.ownWhole >= 110)) {
    return false;
  }
  // Call's result is ignored and the function always returns true; the plan follows on rolls up to
  // 70.
  Call(v,
       "Staying power with high underpair against first human stab. Will usually bet out on Turn "
       "if human checks to me (69321).");
  if (Roll() <= 70) WritePlan("BetOutOnTurnIfHumanChecks");
  return true;
}

bool SilentFolds(const FlopBetView& v, int32_t tolerance) {
  // Over tolerance or over a 1.15 bet ratio, the fold is avoided only with odds of 6 or a kept
  // hand.
  if (OverTolerance(v, tolerance) || v.betRatioHundredths > H("1.15")) {
    // A kept hand is heads-up on table1 with a pair above 11 on a safe board.
    const bool kept = (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount != 3 &&
                      !v.threeHigh && v.inHand <= 2 && v.pairRank > 11 && v.table1;
    if (v.c.potOddsHundredths < H("6") && !kept) return Fold();
  }
  // More than two entrants fold a pair below 12 that has no draw.
  return v.entered > 2 && v.pairRank < 12 && !v.c.draws.Any() && Fold();
}

bool UserOutOrStabbing(const FlopBetView& v) {
  // Without the human, the hand is priced by OutsPriceMet(47); passing it calls on rolls above 15
  // and raises small otherwise.
  if (!v.c.humanInHand) {
    if (!v.OutsPriceMet(47)) return Fold();
    return Roll() > 15 ? Call(v) : Raise(v, SizeWord::kSmallBluff);
  }
  // Against the human, this needs a stab above 0.28, at most three in the hand and a bet ratio up
  // to 1.01.
  if (!(v.stab > 0.28 && UserStabbed(v) && v.inHand <= 3 && v.betRatioHundredths <= H("1.01"))) {
    return false;
  }
  if (v.gene > 80 || v.pairRank >= 10 || v.c.draws.Any() || v.gutshotDraw || v.overcards >= 1 ||
      v.blindLevel >= 8) {
    return Raise(v, SizeWord::kSmallBluff,
                 "Small semi-bluff raise into human lead with a piece of the board because he "
                 "stabs too often (16543).");
  }
  // Without a raise reason, it calls only with at least 20 big blinds.
  if (v.c.stackInBigBlinds >= 20) {
    return Call(v,
                "Calling human lead (with =>20bb's) with a piece of the board due to his stabbing "
                "frequency (100265).");
  }
  return false;
}

bool BoardPairOverMineBehindTheBettor(const FlopBetView& v) {
  // The position code is looked up through udtSeats at the hand's last aggressor seat.
  const int32_t bettorCode =
      udtSeats.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)).lngPositionCode;
  // The board pair outranks the seat's pair (boardValue > 100 + pairRank) and the bettor's
  // position code is below the seat's.
  return v.boardValue > 100 + v.pairRank && v.boardValue < 200 &&
         bettorCode < v.Seat().lngPositionCode;
}

bool LastSilentFolds(const FlopBetView& v) {
  // Besides a higher board pair, a lone ace on top or a call of at least 8 big blinds with several
  // entrants folds.
  return (BoardPairOverMineBehindTheBettor(v) || (v.boardRank[1] == 14 && v.boardRank[2] != 14) ||
          (v.CallVs(Dec("8")) >= 0 && v.entered > 1)) &&
         Fold();
}

bool BluffTheCallOnLowBoard(const FlopBetView& v) {
  // Needs a stab above 0.35, a pot no larger than 14, a bet ratio up to 0.85, no caution, and a
  // low or split board.
  if (!(v.stab > 0.35 && UserStabbed(v) && v.c.stackExceedsPot && !v.PotAbove(14) &&
        v.betRatioHundredths <= H("0.85") && !v.c.reraisedPotCaution &&
        (v.boardRank[1] <= 8 || (v.boardRank[1] >= 10 && v.boardRank[2] < 9)))) {
    return false;
  }
  const int32_t roll = Roll();
  // The same roll first tests gene and then the stab frequency.
  if (roll <= v.gene || v.gutshotDraw || v.c.draws.Any()) return Raise(v, SizeWord::kSmallBluff);
  return v.StabPercentReaches(roll) && !v.humanAllIn && CallWithPlan(v, "BluffingTheCallIfBigTurn");
}

bool LateLevelBluffs(const FlopBetView& v) {
  // Heads-up after a single preflop raise, from blind level 6 on.
  if (!(UserStabbed(v) && v.preflopRaises == 1 && v.inHand == 2 && v.blindLevel >= 6)) {
    return false;
  }
  const bool scary =
      (v.boardValue > 100 && v.boardValue < 200) || v.maxSuitCount == 3 || v.longestRun == 3;
  if (scary && v.stab >= 0.35 && v.betRatioHundredths <= H("0.55") &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kMidsizeBluff);
  }
  // A high top card over a low second card allows a random-size raise at a bet ratio up to 0.65.
  return v.boardRank[1] >= 11 && v.boardRank[2] < 9 && v.stab >= 0.35 &&
         v.betRatioHundredths <= H("0.65") && v.StabPercentReaches(Roll()) &&
         Raise(v, SizeWord::kRandomSize);
}

bool FrequencyBluff(const FlopBetView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  if (!(v.gene > 50 && UserStabbed(v) && v.c.hyperAggressiveHuman &&
        h.lngHumanRaisesBelowTopPair > 0 && v.inHand == 2 && v.c.stackExceedsPot)) {
    return false;
  }
  const int32_t roll = Roll();
  // Compares the human's raise rate against the roll without dividing. With 3 raises in 9 faced
  // bets, 300 > roll × 10 holds for rolls below 30.
  const bool above = int64_t{h.lngHumanRaisesBelowTopPair} * 100 >
                     int64_t{roll} * (int64_t{h.lngHumanBetsFacedBelowTopPair} + 1);
  return above && Raise(v, SizeWord::kMidsizeBluff,
                        "Fighting back against human with using my 'Frequency Bluff' check, based "
                        "entirely on how often the human comes over the top of our stabs with less "
                        "than top pair (07603).");
}

// On a board paired with tens or better or a draw-heavy one: the rare stone bluff, else the
// folds of all but a big pair with a kicker over the top card, alone against the bettor.
bool DangerousBoard(const FlopBetView& v) {
  // The stone bluff also needs skill above 1 and two passed rolls.
  if (v.gene > 50 && UserStabbed(v) && v.skill > 1 && Roll() < v.gene &&
      v.StabPercentReaches(Roll())) {
    return Raise(v, SizeWord::kRandomSize,
                 "Making a rare stone bluff reraise of human player into dangerous board just to "
                 "stay unpredictable, based on my aggro gene and his stabbing frequency (54012). "
                 "Does this occur too frequently?");
  }
  // Only a pair of 12 or more, with a kicker at least the top card, alone and facing under 8 big
  // blinds, avoids the fold.
  return (v.CallVs(Dec("8")) >= 0 || v.entered > 1 || v.c.otherPlayers > 2 || v.pairRank < 12 ||
          v.kicker < v.boardRank[1]) &&
         Fold();
}

// The steps of the reads of a stabber with second pair or a low pair, each with its own
// opening test; the first that acts ends them.
enum class ReadKind {
  kRaiseOrCall,  // raise on the stab frequency or a gutshot, else call at a high roll or a draw
  kRaiseOnly,    // raise on the stab frequency or a gutshot
  kCallDraws,    // call a draw, else raise on the stab frequency, else call at a roll of 90
  kRaiseOrHold,  // raise on the stab frequency or a gene above 50 with a gutshot, else hold
  // Calls unless the stab test fails, there is no gutshot and gene is 50 or less.
  kCallUnlessWeak,
};

struct ReadStep {
  // The opening test; when it fails, the step is skipped.
  bool (*opens)(const FlopBetView&);
  ReadKind kind;
  std::optional<SizeWord> raise;  // the raise's size
  int32_t callRoll;               // kRaiseOrCall: the roll from which it calls
  const char* plan;               // the call's plan
};

// One roll per step feeds both the stab test and the call threshold.
bool RunReadStep(const FlopBetView& v, const ReadStep& s) {
  if (!s.opens(v)) return false;
  const int32_t roll = Roll();
  const bool stab = v.StabPercentReaches(roll);
  switch (s.kind) {
    case ReadKind::kRaiseOrCall:
      // value() throws on an empty raise. Only the pairRank >= 11 step has none, and it uses
      // kCallUnlessWeak, which never reads it.
      if (stab || v.gutshotDraw) return Raise(v, s.raise.value());
      return (roll >= s.callRoll || v.c.draws.Any()) && CallWithPlan(v, s.plan);
    case ReadKind::kRaiseOnly:
      return (stab || v.gutshotDraw) && Raise(v, s.raise.value());
    case ReadKind::kCallDraws:
      if (v.c.draws.Any() || v.gutshotDraw) return Call(v);
      if (stab) return Raise(v, s.raise.value());
      // A roll of 90 or more calls with a turn bet-out plan.
      return roll >= 90 && CallWithPlan(v, "BetOutOnTurn");
    case ReadKind::kRaiseOrHold:
      if (stab || (v.gene > 50 && v.gutshotDraw)) return Raise(v, s.raise.value());
      // Holds with a call only for a pair of 10 or more on a board without threeHigh or three of a
      // suit.
      return !v.threeHigh && v.maxSuitCount != 3 && v.pairRank >= 10 && Call(v);
    case ReadKind::kCallUnlessWeak:
      return !(!stab && !v.gutshotDraw && v.gene <= 50) && Call(v);
  }
  return false;
}

bool UserOnTheButtonNotAllIn(const FlopBetView& v) {
  return UserStabbed(v) && v.humanOnButton && !v.humanAllIn;
}

// Not a costly bet with poor odds: pot odds below `odds`, a call above `call` big blinds and a
// bet ratio above `ratio`.
template <int64_t odds, int64_t callTenths, int64_t ratio>
bool NotCostly(const FlopBetView& v) {
  // Calls are compared in tenths of a big blind: NotCostly with 35 and a big blind of 100 treats a
  // toCall above 350 as costly.
  return !(v.c.potOddsHundredths < odds && v.c.toCall * 10 > callTenths * v.bigBlind &&
           v.betRatioHundredths > ratio);
}

// Runs in order and stops at the first step that acts. Costly-bet screening sits fourth, after the
// stab, low-board and button steps.
constexpr std::array<ReadStep, 6> kSecondPairReads{{
    {[](const FlopBetView& v) { return v.stab >= 0.5 && UserStabbed(v); }, ReadKind::kRaiseOrCall,
     SizeWord::kMidsizeBluff, 70, "BetOutOnTurn"},
    {[](const FlopBetView& v) { return v.boardRank[1] <= 8; }, ReadKind::kRaiseOnly,
     SizeWord::kMidsizeBluff, 0, ""},
    {UserOnTheButtonNotAllIn, ReadKind::kRaiseOrCall, SizeWord::kMidsizeBluff, 90,
     "BluffingTheCallTurn"},
    {NotCostly<H("6"), 35, H("0.5")>, ReadKind::kCallDraws, SizeWord::kMidsizeBluff, 0, ""},
    {[](const FlopBetView& v) { return v.stab >= 0.3 && UserStabbed(v); }, ReadKind::kRaiseOrHold,
     SizeWord::kMidsizeBluff, 0, ""},
    {[](const FlopBetView& v) { return v.pairRank >= 11; }, ReadKind::kCallUnlessWeak, std::nullopt,
     0, ""},
}};

// Low pairs need a higher stab (0.65) and a lower top card (7), and use small-bluff sizes in their
// first two steps.
constexpr std::array<ReadStep, 5> kLowPairReads{{
    {[](const FlopBetView& v) { return v.stab >= 0.65; }, ReadKind::kRaiseOrCall,
     SizeWord::kSmallBluff, 80, "BluffingTheCallTurn"},
    {[](const FlopBetView& v) { return v.boardRank[1] <= 7; }, ReadKind::kRaiseOnly,
     SizeWord::kSmallBluff, 0, ""},
    {[](const FlopBetView& v) { return v.humanOnButton; }, ReadKind::kRaiseOrCall,
     SizeWord::kMidsizeBluff, 90, "BetOutOnTurn"},
    {NotCostly<H("7"), 30, H("0.3")>, ReadKind::kCallDraws, SizeWord::kMidsizeBluff, 0, ""},
    {[](const FlopBetView& v) { return v.stab >= 0.35 && UserStabbed(v); }, ReadKind::kRaiseOrHold,
     SizeWord::kMidsizeBluff, 0, ""},
}};

template <size_t n>
bool RunReads(const FlopBetView& v, const std::array<ReadStep, n>& steps) {
  // A step that opens but does not act passes control to the next step.
  for (const ReadStep& s : steps) {
    if (RunReadStep(v, s)) return true;
  }
  return false;
}

bool SecondPairAgainstStabber(const FlopBetView& v) {
  // Second pair needs a single entrant and a bet ratio up to 1.15.
  return SecondPairOrBetter(v) && v.betRatioHundredths <= H("1.15") && v.entered == 1 &&
         RunReads(v, kSecondPairReads);
}

bool LowPairOnUnpairedBoard(const FlopBetView& v) {
  // A low pair qualifies only on an unpaired board at or above boardRank[3], facing a bet ratio up
  // to 0.65.
  return v.boardValue < 100 && v.pairRank >= v.boardRank[3] && v.betRatioHundredths <= H("0.65") &&
         v.entered == 1 && RunReads(v, kLowPairReads);
}

bool LastCalls(const FlopBetView& v) {
  if (v.stab > 0.4 && UserStabbed(v) && v.skill > 1 && v.inHand == 2) {
    // When neither roll passes, the later call tests still run.
    if (GeneRoll(v) || v.gutshotDraw) return CallWithPlan(v, "BluffingTheCallTurn");
  }
  // Heads-up against a live bettor with a bet ratio up to 0.51 and no ace on top always calls.
  if (!v.bettorDeadMoney && v.betRatioHundredths <= H("0.51") && v.inHand == 2 &&
      v.boardRank[1] != 14) {
    return CallWithPlan(v, "BluffingTheCallTurn",
                        "Smooth calling a weak stab with a small piece of the board (just the two "
                        "of us), and 'Bluffing the Call' to force out bet on Turn if he checks "
                        "(18970).");
  }
  // A call of at most 2.1 big blinds is simply called.
  if (v.CallVs(Dec("2.1")) <= 0) return Call(v);
  if ((UserStabbed(v) && v.c.draws.Any()) || v.gutshotDraw) {
    if (v.StabPercentReaches(Roll())) return Raise(v, SizeWord::kMidsizeBluff);
    // After a failed stab roll, the staying-power base of 0.7 decides the call.
    if (WithinStayingPower(v, H("0.7"))) return Call(v);
  }
  if (v.stab > 0.25 && UserStabbed(v) && v.betRatioHundredths <= H("0.75") && v.pairRank >= 7 &&
      v.boardRank[1] <= 9) {
    return Call(v,
                "I have middle pair, human likes to stab occasionally, and the top card on board "
                "is 9 or less. Making call (56119).");
  }
  // Mirrors SecondPair's preflop test with a pair of 7 or more and a bet ratio up to 0.85.
  if ((v.preflopRaises == 0 || (v.preflopRaises == 1 && v.boardRank[1] <= 8)) && v.pairRank >= 7 &&
      v.betRatioHundredths <= H("0.85")) {
    if (v.stab > 0.3 && UserStabbed(v)) WritePlan("BetOutOnTurnIfHumanChecks");
    return Call(v);
  }
  // The final price check; false leaves the branch's pending Fold.
  return v.OutsPriceMet(47) &&
         Call(v, "Just want to see if this ever fires-Odds calculation (9999).");
}

}  // namespace

bool PairBelowTopLaterRules(const FlopBetView& v, int32_t tolerance) {
  // Order matters: each helper acts inside its own test, and the first one that returns true ends
  // the rule list.
  if (SecondPair(v) || HighUnderpairAgainstStab(v) || SilentFolds(v, tolerance) ||
      UserOutOrStabbing(v) || LastSilentFolds(v) || BluffTheCallOnLowBoard(v) ||
      LateLevelBluffs(v) || FrequencyBluff(v)) {
    return true;
  }
  // DangerousBoard runs only on high-paired or draw-heavy boards, and it may fold.
  if ((HighBoardPair(v) || DrawHeavyBoard(v)) && DangerousBoard(v)) return true;
  return SecondPairAgainstStabber(v) || LowPairOnUnpairedBoard(v) || LastCalls(v);
}

bool PairBelowTop(const FlopBetView& v) {
  const int32_t tolerance = CallTolerance(v, ToleranceBranch::kBelowTopPair);
  // The later rules run only when none of the first rules acted.
  return PairBelowTopFirstRules(v, tolerance) || PairBelowTopLaterRules(v, tolerance);
}

bool DeadMoneyPairBelowTop(const FlopBetView& v) {
  const int32_t tolerance = CallTolerance(v, ToleranceBranch::kBelowTopPair);
  // The fold needs a call 12 big blinds over tolerance and a bet ratio above 1.25; a board value
  // of 109 already counts as dangerous here.
  if (OverTolerance(v, tolerance, 12) && v.betRatioHundredths > H("1.25") &&
      ((v.boardValue > 108 && v.boardValue < 300) || v.maxSuitCount == 3 || v.threeHigh ||
       v.entered > 2)) {
    return Fold();
  }
  if (DrawHeavyBoard(v) &&
      (v.CallVs(Dec("12")) >= 0 || v.c.otherPlayers > 3 || v.entered >= 2 || !v.table1)) {
    return Fold();
  }
  // A lone ace folds with more than two in the hand or past blind level 4.
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14 && (v.inHand > 2 || v.blindLevel > 4))
    return Fold();
  if (v.CallVs(Dec("4")) > 0 && v.pairRank < 7) return Fold();
  if (v.entered > 1 && v.pairRank < 11 && !v.c.draws.Any()) return Fold();
  // The human-in-hand calls are skipped when the call is above 14 big blinds together with a bet
  // ratio above 0.8.
  if (v.c.humanInHand && !(v.CallVs(Dec("14")) > 0 && v.betRatioHundredths > H("0.8"))) {
    const int64_t odds = v.c.potOddsHundredths;
    // Any one of these loose reasons calls, including any top card below 10 or odds of 4.
    const bool calls =
        (v.outs >= 9 && odds >= H("2.4")) || v.c.draws.Any() || v.outs >= 8 || v.gutshotDraw ||
        v.pairRank >= 11 ||
        (v.boardValue < 100 && v.pairRank >= v.boardRank[2] && v.boardRank[1] != 14) ||
        (v.boardValue > 100 && v.boardValue < 200 && v.pairRank >= v.boardRank[3]) ||
        (v.pairRank >= v.boardRank[3] && v.boardRank[1] != 14 && v.CallVs(Dec("8.5")) <= 0 &&
         v.boardRank[2] < 10) ||
        (v.gene > 65 && v.boardRank[2] < 10) || v.boardRank[1] < 10 || odds >= H("4") ||
        (odds >= H("3") && UserStabbed(v));
    if (calls) return Call(v);
    // When none of the call reasons hold, a stab above 0.25 without an ace on top still acts. It
    // raises only alone, under 7.5 big blinds, with a low second card.
    if (v.stab > 0.25 && UserStabbed(v) && v.boardRank[1] != 14) {
      const bool raises = v.entered == 1 && v.CallVs(Dec("7.5")) <= 0 && v.boardRank[2] < 10;
      return raises ? Raise(v, SizeWord::kSmallBluff) : Call(v);
    }
  }
  // Everything else calls only on OutsPriceMet(47).
  return v.OutsPriceMet(47) && Call(v);
}

}  // namespace velmora::flop_vs_bet
