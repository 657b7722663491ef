// One pair on the flop facing a bet: an overpair, top pair or a lower pair, each with its call
// tolerance in big blinds, its overrides, lay-downs, protection raises and slow-plays.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/flop_vs_bet/flop_rules.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/card_records.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/lookup_state.h"

namespace velmora {

namespace {

bool SeatMadeLastPreflopRaise(const FlopTerms& t) {
  // True when the seat's position code matches the position of the last preflop raiser.
  return udtHand.lngPreflopRaiserPosition == t.Seat().lngPositionCode;
}

void CallWithPlan(const FlopTerms& t, DraftDecision& d, const char* plan,
                  const char* note = nullptr) {
  Call(t, d);
  // The plan is written after the call, so it rides along with that action.
  WritePlan(plan);
  if (note != nullptr) WriteNote(note);
}

// The lay-down of a small pair against the user's third raise preflop and an overbet.
bool MultiRaisedLayDown(const FlopTerms& t, int32_t aggressiveUpTo, DraftDecision& d,
                        const char* note) {
  if (!t.multiRaisedPreflop || t.betRatio <= 1.15 || t.goodDraw) return false;
  // Tough seats lay down pairs up to 9; aggressive seats lay down pairs up to aggressiveUpTo,
  // which is 7 for an overpair and 8 for top pair.
  if (!((t.Tough() && t.pairRank <= 9) || (t.aggressive && t.pairRank <= aggressiveUpTo))) {
    return false;
  }
  Fold(d);
  WriteNote(note);
  return true;
}

void Overpair(const FlopTerms& t, DraftDecision& d) {
  const int32_t p = t.pairRank;
  // For example, p = 12 with a good draw on an unpaired board gives the base plus 4 + 4 + 6, that
  // is base + 14; pairs of 10 or below add nothing for rank.
  const double tolerance = udtTolerances.lngToleranceOverpair + 4 + (p > 10 ? 2 * p - 20 : 0) +
                           (t.goodDraw ? 6 : 0) + (t.PairedBelowTwoPair() ? 4 : 0);
  const bool beyond = t.betRatio > 1.15 && t.toCallBigBlinds > tolerance;
  // The override pushes rather than folding when the pair is above 9 and a draw backs it.
  if (beyond && p > 9 && (t.goodDraw || t.outs >= 9)) {
    AllIn(t, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I have big hand, AND I have a GOOD Flush/Straight DRAW "
        "(HU:33299), so I couldn't fold it to tolerance.");
  }
  if (t.deadMoney) {
    // Once this branch is reached, Dead Money does not fold: a big bet, or a call over the
    // tolerance, pushes.
    if (t.betRatio > 1.25 || t.toCallBigBlinds > tolerance) return AllIn(t, d);
    if (!RollWithinGene(PercentRoll(), t)) return Call(t, d);
    return Raise(t, SizeWord::kMedium, d);
  }
  // The lay-down needs the overbet, a dangerous board, a small pair after a raise, or no live
  // user, plus odds below 3 and no good draw.
  if (beyond &&
      (t.TwoPairBoard() || (p <= 11 && t.preflopRaises > 0) || t.maxSuitCount == 3 || t.threeHigh ||
       !t.humanInHand) &&
      t.OddsBelow(Dec("3")) && !t.goodDraw) {
    Fold(d);
    return WriteNote(": Laying down big hand (HU:A7782).");
  }
  if (MultiRaisedLayDown(t, 7, d, ": Laying down big hand (HU:0001).")) return;
  // At 11 big blinds or fewer the overpair pushes before any texture play.
  if (t.stackBigBlinds <= 11) return AllIn(t, d);
  // Passing false means a danger board takes a medium raise, not an all-in.
  if (PlayTheTexture(t, false, d)) return;
  // Outside tournament-like play the overpair always raises medium here.
  if (!t.tournamentLike) return Raise(t, SizeWord::kMedium, d);
  const int32_t r = PercentRoll();
  // The slow-play call needs a roll above the gene, a pair above 11, a dry board and a passive
  // seat.
  if (t.gene < r && p > 11 && t.maxSuitCount < 2 && t.longestRun < 2 && !t.twoHigh &&
      !t.aggressive) {
    return Call(t, d);
  }
  Raise(t, SizeWord::kMedium, d);
}

void TopPair(const FlopTerms& t, DraftDecision& d) {
  const int32_t p = t.pairRank;
  const int32_t kicker = t.kicker;
  const bool lowBoardPairBelowMine =
      t.PairedBoard() && !t.BoardAtLeast(110) && t.BoardWhole() < 100 + p;
  // For example, p = 13, kicker 12, no draw, 10 outs and no low board pair gives base + 4 + 5 + 2,
  // that is base + 11.
  const double tolerance = udtTolerances.lngToleranceTopPair + 4 + (p > 9 ? p - 8 : 0) +
                           (kicker > 10 ? kicker - 10 : 0) + (t.goodDraw ? 4 : 0) +
                           (t.outs > 14 ? t.outs - 14 : 0) + (lowBoardPairBelowMine ? 3 : 0);
  const bool beyond = t.betRatio > 1.15 && t.toCallBigBlinds > tolerance;
  // Unlike the overpair override, this one also needs the user leading and a pair above 11.
  if (t.humanHoldsLead && beyond && p > 11 && (t.goodDraw || t.outs >= 9)) {
    AllIn(t, d);
    return WriteNote(
        ": Tolerance OVERRIDE ... I Have big hand (at least Q high), AND I have a GOOD "
        "Flush/Straight DRAW (HU:A4556), so I couldn't fold it to tolerance.");
  }
  if (t.deadMoney) {
    if (t.betRatio > 1.25 || t.toCallBigBlinds > tolerance) return AllIn(t, d);
    if (t.maxSuitCount == 3 || t.longestRun == 3 || t.threeHigh) return Call(t, d);
    const int32_t r = PercentRoll();
    // Pairs below 12 raise small on rolls up to 70, that is 70% of the time, and call above that.
    if (p < 12) return r > 70 ? Call(t, d) : Raise(t, SizeWord::kSmall, d);
    return RollWithinGene(r, t) ? Raise(t, SizeWord::kSmallBluff, d) : Call(t, d);
  }
  // Facing an overbet on a three-suited or threeHigh board, or after a multi-raised preflop, the
  // top pair folds without a draw unless the odds reach 3.5.
  if (beyond && (t.maxSuitCount == 3 || t.threeHigh || t.multiRaisedPreflop) && !t.goodDraw &&
      t.OddsBelow(Dec("3.5"))) {
    Fold(d);
    return WriteNote(": Overbet protection: I'm folding big hand (HU:A7897).");
  }
  if (MultiRaisedLayDown(t, 8, d, ": Laying down big hand (HU:Z0020).")) return;
  // On a board valued from 100 to below 300, a pair of 10 or less folds to a bet over the
  // tolerance or over 1.5 of the pot.
  if (t.BoardAtLeast(100) && !t.BoardAtLeast(300) &&
      (t.toCallBigBlinds > tolerance || t.betRatio > 1.5) && p <= 10 && !t.goodDraw) {
    Fold(d);
    return WriteNote(": Laying down big hand (HU:09802).");
  }
  // Only an aggressive seat with a pair of 10 or more in a big pot pushes on a danger board.
  if (PlayTheTexture(t, t.aggressive && p >= 10 && t.BigPot(), d)) return;
  const int32_t r = PercentRoll();
  // Pairs below 13 call only on a roll over 95; higher pairs call when the roll misses the gene.
  if (p < 13 ? r > 95 : !RollWithinGene(r, t)) return Call(t, d);
  Raise(t, SizeWord::kMedium, d);
}

double LowerPairTolerance(const FlopTerms& t) {
  const int32_t p = t.pairRank;
  // For example, p = 9 with a good draw and 16 outs gives base + 4 + 0 + 4 + 2, that is base + 10.
  return udtTolerances.lngToleranceBelowTopPair + 4 + (p > 10 ? 2 * p - 20 : 0) +
         (t.goodDraw ? 4 : 0) + (t.outs > 14 ? t.outs - 14 : 0);
}

// Fold when 47 / (outs + 1) is above the pot odds, otherwise call.
void OddsTest(const FlopTerms& t, DraftDecision& d) {
  if (t.OddsFail(47)) return Fold(d);
  Call(t, d);
}

bool BigDrawWithPiece(const FlopTerms& t, DraftDecision& d) {
  // A gutshot qualifies at any bet size, while a good draw needs the bet at most 1.15 of the pot.
  if (!((t.goodDraw && t.betRatio <= 1.15) || t.gutshotDraw)) return false;
  if (t.BigPot() && t.humanCovered) {
    AllIn(t, d);
    WriteNote(
        ": Semi-bluff into all players due to large pot on a big draw with a piece of the board "
        "(HU:18120).");
  } else if (t.OddsBelow(Dec("3")) && t.betRatio > 0.5) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": Semi-bluff into all players on a big draw with a piece of the board (HU:18131). Was "
        "the raise large enough?");
  } else {
    Call(t, d);
    if (t.humanHoldsLead) WritePlan("BluffingTheCallTurn");
    WriteNote(
        ": Smooth calling into all players (bluffing the call if against human lead) with 2-1 pot "
        "odds or better on a big draw with a piece of the board (HU:29998).");
  }
  return true;
}

