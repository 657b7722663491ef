// The branch of the turn facing a bet for a pair below the top board card: second pair, a lower
// pair or a pocket pair under the top card. Its last rules need the user's table in a
// tournament-like event; a branch no rule fits ends with the pending Fold.
#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/turn_vs_bet/turn_sections.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// Index of the user's seat in udtSeats.
constexpr size_t kHumanSeat = 1;
// Returned when no rule fits; it leaves the Fold pending for the caller.
constexpr GridResult kPendingFold = GridResult::kPendingFold;

// Where a rule sends the branch next: it acted, or the draw odds, the weak stab call or the
// draw raise follow.
enum class Next { kActed, kDrawOdds, kWeakStabCall, kDrawRaise };

// The action's own result is ignored, so every action wrapped in Done counts as acted.
Next Done(bool) {
  return Next::kActed;
}

int32_t HumanPositionCode() {
  return udtSeats.at(kHumanSeat).lngPositionCode;
}

bool Unpaired(const TurnView& v) {
  return v.boardValue < 100;
}

bool SafeBoard(const TurnView& v) {
  // Rules out two-pair boards 211-299, four of a suit, a four-run topped at 7 or more, and a
  // gutshot above ten; a threeHigh board passes only heads-up.
  return (v.boardValue <= 210 || v.boardValue >= 300) && v.maxSuitCount != 4 &&
         !(v.longestRun == 4 && v.boardRank[3] >= 7) && v.gutshotRank <= 10 &&
         (!v.threeHigh || v.inHand <= 2);
}

bool DrawingTexture(const TurnView& v) {
  // A three-high or three-suited board counts only when this seat holds no good draw of its own.
  return (v.threeHigh || v.maxSuitCount == 3) && !v.c.draws.Any();
}

// T: a flop and turn that leave no obvious made hand for the user.
bool SafeTexture(const TurnView& v) {
  const GoodDraws& d = v.c.draws;
  // Three suited cards pass only with a good flush draw, and a run of three topped at 7 or more
  // only with a good straight draw.
  return (v.boardValue <= 210 || v.boardValue >= 300) && (v.maxSuitCount < 3 || d.flush) &&
         (v.longestRun < 3 || v.boardRank[3] < 7 || d.straight) && v.gutshotRank <= 10 &&
         !v.threeHigh;
}

bool StabPercentReaches(int32_t roll) {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             roll);
}

bool OverbetFold(const TurnView& v, double tolerance) {
  // The exception spares a pair above 10 on an unpaired or trips-plus board after a checked flop,
  // with fewer than three suited, no threeHigh, at most one entered and the user in.
  const bool exception = (v.boardValue <= 109 || v.boardValue >= 300) && v.flopChecked &&
                         v.pairRank > 10 && v.maxSuitCount < 3 && !v.threeHigh && v.entered <= 1 &&
                         v.c.humanInHand;
  // Folding needs every test: a bet above 1.05 of the pot, a call above the tolerance, pot odds
  // below 4-1, no good draw, commitment below 0.8 and more than 8 big blinds left.
  return v.betRatio > 1.05 && v.ToCallAbove(tolerance) && !exception &&
         !v.PotOddsAtLeast(InHundredths(Dec("4"))) && !v.c.draws.Any() && CommitmentRatio() < 0.8 &&
         v.c.stackInBigBlinds > 8;
}

