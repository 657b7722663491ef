// Short-handed plays of the flop first action: with three or four dealt in, a seat below two
// pair bets dangerous flops, leads pairs and draws by its aggro gene, or checks to check-raise.
#include <string>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/flop_first_action/flop_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/card_records.h"

namespace velmora {

namespace {

// Check; a second gene roll then sets the check-raise plan when `alsoWhen` holds too.
void CheckThenMaybeCheckraise(const FirstActionView& v, bool alsoWhen, const char* note) {
  // The check is always set first; the plan and the note are only added on top of it, so the seat
  // still checks when the roll fails.
  SetCheck();
  // `alsoWhen` is already worked out by the caller, so only GeneRoll decides here whether that
  // condition matters.
  if (GeneRoll(v) && alsoWhen) {
    WritePlan("CheckraiseFlop");
    WriteColonNote(note);
  }
}

// Bets when the gene reaches a fresh roll or the hand value is above 100; otherwise it checks, and
// plans a check-raise only with the human in the hand and a top board rank of at most 9.
void DrawPlay(const FirstActionView& v) {
  const int32_t roll = Roll();
  if (v.gene >= roll || v.ownHandValue > 100) {
    BetBetween(65, 100);
    return;
  }
  CheckThenMaybeCheckraise(
      v, v.humanInHand && v.boardRank[1] <= 9,
      "Shorthanded play ... Checking my draw, but I'm going to checkraise if someone bets out "
      "(according to my aggro gene), an because the board top card is only a Nine (23324).");
}

bool TopPairOrOverpair(const FirstActionView& v) {
  // Takes the pair's rank from the hand value, so a value whose Int is 112 gives 12.
  const int32_t pairRank = static_cast<int32_t>(Int(v.ownHandValue)) - 100;
  // Any pair below 13 bets without a roll. Ranks 13 and 14 bet only when GeneRoll passes, and
  // otherwise always check with a check-raise roll.
  if (GeneRoll(v) || pairRank < 13) {
    BetBetween(65, 90);
    return true;
  }
  CheckThenMaybeCheckraise(v, true,
                           "Shorthanded play ... Checking Top pair/Overpair to set up a "
                           "checkraise (22330).");
  return true;
}

// Reached for the pairs that failed the top-pair test in ShortHandedPlays, so here the pair is
// below the board's top card.
bool LowerPair(const FirstActionView& v) {
  if (GeneRoll(v)) {
    BetBetween(65, 100);
    return true;
  }
  CheckThenMaybeCheckraise(
      v, v.humanInHand && v.boardRank[1] <= 8,
      "Shorthanded play ... Checking my underpair, but I'm going to checkraise if someone bets "
      "based on my aggro gene since the top card on board is less than Nine (11224).");
  return true;
}

bool OvercardsOrGutshot(const FirstActionView& v) {
  const int32_t roll = Roll();
  // Both the gene roll and a stack larger than the pot are needed to bet.
  if (v.gene >= roll && v.c.stackExceedsPot) {
    BetBetween(65, 100);
    return true;
  }
  CheckThenMaybeCheckraise(
      v, v.humanInHand && v.boardRank[1] <= 8,
      "Shorthanded play ... Checking my overcards (or gutshot draw), but I'm going to checkraise "
      "if someone bets out according to my aggro gene since the highest card on board is an "
      "Eight (14234).");
  return true;
}

bool HighCardBluffs(const FirstActionView& v) {
  // The first try needs nobody acting after this seat. The second try needs a hand value below
  // 100. Both need a stack larger than the pot, at most three in the hand and their own GeneRoll.
  if (v.c.playersActingAfter == 0 && v.c.stackExceedsPot && v.inHand <= 3 && GeneRoll(v)) {
    BetBetween(65, 100);
    WriteColonNote(
        "Shorthanded play ... It was checked around to me, according to my aggro gene (32425).");
    return true;
  }
  if (v.ownHandValue < 100 && v.c.stackExceedsPot && v.inHand <= 3 && GeneRoll(v)) {
    BetBetween(60, 105);
    WriteColonNote(
        "Shorthanded play ... Pure bluff with nothing, according to my aggro gene (which is " +
        std::to_string(v.gene) + ") ... (32245).");
    return true;
  }
  // Returning false leaves the flop first action to its later sections.
  return false;
}

}  // namespace

bool ShortHandedPlays(const FirstActionView& v) {
  // Gives up with dead money, with five or more dealt in, or with a hand value of 200 or more.
  if (v.deadMoney || v.dealtIn >= 5 || v.ownHandValue >= 200) return false;
  const SeatRecord& s = v.Seat();
  // Because of short-circuiting, the 70% roll is drawn only once every other condition holds.
  if ((v.threeHigh || (v.maxSuitCount == 3 && v.c.stackExceedsPot)) && v.humanInHand &&
      v.inHand <= 3 && Roll() <= 70) {
    BetBetween(65, 90);
    WriteColonNote(
        "Shorthanded play ... Betting out due to dangerous look of flop, regardless of what I "
        "have (44421). Grooming human to lay it down whenever flop looks dangerous.");
    return true;
  }
  // Example: with a top board rank of 10, a value of 111 gives 11 >= 10, which is top pair or an
  // overpair.
  if (v.ownHandValue > 100 && v.ownHandValue < 200 && Int(v.ownHandValue) - 100 >= v.boardRank[1])
    return TopPairOrOverpair(v);
  // DrawPlay always acts, so this branch always returns true.
  if ((s.booGoodFlushDraw && s.lngFlushDrawRank >= 6) || s.booGoodStraightDraw || v.outs >= 9) {
    DrawPlay(v);
    return true;
  }
  if (v.ownHandValue >= 100) return LowerPair(v);
  // Either two overcards while the human leads with at most one preflop raise, or one overcard
  // plus a gutshot.
  const bool overcards = (v.humanHoldsLead && v.preflopRaises <= 1 && v.overcards == 2) ||
                         (v.overcards == 1 && v.gutshotDraw);
  if (overcards) return OvercardsOrGutshot(v);
  return HighCardBluffs(v);
}

}  // namespace velmora
