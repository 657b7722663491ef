// The special checks that run before every postflop decision of a hand dealt to three or more:
// tournament checks behind an all-in, short-stack pushes, pot-committed pushes and calls of the
// user's short all-in. An empty word leaves the decision to the situation procedure.
#include <array>
#include <cstdint>

#include "ai/common/computer_player_frame.h"
#include "ai/postflop/first_action_decisions.h"
#include "ai/postflop/frame/postflop_actions.h"
#include "ai/postflop/frame/postflop_context.h"
#include "core/event_state.h"
#include "core/table_state.h"

namespace velmora {

namespace {

constexpr int32_t kFlop = 2;
constexpr int32_t kTurn = 3;
constexpr int32_t kShortStackBigBlinds = 8;

// The shared reading, the context of the checks and the betting round.
struct Reading : SituationReading {
  PostflopContext c;
  int32_t round = 0;
  bool deadMoney = false;

  bool FlopOrTurn() const { return round == kFlop || round == kTurn; }
  bool PairAsHighAsTopBoardCard() const { return ownHandValue - 100 >= boardRank[1]; }
};

Reading Read() {
  Reading r;
  r.c = ComputePostflopContext(PostflopProcedure::kSpecialChecks);
  static_cast<SituationReading&>(r) = ReadSituation();
  r.round = udtHand.lngBettingRound;
  r.deadMoney = r.personality == "Dead Money";
  return r;
}

// A tournament seat checks behind an all-in unless it holds a strong hand.
bool CheckBehindAllIn(const Reading& r) {
  if (!r.tournamentLike || r.c.toCall != 0 || r.allIn <= 0) return false;
  const double below = r.deadMoney ? 200.0 : 300.0;
  if (r.ownHandValue >= below) return false;
  if (PercentRoll() > 98) return false;
  SetCheck();
  return true;
}

// A tournament short stack pushes with a GOOD draw or a good hand.
bool ShortStackPush(const Reading& r) {
  if (!r.tournamentLike || r.c.stackInBigBlinds > kShortStackBigBlinds) return false;
  if (!r.deadMoney) {
    if (r.round == kFlop && r.c.draws.Any()) {
      SetAllIn(r.stack);
      WriteColonNote(
          "Shortstacked, getting all-in with to GOOD draw since I already have at least half my "
          "small stack in the pot (12230).");
      return true;
    }
    if (r.maxSuitCount < 4 && r.PairAsHighAsTopBoardCard()) {
      SetAllIn(r.stack);
      WriteColonNote("Shortstacked, getting all-in with a good hand (11270).");
      return true;
    }
    return false;
  }
  if ((r.FlopOrTurn() && r.c.draws.Any()) ||
      (r.maxSuitCount < 4 && r.gutshotRank < 10 && r.ownHandValue > 100)) {
    SetAllIn(r.stack);
    return true;
  }
  return false;
}

// The draws that keep a pot-committed seat in, after its made-hand test.
bool CommittedDraw(const Reading& r) {
  const SeatRecord& s = r.Seat();
  return r.c.draws.Any() || (s.booGoodFlushDraw && s.lngFlushDrawRank >= 12) ||
         s.booGoodStraightDraw || (r.ownHandValue > 100 && r.gutshotDraw) ||
         (r.gutshotDraw && r.overcards == 2);
}

// Pot committed (PC:1214): 80 % of the starting stack is in the pot.
bool PotCommitted(const Reading& r) {
  if (!r.table1 || CommitmentRatio() < 0.8) return false;
  const bool push = r.FlopOrTurn() ? r.PairAsHighAsTopBoardCard() || CommittedDraw(r)
                                   : r.PairAsHighAsTopBoardCard();
  if (!push) return false;
  SetAllIn(r.stack);
  WriteColonNote(
      "Special: Pot committed to top pair or any draw after getting 80% of my chips in the "
      "middle (PC:1214).");
  return true;
}

// Pot odds push (PC:1213): 65 % of the starting stack is in and the pot lays the price.
bool PotOddsPush(const Reading& r) {
  if (!r.table1 || r.deadMoney || CommitmentRatio() < 0.65) return false;
  if (!r.FlopOrTurn() || !(r.ownHandValue > 200 || CommittedDraw(r))) return false;
  const int64_t pot = r.pot;
  const bool priced = r.round == kFlop ? CompareTimes(pot, Dec("2.4"), r.stack) >= 0 ||
                                             (r.personality == "Aggressive" && r.humanHoldsLead)
                                       : CompareTimes(pot, Dec("4.0"), r.stack) >= 0;
  if (!priced) return false;
  SetAllIn(r.stack);
  WriteColonNote(
      "Special: Pot odds demand pushing all-in the rest of my stack after I got pot committed "
      "to my draw (PC:1213).");
  return true;
}

// The bands of the user's short all-in, by the amount to call in big blinds.
struct AllInBand {
  int32_t upToBigBlinds;
  bool strongDrawsOnly;  // the 10 BB band asks for two overcards with a gutshot and 8 outs
  const char* drawNote;
  double pairAbove;  // call on a hand value above this
  const char* pairNote;
};

constexpr std::array kAllInBands = {
    AllInBand{4, false,
              "Calling human all-in (4bb or less, from Special Checks SUB) with any decent draw "
              "(75431).",
              100.0,
              "Calling human all-in (4bb or less, from Special Checks SUB) with any pair (65961)."},
    AllInBand{7, false,
              "Calling human all-in (4bb or less, from Special Checks SUB) with any decent draw "
              "(75111).",
              110.0,
              "Calling human all-in (7bb or less, from Special Checks SUB) with any pair 10's or "
              "better (69461)."},
    AllInBand{10, true,
              "Calling human all-in (10bb or less, from Special Checks SUB) with any GOOD draw "
              "(75109).",
              111.0,
              "Calling human all-in (10bb or less, from Special Checks SUB) with any pair of J's "
              "or better (65554)."},
};

bool CallsWithDraw(const Reading& r, const AllInBand& band) {
  if (!r.FlopOrTurn()) return false;
  if ((r.ownHandValue > 100 && r.gutshotDraw) || r.c.draws.Any()) return true;
  if (band.strongDrawsOnly) return (r.overcards == 2 && r.gutshotDraw) || r.outs >= 8;
  return r.overcards == 2 || (r.overcards > 0 && r.gutshotDraw) || r.outs >= 7;
}

// Above 10 big blinds only a stack ten times the call takes it.
bool CallsWithGiantStack(const Reading& r, int64_t bigBlind) {
  if (r.c.toCall * 10 >= r.stack || r.c.toCall > 14 * bigBlind) return false;
  return r.ownHandValue >= 108 || (r.FlopOrTurn() && (r.c.draws.Any() || r.overcards == 2)) ||
         (r.round == kFlop && r.outs >= 8);
}

// Calling a short all-in of the user.
bool CallHumanShortAllIn(const Reading& r) {
  if (!r.table1 || r.c.toCall <= 0 || !udtHand.booHumanAllIn || !r.tournamentLike ||
      r.entered > 3) {
    return false;
  }
  const int64_t bigBlind = r.bigBlind;
  for (const AllInBand& band : kAllInBands) {
    if (r.c.toCall > band.upToBigBlinds * bigBlind) continue;
    const char* note = CallsWithDraw(r, band)            ? band.drawNote
                       : r.ownHandValue > band.pairAbove ? band.pairNote
                                                         : nullptr;
    if (note == nullptr) return false;
    SetCall(r.c.toCall);
    WriteColonNote(note);
    return true;
  }
  if (!CallsWithGiantStack(r, bigBlind)) return false;
  SetCall(r.c.toCall);
  WriteColonNote(
      "Calling human all-in (10bb or less, from Special Checks SUB) with my giant stack "
      "(relatively speaking), if I have any GOOD Draw, a pair of 8's or better, 1 overcard (or "
      "two) with at least 1 card to come, or have 6 or more outs with 2 cards to come (64281).");
  return true;
}

// The special checks' own exit: "Check" and the empty word pass unchanged, an amount of 0 is no
// decision, and an all-in or a call becomes "Bet", "Call" or "Raise".
void ExitSpecialChecks(int32_t stack, int64_t toCall) {
  NamedAmountRecord& a = udtAIDecision;
  if (a.strName.empty() || a.strName == "Check") {
    a.lngAmount = 0;
    return;
  }
  if (a.lngAmount == 0) {
    a.strName.clear();
    return;
  }
  int64_t amount = a.lngAmount;
  if (ReachesAllInThreshold(amount, stack)) amount = stack;
  const bool everyOtherAllIn = udtHand.lngPlayersAllIn == udtHand.lngPlayersInHand - 1;
  if (everyOtherAllIn && amount >= toCall) {
    a.strName = "Call";
    amount = toCall;
  }
  a.lngAmount = CapAtStack(amount, stack);
  if (toCall == 0) {
    a.strName = "Bet";
  } else {
    a.strName = a.lngAmount <= toCall ? "Call" : "Raise";
  }
}

}  // namespace

void RunPostflopSpecialChecks() {
  const Reading r = Read();
  const bool acted = CheckBehindAllIn(r) || ShortStackPush(r) || PotCommitted(r) ||
                     PotOddsPush(r) || CallHumanShortAllIn(r);
  if (acted) ExitSpecialChecks(r.stack, r.c.toCall);
}

}  // namespace velmora