// The rules up to the second pair after a checked flop; true when one acted.
bool FirstRules(const TurnView& v, double tolerance) {
  const bool lead = v.c.humanHoldsLead;
  const bool deep = v.c.stackExceedsPot;
  const SeatRecord& s = v.Seat();
  const HumanProfileRecord& h = udtHumanProfile;
  if (OverbetFold(v, tolerance))
    return Fold("Overbet protection: I'm folding an underpair (77472).");
  // The four-suited bluff over the user needs a heads-up unraised hand, a bet of at most 1.05 pot,
  // a second board card below 10 and a passing gene roll, among other tests.
  if (lead && v.maxSuitCount == 4 && v.c.coversHumanInTournament && v.flopChecked && v.skill > 1 &&
      v.gene >= 50 && v.c.hyperAggressiveHuman && v.inHand == 2 && deep && v.postflopRaises == 0 &&
      v.betRatio <= 1.05 && v.boardRank[2] < 10 && GeneRoll(v)) {
    return Raise(v, SizeWord::kMidsizeBluff,
                 "Making a dangerous bluff over the top of the human player with 4 suited cards "
                 "on board, and I have a piece of the flop (70098).");
  }
  // Twenty big blinds put in on the flop with a call above 14 folds at once.
  if (v.flopChips >= 20 * v.bigBlind && v.ToCallAbove(14)) return Fold(kBigBetNote);
  // An unsafe board or a wheel board ends the rules: a rare raise over a stabbing user needs a
  // roll up to 20, else it folds.
  if (!SafeBoard(v) || v.WheelBoard()) {
    if (lead && v.inHand == 2 && v.flopChecked && v.postflopRaises <= 1 && deep && v.stab > 0.5 &&
        PercentRoll() <= 20 && (GeneRoll(v) || v.betRatio <= 0.4)) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Making a very risky (and rare) raise over the top of human only with 4 suited "
                   "cards on board in representing big flush (35179).");
    }
    return Fold();
  }
  // A second entrant folds a call above 3.5 unless a good draw, a pair of 10+, an overcard or a
  // pair of 11+, and a checked flop all hold.
  if (v.entered > 1 && v.ToCallAbove(3.5) &&
      !(v.c.draws.Any() && v.pairRank >= 10 && (s.lngOvercards >= 1 || v.pairRank >= 11) &&
        v.flopChecked)) {
    return Fold("Multi players showing interest, tossing my underpair if not in paint (92934).");
  }
  // A user who has never stabbed is read as holding a hand: a priced good draw calls, anything
  // else folds.
  if (lead && h.lngHumanStabs == 0) {
    if (v.c.draws.Any() && v.betRatio <= 1.15) {
      return Call(v,
                  "I have a piece of the board and a good draw, but the Human has stabbed, and he "
                  "rarely stabs without the goods, so we're going to slow way down (88117).");
    }
    return Fold(
        "I have a piece of the board, but the Human has stabbed, and he rarely stabs without the "
        "goods, so we're going to let it go (23117).");
  }
  if (v.c.draws.Any() && v.betRatio <= 1.15) return Raise(v, SizeWord::kMidsizeBluff);
  if (!v.ToCallAbove(18) && v.pairRank >= 10 && v.flopChecked && v.betRatio <= 0.85 &&
      v.entered == 1 && v.inHand <= 3) {
    const int32_t roll = PercentRoll();
    // The raise is skipped only on an unpaired board when the roll beats the gene, the pair is
    // below 12, the top card is 14 and the pot was raised preflop.
    if (!(v.boardValue <= 100 && roll > v.gene && v.pairRank < 12 && v.boardRank[1] == 14 &&
          v.preflopRaises >= 1)) {
      return Raise(v, SizeWord::kSmallBluff, "Hanging tough on turn with high underpair (HT945).");
    }
  }
  if (v.c.reraisedPotCaution && v.ToCallAbove(3)) return Fold();
  // A trips-range board after a checked flop just calls.
  if (v.boardValue > 300 && v.boardValue < 400 && v.flopChecked) return Call(v);
  if (v.stab > 0.25 && lead && v.inHand <= 3 && v.c.stackInBigBlinds > 20 && v.boardValue >= 111 &&
      v.boardValue < 200 && v.flopChecked && v.preflopRaises == 1 && v.betRatio > 0.65 &&
      v.betRatio < 1.1 && 2 * PercentRoll() <= v.gene) {
    return Raise(v, SizeWord::kSmallBluff);
  }
  if (v.boardValue > 109 && v.boardValue < 200 && lead && v.betRatio <= 1.15 &&
      s.lngPositionCode > HumanPositionCode() && v.flopChecked &&
      HabitRatio(h.lngHumanFlopRaisesNoPair, h.lngHumanFlopBetsFaced) > 0.35 &&
      v.c.hyperAggressiveHuman && v.stack - v.c.toCall > 2 * v.pot && v.inHand == 2 &&
      HabitPercentReaches(h.lngHumanFlopRaisesNoPair, h.lngHumanFlopBetsFaced, PercentRoll()) &&
      (GeneRoll(v) || s.booGutshotDraw)) {
    // The river plan is written before the call, so it stays set whatever the call returns.
    WritePlan("BetOutOnRiver");
    return Call(v,
                "'Bluffing the Call' into human raiser representing the high pair on board, with "
                "a piece of the board (43120).");
  }
  if (v.ToCallAbove(tolerance) || v.betRatio > 1.15) {
    // This exception, unlike the overbet one, also needs no players yet to enter, heads-up play
    // and a pair above 12.
    const bool exception = (v.boardValue <= 100 || v.boardValue >= 300) && v.maxSuitCount < 3 &&
                           !v.threeHigh && v.entered <= 1 && v.inHand <= 2 &&
                           v.c.playersYetToEnter == 0 && v.pairRank > 12 && v.c.humanInHand;
    // A large call or a bet above 1.15 pot folds unless pot odds reach 8-1 or the exception holds.
    if (!v.PotOddsAtLeast(InHundredths(Dec("8"))) && !exception) return Fold();
  }
  if (s.booGutshotDraw) {
    // The roll is drawn before the all-in test but only read by the raise.
    const int32_t roll = PercentRoll();
    if (v.gene > 50 && v.PotAtLeastBigBlinds(24)) {
      return AllIn(v,
                   "Semi-bluff into all players due to large pot on a gutshot draw with a piece "
                   "of the board (32110).");
    }
    if (roll <= v.gene) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Semi-bluff into all players on a gutshot draw with a piece of the board "
                   "(65432). Was the raise large enough?");
    }
  }
  // False lets PairBelowTopCard go on to the next section.
  return false;
}

