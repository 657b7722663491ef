/*
 * Builds the TurnView that the turn-facing-bet rules read, and supplies the action helpers they
 * end with. ReadTurn copies the shared situation reading first, then the postflop context and
 * table globals, so the fields derived from hand value and personality read the copied values.
 * Fold, Call, Raise and AllIn set the seat's action, write an optional note, and always answer
 * true.
 */
#include "ai/postflop/turn_vs_bet/turn_view.h"

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora::turn_vs_bet {

namespace {

// This is the flop's index into a seat's lngRoundBets.
constexpr size_t kFlop = 2;

}  // namespace

bool TurnView::PotOddsMeetOuts(int64_t k) const {
  // With 8 outs and k of 3, this holds from 34 hundredths, since 34 × 9 = 306 ≥ 300.
  return c.potOddsHundredths * (outs + 1) >= k * 100;
}

TurnView ReadTurn(const PostflopContext& context) {
  TurnView v;
  // This must come first: category, pairRank and the personality flags below read fields that this
  // copy fills in.
  static_cast<SituationReading&>(v) = ReadSituation();
  v.c = context;
  v.actingSeat = udtHand.lngActingSeat;
  v.category = static_cast<int32_t>(Int(v.ownHandValue / 100));
  // This is meaningful only for one pair; other hand values give ranks outside the card range.
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue)) - 100;
  v.twoSuitedPairs = udtHand.booBoardTwoSuitedPairs;
  v.stab = StabRate();
  v.flopChips = v.Seat().lngRoundBets.at(kFlop);
  v.deadMoney = v.personality == "Dead Money";
  v.aggressive = v.personality == "Aggressive";
  v.tough = v.personality == "Tough";
  v.bettor = udtHand.lngLastAggressorSeat;
  // The bettor's personality is read at the table being played (the same as table 1's, since
  // the readers that need it play only there).
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.bettorDeadMoney = table.strPersonalities.at(static_cast<size_t>(v.bettor)) == "Dead Money";
  return v;
}

bool GeneRoll(const TurnView& v) {
  // Each call draws a fresh roll, so two calls in one rule may disagree.
  return PercentRoll() <= v.gene;
}

void Note(const std::string& text) {
  WriteColonNote(text);
}

bool Fold(const char* note) {
  SetFold();
  if (note != nullptr) Note(note);
  return true;
}

bool Call(const TurnView& v, const char* note) {
  SetCall(v.c.toCall);
  if (note != nullptr) Note(note);
  return true;
}

bool Raise(const TurnView& v, SizeWord size, const char* note) {
  SetRaise(v.c.toCall, size);
  if (note != nullptr) Note(note);
  return true;
}

bool AllIn(const TurnView& v, const char* note) {
  SetAllIn(v.stack);
  if (note != nullptr) Note(note);
  return true;
}

}  // namespace velmora::turn_vs_bet
