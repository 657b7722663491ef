// The turn after a bet flop for a Tough or Aggressive seat with chips to spare: it slows down
// against a careful user or a raised pot, bluffs a scary board now and then, fires a
// continuation bet after its own flop bet, and bets its draws or represents a hand.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

// The user stabs rarely and plays few hands at a two-seat table, or rarely floats a flop bet.
bool ConservativeUser(const TurnView& v) {
  // Both forms need the user in the hand and a stab rate below 0.25; the play-ratio form counts
  // only at a two-seat table.
  return v.t.humanInHand && StabRate() < 0.25 &&
         ((PlayRatio() < 0.5 && udtEvent.lngSeatsPerTable == 2) || FlopCallRatio() < 0.25);
}

// A high board after a re-raised preflop.
bool HighBoardReraised(const TurnView& v) {
  return v.t.boardRank[4] >= 9 && v.t.preflopRaises > 1;
}

// Two pairs on the board, four to a flush or a straight, or a one-gap straight.
bool ScaryBoard(const TurnView& v) {
  return v.boardTwoPair || v.fourToFlushOrStraight || v.t.gutshotRank > 0;
}

const char* const kSlowingDown =
    ": Conservative player has me worried after flop was bet, we're slowing down to see what "
    "he's going to do next (54678c).";
const char* const kOftenFire =
    ": VERY scary board, the flop was bet, but human is checking to me here and I will often "
    "fire a bullet according to my aggro gene to see how strong his doubts really are "
    "(HU:21200c).";

const char* const kScaryContinuationBet =
    ": VERY scary board, I bet the flop and was called, and this is a continuation bet "
    "(HU:26239c).";

// Order is the priority: two postflop raises always check first, and the ConservativeUser bet
// entry has no board test of its own, so it only reaches cases the earlier ConservativeUser checks
// let through: the seat without the lead on the button, a flop call ratio of at least 0.35, and no
// three of a suit or three-card run.
const TurnRule kSlowDowns[] = {
    {.when = [](const TurnView& v) { return v.t.postflopRaises >= 2; }, .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           // The seat without the lead and off the button checks when the user stabs rarely.
           return StabRate() < 0.25 && v.t.humanInHand && !v.lead && !v.t.button;
         },
     .pass = kCheck,
     .note = ": Conservative human stabber has stabbed flop and is yet to act here, we'll slow "
             "down and see what he's going to do (HU:08678c)."},
    {.when = [](const TurnView& v) { return FlopCallRatio() < 0.35 && v.t.humanInHand && v.lead; },
     .pass = kCheck,
     .note = ": Conservative human rarely calls on flop, we're slowing way down (HU:47678c)."},
    {.when = [](const TurnView& v) { return ConservativeUser(v) && (v.lead || !v.t.button); },
     .pass = kCheck,
     .note = kSlowingDown},
    {.when = [](const TurnView& v) { return ConservativeUser(v) && FlopCallRatio() < 0.35; },
     .pass = kCheck,
     .note = ": Conservative player has me worried after flop was bet, slowing down "
             "(HU:25750c)."},
    {.when =
         [](const TurnView& v) {
           return ConservativeUser(v) && (v.t.maxSuitCount >= 3 || v.t.longestRun >= 3);
         },
     .pass = kCheck,
     .note = kSlowingDown},
    {.when = ConservativeUser,
     .pass = Bet(75, 90),
     .note = ": Conservative player has me worried after flop was bet, but is checking into me. "
             "Since the board doesn't show nay made draws, we're going to fire another bullet at "
             "him before slowing down (HU:24670c)."},
    {.when =
         [](const TurnView& v) {
           // The roll-based bet below is reached only when the user is in the hand and the seat is
           // on the button.
           return HighBoardReraised(v) && (!v.t.humanInHand || !v.t.button);
         },
     .pass = kCheck},
    {.when = HighBoardReraised,
     .roll = GenePlus<-35>,
     .pass = Bet(65, 80),
     .fail = kCheck,
     .note = ": VERY scary board, the flop was bet, human is checking to me here and I will "
             "occasionally fire a bullet according to my aggro gene to see how strong his doubts "
             "really are (HU:21440c)."},
    // A scary board: a bluff now and then, else a check.
    {.when = [](const TurnView& v) { return ScaryBoard(v) && !v.t.humanInHand; }, .pass = kCheck},
    // An Aggressive seat with a gene above 35 bets without a roll.
    {.when =
         [](const TurnView& v) {
           return ScaryBoard(v) && v.lead && v.t.Aggressive() && v.t.gene > 35;
         },
     .pass = Bet(65, 90),
     .note = kScaryContinuationBet},
    {.when = [](const TurnView& v) { return ScaryBoard(v) && v.lead; },
     .roll = AtMost<65>,
     .pass = Bet(65, 90),
     .fail = kCheck,
     .note = kScaryContinuationBet},
    {.when = [](const TurnView& v) { return ScaryBoard(v) && v.t.button; },
     .roll = [](const TurnView& v) { return v.t.Aggressive() && v.t.gene > 50 ? 100.0 : v.t.gene; },
     .pass = Bet(65, 90),
     .fail = kCheck,
     .note = ": VERY scary board, the flop was bet, human is checking to me here and I will "
             "occasionally fire a bullet according to my aggro gene to see how strong his doubts "
             "really are (HU:21200c)."},
    {.when = ScaryBoard,
     .roll = [](const TurnView& v) { return Round(v.t.gene / 2.5); },
     .pass = Bet(65, 80),
     .fail = kCheck,
     .note = ": VERY scary board, human bet the flop and I called, human is yet to act behind me "
             "here, but we're going to see if he can take the heat now and then (HU:45831c)."},
    // Other boards, the user has checked to the seat.
    {.when = [](const TurnView& v) { return v.t.button && v.t.postflopRaises >= 2; },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.button && v.drawOrGutshot; },
     .pass = Bet(65, 100),
     .note = ": VERY scary board, the flop was bet, but human is checking to me here and I will "
             "often fire a bullet since I have a GOOD draw (HU:21980c)."},
    {.when = [](const TurnView& v) { return v.t.button && v.t.postflopRaises == 0; },
     .roll =
         [](const TurnView& v) {
           // An Aggressive seat gets a bound of 100; otherwise a leader gets 65 and a non-leader
           // 80.
           if (v.t.Aggressive()) return 100.0;
           return v.lead ? 65.0 : 80.0;
         },
     .pass = Bet(65, 90),
     .note = kOftenFire},
    {.when = [](const TurnView& v) { return v.t.button && v.t.postflopRaises == 1; },
     .roll = [](const TurnView& v) { return v.lead ? 25.0 : 50.0; },
     .pass = Bet(65, 100),
     .note = kOftenFire},
    // Three high cards after a raised preflop: a pair slows down.
    {.when = [](const TurnView& v) { return v.t.threeHigh && v.t.preflopRaises > 0; },
     .roll = [](const TurnView& v) { return v.t.ownHandValue > 100 ? 80.0 : 0.0; },
     .pass = kCheck},
};

