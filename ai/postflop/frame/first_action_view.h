// What the first-action rules of the flop, turn and river read, computed once per decision.
#pragma once

#include <cstdint>

#include "ai/common/situation_reading.h"
#include "ai/postflop/frame/first_action_grid.h"
#include "ai/postflop/frame/postflop_context.h"

namespace velmora {

// The shared reading (hand, board, table, betting, the user) plus what only the first-action
// rules define.
struct FirstActionView : SituationReading {
  PostflopContext c;
  int32_t actingSeat = 0;
  int32_t category = 0;  // Int(ownHandValue / 100)
  int32_t pairRank = 0;  // Int(ownHandValue - 100): the pair's rank for one pair
  // Three of a suit without a GOOD flush draw, or a run of three from seven up without a GOOD
  // straight draw: the flop's board danger.
  bool danger = false;
  bool deadMoney = false;
  bool aggressive = false;
  bool holdsLead = false;         // this seat made the last bet or raise
  bool anotherHoldsLead = false;  // another seat did
  bool humanActsAfter = false;
  bool humanCheckedToMe = false;
  int64_t humanChipsIn = 0;
  int64_t humanStack = 0;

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
