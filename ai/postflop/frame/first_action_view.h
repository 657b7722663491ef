// What the first-action rules of the flop, turn and river read, computed once per decision.
#pragma once

#include <cstdint>

#include "ai/postflop/frame/first_action_grid.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/card_records.h"

namespace velmora {

struct FirstActionView {
  PostflopContext c;
  const SeatRecord* seat = nullptr;
  int32_t actingSeat = 0;
  double own = 0.0;  // dblOwnHandValue
  int32_t category = 0;
  int32_t top = 0;  // board ranks, highest first
  int32_t second = 0;
  int32_t third = 0;
  int32_t fourth = 0;    // from the turn on
  int32_t turnRank = 0;  // the turn card, from the turn on
  int32_t turnSuit = 0;
  double board = 0.0;  // dblBoardValue
  int32_t maxSuit = 0;
  int32_t longestRun = 0;
  bool twoHigh = false;
  bool threeHigh = false;
  // Three of a suit without a GOOD flush draw, or a run of three from seven up without a GOOD
  // straight draw: the flop's board danger.
  bool danger = false;
  int32_t gene = 0;
  bool deadMoney = false;
  bool aggressive = false;
  bool atHumanTable = false;
  bool cash = false;
  int32_t playersInHand = 0;
  int32_t preflopRaises = 0;
  bool holdsLead = false;         // this seat made the last bet or raise
  bool anotherHoldsLead = false;  // another seat did
  bool humanActsAfter = false;
  bool humanCheckedToMe = false;
  int64_t humanChipsIn = 0;
  int64_t humanStack = 0;
  int64_t bigBlind = 0;

  // The pot is at least k big blinds.
  bool PotAtLeastBigBlinds(int64_t k) const;
};

FirstActionView ReadFirstAction(const PostflopContext& context);

// A fresh percentage roll; a gene roll holds when the aggro gene is at least the roll.
int32_t Roll();
bool GeneRoll(const FirstActionView& v);

namespace first_action_grid {
GridResult AllIn(const FirstActionView& v);
}  // namespace first_action_grid

}  // namespace velmora
