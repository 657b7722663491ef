/*
 * Applies one decided action of udtHand.lngActingSeat. It binds that seat's record and stack into
 * an Acting view and dispatches on the word, and each Apply function updates pot, current bet,
 * raise size and counters in udtHand. Counting happens at every table, while delays, images and
 * sounds happen only when Acting::Shown holds. Narration and habit counts run only at table 1,
 * after the chips have moved. Later actions rely on lngCurrentBet and lngLastRaiseSize left by
 * earlier ones in the round.
 */
#include "engine/hand/apply_action.h"

#include <array>
#include <exception>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/sound_effects.h"
#include "core/table_state.h"
#include "engine/between_hands/human_habits.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/narration.h"
#include "engine/hand/seat_labels.h"
#include "engine/hand/think_delays.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/chip_stacks.h"

namespace velmora {

namespace {

// Where an action's displays happen: table 1 only, and not while the hand is zipped.
struct Acting {
  // record and stack are references, so PutIn's changes land directly in udtSeats and the current
  // table's stacks.
  int32_t seat;
  int32_t round;
  SeatRecord& record;
  int32_t& stack;
  bool tableOne;
  bool Shown() const { return tableOne && !udtHand.booZipActive; }
  // Indexed by the betting round with at(), so a round outside lngRoundBets throws.
  int32_t& RoundBet() { return record.lngRoundBets.at(static_cast<size_t>(round)); }
};

void ThinkDelay(const Acting& a, const std::string& word) {
  // Only shown computer seats wait, and not at all when realism delays are turned off.
  if (a.Shown() && a.seat != 1 && !udtPreferences.booDisableAIRealismActions) {
    DelayComputerAction(word);
  }
}

// Moves chips from the stack into the seat's round bet, hand total and (optionally) the pot.
void PutIn(Acting& a, int32_t amount, bool intoPot) {
  a.stack = SubL(a.stack, amount);
  // A seat counts as all-in only when its stack reaches exactly 0. PutIn does not compare the
  // amount with the stack.
  if (a.stack == 0) udtHand.lngPlayersAllIn = AddL(udtHand.lngPlayersAllIn, 1);
  a.RoundBet() = AddL(a.RoundBet(), amount);
  a.record.lngHandTotalBet = AddL(a.record.lngHandTotalBet, amount);
  // Bet passes false so the pot-ratio can be taken against the pot before the bet, then adds it
  // itself.
  if (intoPot) udtHand.lngPot = AddL(udtHand.lngPot, amount);
}

void ShowChipsPutIn(const Acting& a, int32_t roundTotal) {
  DrawSeatChipStack(a.seat, roundTotal);
  RefreshSeatLabels();
}

void TakeFoldedCardsAway(const Acting& a) {
  TableForm& form = *frmTable;
  // Folded cards are never left face up: dealt face up, or peeked at while the seat folds.
  for (Image* image : {&form.img1stFaceUpCard[a.seat], &form.img2ndFaceUpCard[a.seat]}) {
    EmptyAndHide(*image);
    image->ZOrder(vbSendToBack);
  }
  form.imgDealtCards[a.seat].Enabled = false;
  form.imgDealtCards[a.seat].Visible = false;
  if (a.seat == 1) {
    EmptyAndHide(form.imgHumanCardsShown[1]);
    EmptyAndHide(form.imgHumanCardsShown[2]);
  }
  // While zipping, the cards are still removed, but no folded-cards image appears and no sound
  // plays.
  if (udtHand.booZipActive) return;
  Image& folded = form.imgFoldedCards[a.seat];
  folded.Enabled = true;
  folded.ZOrder(vbSendToBack);
  folded.Visible = true;
  PlaySoundEffect(a.seat == 1 ? "USERFOLDING" : "AIFOLDING");
}

void ApplyFold(Acting& a) {
  a.record.booInHand = false;
  // The fold counts at every table; only the displays below are limited to table 1.
  udtHand.lngPlayersInHand = SubL(udtHand.lngPlayersInHand, 1);
  if (!a.tableOne) return;
  ThinkDelay(a, "Fold");
  TakeFoldedCardsAway(a);
  // The zip to hand's end starts only when the human seat is played by AI logic and the preference
  // asks for it.
  if (a.seat == 1 && booUseAILogicForHumanPlay && udtPreferences.booZipToEndOfHandWhenFolded) {
    PauseSeconds(0.3);
    udtHand.booZipActive = true;
  }
}

void ApplyCheck(Acting& a, RoundCounts& counts) {
  ++counts.checks;
  // A preflop check can only be the big blind's option, so it counts as a limp.
  if (a.round == 1 && a.record.strBlindMarker == "BB") ++udtHand.lngPreflopLimpers;
  if (!a.Shown()) return;
  ThinkDelay(a, "Check");
  Image& mark = frmTable->imgCheckmark[a.seat];
  mark.Enabled = true;
  mark.Visible = true;
  mark.ZOrder(vbBringToFront);
  PlaySoundEffect("CHECKMARK");
  if (a.seat == 1 && a.record.strBlindMarker == "BB" && a.round == 1) udtHand.booHumanLimped = true;
}

void ApplyCall(Acting& a, int32_t amount) {
  PutIn(a, amount, true);
  MarkSeatEnteredPot(a.seat);
  // A call after a raise counts as a raise caller for its round. An unraised preflop call counts
  // as a limp, and as an early limp at position codes 6 to 8.
  if (udtHand.lngRaisesThisRound > 0) {
    if (a.round == 1) {
      ++udtHand.lngPreflopRaiseCallers;
    } else {
      ++udtHand.lngPostflopRaiseCallers;
    }
  } else if (a.round == 1) {
    ++udtHand.lngPreflopLimpers;
    if (a.record.lngPositionCode >= 6 && a.record.lngPositionCode <= 8) ++udtHand.lngEarlyLimpers;
  }
  if (a.Shown()) {
    ThinkDelay(a, "Call");
    ShowChipsPutIn(a, a.RoundBet());
    PlaySoundEffect("CHIPSBETORCALL");
    if (a.stack == 0) PlaySoundEffect("VOICEADVISEOFCALLALLIN");
    if (a.seat == 1) {
      // The human limps when calling preflop while the bet still stands at the big blind.
      if (a.round == 1 && udtHand.lngCurrentBet == udtEvent.lngBigBlind) {
        udtHand.booHumanLimped = true;
      } else if (a.round > 1) {
        ++udtHand.lngHumanPostflopCalls;
      }
    }
  }
  // A call answers the bet, so nothing is left uncalled.
  if (a.tableOne) udtHand.lngUncalledBet = 0;
}

// The opening bet over the pot before it, to two decimals; a bet into an empty pot has the
// ratio 0 rather than a division by zero.
double FirstBetPotRatio(int32_t amount, int32_t potBefore) {
  if (potBefore == 0) return 0.0;
  // The ratio is rounded by formatting: 50 into 150 gives 0.333, formatted ".33", read back as
  // 0.33.
  return Val(Format(static_cast<double>(amount) / potBefore, "#########.00"));
}

void ApplyBet(Acting& a, int32_t amount, RoundCounts& counts) {
  counts.checks = 0;
  PutIn(a, amount, false);
  // Taken before the pot grows at the next step, so it compares the bet with the pot it was made
  // into.
  udtHand.dblFirstBetPotRatio = FirstBetPotRatio(amount, udtHand.lngPot);
  if (booGMMode && a.tableOne) {
    frmTable->cmdFirstBetPercentileOfPot.Caption =
        "First Bet-Pot Percentile:  " + Format(udtHand.dblFirstBetPotRatio, "#########.00%");
  }
  udtHand.lngPot = AddL(udtHand.lngPot, amount);
  udtHand.lngLastAggressorSeat = a.seat;
  a.record.booOpenedBetting = true;
  MarkSeatEnteredPot(a.seat);
  // A new bet restarts the round's raises, and the raise size is at least the big blind: a bet of
  // 40 with a big blind of 100 sets it to 100.
  udtHand.lngRaisesThisRound = 0;
  udtHand.lngLastRaiseSize = amount >= udtEvent.lngBigBlind ? amount : udtEvent.lngBigBlind;
  udtHand.lngCurrentBet = amount;
  if (a.Shown()) {
    ThinkDelay(a, "Bet");
    ShowChipsPutIn(a, a.RoundBet());
    PlaySoundEffect("CHIPSBETORCALL");
    if (a.stack == 0) PlaySoundEffect("VOICEADVISEOFALLIN");
  }
  // At table 1 the whole bet stays uncalled until someone calls it.
  if (a.tableOne) udtHand.lngUncalledBet = amount;
}

// The class of a preflop raise by the raiser's position; a blind at position code 5 or lower,
// and the button or cutoff of a hand dealt to five or fewer, leave it as it was.
struct RaiseClassRow {
  // Rows are tried in order and the first whose code range, blind state and players dealt in all
  // match sets its flag and class.
  int32_t lowestCode, highestCode;
  bool blind;
  int32_t mostDealtInExcluded;  // the row needs more players dealt in than this
  bool HandRecord::*flag;
  const char* positionClass;
};

// The blind row comes first, so a blind at codes 6 to 10 is classed Blinds, never Early. Late
// needs more than five players dealt in.
constexpr std::array<RaiseClassRow, 4> kRaiseClasses{{
    {6, 10, true, 0, &HandRecord::booRaiseFromBlinds, "Blinds"},
    {6, 8, false, 0, &HandRecord::booRaiseFromEarly, "Early"},
    {3, 5, false, 0, &HandRecord::booRaiseFromMiddle, "Middle"},
    {1, 2, false, 5, &HandRecord::booRaiseFromLate, "Late"},
}};

void ClassifyPreflopRaise(const SeatRecord& raiser) {
  const int32_t code = raiser.lngPositionCode;
  const bool blind = !raiser.strBlindMarker.empty();
  for (const RaiseClassRow& row : kRaiseClasses) {
    if (code < row.lowestCode || code > row.highestCode || blind != row.blind ||
        udtHand.lngPlayersDealtIn <= row.mostDealtInExcluded) {
      continue;
    }
    udtHand.*row.flag = true;
    udtHand.strRaiserPositionClass = row.positionClass;
    return;
  }
}

void PlayRaiseSounds(const Acting& a) {
  // The round's first raise uses the raise sounds, any later one the re-raise sounds. The voice
  // also says whether the raiser is now all-in.
  const bool first = udtHand.lngRaisesThisRound == 1;
  PlaySoundEffect(first ? "CHIPSRAISE" : "CHIPSRERAISE");
  if (a.stack > 0) {
    PlaySoundEffect(first ? "VOICEADVISEOFRAISE" : "VOICEADVISEOFRERAISE");
  } else {
    PlaySoundEffect(first ? "VOICEADVISEOFRAISEALLIN" : "VOICEADVISEOFRERAISEALLIN");
  }
}

void ApplyRaise(Acting& a, int32_t amount, RoundCounts& counts) {
  counts.checks = 0;
  PutIn(a, amount, true);
  // The seat's whole bet this round after the raise, which becomes the new current bet.
  const int64_t newTotal = a.RoundBet();
  udtHand.lngLastAggressorSeat = a.seat;
  MarkSeatEnteredPot(a.seat);
  ++udtHand.lngRaisesThisRound;
  if (a.round == 1) {
    if (udtHand.lngPreflopRaises == 0) udtHand.lngFirstPreflopRaiserSeat = a.seat;
    ++udtHand.lngPreflopRaises;
  } else {
    ++udtHand.lngPostflopRaises;
  }
  // A raise too short to reach the last increment adds what it has to that increment.
  const int64_t bet = udtHand.lngCurrentBet;
  const int64_t lastRaise = udtHand.lngLastRaiseSize;
  // Trace: current bet 100, last raise 100, seat had 0 in and puts in 300. newTotal is 300 and the
  // test is 300 < -100, false. The last raise becomes 200 and the current bet 300.
  const bool shortRaise = amount < (bet - newTotal) + lastRaise;
  udtHand.lngLastRaiseSize = ToLong(shortRaise ? (newTotal - bet) + lastRaise : newTotal - bet);
  udtHand.lngCurrentBet = ToLong(newTotal);
  if (a.round == 1) {
    udtHand.lngPreflopRaiseCallers = 0;
    udtHand.lngPreflopRaiserPosition = a.record.lngPositionCode;
  } else {
    udtHand.lngPostflopRaiseCallers = 0;
    udtHand.lngPostflopRaiserPosition = a.record.lngPositionCode;
  }
  a.record.booRaisedThisRound = true;
  if (a.round == 1) {
    ClassifyPreflopRaise(a.record);
    const bool lateOrBlind = !a.record.strBlindMarker.empty() || a.record.lngPositionCode == 1 ||
                             a.record.lngPositionCode == 2;
    // A steal is the first preflop raise with no other seat in the hand marked as entered (the
    // count was just redone to include the raiser), six or more dealt in, from a blind or codes 1
    // to 2.
    if (udtHand.lngPreflopRaises == 1 && udtHand.lngPlayersEntered == 1 &&
        udtHand.lngPlayersDealtIn > 5 && lateOrBlind) {
      a.record.booStealRaise = true;
    }
  }
  if (a.Shown()) {
    ThinkDelay(a, "Raise");
    ShowChipsPutIn(a, a.RoundBet());
    PlayRaiseSounds(a);
  }
  // At table 1 only the raise increment over the previous bet stays uncalled.
  if (a.tableOne) udtHand.lngUncalledBet = udtHand.lngLastRaiseSize;
}

}  // namespace

// Recounts from scratch rather than adding one, so seats that folded after entering drop out of
// lngPlayersEntered. A throw from at() skips the count, leaving lngPlayersEntered as it was.
void MarkSeatEnteredPot(int32_t lngSeat) {
  try {
    udtSeats.at(static_cast<size_t>(lngSeat)).booEnteredPot = true;
    int32_t entered = 0;
    for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
      const SeatRecord& record = udtSeats.at(static_cast<size_t>(seat));
      if (record.booInHand && record.booEnteredPot) ++entered;
    }
    udtHand.lngPlayersEntered = entered;
  } catch (const std::exception&) {
  }
}

void ApplyAction(const std::string& word, int32_t amount, RoundCounts& counts) {
  const int32_t seat = udtHand.lngActingSeat;
  // at() throws here on a seat out of range, and nothing in this function catches it.
  Acting a{seat, udtHand.lngBettingRound, udtSeats.at(static_cast<size_t>(seat)),
           CurrentTable().lngStacks.at(static_cast<size_t>(seat)), AtTableOne()};
  if (word == "Fold") {
    ApplyFold(a);
  } else if (word == "Check") {
    ApplyCheck(a, counts);
  } else if (word == "Call") {
    ApplyCall(a, amount);
  } else if (word == "Bet") {
    ApplyBet(a, amount, counts);
  } else if (word == "Raise") {
    ApplyRaise(a, amount, counts);
  } else {
    // An unknown word returns before narration and habit counting, so it leaves no trace at all.
    return;
  }
  if (!a.tableOne) return;
  NarrateAction(word, seat, amount);
  // Habits are counted for every raise at table 1 and every action of seat 1.
  if (word == "Raise" || seat == 1) CountHumanHabits(word, seat);
}

}  // namespace velmora
