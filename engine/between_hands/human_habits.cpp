/*
 * Counts the user's habits, and the computer players' steal raises, into udtHumanProfile after
 * each action table 1 applies. CountHumanHabits takes one HabitSpot snapshot of seat 1's action
 * from the shared hand, seat, event and table state, then runs the counters in a fixed order. The
 * hands-played, limp and aggression, folded-best-hand and open-raise-size counters run even with
 * profiling off. The preflop and postflop profile counters run only with it on.
 * CountHumanTurnHabits and CountHumanFlopSeen are separate entry points that read the same
 * globals, and the limp and folded-best-hand counters also refresh labels on frmTable.
 */
#include "engine/between_hands/human_habits.h"

#include <algorithm>
#include <array>
#include <exception>

#include "core/developer_flags.h"
#include "core/event_state.h"
#include "core/human_profile_state.h"
#include "core/table_state.h"
#include "engine/between_hands/end_of_hand_stats.h"
#include "engine/hand/hand_context.h"
#include "platform/runtime.h"
#include "table/model/frmTable.h"

namespace velmora {

namespace {

// ForeColor given to the folded-best-hand label each time that counter goes up.
constexpr int32_t kFoldedBestHandColour = 0x80C0FF;
// The limp tooltip gets a LimpVerdict only once udtEvent.lngHandsDealt reaches this count.
constexpr int32_t kHandsBeforeVerdicts = 60;

// Hand values of the two-card code before the flop.
constexpr double kKingQueen = 13.12;
// Each threshold is a strict upper bound: a value below it feeds the matching "Below..." counter,
// and a value equal to it does not.
constexpr double kKingEight = 13.08;
constexpr double kKingSix = 13.06;
constexpr double kAceEight = 14.08;

// The situation of seat 1's action at table 1, after the engine applied it.
struct HabitSpot {
  // The action word as CountHumanHabits received it, matched exactly by Is, e.g. "Call".
  std::string word;
  // Preflop() is round 1 and Postflop() is rounds 2 to 4, so a round outside 1 to 4 counts in
  // neither.
  int32_t round = 0;
  int64_t amount = 0;
  double own = 0;    // the value of the user's own cards
  double value = 0;  // the hand value
  int32_t dealt = 0;
  int32_t inHand = 0;
  int32_t entered = 0;
  int64_t bigBlind = 0;
  int32_t stack = 0;  // chips behind after the action
  // True on position code 1 or with any blind marker.
  bool buttonOrBlind = false;
  bool inBlind = false;
  bool profiling = true;  // the developer's "Profiler off" stops the marked counters
  bool Is(const char* w) const { return word == w; }
  bool Preflop() const { return round == 1; }
  bool Postflop() const { return round >= 2 && round <= 4; }
  // Reads udtHand live rather than the snapshot; since the raise was already applied, a count of 1
  // means this raise opened the hand.
  bool FirstRaiseOfHand() const { return udtHand.lngPreflopRaises == 1; }
  // A bet stands this round and no one has raised it yet.
  bool UnraisedBet() const { return udtHand.lngCurrentBet > 0 && udtHand.lngRaisesThisRound == 0; }
};

// mostShare is an inclusive upper bound on the limp share for its verdict.
struct VerdictRow {
  double mostShare;
  const char* verdict;
};

// Rows must stay in ascending mostShare order: LimpVerdict returns the first row whose bound the
// share does not exceed, so 0.12 gives " Good table image.".
constexpr std::array<VerdictRow, 8> kLimpVerdicts{{
    {0.05, " Attacking presence."},
    {0.1, " Excellent pressure."},
    {0.15, " Good table image."},
    {0.2, " Solid pressure."},
    {0.25, " Adequate pressure."},
    {0.3, " Lacking presence."},
    {0.35, " A little passive."},
    {0.4, " Very passive."},
}};

HumanProfileRecord& P() {
  return udtHumanProfile;
}

// Every counter goes up through AddL rather than ++.
void Add(int32_t& counter) {
  counter = AddL(counter, 1);
}

// Rank of the card at index 1 of the sorted board; the .at throws on an index outside udtCards.
int32_t TopBoardRank() {
  return udtCards.at(static_cast<size_t>(udtHand.lngSortedBoardCards[1])).lngRank;
}

// Seat 1's hole cards sit at indices 1 and 2.
bool BothCardsTenOrHigher() {
  const SeatRecord& seat = udtSeats[1];
  return udtCards.at(static_cast<size_t>(seat.lngHoleCards[1])).lngRank >= 10 &&
         udtCards.at(static_cast<size_t>(seat.lngHoleCards[2])).lngRank >= 10;
}

// Snapshot taken once per action, so every counter sees the same values; a few helpers still read
// udtHand directly.
HabitSpot ReadHabitSpot(const std::string& word) {
  const SeatRecord& seat = udtSeats[1];
  HabitSpot s;
  s.word = word;
  s.round = udtHand.lngBettingRound;
  s.amount = udtAIDecision.lngAmount;
  s.own = seat.dblOwnHandValue;
  s.value = seat.dblHandValue;
  s.dealt = udtHand.lngPlayersDealtIn;
  s.inHand = udtHand.lngPlayersInHand;
  s.entered = udtHand.lngPlayersEntered;
  s.bigBlind = udtEvent.lngBigBlind;
  s.stack = CurrentTable().lngStacks[1];
  s.inBlind = !seat.strBlindMarker.empty();
  s.buttonOrBlind = seat.lngPositionCode == 1 || s.inBlind;
  s.profiling = !booDeactivateHumanProfiling;
  return s;
}

// Both callers count a limp chance first, so the divisor is never zero here.
void ShowLimpShare() {
  TableForm& form = *frmTable;
  const HumanProfileRecord& p = P();
  form.lblUserLimpPercentile.Caption =
      Format(static_cast<double>(p.lngHumanLimps) / p.lngHumanLimpChances, "##0%");
  form.labelUserLimpPercentile.ToolTipText =
      "You've limped (or tried to) in " + Format(p.lngHumanLimps, "###,###,##0") + " of " +
      Format(p.lngHumanLimpChances, "###,###,##0") + " chance(s).";
  if (udtEvent.lngHandsDealt >= kHandsBeforeVerdicts) {
    form.labelUserLimpPercentile.ToolTipText += LimpVerdict(p.lngHumanLimps, p.lngHumanLimpChances);
  }
}

// Each passive or aggressive spot also counts one aggression chance, then refreshes the shown
// aggression figure.
void CountAggressionSpot(int32_t& counter) {
  Add(counter);
  Add(P().lngHumanAggressionChances);
  UpdateAggressionStat();
}

// Only calls, bets and raises make a hand played. The hand in progress is lngHandsDealt + 1, and
// lngHumanLastHandPlayed stops a call and a later raise in the same hand from counting it twice.
void CountHandPlayed(const HabitSpot& s) {
  if (!s.Is("Call") && !s.Is("Bet") && !s.Is("Raise")) return;
  const int32_t hand = AddL(udtEvent.lngHandsDealt, 1);
  if (P().lngHumanLastHandPlayed == hand) return;
  Add(P().lngHumanHandsPlayed);
  P().lngHumanLastHandPlayed = hand;
  udtHand.booHumanPlayedHand = true;
}

// Limps and the passive and aggressive spots behind the aggression figure.
void CountLimpsAndAggression(const HabitSpot& s) {
  // An unraised preflop call that leaves chips behind counts as a limp, as a limp chance and as a
  // passive call.
  if (s.Preflop() && s.Is("Call") && udtHand.lngRaisesThisRound == 0 && s.stack > 0) {
    Add(P().lngHumanLimpChances);
    Add(P().lngHumanLimps);
    ShowLimpShare();
    CountAggressionSpot(P().lngHumanPassiveCalls);
  }
  // A preflop raise with exactly one player entered counts a limp chance without a limp.
  if (s.Preflop() && s.Is("Raise") && s.entered == 1) {
    Add(P().lngHumanLimpChances);
    ShowLimpShare();
  }
  // A postflop call counts as passive only with three or fewer in the hand, at most one preflop
  // raise, and an aggressor who still has chips.
  if (s.Postflop() && s.Is("Call") && s.stack > 0 && s.inHand <= 3 &&
      udtHand.lngPreflopRaises <= 1 && udtHand.lngLastAggressorSeat > 0 &&
      CurrentTable().lngStacks.at(static_cast<size_t>(udtHand.lngLastAggressorSeat)) > 0 &&
      s.own < 200) {
    CountAggressionSpot(P().lngHumanPassiveCalls);
  }
  if (s.Postflop() && s.Is("Check") && udtHand.lngCurrentBet == 0 && s.inHand <= 3 && s.own < 200) {
    const bool flop = udtHand.booFlopCheckedAround;
    const bool turn = udtHand.booTurnCheckedAround;
    // The flop check always counts; the turn counts only after the flop was checked around; the
    // river counts after both were checked around, or heads-up after a checked turn with own below
    // 12.
    if (s.round == 2 || (s.round == 3 && flop) || (s.round == 4 && flop && turn) ||
        (s.round == 4 && turn && s.inHand == 2 && s.own < 12)) {
      CountAggressionSpot(P().lngHumanPassiveChecks);
    }
  }
  // Any raise, preflop too, counts when the opponents in the hand outnumber the all-in players: 3
  // in hand with 1 all-in gives 2 > 1.
  if ((s.Postflop() && s.Is("Bet") && s.own < 300) ||
      (s.Is("Raise") && s.inHand - 1 > udtHand.lngPlayersAllIn)) {
    CountAggressionSpot(P().lngHumanAggressiveActions);
  }
}

// Counts a postflop fold when no other in-hand seat from 2 to lngSeatsPerTable holds a higher
// value, so a tie still counts.
void CountFoldedBestHand(const HabitSpot& s) {
  if (!s.Postflop() || !s.Is("Fold")) return;
  for (int32_t seat = 2; seat <= udtEvent.lngSeatsPerTable; ++seat) {
    const SeatRecord& other = udtSeats.at(static_cast<size_t>(seat));
    if (other.booInHand && other.dblHandValue > s.value) return;
  }
  Add(P().lngHumanFoldedBestHand);
  TableForm& form = *frmTable;
  form.lblFoldedBestHand.Caption = Format(P().lngHumanFoldedBestHand, "#####0");
  form.labelFoldedBestHand.ForeColor = kFoldedBestHandColour;
}

// Sizes of open raises in big blinds, and preflop all-ins: kept even with the profiler off.
void CountOpenRaiseSizesAndAllIns(const HabitSpot& s) {
  if (!s.Preflop() || !s.Is("Raise")) return;
  if (s.FirstRaiseOfHand() && s.stack > 0) {
    const double bigBlinds = static_cast<double>(s.amount) / static_cast<double>(s.bigBlind);
    Add(P().lngHumanOpenRaisesSized);
    P().lngHumanOpenRaiseSizeSumBB = AddL(P().lngHumanOpenRaiseSizeSumBB, CLng(bigBlinds));
    // The min and max keep whole numbers: 320 chips at a 100 big blind is 3.2, which goes through
    // "3.20" to 3.
    const double size = CLng(Val(Format(bigBlinds, "#########.00")));
    P().dblHumanSmallestOpenRaiseBB = std::min(P().dblHumanSmallestOpenRaiseBB, size);
    P().dblHumanLargestOpenRaiseBB = std::max(P().dblHumanLargestOpenRaiseBB, size);
  }
  // A preflop raise that leaves no chips and is larger than 10 big blinds is an all-in, counted
  // again when below the KQ value.
  if (s.stack == 0 && s.amount > 10 * s.bigBlind) {
    Add(P().lngHumanPreflopAllIns);
    if (s.value < kKingQueen) Add(P().lngHumanPreflopAllInsBelowKQ);
  }
}

// The .at throws if the recorded first-raiser seat is outside udtSeats.
const SeatRecord& FirstPreflopRaiser() {
  return udtSeats.at(static_cast<size_t>(udtHand.lngFirstPreflopRaiserSeat));
}

void CountPreflopRaise(const HabitSpot& s) {
  HumanProfileRecord& p = P();
  if (s.FirstRaiseOfHand()) {
    // Open raises count only with 4 or more dealt in, leaving out raises from the button or blinds
    // with fewer than 2 entered.
    if (s.dealt >= 4 && !(s.buttonOrBlind && s.entered < 2)) {
      Add(p.lngHumanOpenRaises);
      if (s.value < kKingSix && !BothCardsTenOrHigher()) Add(p.lngHumanWeakOpenRaises);
    }
    // With a 100 big blind, a raise of 420 passes the 410 mark and counts as oversized.
    if (s.dealt >= 6 && udtHand.lngLastRaiseSize > 4.1 * s.bigBlind) {
      Add(p.lngHumanOversizedOpenRaises);
      if (s.value < kKingQueen) Add(p.lngHumanOversizedOpenRaisesBelowKQ);
    }
    // A first raise from the button or blinds over 4 or more entrants, with at least 4 big blinds
    // in, counts as both a limper raise and a chance for one.
    if (s.buttonOrBlind && s.entered >= 4 && udtSeats[1].lngRoundBets[1] >= 4 * s.bigBlind) {
      Add(p.lngHumanLimperRaises);
      Add(p.lngHumanLimperRaiseChances);
      if (s.value < kAceEight) Add(p.lngHumanLimperRaisesBelowA8);
    }
    // Both the steal and its chance are counted only when the value is below K8.
    if (s.entered == 1 && s.dealt >= 6 && s.buttonOrBlind && s.value < kKingEight) {
      Add(p.lngHumanStealsBelowK8);
      Add(p.lngHumanStealChances);
    }
  }
  // The second preflop raise of the hand, at a table with 6 or more dealt in.
  if (udtHand.lngPreflopRaises == 2 && s.dealt >= 6) {
    const SeatRecord& raiser = FirstPreflopRaiser();
    if (!(raiser.booStealRaise && s.entered <= 2)) {
      Add(p.lngHumanReraises);
      if (s.value < kKingQueen) Add(p.lngHumanReraisesBelowKQ);
    }
    const bool raiserStole = !raiser.strBlindMarker.empty() || raiser.lngPositionCode == 1 ||
                             raiser.lngPositionCode == 2;
    // A resteal needs a first raise marked as a steal, the user in a blind, and the raiser in a
    // blind or on position code 1 or 2.
    if (raiser.booStealRaise && s.inBlind && raiserStole) {
      Add(p.lngHumanResteals);
      if (s.value < kKingEight) Add(p.lngHumanRestealsBelowK8);
    }
  }
}

// Chances to raise limpers or steal the blinds that the user let pass.
void CountPreflopPassedChances(const HabitSpot& s) {
  // Only unraised pots, with the user on the button or in a blind.
  if (udtHand.lngRaisesThisRound != 0 || !s.buttonOrBlind) return;
  HumanProfileRecord& p = P();
  const bool bigBlind = udtSeats[1].strBlindMarker == "BB";
  if ((s.Is("Fold") && s.entered >= 3) || (s.Is("Check") && bigBlind && s.entered >= 3) ||
      (s.Is("Call") && s.entered >= 4)) {
    Add(p.lngHumanLimperRaiseChances);
  }
  if (s.dealt >= 6 && ((s.Is("Fold") && s.entered == 0) || (s.Is("Call") && s.entered == 1))) {
    Add(p.lngHumanStealChances);
  }
}

void CountPreflopProfile(const HabitSpot& s) {
  if (!s.Preflop()) return;
  // Tracks the highest value the user folded preflop, while at most two raises were made.
  if (s.Is("Fold") && udtHand.lngPreflopRaises <= 2) {
    P().dblHumanBestPreflopFold = std::max(P().dblHumanBestPreflopFold, s.value);
  }
  if (s.Is("Raise")) {
    CountPreflopRaise(s);
  } else {
    CountPreflopPassedChances(s);
  }
}

// How far a bluff without a pair or a good draw has been carried: 1 the flop, 2 the turn
// after a bet on the flop, 3 the river after bets on both.
int32_t BluffStreet(int32_t round) {
  if (round == 2) return 1;
  // Returning 0 leaves the max below unchanged: the turn counts only after a flop that was not
  // checked around.
  if (round == 3) return udtHand.booFlopCheckedAround ? 0 : 2;
  return udtHand.booFlopCheckedAround || udtHand.booTurnCheckedAround ? 0 : 3;
}

void CountPostflopProfile(const HabitSpot& s) {
  if (!s.Postflop()) return;
  HumanProfileRecord& p = P();
  // own below 100 is what these counters treat as no pair.
  const bool noPair = s.own < 100;
  const bool big = s.amount >= 24 * s.bigBlind;
  if (s.Is("Check") && noPair && s.inHand <= 3) Add(p.lngHumanStabChances);
  if (s.Is("Bet") && noPair) {
    Add(p.lngHumanStabs);
    Add(p.lngHumanStabChances);
    if (big) Add(p.lngHumanBigBetsNoPair);
    const SeatRecord& seat = udtSeats[1];
    const double ratio = udtHand.dblFirstBetPotRatio;
    // Needs no good flush or straight draw, plus a pot ratio of at least 0.5, or above 0.25 with a
    // bet of at least 10 big blinds.
    if (!seat.booGoodFlushDraw && !seat.booGoodStraightDraw &&
        ((s.amount >= 10 * s.bigBlind && ratio > 0.25) || ratio >= 0.5)) {
      p.lngHumanBluffBarrelStreet = std::max(p.lngHumanBluffBarrelStreet, BluffStreet(s.round));
    }
  }
  if (s.Is("Raise")) {
    if (noPair && big) Add(p.lngHumanBigRaisesNoPair);
    if (s.round == 2 && noPair) Add(p.lngHumanFlopRaisesNoPair);
    // With top board rank 12 and own 111.5, Int gives 111 < 112, so the raise is below top pair.
    const bool belowTopPair =
        noPair || (s.own > 100 && s.own < 200 && Int(s.own) < 100 + TopBoardRank());
    if (udtHand.lngRaisesThisRound == 1 && belowTopPair) Add(p.lngHumanRaisesBelowTopPair);
  }
  if (s.Is("Call") && s.round == 2 && s.UnraisedBet() && noPair) Add(p.lngHumanFlopCallsNoPair);
}

void CountComputerStealRaise(int32_t seat) {
  const SeatRecord& raiser = udtSeats.at(static_cast<size_t>(seat));
  // Preflop first raise with one player entered at a table of 6 or more, from position code 1 or a
  // blind.
  if (udtHand.lngBettingRound == 1 && udtHand.lngPreflopRaises == 1 &&
      udtHand.lngPlayersEntered == 1 && udtHand.lngPlayersDealtIn >= 6 &&
      (raiser.lngPositionCode == 1 || !raiser.strBlindMarker.empty())) {
    Add(P().lngComputerStealRaises);
  }
}

}  // namespace

std::string LimpVerdict(int32_t limps, int32_t chances) {
  // Zero limps returns before the division, so zero chances cannot reach it.
  if (limps < 1) return " Power Poker.";
  const double share = static_cast<double>(limps) / chances;
  for (const VerdictRow& row : kLimpVerdicts) {
    if (share <= row.mostShare) return row.verdict;
  }
  // Shares past the last row: 0.5 (5 of 10) gives " Far too passive.", and anything above 0.6
  // gives the bullies verdict.
  return share > 0.6 ? " Will quickly attract bullies." : " Far too passive.";
}

void CountHumanHabits(const std::string& strAction, int32_t lngSeat) {
  if (lngSeat != 1) {
    // Other seats only feed the computer steal count, and only with profiling on.
    if (strAction == "Raise" && !booDeactivateHumanProfiling) CountComputerStealRaise(lngSeat);
    return;
  }
  const HabitSpot s = ReadHabitSpot(strAction);
  CountHandPlayed(s);
  CountLimpsAndAggression(s);
  CountFoldedBestHand(s);
  CountOpenRaiseSizesAndAllIns(s);
  // The counters above run even with profiling off; those below do not.
  if (!s.profiling) return;
  CountPreflopProfile(s);
  CountPostflopProfile(s);
}

void CountHumanTurnHabits() {
  if (booDeactivateHumanProfiling) return;
  const int32_t round = udtHand.lngBettingRound;
  // Only postflop, facing a bet no one has raised.
  if (round < 2 || udtHand.lngCurrentBet <= 0 || udtHand.lngRaisesThisRound != 0) return;
  if (round == 2) Add(P().lngHumanFlopBetsFaced);
  // Counted on any postflop street, compared the same way as the raise test in
  // CountPostflopProfile.
  if (Int(udtSeats[1].dblOwnHandValue) < 100 + TopBoardRank()) {
    Add(P().lngHumanBetsFacedBelowTopPair);
  }
}

void CountHumanFlopSeen() {
  // Counts only when seat 1 is still in the hand.
  if (udtSeats[1].booInHand) Add(P().lngHumanFlopsSeen);
}

}  // namespace velmora