// Second pair fights back by its size; false when the rules go on to the table's answers.
bool SecondPair(const FlopTerms& t, DraftDecision& d) {
  const int32_t p = t.pairRank;
  // Counts as second pair on an unpaired board when the pair reaches boardRank[2], or on a board
  // paired below two pair when it reaches boardRank[3].
  const bool second = (!t.BoardAtLeast(100) && p >= t.boardRank[2]) ||
                      (t.PairedBelowTwoPair() && p >= t.boardRank[3]);
  if (t.betRatio >= 1.15 || t.multiRaisedPreflop || !second) return false;
  const int32_t own = t.OwnWhole();
  const bool smallBetFromUser = t.humanHoldsLead && t.betRatio <= 1.05;
  if (own >= 110 && !smallBetFromUser) {
    const int32_t r = PercentRoll();
    // A large second pair calls only for a passive seat with gene under 66 when no raise trigger
    // holds: no stabbing lead, a roll of 51 or more, and a bet over half the pot.
    if (!t.aggressive && t.gene < 66 &&
        !((StabRate() > 0.35 && t.humanHoldsLead) || r < 51 || t.betRatio <= 0.5)) {
      Call(t, d);
      return true;
    }
    Raise(t, SizeWord::kMidsizeBluff, d);
    WriteNote(
        ": Fighting back with 2nd pair (J-Q-K), RND coming back over the top (or if human lead, "
        "or bet was 50% of pot or smaller), to try to win it here (HU:31209).");
    return true;
  }
  if (own >= 110) {
    // Against a small bet from the user, a large second pair splits between call and raise by the
    // gene roll.
    if (!RollWithinGene(PercentRoll(), t)) {
      Call(t, d);
      WriteNote(
          ": Staying power with a large second pair. I'm callibg human according to my aggro "
          "gene, but playing based on having a big pair vs. human (HU:72196).");
    } else {
      Raise(t, SizeWord::kMidsizeBluff, d);
      WriteNote(
          ": Staying power with a large second pair. I'm raising human according to my aggro "
          "gene, but playing based on having a big pair vs. human (HU:77716).");
    }
    return true;
  }
  if (own >= 107) {
    // Pairs with a whole value of 107 to 109 raise small when any trigger holds, including a roll
    // under 16.
    const int32_t r = PercentRoll();
    if (t.aggressive || (StabRate() >= 0.4 && t.humanHoldsLead) || r < 16 || t.betRatio <= 0.35 ||
        t.gene > 80) {
      Raise(t, SizeWord::kSmallBluff, d);
      WriteNote(
          ": Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if human lead, "
          "or bet was 35% of pot or smaller), to try to win it here (HU:54109).");
      return true;
    }
    // A base of 0.65 of the pot, a fifth of a per cent per gene point and one per out.
    const double reach = (t.gene + 325 + 5.0 * t.outs) / 500;
    if (reach >= t.betRatio && t.maxSuitCount < 3 && !t.threeHigh) {
      Call(t, d);
      WriteNote(
          ": Staying power with 2nd pair. Using a base level tolerance, plus aggro gene bonus, "
          "plus 'outs' bonus to decide how large of a call we make (HU:00911).");
      return true;
    }
    // False sends LowerPair on to the table's answers.
    return false;
  }
  // Smaller pairs play on only against a user lead whose stab habit reaches the roll.
  if (!t.humanHoldsLead || !StabsReach(PercentRoll())) return false;
  const int32_t r2 = PercentRoll();
  if (StabRate() <= 0.5 && r2 > t.gene && t.betRatio > 0.4) {
    // With odds below 3 the passive branch gives up, and the rules go on to the table's answers.
    if (t.OddsBelow(Dec("3"))) return false;
    CallWithPlan(t, d, "BluffingTheCallTurn",
                 ": Smooth calling into human only with a small piece of the board, and "
                 "'Bluffing the Call', with 4-1 pot odds or better, and we have a piece of the "
                 "board (HU:13910).");
    return true;
  }
  Raise(t, SizeWord::kMidsizeBluff, d);
  WriteNote(
      ": Semi-bluff into human only according to his stab frequency, my aggro gene, or the size "
      "of the bet (=<50%), and with a small piece of the board (HU:13110).");
  return true;
}

