/*
 * Builds the shared preflop plays: raise sizes in big blinds, a first-match hand grid, and the
 * early shoves. RunEarlyShoves tries the short stack, then pressure on a short user, then the
 * redzone defence, and stops at the first that fires.
 */
#include "ai/headsup/preflop_frame/preflop_plays.h"

#include "ai/common/computer_player_frame.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

int64_t DrawnRaise(const HeadsUpPreflopTerms& terms, float a, float b) {
  return FixedRaise(terms, SingleRoundedDraw(a, b));
}

// k is whole big blinds on top of the to-call; no cap at the stack is applied here.
int64_t FixedRaise(const HeadsUpPreflopTerms& terms, int64_t k) {
  return terms.toCall + k * terms.bigBlind;
}

// Only the first matching row decides, even when it leaves the word empty; later rows never run.
bool RunHandGrid(std::span<const HandGridRow> grid, DraftDecision& draft,
                 const HeadsUpPreflopTerms& terms) {
  for (const HandGridRow& row : grid) {
    if (!row.matches(terms)) continue;
    row.decide(draft, terms);
    return true;
  }
  return false;
}

// The first band whose limit covers the stack, compared exactly as limit x big blind, decides. A
// stack above every limit fails.
bool ClearsStackBand(const HeadsUpPreflopTerms& terms, std::span<const StackBand> bands) {
  if (!terms.table1) return false;
  for (const StackBand& band : bands) {
    if (CompareTimes(terms.stack, band.maxBigBlinds, terms.bigBlind) <= 0) {
      return Clears(terms, band.bar);
    }
  }
  return false;
}

bool ShortStackShoves(const HeadsUpPreflopTerms& terms, Decimal postedBigBlinds,
                      std::span<const StackBand> bands) {
  // Uses the acting seat's total bet, so the posted-stack shove needs chips already in the hand.
  const SeatRecord& seat = udtSeats.at(static_cast<size_t>(udtHand.lngActingSeat));
  return (CompareTimes(terms.stack, postedBigBlinds, terms.bigBlind) <= 0 &&
          seat.lngHandTotalBet > 0) ||
         ClearsStackBand(terms, bands);
}

bool PressuresShortHuman(const HeadsUpPreflopTerms& terms, int32_t maxHumanBigBlinds,
                         std::span<const ShareBand> bands) {
  if (terms.humanStack > static_cast<int64_t>(maxHumanBigBlinds) * terms.bigBlind ||
      !terms.coversHuman) {
    return false;
  }
  // Example: 300 user chips against a 2000 stack gives 0.15, which falls in the second band; a
  // share of 0.3 or more never pressures.
  const double share = static_cast<double>(terms.humanStack) / terms.stack;
  for (const ShareBand& band : bands) {
    if (share < band.belowShare) {
      // A gene of 30 passes on rolls 1 to 30.
      return Clears(terms, band.bar) && PercentRoll() <= terms.gene;
    }
  }
  return false;
}

namespace {

// Tournaments only: a non-Dead-Money seat with the user in the hand and an M ratio of at most
// redzoneMaxM shoves when both ranks clear either rank bar.
bool RedzoneDefence(const HeadsUpPreflopTerms& t, const EarlyShoves& shoves) {
  if (t.cashGame || t.DeadMoney() || !t.humanInHand || t.mRatio > shoves.redzoneMaxM) {
    return false;
  }
  for (const RankBar& bar : shoves.redzoneHands) {
    if (t.hole1Rank >= bar.minFirst && t.hole2Rank >= bar.minSecond) return true;
  }
  return false;
}

}  // namespace

bool RunEarlyShoves(DraftDecision& draft, const HeadsUpPreflopTerms& terms,
                    const EarlyShoves& shoves) {
  if (ShortStackShoves(terms, shoves.postedStackBigBlinds, shoves.stackBands)) {
    draft.Set("All-in", terms.stack);
    return true;
  }
  if (PressuresShortHuman(terms, 14, shoves.pressureBands)) {
    draft.Set("All-in", terms.stack);
    WriteNote(kPressureNote);
    return true;
  }
  if (RedzoneDefence(terms, shoves)) {
    draft.Set("All-in", terms.stack);
    WriteNote(shoves.redzoneNote);
    return true;
  }
  return false;
}

}  // namespace velmora
