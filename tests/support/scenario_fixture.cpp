/*
 * Builds a betting situation in the shared game records and runs one decision procedure on it.
 * SetUpScenario resets the state, then fills the event, the seats, the board, the hole cards, the
 * positions and the bets in that order. The board is taken before the hole cards so fillers avoid
 * it, and the bets come after it because they are indexed by the round it sets. RunScenario
 * scripts the draws with a reserve behind them, runs the procedure under a note capture and reads
 * the results back.
 */
#include "tests/support/scenario_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "ai/common/decision_boundary.h"
#include "ai/common/decision_notes.h"
#include "ai/common/seat_reading.h"
#include "ai/decision_procedures.h"
#include "core/board_analysis.h"
#include "core/evaluator.h"
#include "core/game_state.h"
#include "core/lookup_tables.h"
#include "core/starting_hand_classes.h"
#include "platform/runtime.h"
#include "tests/support/card_codes.h"

namespace velmora {

namespace {

// Draws beyond the script return this, so a procedure that draws more than the test wrote
// still decides; the outcome counts them.
constexpr double kUnscriptedDraw = 0.5;
// RunScenario appends this many kUnscriptedDraw values after the script; draws are counted against
// the whole list, so the reserve only has to outlast one decision.
constexpr size_t kUnscriptedReserve = 10000;

std::vector<int32_t> CardsOf(const std::string& codes) {
  std::vector<int32_t> cards;
  std::istringstream words(codes);
  // Each word goes through CardNo: "Ah Kh" gives 4 x 12 + 2 + 1 = 51 and 47; a bad word fails the
  // test and gives 0.
  for (std::string code; words >> code;) cards.push_back(CardNo(code));
  return cards;
}

int32_t RankOf(int32_t card) {
  return udtCards[static_cast<size_t>(card)].lngRank;
}

// Every card of the scenario is marked dealt, so filler cards never repeat one.
int32_t TakeCard(int32_t card) {
  // A card taken twice fails the test but is still handed out, so the set-up goes on.
  if (udtCards[static_cast<size_t>(card)].booDealt) ADD_FAILURE() << "card " << card << " twice";
  udtCards[static_cast<size_t>(card)].booDealt = true;
  return card;
}

int32_t TakeFillerCard() {
  // The lowest free card is taken: with nothing dealt the fillers are 1 (2c), then 2 (2d).
  for (int32_t card = 1; card <= 52; ++card) {
    if (!udtCards[static_cast<size_t>(card)].booDealt) return TakeCard(card);
  }
  ADD_FAILURE() << "no card left";
  return 0;
}

void SetUpEvent(const Scenario& s) {
  const ScenarioEvent& e = s.event;
  udtEvent.strGameType = e.gameType;
  udtEvent.lngCurrentTable = s.table;
  udtEvent.lngNumTables = s.table;
  udtEvent.lngSeatsPerTable = s.tableSize;
  udtEvent.lngBlindLevel = e.level;
  const auto level = static_cast<size_t>(e.level);
  // Each chained assignment sets both the current value and the level's entry; at() throws for a
  // level past the arrays.
  udtEvent.lngLevelAntes.at(level) = udtEvent.lngAnte = e.ante;
  udtEvent.lngLevelSmallBlinds.at(level) = udtEvent.lngSmallBlind = e.smallBlind;
  udtEvent.lngLevelBigBlinds.at(level) = udtEvent.lngBigBlind = e.bigBlind;
  udtEvent.lngHandsDealt = e.handsDealt;
  udtEvent.dblDeadMoneyPercentile = e.deadMoney;
}

void SeatPlayers(const Scenario& s) {
  // s.table + 1 default records, so the scenario's table is the last index and every other table
  // is blank.
  udtTables.assign(static_cast<size_t>(s.table) + 1, TableRecord{});
  TableRecord& table = udtTables[static_cast<size_t>(s.table)];
  table.lngButtonSeat = s.button;
  for (const ScenarioSeat& p : s.seats) {
    const auto seat = static_cast<size_t>(p.seat);
    const bool user = s.table == 1 && p.seat == 1;
    table.strPlayerNames.at(seat) = user ? "Hero" : "Player " + std::to_string(p.seat);
    table.strPersonalities.at(seat) = p.personality;
    table.lngAggroGenes.at(seat) = p.gene;
    table.lngStacks.at(seat) = p.stack;
  }
}

// The cards the scenario names are taken first, then the missing ones from what is left.
void DealHoleCards(const Scenario& s) {
  std::vector<std::vector<int32_t>> hands;
  for (const ScenarioSeat& p : s.seats) {
    hands.push_back(CardsOf(p.cards));
    for (const int32_t card : hands.back()) TakeCard(card);
  }
  // This pass starts only after every seat's named cards are taken, so a filler never takes a card
  // a later seat names.
  for (size_t i = 0; i < s.seats.size(); ++i) {
    std::vector<int32_t>& cards = hands[i];
    while (cards.size() < 2) cards.push_back(TakeFillerCard());
    // The higher rank is the first hole card; a pair keeps the order given.
    if (RankOf(cards[1]) > RankOf(cards[0])) std::swap(cards[0], cards[1]);
    const auto seatNo = static_cast<size_t>(s.seats[i].seat);
    SeatRecord& seat = udtSeats.at(seatNo);
    seat.lngHoleCards[1] = cards[0];
    seat.lngHoleCards[2] = cards[1];
    seat.booSuited = udtCards[static_cast<size_t>(cards[0])].lngSuit ==
                     udtCards[static_cast<size_t>(cards[1])].lngSuit;
    udtHand.lngDealtFirstCards.at(seatNo) = cards[0];
    udtHand.lngDealtSecondCards.at(seatNo) = cards[1];
  }
}

void ShowBoard(const Scenario& s) {
  const std::vector<int32_t> board = CardsOf(s.board);
  if (board.size() > 5 || board.size() == 1 || board.size() == 2) {
    ADD_FAILURE() << "a board holds 0, 3, 4 or 5 cards, not " << board.size();
  }
  for (size_t slot = 1; slot <= board.size() && slot <= 5; ++slot) {
    udtHand.lngBoardCards[slot] = udtHand.lngDrawnBoardCards[slot] = TakeCard(board[slot - 1]);
  }
  // The round follows the board: none is round 1, three cards round 2, four round 3, five round 4.
  udtHand.lngBettingRound = board.empty() ? 1 : static_cast<int32_t>(board.size()) - 1;
}

// Seats dealt in, walked from a seat in the direction the button moves (+1) or back (-1).
int32_t StepToSeatDealtIn(const Scenario& s, int32_t seat, int32_t step) {
  for (int32_t i = 0; i < s.tableSize; ++i) {
    // Wraps within 1 to tableSize: at size 6, seat 6 stepping +1 gives (6 - 1 + 1 + 6) % 6 + 1 =
    // 1, and seat 1 stepping -1 gives 6.
    seat = (seat - 1 + step + s.tableSize) % s.tableSize + 1;
    const bool dealtIn = std::any_of(s.seats.begin(), s.seats.end(),
                                     [seat](const ScenarioSeat& p) { return p.seat == seat; });
    if (dealtIn) return seat;
  }
  // With no seat dealt in, tableSize steps bring it back to the seat it started from.
  return seat;
}

// The button is position 1 and each seat before it counts one more, so the small blind holds
// the highest code and the big blind the one below; heads-up the button posts the small blind.
void NumberPositions(const Scenario& s) {
  int32_t seat = s.button;
  for (int32_t code = 1; code <= static_cast<int32_t>(s.seats.size()); ++code) {
    udtSeats.at(static_cast<size_t>(seat)).lngPositionCode = code;
    seat = StepToSeatDealtIn(s, seat, -1);
  }
  const bool headsUp = s.seats.size() == 2;
  // Seats 1, 3 and 5 with the button on 1: codes go 1 to seat 1, 2 to seat 5, 3 to seat 3, so seat
  // 3 posts the small blind and seat 5 the big. Heads-up on seats 1 and 3, seat 1 posts the small
  // blind.
  udtHand.lngSmallBlindSeat = headsUp ? s.button : StepToSeatDealtIn(s, s.button, +1);
  udtHand.lngBigBlindSeat = StepToSeatDealtIn(s, udtHand.lngSmallBlindSeat, +1);
  udtSeats.at(static_cast<size_t>(udtHand.lngSmallBlindSeat)).strBlindMarker = "SB";
  udtSeats.at(static_cast<size_t>(udtHand.lngBigBlindSeat)).strBlindMarker = "BB";
}

void PlaceBets(const Scenario& s) {
  const auto round = static_cast<size_t>(udtHand.lngBettingRound);
  int32_t chipsIn = 0;
  int32_t roundChips = 0;
  for (const ScenarioSeat& p : s.seats) {
    SeatRecord& seat = udtSeats.at(static_cast<size_t>(p.seat));
    seat.booInHand = !p.folded;
    seat.lngRoundBets.at(round) = p.roundBet;
    seat.lngHandTotalBet = p.earlierBets + p.roundBet;
    seat.strAIPlan = p.plan;
    seat.booOpenedBetting = p.openedBetting;
    seat.booRaisedThisRound = p.raisedThisRound;
    seat.booEnteredPot = p.enteredPot;
    seat.booStealRaise = p.stealRaise;
    // A starting stack is the chips behind plus everything put in this hand.
    udtHand.lngStartingStacks.at(static_cast<size_t>(p.seat)) = p.stack + seat.lngHandTotalBet;
    udtHand.strStartingPlayerNames.at(static_cast<size_t>(p.seat)) =
        udtTables[static_cast<size_t>(s.table)].strPlayerNames.at(static_cast<size_t>(p.seat));
    udtHand.lngCurrentBet = std::max(udtHand.lngCurrentBet, p.roundBet);
    chipsIn += seat.lngHandTotalBet;
    roundChips += p.roundBet;
    udtHand.lngPlayersDealtIn++;
    if (!p.folded) udtHand.lngPlayersInHand++;
    if (!p.folded && p.stack == 0) udtHand.lngPlayersAllIn++;
  }
  udtHand.lngPot = s.pot >= 0 ? s.pot : chipsIn;
  // A pot of 300 with round bets of 120 gives a round-start pot of 180.
  udtHand.lngPotAtRoundStart = udtHand.lngPot - roundChips;
  udtHand.lngActingSeat = s.acting;
  udtHand.lngRaisesThisRound = s.raises;
  udtHand.lngLastRaiseSize = s.lastRaiseSize >= 0 ? s.lastRaiseSize : s.event.bigBlind;
  udtHand.lngLastAggressorSeat = s.lastAggressor;
  udtHand.lngPlayersEntered = s.playersEntered;
  udtHand.lngPreflopRaises = s.preflopRaises;
  udtHand.lngPostflopRaises = s.postflopRaises;
}

}  // namespace

std::vector<double> Rolls(std::initializer_list<int32_t> rolls) {
  std::vector<double> draws;
  for (const int32_t roll : rolls) draws.push_back(RndForRoll(roll));
  return draws;
}

void SetUpScenario(const Scenario& s) {
  ResetGameState();
  InitLookupTables();  // the call tolerances, as at start-up
  udtHand.lngBettingRound = 1;
  SetUpEvent(s);
  SeatPlayers(s);
  ShowBoard(s);
  DealHoleCards(s);
  NumberPositions(s);
  PlaceBets(s);
  udtHumanProfile = s.human;
  if (udtHand.lngBettingRound >= 2) AnalyzeBoard();
  EvaluateSeatHands();
  ClassifyHoleCards();
  // Runs last, so its changes outlive every set-up step and reach the decision.
  if (s.lastWord) s.lastWord();
}

ScenarioOutcome RunScenario(const Scenario& s, std::string_view procedure) {
  ScenarioOutcome outcome;
  const Decider* decider = FindDecisionProcedure(procedure);
  if (decider == nullptr) {
    ADD_FAILURE() << "no decision procedure " << procedure;
    return outcome;
  }
  SetUpScenario(s);
  std::vector<double> draws = s.draws;
  draws.insert(draws.end(), kUnscriptedReserve, kUnscriptedDraw);
  ScriptRnd(draws);
  const int64_t errorTailsBefore = ErrorTailCount();
  // Cleared first, so a procedure that decides nothing leaves the record's defaults in the
  // outcome.
  udtAIDecision = NamedAmountRecord{};
  {
    NoteCapture capture;
    // A special-checks procedure skips the legal-word step, so madeLegal stays false for it.
    if (decider->specialChecks) {
      RunSpecialChecks(*decider);
    } else {
      outcome.madeLegal = RunSituationProcedure(*decider, FullToCall());
    }
    outcome.notes = capture.Notes();
  }
  // The list's length minus what is left: one scripted roll plus the 10000 reserve makes 10001,
  // and 10000 left means 1 drawn and none unscripted.
  outcome.draws = draws.size() - ScriptedRndLeft();
  outcome.unscriptedDraws = outcome.draws > s.draws.size() ? outcome.draws - s.draws.size() : 0;
  ClearRndScript();
  outcome.action = udtAIDecision.strName;
  outcome.amount = udtAIDecision.lngAmount;
  outcome.plan = udtSeats.at(static_cast<size_t>(s.acting)).strAIPlan;
  outcome.errorTails = ErrorTailCount() - errorTailsBefore;
  return outcome;
}

}  // namespace velmora