bool CallToBluffTheRiver(const TurnView& v, const char* note) {
  WritePlan("BetOutOnRiver");
  return Call(v, note);
}

// The second pair after a checked flop fights back or sets up a river bluff.
bool SecondPairAfterCheckedFlop(const TurnView& v) {
  const bool lead = v.c.humanHoldsLead;
  // On an unpaired board the pair must reach the second board card; on a paired board, the third.
  const bool secondPair = (Unpaired(v) && v.pairRank >= v.boardRank[2]) ||
                          (v.PairedBoard() && v.pairRank >= v.boardRank[3]);
  if (!v.flopChecked || !secondPair || v.betRatio >= 1.15 || v.inHand > 2 ||
      v.c.reraisedPotCaution) {
    return false;
  }
  const bool quietSuits = v.maxSuitCount < 3 && !v.threeHigh;
  // A hand value of 111 or more allows up to two entrants; the lower band below needs exactly one.
  if (Int(v.ownHandValue) >= 111 && v.entered <= 2) {
    const int32_t roll = PercentRoll();
    // Raises on a stab ratio of 0.25+ with the user leading, on a roll up to 70, or on a bet of
    // half the pot or less.
    if ((v.stab >= 0.25 && lead) || roll <= 70 || v.betRatio <= 0.5) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Fighting back with 2nd pair (J-Q-K), RND coming back over the top (or if "
                   "human lead, or bet was 50% of pot or smaller), to try to win it here (31899).");
    }
    if (v.gene > 50 && v.c.humanInHand && quietSuits) {
      return CallToBluffTheRiver(
          v,
          "Smooth calling into Table 1, all players (and setting up river bluff) if there are "
          "not 3 flush cards on board, or a possible made straight (73223).");
    }
    return false;
  }
  if (v.ownHandValue >= 108 && v.entered == 1) {
    const int32_t roll = PercentRoll();
    // q holds when no stabbing user leads, the roll is above 35 and the bet is above 35% of the
    // pot.
    const bool q = !(v.stab >= 0.3 && lead) && roll > 35 && v.betRatio > 0.35;
    // Only a non-aggressive seat with q and gene 65 or less skips the raise. For example, gene 60,
    // roll 50 and a 0.6-pot bet fall through, and gene 35+ then returns false.
    if (!(!v.aggressive && q && v.gene <= 65)) {
      return Raise(v, SizeWord::kMidsizeBluff,
                   "Fighting back with 2nd pair (8-9-T), RND coming back over the top (or if "
                   "human lead, or bet was 35% of pot or smaller), to try to win it here (54921).");
    }
    if (v.gene < 35 && lead && quietSuits) {
      return CallToBluffTheRiver(
          v,
          "Smooth calling Table 1 into human lead (and 'Bluffing the Call') if there are not 3 "
          "flush cards on board, or a possible made straight (32910).");
    }
    return false;
  }
  if (lead && v.entered == 1 && StabPercentReaches(PercentRoll())) {
    const char* const semiBluff =
        "Semi-bluff into human only according to his stab frequency, my aggro gene, or the size "
        "of the bet (=<50%), and with a small piece of the board (14430).";
    const int32_t roll = PercentRoll();
    // Raises unless the stab ratio is at most 0.35 and the roll beats the gene; a bet of half the
    // pot or less still raises.
    if (!(v.stab <= 0.35 && roll > v.gene)) return Raise(v, SizeWord::kMidsizeBluff, semiBluff);
    if (v.betRatio <= 0.5) return Raise(v, SizeWord::kMidsizeBluff, semiBluff);
    if (v.PotOddsAtLeast(InHundredths(Dec("3.5")))) {
      return CallToBluffTheRiver(
          v,
          "Smooth calling into human only with a small piece of the board, and setting up to "
          "bluff the River, with 3.5-1 pot odds or better, and we have a piece of the board "
          "(72112).");
    }
  }
  return false;
}

