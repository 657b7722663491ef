/*
 * Builds VsBetTerms from the shared postflop terms plus user-facing facts such as stack, chips in
 * and position, and provides integer comparisons over its odds, price and hand values.
 * ReadVsBetTerms fills the struct once per decision, and the helpers only read it afterward.
 */
#include "ai/headsup/vs_bet_frame/vs_bet_terms.h"

#include "ai/common/computer_player_frame.h"
#include "core/bet_sizing.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

// The user's fixed seat index, used for both the table stacks and the seat records.
constexpr int32_t kHumanSeat = 1;

}  // namespace

bool VsBetTerms::OddsAtLeast(Decimal d) const {
  // The decimal is rescaled to hundredths: with scale 10, 75 units becomes 750. A scale that does
  // not divide 100 truncates.
  return potOddsHundredths >= d.units * (100 / d.scale);
}

bool VsBetTerms::ToCallAbove(Decimal bigBlinds) const {
  return CompareTimes(toCall, bigBlinds, bigBlind) > 0;
}

bool VsBetTerms::OwnAbove(double v) const {
  return ValueDigits(ownHandValue) > ValueDigits(v);
}

bool VsBetTerms::OwnAtLeast(double v) const {
  return ValueDigits(ownHandValue) >= ValueDigits(v);
}

bool VsBetTerms::BoardAbove(double v) const {
  return ValueDigits(boardValue) > ValueDigits(v);
}

bool VsBetTerms::BoardAtLeast(double v) const {
  return ValueDigits(boardValue) >= ValueDigits(v);
}

int32_t VsBetTerms::OwnWhole() const {
  // Keeps the digits above the eighth place; check-and-call compares this against 100 plus a rank.
  return static_cast<int32_t>(ValueDigits(ownHandValue) / 100000000);
}

int32_t VsBetTerms::BoardWhole() const {
  return static_cast<int32_t>(ValueDigits(boardValue) / 100000000);
}

bool VsBetTerms::HoldsAceOfBoardSuit() const {
  return (hole1Rank == 14 && hole1Suit == maxSuit) || (hole2Rank == 14 && hole2Suit == maxSuit);
}

bool VsBetTerms::OddsFail(int32_t outsConstant) const {
  // An integer form of outsConstant / (outs + 1) > pot odds. With outsConstant 40 and 7 outs, the
  // test fails whenever the odds are below 5.00. The 64-bit literals keep the products from
  // overflowing.
  return outsConstant * 100LL > potOddsHundredths * (outs + 1LL);
}

VsBetTerms ReadVsBetTerms() {
  VsBetTerms t;
  // Copies only the DecisionTerms part, leaving the fields set below to this function.
  static_cast<DecisionTerms&>(t) = ReadPostflopTerms();
  t.deadMoney = t.personality == "Dead Money";
  t.aggressive = t.personality == "Aggressive";
  t.deep = StackBeyondPot();
  t.coversHuman = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kAnyGame);
  t.humanCovered = CoversTheHuman(CoverStack::kAfterCall, CoverGames::kTournamentLike);
  t.bully = HumanBullies();
  // True only when there were more than two preflop raises, the raiser sat elsewhere, and the hand
  // is under 110.
  t.multiRaisedPreflop = t.preflopRaises > 2 &&
                         udtHand.lngPreflopRaiserPosition != t.Seat().lngPositionCode &&
                         t.OwnBelow(110);
  const TableRecord& table = udtTables.at(static_cast<size_t>(udtEvent.lngCurrentTable));
  t.humanStack = table.lngStacks.at(kHumanSeat);
  t.humanChipsIn = udtSeats.at(kHumanSeat).lngHandTotalBet;
  t.humanPosition = udtSeats.at(kHumanSeat).lngPositionCode;
  return t;
}

bool StabReadRoll() {
  return HabitPercentReaches(udtHumanProfile.lngHumanStabs, udtHumanProfile.lngHumanStabChances,
                             PercentRoll());
}

bool RollWithinGene(int32_t roll, const VsBetTerms& t, int32_t num, int32_t den) {
  // An integer form of roll ≤ gene × num / den with no division: with num 1, den 2 and gene 60,
  // rolls up to 30 pass.
  return static_cast<int64_t>(roll) * den <= static_cast<int64_t>(t.gene) * num;
}

}  // namespace velmora
