/*
 * Plays one betting round and ends it. PlayBettingRound repeats PlayOneTurn, which moves to the
 * next seat in the hand, gets a decision into udtAIDecision from the human or computer logic, and
 * hands it to ApplyAction. ClosingTest then says whether to go on, stop, or end the hand
 * uncontested. Otherwise EndRound gathers bets, refunds uncalled chips, resets per-round state and
 * deals the next board cards. HandFlags carries runOut and uncontested across rounds; with runOut
 * set, no turns are played.
 */
#include "engine/hand/betting_round.h"

#include <algorithm>

#include "core/board_analysis.h"
#include "core/developer_flags.h"
#include "core/evaluator.h"
#include "core/event_state.h"
#include "core/pauses.h"
#include "core/preferences_state.h"
#include "core/running_notes.h"
#include "core/table_state.h"
#include "engine/between_hands/human_habits.h"
#include "engine/hand/apply_action.h"
#include "engine/hand/decision_dispatch.h"
#include "engine/hand/hand_context.h"
#include "engine/hand/hand_setup.h"
#include "engine/hand/narration.h"
#include "engine/hand/seat_labels.h"
#include "engine/user_turn/human_turn.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"
#include "table/view/card_images.h"
#include "table/view/chip_stacks.h"
#include "table/view/table_display.h"

namespace velmora {

namespace {

constexpr int32_t kActingYellow = RGB(255, 255, 192);
constexpr int32_t kNameWhite = RGB(255, 255, 255);

int32_t StackOf(int32_t seat) {
  return CurrentTable().lngStacks.at(static_cast<size_t>(seat));
}

int32_t RoundBetOf(int32_t seat) {
  return udtSeats.at(static_cast<size_t>(seat))
      .lngRoundBets.at(static_cast<size_t>(udtHand.lngBettingRound));
}

void HideCheckmark(int32_t seat) {
  Image& mark = frmTable->imgCheckmark[seat];
  mark.Enabled = false;
  mark.Visible = false;
  mark.ZOrder(vbSendToBack);
}

// At least one seat must be in the hand, or this loop does not end.
void AdvanceToNextSeatInHand() {
  do {
    udtHand.lngActingSeat = NextSeat(udtHand.lngActingSeat);
  } while (!udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat)).booInHand);
}

void Decide() {
  const int32_t seat = udtHand.lngActingSeat;
  // Only seat 1 at table 1, without AI logic, waits for the human. During a zip the human folds
  // without being asked.
  if (AtTableOne() && seat == 1 && !booUseAILogicForHumanPlay) {
    CountHumanTurnHabits();
    if (udtHand.booZipActive) {
      udtAIDecision = NamedAmountRecord{"Fold", 0};
    } else {
      AwaitHumanDecision();
    }
    return;
  }
  DecideForComputerSeat();
}

enum class TurnResult { kNextTurn, kRoundOver, kUncontested };

TurnResult ClosingTest(const RoundCounts& counts) {
  const int32_t inHand = udtHand.lngPlayersInHand;
  const int32_t allIn = udtHand.lngPlayersAllIn;
  const int32_t seat = udtHand.lngActingSeat;
  // One seat left ends the hand. All seats all-in, or one with chips left who has already matched
  // the bet, ends the round.
  if (inHand == 1) return TurnResult::kUncontested;
  if (inHand == allIn) return TurnResult::kRoundOver;
  if (inHand == allIn + 1 && StackOf(seat) > 0 && RoundBetOf(seat) == udtHand.lngCurrentBet) {
    return TurnResult::kRoundOver;
  }
  // Every seat still able to act has checked since the last bet.
  if (counts.checks == inHand - allIn) {
    if (udtHand.lngBettingRound == 2) udtHand.booFlopCheckedAround = true;
    if (udtHand.lngBettingRound == 3) udtHand.booTurnCheckedAround = true;
    return TurnResult::kRoundOver;
  }
  // Until lngPreflopSeatsToPass turns have been given, matched bets cannot close the round.
  if (counts.turns < udtHand.lngPreflopSeatsToPass) return TurnResult::kNextTurn;
  if (udtHand.lngCurrentBet < 1) return TurnResult::kNextTurn;
  // Any seat in the hand with chips that has not matched the current bet keeps the round going.
  for (int32_t s = 1; s <= udtEvent.lngSeatsPerTable; ++s) {
    if (!udtSeats.at(static_cast<size_t>(s)).booInHand) continue;
    if (StackOf(s) != 0 && RoundBetOf(s) != udtHand.lngCurrentBet) return TurnResult::kNextTurn;
  }
  return TurnResult::kRoundOver;
}