// The semi-bluff test of a GOOD draw against a bettor with chips; true when it acted.
bool GoodDrawTest(const TurnView& v) {
  // The bettor's stack is read from the current table by the bettor's seat index.
  const int64_t bettorStack = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable))
                                  .lngStacks.at(static_cast<size_t>(v.bettor));
  // Needs a good draw, a board value below 110, 20 big blinds left after the call, and a bettor
  // with at least 24 big blinds.
  if (!v.c.draws.Any() || v.boardValue >= 110 || v.stack - v.c.toCall < 20 * v.bigBlind ||
      bettorStack < 24 * v.bigBlind) {
    return false;
  }
  // All-in only from blind level 6 on, in a pot of at least 24 big blinds, covering a leading
  // user.
  if (v.PotAtLeastBigBlinds(24) && v.c.humanHoldsLead && v.c.coversHuman && v.blindLevel >= 6) {
    return AllIn(v, "Semi-bluff testing (5600).");
  }
  if (v.gene > 50) return Raise(v, SizeWord::kBigBluff, "Is this bluff too large (5601)?");
  // Without 3-1 pot odds this returns false and the later folds run.
  return v.PotOddsAtLeast(InHundredths(Dec("3"))) && Call(v);
}

// The folds before the plays that need the user; true when one folded.
bool Folds(const TurnView& v, double tolerance) {
  // A lone ace on top folds a call above half the tolerance, a pair below 12, or more than three
  // in the hand.
  if (v.boardRank[1] == 14 && v.boardRank[2] != 14 &&
      (v.ToCallAbove(tolerance / 2) || v.pairRank < 12 || v.inHand > 3)) {
    return Fold();
  }
  // A cash game folds pairs below 12 and any pair under an ace.
  if (v.cashGame && (v.pairRank < 12 || v.boardRank[1] == 14)) return Fold();
  if (v.entered > 1 && (v.betRatio > 0.61 || !v.flopChecked) && !v.c.draws.Any()) {
    return Fold();
  }
  if (v.c.otherPlayers > 2 && (v.ToCallAbove(2.5) || v.pairRank <= 10)) return Fold();
  // Fold runs only off the user's tournament table; at that table with the user in, false is
  // returned so the user plays go on.
  return !(!v.cashGame && v.table1 && v.c.humanInHand) && Fold();
}