// A roll up to 70 raises with chips behind, else a roll within the stab rate calls the bluff.
bool RaiseOrBluffTheCall(const FlopTerms& t, DraftDecision& d) {
  // The same roll feeds both tests, so a deep stack reaches StabsReach only with rolls above 70.
  const int32_t r = PercentRoll();
  if (r <= 70 && t.deep) {
    Raise(t, SizeWord::kMidsizeBluff, d);
    return true;
  }
  if (StabsReach(r)) {
    CallWithPlan(t, d, "BluffingTheCallTurn");
    return true;
  }
  return false;
}

void WeakStabAnswers(const FlopTerms& t, DraftDecision& d) {
  // Cheap bets are called with the bluffing-the-call plan: 5-to-1 odds, under 3.5 big blinds, or
  // at most 0.65 of the pot.
  if (t.OddsAtLeast(Dec("5")) || t.toCallBigBlinds < 3.5 || t.betRatio <= 0.65) {
    return CallWithPlan(t, d, "BluffingTheCallTurn",
                        ": Smooth calling a weak stab with a small piece of the board (just the "
                        "two of us), and 'Bluffing the Call' to force out bet on Turn if he "
                        "checks (HU:18970).");
  }
  if (t.goodDraw || t.outs > 7) return Call(t, d);
  // The pair size sets the bet it stands: for example, p = 9 gives 0.7, so bets up to 0.7 of the
  // pot stay in.
  if ((t.pairRank - 2) / 10.0 >= t.betRatio) {
    if (!RollWithinGene(PercentRoll(), t)) {
      Call(t, d);
      return WriteNote(
          ": Staying power with any pair. I'm calling based on the size of my pair vs. the "
          "percentile size of the bet to pot size (HU:06711).");
    }
    Raise(t, SizeWord::kMidsizeBluff, d);
    return WriteNote(
        ": Staying power with any pair. I'm raising according to my aggro gene, but playing "
        "based on the size of my pair vs. the percentile size of the bet to pot size (HU:06716).");
  }
  // Taken when the user's position code is below the seat's and the bet is at most 1.25 of the
  // pot.
  if (StabRate() > 0.28 && t.humanPosition < t.Seat().lngPositionCode && t.betRatio <= 1.25) {
    if (!RollWithinGene(PercentRoll(), t)) {
      Call(t, d);
      return WriteNote(
          ": I checked and human bet. I'm raising or calling based on my aggro gene (HU:75432b).");
    }
    Raise(t, SizeWord::kMidsizeBluff, d);
    return WriteNote(
        ": I checked and human bet. I'm raising or calling based on my aggro gene (HU:75432a).");
  }
  // A rare stabber or a bet over 1.25 of the pot falls back to the odds test.
  if (StabRate() <= 0.28 || t.betRatio > 1.25) {
    if (t.OddsFail(47)) return Fold(d);
    Call(t, d);
    return WriteNote(": Just want to see if this ever fires-Odds calculation (HU:9999).");
  }
  // Anything left splits by the gene roll between a call and a small raise.
  if (!RollWithinGene(PercentRoll(), t)) {
    Call(t, d);
    return WriteNote(
        ": I'm betting/raising any hand with 88 or better to the first flop bet (HU:33552b).");
  }
  Raise(t, SizeWord::kSmallBluff, d);
  WriteNote(": I'm betting/raising any hand with 88 or better to the first flop bet (HU:33552a).");
}

