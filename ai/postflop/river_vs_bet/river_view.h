// What the rules of the river facing a bet read, computed once per decision, and how they act.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/card_records.h"

namespace velmora::river {

// What a rule left: nothing yet (the next rule runs), a decision, or the pending-fold pass.
enum class Step { kGoOn, kDecided, kPendingFold };

struct RiverView {
  PostflopContext c;
  SeatRecord* seat = nullptr;
  double own = 0.0;  // dblOwnHandValue
  int32_t category = 0;
  int32_t pairRank = 0;  // Int(own - 100), read by the one-pair sections
  int32_t kicker = 0;
  int32_t top = 0;  // board ranks, highest first
  int32_t second = 0;
  int32_t third = 0;
  int32_t fourth = 0;
  int32_t riverRank = 0;
  int32_t riverSuit = 0;
  int32_t hole1 = 0;  // the higher hole card
  int32_t hole2 = 0;
  double board = 0.0;  // dblBoardValue
  int32_t maxSuit = 0;
  int32_t maxSuitOf = 0;  // the suit of that count
  int32_t longestRun = 0;
  bool threeHigh = false;
  int32_t gutshot = 0;
  double betRatio = 0.0;  // dblFirstBetPotRatio
  int32_t gene = 0;
  bool deadMoney = false;
  bool aggressive = false;
  bool atHumanTable = false;
  bool cash = false;
  int32_t dealtIn = 0;
  int32_t inHand = 0;
  int32_t entered = 0;
  int32_t allIn = 0;
  int32_t preflopRaises = 0;
  int32_t postflopRaises = 0;
  bool flopChecked = false;
  bool turnChecked = false;
  int32_t myCode = 0;      // position codes: a lower code acts later
  int32_t humanCode = 0;   // the user's, at table 1
  int32_t bettorCode = 0;  // the last aggressor's
  int64_t humanChipsIn = 0;
  int64_t humanStack = 0;
  int32_t skill = 0;  // the user's declared skill
  int32_t humanPostflopCalls = 0;
  int64_t bigBlind = 0;
  int64_t pot = 0;

  // The chips to call against k big blinds, exactly: CallVs(Dec("6.5")) > 0 is
  // dblToCallInBB > 6.5.
  std::strong_ordering CallVs(Decimal k) const;
  std::strong_ordering CallVs(int64_t k) const { return CallVs(Decimal{k, 1}); }
  // The pot is at least k big blinds.
  bool PotAtLeast(int64_t k) const { return pot >= k * bigBlind; }
  // The acting seat put more than k big blinds in this hand.
  bool ChipsInAbove(int64_t k) const;
  // Its bets of the flop or of the turn reached k big blinds.
  bool FlopOrTurnBetReached(int64_t k) const;
  bool OnePairBoard() const { return board > 100 && board < 200; }
  bool LooseBoard() const;
  // The board's two low cards to a five with a run of four, short of the ace.
  bool WheelDrawBoard() const { return second == 5 && longestRun == 4 && top != 14; }
  // The board the smooth-call reads count as calm.
  bool CalmBoard() const;
};

RiverView ReadRiver(const PostflopContext& context);

// A call tolerance of whole big blinds times or over a decimal, as a decimal to compare the
// call with: CallVs(Times(tol, Dec("1.5"))), CallVs(Over(tol, Dec("1.6"))).
Decimal Times(int64_t tolerance, Decimal k);
Decimal Over(int64_t tolerance, Decimal k);

// The user's reads, count / (chances + 1).
double LimpRate();

// The user leads, limps and floats a lot: a call with a big hand (3273).
bool LooseUserCall(const RiverView& v);

// The rules' actions, each answering kDecided. A plain fold writes no note.
Step Fold();
Step FoldWith(const char* note);
Step Call(const RiverView& v);
Step CallWith(const RiverView& v, const char* note);
Step Raise(const RiverView& v, const std::string& size);
Step RaiseWith(const RiverView& v, const std::string& size, const char* note);
Step AllIn(const RiverView& v);

}  // namespace velmora::river