// A pair just under a low top card, in an unraised pot.
bool LowBoardCall(const TurnView& v) {
  // Calls a pair within two ranks of a top card of 8-10 after one preflop raise, no postflop raise
  // and a call of 14 or less.
  return v.boardRank[1] - v.pairRank <= 2 && v.boardRank[1] >= 8 && v.boardRank[1] <= 10 &&
         v.preflopRaises == 1 && v.postflopRaises == 0 && !v.ToCallAbove(14) && Call(v);
}

bool FrequencyBluff(const TurnView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  if (v.gene <= 50 || !v.flopChecked || !v.c.humanHoldsLead || !v.c.hyperAggressiveHuman ||
      h.lngHumanRaisesBelowTopPair <= 0 || v.inHand != 2 || !v.c.stackExceedsPot) {
    return false;
  }
  const int64_t roll = PercentRoll();
  // In integers the raise needs 100 x raises > roll x (faced + 1): 3 raises in 9 faced gives 300
  // against roll x 10, so only rolls up to 29 raise.
  if (int64_t{100} * h.lngHumanRaisesBelowTopPair <= roll * (h.lngHumanBetsFacedBelowTopPair + 1)) {
    return false;
  }
  return Raise(v, SizeWord::kMidsizeBluff,
               "Fighting back against human with using my 'Frequency Bluff' check, based entirely "
               "on how often the human comes over the top of our stabs with less than top pair "
               "(07603).");
}

// After a bet on the flop: the user's small turn card, a third suited card, an ace.
Next AfterBetFlop(const TurnView& v) {
  // A pair at or below the third board card with no good draw folds before any play.
  if (v.pairRank <= v.boardRank[3] && !v.c.draws.Any()) return Done(Fold());
  const bool opening = v.c.humanHoldsLead && v.c.otherPlayers == 1 && v.postflopRaises == 0;
  // Heads-up and unraised against a leading user, a turn card of 8 or less off the main suit is a
  // card the user likely missed.
  if (opening && v.streetCardRank <= 8 && v.streetCardSuit != v.maxSuit) {
    if (SafeTexture(v)) {
      if (v.c.coversHuman && PercentRoll() <= 15) return Done(Raise(v, SizeWord::kBigBluff));
      return Next::kDrawOdds;
    }
    const int32_t roll = PercentRoll();
    if (roll <= 10) return Done(Raise(v, SizeWord::kBigBluff));
    // Outside a safe texture, the call needs a call of 5 or less, a roll within the gene and at
    // least five recorded user stabs.
    if (v.ToCallAbove(5) || roll > v.gene || udtHumanProfile.lngHumanStabs < 5) {
      return Done(Fold());
    }
    WritePlan("BetOutOnRiver");
    return Done(Call(v));
  }
  if (opening) {
    // A turn card that makes three of its suit lets a covering seat bluff on rolls up to 20, or
    // push a big draw into a pot of 24 big blinds.
    if (v.maxSuitCount == 3 && v.streetCardSuit == v.maxSuit && v.c.coversHuman) {
      if (PercentRoll() <= 20) return Done(Raise(v, SizeWord::kBigBluff));
      if (v.aggressive && v.PotAtLeastBigBlinds(24) && v.outs >= 12) {
        return Done(AllIn(v));
      }
      if (v.PotAtLeastBigBlinds(24) && v.c.draws.flush) return Done(AllIn(v));
    }
    return Next::kDrawOdds;
  }
  // Not heads-up, an ace on the turn folds an unsafe texture and raises a safe one on rolls up to
  // 20.
  if (v.streetCardRank == 14) {
    if (!SafeTexture(v)) return Done(Fold());
    if (PercentRoll() <= 20) return Done(Raise(v, SizeWord::kMidsizeBluff));
  }
  return Next::kDrawOdds;
}