// The answers at the user's table, by his stab rate and raising habits.
void AnswerAtTableOne(const FlopTerms& t, DraftDecision& d) {
  // Against a frequent stabber who leads, a deep stack may raise small; failing that, the same
  // roll may call with the big-turn plan.
  if (StabRate() > 0.4 && t.humanHoldsLead) {
    const int32_t r = PercentRoll();
    if (RollWithinGene(r, t, 2) && t.deep) return Raise(t, SizeWord::kSmallBluff, d);
    if (StabsReach(r)) return CallWithPlan(t, d, "BluffingTheCallIfBigTurn");
  }
  // Applies when the seat made the only preflop raise; a false from the helper falls through to
  // the next test.
  if (StabRate() > 0.32 && t.humanHoldsLead && t.preflopRaises == 1 &&
      SeatMadeLastPreflopRaise(t) && RaiseOrBluffTheCall(t, d)) {
    return;
  }
  if (StabRate() > 0.3 && t.blindLevel > 5 && RaiseOrBluffTheCall(t, d)) return;
  // The user's habit of raising below top pair, tested against a fresh roll, triggers the
  // frequency bluff.
  if (HabitPercentAbove(udtHumanProfile.lngHumanRaisesBelowTopPair,
                        udtHumanProfile.lngHumanBetsFacedBelowTopPair, PercentRoll())) {
    if (RollWithinGene(PercentRoll(), t, 2)) {
      Raise(t, SizeWord::kMidsizeBluff, d);
      return WriteNote(
          ": Fighting back against human with using my 'Frequency Bluff' check, based entirely "
          "on how often the human comes over the top of our stabs with less than top pair "
          "(HU:07603).");
    }
    return CallWithPlan(t, d, "BluffingTheCallTurn");
  }
  // A deep stack raises small on a danger board with a roll up to 35.
  if (t.DangerTexture() && PercentRoll() <= 35 && t.deep) return Raise(t, SizeWord::kSmallBluff, d);
  if (StabRate() > 0.3 && t.humanHoldsLead && t.skill > 1 && SeatMadeLastPreflopRaise(t) &&
      (PercentRoll() > t.gene || t.outs >= 8)) {
    return CallWithPlan(t, d, "BluffingTheCallTurn");
  }
  // WeakStabAnswers always decides, so no path through this function leaves the draft empty.
  WeakStabAnswers(t, d);
}