TurnResult PlayOneTurn(RoundCounts& counts) {
  AdvanceToNextSeatInHand();
  const int32_t seat = udtHand.lngActingSeat;
  const bool tableOne = AtTableOne();
  ++counts.turns;
  if (tableOne) HideCheckmark(seat);
  // An all-in seat still uses a turn, counted in turns, but makes no decision.
  if (StackOf(seat) < 1) {
    if (tableOne) NarrateAllInSeat(seat);
  } else {
    if (tableOne && !udtHand.booZipActive) frmTable->lblPlayerName[seat].ForeColor = kActingYellow;
    udtAIDecision = NamedAmountRecord{};
    Decide();
    // A decision left empty is applied as a fold.
    if (udtAIDecision.strName.empty()) udtAIDecision = NamedAmountRecord{"Fold", 0};
    const NamedAmountRecord decision = udtAIDecision;
    ApplyAction(decision.strName, decision.lngAmount, counts);
  }
  if (tableOne && !udtHand.booZipActive) {
    PauseSeconds(udtPreferences.dblComputerAIDelay);
    frmTable->lblPlayerName[seat].ForeColor = kNameWhite;
  }
  return ClosingTest(counts);
}

void TurnCardsUpForRunOut(double pause) {
  if (!AtTableOne() || udtHand.booZipActive) return;
  TurnInHandCardsFaceUp();
  PauseSeconds(pause);
}

void ShowBetsGathered() {
  TableForm& form = *frmTable;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) HideCheckmark(seat);
  // With no bet this round there is nothing to gather, and folded cards stay where they are.
  if (udtHand.lngCurrentBet <= 0) return;
  GatherChipsIntoPot(udtHand.lngPot);
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (udtSeats.at(static_cast<size_t>(seat)).booInHand) continue;
    for (Image* image : {&form.imgFoldedCards[seat], &form.imgDealtCards[seat]}) {
      image->Visible = false;
      image->Enabled = false;
    }
    EmptyAndHide(form.img1stFaceUpCard[seat]);
    EmptyAndHide(form.img2ndFaceUpCard[seat]);
    if (seat == 1) {
      EmptyAndHide(form.imgHumanCardsShown[1]);
      EmptyAndHide(form.imgHumanCardsShown[2]);
    }
  }
  PauseSeconds(1.0);
}

void ShowRefund(int32_t seat, int32_t refund) {
  NarrateRefund(seat, refund);
  if (udtHand.booZipActive) return;
  if (!booUseAILogicForHumanPlay) {
    const std::string& name = CurrentTable().strPlayerNames.at(static_cast<size_t>(seat));
    // The box appears only when a human plays, worded in dollars for cash games and in chips
    // otherwise.
    MsgBox(IsCashGame()
               ? Format(refund, "$###,###,###,##0") + " has been refunded to " + name + "."
               : Format(refund, "###,###,###,##0") + " chips have been refunded to " + name + ".",
           vbOKOnly, "Dealer");
  }
  GatherChipsIntoPot(udtHand.lngPot);
  RefreshSeatLabels();
  PauseSeconds(0.5);
  TurnInHandCardsFaceUp();
  PauseSeconds(2.0);
}