bool DrawOdds(const TurnView& v) {
  // A good draw or 12+ outs calls 5-1 odds on a board value up to 109 with one entrant, on rolls
  // up to 80.
  if ((v.c.draws.Any() || v.outs >= 12) && v.PotOddsAtLeast(InHundredths(Dec("5"))) &&
      v.entered == 1 && v.boardValue <= 109 && PercentRoll() <= 80) {
    return Call(v);
  }
  if (v.entered == 1 && v.PotOddsAtLeast(InHundredths(Dec("6")))) {
    // At 6-1 odds, rolls above the gene call and the rest raise.
    return PercentRoll() > v.gene ? Call(v) : Raise(v, SizeWord::kMidsizeBluff);
  }
  return false;
}

bool StabberOnLowBoard(const TurnView& v) {
  const HumanProfileRecord& h = udtHumanProfile;
  if (!v.c.humanHoldsLead || !v.flopChecked || v.entered != 1 || v.boardRank[1] > 9 ||
      v.preflopRaises != 1) {
    return false;
  }
  const bool priced = (v.PotOddsAtLeast(InHundredths(Dec("2"))) && !v.ToCallAbove(3.5)) ||
                      v.PotOddsAtLeast(InHundredths(Dec("2.85")));
  if (!priced || h.lngHumanStabs <= 3) return false;
  // 100 x stab ratio - 35 at least the roll, without rounding.
  const int64_t chances = int64_t{h.lngHumanStabChances} + 1;
  const int64_t roll = PercentRoll();
  // With 5 stabs in 9 chances, 500 - 350 = 150 must reach roll x 10, so rolls up to 15 raise.
  if (int64_t{100} * h.lngHumanStabs - 35 * chances < roll * chances) return false;
  return Raise(v, SizeWord::kMidsizeBluff);
}

Next SecondPair(const TurnView& v) {
  const bool lead = v.c.humanHoldsLead;
  // The gene less 25 sets the small-raise limit: gene 50 raises on rolls up to 25, and gene 25 or
  // less leaves only rolls of 0 or below.
  if (PercentRoll() <= v.gene - 25) return Done(Raise(v, SizeWord::kSmallBluff));
  if (v.stab >= 0.3 && lead && v.postflopRaises <= 1 && v.pairRank >= 10) {
    const int32_t roll = PercentRoll();
    // With no postflop raise the raise needs no stab roll; otherwise the roll must fall within the
    // stab habit after a checked flop.
    if ((StabPercentReaches(roll) && v.flopChecked) || v.postflopRaises == 0) {
      return Done(
          Raise(v, SizeWord::kMidsizeBluff,
                "Staying power. The human is trying to chase me off my underpair (64532)."));
    }
    if (!DrawingTexture(v)) {
      return Done(
          Call(v, "Staying power. The human is trying to chase me off my underpair (64702)."));
    }
  }
  // After a flop bet the second pair goes straight to the draw raise, skipping the weak stab call.
  if (!v.flopChecked) return Next::kDrawRaise;
  // A low top card, a high pair with 3.9-1 odds, the user leading from position code 1, 6-1 odds
  // or a call of 2.5 or less raise.
  if (v.boardRank[1] <= 8 || (v.pairRank >= 12 && v.PotOddsAtLeast(InHundredths(Dec("3.9")))) ||
      (lead && HumanPositionCode() == 1) || v.PotOddsAtLeast(InHundredths(Dec("6"))) ||
      !v.ToCallAbove(2.5)) {
    return Done(Raise(v, SizeWord::kMidsizeBluff));
  }
  return Next::kWeakStabCall;
}