// Tried only when ContinuationBet's gate passes; the last entry has no condition of its own.
const TurnRule kContinuationBets[] = {
    {.when = [](const TurnView& v) { return v.t.maxSuitCount == 3 || v.t.threeHigh; },
     .pass = Bet(65, 80),
     .note = ": We're making a continuation bet, attempting to kill the pot odds for any draws "
             "(HU:87902c)."},
    {.when = [](const TurnView& v) { return v.t.boardRank[1] > 6; },
     .pass = Bet(65, 80),
     .note = ": We're making a continuation bet, representing Top Pair (HU:53922c)."},
    {.pass = Bet(50, 75),
     .note = ": We're making a continuation bet against a board of low cards (2-6), threatening "
             "even a small made pair (HU:88712c)."},
};

const TurnRule kDrawBets[] = {
    {.when = DrawOrGutshotHeld,
     .pass = Bet(50, 65),
     .note = ": We're making a defensive bet to see the River card (or win it here) with our "
             "good draw (HU:51342c)."},
    {.when = [](const TurnView& v) { return v.t.outs >= 9; },
     .pass = Bet(50, 65),
     .note = ": We're making a defensive bet to see the River card (or win it here) with at least "
             "9 outs (HU:51776c)."},
};

// Used by AnyStabMark as the gate for kRepresentingBets; a paired board or three of a suit counts
// only with no postflop raise, and two overcards use a bound of 35.
const TurnRule kRepresentingMarks[] = {
    {.when =
         [](const TurnView& v) {
           return v.t.boardValue > 100 && v.t.boardValue < 108 && v.t.postflopRaises == 0;
         },
     .roll = GenePlus<>},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount >= 3 && v.t.postflopRaises == 0; },
     .roll = GenePlus<>},
    {.when = [](const TurnView& v) { return v.t.overcards == 2; }, .roll = AtMost<35>},
};

// The first entry whose condition matches decides the size, so a board value above 100 always
// takes the 45 to 60 bet.
const TurnRule kRepresentingBets[] = {
    {.when = [](const TurnView& v) { return v.t.boardValue > 100; },
     .pass = Bet(45, 60),
     .note = ": Representing a pair on the board, as though we want a call (HU:68562c)."},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount >= 3 || v.t.longestRun >= 3; },
     .pass = Bet(50, 75),
     .note = ": Representing the big draw on board (HU:45336c)."},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount >= 2 || v.t.twoHigh; },
     .pass = Bet(70, 105),
     .note = ": Representing that we are killing pot odds for draws on board (HU:33400c)."},
    {.when = [](const TurnView& v) { return v.t.boardRank[1] >= 8 && v.t.boardRank[1] <= 12; },
     .pass = Bet(50, 85),
     .note = ": Making a RND Betsize on various misc conditions merely to confuse (69921c)."},
    {.pass = Bet(50, 75), .note = ": Representing top pair, or some hidden hand (HU:9941c)."},
};

// After its own called flop bet against the user, on a board without four of a suit; a seat
// that is not Aggressive skips it on a roll above gene + 20.
bool ContinuationBet(const TurnView& v) {
  if (!v.t.humanInHand || v.t.postflopRaises != 0 || v.t.maxSuitCount >= 4 || !v.lead) {
    return false;
  }
  // The roll is drawn before the Aggressive test, so every seat that passes the gate draws one.
  const int32_t r = PercentRoll();
  if (!v.t.Aggressive() && r > v.t.gene + 20) return false;
  return RunTurnRules(kContinuationBets, v) == TurnOutcome::kDecided;
}

}  // namespace

bool TurnAfterBetFlop(const TurnView& v) {
  // Any outcome other than kNone ends the turn here, returning true only when a rule decided.
  const TurnOutcome o = RunTurnRules(kSlowDowns, v);
  if (o != TurnOutcome::kNone) return o == TurnOutcome::kDecided;
  if (ContinuationBet(v)) return true;
  if (RunTurnRules(kDrawBets, v) == TurnOutcome::kDecided) return true;
  // Without a passing mark the function returns false and no bet is made.
  if (!AnyStabMark(kRepresentingMarks, v)) return false;
  return RunTurnRules(kRepresentingBets, v) == TurnOutcome::kDecided;
}

}  // namespace velmora