// Gives the one deepest contributor still in the hand back what nobody else could match.
void RefundUncalledChips(HandFlags& flags) {
  int32_t top = 0;
  int64_t largest = -1;
  bool tie = false;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (!udtSeats.at(static_cast<size_t>(seat)).booInHand) continue;
    const int64_t in = ChipsPutInThisHand(seat);
    if (in > largest) {
      largest = in;
      top = seat;
      tie = false;
    } else if (in == largest) {
      tie = true;
    }
  }
  if (top == 0 || tie) return;
  // What the others matched, folded seats included; a folded seat that matched it all leaves
  // nothing uncalled.
  int64_t matched = 0;
  for (int32_t seat = 1; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    if (seat != top) matched = std::max(matched, std::min(ChipsPutInThisHand(seat), largest));
  }
  if (matched == largest) return;
  const int32_t refund = ToLong(largest - matched);
  int32_t& stack = CurrentTable().lngStacks.at(static_cast<size_t>(top));
  stack = AddL(stack, refund);
  udtHand.lngPot = SubL(udtHand.lngPot, refund);
  // runOut stops turns in later rounds, and stops EndRound gathering or refunding again.
  flags.runOut = true;
  if (AtTableOne()) ShowRefund(top, refund);
}

void ResetForNextRound() {
  for (auto& seat : udtSeats) {
    seat.booRaisedThisRound = false;
    seat.booOpenedBetting = false;
    seat.booEnteredPot = false;
  }
  udtHand.lngPreflopSeatsToPass = 0;
  udtHand.lngPlayersEntered = 0;
  udtHand.lngRaisesThisRound = 0;
  udtHand.lngPostflopRaiseCallers = 0;
  udtHand.lngLastRaiseSize = 0;
  udtHand.lngCurrentBet = 0;
  udtHand.dblFirstBetPotRatio = 0;
  // Records the pot as it stands when the next round begins.
  udtHand.lngPotAtRoundStart = udtHand.lngPot;
}

void EndRound(HandFlags& flags) {
  const bool tableOne = AtTableOne();
  if (tableOne && !udtHand.booZipActive && !flags.runOut) ShowBetsGathered();
  if (udtHand.lngPlayersAllIn > 0 && !flags.runOut) RefundUncalledChips(flags);
  // After round 4 no reset and no deal follow.
  if (udtHand.lngBettingRound >= 4) return;
  ResetForNextRound();
  if (tableOne) NarratePotAfterRound();
  // With at most one seat left holding chips, no more betting can happen, so the remaining board
  // is run out with the cards face up.
  if (!flags.runOut && udtHand.lngPlayersInHand - udtHand.lngPlayersAllIn <= 1) {
    flags.runOut = true;
    TurnCardsUpForRunOut(2.5);
  }
  // Starting from the button, the first AdvanceToNextSeatInHand gives the turn to the first seat
  // after it still in the hand.
  udtHand.lngActingSeat = CurrentTable().lngButtonSeat;
  DealBoardCards();
}

}  // namespace

void PlayBettingRound(int32_t round, HandFlags& flags) {
  udtHand.lngBettingRound = round;
  if (AtTableOne()) {
    AddGMRunningNote("------Betting round: " + Format(round, "#0") + "--------");
    NarrateRoundHeader();
    if (round == 2) CountHumanFlopSeen();
  }
  RoundCounts counts;
  // The board is analysed only from round 2, once there are board cards.
  if (round > 1) AnalyzeBoard();
  EvaluateSeatHands();
  if (!flags.runOut) {
    for (;;) {
      const TurnResult result = PlayOneTurn(counts);
      if (result == TurnResult::kNextTurn) continue;
      if (result == TurnResult::kUncontested) flags.uncontested = true;
      break;
    }
  }
  // An uncontested hand skips EndRound, so nothing is gathered or refunded and no more cards are
  // dealt.
  if (flags.uncontested) return;
  EndRound(flags);
}

}  // namespace velmora
