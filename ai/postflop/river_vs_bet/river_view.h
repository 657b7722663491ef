// What the rules of the river facing a bet read, computed once per decision, and how they act.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "ai/common/decimal_compare.h"
#include "ai/common/situation_reading.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/bet_sizing.h"
#include "core/card_records.h"

namespace velmora::river {

// What a rule left: nothing yet (the next rule runs), a decision, or the pending-fold pass.
enum class Step { kGoOn, kDecided, kPendingFold };

// The shared reading (hand, board, table, betting, the user) plus what only these rules define.
struct RiverView : SituationReading {
  PostflopContext c;
  int32_t category = 0;
  int32_t pairRank = 0;  // Int(ownHandValue - 100), read by the one-pair sections
  bool deadMoney = false;
  bool aggressive = false;
  int32_t myCode = 0;      // position codes: a lower code acts later
  int32_t humanCode = 0;   // the user's, at table 1
  int32_t bettorCode = 0;  // the last aggressor's
  int64_t humanChipsIn = 0;
  int64_t humanStack = 0;
  int32_t humanPostflopCalls = 0;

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
  bool OnePairBoard() const { return boardValue > 100 && boardValue < 200; }
  bool LooseBoard() const;
  // The board's two low cards to a five with a run of four, short of the ace.
  bool WheelDrawBoard() const { return boardRank[2] == 5 && longestRun == 4 && boardRank[1] != 14; }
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
Step Raise(const RiverView& v, SizeWord size);
Step RaiseWith(const RiverView& v, SizeWord size, const char* note);
Step AllIn(const RiverView& v);

}  // namespace velmora::river