Next LowerPair(const TurnView& v) {
  // Without 3-1 odds, or with a pair below the third board card, only the weak stab call and the
  // last rules remain.
  if (!v.PotOddsAtLeast(InHundredths(Dec("3"))) || v.pairRank < v.boardRank[3]) {
    return Next::kWeakStabCall;
  }
  // A checked flop raises on rolls up to the gene less 35.
  if (PercentRoll() <= v.gene - 35 && v.flopChecked) return Done(Raise(v, SizeWord::kMidsizeBluff));
  if (v.stab >= 0.35 && v.c.humanHoldsLead && v.postflopRaises <= 1 && v.pairRank >= 10) {
    if (StabPercentReaches(PercentRoll()) && v.postflopRaises == 0) {
      return Done(
          Raise(v, SizeWord::kMidsizeBluff,
                "Staying power. The human is trying to chase me off my underpair (77532)."));
    }
    if (!DrawingTexture(v)) {
      return Done(
          Call(v, "Staying power. The human is trying to chase me off my underpair (64192)."));
    }
  }
  if (!v.flopChecked) return Next::kDrawRaise;
  if (v.boardRank[1] <= 8) return Done(Raise(v, SizeWord::kMidsizeBluff));
  if (v.PotOddsAtLeast(InHundredths(Dec("6"))) || !v.ToCallAbove(2.5)) {
    return Done(Raise(v, SizeWord::kBigBluff));
  }
  return Next::kWeakStabCall;
}

bool WeakStabCall(const TurnView& v) {
  // The pair must reach the third card of an unpaired board, or the fourth of a paired one.
  const bool piece = (Unpaired(v) && v.pairRank >= v.boardRank[3]) ||
                     (v.PairedBoard() && v.pairRank >= v.boardRank[4]);
  // Calls only heads-up after a checked flop, with a top card below 13, a bettor without dead
  // money and a bet up to 0.51 pot.
  if (!v.flopChecked || v.boardRank[1] >= 13 || !piece || v.bettorDeadMoney || v.betRatio > 0.51 ||
      v.inHand != 2) {
    return false;
  }
  return Call(v,
              "Smooth calling a weak stab on the Turn with a small piece of the board (and just "
              "the two of us), and less than a king as top card, not 'Bluffing the Call' on the "
              "River since we could win it outright if he is stabbing here (19900).");
}

bool DrawRaise(const TurnView& v) {
  if (!((v.c.humanHoldsLead && v.c.draws.Any()) || v.gutshotDraw) || v.postflopRaises != 0 ||
      v.betRatio >= 1.15) {
    return false;
  }
  const int32_t roll = PercentRoll();
  if ((StabPercentReaches(roll) && v.flopChecked) || roll <= 15) {
    return Raise(v, SizeWord::kMidsizeBluff);
  }
  // Gene 60 with 8 outs gives (60 + 500 + 80) / 1000 = 0.64, so bets up to 0.64 of the pot are
  // called.
  const double reach = (v.gene + 500 + 10.0 * v.outs) / 1000.0;
  return reach >= v.betRatio && Call(v);
}

// From the draw raise to the pot odds of the outs.
GridResult LastRules(const TurnView& v) {
  if (DrawRaise(v)) return GridResult::kActed;
  // A stabbing user's small unraised bet on a top card of 9 or less is called with a pair of 7+.
  if (v.stab > 0.3 && v.c.humanHoldsLead && v.betRatio <= 0.7 && v.postflopRaises == 0 &&
      v.pairRank >= 7 && v.boardRank[1] <= 9) {
    return Acted(Call(v,
                      "I have middle pair, human likes to stab, and the top card on board is 9 or "
                      "less. Making a tough call (56619). Was this a bad spot?"));
  }
  // Calls of 2.1 or less always call; larger ones call only when pot odds meet the outs.
  if (!v.ToCallAbove(2.1)) return Acted(Call(v));
  if (v.PotOddsMeetOuts(46)) return Acted(Call(v));
  return kPendingFold;
}

// From the draw odds on.
GridResult FromDrawOdds(const TurnView& v) {
  if (DrawOdds(v)) return GridResult::kActed;
  // A board value of 109+, a bet of 1.15 pot or more, or a top card of 14 leaves only the pending
  // Fold.
  if (!(v.boardValue < 109 && v.betRatio < 1.15 && v.boardRank[1] != 14)) return kPendingFold;
  if (StabberOnLowBoard(v)) return GridResult::kActed;
  // This test, unlike the one in SecondPairAfterCheckedFlop, also counts a pair reaching the
  // second card of a paired board.
  const bool secondPair =
      v.pairRank >= v.boardRank[2] || (v.PairedBoard() && v.pairRank >= v.boardRank[3]);
  const Next next = secondPair ? SecondPair(v) : LowerPair(v);
  if (next == Next::kActed) return GridResult::kActed;
  // kDrawRaise and a failed weak stab call both fall through to LastRules, which start with the
  // draw raise.
  if (next == Next::kWeakStabCall && WeakStabCall(v)) return GridResult::kActed;
  return LastRules(v);
}