void LowerPair(const FlopTerms& t, DraftDecision& d) {
  const int32_t p = t.pairRank;
  const double tolerance = LowerPairTolerance(t);
  // An overbet beyond the tolerance folds unless the gamble conditions for a covered user hold.
  if (t.toCallBigBlinds > tolerance && t.betRatio > 1.15) {
    if (t.toCallBigBlinds >= 10 && t.humanCovered && (t.goodDraw || t.outs >= 9)) {
      AllIn(t, d);
      return WriteNote(
          ": Human player has overbet the pot (maybe screwing around), but I have a good draw, "
          "and have him covered in tourney event. Going to gamble (HU:90092).");
    }
    return Fold(d);
  }
  // A user who almost never stabs is believed when he leads, so pairs below 10 fold.
  if (StabRate() < 0.1 && t.humanHoldsLead && p < 10) {
    Fold(d);
    return WriteNote(
        ": I have a piece of the board, but the Human has stabbed, and he rarely stabs without "
        "the goods, so we're going to let it go (HU:21117).");
  }
  // For example, with p = 7 after a multi-raised preflop, a call of 8 big blinds folds.
  if (t.multiRaisedPreflop && t.toCallBigBlinds > p && p < 9) return Fold(d);
  if (BigDrawWithPiece(t, d) || SecondPair(t, d)) return;
  // Away from Table 1, only the odds test decides.
  if (!t.table1) return OddsTest(t, d);
  AnswerAtTableOne(t, d);
}

