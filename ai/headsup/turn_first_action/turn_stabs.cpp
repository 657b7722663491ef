// The stabs and continuation bets of a Tough or Aggressive seat on the turn with chips to spare:
// a bet where the board scares, then by how the flop went, a stab after a checked flop on the
// button or acting first, or a second bet, a slow-down or a bluff after a bet flop.
#include "ai/common/computer_player_frame.h"
#include "ai/headsup/turn_first_action/turn_sections.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"

namespace velmora {

namespace {

bool TwoSeatTable() {
  return udtEvent.lngSeatsPerTable == 2;
}

// Runs before any other section. A hand of 108 or more that uses a hole card is left to the grid.
// Otherwise a scary board is bet at 65 to 90% of the pot when there was no postflop raise, or only
// one raise with the seat on the button.
const TurnRule kEntry[] = {
    {.when = [](const TurnView& v) { return v.t.ownHandValue >= 108 && v.t.holeCardsUsed != 0; },
     .pass = kToGrid},
    // The board scares: two pairs on it after a checked flop on the button, or four to a flush
    // or a straight.
    {.when =
         [](const TurnView& v) {
           const bool scary =
               (v.boardTwoPair && v.t.button && v.t.flopChecked) || v.fourToFlushOrStraight;
           return scary && (v.t.postflopRaises == 0 || (v.t.postflopRaises == 1 && v.t.button));
         },
     .pass = Bet(65, 90)},
};

// The flop was checked around and the user has checked the turn to the seat.
const TurnRule kButtonAfterCheckedFlop[] = {
    {.when =
         [](const TurnView& v) {
           // No roll is drawn here: the bet is made whenever the user is in the hand at a two-seat
           // table and either PlayRatio is below 0.65 or StabRate is below 0.25.
           return v.t.humanInHand && TwoSeatTable() && (PlayRatio() < 0.65 || StabRate() < 0.25);
         },
     .pass = Bet(65, 90)},
    {.when = [](const TurnView& v) { return v.t.Aggressive(); },
     .roll = AtMost<95>,
     .pass = Bet(50, 85)},
    {.when = [](const TurnView& v) { return v.t.humanMultiRaisedPreflop; },
     .roll = AtMost<50>,
     .pass = kCheck},
    {.when = [](const TurnView& v) { return StabRate() > 0.65 && v.t.humanInHand; },
     .roll = AtMost<80>,
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.boardRank[4] >= 9; },
     .roll = [](const TurnView& v) { return v.t.postflopRaises > 0 ? 100.0 : 35.0; },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return !v.t.Aggressive() && v.t.blindLevel < 4 && v.t.preflopRaises == 0;
         },
     .roll = AtMost<65>,
     .pass = kCheck,
     .note = ": Checking to a small pot where there was no preflop raise (not worth bother), to "
             "preserve my stabbing credibility (72110a)."},
    {.when = FourToFlushOrStraight,
     .roll = [](const TurnView& v) { return v.t.postflopRaises > 0 ? 100.0 : 50.0; },
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.lead; }, .pass = Bet(50, 75)},
};

// Rows with a test but no limit mark whenever their test holds, and the last row marks on rolls up
// to 70 with no test. One passing mark is enough to let the stab table run.
const TurnRule kButtonStabMarks[] = {
    {.roll = GenePlus<>},
    {.when = [](const TurnView& v) { return LowUnpairedCards(v.t) && v.t.preflopRaises <= 1; }},
    {.when = [](const TurnView& v) { return v.t.boardValue > 100; }, .roll = GenePlus<>},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount >= 3; }},
    {.when = DrawOrGutshotHeld},
    {.when = [](const TurnView& v) { return v.t.outs >= 8; }},
    {.when = [](const TurnView& v) { return v.t.overcards == 2; }},
    {.roll = AtMost<70>},
};

bool ThreeSuitedOrHigh(const TurnView& v) {
  return v.t.maxSuitCount >= 3 || v.t.threeHigh;
}
bool TwoSuitedOrHigh(const TurnView& v) {
  return v.t.maxSuitCount >= 2 || v.t.twoHigh;
}
bool MiddleTopCard(const TurnView& v) {
  return v.t.boardRank[1] >= 8 && v.t.boardRank[1] <= 12;
}

// The last row has no test, so once any mark passes this table always bets. Sizes run from 70 to
// 105% of the pot for three to a suit or threeHigh, down to 60 to 75% otherwise.
const TurnRule kButtonStabs[] = {
    {.when = ThreeSuitedOrHigh,
     .pass = Bet(70, 105),
     .note = ": STABBING at FLOP (86883a) with a potsize bet due to presence of draw dangers."},
    {.when = TwoSuitedOrHigh,
     .pass = Bet(70, 90),
     .note = ": STABBING at FLOP (86881a) with a potsize bet due to presence of draw dangers."},
    {.when = MiddleTopCard, .pass = Bet(65, 90), .note = ": STABBING at FLOP (83321a)."},
    {.pass = Bet(60, 75), .note = ": STABBING at FLOP (88121a)."},
};