GridResult DeadMoneyBelowTopPair(const TurnView& v, double tolerance) {
  const SeatRecord& s = v.Seat();
  const bool lead = v.c.humanHoldsLead;
  // With the user in, a good draw or 10+ outs calls unless the call is above 10, the bet above
  // half the pot and the odds below 3-1.
  if (v.c.humanInHand &&
      !(v.ToCallAbove(10) && v.betRatio > 0.5 && !v.PotOddsAtLeast(InHundredths(Dec("3")))) &&
      (v.c.draws.Any() || s.lngOuts >= 10)) {
    return Acted(Call(v));
  }
  // The dead-money fold limit is the tolerance plus 10, or any bet above 1.25 of the pot.
  if (v.ToCallAbove(tolerance + 10) || v.betRatio > 1.25) return Acted(Fold());
  const bool calm = (v.boardValue <= 200 || v.boardValue >= 300) && v.maxSuitCount != 4 &&
                    v.longestRun != 4 && v.gutshotRank == 0 && !v.threeHigh && !v.WheelBoard();
  // Anything but a calm board folds, as does a multiway small pair with no draw, a bet flop topped
  // by 9+, or a large call with a low pair.
  if (!calm || !(v.entered <= 1 || v.pairRank >= 11 || v.c.draws.Any()) ||
      !(v.flopChecked || v.boardRank[3] < 9) ||
      (v.ToCallAbove(4) && v.flopChecked && v.pairRank < 7) ||
      (v.ToCallAbove(5) && !v.flopChecked && v.pairRank < 9)) {
    return Acted(Fold());
  }
  if (!v.ToCallAbove(14) && v.c.humanInHand) {
    // Poor odds need odds below 4-1, either odds below 3-1 or no user lead, and a top card of 10+.
    const bool poorOdds = !v.PotOddsAtLeast(InHundredths(Dec("4"))) &&
                          (!v.PotOddsAtLeast(InHundredths(Dec("3"))) || !lead) &&
                          v.boardRank[1] >= 10;
    if (s.lngOuts >= 9 || v.c.draws.Any() || v.gene >= 80 || v.pairRank >= 10 || !poorOdds) {
      return Acted(Call(v));
    }
  }
  // Read as its own sentence: not limited to a call of 14 big blinds with the user in the hand.
  if (v.stab > 0.4 && lead && v.flopChecked) {
    // Multiway or facing a call above 8.5, this calls; otherwise it raises small.
    return Acted(v.entered > 1 || v.ToCallAbove(8.5) ? Call(v) : Raise(v, SizeWord::kSmallBluff));
  }
  if (v.PotOddsMeetOuts(46)) return Acted(Call(v));
  return kPendingFold;
}

}  // namespace

GridResult PairBelowTopCard(const TurnView& v) {
  // The tolerance is computed once and shared by the folds that compare a call with it.
  const double tolerance = BelowTopPairTolerance(v);
  if (v.deadMoney) return DeadMoneyBelowTopPair(v, tolerance);
  // The order matters: each section runs only when every one before it returned false.
  if (FirstRules(v, tolerance) || SecondPairAfterCheckedFlop(v) || GoodDrawTest(v) ||
      Folds(v, tolerance) || LowBoardCall(v) || FrequencyBluff(v)) {
    return GridResult::kActed;
  }
  // Only a flop that was bet runs AfterBetFlop; any Next but kActed continues at the draw odds.
  if (!v.flopChecked) {
    const Next next = AfterBetFlop(v);
    if (next == Next::kActed) return GridResult::kActed;
  }
  return FromDrawOdds(v);
}

}  // namespace velmora::turn_vs_bet