// Dead Money's calls with a lower pair, tried in order; the first that holds calls.
bool DeadMoneyLowerPairCalls(const FlopTerms& t) {
  const int32_t p = t.pairRank;
  const SeatRecord& seat = t.Seat();
  // Each test calls on its own; the pair-based tests need odds of 2.4 against boardRank[2] and
  // 2.65 against boardRank[3].
  return t.goodDraw || (seat.booGoodFlushDraw && seat.lngFlushDrawRank > 7) ||
         seat.booGoodStraightDraw || t.outs > 7 || t.gutshotDraw ||
         (p >= t.boardRank[2] && t.OddsAtLeast(Dec("2.4"))) ||
         (p >= t.boardRank[3] && t.OddsAtLeast(Dec("2.65")));
}

void LowerPairDeadMoney(const FlopTerms& t, DraftDecision& d) {
  const int32_t p = t.pairRank;
  const double tolerance = LowerPairTolerance(t);
  // Dead Money folds an overbet only at 10 big blinds past the tolerance and on a worrying board,
  // after multiple raises or away from Table 1.
  if (t.toCallBigBlinds > tolerance + 10 && t.betRatio > 1.25 &&
      (t.PairOrTwoPairBoard() || t.maxSuitCount == 3 || t.threeHigh || t.preflopRaises > 1 ||
       !t.table1)) {
    return Fold(d);
  }
  if (t.DangerTexture() && (t.toCallBigBlinds >= 12 || !t.table1)) return Fold(d);
  if (DeadMoneyLowerPairCalls(t)) return Call(t, d);
  // A call over 14 big blinds at more than 0.8 of the pot goes to the odds test.
  if (t.toCallBigBlinds > 14 && t.betRatio > 0.8) return OddsTest(t, d);
  // Pairs of 10 or more, pairs that beat the board's lower cards, or a gene of 80 or more call.
  if (p >= 10 || (t.PairedBelowTwoPair() && p >= t.boardRank[3]) || p >= t.boardRank[2] ||
      (p >= t.boardRank[3] && t.ToCallAtMost(Dec("10.5"))) || t.gene >= 80) {
    return Call(t, d);
  }
  // Rare stabbers, a non-leading user, or a pricey bad-odds call go to the odds test; otherwise
  // the seat calls.
  if (StabRate() <= 0.35 || !t.humanHoldsLead ||
      (t.ToCallAbove(Dec("8.5")) && t.betRatio >= 0.65 && t.OddsBelow(Dec("2.8")))) {
    return OddsTest(t, d);
  }
  Call(t, d);
}

}  // namespace

void DecideFlopOnePair(const FlopTerms& t, DraftDecision& d) {
  // The pair is placed against the board's top rank: above it is an overpair, equal to it is top
  // pair, and anything below is a lower pair.
  if (t.pairRank > t.boardRank[1]) return Overpair(t, d);
  if (t.pairRank == t.boardRank[1]) return TopPair(t, d);
  if (t.deadMoney) return LowerPairDeadMoney(t, d);
  LowerPair(t, d);
}

}  // namespace velmora