// The flop was checked around and the seat acts first.
const TurnRule kFirstAfterCheckedFlop[] = {
    {.when = [](const TurnView& v) { return v.t.humanInHand && v.lead; },
     .roll = AtMost<70>,
     .pass = Bet(50, 70)},
    {.when = [](const TurnView& v) { return v.t.humanMultiRaisedPreflop && !v.lead; },
     .roll = AtMost<65>,
     .pass = kCheck},
    {.when = [](const TurnView& v) { return v.t.Aggressive(); },
     .roll = AtMost<90>,
     .pass = Bet(65, 90)},
    {.when =
         [](const TurnView& v) {
           return v.t.humanInHand && TwoSeatTable() && (PlayRatio() < 0.6 || StabRate() < 0.2);
         },
     .pass = Bet(65, 90)},
    {.when = [](const TurnView& v) { return v.t.boardRank[4] >= 9; },
     .roll = [](const TurnView& v) { return v.t.preflopRaises > 1 ? 100.0 : 70.0; },
     .pass = kCheck},
    {.when = FourToFlushOrStraight,
     .roll = [](const TurnView& v) { return v.t.postflopRaises > 0 ? 100.0 : 35.0; },
     .pass = kCheck},
    {.when =
         [](const TurnView& v) {
           return !v.t.Aggressive() && v.t.blindLevel < 5 && v.t.preflopRaises == 0;
         },
     .roll = AtMost<50>,
     .pass = kCheck,
     .note = ": Checking to a small pot where there was no preflop raise (not worth bother), to "
             "preserve my stabbing credibility (7780a)."},
};

// The seat that made the last bet or raise of the hand marks on rolls up to 90.
const TurnRule kLeadStabMark[] = {
    {.when = [](const TurnView& v) { return v.lead; }, .roll = AtMost<90>},
};
// Low cards without a pair after a raised preflop bet at once.
const TurnRule kLowCardsBet[] = {
    {.when =
         [](const TurnView& v) {
           return v.t.ownHandValue < 100 && v.t.hole1Rank <= 7 && v.t.preflopRaises > 0;
         },
     .pass = Bet(50, 85)},
};
// As on the button, a row without a limit marks whenever its test holds, such as 10 or more outs
// or the AK starting hand class.
const TurnRule kFirstStabMarks[] = {
    {.when =
         [](const TurnView& v) {
           return v.t.ownHandValue < 100 && v.t.overcards == 0 && v.t.preflopRaises <= 1;
         },
     .roll = AtMost<70>},
    {.when = [](const TurnView& v) { return v.t.boardValue > 100; }, .roll = GenePlus<>},
    {.when = [](const TurnView& v) { return v.t.maxSuitCount >= 3; }, .roll = GenePlus<>},
    {.when = DrawOrGutshotHeld, .roll = AtMost<90>},
    {.when = [](const TurnView& v) { return v.t.outs >= 10; }},
    {.when = [](const TurnView& v) { return v.t.overcards == 2; }, .roll = AtMost<50>},
    {.when = [](const TurnView& v) { return v.t.Seat().strStartingHandClass == "AK"; }},
};

// The final row has no test, so reaching this table always ends in a bet.
const TurnRule kFirstStabs[] = {
    {.when = ThreeSuitedOrHigh,
     .pass = Bet(80, 110),
     .note = ": STABBING at FLOP (86802b) with a potsize bet due to presence of draw dangers."},
    {.when = TwoSuitedOrHigh,
     .pass = Bet(70, 105),
     .note = ": STABBING at FLOP (86881b) with a potsize bet due to presence of draw dangers."},
    {.when = MiddleTopCard, .pass = Bet(65, 90), .note = ": STABBING at FLOP (83321b)."},
    {.pass = Bet(50, 85), .note = ": STABBING at FLOP (88121b)."},
};

bool Decided(TurnOutcome o) {
  return o == TurnOutcome::kDecided;
}

// Rules that end the family, then the marks; a stab is bet only when one of them passed.
bool ButtonAfterCheckedFlop(const TurnView& v) {
  // kGrid from the family also returns false, and false means the made-hand grid decides.
  const TurnOutcome o = RunTurnRules(kButtonAfterCheckedFlop, v);
  if (o != TurnOutcome::kNone) return Decided(o);
  if (!AnyStabMark(kButtonStabMarks, v)) return false;
  return Decided(RunTurnRules(kButtonStabs, v));
}

bool FirstAfterCheckedFlop(const TurnView& v) {
  const TurnOutcome o = RunTurnRules(kFirstAfterCheckedFlop, v);
  if (o != TurnOutcome::kNone) return Decided(o);
  // The lead mark's roll is drawn before the low-cards bet, so it is used up even when that bet
  // decides.
  const bool leadMark = AnyStabMark(kLeadStabMark, v);
  if (Decided(RunTurnRules(kLowCardsBet, v))) return true;
  const bool otherMark = AnyStabMark(kFirstStabMarks, v);
  // With no mark the seat does not stab, and the grid decides.
  if (!leadMark && !otherMark) return false;
  return Decided(RunTurnRules(kFirstStabs, v));
}

}  // namespace

bool TurnStabsAndContinuationBets(const TurnView& v) {
  // A non-kNone entry outcome ends the section: kDecided returns true, and kGrid returns false for
  // the grid.
  const TurnOutcome entry = RunTurnRules(kEntry, v);
  if (entry != TurnOutcome::kNone) return Decided(entry);
  if (!v.t.flopChecked) return TurnAfterBetFlop(v);
  return v.t.button ? ButtonAfterCheckedFlop(v) : FirstAfterCheckedFlop(v);
}

}  // namespace velmora
