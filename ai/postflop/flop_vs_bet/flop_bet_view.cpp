/*
 * Builds the per-decision view for the flop facing a bet: it copies the shared situation reading,
 * then adds the context, the user's seat figures and personality flags. Its comparisons keep money
 * and ratios in integers by cross-multiplying, so thresholds hold exactly. The action wrappers set
 * the action, write any note and answer true, so rules can chain with || and stop at the first
 * that acts.
 */
#include "ai/postflop/flop_vs_bet/flop_bet_view.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora::flop_vs_bet {

namespace {

// The user's index in both the table's stacks and udtSeats.
constexpr int32_t kHumanSeat = 1;

}  // namespace

bool FlopBetView::OutsPriceMet(int32_t numerator) const {
  // Example: odds 250 hundredths and 8 outs give 250 x 9 = 2250, which falls short of 4700 for a
  // numerator of 47. Odds of 600 give 5400 and pass.
  return c.potOddsHundredths * (outs + 1) >= int64_t{numerator} * 100;
}

bool FlopBetView::CallAboveShare(int64_t bigBlinds, int64_t n, int64_t d) const {
  // Cross-multiplied so no fraction is lost. With to-call 1000, big blind 100, 18 big blinds and
  // 10/18, both sides are 18000: CallAboveShare fails and CallAtLeastShare holds.
  return c.toCall * d > bigBlinds * bigBlind * n;
}

bool FlopBetView::CallAtLeastShare(int64_t bigBlinds, int64_t n, int64_t d) const {
  return c.toCall * d >= bigBlinds * bigBlind * n;
}

bool FlopBetView::StabPercentReaches(int32_t roll) const {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             roll);
}

bool FlopBetView::StabPercentAbove(int32_t roll) const {
  // The +1 on chances keeps a user with no recorded chances from dividing by zero, and leans the
  // percentage slightly low.
  return int64_t{udtHumanProfile.lngHumanStabs} * 100 >
         int64_t{roll} * (int64_t{udtHumanProfile.lngHumanStabChances} + 1);
}

FlopBetView ReadFlopFacingBet(const PostflopContext& context) {
  FlopBetView v;
  // The base reading is assigned first, because the fields below derive from its ownHandValue,
  // personality and betRatio.
  static_cast<SituationReading&>(v) = ReadSituation();
  v.c = context;
  v.actingSeat = udtHand.lngActingSeat;
  v.ownWhole = static_cast<int32_t>(Int(v.ownHandValue));
  v.category = static_cast<int32_t>(Int(v.ownHandValue / 100));
  // For one pair, 112.5 gives 12.
  v.pairRank = static_cast<int32_t>(Int(v.ownHandValue - 100));
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  v.deadMoney = v.personality == "Dead Money";
  v.aggressive = v.personality == "Aggressive";
  v.bettorDeadMoney =
      table.strPersonalities.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)) == "Dead Money";
  v.betRatioHundredths = RatioHundredths(v.betRatio);
  v.stab = StabRate();
  v.humanStack = table.lngStacks.at(kHumanSeat);
  v.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
  // Off table 1 the user's position code, all-in flag and button flag keep their defaults of 0 and
  // false.
  if (v.table1) {
    v.humanCode = udtSeats.at(kHumanSeat).lngPositionCode;
    v.humanAllIn = udtHand.booHumanAllIn;
    v.humanOnButton = v.humanCode == 1;
  }
  return v;
}

int32_t Roll() {
  return PercentRoll();
}

bool GeneRoll(const FlopBetView& v) {
  return v.gene >= PercentRoll();
}

// Rounds a remainder of exactly half to the even quotient: 45/10 gives 4, 55/10 gives 6, 7/2 gives
// 4.
int32_t HalfEvenQuotient(int32_t numerator, int32_t denominator) {
  const int32_t quotient = numerator / denominator;
  const int32_t twiceRest = 2 * (numerator % denominator);
  if (twiceRest > denominator || (twiceRest == denominator && quotient % 2 == 1)) {
    return quotient + 1;
  }
  return quotient;
}

// Every action answers true, so a caller returning it ends the rule chain.
bool Fold(std::string_view note) {
  SetFold();
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool Call(const FlopBetView& v, std::string_view note) {
  SetCall(v.c.toCall);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool Raise(const FlopBetView& v, SizeWord size, std::string_view note) {
  SetRaise(v.c.toCall, size);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

bool AllIn(const FlopBetView& v, std::string_view note) {
  SetAllIn(v.stack);
  if (!note.empty()) WriteColonNote(note);
  return true;
}

}  // namespace velmora::flop_vs_bet
